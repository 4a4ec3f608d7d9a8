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
    // Append after what the file holds (a file that is missing or cannot be read counts as
    // empty), the table's styles and pictures numbered on after the page's. The file is
    // UTF-16 with Unicode, else ASCII with character references for every other character.
    void Save(const std::string& FileName, bool Unicode, bool Append);

private:
    TExchangeCells& FCells;
    const TExchangeLooks& FLooks;
    THtmlOptions FOptions;
};
