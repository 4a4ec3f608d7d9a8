/*
 * Tests the PROFINET GSDML writer. Read_PROFINET_Par takes the station name and single-module flag
 * from the parameter file, and each target's input and output sizes from the EtherNet/IP master
 * rule file, into PROFINET_Station_Name and PROFINET_Module_Sizes. Write_GSDML_File turns them
 * into an XML document, which the tests parse back and walk by element name with Path and
 * Elements. Cases cover the station name's default and escaping, summing targets into one module,
 * the ten-module cap, text entries added per module, and where Create_PROFINET_XML puts the
 * composed file name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "DescriptionProject.h"
#include "artefacts/descriptions/UProfinetXML.h"
#include "artefacts/descriptions/UXmlLines.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/XMLDoc.h"

namespace {
using ::testing::ElementsAre;
using ::testing::Pair;

class Gsdml : public DescriptionProject {
protected:
    // Writes the file and loads it back through the XML layer.
    std::string Generate(TXMLDocument& doc)
    {
        // Returns the raw text for golden comparisons and fills doc for structural checks.
        Write_GSDML_File(dir.File("out.xml"));
        const std::string text = ReadTestFile(dir.File("out.xml"));
        doc.LoadFromXML(text);
        return text;
    }

    void Write_Targets(const std::vector<std::pair<const char*, const char*>>& targets)
    {
        std::string xml = "<EtherNetIP_Master_Rules>";
        for (const auto& [in, out] : targets)
            xml += std::string("<row Num_Input=\"") + in + "\" Num_Output=\"" + out + "\"/>";
        WriteTestFile(File_EtherNetIP_Master_Rules, xml + "</EtherNetIP_Master_Rules>");
    }

    static std::vector<std::pair<int32_t, int32_t>> Sizes()
    {
        // Copies only the first PROFINET_Module_Count entries, so entries past the count are
        // ignored.
        return {PROFINET_Module_Sizes.begin(), PROFINET_Module_Sizes.begin() + PROFINET_Module_Count};
    }
};

// The element below parent reached by the names in order, each the first of its name.
TXMLNode Path(TXMLNode node, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        node = node ? node.FindNode(name) : TXMLNode();
    return node;
}

std::vector<TXMLNode> Elements(const TXMLNode& parent, const std::string& name)
{
    std::vector<TXMLNode> found;
    // Looks at direct children only, skipping text, comments and elements of other names.
    for (TXMLNode child = parent.FirstChild(); child; child = child.NextSibling())
        if (child.NodeType() == TXMLNodeType::ntElement && child.NodeName() == name) found.push_back(child);
    return found;
}

// Three targets of (8, 4), (0, 16) and (2, 0) bytes on station gw-line1.
TEST_F(Gsdml, WritesTheExpectedDocument)
{
    Write_ParGen("<PROFINET_NAME_STA>gw-line1</PROFINET_NAME_STA>");
    File_EtherNetIP_Master_Rules =
        std::string(TEST_DATA_DIR) + "/descriptions/gsdml/EtherNetIP_Master_Rules.xml";
    TXMLDocument doc;
    EXPECT_EQ(Generate(doc), Golden_File("gsdml/expected.xml"));

    const TXMLNode process = Path(doc.DocumentElement(), {"ProfileBody", "ApplicationProcess"});
    // 48 texts for three modules, against 36 with none in WithoutProjectFilesWritesNoModules,
    // means four texts per module.
    EXPECT_EQ(Elements(Path(process, {"ExternalTextList", "PrimaryLanguage"}), "Text").size(), 48u);
    const std::vector<TXMLNode> modules = Elements(Path(process, {"ModuleList"}), "ModuleItem");
    ASSERT_EQ(modules.size(), 3u);
    const auto io = [&](int k) {
        return Path(modules[k], {"VirtualSubmoduleList", "VirtualSubmoduleItem", "IOData"});
    };
    EXPECT_EQ(Path(io(0), {"Input", "DataItem"}).Attribute("Length"), "8");
    EXPECT_EQ(Path(io(0), {"Output", "DataItem"}).Attribute("Length"), "4");
    // A target with no input bytes gets no Input element, and one with no output bytes gets no
    // Output element.
    EXPECT_FALSE(io(1).FindNode("Input"));
    EXPECT_FALSE(io(2).FindNode("Output"));
    // The third module's submodule number and its slot reference both carry 3, following the
    // module's position counted from 1.
    EXPECT_EQ(
        Path(modules[2], {"VirtualSubmoduleList", "VirtualSubmoduleItem"}).Attribute("SubmoduleIdentNumber"),
        "0x00000003");
    const std::vector<TXMLNode> slots = Elements(
        Path(process, {"DeviceAccessPointList", "DeviceAccessPointItem", "UseableModules"}), "ModuleItemRef");
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[2].Attribute("ModuleItemTarget"), "IDM_3");
    EXPECT_EQ(slots[2].Attribute("FixedInSlots"), "3");
}

TEST_F(Gsdml, ReadsTargetsAndStation)
{
    struct Case {
        const char* parGen;
        std::vector<std::pair<const char*, const char*>> targets;
        const char* station;
        std::vector<std::pair<int32_t, int32_t>> sizes;
    };
    const std::vector<std::pair<const char*, const char*>> three = {{"8", "4"}, {"0", "16"}, {"2", "0"}};
    // A blank station name falls back to SERIAL, while " a " keeps its spaces; with the
    // single-module flag the three targets sum to (10, 20). "x" reads as 0 and -3 stays, so inputs
    // sum to -3, while outputs 2147483647 plus 1 stay at 2147483647. "yes" also turns the flag on,
    // an empty input reads as 0 and "$10" as 16.
    const Case cases[] = {
        {"<PROFINET_NAME_STA>   </PROFINET_NAME_STA>", three, "SERIAL", {{8, 4}, {0, 16}, {2, 0}}},
        {"<PROFINET_NAME_STA> a "
         "</PROFINET_NAME_STA><PROFINET_Create_Single_Module>1</PROFINET_Create_Single_Module>",
         three,
         " a ",
         {{10, 20}}},
        {"<PROFINET_Create_Single_Module>1</PROFINET_Create_Single_Module>",
         {{"x", "2147483647"}, {"-3", "1"}},
         "SERIAL",
         {{-3, 2147483647}}},
        {"<PROFINET_Create_Single_Module>yes</PROFINET_Create_Single_Module>",
         {{"", "$10"}},
         "SERIAL",
         {{0, 16}}},
        {nullptr, {}, "SERIAL", {}},
    };
    for (const Case& c : cases) {
        // A null parGen points File_ParGen at a file that is never written, so the last case runs
        // without a parameter file.
        File_ParGen = dir.File(c.parGen ? "ParGen.xml" : "missing.xml");
        if (c.parGen) Write_ParGen(c.parGen);
        Write_Targets(c.targets);
        TRuleFileNotes targetNotes;
        Read_PROFINET_Par(targetNotes);
        // Each pass expects only its own inputs, so the read replaces the previous case's values.
        EXPECT_EQ(PROFINET_Station_Name, c.station) << c.station;
        EXPECT_EQ(Sizes(), c.sizes) << c.station;
    }
}

TEST_F(Gsdml, TargetsPastTheTenthAreLeftOut)
{
    // Twelve identical targets; only ten become modules.
    Write_Targets(std::vector<std::pair<const char*, const char*>>(12, {"1", "1"}));
    TXMLDocument doc;
    Generate(doc);
    EXPECT_EQ(PROFINET_Module_Count, 10);
    const TXMLNode list = Path(doc.DocumentElement(), {"ProfileBody", "ApplicationProcess", "ModuleList"});
    EXPECT_EQ(Elements(list, "ModuleItem").size(), 10u);
}

TEST_F(Gsdml, StationNameReadsBackAsWritten)
{
    for (const std::string station : {"a\"<&>'b", "Línea_1"}) {
        // Escaped for the parameter file; the attributes read back unchanged only if the writer
        // escapes the name again.
        Write_ParGen("<PROFINET_NAME_STA>" + Xml_Escape(station) + "</PROFINET_NAME_STA>");
        TXMLDocument doc;
        Generate(doc);
        const TXMLNode dap = Path(doc.DocumentElement(), {"ProfileBody", "ApplicationProcess",
                                                          "DeviceAccessPointList", "DeviceAccessPointItem"});
        EXPECT_EQ(dap.Attribute("ImplementationType"), station);
        EXPECT_EQ(dap.Attribute("DNS_CompatibleName"), station);
    }
}

TEST_F(Gsdml, WithoutProjectFilesWritesNoModules)
{
    TXMLDocument doc;
    const std::string text = Generate(doc);
    // The document starts with a UTF-8 XML declaration ended by CR LF.
    EXPECT_THAT(text, ::testing::StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    const TXMLNode process = Path(doc.DocumentElement(), {"ProfileBody", "ApplicationProcess"});
    EXPECT_TRUE(Elements(Path(process, {"ModuleList"}), "ModuleItem").empty());
    EXPECT_EQ(Elements(Path(process, {"ExternalTextList", "PrimaryLanguage"}), "Text").size(), 36u);
}

TEST_F(Gsdml, KeepsTheComposedNameInTheChosenFolderAndAsksBeforeReplacing)
{
    const std::string name = "GSDML-V2.31-Quorvane-GW30628-20240105.xml";
    CreateDir(dir.File("sub"));
    // The dialog answer names typed.xml in sub; only its folder is used.
    dialogs.AnswerFile(dir.File("sub/typed.xml"));
    Create_PROFINET_XML(name);
    EXPECT_TRUE(FileExists(dir.File("sub/" + name)));
    EXPECT_FALSE(FileExists(dir.File("sub/typed.xml")));
    const TFileDialogRequest& request = dialogs.FileRequests().at(0);
    // The filter and the proposed file name both carry the composed name, and the dialog starts in
    // the project folder.
    EXPECT_EQ(request.Filter, "PROFINET XML (*.xml)|" + name);
    EXPECT_EQ(request.FileName, name);
    EXPECT_EQ(request.InitialDir, dir.Path());

    WriteTestFile(dir.File("sub/" + name), "old");
    dialogs.AnswerFile(dir.File("sub/" + name));
    // Declining the overwrite question leaves the existing file unchanged.
    dialogs.AnswerMessage(mrNo);
    Create_PROFINET_XML(name);
    EXPECT_EQ(ReadTestFile(dir.File("sub/" + name)), "old");
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0].Text, "File already exists! Do you want to overwrite the file?");
}
TEST_F(Gsdml, ANameTheDesktopRefusesIsReportedAndWritesNothing)
{
    for (const char* user : {"a/b", "..\\x", "a:b", "a?b"}) {
        // Each user part holds '/', '\', ':' or '?', and the composed name is refused with
        // EFCreateError.
        const std::string name = "GSDML-V2.31-Quorvane-GW30628_" + std::string(user) + "-20240105.xml";
        dialogs.AnswerFile(dir.File("typed.xml"));
        EXPECT_THROW(Create_PROFINET_XML(name), EFCreateError) << user;
    }
    // Nothing, not even typed.xml, is created in the project folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}
TEST_F(Gsdml, TheFormWithoutNotesReadsTheParameters)
{
    Write_ParGen("<PROFINET_NAME_STA>plant</PROFINET_NAME_STA>");
    Write_Targets({{"8", "4"}, {"0", "16"}});
    // The overload without arguments fills the same globals.
    Read_PROFINET_Par();
    EXPECT_EQ(PROFINET_Station_Name, "plant");
    EXPECT_EQ(Sizes(), (std::vector<std::pair<int32_t, int32_t>>{{8, 4}, {0, 16}}));
}

} // namespace
