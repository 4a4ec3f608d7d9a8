#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../GridOnForm.h"
#include "PythonCsvRecords.h"
#include "grid/foundation/model/IntList.h"
#include "support/PythonReader.h"
#include "support/TestFiles.h"

// Named, not anonymous: the unity build joins this file with others.
namespace no_record_shown_save {

// The lines of a fixed-width file cut at the given character offsets, each field trimmed and
// in brackets.
std::string FixedFields(const std::string& File, const std::string& Offsets)
{
    return RunPython("import sys\n"
                     "text = open(sys.argv[1], encoding=\"utf-8\", newline=\"\").read()\n"
                     "cuts = [" +
                         Offsets +
                         "]\n"
                         "for line in text.splitlines():\n"
                         "    print(\"\".join(\"[\" + line[a:b].strip() + \"]\" for a, b in zip(cuts, cuts[1:] + [None])))\n",
                     File);
}

// The records of an XML list, each field's text in brackets.
std::string XmlRecords(const std::string& File)
{
    return RunPython("import sys, xml.etree.ElementTree as ET\n"
                     "for record in ET.parse(sys.argv[1]).getroot():\n"
                     "    print(\"\".join(\"[\" + (field.text or \"\") + \"]\" for field in record))\n",
                     File);
}

// A file read below the grid's own header row, which is no line of the file.
class NoRecordShownSaveTest : public GridOnForm {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        if (!PythonModuleAvailable("csv")) GTEST_SKIP() << "python3 is not installed";
    }
    TempDir dir;
};

// A filter that shows no record leaves the grid's header row alone in view, held as a normal
// row: a save into the file read writes the file's records as they are, and no record for the
// header, in each format the grid writes back into the file it read.
TEST_F(NoRecordShownSaveTest, AFilterThatShowsNoRecordAddsNoRecordToTheFileRead)
{
    const struct {
        const char* Name;
        std::string File;
        std::function<void(TExtStringGrid&, const std::string&)> Load;
        std::function<void(TExtStringGrid&, const std::string&)> Save;
        std::function<std::string(const std::string&)> Read;
    } cases[] = {
        {"CSV", "item;qty\r\nbolt;5\r\n",
         [](TExtStringGrid& Grid, const std::string& File) { Grid.LoadFromCSV(File, 0); },
         [](TExtStringGrid& Grid, const std::string& File) { Grid.SaveToCSV(File, false); },
         [](const std::string& File) { return PythonCsvRecords(File, ';'); }},
        {"fixed width", "item qty\r\nbolt 5  \r\n",
         [](TExtStringGrid& Grid, const std::string& File) {
             TIntList starts(0, 0);
             for (const int at : {1, 6, 9})
                 starts.Add(at);
             Grid.LoadFromFixed(File, starts, true, -1);
         },
         [](TExtStringGrid& Grid, const std::string& File) {
             TIntList widths(0, 0);
             for (const int width : {5, 3})
                 widths.Add(width);
             Grid.SaveToFixed(File, widths);
         },
         [](const std::string& File) { return FixedFields(File, "0, 5"); }},
        {"XML",
         "<list><record><name>item</name><qty>qty</qty></record><record><name>bolt</name><qty>5</qty></record></list>",
         [](TExtStringGrid& Grid, const std::string& File) { Grid.LoadFromXML(File, false, false); },
         [](TExtStringGrid& Grid, const std::string& File) { Grid.SaveToXML(File, "list", "record", nullptr, true); },
         XmlRecords},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* fresh = new TExtStringGrid(&form);
        fresh->SetParent(&form);
        fresh->SetFixedCols(0);
        fresh->SaveFixedCells = false;
        const std::string file = dir.File("stock");
        WriteTestFile(file, c.File);
        c.Load(*fresh, file);
        TFilterData& item = fresh->Filter()->Add();
        item.Column = 0;
        item.Condition = "screw";
        item.Data = fcNormal;
        fresh->SetFilterActive(true);
        ASSERT_EQ(fresh->RowCount(), 1) << "only the grid's header row is shown";
        c.Save(*fresh, file);
        EXPECT_EQ(c.Read(file), "[item][qty]\n[bolt][5]\n") << ReadTestFile(file);
        delete fresh;
    }
}

} // namespace no_record_shown_save
