#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// A name the workbook defines, as its workbook part keeps it.
struct TDefinedName {
    std::string Name;
    int Sheet = -1; // the index of the sheet whose own name it is (its localSheetId); -1: the workbook's
    std::string Definition;
};

// The names of a workbook whose definitions read one of its sheets, directly or through other
// such names, and the formulas that use them: a formula that reads the sheet through a name
// keeps as stale a result after a write into the sheet as one that names the sheet. A name
// is the sheet's own of that name where the formula's sheet, or the sheet written before it
// ("Data!Total"), has one, else the workbook's; another workbook's names are none of these.
class TNamesReadingSheet {
public:
    TNamesReadingSheet() = default; // no names
    // The workbook's names, its sheets' names by index, and the index of the sheet read.
    TNamesReadingSheet(std::vector<TDefinedName> Names, std::vector<std::string> SheetNames, int ReadSheet);

    // The names that read the sheet, as the workbook defines them.
    const std::vector<std::string>& Reading() const { return FReading; }
    // Whether a formula of the sheet FormulaSheet (-1: a name's definition of the workbook)
    // uses one of them.
    bool UsedIn(const std::string& Formula, int FormulaSheet) const;

private:
    // The indices of the names a formula of FormulaSheet uses.
    std::vector<size_t> NamesUsed(const std::string& Formula, int FormulaSheet) const;

    std::vector<TDefinedName> FNames;
    std::vector<std::string> FSheetNames;
    std::map<std::pair<int, std::string>, size_t> FIndex; // by sheet (-1: the workbook's) and name in upper case
    std::vector<bool> FReads; // by name
    std::vector<std::string> FReading;
};
