#include <algorithm>

#include "grid/control/ColumnPositionStore.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/control/columns/ColumnOrder.h"
#include "grid/services/settingsfiles/ColumnStates.h"
#include "platform/ui/Forms.h"

// The column layout kept outside the grid: as one text, or as "Col" and "Pos" entries in the
// INI file or registry key that ColumnSize names.

namespace {

std::string ColSizeName(int Position) { return "Col" + std::to_string(Position); }
std::string ColPositionName(int Position) { return "Pos" + std::to_string(Position); }

} // namespace

std::unique_ptr<TColumnPositionStore> TExtStringGrid::OpenColumnStore() const
{
    const TColumnSize& size = *ColumnSize();
    if (size.Key.empty() || size.Section.empty() || ComponentState().Contains(csDesigning)) return nullptr;
    return ColumnSizeStore(size);
}

int TExtStringGrid::ColumnStateWidth(int Position) const
{
    return Position < ColCount() ? ColWidths(Position) : DefaultColWidth();
}

std::string TExtStringGrid::ColumnStatesToString()
{
    TColumnStates states;
    states.Count = AllColCount();
    for (int i = 0; i < states.Count; ++i) {
        states.Widths.push_back(ColumnStateWidth(i));
        states.Visible.push_back(!IsHiddenColumn(i));
    }
    // A list recorded for another column count could not be loaded back.
    if (IsColumnPermutation(FColumns.Order(), states.Count)) states.Order = FColumns.Order();
    return states.ToString();
}

std::vector<bool> TExtStringGrid::HiddenColumnsByDesignPlace() const
{
    const int total = TotalColCount();
    const std::vector<int>& order = FColumns.Order();
    // An order that no longer names every column is dropped by the reset: each column is
    // then at its design place.
    const bool moved = IsColumnPermutation(order, total);
    std::vector<bool> hidden(static_cast<size_t>(total), false);
    for (int c = 0; c < total; ++c)
        if (IsHiddenColumn(c)) hidden[static_cast<size_t>(moved ? order[static_cast<size_t>(c)] : c)] = true;
    return hidden;
}

std::vector<int> TExtStringGrid::ApplyColumnOrder(const std::vector<int>& Order)
{
    // The moves start from the design order, whatever was moved before.
    ResetColumnOrder();
    std::vector<int> full = Order;
    for (int c = static_cast<int>(Order.size()); c < TotalColCount(); ++c)
        full.push_back(c);
    // Where each real column goes: the inverse of the order.
    std::vector<int> target(full.size());
    for (size_t k = 0; k < full.size(); ++k)
        target[static_cast<size_t>(full[k])] = static_cast<int>(k);
    FColumns.Order() = target;
    ResetColumnOrder();
    FColumns.Order() = full;
    return full;
}

void TExtStringGrid::HideRealColumns(const std::vector<bool>& Hidden)
{
    for (int c = static_cast<int>(Hidden.size()) - 1; c >= 0; --c)
        if (Hidden[static_cast<size_t>(c)]) HideColumn(c);
}

// A text of fewer columns than the grid lays out the columns it names and leaves the others
// with their cells, rather than cutting the grid to its count: a layout never deletes data.
void TExtStringGrid::StringToColumnStates(const std::string& Value)
{
    if (Value.find('#') == std::string::npos) return;
    const TColumnStates states = TColumnStates::Parse(Value);
    const std::vector<bool> hiddenBefore = HiddenColumnsByDesignPlace();
    ResetColumnOrder();
    FColumns.Order().clear();
    if (states.Count > ColCount()) SetColCount(states.Count);
    if (!states.Order.empty()) ApplyColumnOrder(states.Order);
    // The named columns are back at the places the text gives them, the others at their
    // design places.
    std::vector<bool> hide(static_cast<size_t>(TotalColCount()), false);
    for (int c = 0; c < TotalColCount(); ++c)
        hide[static_cast<size_t>(c)] = c < states.Count ? !states.Visible[static_cast<size_t>(c)]
                                                        : c < static_cast<int>(hiddenBefore.size()) &&
                                                              hiddenBefore[static_cast<size_t>(c)];
    HideRealColumns(hide);

    TColumnSize& size = *ColumnSize();
    TColumnSize kept;
    kept.Assign(size);
    // Off while the widths are set, and back afterwards without stretching anything.
    size.SetStretch(false);
    if (kept.Stretch()) {
        const int last = ColCount() - 1;
        const int column = size.StretchColumn < 0 || size.StretchColumn > last ? last : size.StretchColumn;
        SetDefaultColWidth(ColWidths(column));
    }
    // The shown named columns come first on the display.
    for (int i = 0; i < states.Count - states.HiddenCount(); ++i)
        SetColWidths(i, states.Widths[static_cast<size_t>(i)]);
    size.Assign(kept);
}

void TExtStringGrid::BeforeDestruction()
{
    // A free cannot fail: a store that cannot be written is reported, and the grid still goes.
    try {
        if (ColumnSize()->Save) SaveColSizes();
    } catch (const std::exception& e) {
        Application->ShowException(e);
    }
    TBaseGrid::BeforeDestruction();
}

void TExtStringGrid::SaveColSizes()
{
    const std::unique_ptr<TColumnPositionStore> store = OpenColumnStore();
    if (!store) return;
    for (int i = 0; i < ColCount(); ++i)
        store->WriteInteger(ColSizeName(i), ColWidths(i));
    store->Flush();
}

// A read never writes the store (see LoadPrintSettings).
void TExtStringGrid::LoadColSizes()
{
    const std::unique_ptr<TColumnPositionStore> store = OpenColumnStore();
    if (!store) return;
    for (int i = 0; i < ColCount(); ++i) {
        const int width = store->ReadInteger(ColSizeName(i), ColWidths(i));
        // A width no column can have is left out rather than break the layout.
        if (width >= 0 && width != ColWidths(i)) SetColWidths(i, width);
    }
}

void TExtStringGrid::SaveColPositions()
{
    const std::unique_ptr<TColumnPositionStore> store = OpenColumnStore();
    if (!store) return;
    for (size_t i = 0; i < FColumns.Order().size(); ++i)
        store->WriteInteger(ColPositionName(static_cast<int>(i)), FColumns.Order()[i]);
    store->Flush();
}

// Stored moves that do not name every column once change nothing: they could not put each
// column somewhere. The read never writes the store (see LoadPrintSettings).
void TExtStringGrid::LoadColPositions()
{
    const std::unique_ptr<TColumnPositionStore> store = OpenColumnStore();
    if (!store) return;
    if (store->ReadInteger(ColPositionName(0), -1) != -1) {
        std::vector<int> order;
        for (int i = 0; i < AllColCount(); ++i) {
            const int entry = store->ReadInteger(ColPositionName(i), -1);
            if (entry != -1) order.push_back(entry);
        }
        if (IsColumnPermutation(order, AllColCount())) {
            // A hidden column stays hidden wherever the order takes it.
            const std::vector<bool> hiddenBefore = HiddenColumnsByDesignPlace();
            const std::vector<int> placed = ApplyColumnOrder(order);
            std::vector<bool> hide(placed.size());
            for (size_t c = 0; c < placed.size(); ++c)
                hide[c] = hiddenBefore[static_cast<size_t>(placed[c])];
            HideRealColumns(hide);
        }
    }
}
