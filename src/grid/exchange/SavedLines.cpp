#include "grid/exchange/SavedLines.h"

#include "grid/foundation/model/ExchangeCells.h"

TSavedLines::TSavedLines(TExchangeCells& Cells) : FCells(Cells)
{
    std::optional<TExchangeCells::TColumnAside> aside = Cells.ColumnAside();
    const bool grouped = aside.has_value();
    const int firstRow = Cells.SaveStartRow(), lastRow = Cells.SaveEndRow();
    FRows.reserve(static_cast<size_t>(std::max(0, lastRow - firstRow + 1)));
    for (int r = firstRow; r <= lastRow; ++r)
        if (!grouped || !Cells.IsGroupHeaderRow(TDisplRow(r))) FRows.emplace_back(r);
    // Saved fields stand in the order of their real columns: the set-aside column comes back
    // before the first of them past its place. One that comes back among the columns left out
    // of the save area is left out with them.
    const int firstField = Cells.SaveStartCol(), lastField = Cells.SaveEndColWithHidden();
    if (aside && firstField <= lastField && aside->Col.Index() < Cells.SavedRealCol(firstField)) aside.reset();
    for (int c = firstField; c <= lastField; ++c) {
        const TRealCol real(Cells.SavedRealCol(c));
        if (aside && aside->Col <= real) TakeAside(aside);
        FFields.emplace_back(real);
    }
    if (aside && firstField <= lastField) TakeAside(aside);
}

void TSavedLines::TakeAside(std::optional<TExchangeCells::TColumnAside>& Aside)
{
    FFields.emplace_back(std::nullopt);
    FAsideTexts = std::move(Aside->Texts);
    FAsideWidth = Aside->Width;
    Aside.reset();
}

int TSavedLines::Width(int Field) const
{
    const std::optional<TRealCol> col = FieldCol(Field);
    return col ? FCells.AllColWidths(col->Index()) : FAsideWidth;
}

std::string TSavedLines::Text(int Field, TDisplRow Row) const
{
    if (const std::optional<TRealCol> col = FieldCol(Field)) return FCells.SavedCellText({*col, Row});
    const size_t stored = static_cast<size_t>(FCells.StoredRowAt(Row).Index());
    return stored < FAsideTexts.size() ? FAsideTexts[stored] : std::string();
}
