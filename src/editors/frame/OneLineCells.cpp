#include "editors/frame/OneLineCells.h"

#include <string_view>

#include "grid/control/ExtStringGrid.h"

bool Holds_Line_Break(const std::string& Text)
{
    std::string_view text = Text;
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n') || text.ends_with('\r'))
        text.remove_suffix(1);
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// A block from a spreadsheet pasted into a cell's editor would otherwise land in that one cell
// as several lines.
void Keep_Cells_One_Line(TExtStringGrid& Grid)
{
    Grid.OnClipboardBeforePasteCell = [](TObject*, int, int, std::string& Value, bool& Allow) {
        if (Holds_Line_Break(Value)) Allow = false;
    };
}
