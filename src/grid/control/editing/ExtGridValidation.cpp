#include <algorithm>

#include "grid/control/ExtStringGrid.h"
#include "grid/control/cells/UserCellWrites.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/CellChecker.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/ValueHold.h"

// The validation of an edited value: corrected by the cell checker, decided by the
// application, recorded for undo and announced, or refused with the editor opened again.

std::string TExtStringGrid::UneditedToStored(TShownCell Cell, const std::string& Value) const
{
    return FLoadedEdit.StoredFor({Cell.Col.Index(), Cell.Row.Index()}, Value);
}

bool TExtStringGrid::ValidateCell(const std::string& NewValue)
{
    if (!FEditSession.AwaitsVerdict() || FEditSession.Validating()) return true;
    FEditSession.Settle();
    bool valid = true;
    // The editor opens again on a refused text, which the cell holds meanwhile; the text from
    // before the edit stays what a later Enter is compared with.
    const std::string textBeforeEdit = FOldCellText;
    try {
        const auto validating = FEditSession.HoldValidating();
        const TShownCell edited = ShownCellAt({TDisplCol(FOldCol), TDisplRow(FOldRow)});
        const int acol = edited.Col.Index(), arow = edited.Row.Index();
        const TEditedCellWatch watch = WatchEditedCell(edited);
        const std::string newValue = UneditedToStored(edited, NewValue);
        FNewCellText = newValue;
        if (newValue != FOldCellText || AlwaysValidate) {
            std::string value = newValue;
            TValueHold<bool> noAdvance(Navigation()->AdvanceOnEnter, false);
            if (CellChecker && CellChecker->AutoCorrect) value = CellChecker->Correct(acol, arow, value);
            if (OnCellValidate) OnCellValidate(this, acol, arow, value, valid);
            const TValidatedCell cell = ValidatedCellAfterHandler(watch);
            const bool modifies = value != FOldCellText;
            // The checker addresses its cells by display row, which a row out of the grid has
            // none of. Its marks are drawn over the cell while it holds the value, as a
            // check's are: kept in the text, they would go out with every save and copy.
            std::string marked;
            if (CellChecker && CellChecker->AutoMarkError && cell.IsShown())
                marked = CellChecker->MarkError(cell.Stored.Col.Index(), cell.Shown.Index(), value);
            // A value the handler changed is refused with the old text: the editors show the
            // decided text, which must not be the handler's.
            const TVerdict verdict{.Valid = valid,
                                   .Changed = newValue != FOldCellText,
                                   .Modifies = modifies,
                                   .FlagsRow = true,
                                   .Recorded = true,
                                   .Reopened = value == newValue ? newValue : FOldCellText};
            FNewCellText = valid ? value : verdict.Reopened;
            if (valid) FEditSession.Accept(NewValue, value);
            if (SettleVerdict(cell, value, verdict, textBeforeEdit)) ShowInvalidEntryBalloon();
            if (valid && cell.IsShown()) MarkCheckedText(cell.Stored, value, marked.empty() ? value : marked);
            FOldCellText = ValidatedCellText(cell);
        }
    } catch (...) {
        StoreOldCellValue(Col(), Row());
        throw;
    }
    StoreOldCellValue(Col(), Row());
    if (!valid) FOldCellText = textBeforeEdit;
    if (valid) HideFocusWindow();
    return valid;
}

bool TExtStringGrid::ValidateCellWide(const std::string& NewValue)
{
    if (!FEditSession.AwaitsVerdict() || FEditSession.Validating()) return true;
    FEditSession.Settle();
    const auto validating = FEditSession.HoldValidating();
    const TShownCell edited = ShownCellAt({TDisplCol(FOldCol), TDisplRow(FOldRow)});
    const int acol = edited.Col.Index(), arow = edited.Row.Index();
    const TEditedCellWatch watch = WatchEditedCell(edited);
    bool valid = true;
    if (NewValue != FOldCellText || AlwaysValidate) {
        std::string value = NewValue;
        CellsLoaded(acol, arow);
        if (OnCellValidateWide) OnCellValidateWide(this, acol, arow, value, valid);
        const TValidatedCell cell = ValidatedCellAfterHandler(watch);
        const bool changed = NewValue != FOldCellText;
        SettleVerdict(cell, value,
                      {.Valid = valid,
                       .Changed = changed,
                       .Modifies = changed,
                       .FlagsRow = ShowModified()->Enabled,
                       .Reopened = value == NewValue ? NewValue : FOldCellText},
                      FOldCellText);
        FOldCellText = ValidatedCellText(cell);
    }
    StoreOldCellValue(Col(), Row());
    return valid;
}

TExtStringGrid::TEditedCellWatch TExtStringGrid::WatchEditedCell(TShownCell Cell) const
{
    const TStoredCell cell = StoredCellOf(Cell);
    const TStoredCell session = FEditSession.Cell();
    return {cell, session.Col == cell.Col && session.Row == cell.Row};
}

TExtStringGrid::TValidatedCell TExtStringGrid::ValidatedCellAfterHandler(const TEditedCellWatch& Watch) const
{
    TValidatedCell cell{Watch.Followed ? FEditSession.Cell() : Watch.Before};
    if (cell.Exists() && !FRows.IsHidden(cell.Stored.Row)) cell.Shown = RealToDisplRow(cell.Stored.Row);
    return cell;
}

// The cell holds the accepted value before anyone hears of it, so that the footer and the
// notifiers read the new text.
bool TExtStringGrid::SettleVerdict(const TValidatedCell& Cell, const std::string& Value, const TVerdict& Verdict,
                                   const std::string& TextBefore)
{
    if (!Verdict.Valid) {
        const bool reopened = RefuseEdit(Cell, Verdict.Reopened, TextBefore);
        FModified = FOldModifiedValue;
        return reopened;
    }
    if (Verdict.Modifies) {
        FGridModified = true;
        if (Verdict.FlagsRow && FixedCols() > 0 && Cell.Exists()) {
            MarkStoredRowModified(Cell.Stored.Row);
            if (ShowModified()->Enabled && Cell.IsShown()) RepaintCell(0, Cell.Shown.Index());
        }
    }
    // The editor still open stores its text into the current cell as it closes: the focus
    // goes to where the handler took the edited cell, or, with the cell out of view, the
    // editor closes.
    if (CanTakeEditor(Cell))
        FocusEditedCellPlace();
    else
        CloseEditorOverAnotherCell();
    if (!Cell.Exists() || (Cell.IsShown() && UserWrites().Locked({Cell.Stored.Col, Cell.Shown}))) return false;
    StoreValidatedValue(Cell, Value);
    if (Verdict.Recorded) {
        CellsLoaded(Cell.Stored.Col.Index(), Cell.Shown.Index());
        // A value judged again unchanged (AlwaysValidate) is no step of the history.
        UserWrites().Record(Cell.Stored, FOldCellText, Value);
    }
    if (Verdict.Changed) DoCellsChanged(ValidatedChangeRect(Cell));
    return false;
}

std::string TExtStringGrid::ValidatedCellText(const TValidatedCell& Cell) const
{
    if (!Cell.Exists()) return FOldCellText;
    if (Cell.IsShown()) return GridCells(Cell.Stored.Col.Index(), Cell.Shown.Index());
    return AllGridCells(Cell.Stored.Col.Index(), Cell.Stored.Row.Index());
}

// A row out of the grid keeps its cells with it: it takes the value there, and a merge, which
// spans shown rows, is not in play.
void TExtStringGrid::StoreValidatedValue(const TValidatedCell& Cell, const std::string& Value)
{
    const int acol = Cell.Stored.Col.Index();
    if (!Cell.IsShown()) {
        SetAllGridCells(acol, Cell.Stored.Row.Index(), Value);
        return;
    }
    const int arow = Cell.Shown.Index();
    SetGridCells(acol, arow, Value);
    if (!IsBaseCell(acol, arow)) {
        const TPoint base = BaseCell(acol, arow);
        SetGridCells(base.X, base.Y, Value);
    }
    RepaintCell(ToDisplCol(Cell.Stored.Col).Index(), arow);
}

// A cell out of the grid has no display row to name: its column is announced as changed.
TRect TExtStringGrid::ValidatedChangeRect(const TValidatedCell& Cell) const
{
    const int acol = Cell.Stored.Col.Index();
    if (Cell.IsShown()) return TRect{acol, Cell.Shown.Index(), acol, Cell.Shown.Index()};
    return TRect{acol, FixedRows(), acol, RowCount() - 1};
}

// The editor closes on the text it had (being validated, it stores nothing), the focus goes
// to the edited cell, and the editor opens there again on CellText. A cell out of view takes
// no editor: the refused value is given up, as a change of the rows gives it up.
bool TExtStringGrid::RefuseEdit(const TValidatedCell& Cell, const std::string& CellText, const std::string& TextBefore)
{
    const int acol = Cell.Stored.Col.Index(), arow = Cell.Shown.Index();
    if (!CanTakeEditor(Cell)) {
        CloseEditorOverAnotherCell();
        if (Cell.Exists()) SetAllGridCells(acol, Cell.Stored.Row.Index(), TextBefore);
        return false;
    }
    const int displCol = ToDisplCol(Cell.Stored.Col).Index();
    FEditSession.End(TEditEnd::Refused, {.Close = [&] {
                                             FLoadedEdit.Forget();
                                             HideEditor();
                                         },
                                         .Restore = [&] {
                                             SetGridCells(acol, arow, CellText);
                                             FForceSel = true;
                                             MoveColRow(displCol, arow, true, true);
                                             FForceSel = false;
                                         },
                                         .Done = [&] {
                                             ShowInplaceEdit();
                                             if (Col() != displCol) InvalidateEditor();
                                         }});
    return true;
}

bool TExtStringGrid::CanTakeEditor(const TValidatedCell& Cell) const
{
    return Cell.IsShown() && !IsHiddenColumn(Cell.Stored.Col.Index());
}

// Being validated, the value is written by no editor: the editor closes without storing.
void TExtStringGrid::CloseEditorOverAnotherCell()
{
    FEditSession.End(TEditEnd::Cancelled, {.Close = [this] {
                                               FLoadedEdit.Forget();
                                               HideEditor();
                                           }});
    FEditSession.Settle();
    EditMode = false;
}

void TExtStringGrid::CellsLoaded(int ACol, int) { CalcFooter(ACol); }

void TExtStringGrid::ColumnsChanged() { CalcFooter(-1); }

void TExtStringGrid::DoCellsChanged(const TRect& R)
{
    if (OnCellsChanged) OnCellsChanged(this, R);
    // A notifier may unregister itself while it hears of the change.
    const std::vector<TGridChangeNotifier*> notifiers = FNotifierList;
    for (TGridChangeNotifier* notifier : notifiers)
        notifier->CellsChanged(R);
    ColumnsChanged();
}

void TExtStringGrid::RegisterNotifier(TGridChangeNotifier* ANotifier)
{
    if (std::find(FNotifierList.begin(), FNotifierList.end(), ANotifier) == FNotifierList.end())
        FNotifierList.push_back(ANotifier);
}

void TExtStringGrid::UnRegisterNotifier(TGridChangeNotifier* ANotifier)
{
    std::erase(FNotifierList, ANotifier);
}
