/*
 * Builds an HTML or XHTML page that shows the grid's cells as one table. Text walks the rows, Row
 * skips cells that a merged block covers, and CellLine writes each td with a class from StyleIndex
 * and content from CellText and WithPictures. StyleIndex collects the distinct styles in FStyles
 * while cells are written, so Text builds all the rows before it writes the style block that names
 * those classes. ContinueAfter lets the style classes and picture files number on from an earlier
 * export. Pictures are written as JPEG files into an images folder under FDir.
 */
#include "grid/exchange/html/HtmlExport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "grid/foundation/markup/HtmlEntities.h"
#include "grid/foundation/model/ExchangeCells.h"
#include "grid/foundation/model/ExchangeLooks.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/text/CellText.h"
#include "grid/exchange/FormatCarriage.h"
#include "grid/exchange/html/XhtmlCellMarkup.h"
#include "platform/jpeg/JpegEncoder.h"
#include "platform/os/FileSystem.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace {
const char* const kHtmlEol = "\r\n";
constexpr int kMaxLinkLabel = 255;

// A picture's address for a browser: "file://" and the file's whole path. A path taken
// relative to where the page was saved would read as a host name after "file://" and lead
// nowhere; the few characters that would end or change the address are escaped.
std::string PictureAddress(const std::string& File)
{
    // The path is made absolute and normalised lexically first, so "." and ".." parts are resolved
    // before escaping.
    std::string address = "file://";
    for (const char c : std::filesystem::absolute(File).lexically_normal().string()) {
        // Space, quote, hash, percent, question mark and control bytes become %XX, so a space
        // gives "%20"; every other byte, including non-ASCII UTF-8 bytes, passes as it is.
        if (c == ' ' || c == '"' || c == '#' || c == '%' || c == '?' || static_cast<unsigned char>(c) < 0x20) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            address += escaped;
        } else {
            address += c;
        }
    }
    return address;
}

std::string HexColour(TColor Color)
{
    const TColor rgb = ColorToRGB(Color);
    char text[8];
    // ColorToRGB's low byte is written first, as the CSS colour's red: a value of 0x0000FF gives
    // "FF0000", and 0xFF0000 gives "0000FF".
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(rgb & 0xFF),
                  static_cast<unsigned>((rgb >> 8) & 0xFF), static_cast<unsigned>((rgb >> 16) & 0xFF));
    return text;
}

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// The part after Marker, at most 255 characters.
std::string LinkLabel(const std::string& Text, const std::string& Marker)
{
    return Copy(Text.substr(Text.find(Marker) + Marker.size()), 1, kMaxLinkLabel);
}

std::string Link(const std::string& Target, const std::string& Label, bool Encoded)
{
    // The target is quoted and escaped, so that a cell text cannot end the tag or add
    // attributes of its own.
    return "<a href=" + Quoted(Encoded ? Target : HtmlEncodeEntities(Target, false)) + ">" + Label + "</a>";
}

bool OnlySpaces(const std::string& Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char c) { return c == ' '; });
}
} // namespace

std::string HtmlCellStyle(const TFont& Font, int BackgroundColor, bool SaveColor, int HAlign, int VAlign)
{
    // Colours are written only with SaveColor, while font size, family and vertical alignment are
    // always written; left alignment writes no text-align, and any VAlign other than top or centre
    // gives bottom.
    std::vector<std::string> parts;
    if (SaveColor) {
        parts.push_back("background-color: #" + HexColour(static_cast<TColor>(BackgroundColor)));
        parts.push_back("color: #" + HexColour(Font.Color()));
    }
    parts.push_back("font-size:" + std::to_string(Font.Size()) + "pt");
    if (Font.Style().Contains(fsItalic)) parts.push_back("font-style: italic");
    if (Font.Style().Contains(fsBold)) parts.push_back("font-weight: bold");
    parts.push_back("font-family: " + Font.Name());
    if (HAlign == taRightJustify) parts.push_back("text-align: right");
    if (HAlign == taCenter) parts.push_back("text-align: center");
    parts.push_back(VAlign == vtaTop ? "vertical-align: top"
                    : VAlign == vtaCenter ? "vertical-align: middle"
                                          : "vertical-align: bottom");
    std::string style;
    // Parts are joined with ";" and no trailing one, as in "font-size:10pt;font-family:
    // X;vertical-align: bottom".
    for (const std::string& part : parts) style += (style.empty() ? "" : ";") + part;
    return style;
}

std::string HtmlLinkText(const std::string& Text, bool Full, bool Encoded)
{
    // Text that holds a closing tag is taken as markup already and left alone; "mailto:" is tested
    // before "://", so a mail link is labelled with what follows "mailto:" even when Full is set.
    if (Text.find("</") != std::string::npos) return Text;
    if (Text.find("mailto:") != std::string::npos) return Link(Text, LinkLabel(Text, "mailto:"), Encoded);
    if (Text.find("://") != std::string::npos) return Link(Text, Full ? Text : LinkLabel(Text, "://"), Encoded);
    return Text;
}

std::string HtmlAsciiText(const std::string& Utf8Text)
{
    std::string ascii;
    ascii.reserve(Utf8Text.size());
    // Each code point above 0x7F becomes a decimal character reference: U+00E9 gives "&#233;".
    for (char32_t c : utf8::Decode(Utf8Text)) {
        if (c < 0x80)
            ascii += static_cast<char>(c);
        else
            ascii += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    }
    return ascii;
}

THtmlExport::THtmlExport(TExchangeCells& Cells, const TExchangeLooks& Looks, const THtmlOptions& Options,
                         const std::string& Dir, bool WritePictures)
    : FCells(Cells), FLooks(Looks), FOptions(Options), FSettings(Options.Settings), FMarkup(FSettings.XHTML), FDir(Dir),
      FWritePictures(WritePictures)
{
}

void THtmlExport::ContinueAfter(const THtmlNumbering& Numbering)
{
    // StyleIndex and Picture read these counters, so the new numbering applies to the cells
    // written after this call.
    FFirstStyle = Numbering.FirstStyle;
    FNextPicture = Numbering.FirstPicture;
}

std::string THtmlExport::TableTag() const
{
    // Summary goes through PlainText, while TableStyle is inserted as it stands; Width is a
    // percentage, so 100 gives WIDTH="100%".
    std::string tag = FMarkup.Name("<TABLE BORDER=") + Quoted(std::to_string(FSettings.BorderSize)) + " ";
    tag += FMarkup.Name("CELLSPACING=") + Quoted(std::to_string(FSettings.CellSpacing)) + " ";
    tag += FMarkup.Name("CELLPADDING=") + Quoted(std::to_string(FSettings.CellPadding)) + " ";
    if (!FSettings.Summary.empty())
        tag += FMarkup.Name("SUMMARY=") + Quoted(FMarkup.PlainText(FSettings.Summary)) + " ";
    if (!FSettings.TableStyle.empty()) tag += " " + FSettings.TableStyle + " ";
    return tag + FMarkup.Name(" WIDTH=") + Quoted(std::to_string(FSettings.Width) + "%") + ">";
}

std::string THtmlExport::Prologue() const
{
    std::string text = "<?xml version=\"1.0\" encoding=\"" + FEncodingName + "\"?>" + kHtmlEol;
    text += std::string("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"") + kHtmlEol;
    text += std::string("\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">") + kHtmlEol;
    return text + "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">" + kHtmlEol;
}

std::string THtmlExport::Text()
{
    const bool allCells = FCells.SaveFixedCells();
    FFirstCol = (allCells || FCells.SaveFixedCols()) ? 0 : FCells.FixedCols();
    int firstRow = (allCells || FCells.SaveFixedRows()) ? 0 : FCells.FixedRows();
    // Only row 0 becomes the header row: with FixedRows 2 and the fixed rows saved, row 1 goes
    // through the loop as a data row.
    const bool headerRow = FCells.FixedRows() > 0 && (allCells || FCells.SaveFixedRows());

    std::string rows;
    if (headerRow) {
        rows += Row(TDisplRow(0), {true, false});
        firstRow = 1;
    }
    FCells.ExportNotification(0, firstRow);
    for (int r = firstRow; r < FCells.RowCount(); ++r) {
        FCells.ExportNotification(5, r);
        rows += Row(TDisplRow(r), {false, !headerRow});
    }
    FCells.ExportNotification(2, -1);

    // The head is built after the rows because StyleIndex fills FStyles while cells are written;
    // the i-th style is class ".c" followed by FFirstStyle+i, the number StyleIndex returned for
    // it.
    std::string text = FSettings.XHTML ? Prologue() : std::string();
    text += FSettings.PrefixTag;
    text += std::string("<style>") + kHtmlEol;
    for (size_t i = 0; i < FStyles.size(); ++i)
        text += ".c" + std::to_string(FFirstStyle + static_cast<long long>(i)) + " {" + FStyles[i] + "}" + kHtmlEol;
    text += std::string("</style>") + kHtmlEol;
    text += TableTag() + kHtmlEol + rows + FMarkup.Name("</TABLE>") + kHtmlEol;
    if (!FSettings.SuffixTag.empty()) text += FSettings.SuffixTag + kHtmlEol;
    if (FSettings.XHTML) text += std::string("</html>") + kHtmlEol;
    return text;
}

std::string THtmlExport::Row(TDisplRow ADisplRow, TRowKind Kind)
{
    std::string row = FMarkup.Name("<TR>") + kHtmlEol;
    for (int c = FFirstCol; c < FCells.ColCount(); ++c) {
        const TSelectedCell place{TDisplCol(c), ADisplRow};
        const auto block = FCells.ShownMergedBlock(place);
        // A cell is written unless the merged block shown at it covers it; the cell that is
        // written carries the block's span through CellLine.
        if (!block || !block->Covers(place)) row += CellLine(place, Kind) + kHtmlEol;
    }
    return row + FMarkup.Name("</TR>") + kHtmlEol;
}

// The widths the settings give go by display column.
std::string THtmlExport::CellLine(TSelectedCell Place, TRowKind Kind)
{
    const TShownCell cell = FCells.ShownCellAt(Place);
    const std::string content = WithPictures(cell, CellText(cell, Kind.Header));
    bool wordWrap = false;
    std::string line =
        FMarkup.Name("<TD class=") + Quoted("c" + std::to_string(StyleIndex(Place, Kind.Header, wordWrap)));
    const auto block = FCells.ShownMergedBlock(Place);
    const TPoint span = block ? TPoint{block->SpanX, block->SpanY} : TPoint{0, 0};
    // SpanX and SpanY count the extra columns and rows: 0 adds no attribute, and a SpanX of 2
    // gives COLSPAN="3".
    if (span.X > 0) line += FMarkup.Name(" COLSPAN=") + Quoted(std::to_string(span.X + 1));
    if (span.Y > 0) line += FMarkup.Name(" ROWSPAN=") + Quoted(std::to_string(span.Y + 1));
    if (!wordWrap) line += FMarkup.NoWrap();
    const std::vector<int>& widths = FOptions.ColWidths;
    const int col = Place.Col.Index();
    if (Kind.Header && col < static_cast<int>(widths.size())) line += FMarkup.BareAttribute(" WIDTH=", widths[col]);
    // Data cells index the widths from the first written column: with FFirstCol 1, display column
    // 3 takes widths[2].
    if (Kind.WidthsOnData && col - FFirstCol < static_cast<int>(widths.size()))
        line += FMarkup.BareAttribute(" width=", widths[col - FFirstCol]);
    return line + ">" + content + "</td>";
}

std::string THtmlExport::CellText(TShownCell Cell, bool Header) const
{
    std::string text;
    FCells.SaveCell(Cell.Col.Index(), Cell.Row.Index(), text);
    const TExchangeFormat format = FMarkup.XHTML() ? TExchangeFormat::Xhtml : TExchangeFormat::Html;
    text = WithXmlForbiddenChars(format, text);
    // XHTML knows no named entity beyond XML's own, and an XML reader takes "<" and "&" in a
    // plain text for markup; a cell's own markup keeps its tags, made well-formed.
    bool encoded = false;
    // Header cells are never entity-encoded here; encoded tells HtmlLinkText whether a link target
    // is escaped already.
    if (!Header && FSettings.ConvertSpecialChars) {
        text = HtmlEncodeEntities(text, !FMarkup.XHTML());
        encoded = FMarkup.XHTML();
    } else if (FMarkup.XHTML()) {
        encoded = GetTextType(text, FOptions.EnableHTML) != ttMarkup;
        text = encoded ? FMarkup.PlainText(text) : FMarkup.MarkupText(text);
    }
    if (!Header && FSettings.NonBreakingText) text = StringReplace(text, " ", FMarkup.NonBreakingSpace(), rfReplaceAll);
    text = WithWrittenLineBreaks(format, text, FMarkup.LineBreak());
    if (FOptions.URLShow) text = HtmlLinkText(text, FOptions.URLFull, encoded);
    // An empty cell, or a data cell of spaces only, becomes one non-breaking space; a header cell
    // made of spaces keeps them.
    if (text.empty() || (!Header && OnlySpaces(text))) text = FMarkup.NonBreakingSpace();
    return text;
}

std::string THtmlExport::WithPictures(TShownCell Cell, const std::string& Text)
{
    const TExchangeLooks::TCellPicture graphic = FLooks.CellPicture(Cell.Col.Index(), Cell.Row.Index());
    // A cell with a node picture gets "+" before its text and no picture file.
    if (graphic.Node) return "+" + Text;
    // A picture file is written only when the cell has a picture, ExportImages is set and the
    // export was made with WritePictures.
    if (!graphic.Picture || !FSettings.ExportImages || !FWritePictures) return Text;
    return Text + Picture(*graphic.Picture);
}

std::string THtmlExport::Picture(const TGraphic& Graphic)
{
    // FDir is joined to "images" with no separator between them, so it must end with one or be
    // empty.
    const std::string folder = FDir + "images";
    if (!DirectoryExists(folder) && !ForceDirectories(folder)) throw EExtGridError("Cannot create " + folder);
    const auto* bitmap = dynamic_cast<const TBitmap*>(&Graphic);
    // A bitmap's own JPEG bytes are used when it has them; any other graphic, or a bitmap without
    // them, is drawn onto a bitmap of its size and encoded.
    std::string jpeg = bitmap ? bitmap->JpegBytes() : std::string();
    if (jpeg.empty()) {
        TBitmap drawn(Graphic.Width(), Graphic.Height());
        drawn.Canvas()->Draw(0, 0, &Graphic);
        jpeg = EncodeJpeg(drawn);
    }
    // A picture takes the next number no file in the folder has, created exclusively, and
    // never replaces one that is there: pages exported into the same folder each number
    // their pictures from 1, so a picture replaced would be another page's, which would then
    // show this page's pictures.
    std::string file;
    // WriteNewFileBytes refuses a file that exists, so the number moves on: with img1 and img2 in
    // the folder and FNextPicture 1, img3 is written and FNextPicture becomes 4.
    do file = folder + "/img" + std::to_string(FNextPicture++) + ".jpg";
    while (!WriteNewFileBytes(file, jpeg));
    return FMarkup.Image(PictureAddress(file));
}

long long THtmlExport::StyleIndex(TSelectedCell Place, bool Header, bool& WordWrap)
{
    TFont font;
    const TExchangeLooks::TCellLook look = FLooks.CellLook(Place, font);
    WordWrap = look.WordWrap;
    // Header cells and fixed cells take the grid's fixed colour as their background; other cells
    // take their look's.
    const bool fixedColour = Header || FLooks.IsFixed(Place.Col.Index(), Place.Row.Index());
    const std::string style = HtmlCellStyle(font, fixedColour ? FLooks.FixedColor() : look.Background,
                                            FSettings.SaveColor, look.HAlign, look.VAlign);
    auto found = std::find(FStyles.begin(), FStyles.end(), style);
    // Identical style strings share one class: with FFirstStyle 5, a cell whose style was the
    // third distinct one found gets 7.
    if (found == FStyles.end()) found = FStyles.insert(FStyles.end(), style);
    return FFirstStyle + (found - FStyles.begin());
}
