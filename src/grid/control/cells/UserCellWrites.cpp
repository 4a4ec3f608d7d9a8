#include "grid/control/cells/UserCellWrites.h"

#include <algorithm>
#include <map>
#include <optional>

#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/text/CellText.h"
#include "grid/foundation/model/CellChecker.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/model/ValueHold.h"
#include "grid/rowservices/filter/RowFilter.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

TShownCell TUserCellWrites::BaseOf(TShownCell Cell) const
{
    const TPoint base = grid_.BaseCell(Cell.Col.Index(), Cell.Row.Index());
    return {TRealCol(base.X), TDisplRow(base.Y)};
}

std::string TUserCellWrites::TextOf(TShownCell Cell) const
{
    return grid_.GridCells(Cell.Col.Index(), Cell.Row.Index());
}

TUserCellWrites TUserCellWrites::ForGroupFigures(TExtStringGrid& Grid)
{
    TUserCellWrites writes(Grid);
    writes.figures_ = true;
    return writes;
}

// The lock is the composition of its parts, each asked where it is kept: a cell outside the
// grid, the cell's own lock at the base cell of its block (its flag, its column's, the
// application's answer), and its row's. A rule the gate learns is one more part here.
bool TUserCellWrites::Locked(TShownCell Cell) const
{
    if (!Inside(Cell)) return true;
    const TShownCell base = BaseOf(Cell);
    return CellLocked(base) || RowLocked(base.Row, Cell.Row);
}

bool TUserCellWrites::Inside(TShownCell Cell) const
{
    return Cell.Col.Index() >= 0 && Cell.Col.Index() < grid_.TotalColCount() && Cell.Row.Index() >= 0 &&
           Cell.Row.Index() < grid_.RowCount();
}

bool TUserCellWrites::CellLocked(TShownCell Base) const
{
    // Whether the grid edits at all is each path's own question (a paste may write with
    // AllowClipboardAlways while it does not): the lock is asked as while it edits.
    const TValueHold<bool> editing(grid_.FEditDisable, true);
    bool editable = true;
    grid_.IsReadOnlyCell(Base.Col.Index(), Base.Row.Index(), editable);
    return !editable;
}

// A group's header row is known by the base row of the cell's block, a header row held as a
// normal one by the row the cell shows in.
bool TUserCellWrites::RowLocked(TDisplRow BaseRow, TDisplRow Row) const
{
    return (!figures_ && grid_.FRowSpace.IsGroupHeaderRow(BaseRow)) || grid_.FHeldHeader.HeldAsNormal(Row.Index());
}

bool TUserCellWrites::Held(TShownCell Cell) const { return !Inside(Cell) || CellLocked(BaseOf(Cell)); }

bool TUserCellWrites::Locked(TStoredCell Cell) const
{
    if (grid_.IsRowShown(Cell.Row)) return Locked(TShownCell{Cell.Col, grid_.ShownRowOf(Cell.Row)});
    // Out of view, a header row is known by the node it still heads.
    if (!figures_ && grid_.GroupColumn != -1 && grid_.IsStoredGroupRow(Cell.Row, ctNode)) return true;
    if (const TCellProperties* props = grid_.RealCellProperties(Cell); props && props->ReadOnly) return true;
    bool canEdit = true;
    grid_.CanEditCell(Cell.Col.Index(), Cell.Row.Index(), canEdit);
    return !canEdit;
}

bool TUserCellWrites::Write(TStoredCell Cell, const std::string& Text)
{
    if (grid_.IsRowShown(Cell.Row)) return Write(TShownCell{Cell.Col, grid_.ShownRowOf(Cell.Row)}, Text);
    if (Locked(Cell)) return false;
    const std::string before = grid_.AllGridCells(Cell.Col.Index(), Cell.Row.Index());
    grid_.SetStoredCellText(Cell, Text);
    Record(Cell, before, Text);
    return true;
}

template <class TApply> bool TUserCellWrites::Change(TShownCell Cell, bool Takes, const TApply& Apply)
{
    if (!Takes) return false;
    const std::string before = TextOf(BaseOf(Cell));
    Apply();
    Record(Cell, before);
    return true;
}

bool TUserCellWrites::Write(TShownCell Cell, const std::string& Text)
{
    return Change(Cell, !Locked(Cell), [&] { grid_.SetCells(Cell.Col.Index(), Cell.Row.Index(), Text); });
}

namespace {
// What a text means to a check box: its own checked or unchecked text, or the words a
// spreadsheet copies for a box, whatever their case and the blanks around them; an empty
// text leaves the box unchecked. Nothing for a text that means neither.
std::optional<bool> CheckedMeaning(const std::string& Text, const std::string& CheckTrue, const std::string& CheckFalse)
{
    const std::string text = UpperCase(Trim(Text));
    if (text == UpperCase(Trim(CheckTrue)) || text == "TRUE") return true;
    if (text.empty() || text == UpperCase(Trim(CheckFalse)) || text == "FALSE") return false;
    return std::nullopt;
}
} // namespace

// Taken literally ("checked when the text equals CheckTrue, unchecked otherwise"), a pasted
// "y", "Y " or "TRUE" would store the opposite of what was pasted: the box takes the pasted
// value's meaning instead, and a value that means neither leaves it as it was.
// A paste or a drop asks the verdict an edit asks: were it written unasked, a value the
// application refuses when typed would get into its cells by Ctrl+V, where the documented
// paste asks only the paste's own event.
bool TUserCellWrites::Accepts(TShownCell Cell, std::string& Value) const
{
    if (!AsksVerdict()) return true;
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    if (Value == TextOf(Cell) && !grid_.AlwaysValidate) return true;
    const bool corrects = grid_.CellChecker && grid_.CellChecker->AutoCorrect;
    if (corrects) Value = grid_.CellChecker->Correct(col, row, Value);
    bool valid = true;
    if (GetTextType(Value, false) != ttWideEncoded) {
        if (grid_.OnCellValidate) grid_.OnCellValidate(&grid_, col, row, Value, valid);
    } else if (grid_.OnCellValidateWide) {
        std::string text = DecodeWideCellText(Value);
        grid_.OnCellValidateWide(&grid_, col, row, text, valid);
        Value = EncodeWideCellText(text);
    }
    return valid;
}

bool TUserCellWrites::AsksVerdict() const
{
    return (grid_.CellChecker && grid_.CellChecker->AutoCorrect) || grid_.OnCellValidate || grid_.OnCellValidateWide;
}

bool TUserCellWrites::WritePasted(TShownCell Cell, const std::string& Text)
{
    const int col = Cell.Col.Index(), row = Cell.Row.Index();
    // The lock is asked once, before the verdict, which no locked cell hears of. The text is
    // copied only for a verdict that may change it.
    if (Locked(Cell)) return false;
    std::optional<std::string> judged;
    if (AsksVerdict() && !Accepts(Cell, judged.emplace(Text))) return false;
    const std::string& value = judged ? *judged : Text;
    if (!grid_.HasCheckBox(col, row)) return Change(Cell, true, [&] { grid_.SetCells(col, row, value); });
    std::string checkTrue, checkFalse;
    grid_.GetCheckTrue(col, row, checkTrue);
    grid_.GetCheckFalse(col, row, checkFalse);
    const std::optional<bool> checked = CheckedMeaning(value, checkTrue, checkFalse);
    if (!checked) return false;
    return Change(Cell, true, [&] { grid_.SetCheckBoxState(col, row, *checked); });
}

// A cell taken with its look is recorded whole, so that an undo gives its look back too.
bool TUserCellWrites::Empty(TShownCell Cell, bool WithLook)
{
    if (!WithLook) return Write(Cell, "");
    if (Locked(Cell)) return false;
    const TStoredCell stored = grid_.StoredCellOf(Cell);
    const std::string before = grid_.StoredWholeCell(stored);
    grid_.SetCells(Cell.Col.Index(), Cell.Row.Index(), "");
    grid_.FreeCellProperties(Cell);
    const std::string after = grid_.StoredWholeCell(stored);
    if (after != before && grid_.UndoRedo()) grid_.UndoRedo()->RegisterWholeCellChange(stored, before, after);
    return true;
}

bool TUserCellWrites::TakesClick(TShownCell Cell, bool AlwaysActive) const
{
    return AlwaysActive || !Held(Cell);
}

bool TUserCellWrites::Click(TShownCell Cell, bool AlwaysActive, const std::function<void()>& Apply)
{
    return Change(Cell, TakesClick(Cell, AlwaysActive), Apply);
}

bool TUserCellWrites::TakesWhole(const TGridRect& Area)
{
    const TNavigation& nav = *grid_.Navigation();
    for (int r = Area.Top; r <= Area.Bottom; ++r)
        for (int c = Area.Left; c <= Area.Right; ++c) {
            const bool grows = (c >= grid_.ColCount() && nav.AllowClipboardColGrow) ||
                               (r > grid_.LastNormalRow() && nav.AllowClipboardRowGrow);
            const bool inGrid = c >= 0 && r >= 0 && c < grid_.ColCount() && r < grid_.RowCount();
            if (!grows && !(inGrid && grid_.ClipboardMayWrite({TDisplCol(c), TDisplRow(r)}, true)))
                return false;
            // A cell a merged block covers shows nothing of its own: a text landed there would
            // be shown nowhere.
            if (inGrid && grid_.IsMergedNonBaseCell(grid_.RealColIndex(c), r)) return false;
        }
    return true;
}

bool TUserCellWrites::MeetsGroupHeader(const TGridRect& Area) const
{
    if (Area.Left >= grid_.ColCount()) return false;
    for (int r = std::max(Area.Top, 0); r <= Area.Bottom && r < grid_.RowCount(); ++r)
        if (grid_.FRowSpace.IsGroupHeaderRow(TDisplRow(r))) return true;
    return false;
}

bool TUserCellWrites::RefusesOverGroupHeader(const TGridRect& Area) const
{
    if (!MeetsGroupHeader(Area)) return false;
    MessageDlg(
        "A group's header row takes no text: nothing was pasted or dropped. Ungroup the rows to write there.",
        mtWarning, {mbOK}, 0);
    return true;
}

bool TUserCellWrites::RefusesTwoTextsInABlock(const std::vector<std::pair<TSelectedCell, std::string>>& Fields) const
{
    std::map<std::pair<int, int>, const std::string*> taken;
    for (const auto& [place, text] : Fields) {
        const int col = place.Col.Index(), row = place.Row.Index();
        if (col >= grid_.ColCount() || row >= grid_.RowCount() || !grid_.ClipboardMayWrite(place, true)) continue;
        const TPoint base = grid_.BaseCell(grid_.RealColIndex(col), row);
        const auto [first, added] = taken.try_emplace({base.X, base.Y}, &text);
        if (added || *first->second == text) continue;
        MessageDlg("A merged cell keeps one text: nothing was pasted or dropped, as different texts would land in "
                   "one merged cell. Split the cells to write them there.",
                   mtWarning, {mbOK}, 0);
        return true;
    }
    return false;
}

void TUserCellWrites::RestoreUnfinished(TShownCell Cell, const std::string& Text)
{
    if (!Locked(Cell)) grid_.SetCells(Cell.Col.Index(), Cell.Row.Index(), Text);
}

void TUserCellWrites::Record(TShownCell Cell, const std::string& Before)
{
    const TShownCell base = BaseOf(Cell);
    Record(grid_.StoredCellOf(base), Before, TextOf(base));
}

void TUserCellWrites::Record(TStoredCell Cell, const std::string& Before, const std::string& After)
{
    if (After != Before && grid_.UndoRedo()) grid_.UndoRedo()->RegisterStoredChange(Cell, Before, After);
}
