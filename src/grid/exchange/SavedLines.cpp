#include "grid/exchange/SavedLines.h"

#include <algorithm>

std::vector<TRealCol> SaveAreaColumns(const TExchangeCells& Cells)
{
    std::vector<TRealCol> columns;
    const int last = std::min(Cells.SaveEndColWithHidden(), Cells.SavedColLimit() - 1);
    for (int field = Cells.SaveStartCol(); field <= last; ++field)
        columns.emplace_back(Cells.SavedRealCol(field));
    return columns;
}

TSavedLines::TSavedLines(TExchangeCells& Cells, TSavedSpan Span, const std::vector<TRealCol>& ColumnsRead)
    : FCells(Cells)
{
    std::optional<TExchangeCells::TColumnAside> aside = Cells.ColumnAside();
    const bool grouped = aside.has_value();
    if (Span == TSavedSpan::EveryLine)
        TakeEveryRow(grouped);
    else
        TakeShownRows(grouped);
    // Saved fields stand in the order of their real columns: the set-aside column comes back
    // before the first of them past its place. One that comes back among the columns left out
    // of the save area is left out with them.
    const int firstField = Cells.SaveStartCol(), lastField = Cells.SaveEndColWithHidden();
    if (aside && firstField <= lastField && aside->Col.Index() < Cells.SavedRealCol(firstField)) aside.reset();
    const auto takeAside = [&] {
        FFields.push_back({std::nullopt, std::move(aside->Texts)});
        FAsideWidth = aside->Width;
        aside.reset();
    };
    std::vector<TRealCol> columns = SaveAreaColumns(Cells);
    columns.insert(columns.end(), ColumnsRead.begin(), ColumnsRead.end());
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (const TRealCol real : columns) {
        if (aside && aside->Col <= real) takeAside();
        FFields.push_back({real, grouped ? Cells.SubGroupedTexts(real) : std::vector<std::string>()});
    }
    if (aside && firstField <= lastField) takeAside();
}

// A group's header and summary rows are the grouping's, no records.
void TSavedLines::TakeShownRows(bool Grouped)
{
    const int firstRow = FCells.SaveStartRow(), lastRow = FCells.SaveEndRow();
    FRows.reserve(static_cast<size_t>(std::max(0, lastRow - firstRow + 1)));
    for (int r = firstRow; r <= lastRow; ++r)
        if (!Grouped || !FCells.IsGroupRow(TDisplRow(r)))
            FRows.push_back({FCells.StoredRowAt(TDisplRow(r)), TDisplRow(r)});
}

// The stored rows between the fixed rows above the save area and the footers below it are
// the save area's, shown or not; the footers stay out, as they do of the shown rows. So does
// the header the grid holds as a normal row while none of its rows is in view (a filter that
// shows none): the file read holds no record of it, and written, it would add one.
void TSavedLines::TakeEveryRow(bool Grouped)
{
    std::vector<std::optional<TDisplRow>> shownRows(static_cast<size_t>(FCells.StoredRowCount()));
    for (int r = 0; r < FCells.RowCount(); ++r)
        shownRows[static_cast<size_t>(FCells.StoredRowAt(TDisplRow(r)).Index())] = TDisplRow(r);
    const int footers = FCells.RowCount() - 1 - FCells.SaveEndRow();
    for (int r = FCells.SaveStartRow(); r < FCells.StoredRowCount() - footers; ++r) {
        const std::optional<TDisplRow> shown = shownRows[static_cast<size_t>(r)];
        if (!shown || (!(Grouped && FCells.IsGroupRow(*shown)) && !FCells.IsHeldHeaderRow(*shown)))
            FRows.push_back({TRealRow(r), shown});
    }
}

// The save event takes display rows: a row out of view has none, and carries its stored text
// without the event.
std::string TSavedLines::Text(int Field, const TSavedRow& Row) const
{
    const TField& field = FFields[static_cast<size_t>(Field)];
    if (field.Col && field.GroupedTexts.empty())
        return Row.Shown ? FCells.SavedCellText({*field.Col, *Row.Shown})
                         : FCells.StoredCellText({*field.Col, Row.Stored});
    const size_t stored = static_cast<size_t>(Row.Stored.Index());
    return stored < field.GroupedTexts.size() ? field.GroupedTexts[stored] : std::string();
}

std::vector<std::optional<TRealCol>> TSavedLines::FieldCols() const
{
    std::vector<std::optional<TRealCol>> cols;
    for (const TField& field : FFields)
        cols.push_back(field.Col);
    return cols;
}

int TSavedLines::Width(int Field) const
{
    const std::optional<TRealCol> col = FieldCol(Field);
    return col ? FCells.AllColWidths(col->Index()) : FAsideWidth;
}
