#pragma once
#include <string>
#include <utility>

#include "grid/exchange/FormatCarriage.h"

class TExchangeCells;
class TStringList;
class TTextFileRead;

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

// What the caller asks of the XML exchange, from the grid's settings.
struct TXmlSettings {
    // The encoding the file's declaration names and its bytes are in.
    std::string Encoding = "ISO-8859-1";
    // An empty cell is written as two double quotes, and two double quotes read as one.
    bool QuoteEmptyCells = true;
    // The grid's first row holds headers (it saves its fixed cells or rows): a field's name
    // fills its empty header, and a field named after a header lands in that column.
    bool HeadersInRowZero = false;
};

// The grid's XML exchange: the save area written as a list of records, one element per row
// and one per cell, and an XML file read by its tree, each child of the document element a
// record and every element text and attribute value below it a cell.
class TXmlFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::Xml;

    TXmlFilter(TExchangeCells& Cells, TXmlSettings Settings, TTextFileRead& FileRead)
        : FCells(Cells), FSettings(std::move(Settings)), FFileRead(FileRead)
    {
    }
    // FieldDescr names the cell elements (FIELD0, FIELD1 ... where it has no name). Into the
    // file the contents were read from, every line is written (TSavedLines).
    void Save(const std::string& FileName, const std::string& ListDescr, const std::string& RecordDescr,
              const TStringList* FieldDescr, bool ExportEmptyCells);
    // With LevelToRow each nesting level starts a new row; with LoadFieldDescr the field
    // names fill the header row.
    void Load(const std::string& FileName, bool LevelToRow, bool LoadFieldDescr);

private:
    TExchangeCells& FCells;
    const TXmlSettings FSettings;
    TTextFileRead& FFileRead;
};
