/*
 * Keeps the sort row among the fixed rows and saves or loads the sort as "i;" with the grid's sort
 * indexes, or as a direction letter and a column number.
 */
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/rtl/SysUtils.h"

void TSortSettings::SetRow(int Value)
{
    const int fixedRows = FixedRowCount ? FixedRowCount() : 0;
    // A row at or past the fixed rows throws; a negative one is ignored, leaving FRow as it was.
    if (Value >= fixedRows) throw EExtGridError("Sort row should be smaller than number of fixed rows");
    if (Value >= 0) FRow = Value;
}

std::string TSortSettings::SaveToString() const
{
    if (IndexShow) return "i;" + (Grid ? Grid->SortIndexes.SaveToString() : std::string());
    return (Direction == sdDescending ? "d" : "u") + std::to_string(Column);
}

void TSortSettings::LoadFromString(const std::string& Value)
{
    if (Value.empty()) return;
    SetShow(true);
    if (Value.size() < 2) throw EExtGridError("Invalid sort settings specifier");
    // The indexed form is found anywhere in the string, yet its list is always read from the third
    // character.
    if (Value.find("i;") != std::string::npos) {
        IndexShow = true;
        const std::string list = Value.substr(2);
        if (!list.empty() && Grid) {
            Grid->SortIndexes.LoadFromString(list);
            Grid->QSortIndexed();
        }
        return;
    }
    IndexShow = false;
    // Any 'u' makes the order ascending: "u3" sorts column 3 ascending, "d3" descending.
    Direction = Value.find('u') != std::string::npos ? sdAscending : sdDescending;
    int32_t column = 0;
    const std::string rest = Value.substr(1);
    // Only a plain decimal number names a column; TryStrToInt would also read "$1F".
    const bool decimal = rest.find_first_not_of("+-0123456789 ") == std::string::npos;
    if (!decimal || !TryStrToInt(rest, column)) return;
    Column = column;
    if (Grid) Grid->QSort();
}

void TSortSettings::Remove()
{
    Column = -1;
    if (!Grid) return;
    Grid->SortIndexes.Clear();
    if (Grid->FixedRows() > 0) Grid->RepaintRow(Grid->FixedRows() - 1);
}
