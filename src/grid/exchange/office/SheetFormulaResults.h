#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TNamesReadingSheet;
class TSheetLineMoves;

// Looks for the formulas that name a sheet ("Data!A1", "'My Data'!A1", in any case), or use a
// name of the workbook that reads it, in a part's text read piece by piece or in one
// formula's text: a part in which none is found holds no formula that reads the sheet by its
// name or through one, and is kept as it was stored.
class TSheetNameInFormulas {
public:
    explicit TSheetNameInFormulas(const std::string& SheetName);
    // Also the formulas of the sheet FormulaSheet that use one of Names, which outlives this.
    TSheetNameInFormulas(const std::string& SheetName, const TNamesReadingSheet& Names, int FormulaSheet);
    // The next piece of a part's text, as it is stored (its markup escaped).
    void Take(std::string_view Piece);
    bool Found() const { return FFound; }
    // Whether a formula's text (unescaped) names the sheet or uses a name that reads it.
    bool In(const std::string& Formula) const;

private:
    std::vector<std::string> FNames, FEscapedNames, FReadingNames; // in lower case
    const TNamesReadingSheet* FNamesReading = nullptr;
    int FFormulaSheet = -1;
    std::string FTail;                              // the end of the pieces taken, where a name may start
    bool FFound = false;
};

// The text of a sheet's part whose formulas may read the sheet Written, after a write into
// it. The formulas that read it, by its name or through a name of the workbook, lose the
// results they were last calculated to: the write may change the cells they read, and a stale
// result is shown and read as if it were the formula's value. A reader then calculates the formula again, or finds no value, rather than
// an old one. Where the write moved lines (Moves), their references follow the cells they
// read. Everything else is copied as it was, the results of the other formulas too. Nothing
// when no formula is changed, so that the part is kept as it was stored. Read and written as
// a stream; raises EXMLDocError as the sheet's readers do.
std::optional<std::string> SheetPartReadingWritten(const std::string& Part, const std::string& Subject,
                                                   const TSheetNameInFormulas& Written, const TSheetLineMoves& Moves);
