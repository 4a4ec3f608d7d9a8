#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XMLDoc.h"

// The texts of the report on a damaged rule file: the rows that could not be read (a list
// follows), and that OK replaces the file (the name of the kept copy follows); the rows past
// the window's grid, which OK leaves out (a list follows); a file too large to be read (the
// name of the kept copy follows); rules too large for a file a window reads, which OK
// refuses to write.
constexpr int Txt_Rule_Rows_Not_Read = 1106;
constexpr int Txt_Damaged_Rule_File_Kept = 1107;
constexpr int Txt_Rule_Rows_Left_Out = 1108;
constexpr int Txt_Rule_File_Too_Large = 1109;
constexpr int Txt_Rules_Too_Large_To_Write = 1110;

// A rule file holds no more than its window's grids, and the windows write files of
// kilobytes; one far larger came from elsewhere, and its tree would cost many times its
// size before a single row is shown.
constexpr int64_t Rule_File_Max_Bytes = int64_t{8} << 20;

// What a window reads of its rule file: the root element's name and, per table, its section
// element (nullptr where the rows are under the root) and how many rows its grid holds.
struct TRuleFileTable {
    const char* Section;
    int Rows;
};
struct TRuleFileShape {
    const char* Root;
    std::vector<TRuleFileTable> Tables;
};

// The damage of the rule files that an output (the image, a description file) was built
// from, each in the words its window uses, for the step that built it to tell the user.
using TRuleFileNotes = std::vector<std::string>;

// What a rule file holds, table by table, as its window shows it: the windows, the image
// builder and the description-file generators all read a rule file through this, so that
// an output holds what the window shows. A whole file gives the row elements under each
// table's element. A damaged one is read row element by row
// element, so that a damaged row costs that row alone: every row keeps its place, and a row
// that cannot be read is a null node, which leaves its grid row empty. A read that stopped at
// the damage would show none of the intact rows after it, and the next OK, which writes what
// the grid shows, would drop them from the file for good.
class TRuleFileContent {
public:
    struct TTable {
        std::string Name; // the element the rows are under, for the messages
        bool Found = false;
        std::vector<TXMLNode> Nodes; // its rows in file order, as many as the grid holds
        size_t Left_Out = 0;         // the rows past the grid
    };

    // A missing file holds no table; so does one larger than Rule_File_Max_Bytes, which is
    // not read and counts as damaged.
    TRuleFileContent(const std::string& Path, const TRuleFileShape& Shape);
    ~TRuleFileContent();
    TRuleFileContent(const TRuleFileContent&) = delete;
    TRuleFileContent& operator=(const TRuleFileContent&) = delete;

    const TTable& Table(size_t Index) const { return tables_[Index]; }
    // "" for a whole or missing file. Otherwise what the user is told: what is damaged, which
    // rows could not be read or are left out, and that OK replaces the file, keeping the
    // damaged one beside it.
    const std::string& Damage_Report() const { return report_; }
    bool Damaged() const { return !report_.empty(); }
    // For an output built from the file: raises EConvertError with the report when the file
    // was too large to be read, and notes the report of any other damage.
    void Note_For_Output(TRuleFileNotes& Notes) const;

private:
    // "" when every table has one element; otherwise which one comes more than once.
    std::string Read_Whole(const TXMLDocument& Xml, const TRuleFileShape& Shape);
    void Read_Row_By_Row(const std::string& Xml, const TRuleFileShape& Shape);
    // Appends the text of each row element between Begin and End, an empty one where a row
    // cannot be told apart.
    static void Row_Texts_Between(const std::string& Xml, size_t Begin, size_t End,
                                  std::vector<std::string_view>& Texts);
    void Take_Rows(const std::vector<std::vector<std::string_view>>& RowTexts);
    // Keeps the rows each grid holds; "" when none is left out, otherwise what is.
    std::string Leave_Out_Past(const TRuleFileShape& Shape);
    std::string Unread_Rows() const;
    std::string Rows_Left_Out() const;

    std::vector<std::unique_ptr<TXMLDocument>> documents_;
    std::vector<TTable> tables_;
    std::string report_;
    bool too_large_ = false;
};

// Where the damaged rule file at Path is kept when OK first replaces it: beside it, its name
// followed by ".damaged" (and a number when an earlier damaged file is kept there already).
std::string Damaged_Copy_Path(const std::string& Path);

// Before a rule file is replaced: a file there that its window reads as damaged (the
// TRuleFileContent of that shape decides) is copied to Damaged_Copy_Path, so that what the
// window could not read or show stays for the user. Raises EFCreateError when the copy cannot
// be written, and the file is not replaced then.
void Keep_Damaged_Original(const std::string& Path, const TRuleFileShape& Shape);

// Replaces the rule file at Path with the document, keeping a damaged original first
// (Keep_Damaged_Original). A document larger than Rule_File_Max_Bytes is refused with
// EFCreateError, before anything is kept or written; so is a file that cannot be written.
void Write_Rule_File(const std::string& Path, const TRuleFileShape& Shape, const TXMLDocument& Xml);
