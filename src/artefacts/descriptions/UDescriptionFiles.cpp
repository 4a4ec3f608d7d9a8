/*
 * Holds the helpers shared by the description-file generators. They run a save dialog rooted in
 * the project folder, ask before an existing file is replaced, read the text of a single XML
 * element with a fallback, and walk the rows of a rule-file table, adding the row position to any
 * conversion error. They also turn collected rule-file damage notes into one warning dialog.
 */
#include "artefacts/descriptions/UDescriptionFiles.h"

#include <memory>

#include "platform/os/FileSystem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "workspace/UComon.h"
#include "workspace/ULanguage.h"

const TMaker_Contact Maker_Contact{
    "Quorvane S.r.l.", "Via Alessandro Volta, 12", "24050 Grassobbio", "Bergamo",
    "Italy",           "+39 035 0000000",          "+39 035 0000001",  "support@quorvane.com"};

std::optional<std::string> Ask_Save_Path(const std::string& filter, const std::string& fileName,
                                         const std::string& defaultExt)
{
    const auto dialog = std::make_unique<TSaveDialog>(nullptr);
    dialog->InitialDir = Project_Dir;
    dialog->Filter = filter;
    dialog->FileName = fileName;
    dialog->DefaultExt = defaultExt;
    if (!dialog->Execute()) return std::nullopt;
    return dialog->FileName;
}

bool May_Replace_File(const std::string& path, int questionText)
{
    // An absent file needs no question; otherwise only a Yes answer allows it to be replaced.
    return !FileExists(path) || MessageDlg(Lang_Table[questionText], mtConfirmation, mbYesNo, 0) == mrYes;
}

std::string Element_Text(const TXMLNode& root, const std::string& name, const std::string& fallback)
{
    // A null root is accepted and reads like a missing element, so the fallback is returned.
    const TXMLNode node = root ? root.FindNode(name) : TXMLNode();
    return node ? node.Text() : fallback;
}

void For_Each_Row(const std::string& path, const TRuleFileContent::TTable& table,
                  const std::function<void(const TXMLNode&)>& rowAction)
{
    for (size_t r = 0; r < table.Nodes.size(); ++r) {
        // Null rows are skipped but still counted, so the row number in a message matches the
        // window's numbering.
        if (!table.Nodes[r]) continue;
        try {
            rowAction(table.Nodes[r]);
        } catch (const EConvertError& e) {
            // Only EConvertError is rewrapped with the file, section and row; other exceptions
            // pass through as they are.
            throw EConvertError(e.Message() + " in \"" + path + "\", section \"" + table.Name + "\", row " +
                                std::to_string(r + 1));
        }
    }
}

void Tell_Rule_File_Damage(const TRuleFileNotes& notes)
{
    // Without notes, no dialog appears.
    if (notes.empty()) return;
    std::string text = Lang_Table[Txt_Built_From_Damaged_Rule_Files];
    for (const std::string& note : notes)
        text += "\n\n" + note;
    MessageDlg(text, mtWarning, {mbOK}, 0);
}
