#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/office/DocxDocument.h"

class TExchangeCells;

// Writes the grid's cells as a table into word-processor documents (.docx), below a
// paragraph of the title the caller gives (the grid's caption).
class TDocumentFilter {
public:
    static constexpr TExchangeFormat Format = TExchangeFormat::Docx;

    TDocumentFilter(TExchangeCells& Cells, const std::string& Title) : FCells(Cells), FTitle(Title) {}

    // At the start of a new document, or with CreateNew false of the existing file.
    void Save(const std::string& FileName, bool CreateNew);
    // Into the existing file: at the bookmark when it has one of that name, else at its end.
    void Append(const std::string& FileName, const std::string& Bookmark);

private:
    TDocxTable CellsTable();
    void Write(TDocxDocument& Document, const std::string& FileName, const std::string* Bookmark);

    TExchangeCells& FCells;
    const std::string FTitle;
};
