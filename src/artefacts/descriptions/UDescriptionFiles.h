#pragma once
#include <functional>
#include <optional>
#include <string>

#include "editors/frame/RuleFileContent.h"
#include "platform/xml/XMLDoc.h"

// What the description-file generators share: asking where and whether to write, and
// reading single values of the communication parameters.

// Runs a save dialog in the project folder with that filter, proposed name and default
// extension; the chosen path, or nothing when the user cancelled.
std::optional<std::string> Ask_Save_Path(const std::string& filter, const std::string& fileName = "",
                                         const std::string& defaultExt = "");

// True when the path is free, or the user answered Yes to the overwrite question (a text
// of the text table) about it.
bool May_Replace_File(const std::string& path, int questionText);

// The text of the named element under the root; fallback when the element is missing.
std::string Element_Text(const TXMLNode& root, const std::string& name, const std::string& fallback = "");

// Calls rowAction for each row of a table of the rule file at path that its window shows, in
// file order; a row the window shows empty, since it could not be read, holds no rule. An
// EConvertError that rowAction raises comes back naming the file, the section and the row
// (from 1, as the window numbers it), for the value alone does not tell the user where to look.
void For_Each_Row(const std::string& path, const TRuleFileContent::TTable& table,
                  const std::function<void(const TXMLNode&)>& rowAction);

// What a step says before the damage of the rule files its output was built from.
constexpr int Txt_Built_From_Damaged_Rule_Files = 99;

// After an output was built: the damage of the rule files it was built from, if any, in the
// words of their windows, so that nothing a window would leave out is left out without a word.
void Tell_Rule_File_Damage(const TRuleFileNotes& notes);

// The maker's postal and mail details, as the description files print them.
struct TMaker_Contact {
    std::string Organisation;
    std::string Street;
    std::string Postal_Town; // postal code and town
    std::string Province;
    std::string Country;
    std::string Phone;
    std::string Fax;
    std::string Mail;
};
extern const TMaker_Contact Maker_Contact;
