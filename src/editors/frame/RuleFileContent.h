#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XMLDoc.h"

// The texts of the report on a damaged rule file: the rows that could not be read (a list
// follows), and that OK replaces the file (the name of the kept copy follows).
constexpr int Txt_Rule_Rows_Not_Read = 1106;
constexpr int Txt_Damaged_Rule_File_Kept = 1107;

// What a rule file holds, table by table, as far as it can be read. A whole file gives the
// nodes under each table's element as they stand. A damaged one is read row element by row
// element, so that a damaged row costs that row alone: every row keeps its place, and a row
// that cannot be read is a null node, which leaves its grid row empty. A read that stopped at
// the damage would show none of the intact rows after it, and the next OK, which writes what
// the grid shows, would drop them from the file for good.
class TRuleFileContent {
public:
    struct TTable {
        std::string Name; // the element the rows are under, for the messages
        bool Found = false;
        std::vector<TXMLNode> Nodes; // its children in file order
    };

    // Root: the root element's name; Sections: per table its section element, nullptr where
    // the rows are under the root. A missing file holds no table.
    TRuleFileContent(const std::string& Path, const char* Root, const std::vector<const char*>& Sections);
    ~TRuleFileContent();
    TRuleFileContent(const TRuleFileContent&) = delete;
    TRuleFileContent& operator=(const TRuleFileContent&) = delete;

    const TTable& Table(size_t Index) const { return tables_[Index]; }
    // "" for a whole or missing file. Otherwise what the user is told: what is damaged, which
    // rows could not be read, and that OK replaces the file, keeping the damaged one beside it.
    const std::string& Damage_Report() const { return report_; }
    bool Damaged() const { return !report_.empty(); }

private:
    // "" when every table has one element; otherwise which one comes more than once.
    std::string Read_Whole(const TXMLDocument& Xml, const char* Root,
                           const std::vector<const char*>& Sections);
    void Read_Row_By_Row(const std::string& Xml, const char* Root, const std::vector<const char*>& Sections);
    // Appends the text of each row element between Begin and End, an empty one where a row
    // cannot be told apart.
    static void Row_Texts_Between(const std::string& Xml, size_t Begin, size_t End,
                                  std::vector<std::string_view>& Texts);
    void Take_Rows(const std::vector<std::vector<std::string_view>>& RowTexts);
    std::string Unread_Rows() const;

    std::vector<std::unique_ptr<TXMLDocument>> documents_;
    std::vector<TTable> tables_;
    std::string report_;
};

// Where the damaged rule file at Path is kept when OK first replaces it: beside it, its name
// followed by ".damaged" (and a number when an earlier damaged file is kept there already).
std::string Damaged_Copy_Path(const std::string& Path);

// Before a rule file is replaced: a file there that its window reads as damaged (Root and
// Sections as for TRuleFileContent, which decides) is copied to Damaged_Copy_Path, so that
// what the window could not read stays for the user. Raises EFCreateError when the copy cannot
// be written, and the file is not replaced then.
void Keep_Damaged_Original(const std::string& Path, const char* Root,
                           const std::vector<const char*>& Sections);
