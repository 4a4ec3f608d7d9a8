// The smart paste into the selection: one cell fills it, a pair continues as a series, a
// pattern repeats, down a column, along a row or down a block as wide as its lines, and a
// pasted row or column repeats across the selection.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/exchange/clipboard/ClipboardText.h"
#include "grid/services/clipboard/PastedSeries.h"
#include "platform/ui/Clipboard.h"

namespace {
// The lines of the text the paste laid, as the clipboard holds it; none without a text.
std::vector<TClipboardLine> PastedLines()
{
    TClipboard& clipboard = *Clipboard();
    if (!clipboard.HasFormat(CF_UNICODETEXT) && !clipboard.HasFormat(CF_TEXT)) return {};
    return TClipboardTextFilter::Split(clipboard.AsText());
}

// The text the paste laid on the Field-th cell of its Line-th line; nothing past its texts.
std::optional<std::string> PastedText(size_t Line = 0, size_t Field = 0)
{
    const std::vector<TClipboardLine> lines = PastedLines();
    if (Line >= lines.size() || Field >= lines[Line].Fields.size()) return std::nullopt;
    return lines[Line].Fields[Field];
}

// How many cells of a line of cells the paste laid a text on: its lines down, the last one
// whether a line break ends it or not, or its first line's fields along (Across), as the
// paste writes them.
int PastedCount(bool Across)
{
    const std::vector<TClipboardLine> lines = PastedLines();
    if (lines.empty()) return 0;
    return static_cast<int>(Across ? TClipboardTextFilter::PastedFieldCount(lines.front())
                                   : TClipboardTextFilter::PastedLineCount(lines));
}

// The fields of the widest line the paste wrote.
int PastedWidth()
{
    const std::vector<TClipboardLine> lines = PastedLines();
    size_t widest = 0;
    for (size_t i = 0; i < TClipboardTextFilter::PastedLineCount(lines); ++i)
        widest = std::max(widest, TClipboardTextFilter::PastedFieldCount(lines[i]));
    return static_cast<int>(widest);
}
} // namespace

bool TExtStringGrid::PasteSmartText(TSelectedCell Place, std::string Text, bool CheckAllowAlways)
{
    if (!ClipboardMayWrite(Place, CheckAllowAlways)) return false;
    const int col = Place.Col.Index(), row = Place.Row.Index();
    bool allow = true;
    if (OnClipboardBeforePasteCell) OnClipboardBeforePasteCell(this, col, row, Text, allow);
    if (allow) PasteCellText(col, row, Text);
    return allow;
}

void TExtStringGrid::SmartFill(const TGridRect& S)
{
    // The rest of the block takes what the first cell took of the paste, as that cell reads
    // it (a check box's state as its check text, the application's word on the pasted
    // text). A locked first cell took nothing, and its own text is none of the paste's: the
    // block then takes the pasted text itself.
    const TSelectedCell first{TDisplCol(S.Left), TDisplRow(S.Top)};
    std::string text;
    if (!ClipboardMayWrite(first, true)) {
        const std::optional<std::string> pasted = PastedText();
        if (!pasted) return;
        text = *pasted;
    } else {
        const int realLeft = RealColIndex(S.Left);
        text = TextAt(first);
        if (HasCheckBox(realLeft, S.Top)) {
            TCheckBoxState state = cbUnchecked;
            GetCheckBoxState(realLeft, S.Top, state);
            state == cbChecked ? GetCheckTrue(realLeft, S.Top, text) : GetCheckFalse(realLeft, S.Top, text);
        }
    }
    BeginPaste();
    for (int c = S.Left; c <= S.Right; ++c)
        for (int r = S.Top; r <= S.Bottom; ++r) {
            const bool topLeft = c == S.Left && r == S.Top;
            if (!ClipboardMayWrite({TDisplCol(c), TDisplRow(r)}, true)) continue;
            bool allow = true;
            std::string value = text;
            if (!topLeft && OnClipboardBeforePasteCell) OnClipboardBeforePasteCell(this, c, r, value, allow);
            if (allow) PasteCellText(c, r, value);
            SetRowModifiedFlag(FClipOrigin, TRect{c, r, c, r}, coCopy);
            if (!topLeft && OnClipboardAfterPasteCell) OnClipboardAfterPasteCell(this, c, r, value);
        }
    EndPaste();
}

// Runs a date, decimal or integer series through S; false when the first two cells hold
// no such pair. The cells the paste wrote keep what it wrote: the series goes on after them.
bool TExtStringGrid::SmartSeries(const TGridRect& S)
{
    const bool singleRow = S.Top == S.Bottom;
    const TSelectedCell first{TDisplCol(S.Left), TDisplRow(S.Top)};
    // A locked cell kept its own text, which is none of the paste's: the series starts from
    // what was pasted there, or it would run from a value the user never gave.
    const auto startAt = [&](TSelectedCell Place, size_t K) {
        if (ClipboardMayWrite(Place, false)) return TextAt(Place);
        return (singleRow ? PastedText(0, K) : PastedText(K, 0)).value_or(TextAt(Place));
    };
    // The values follow the given texts' own shape rather than FloatFormat: a series written
    // through the grid's format would round what the user gave, drop the time of a date or
    // the zeros of a code, and no longer be the series the user began.
    const TPastedSeries series(
        startAt(first, 0),
        startAt(singleRow ? TSelectedCell{TDisplCol(S.Left + 1), first.Row} : TSelectedCell{first.Col, first.Row + 1}, 1));
    if (!series.IsSeries()) return false;
    const int given = PastedCount(singleRow);
    // Each cell of the series with its value, the given ones with what the paste wrote.
    const auto forEachValue = [&](const std::function<void(TSelectedCell, int, const std::string&)>& Each) {
        int k = 0;
        for (int c = S.Left; c <= S.Right; ++c)
            for (int r = S.Top; r <= S.Bottom; ++r, ++k) {
                const std::optional<std::string> text = series.At(k);
                if (!text) return;
                const TSelectedCell place{TDisplCol(c), TDisplRow(r)};
                Each(place, k, k < given ? TextAt(place) : *text);
            }
    };
    // A series that runs over a merged block would give it two values, the last over the
    // others; the series writes none of them then, as a paste that would is refused.
    std::vector<std::pair<TSelectedCell, std::string>> onMergedCells;
    forEachValue([&](TSelectedCell Place, int, const std::string& Text) {
        if (IsMergedCell(RealColIndex(Place.Col.Index()), Place.Row.Index())) onMergedCells.emplace_back(Place, Text);
    });
    if (UserWrites().RefusesTwoTextsInABlock(onMergedCells)) return true;
    forEachValue([&](TSelectedCell Place, int K, const std::string& Text) {
        if (K < given) return;
        const int c = Place.Col.Index(), r = Place.Row.Index();
        const bool editable = ClipboardMayWrite(Place, false);
        const bool written = editable && PasteSmartText(Place, Text, false);
        if (written || (editable && series.IsDates())) {
            SetRowModifiedFlag(FClipOrigin, TRect{c, r, c, r}, coCopy);
            if (OnClipboardAfterPasteCell) OnClipboardAfterPasteCell(this, c, r, TextAt(Place));
        }
    });
    return true;
}

// The lines pasted at the top of S repeat whole down each of its columns, or the fields of the
// one line pasted at the start of a single row along it. The pattern is every line the paste
// wrote, the last one too when no line break ends it: a text editor's copy ends no last line,
// and taken as one line fewer, the pattern would lose that line, written over by the first.
void TExtStringGrid::SmartRepeat(const TGridRect& S)
{
    const bool across = S.Top == S.Bottom && S.Left != S.Right;
    const int length = PastedCount(across);
    if (length < 1) return;
    const int span = across ? S.Right - S.Left + 1 : S.Bottom - S.Top + 1;
    const int columns = across ? 1 : S.Right - S.Left + 1;
    for (int column = 0; column < columns; ++column) {
        const auto cellAt = [&](int K) {
            return across ? TSelectedCell{TDisplCol(S.Left + K), TDisplRow(S.Top)}
                          : TSelectedCell{TDisplCol(S.Left + column), TDisplRow(S.Top + K)};
        };
        // What each cell was given, as it reads it: a locked cell kept its own text, which is
        // none of the pattern's, and the pattern repeats what it was given instead.
        std::vector<std::string> given;
        const auto note = [&](int K, std::string Offered) {
            given.push_back(ClipboardMayWrite(cellAt(K), false) ? TextAt(cellAt(K)) : std::move(Offered));
        };
        for (int k = 0; k < std::min(length, span); ++k) {
            const size_t at = static_cast<size_t>(k);
            note(k, (across ? PastedText(0, at) : PastedText(at, static_cast<size_t>(column))).value_or(TextAt(cellAt(k))));
        }
        for (int k = length; k < span; ++k) {
            const std::string text = given[static_cast<size_t>(k - length)];
            PasteSmartText(cellAt(k), text, false);
            note(k, text);
        }
    }
    if (across)
        SetRowModifiedFlag({S.Left, S.Top}, TRect{S.Left + length, S.Top, S.Right, S.Bottom}, coCopy);
    else
        SetRowModifiedFlag({S.Left, S.Top}, TRect{S.Left, S.Top + length, S.Right, S.Bottom}, coCopy);
}

void TExtStringGrid::PasteBlockRepeat(const TGridRect& S, int Rows, int Cols)
{
    if (S.Top == S.Bottom || S.Left == S.Right) return;
    // Several lines laid as wide as the block repeat down it as down a column (a refused
    // paste laid none, and reports no rows). With a final line break the paste reports one
    // column, for the empty line it ends with, and the text would be pasted again a column
    // further on, over the columns the user gave it.
    if (Rows > 1 && PastedCount(false) > 1 && PastedWidth() == S.Right - S.Left + 1) {
        SmartRepeat(S);
        return;
    }
    int rows = 0, cols = 0;
    // A row repeated down the block goes to its data rows: a group's header row among them
    // takes none, as a locked cell takes none of a fill.
    if (Rows == 1)
        for (int r = S.Top + 1; r <= S.Bottom; ++r) {
            if (UserWrites().MeetsGroupHeader({S.Left, r, S.Right, r})) continue;
            SetRow(r);
            PasteFromClipboardAt(S.Left, r, rows, cols);
        }
    else if (Cols == 1)
        for (int c = S.Left + 1; c <= S.Right; ++c) {
            SetCol(c);
            PasteFromClipboardAt(c, S.Top, rows, cols);
        }
    SetSelection(S);
}

// The paste and the smart fill after it are one action, so one undo step.
void TExtStringGrid::PasteSelectionFromClipboard()
{
    const TUndoStep step(UndoRedo());
    ImportNotification(0, -1);
    FPasteAll = false;
    ExpandSelectionToMerges();
    const TGridRect S = Selection();
    int rows = 0, cols = 0;
    const int left = Options().Contains(goRowSelect) ? FixedCols() : S.Left;
    const int n = PasteFromClipboardAt(left, S.Top, rows, cols);
    if (!Navigation()->AllowSmartClipboard) return;
    const int cells = (S.Right - S.Left + 1) * (S.Bottom - S.Top + 1);
    if (n == cells + 1) return;
    const TRect area{S.Left, S.Top, S.Right, S.Bottom};
    if (n == 1 && cells > 1) {
        SmartFill(S);
    } else if (n > 1 && (S.Left == S.Right || S.Top == S.Bottom)) {
        if (SmartSeries(S)) {
            DoCellsChanged(area);
            return;
        }
        SmartRepeat(S);
    }
    PasteBlockRepeat(S, rows, cols);
    ImportNotification(2, -1);
    DoCellsChanged(area);
    ColumnsChanged();
}
