#pragma once
#include <string>

#include "grid/foundation/model/RowIndex.h"

class TExtStringGrid;
class TStringList;
class TXMLNode;

// The text of an XML file in the encoding its declaration names: UTF-8 and UTF-16 as they
// are, ISO-8859-1 byte for byte, and any other name as ASCII, which every single-byte
// encoding shares. A character the encoding cannot hold is written as a character
// reference, so no text is lost and every XML reader gets the same text back.
std::string EncodeXmlFileText(const std::string& Utf8Text, const std::string& EncodingName);

// A cell text as element content: valid UTF-8, the characters XML forbids (which a strict
// reader refuses the file over) escaped as the workbook escapes them, and the standard
// entities for &, <, > and the double quote.
std::string EscapeXmlCellText(const std::string& Text);
// A text as the parser gives it, back as the cell's: two double quotes an empty cell (when
// QuoteEmptyCells), the older files' "$amp;" an ampersand, the escapes undone,
// and valid UTF-8.
std::string UnescapeXmlCellText(const std::string& Text, bool QuoteEmptyCells);

// Writes the grid's save area as a list of records.
class TXmlGridWriter {
public:
    explicit TXmlGridWriter(TExtStringGrid& Grid) : FGrid(Grid) {}
    void Save(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
              const TStringList* FieldDescr, bool ExportEmptyCells);

private:
    std::string FieldName(int Index, const TStringList* FieldDescr) const;

    TExtStringGrid& FGrid;
};

// Reads an XML file into the grid by walking its tree: each child of the document element
// is a record, and every element text and attribute value below it a cell.
class TXmlGridReader {
public:
    TXmlGridReader(TExtStringGrid& Grid, bool LevelToRow, bool LoadFieldDescr);
    void Load(const std::string& FileName);

private:
    void TakeRecordedCounts(const TXMLNode& List, int Records);
    void WalkRecord(const TXMLNode& Record, bool FirstRecord);
    void Walk(const TXMLNode& Record);
    void LoadAttributes(const TXMLNode& Node);
    void LoadField(const TXMLNode& Node, bool UnderRecord);
    // The place of a field element in its record: its own number for FIELDn, the place whose
    // column's header is its name when headers are read, or the next place; so that fields
    // left out on writing still land in their own columns.
    int FieldInRecord(const TXMLNode& Node, bool UnderRecord) const;
    // A Field is a saved column as the file counts it: over the shown columns, or over every
    // column with SaveHiddenCells, as SavedRealCol takes it.
    void EnsureCell(int Field, TDisplRow ADisplRow);
    void NameHeader(int Field, const std::string& Name);
    void Store(int Field, TDisplRow ADisplRow, const std::string& Text);

    TExtStringGrid& FGrid;
    const bool FLevelToRow, FLoadFieldDescr, FHeadersInRowZero;
    int FFirstCol = 0, FHighestCol = 0;
    TDisplRow FFirstRow{0}, FHighestRow{0};
    int FColumn = 0, FRow = 0, FLevel = 1;
};
