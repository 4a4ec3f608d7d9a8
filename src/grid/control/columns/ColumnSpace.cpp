/*
 * Keeps the hidden flags and kept widths in two tables fixed at MaxHideable + 1 entries, together
 * with a hidden count that must equal the number of set flags, the order vector and a selection
 * vector that grows on demand. Real and display columns convert by counting the hidden flags left
 * of a column or by walking the table. A change of real columns goes through Follow, which applies
 * a TColumnRemap to each table and restores the fixed sizes, and then through Announce to the
 * notice.
 */
#include "grid/control/columns/ColumnSpace.h"

#include <algorithm>

namespace {
bool IsHideable(TRealCol Col) { return Col >= TRealCol(0) && Col <= TRealCol(TColumnSpace::MaxHideable); }
} // namespace

bool TColumnSpace::IsHidden(TRealCol Col) const
{
    return IsHideable(Col) && FHidden[static_cast<size_t>(Col.Index())];
}

bool TColumnSpace::IsSelected(TRealCol Col) const
{
    const int c = Col.Index();
    return c >= 0 && c < static_cast<int>(FSelected.size()) && FSelected[static_cast<size_t>(c)];
}

// Unselecting a column the vector doesn't reach returns false before the resize, so the vector
// grows only to select.
bool TColumnSpace::SetSelected(TRealCol Col, bool Value)
{
    if (IsSelected(Col) == Value) return false;
    const auto c = static_cast<size_t>(Col.Index());
    if (c >= FSelected.size()) FSelected.resize(c + 1, false);
    FSelected[c] = Value;
    return true;
}

// Repaint sees each selected column in ascending order while its flag is still set; the clear
// comes after.
void TColumnSpace::ClearSelected(const std::function<void(TRealCol)>& Repaint)
{
    for (size_t c = 0; c < FSelected.size(); ++c)
        if (FSelected[c]) Repaint(TRealCol(static_cast<int>(c)));
    FSelected.clear();
}

int TColumnSpace::SelectedCount() const
{
    return static_cast<int>(std::count(FSelected.begin(), FSelected.end(), true));
}

TDisplCol TColumnSpace::ToDispl(TRealCol Col) const
{
    const int c = Col.Index();
    if (!IsHideable(Col) || FHiddenCount == 0) return TDisplCol(c);
    // With columns 1 and 3 hidden, real 4 counts two hidden flags before it and maps to display 2;
    // hidden 3 counts one and also maps to 2.
    return TDisplCol(c - static_cast<int>(std::count(FHidden.begin(), FHidden.begin() + c, true)));
}

TRealCol TColumnSpace::ToReal(TDisplCol Col) const
{
    const int d = Col.Index();
    if (d > MaxHideable || FHiddenCount == 0) return TRealCol(d);
    // Walks the real columns counting shown ones: with 1 and 3 hidden, display 2 passes real 0 and
    // 2 and returns real 4.
    int shown = 0;
    for (int real = 0; real <= MaxHideable; ++real) {
        if (FHidden[static_cast<size_t>(real)]) continue;
        if (shown == d) return TRealCol(real);
        ++shown;
    }
    return TRealCol(0);
}

void TColumnSpace::Hide(TRealCol Col, int Width)
{
    // Hiding an already hidden column returns early, so the count and the first kept width stay.
    if (!IsHideable(Col) || IsHidden(Col)) return;
    FHidden[static_cast<size_t>(Col.Index())] = true;
    FKeptWidths[static_cast<size_t>(Col.Index())] = Width;
    ++FHiddenCount;
}

int TColumnSpace::Show(TRealCol Col)
{
    if (!IsHidden(Col)) return KeptWidth(Col);
    FHidden[static_cast<size_t>(Col.Index())] = false;
    --FHiddenCount;
    return KeptWidth(Col);
}

int TColumnSpace::KeptWidth(TRealCol Col) const
{
    return IsHideable(Col) ? FKeptWidths[static_cast<size_t>(Col.Index())] : 0;
}

void TColumnSpace::SetKeptWidth(TRealCol Col, int Width)
{
    if (IsHideable(Col)) FKeptWidths[static_cast<size_t>(Col.Index())] = Width;
}

void TColumnSpace::Remapped(const TColumnRemap& Remap)
{
    Follow(Remap);
    Announce(Remap.Renumbering());
}

void TColumnSpace::Swapped(TRealCol A, TRealCol B)
{
    TColumnRemap::Swapped(A.Index(), B.Index()).Apply(FSelected, false);
    Announce(TRenumbering::Swapped(A, B));
}

void TColumnSpace::Follow(const TColumnRemap& Remap)
{
    Remap.Apply(FHidden, false);
    Remap.Apply(FKeptWidths, 0);
    // An insert pushes flags past the end and a remove shortens the tables; resizing drops the
    // overflow and fills the tail with shown, zero-width columns. The count is taken again because
    // flags can leave either way.
    FHidden.resize(MaxHideable + 1, false);
    FKeptWidths.resize(MaxHideable + 1, 0);
    FHiddenCount = static_cast<int>(std::count(FHidden.begin(), FHidden.end(), true));
    if (Remap.MovesWithin(static_cast<int>(FOrder.size()))) Remap.Apply(FOrder, 0);
    Remap.Apply(FSelected, false);
}

void TColumnSpace::CutFrom(TDisplCol End)
{
    // Every hidden column stands left of a shown one beyond the hideable columns.
    const int shownHideable = MaxHideable + 1 - FHiddenCount;
    // With two hidden columns, 510 hideable columns are shown: End 5 maps through ToReal, while
    // End 600 lies beyond them and becomes real 602.
    const int first = End.Index() < shownHideable ? ToReal(End).Index() : End.Index() + FHiddenCount;
    if (first <= MaxHideable) Follow(TColumnRemap::Removed(first, MaxHideable + 1 - first));
    // Follow's removal covers selection flags only up to MaxHideable, so a longer selection is cut
    // at first here.
    if (static_cast<int>(FSelected.size()) > first) FSelected.resize(static_cast<size_t>(first));
    Announce(TRenumbering::CutFrom(TRealCol(first)));
}

void TColumnSpace::HideAs(const TColumnSpace& Other)
{
    FHidden = Other.FHidden;
    FKeptWidths = Other.FKeptWidths;
    FHiddenCount = Other.FHiddenCount;
}

void TColumnSpace::Announce(const TRenumbering& Change) const
{
    if (FNotice) FNotice->Send(Change);
}

std::string TColumnSpace::CheckConsistency(int TotalCols) const
{
    if (FHidden.size() != MaxHideable + 1 || FKeptWidths.size() != MaxHideable + 1)
        return "the hidden-column tables lost their size";
    const int counted = static_cast<int>(std::count(FHidden.begin(), FHidden.end(), true));
    if (counted != FHiddenCount)
        return "hidden count " + std::to_string(FHiddenCount) + " but " + std::to_string(counted) + " flags";
    for (int c = std::max(TotalCols, 0); c <= MaxHideable; ++c)
        if (FHidden[static_cast<size_t>(c)]) return "hidden column " + std::to_string(c) + " beyond the grid's columns";
    return {};
}
