/*
 * Keeps row flags per line in lists that grow only as far as the last line set and read the
 * default for any line past their end. Modified and disabled flags count display lines, selection
 * flags count selection lines, and a separate list holds the order in which lines were selected.
 * The helper templates let every change of lines shift each list and renumber the selection order
 * in step: opening, closing, moving, swapping, truncating, and a row taken out and put back.
 * CheckConsistency tests that no flag lies beyond the lines and that the order lists only selected
 * lines, each once.
 */
#include "grid/control/rows/RowFlags.h"

#include <algorithm>
#include <utility>

namespace {

template <typename T> T Entry(const std::vector<T>& List, int Line)
{
    // Lines outside the list read as T{}, so a list needs to reach only its last non-default line.
    return Line >= 0 && Line < static_cast<int>(List.size()) ? List[Line] : T{};
}

template <typename T> void Store(std::vector<T>& List, int Line, T Value)
{
    if (Line >= static_cast<int>(List.size())) List.resize(Line + 1, T{});
    List[Line] = Value;
}

template <typename T> void EraseEntry(std::vector<T>& List, int Line)
{
    if (Line >= 0 && Line < static_cast<int>(List.size())) List.erase(List.begin() + Line);
}

// One entry opens before each line of At (ascending), all in one pass; only the lines a list
// reaches need new entries.
template <typename T> void InsertEntries(std::vector<T>& List, const std::vector<int>& At)
{
    // If no insertion point falls inside the list, every opened line lies past its end, where
    // defaults already stand, so nothing changes.
    const auto reached = std::lower_bound(At.begin(), At.end(), static_cast<int>(List.size()));
    if (reached == At.begin()) return;
    std::vector<T> opened;
    opened.reserve(List.size() + static_cast<size_t>(reached - At.begin()));
    auto next = At.begin();
    // Example: [a,b,c] with At {0,2,5} gives [0,a,b,0,c]; the 5 lies past the list and opens
    // nothing.
    for (int line = 0; line < static_cast<int>(List.size()); ++line) {
        for (; next != reached && *next <= line; ++next)
            opened.push_back(T{});
        opened.push_back(List[line]);
    }
    List = std::move(opened);
}

template <typename T> void SwapEntries(std::vector<T>& List, int A, int B)
{
    const T a = Entry(List, A);
    const T b = Entry(List, B);
    // Equal values leave the list as it is, and skipping Store keeps a swap of two default lines
    // past the end from growing it.
    if (a == b) return;
    Store(List, A, b);
    Store(List, B, a);
}

template <typename T> void MoveEntries(std::vector<T>& List, const TLineMove& Move)
{
    std::vector<T> moved(List.size(), T{});
    for (int line = 0; line < static_cast<int>(List.size()); ++line) {
        const T value = List[line];
        // Defaults are not stored, so a line mapped past the size grows the list only for a set
        // flag.
        if (value != T{}) Store(moved, Move.Map(line), value);
    }
    List = std::move(moved);
}

// Where a line stands after lines opened at At (ascending): one further for each line opened
// at or before it.
int LineAfterInsert(int Line, const std::vector<int>& At)
{
    return Line + static_cast<int>(std::upper_bound(At.begin(), At.end(), Line) - At.begin());
}

// Where a line other than the removed ones (ascending) stands after they left.
int LineAfterRemove(int Line, const std::vector<int>& Removed)
{
    return Line - static_cast<int>(std::lower_bound(Removed.begin(), Removed.end(), Line) - Removed.begin());
}

// The display lines and the selection's lines of rows, each list on its own.
std::pair<std::vector<int>, std::vector<int>> SplitLines(const std::vector<TFlagLine>& Lines)
{
    std::pair<std::vector<int>, std::vector<int>> split;
    for (const TFlagLine& line : Lines) {
        split.first.push_back(line.Displ);
        split.second.push_back(line.Select);
    }
    return split;
}

int LineAfterSwap(int Line, int A, int B) { return Line == A ? B : Line == B ? A : Line; }

} // namespace

bool TRowFlags::Modified(int Line) const { return Entry(FModified, Line) == 1; }

void TRowFlags::SetModified(int Line, bool Value) { Store(FModified, Line, Value ? 1 : 0); }

int TRowFlags::ModifiedCount() const { return static_cast<int>(std::count(FModified.begin(), FModified.end(), 1)); }

bool TRowFlags::Enabled(int Line) const { return Entry(FDisabled, Line) == 0; }

// Disabled lines store 1, so lines never disabled read as enabled from the default 0.
void TRowFlags::SetEnabled(int Line, bool Value) { Store(FDisabled, Line, Value ? 0 : 1); }

bool TRowFlags::Selected(int Line) const { return Entry(FSelected, Line); }

void TRowFlags::SetSelected(int Line, bool Value, int FirstListed)
{
    Store(FSelected, Line, Value);
    const auto found = std::find(FSelectionOrder.begin(), FSelectionOrder.end(), Line);
    // Lines below FirstListed are flagged but never enter the order; deselecting removes a line
    // from the order wherever it stands.
    if (Value && found == FSelectionOrder.end() && Line >= FirstListed) FSelectionOrder.push_back(Line);
    if (!Value && found != FSelectionOrder.end()) FSelectionOrder.erase(found);
}

void TRowFlags::ClearSelected(const std::function<void(int Line)>& Repaint)
{
    for (int i = 0; i < static_cast<int>(FSelected.size()); ++i)
        if (FSelected[i]) Repaint(i);
    FSelected.clear();
    FSelectionOrder.clear();
}

int TRowFlags::SelectedCount(int Lines) const
{
    // Counts only lines below Lines, with a negative count taken as 0.
    const auto end = FSelected.begin() + std::min<size_t>(std::max(Lines, 0), FSelected.size());
    return static_cast<int>(std::count(FSelected.begin(), end, true));
}

void TRowFlags::OpenLines(const std::vector<int>& Displ, const std::vector<int>& Select)
{
    InsertEntries(FModified, Displ);
    InsertEntries(FDisabled, Displ);
    InsertEntries(FSelected, Select);
    for (int& line : FSelectionOrder)
        line = LineAfterInsert(line, Select);
}

void TRowFlags::CloseLines(const std::vector<int>& Displ, const std::vector<int>& Select)
{
    // Erasing from the highest line down keeps the indexes of the lines still to erase valid.
    for (auto it = Displ.rbegin(); it != Displ.rend(); ++it) {
        EraseEntry(FModified, *it);
        EraseEntry(FDisabled, *it);
    }
    for (auto it = Select.rbegin(); it != Select.rend(); ++it)
        EraseEntry(FSelected, *it);
    const auto removed = [](const std::vector<int>& Removed, int Line) {
        return std::binary_search(Removed.begin(), Removed.end(), Line);
    };
    // binary_search needs Select ascending; removed lines leave the order before the rest shift
    // down.
    std::erase_if(FSelectionOrder, [&](int l) { return removed(Select, l); });
    for (int& l : FSelectionOrder)
        l = LineAfterRemove(l, Select);
}

void TRowFlags::Inserted(const std::vector<TFlagLine>& At)
{
    const auto [displLines, selectLines] = SplitLines(At);
    OpenLines(displLines, selectLines);
}

void TRowFlags::Removed(const std::vector<TFlagLine>& Lines)
{
    const auto [displLines, selectLines] = SplitLines(Lines);
    CloseLines(displLines, selectLines);
}

void TRowFlags::Moved(const TLineMove& Displ, const TLineMove& Select)
{
    MoveEntries(FModified, Displ);
    MoveEntries(FDisabled, Displ);
    MoveEntries(FSelected, Select);
    for (int& l : FSelectionOrder)
        l = Select.Map(l);
}

// The modified and disabled flags count display rows, so a row that leaves the grid
// takes them out of their lists instead of leaving them on the row that moves up into its
// line.
TRowOwnFlags TRowFlags::TakeOut(TFlagLine Line, bool WithSelection)
{
    // Most rows lie past every list and take nothing out, and a filter takes rows out by the
    // hundred thousand.
    const auto reaches = [](const auto& List, int At) { return At < static_cast<int>(List.size()); };
    // With an empty selection order and no list reaching the line, CloseLines would change
    // nothing, so the default flags return at once.
    if (FSelectionOrder.empty() && !reaches(FModified, Line.Displ) && !reaches(FDisabled, Line.Displ) &&
        !(WithSelection && reaches(FSelected, Line.Select)))
        return {};
    TRowOwnFlags own;
    own.Modified = Modified(Line.Displ);
    own.Disabled = !Enabled(Line.Displ);
    if (WithSelection) {
        own.Selected = Selected(Line.Select);
        own.InSelectionOrder = std::ranges::find(FSelectionOrder, Line.Select) != FSelectionOrder.end();
    }
    // The line closes like a removed one, so the rows below shift up in every list.
    CloseLines({Line.Displ}, WithSelection ? std::vector<int>{Line.Select} : std::vector<int>{});
    return own;
}

void TRowFlags::PutBack(TFlagLine Line, const TRowOwnFlags& Flags, bool WithSelection)
{
    OpenLines({Line.Displ}, WithSelection ? std::vector<int>{Line.Select} : std::vector<int>{});
    if (Flags.Modified) Store(FModified, Line.Displ, 1);
    if (Flags.Disabled) Store(FDisabled, Line.Displ, 1);
    if (!WithSelection) return;
    if (Flags.Selected) Store(FSelected, Line.Select, true);
    // The line rejoins the selection order at its end, not where it stood before.
    if (Flags.InSelectionOrder) FSelectionOrder.push_back(Line.Select);
}

void TRowFlags::Truncated(TFlagLine From)
{
    const auto cut = [](auto& List, int Line) {
        // A list already shorter than the cut is left as it is.
        if (Line >= 0 && Line < static_cast<int>(List.size())) List.resize(Line);
    };
    cut(FModified, From.Displ);
    cut(FDisabled, From.Displ);
    cut(FSelected, From.Select);
    std::erase_if(FSelectionOrder, [&](int l) { return l >= From.Select; });
}

void TRowFlags::SwapModified(int A, int B) { SwapEntries(FModified, A, B); }

void TRowFlags::SwapEnabled(int A, int B) { SwapEntries(FDisabled, A, B); }

void TRowFlags::SwapSelected(int A, int B)
{
    SwapEntries(FSelected, A, B);
    // The selection order swaps the two lines too, so it keeps following the flags.
    for (int& l : FSelectionOrder)
        l = LineAfterSwap(l, A, B);
}

std::string TRowFlags::CheckConsistency(int ShownLines, int SelectLines) const
{
    const auto beyond = [](const auto& List, int Lines, const auto& Cleared) {
        for (int i = std::max(Lines, 0); i < static_cast<int>(List.size()); ++i)
            if (List[i] != Cleared) return true;
        return false;
    };
    if (beyond(FModified, ShownLines, 0)) return "a modified flag beyond the rows";
    if (beyond(FDisabled, ShownLines, 0)) return "a disabled flag beyond the rows";
    if (beyond(FSelected, SelectLines, false)) return "a selection flag beyond the rows";
    std::vector<int> order = FSelectionOrder;
    std::sort(order.begin(), order.end());
    // Sorting a copy makes duplicates adjacent while the order itself keeps its sequence.
    if (std::adjacent_find(order.begin(), order.end()) != order.end()) return "a row selected twice in order";
    for (int line : order)
        if (!Selected(line)) return "row " + std::to_string(line) + " in the selection order is not selected";
    // An empty string means every check passed.
    return {};
}
