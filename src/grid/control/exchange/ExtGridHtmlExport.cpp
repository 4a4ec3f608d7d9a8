// The grid's HTML export: a table as text, as a new file, or added to an existing file.
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/HTMLSettings.h"
#include "grid/exchange/html/HtmlFilter.h"
#include "grid/foundation/model/IntList.h"
#include "platform/os/Shell.h"

// Returns the table as text without writing a file. The exchange cells go in twice: once as the
// cells and once as the looks, both of which TGridExchangeCells implements.
std::string TExtStringGrid::SaveToHTMLString(const std::string& Dir)
{
    return THtmlFilter(FExchangeCells, FExchangeCells, HtmlOptions()).Text(Dir);
}

void TExtStringGrid::SaveToHTML(const std::string& FileName, bool Show, bool Unicode)
{
    // The final false writes a new file, while AppendToHTML passes true to add to an existing one.
    THtmlFilter(FExchangeCells, FExchangeCells, HtmlOptions()).Save(FileName, Unicode, false);
    // The file is opened through the shell if either the caller's flag or the settings'
    // AutoPreview is set.
    if (Show || HTMLSettings()->AutoPreview) ShellOpen(FileName);
}

void TExtStringGrid::AppendToHTML(const std::string& FileName, bool Show, bool Unicode)
{
    THtmlFilter(FExchangeCells, FExchangeCells, HtmlOptions()).Save(FileName, Unicode, true);
    if (Show || HTMLSettings()->AutoPreview) ShellOpen(FileName);
}

THtmlOptions TExtStringGrid::HtmlOptions() const
{
    THtmlOptions options;
    // The settings and each column width are copied into the options, so the filter works on its
    // own values. An empty width list leaves ColWidths empty.
    options.Settings = *HTMLSettings();
    const TIntList& widths = *HTMLSettings()->ColWidths();
    for (int i = 0; i < widths.Count(); ++i) options.ColWidths.push_back(widths.Items(i));
    options.EnableHTML = EnableHTML;
    options.URLShow = URLShow;
    options.URLFull = URLFull;
    return options;
}
