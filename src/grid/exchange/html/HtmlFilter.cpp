#include "grid/exchange/html/HtmlFilter.h"

#include <optional>
#include <utility>

#include "grid/exchange/TextFileAppend.h"
#include "platform/rtl/Classes.h"

THtmlFilter::THtmlFilter(TExchangeCells& Cells, const TExchangeLooks& Looks, THtmlOptions Options)
    : FCells(Cells), FLooks(Looks), FOptions(std::move(Options))
{
}

std::string THtmlFilter::Text(const std::string& Dir, bool WritePictures)
{
    return THtmlExport(FCells, FLooks, FOptions, Dir, WritePictures).Text();
}

namespace {

// The name the XHTML prologue gives the coding the table is written in.
std::string XmlEncodingName(TTextFileCoding Coding)
{
    switch (Coding) {
    case TTextFileCoding::Utf16Bom:
    case TTextFileCoding::Utf16BeBom:
        return "utf-16";
    case TTextFileCoding::Ansi:
        return "windows-1252";
    default:
        return "utf-8";
    }
}

} // namespace

// Without Unicode the written text is ASCII, character references standing for the rest,
// which any coding of a page added to holds.
void THtmlFilter::Save(const std::string& FileName, bool Unicode, bool Append)
{
    const TTextFileCoding coding = Unicode ? TTextFileCoding::Utf16Bom : TTextFileCoding::Ansi;
    std::optional<TTextFileAppend> page;
    if (Append) page.emplace(FileName, coding, true);
    TStringList lines;
    const auto addFile = [&lines](const std::string& Name) {
        TStringList added;
        added.LoadFromFile(Name);
        for (const std::string& line : added.Items())
            lines.Add(line);
    };
    const THTMLSettingsValues& settings = FOptions.Settings;
    if (!settings.HeaderFile.empty()) addFile(settings.HeaderFile);
    const size_t slash = FileName.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : FileName.substr(0, slash + 1);
    THtmlExport table(FCells, FLooks, FOptions, dir);
    // The header file's styles and pictures count as the page's. Of a large page only its
    // head and its end are read: an append costs what it adds, not what the page holds.
    if (page) {
        THtmlNumberingScan numbers;
        numbers.Add(page->HeadText());
        numbers.Add(page->TailText());
        if (!page->ReadWhole()) numbers.AddUnread(page->Size());
        numbers.Add(lines.Text());
        table.ContinueAfter(numbers.After(dir + "images"));
    }
    if (Unicode) table.SetEncodingName(XmlEncodingName(page ? page->Coding() : coding));
    lines.Add(table.Text());
    if (!settings.FooterFile.empty()) addFile(settings.FooterFile);

    const std::string text = Unicode ? lines.Text() : HtmlAsciiText(lines.Text());
    if (page) {
        page->Write(text);
        page->Commit();
    } else
        WriteTextFile(FileName, text, coding);
}
