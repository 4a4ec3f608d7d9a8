#pragma once
#include <string>

#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/html/HtmlExport.h"

// The HTML export: the grid's cells as a table, as text, as a page of their own or added to
// a page, written through TExchangeCells and TExchangeLooks after what the caller asks.
class THtmlFilter {
public:
    // Its row; with the XHTML setting it writes after the Xhtml row.
    static constexpr TExchangeFormat Format = TExchangeFormat::Html;

    THtmlFilter(TExchangeCells& Cells, const TExchangeLooks& Looks, THtmlOptions Options);

    // The table; pictures go into Dir + "images" (Dir is empty or ends with "/"), none
    // without WritePictures.
    std::string Text(const std::string& Dir, bool WritePictures = true);
    // The page in FileName: the settings' header file, the table and their footer file; with
    // Append after the bytes of the page the file holds, in its coding (a missing file counts
    // as empty, one that cannot be read is refused), the table's styles and pictures numbered
    // on after the page's (of a large page only its head and end are read: see
    // THtmlNumberingScan::AddUnread). A new file is UTF-16 with Unicode; without it the grid's
    // text is ASCII with character references for every other character.
    void Save(const std::string& FileName, bool Unicode, bool Append);

private:
    TExchangeCells& FCells;
    const TExchangeLooks& FLooks;
    THtmlOptions FOptions;
};
