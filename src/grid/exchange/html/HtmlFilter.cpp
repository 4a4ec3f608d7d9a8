#include "grid/exchange/html/HtmlFilter.h"

#include <utility>

#include "platform/rtl/Classes.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"

THtmlFilter::THtmlFilter(TExchangeCells& Cells, const TExchangeLooks& Looks, THtmlOptions Options)
    : FCells(Cells), FLooks(Looks), FOptions(std::move(Options))
{
}

std::string THtmlFilter::Text(const std::string& Dir, bool WritePictures)
{
    return THtmlExport(FCells, FLooks, FOptions, Dir, WritePictures).Text();
}

void THtmlFilter::Save(const std::string& FileName, bool Unicode, bool Append)
{
    TStringList lines;
    if (Append) {
        try {
            lines.LoadFromFile(FileName);
        } catch (const Exception&) {
            lines.Clear();
        }
    }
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
    if (Append) table.ContinueAfter(HtmlNumberingAfter(lines.Text(), dir + "images"));
    if (Unicode) table.SetEncodingName("utf-16");
    lines.Add(table.Text());
    if (!settings.FooterFile.empty()) addFile(settings.FooterFile);

    const std::string text = lines.Text();
    WriteFileBytes(FileName, Unicode ? "\xFF\xFE" + Utf8ToUtf16Le(text) : HtmlAsciiText(text));
}
