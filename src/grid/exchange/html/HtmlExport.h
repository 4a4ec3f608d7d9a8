#pragma once
#include <string>
#include <vector>

#include "grid/foundation/model/HTMLSettings.h"
#include "grid/foundation/model/CellAddress.h"
#include "grid/exchange/html/HtmlMarkup.h"
#include "grid/exchange/html/HtmlNumbering.h"

class TExchangeCells;
class TExchangeLooks;
class TGraphic;
class TFont;

// What the caller asks of the export: the HTML settings, and the grid's settings for the
// cell texts it writes.
struct THtmlOptions {
    THTMLSettingsValues Settings;
    // The width attributes of the settings, by display column.
    std::vector<int> ColWidths;
    // Whether a cell's text may be markup (the grid's EnableHTML).
    bool EnableHTML = true;
    // Addresses in texts written as links, labelled with the whole address with URLFull.
    bool URLShow = false;
    bool URLFull = false;
};

// The grid's cells as an HTML table: a style block with one class per distinct cell look,
// then the table with spans for merged cells, links for addresses and pictures written as
// JPEG files into an "images" folder.
class THtmlExport {
public:
    // Pictures go into Dir + "images"; Dir is empty or ends with "/". Without WritePictures
    // no picture is written.
    THtmlExport(TExchangeCells& Cells, const TExchangeLooks& Looks, const THtmlOptions& Options, const std::string& Dir,
                bool WritePictures = true);
    // Numbers the style classes and pictures on from these, for a table added to a page.
    void ContinueAfter(const THtmlNumbering& Numbering);
    // The encoding that the XHTML prologue declares: the one the text is saved in.
    void SetEncodingName(const std::string& Name) { FEncodingName = Name; }
    std::string Text();

private:
    struct TRowKind {
        bool Header;
        bool WidthsOnData;
    };
    std::string Row(TDisplRow ADisplRow, TRowKind Kind);
    std::string CellLine(TSelectedCell Place, TRowKind Kind);
    std::string CellText(TShownCell Cell, bool Header) const;
    std::string WithPictures(TShownCell Cell, const std::string& Text);
    std::string Picture(const TGraphic& Graphic);
    long long StyleIndex(TSelectedCell Place, bool Header, bool& WordWrap);
    std::string TableTag() const;
    std::string Prologue() const;

    TExchangeCells& FCells;
    const TExchangeLooks& FLooks;
    const THtmlOptions& FOptions;
    const THTMLSettingsValues& FSettings;
    THtmlMarkup FMarkup;
    std::string FDir;
    bool FWritePictures;
    int FFirstCol = 0;
    std::vector<std::string> FStyles;
    long long FFirstStyle = 0;
    long long FNextPicture = 1;
    std::string FEncodingName = "utf-8";
};

// The declarations of a cell look, joined by ";": colours, font, alignments.
std::string HtmlCellStyle(const TFont& Font, int BackgroundColor, bool SaveColor, int HAlign, int VAlign);

// Turns an address in a cell text into a link: "://" links label with the part after it
// (or the whole text when Full is set), "mailto:" links with the address. Encoded: the
// text's markup characters are already written as entities.
std::string HtmlLinkText(const std::string& Text, bool Full, bool Encoded = false);

// A page's text in 7-bit ASCII: every other character as a numeric character reference,
// which browsers show as the character itself.
std::string HtmlAsciiText(const std::string& Utf8Text);
