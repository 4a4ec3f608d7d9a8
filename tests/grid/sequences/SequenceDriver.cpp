/*
 * Drives a grid control through sequences of keyboard, mouse, clipboard and structural steps,
 * mirrors each step into a plain model, and compares the two after every step. RandomSteps turns a
 * seed into steps. TPlayer builds the form and the grid, plus a second grid when a two-grid family
 * is chosen, and then replays the starting shape on both grid and model. Each step then goes
 * through Play and PlayAction into one handler, and Difference reports the first mismatch.
 * PlaySteps runs a sequence until a difference or an exception, Play formats the result as text,
 * and Shrink drops runs of steps to find a shorter failing sequence. Steps pick their cells by
 * taking their A to D fields modulo the model's current counts, so any 32-bit values replay.
 */
#include "SequenceDriver.h"

#include "SequencePlayer.h"

#include <algorithm>
#include <exception>
#include <random>
#include <sstream>

#include "../GridShapes.h"
#include "../UndoKeys.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "support/FakeDialogs.h"

namespace seqdriver {

using seqmodel::TChange;
using seqmodel::TGridModel;
using seqmodel::TRowOut;

// The table is indexed in enum order. The static_assert ties its length to TAction::Count, so
// adding an action without a name fails to compile, but a name placed out of order would not be
// caught.
std::string ActionName(TAction Action)
{
    static const char* const names[] = {"Type",      "F2Enter",   "F2Tab",    "F2Escape", "F2Locked", "PasteText", "PasteFill", "PasteFillLocked", "Cut", "Clear",
                                        "Undo",      "Redo",      "InsertRow", "RemoveRow", "InsertCol", "RemoveCol",
                                        "MoveRow",   "SwapRows",  "MoveCol",  "SwapCols", "HideRow",   "UnHideRow",
                                        "HideCol",   "UnHideCol", "Lock",     "Unlock",   "Sort",
                                        "DragBlock", "DragRows",  "CopyPasteCells", "ReplaceInSelection", "ReplaceAll",
                                        "FilterOn",  "FilterOff", "GroupAndUnGroup", "Merge", "Split",
                                        "DragBlockToOther", "DragBlockFromOther", "DragRowsToOther", "DragRowsFromOther",
                                        "UndoOther", "RedoOther", "LoadGrouped", "GroupThenUndo", "PickerEscape",
                                        "ReplaceOverMerged", "ClickType", "LoadOutOfView", "ClearContents", "InsertCsv",
                                        "EditUnderChange", "HeldUnderChange", "RowKey", "RowKeyOnHeader",
                                        "ToggleNode", "OtherWidth", "EditWhileGrouped", "GroupOrUnGroup",
                                        "Highlight", "FooterSum"};
    static_assert(sizeof names / sizeof names[0] == static_cast<size_t>(TAction::Count));
    return names[static_cast<size_t>(Action)];
}

// Any action not listed here falls into Basic. The constructor uses these families to decide
// whether to build the second grid, and PlayAction skips two-grid steps when that grid was not
// built.
TFamily FamilyOf(TAction Action)
{
    switch (Action) {
    case TAction::DragBlockToOther:
    case TAction::DragBlockFromOther:
    case TAction::UndoOther:
    case TAction::RedoOther: return TFamily::TwoGridBlocks;
    case TAction::DragRowsToOther:
    case TAction::DragRowsFromOther: return TFamily::TwoGridRows;
    case TAction::LoadGrouped: return TFamily::LoadsIntoGrouped;
    case TAction::GroupThenUndo: return TFamily::GroupHistory;
    case TAction::PickerEscape: return TFamily::PickerEscape;
    case TAction::ReplaceOverMerged: return TFamily::ReplaceOverMerged;
    case TAction::ClickType: return TFamily::ClickedCell;
    case TAction::LoadOutOfView:
    case TAction::ClearContents:
    case TAction::InsertCsv: return TFamily::LoadsOutOfView;
    case TAction::EditUnderChange: return TFamily::EditsUnderChange;
    case TAction::HeldUnderChange: return TFamily::HeldUnderChange;
    case TAction::RowKey:
    case TAction::RowKeyOnHeader: return TFamily::RowKeys;
    case TAction::ToggleNode: return TFamily::Nodes;
    case TAction::OtherWidth: return TFamily::TwoGridWidths;
    case TAction::EditWhileGrouped:
    case TAction::GroupOrUnGroup:
    case TAction::Highlight: return TFamily::GroupStanding;
    case TAction::FooterSum: return TFamily::FooterSums;
    default: return TFamily::Basic;
    }
}

// Uses the same table and static_assert scheme as ActionName, indexed in TFamily order.
std::string FamilyName(TFamily Family)
{
    static const char* const names[] = {"Basic",        "TwoGridBlocks",     "TwoGridRows", "LoadsIntoGrouped",
                                        "GroupHistory", "PickerEscape", "ReplaceOverMerged", "ClickedCell",
                                        "LoadsOutOfView", "EditsUnderChange", "HeldUnderChange", "RowKeys", "Nodes",
                                        "TwoGridWidths", "GroupStanding", "FooterSums"};
    static_assert(sizeof names / sizeof names[0] == static_cast<size_t>(TFamily::Count));
    return names[static_cast<size_t>(Family)];
}

// Writes a step as a brace initializer, such as {TAction::Cut, 7, 3, 0, 12}, so that a failing
// step printed by Play can be copied back into a list of steps.
std::string Describe(const TStep& Step)
{
    std::ostringstream out;
    out << "{TAction::" << ActionName(Step.Action) << ", " << Step.A << ", " << Step.B << ", " << Step.C << ", "
        << Step.D << "}";
    return out.str();
}

// Writes one indented line per step, each ending in a comma; an empty vector gives an empty
// string.
std::string Describe(const std::vector<TStep>& Steps)
{
    std::string text;
    for (const TStep& step : Steps) text += "  " + Describe(step) + ",\n";
    return text;
}

// Each shape lists its name, hidden columns, hidden rows, fixed footer count and the odd-row
// filter flag. The constructor applies every one of these to both the grid and the model.
std::vector<TStartShape> StartShapes()
{
    return {
        {"Plain", {}, {}, 0, false},
        {"HiddenColumnLeft", {1}, {}, 0, false},
        {"HiddenRowsAbove", {}, {2, 3}, 0, false},
        {"FilterActive", {}, {}, 0, true},
        {"FixedFooter", {}, {}, 1, false},
        {"EverythingAtOnce", {1, 4}, {3, 9}, 1, true},
        {"ContractedNode", {}, {}, 0, false, 2, 3},
    };
}

// A seeded mt19937_64 makes the run reproducible: the same seed, count and allowed list always
// give the same steps. Each step draws five numbers: an index into Allowed taken modulo its size,
// then A to D truncated to 32 bits. Allowed must not be empty, since the index is taken modulo its
// size.
std::vector<TStep> RandomSteps(uint64_t Seed, int Count, const std::vector<TAction>& Allowed)
{
    std::mt19937_64 random(Seed);
    std::vector<TStep> steps;
    for (int i = 0; i < Count; ++i) {
        TStep step;
        step.Action = Allowed[random() % Allowed.size()];
        step.A = static_cast<uint32_t>(random());
        step.B = static_cast<uint32_t>(random());
        step.C = static_cast<uint32_t>(random());
        step.D = static_cast<uint32_t>(random());
        steps.push_back(step);
    }
    return steps;
}

// Builds the grid to match Shape and makes each shaping change on the model as well, so grid and
// model start equal. The second model starts with no footers.
TPlayer::TPlayer(const TStartShape& Shape, const TPlayOptions& Options)
    : FOptions(Options), FModel(ShapedGridCols, ShapedGridRows, 1, 1, Shape.Footers),
      FOtherModel(ShapedGridCols, ShapedGridRows, 1, 1, 0)
{
    // The beeper stays an empty function for the player's lifetime, and the destructor sets it
    // back to null.
    SetBeeper([] {});
    // Room for most of the cells the steps make, so that a drag can press and drop on them;
    // a larger grid paints more on every step.
    FForm.SetClientSize(500, 300);
    FGrid = new TExtStringGrid(&FForm);
    FGrid->SetParent(&FForm);
    FGrid->SetBounds(0, 0, 480, 280);
    FForm.Show();
    // The grid is filled as Plain, and footers, a node, hidden lines and the filter are added on
    // top, in the same order on the model.
    FillInShape(*FGrid, TGridShape::Plain);
    FGrid->SetFixedFooters(Shape.Footers);
    // The node is made and contracted on the grid, and the model's row is flagged as a node with
    // the same span and contracted too.
    if (Shape.ContractedNode >= 0) {
        FGrid->AddNode(Shape.ContractedNode, Shape.NodeSpan);
        FGrid->ContractNode(Shape.ContractedNode);
        seqmodel::TRow& node = FModel.Rows[static_cast<size_t>(Shape.ContractedNode)];
        node.Node = true;
        node.NodeSpan = Shape.NodeSpan;
        FModel.ContractNode(Shape.ContractedNode);
    }
    for (const int c : Shape.HiddenCols) {
        FGrid->HideColumn(c);
        FModel.HiddenCols[static_cast<size_t>(c)] = true;
    }
    for (const int r : Shape.HiddenRows) {
        FGrid->HideRow(r);
        FModel.Rows[static_cast<size_t>(r)].Out = TRowOut::Hidden;
    }
    // Filters column 1 to rows whose text ends in an odd digit. The same predicate is kept in
    // FFilterKeeps and run through the model's FilterPass, so both hide the same rows.
    if (Shape.OddRowsFiltered) {
        KeepOddRows(*FGrid, 1);
        FModel.FilterActive = true;
        FModel.FilterCol = 1;
        FFilterKeeps = EndsInOddDigit;
        FModel.FilterPass(FFilterKeeps);
    }
    // The undo history is attached only after all the shaping above.
    FHistory = new TExtGridUndoRedo(&FForm);
    FGrid->SetUndoRedo(FHistory);
    BindUndoKeys(FForm, FHistory);
    // Row and column grow are off, so a paste that runs past the edge adds no lines; PasteText's
    // model relies on this by skipping cells beyond the last row or shown column.
    FGrid->SetOptions(FGrid->Options() + goEditing + goTabs);
    FGrid->Navigation()->AllowClipboardShortCuts = true;
    FGrid->Navigation()->AllowClipboardRowGrow = false;
    FGrid->Navigation()->AllowClipboardColGrow = false;
    // The second grid exists only when a chosen family works across two grids.
    if (FOptions.Families.contains(TFamily::TwoGridBlocks) || FOptions.Families.contains(TFamily::TwoGridRows) ||
        FOptions.Families.contains(TFamily::TwoGridWidths))
        MakeSecondGrid();
    // Focus goes to the first grid, so keys sent afterwards start there.
    FGrid->SetFocus();
}

// Places a second grid below the first and sizes it to the second model. Every cell of that model
// and grid is prefixed with "o", so a text carried between the grids shows which grid it started
// in. The second grid gets its own undo history.
void TPlayer::MakeSecondGrid()
{
    // Below the first grid: the offscreen screen is as narrow as 800 pixels, and the mouse
    // presses and drops only on what it shows.
    FForm.SetClientSize(500, 590);
    FOther = new TExtStringGrid(&FForm);
    FOther->SetParent(&FForm);
    FOther->SetBounds(0, 300, 480, 280);
    FOther->SetColCount(FOtherModel.TotalCols());
    FOther->SetRowCount(FOtherModel.TotalRows());
    for (int r = 0; r < FOtherModel.TotalRows(); ++r)
        for (int c = 0; c < FOtherModel.TotalCols(); ++c) {
            // The model is updated first and its text is then copied into the grid, so both hold
            // the same prefixed value.
            FOtherModel.Text(c, r) = "o" + FOtherModel.Text(c, r);
            FOther->SetCells(c, r, FOtherModel.Text(c, r));
        }
    FOtherHistory = new TExtGridUndoRedo(&FForm);
    FOther->SetUndoRedo(FOtherHistory);
    FOther->SetOptions(FOther->Options() + goEditing + goTabs);
    FOther->Navigation()->AllowClipboardRowGrow = false;
    FOther->Navigation()->AllowClipboardColGrow = false;
    // Rebinds the undo keys so that Ctrl+Z and Ctrl+Y act on the history of whichever grid has
    // focus, and on the first grid otherwise.
    BindUndoKeys(FForm, [this] { return FOther->Focused() ? FOtherHistory : FHistory; });
}

TPlayer::~TPlayer() { SetBeeper(nullptr); }

// Maps N onto the display rows from FirstNormalRow up to, but not including, EndNormalRow plus
// Extra. Extra 1 lets InsertRow choose the slot just past the last row. For example, with first 1,
// end 6 and Extra 0 there are 5 rows, so N = 12 gives 1 + 2 = 3. With no rows it returns false and
// leaves DisplRow untouched.
bool PickRowIn(const TGridModel& Model, uint32_t N, int& DisplRow, int Extra)
{
    const int rows = Model.EndNormalRow() - Model.FirstNormalRow() + Extra;
    if (rows <= 0) return false;
    DisplRow = Model.FirstNormalRow() + static_cast<int>(N % static_cast<uint32_t>(rows));
    return true;
}

// Maps N onto the shown columns after the fixed ones. For example, with 5 shown columns and 1
// fixed, N = 9 gives 1 + 9 % 4 = 2. It returns false when no normal column is shown.
bool PickShownColIn(const TGridModel& Model, uint32_t N, int& DisplCol)
{
    const int cols = Model.ShownColCount() - Model.FixedCols;
    if (cols <= 0) return false;
    DisplCol = Model.FixedCols + static_cast<int>(N % static_cast<uint32_t>(cols));
    return true;
}

// Takes an inclusive display rectangle, converts each cell to real coordinates and returns true as
// soon as any cell belongs to a block.
bool TouchesMergedBlockIn(const TGridModel& Model, int Left, int Top, int Right, int Bottom)
{
    for (int r = Top; r <= Bottom; ++r)
        for (int c = Left; c <= Right; ++c)
            if (Model.BlockOf(Model.RealCol(c), Model.RealRow(r))) return true;
    return false;
}

bool TPlayer::PickRow(uint32_t N, int& DisplRow, int Extra) const { return PickRowIn(FModel, N, DisplRow, Extra); }

bool TPlayer::PickShownCol(uint32_t N, int& DisplCol) const { return PickShownColIn(FModel, N, DisplCol); }

// A cell already current stays as it is: rows and columns that moved since may have put
// it there, or the program locked or unlocked it, and it edits as the cell it is now.
void TPlayer::StandOn(int DisplCol, int DisplRow) { FGrid->FocusCell(DisplCol, DisplRow); }

// Escape closes an editor left open and drops its text. With no editor open, nothing is sent.
void TPlayer::LeaveEditor()
{
    if (FGrid->IsEditMode()) SendKey(VK_ESCAPE);
}

// The row comes from A and the column from B, which leaves C and D free for each step's own sizes
// and choices.
bool TPlayer::PickCell(const TStep& Step, int& DisplCol, int& DisplRow) const
{
    return PickRow(Step.A, DisplRow) && PickShownCol(Step.B, DisplCol);
}

bool TPlayer::TouchesMergedBlock(int Left, int Top, int Right, int Bottom) const
{
    return TouchesMergedBlockIn(FModel, Left, Top, Right, Bottom);
}

// Records one model undo step holding the old and new text before writing, so the recorded old
// value is the text that was there before. A cell the model refuses is left unchanged and nothing
// is recorded.
void TPlayer::TypedInto(int DisplCol, int DisplRow, const std::string& Text)
{
    const int col = FModel.RealCol(DisplCol), row = FModel.RealRow(DisplRow);
    if (FModel.Refuses(col, row)) return;
    FModel.Record({{col, row, FModel.Text(col, row), Text}});
    FModel.Text(col, row) = Text;
}

// Types fresh text into one cell that is not merged and presses Enter. The model takes the typed
// text alone rather than appending it.
void TPlayer::TypeOver(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row)) return;
    const std::string text = NewText();
    StandOn(col, row);
    SendText(text);
    SendKey(VK_RETURN);
    // Enter on a locked cell is refused and leaves the editor open.
    LeaveEditor();
    TypedInto(col, row, text);
}

// Runs only on cells whose lock state equals OnLocked, so F2Locked plays only locked cells and the
// other F2 actions only unlocked ones. After Enter or Tab the model expects the old text followed
// by the typed text; after Escape the model is left unchanged.
void TPlayer::EditByF2(const TStep& Step, Word EndKey, bool OnLocked)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row) || TouchesMergedBlock(col, row, col, row)) return;
    if (FModel.Locked(FModel.RealCol(col), FModel.RealRow(row)) != OnLocked) return;
    const std::string text = NewText();
    // F2 opens the editor with the caret after the cell's text.
    const std::string edited = FModel.Text(FModel.RealCol(col), FModel.RealRow(row)) + text;
    StandOn(col, row);
    SendKey(VK_F2);
    SendText(text);
    SendKey(EndKey);
    // Tab may open the editor of the next cell.
    LeaveEditor();
    if (EndKey != VK_ESCAPE) TypedInto(col, row, edited);
}

// Pastes a block of 1 to 3 rows by 1 to 3 columns, sized from C and D. For example, C = 4 and D =
// 2 give 2 rows and 3 columns. The clipboard text is tab- and CRLF-separated and covers the whole
// block. The model's changes are built first and applied only if the paste goes through, then
// recorded as one undo step.
void TPlayer::PasteText(const TStep& Step)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row)) return;
    const int rows = 1 + static_cast<int>(Step.C % 3), cols = 1 + static_cast<int>(Step.D % 3);
    if (TouchesMergedBlock(col, row, std::min(col + cols, FModel.ShownColCount()) - 1,
                           std::min(row + rows, FModel.EndNormalRow()) - 1))
        return;
    std::string text;
    std::vector<TChange> step;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string field = NewText();
            text += (c > 0 ? "\t" : "") + field;
            // A cell past the last row or shown column is still in the clipboard text but gets no
            // model change, because row and column grow are off.
            if (row + r >= FModel.EndNormalRow() || col + c >= FModel.ShownColCount()) continue;
            const int realCol = FModel.RealCol(col + c), realRow = FModel.RealRow(row + r);
            if (FModel.Refuses(realCol, realRow)) continue;
            step.push_back({realCol, realRow, FModel.Text(realCol, realRow), field});
        }
        text += "\r\n";
    }
    Clipboard()->SetAsText(text);
    StandOn(col, row);
    // A paste over a group's header row is expected to be refused, so the model stays as it was.
    if (!PastedOrRefused(row, std::min(row + rows, FModel.EndNormalRow()) - 1)) return;
    for (const TChange& change : step) FModel.Text(change.Col, change.Row) = change.New;
    FModel.Record(std::move(step));
}

// Returns true when no header row lies in Top..Bottom. Ctrl+V is sent in either case, and over a
// header RefusedInWords checks for the refusal message.
bool TPlayer::PastedOrRefused(int Top, int Bottom)
{
    const bool overHeader = HeaderAmong(Top, Bottom);
    RefusedInWords(overHeader, "a paste", [] { SendKey('V', TShiftState{ssCtrl}); });
    return !overHeader;
}

// Without a header the action simply runs. Over a header it runs while a TFakeDialogs is alive and
// expects exactly one message. Otherwise the first such mismatch is kept in FOtherDifference,
// which Difference reports, and later ones are ignored.
void TPlayer::RefusedInWords(bool OverHeader, const std::string& What, const std::function<void()>& Act)
{
    if (!OverHeader) {
        Act();
        return;
    }
    const TFakeDialogs told;
    Act();
    if (told.Messages().size() != 1 && FOtherDifference.empty())
        FOtherDifference = What + " over a group's header row refused unsaid";
}

// Extends the picked cell by 0 to 2 columns from C and 0 to 2 rows from D, clamped to the last
// shown column and the last normal row. For example, Left 3 with C = 5 gives Right 5 unless the
// grid is narrower. It returns false when the block touches a merged block.
bool TPlayer::PickBlock(const TStep& Step, int& Left, int& Top, int& Right, int& Bottom) const
{
    if (!PickCell(Step, Left, Top)) return false;
    Right = std::min(Left + static_cast<int>(Step.C % 3), FModel.ShownColCount() - 1);
    Bottom = std::min(Top + static_cast<int>(Step.D % 3), FModel.EndNormalRow() - 1);
    return !TouchesMergedBlock(Left, Top, Right, Bottom);
}

// Stands on the top-left cell and presses Shift+arrow C % 3 times right and D % 3 times down.
// These are the unclamped counts, while the returned edges are the clamped ones.
bool TPlayer::SelectBlock(const TStep& Step, int& Left, int& Top, int& Right, int& Bottom)
{
    if (!PickBlock(Step, Left, Top, Right, Bottom)) return false;
    StandOn(Left, Top);
    for (int i = 0; i < static_cast<int>(Step.C % 3); ++i) SendKey(VK_RIGHT, TShiftState{ssShift});
    for (int i = 0; i < static_cast<int>(Step.D % 3); ++i) SendKey(VK_DOWN, TShiftState{ssShift});
    return true;
}

// Writes the same text into every cell of the block that the model does not refuse, recorded as
// one undo step.
void TPlayer::WriteBlock(int Left, int Top, int Right, int Bottom, const std::string& Text)
{
    std::vector<TChange> step;
    for (int r = Top; r <= Bottom; ++r)
        for (int c = Left; c <= Right; ++c) {
            const int realCol = FModel.RealCol(c), realRow = FModel.RealRow(r);
            if (FModel.Refuses(realCol, realRow)) continue;
            step.push_back({realCol, realRow, FModel.Text(realCol, realRow), Text});
            FModel.Text(realCol, realRow) = Text;
        }
    FModel.Record(std::move(step));
}

// Puts one line of text on the clipboard and fills a selected block with it. This runs only when
// the block's first cell has a lock state equal to FromLocked. The clipboard is set before the
// pick, even when the step then does nothing.
void TPlayer::PasteFill(const TStep& Step, bool FromLocked)
{
    const std::string text = NewText();
    Clipboard()->SetAsText(text);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!PickCell(Step, left, top) || FModel.Locked(FModel.RealCol(left), FModel.RealRow(top)) != FromLocked) return;
    if (!SelectBlock(Step, left, top, right, bottom)) return;
    // Smart clipboard is on only for this one paste, so other pastes keep the plain behaviour that
    // PasteText's model expects.
    FGrid->Navigation()->AllowSmartClipboard = true;
    // The one line lands on the block's first row; the fill then goes to its data rows.
    const bool pasted = PastedOrRefused(top, top);
    FGrid->Navigation()->AllowSmartClipboard = false;
    if (pasted) WriteBlock(left, top, right, bottom, text);
}

// Ctrl+X empties every non-refused cell of the selected block, recorded as one model step.
void TPlayer::Cut(const TStep& Step)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!SelectBlock(Step, left, top, right, bottom)) return;
    SendKey('X', TShiftState{ssCtrl});
    WriteBlock(left, top, right, bottom, "");
}

// Every real column of the shown normal rows loses its text and its lock, and a block whose
// base cell is there its merge.
void TPlayer::Clear()
{
    FGrid->ClearNormalCells();
    std::vector<int> cleared;
    for (int d = FModel.FirstNormalRow(); d < FModel.EndNormalRow(); ++d) {
        cleared.push_back(FModel.RealRow(d));
        for (int c = FModel.FixedCols; c < FModel.TotalCols(); ++c) {
            FModel.Text(c, FModel.RealRow(d)).clear();
            FModel.SetLocked(c, FModel.RealRow(d), false);
        }
    }
    // Blocks based in a fixed column are kept; blocks based in a cleared row of a normal column
    // are dropped.
    std::erase_if(FModel.Blocks, [&](const seqmodel::TBlock& Block) {
        return Block.BaseCol() >= FModel.FixedCols &&
               std::find(cleared.begin(), cleared.end(), Block.BaseRow()) != cleared.end();
    });
}

// Rows and columns inserted and removed, up to a size that keeps the steps quick.
bool TPlayer::Structure(const TStep& Step)
{
    // The column index covers one position past the last normal column, so InsertCol can append.
    // RemoveCol rejects that position by checking realCol against TotalCols.
    const int normalCols = FModel.TotalCols() - FModel.FixedCols;
    const int realCol = FModel.FixedCols + static_cast<int>(Step.A % static_cast<uint32_t>(normalCols + 1));
    int row = 0;
    switch (Step.Action) {
    case TAction::InsertRow:
        // The grid is capped at 20 rows and 9 columns. RemoveRow needs at least two normal rows in
        // view, so one always remains.
        if (FModel.TotalRows() >= 20 || !PickRow(Step.A, row, 1)) return false;
        FGrid->InsertRows(row, 1);
        FModel.InsertRow(FModel.RealRow(row));
        return true;
    case TAction::RemoveRow:
        if (FModel.EndNormalRow() - FModel.FirstNormalRow() < 2 || !PickRow(Step.A, row)) return false;
        FGrid->RemoveRows(row, 1);
        FModel.RemoveRow(FModel.RealRow(row));
        return true;
    case TAction::InsertCol:
        if (FModel.TotalCols() >= 9) return false;
        FGrid->InsertCols(realCol, 1);
        FModel.InsertCol(realCol);
        return true;
    case TAction::RemoveCol: {
        // When a shown column is removed, at least two shown normal columns remain; a hidden
        // column can go while two are shown.
        if (realCol >= FModel.TotalCols() || FModel.ShownColCount() - FModel.FixedCols < 2) return false;
        if (!FModel.HiddenCols[static_cast<size_t>(realCol)] && FModel.ShownColCount() - FModel.FixedCols < 3) return false;
        FGrid->RemoveCols(realCol, 1);
        FModel.RemoveCol(realCol);
        return true;
    }
    default: return false;
    }
}

// Rows and columns moved, swapped, hidden and shown again.
bool TPlayer::Lines(const TStep& Step)
{
    int from = 0, to = 0;
    switch (Step.Action) {
    case TAction::MoveRow: {
        if (!PickRow(Step.A, from) || !PickRow(Step.B, to)) return false;
        FGrid->MoveRows(from, to, 1);
        // The model's target is shifted down by one when moving down past more than one row. For
        // example, 2 to 5 becomes 2 to 4 in the model, while 2 to 3 stays 2 to 3.
        FModel.MoveShownRow(from, from + 1 < to ? to - 1 : to);
        return true;
    }
    case TAction::SwapRows: {
        if (!PickRow(Step.A, from) || !PickRow(Step.B, to) || from == to) return false;
        FGrid->SwapRows(from, to);
        const int upper = std::min(from, to), lower = std::max(from, to);
        // The swap is made as two moves. With upper 2 and lower 5, row 5 moves to 2, which pushes
        // the old row 2 to 3, and that row then moves to 5.
        FModel.MoveShownRow(lower, upper);
        FModel.MoveShownRow(upper + 1, lower);
        return true;
    }
    case TAction::MoveCol:
        if (!PickShownCol(Step.A, from) || !PickShownCol(Step.B, to)) return false;
        FGrid->MoveColumn(from, to);
        FModel.MoveCol(FModel.RealCol(from), FModel.RealCol(to));
        return true;
    case TAction::SwapCols: {
        const int normal = FModel.TotalCols() - FModel.FixedCols;
        // Picks among all normal real columns, hidden ones included. When a and b are equal the
        // grid is still told to swap, but the model is left alone.
        const int a = FModel.FixedCols + static_cast<int>(Step.A % static_cast<uint32_t>(normal));
        const int b = FModel.FixedCols + static_cast<int>(Step.B % static_cast<uint32_t>(normal));
        FGrid->SwapColumns(a, b);
        if (a != b) FModel.SwapColCells(a, b);
        return true;
    }
    case TAction::HideRow:
        // The row is hidden by its real index. At least one normal row stays in view.
        if (FModel.EndNormalRow() - FModel.FirstNormalRow() < 2 || !PickRow(Step.A, from)) return false;
        to = FModel.RealRow(from);
        FGrid->HideRow(to);
        FModel.Rows[static_cast<size_t>(to)].Out = TRowOut::Hidden;
        return true;
    case TAction::UnHideRow: {
        std::vector<int> hidden;
        // Only rows marked Hidden can be shown again; rows out of view for any other reason are
        // not candidates.
        for (int r = 0; r < FModel.TotalRows(); ++r)
            if (FModel.Rows[static_cast<size_t>(r)].Out == TRowOut::Hidden) hidden.push_back(r);
        if (hidden.empty()) return false;
        const int r = hidden[Step.A % hidden.size()];
        FGrid->UnHideRow(r);
        FModel.Rows[static_cast<size_t>(r)].Out = TRowOut::Shown;
        return true;
    }
    case TAction::HideCol:
        // At least one normal column stays shown.
        if (FModel.ShownColCount() - FModel.FixedCols < 2 || !PickShownCol(Step.A, from)) return false;
        to = FModel.RealCol(from);
        FGrid->HideColumn(to);
        FModel.HiddenCols[static_cast<size_t>(to)] = true;
        return true;
    case TAction::UnHideCol: {
        std::vector<int> hidden;
        for (int c = 0; c < FModel.TotalCols(); ++c)
            if (FModel.HiddenCols[static_cast<size_t>(c)]) hidden.push_back(c);
        if (hidden.empty()) return false;
        const int c = hidden[Step.A % hidden.size()];
        FGrid->UnHideColumn(c);
        FModel.HiddenCols[static_cast<size_t>(c)] = false;
        return true;
    }
    default: return false;
    }
}

void TPlayer::Lock(const TStep& Step, bool Value)
{
    int col = 0, row = 0;
    if (!PickCell(Step, col, row)) return;
    const int realCol = FModel.RealCol(col);
    // The grid's read-only flag is set at the grid column of the real column and at the display
    // row, while the model is set at real coordinates.
    FGrid->SetReadOnly(FModel.GridCol(realCol), row, Value);
    FModel.SetLocked(realCol, FModel.RealRow(row), Value);
}

// Played where the order is the texts' alone: every row in view, no two texts alike in the
// column, so that no tie leaves the order to the sort's own way, no node, inside whose rows a
// sort sorts, and no merged block over rows or over the column.
bool TPlayer::SortedOrder(int Col, bool Down, std::vector<int>& Order) const
{
    if (FModel.ShownRowCount() != FModel.TotalRows() ||
        std::any_of(FModel.Rows.begin(), FModel.Rows.end(), [](const seqmodel::TRow& Row) { return Row.Node; }))
        return false;
    // A cell a merged block covers sorts by what the block shows, and which of a block's rows
    // stay together is the sort's own way.
    for (const seqmodel::TBlock& block : FModel.Blocks)
        if (block.Rows.size() > 1 ||
            (Col != block.BaseCol() && std::find(block.Cols.begin(), block.Cols.end(), Col) != block.Cols.end()))
            return false;
    // Every row is in view here, so display and real rows are the same. std::sort need not be
    // stable, which is harmless because any tie in the sorted order makes the step refuse.
    Order.clear();
    for (int r = FModel.FirstNormalRow(); r < FModel.EndNormalRow(); ++r) Order.push_back(r);
    std::sort(Order.begin(), Order.end(), [&](int A, int B) {
        return Down ? FModel.Text(Col, B) < FModel.Text(Col, A) : FModel.Text(Col, A) < FModel.Text(Col, B);
    });
    for (size_t i = 1; i < Order.size(); ++i)
        if (FModel.Text(Col, Order[i]) == FModel.Text(Col, Order[i - 1])) return false;
    return true;
}

// The direction comes from B's parity, and the grid sorts by the real column index with AutoFormat
// off. SortedOrder refuses first wherever the resulting order would not be determined by the texts
// alone.
bool TPlayer::Sort(const TStep& Step)
{
    int displCol = 0;
    if (!PickShownCol(Step.A, displCol)) return false;
    const int col = FModel.RealCol(displCol);
    const bool down = Step.B % 2 == 1;
    std::vector<int> order;
    if (!SortedOrder(col, down, order)) return false;
    FGrid->SortSettings()->AutoFormat = false;
    FGrid->SortSettings()->Column = col;
    FGrid->SortSettings()->Direction = down ? sdDescending : sdAscending;
    FGrid->QSort();
    SortModelRows(order);
    return true;
}

// Starts every row at its own place, then gives the i-th sorted row the place FirstNormalRow + i,
// so fixed rows stay put. For example, with first 1 and Order {3,1,2}, row 3 goes to 1, row 1 to 2
// and row 2 to 3.
void TPlayer::SortModelRows(const std::vector<int>& Order)
{
    std::vector<int> newOfOld(static_cast<size_t>(FModel.TotalRows()));
    for (int r = 0; r < FModel.TotalRows(); ++r) newOfOld[static_cast<size_t>(r)] = r;
    for (size_t i = 0; i < Order.size(); ++i)
        newOfOld[static_cast<size_t>(Order[i])] = FModel.FirstNormalRow() + static_cast<int>(i);
    FModel.RemapRows(newOfOld, FModel.TotalRows());
}

// Blocks are settled and the footer sum is recomputed after every step, including steps the guards
// skipped.
void TPlayer::Play(const TStep& Step)
{
    PlayAction(Step);
    // A block whose lines a step parted is no block any more: its cells count in the sum.
    FModel.SettleBlocks();
    FOtherModel.SettleBlocks();
    FModel.SumIntoFooter();
}

void TPlayer::PlayAction(const TStep& Step)
{
    // A step replayed without its family has nothing to play on.
    if ((FamilyOf(Step.Action) == TFamily::TwoGridBlocks || FamilyOf(Step.Action) == TFamily::TwoGridRows) && !FOther)
        return;
    // While a column is grouped, any step that these checks turn away is skipped on both grid and
    // model.
    if (FModel.GroupedCol >= 0 && !PlaysWhileGrouped(Step.Action)) return;
    if (FModel.GroupedCol >= 0 && (ColumnsWhileGrouped(Step) || RowsWhileGrouped(Step))) return;
    switch (Step.Action) {
    case TAction::Type: TypeOver(Step); return;
    case TAction::F2Enter: EditByF2(Step, VK_RETURN); return;
    case TAction::F2Tab: EditByF2(Step, VK_TAB); return;
    case TAction::F2Escape: EditByF2(Step, VK_ESCAPE); return;
    case TAction::F2Locked: {
        // For a locked cell the ending key is chosen by C % 3.
        const Word ends[] = {VK_RETURN, VK_TAB, VK_ESCAPE};
        EditByF2(Step, ends[Step.C % 3], true);
        return;
    }
    case TAction::PasteText: PasteText(Step); return;
    case TAction::PasteFill: PasteFill(Step, false); return;
    case TAction::PasteFillLocked: PasteFill(Step, true); return;
    case TAction::Cut: Cut(Step); return;
    case TAction::Clear: Clear(); return;
    case TAction::Undo:
        // Undo and redo are skipped when the model reports that the change would leave no row in
        // view. Otherwise Ctrl+Z or Ctrl+Y is sent and the model does the same.
        if (FModel.EmptiesTheView(true)) return;
        SendKey('Z', TShiftState{ssCtrl});
        FModel.Undo();
        return;
    case TAction::Redo:
        if (FModel.EmptiesTheView(false)) return;
        SendKey('Y', TShiftState{ssCtrl});
        FModel.Redo();
        return;
    case TAction::InsertRow:
    case TAction::RemoveRow:
    case TAction::InsertCol:
    case TAction::RemoveCol: Structure(Step); return;
    case TAction::Lock: Lock(Step, true); return;
    case TAction::Unlock: Lock(Step, false); return;
    case TAction::Sort: Sort(Step); return;
    case TAction::DragBlock: DragBlock(Step); return;
    case TAction::DragRows: DragRows(Step); return;
    case TAction::CopyPasteCells: CopyPasteCells(Step); return;
    case TAction::ReplaceInSelection: Replace(Step, false); return;
    case TAction::ReplaceAll: Replace(Step, true); return;
    case TAction::FilterOn: FilterOn(Step); return;
    case TAction::FilterOff: FilterOff(); return;
    case TAction::GroupAndUnGroup: GroupAndUnGroup(Step); return;
    case TAction::Merge: Merge(Step); return;
    case TAction::Split: Split(Step); return;
    case TAction::DragBlockToOther: DragBlockBetween(Step, First(), Second()); return;
    case TAction::DragBlockFromOther: DragBlockBetween(Step, Second(), First()); return;
    case TAction::DragRowsToOther: DragRowsBetween(Step, First(), Second()); return;
    case TAction::DragRowsFromOther: DragRowsBetween(Step, Second(), First()); return;
    case TAction::UndoOther: UndoRedoOther(true); return;
    case TAction::RedoOther: UndoRedoOther(false); return;
    case TAction::LoadGrouped: LoadGrouped(Step); return;
    case TAction::GroupThenUndo: GroupThenUndo(Step); return;
    case TAction::PickerEscape: PickerEscape(Step); return;
    // Bit 4 of C chooses the scope. For example, C = 0 replaces over the whole grid, and C = 16
    // gives 1 and replaces in the selection.
    case TAction::ReplaceOverMerged: Replace(Step, Step.C / 16 % 2 == 0, true); return;
    case TAction::ClickType: ClickType(Step); return;
    case TAction::LoadOutOfView:
        if (Loads(Step)) LoadFile(Step);
        return;
    case TAction::ClearContents: ClearContents(Step); return;
    case TAction::InsertCsv: InsertCsv(Step); return;
    case TAction::EditUnderChange: EditUnderChange(Step); return;
    case TAction::HeldUnderChange: HeldUnderChange(Step); return;
    case TAction::RowKey: RowKey(Step); return;
    case TAction::RowKeyOnHeader: RowKeyOnHeader(Step); return;
    case TAction::ToggleNode: ToggleNode(Step); return;
    case TAction::OtherWidth: OtherWidth(Step); return;
    case TAction::EditWhileGrouped: EditWhileGrouped(Step); return;
    case TAction::GroupOrUnGroup: GroupOrUnGroup(Step); return;
    case TAction::Highlight: Highlight(Step); return;
    case TAction::FooterSum: FooterSum(Step); return;
    // The remaining eight actions, which move, swap, hide or unhide rows and columns, go to Lines.
    default: Lines(Step); return;
    }
}

// Checks in a fixed order: a stray message box first, then a refusal mismatch, then the first
// grid, then the second grid. An empty string means everything matched.
std::string TPlayer::Difference() const
{
    if (!FDialogs.Messages().empty()) return "a message box: " + FDialogs.Messages().front().Text;
    if (!FOtherDifference.empty()) return FOtherDifference;
    if (std::string difference = GridDifference(*FGrid, FModel); !difference.empty()) return difference;
    if (FOther)
        if (std::string difference = GridDifference(*FOther, FOtherModel); !difference.empty())
            return "the second grid: " + difference;
    return "";
}

// Pairs each model column with its grid column. The grouped column is left out, and
// GridDifference's size check expects the grid to have exactly as many columns as remain.
std::vector<TModelCol> ColsInGrid(const TGridModel& Model)
{
    std::vector<TModelCol> cols;
    for (int c = 0; c < Model.TotalCols(); ++c)
        if (c != Model.GroupedCol) cols.push_back({c, Model.GridCol(c)});
    return cols;
}

// Compares, in order, the sizes, rows out of view, nodes, hidden columns, every stored cell, locks
// in the rows in view, and then blocks, returning the first mismatch. Any row state other than
// Shown counts as out of view. Cells are compared in every stored row through AllGridCells, hidden
// rows included.
std::string GridDifference(const TExtStringGrid& Grid, const TGridModel& Model)
{
    std::ostringstream out;
    const std::vector<TModelCol> cols = ColsInGrid(Model);
    if (Grid.TotalRowCount() != Model.TotalRows() || Grid.TotalColCount() != static_cast<int>(cols.size()) ||
        Grid.RowCount() != Model.ShownRowCount()) {
        out << "grid " << Grid.TotalColCount() << "x" << Grid.TotalRowCount() << " (" << Grid.RowCount()
            << " rows shown), model " << cols.size() << "x" << Model.TotalRows() << " ("
            << Model.ShownRowCount() << ")";
        return out.str();
    }
    for (int r = 0; r < Model.TotalRows(); ++r)
        if (Grid.IsHiddenRow(r) != (Model.Rows[static_cast<size_t>(r)].Out != TRowOut::Shown))
            return "stored row " + std::to_string(r) + (Grid.IsHiddenRow(r) ? " out of view" : " in view");
    for (int d = 0; d < Model.ShownRowCount(); ++d)
        if (const seqmodel::TRow& row = Model.Rows[static_cast<size_t>(Model.RealRow(d))];
            Grid.IsNode(d) != row.Node || (row.Node && Grid.GetNodeState(d) != row.NodeContracted))
            return "stored row " + std::to_string(Model.RealRow(d)) + (Grid.IsNode(d) ? " a node" : " no node") +
                   (Grid.GetNodeState(d) ? ", contracted" : "");
    for (const auto& [c, gridCol] : cols)
        if (Grid.IsHiddenColumn(gridCol) != Model.HiddenCols[static_cast<size_t>(c)])
            return "column " + std::to_string(gridCol) + (Grid.IsHiddenColumn(gridCol) ? " hidden" : " shown");
    for (int r = 0; r < Model.TotalRows(); ++r)
        for (const auto& [c, gridCol] : cols)
            if (Grid.AllGridCells(gridCol, r) != Model.Text(c, r)) {
                out << "stored cell " << gridCol << "," << r << ": grid \"" << Grid.AllGridCells(gridCol, r)
                    << "\", model \"" << Model.Text(c, r) << "\"";
                return out.str();
            }
    for (int d = 0; d < Model.ShownRowCount(); ++d)
        for (const auto& [c, gridCol] : cols)
            if (Grid.ReadOnly(gridCol, d) != Model.Locked(c, Model.RealRow(d)))
                return "lock of cell " + std::to_string(gridCol) + " in stored row " + std::to_string(Model.RealRow(d));
    return BlockDifference(Grid, Model);
}

namespace {

struct TPlayResult {
    // A FailedStep of -1 means every step played without a difference.
    int FailedStep = -1;
    std::string What;
};

// Each run builds a fresh player, so it starts from the shape alone. An exception becomes a
// "raised:" difference, and the run stops at the first difference.
TPlayResult PlaySteps(const TStartShape& Shape, const std::vector<TStep>& Steps, const TPlayOptions& Options)
{
    TPlayer player(Shape, Options);
    for (size_t i = 0; i < Steps.size(); ++i) {
        std::string difference;
        try {
            player.Play(Steps[i]);
            difference = player.Difference();
        } catch (const std::exception& e) {
            difference = std::string("raised: ") + e.what();
        }
        if (!difference.empty()) return {static_cast<int>(i), difference};
    }
    return {};
}

} // namespace

// Returns an empty string on success. On failure it gives text such as "after step 4
// {TAction::Cut, ...}: " followed by the difference.
std::string Play(const TStartShape& Shape, const std::vector<TStep>& Steps, const TPlayOptions& Options)
{
    const TPlayResult result = PlaySteps(Shape, Steps, Options);
    if (result.FailedStep < 0) return "";
    return "after step " + std::to_string(result.FailedStep) + " " +
           Describe(Steps[static_cast<size_t>(result.FailedStep)]) + ": " + result.What;
}

// A passing sequence comes back unchanged. Steps after the first failing step never ran, so they
// are cut. Any failure counts when trying a shorter sequence, not only the one first seen.
std::vector<TStep> Shrink(const TStartShape& Shape, std::vector<TStep> Steps, const TPlayOptions& Options)
{
    TPlayResult result = PlaySteps(Shape, Steps, Options);
    if (result.FailedStep < 0) return Steps;
    Steps.resize(static_cast<size_t>(result.FailedStep) + 1);
    // Runs of steps are dropped, the longest first, down to single steps, until no run
    // can go.
    for (size_t run = std::max<size_t>(Steps.size() / 2, 1);; run = std::max<size_t>(run / 2, 1)) {
        bool dropped = false;
        for (size_t i = 0; i + run <= Steps.size();) {
            std::vector<TStep> fewer = Steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i),
                        fewer.begin() + static_cast<std::ptrdiff_t>(i + run));
            result = PlaySteps(Shape, fewer, Options);
            // When the shorter sequence passes, the run is needed, so the next start is tried.
            // After a drop, i stays put so the steps that moved into that place are tried next.
            if (result.FailedStep < 0) {
                ++i;
                continue;
            }
            // Cut again after the new failing step, since the steps after it never ran.
            fewer.resize(static_cast<size_t>(result.FailedStep) + 1);
            Steps = std::move(fewer);
            dropped = true;
        }
        if (run == 1 && !dropped) return Steps;
    }
}

} // namespace seqdriver
