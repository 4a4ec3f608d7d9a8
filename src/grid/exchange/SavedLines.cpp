#include "grid/exchange/SavedLines.h"

#include <algorithm>

TSavedLines::TSavedLines(TExchangeCells& Cells) : FCells(Cells)
{
    std::optional<TExchangeCells::TColumnAside> aside = Cells.ColumnAside();
    const bool grouped = aside.has_value();
    const int firstRow = Cells.SaveStartRow(), lastRow = Cells.SaveEndRow();
    FRows.reserve(static_cast<size_t>(std::max(0, lastRow - firstRow + 1)));
    for (int r = firstRow; r <= lastRow; ++r)
        if (!grouped || !Cells.IsGroupRow(TDisplRow(r))) FRows.emplace_back(r);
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
    for (int c = firstField; c <= lastField; ++c) {
        const TRealCol real(Cells.SavedRealCol(c));
        if (aside && aside->Col <= real) takeAside();
        FFields.push_back({real, grouped ? Cells.SubGroupedTexts(real) : std::vector<std::string>()});
    }
    if (aside && firstField <= lastField) takeAside();
}

std::string TSavedLines::Text(int Field, TDisplRow Row) const
{
    const TField& field = FFields[static_cast<size_t>(Field)];
    if (field.Col && field.GroupedTexts.empty()) return FCells.SavedCellText({*field.Col, Row});
    const size_t stored = static_cast<size_t>(FCells.StoredRowAt(Row).Index());
    return stored < field.GroupedTexts.size() ? field.GroupedTexts[stored] : std::string();
}

int TSavedLines::Width(int Field) const
{
    const std::optional<TRealCol> col = FieldCol(Field);
    return col ? FCells.AllColWidths(col->Index()) : FAsideWidth;
}
