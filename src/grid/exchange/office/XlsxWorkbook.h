#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "grid/exchange/office/OfficePackage.h"
#include "grid/exchange/office/SheetAddress.h"
#include "grid/exchange/office/SheetNumberStyles.h"

class TCellTable;
class TNamesReadingSheet;
class TSheetLineMoves;
class TSheetReadRecord;

// The values of a worksheet at their addresses, rows and columns counted from 1: the last
// column and row that hold one (0 without values), and where the sheet's dimension ends (0
// without one). The dimension is only a hint: peers write the range of their values, or
// claim the whole sheet.
struct TSheetValues {
    int Right = 0, Bottom = 0;
    int DimensionRight = 0, DimensionBottom = 0;
    std::map<std::pair<int, int>, std::string> Cells; // (row, column) -> text
};


// A spreadsheet workbook (.xlsx) read and written at file level. Values written are texts;
// the other sheets, and whatever else the package holds, are written back unchanged.
class TXlsxWorkbook {
public:
    // A workbook with no sheets yet; add one before saving.
    TXlsxWorkbook();
    // Raises EExtGridError for a legacy .xls file, EFOpenError for a file that cannot be read
    // as a zip archive, EXMLDocError for a package without a readable workbook part, and
    // EPackageTooLarge for parts that would unpack to more than a zip archive may give.
    // Only the parts read are unpacked: the workbook, its relationships, and for ReadSheet
    // the sheet with the shared strings and styles.
    static TXlsxWorkbook LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName) const { FPackage.SaveToFile(FileName); }

    int SheetCount() const { return static_cast<int>(FSheets.size()); }
    std::string SheetName(int Index) const { return FSheets[Index].Name; }
    // False for chart sheets, which hold no cells.
    bool IsWorksheet(int Index) const { return FSheets[Index].Worksheet; }
    int ActiveSheet() const { return FActiveSheet; }
    // The last sheet of that name in any case, as the spreadsheet program finds it; -1 when none.
    int FindSheet(const std::string& Name) const;
    int AddSheet(const std::string& Name);

    // Raises EXMLDocError when the sheet's part is damaged or names a cell beyond the largest
    // sheet (kSheetMaxRows, kSheetMaxColumns), EPackageTooLarge when its values would take
    // more memory than a sheet may (its shared strings named again and again) or the sheet,
    // its shared strings and styles would unpack to more than a zip archive may give.
    TSheetValues ReadSheet(int Index) const;
    // A mark of the sheet's part as it stands, the same for as long as nothing writes into it.
    size_t SheetMark(int Index) const;
    // The row of the sheet's active cell; 1 when the sheet names none.
    int ActiveRow(int Index) const;
    // Writes every cell of Cells with its top-left cell at column A of FirstRow, and records
    // the sheet's dimension, and the area the grid wrote, over the cells its lines fill. A cell
    // that Read, the record of the sheet's last read if any, finds unchanged stays as the
    // sheet holds it; a text that reads as a number is written as one. An empty text clears
    // the cell; cells outside keep their values, also those whose filled-down formula was
    // stored in a cell written, whatever order the sheet keeps them in; where the grid's lines
    // moved since the read, what they carry, notes too, goes with them, and the sheet's tables
    // span the lines of theirs the write keeps; the workbook is marked to be calculated again when it
    // is opened, and its formulas lose the results they were last calculated to. Raises EExtGridError, naming the cell, for a text longer
    // than the spreadsheet programs keep, or when the cells would reach past the sheet's end.
    void WriteCells(int Index, int FirstRow, const TCellTable& Cells, TSheetReadRecord* Read = nullptr);

private:
    struct TSheetPart {
        std::string Name;
        std::string Part;
        bool Worksheet = true;
        TSheetExtent GridArea; // the area the grid last wrote into it, as its hidden name records it
    };
    static constexpr const char* kGridAreaName = "Grid_Saved_Area";
    void ReadWorkbookPart();
    // What the workbook's styles show numbers as, and its first day.
    TSheetNumberFormats NumberFormats() const;
    void RecordGridArea(TXMLNode Root, int Index, const TSheetExtent& Area);
    void RenumberNames(TXMLNode Root, const TSheetLineMoves& Moves);
    // The workbook's names (Root's) that read the sheet at Index, its tables (Tables, their
    // parts) among them.
    TNamesReadingSheet NamesReading(const TXMLNode& Root, int Index, const std::vector<std::string>& Tables) const;
    void AskForRecalculation(TXMLNode Root, int WrittenIndex, const TSheetLineMoves& Moves,
                             const TNamesReadingSheet& Names);

    TOfficePackage FPackage;
    std::string FWorkbookPart;
    std::vector<TSheetPart> FSheets;
    int FActiveSheet = 0;
    bool FDate1904 = false;
};
