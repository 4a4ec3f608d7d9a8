#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../GridShapes.h"
#include "../../UndoKeys.h"
#include "grid/foundation/settings/FindParameters.h"
#include "grid/control/editors/GridCombo.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/model/CellChecker.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/UndoRedo.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Beep.h"
#include "platform/ui/Input.h"

namespace {

// The editors a changed value is held in while the rows change.
struct TEditorCase {
    const char* what;
    TEditorType kind;
    std::string cell;
    const char* typed;
    Word key; // pressed after typing, 0 for none
};

const std::vector<TEditorCase>& EditorCases()
{
    static const std::vector<TEditorCase> cases = {
        {"text", edNormal, "abc", "9", 0},
        {"spin", edSpinEdit, "42", "7", 0},
        {"editable combo", edComboEdit, "X", "q", 0},
        {"list combo", edComboList, "A", "", VK_DOWN},
        {"date picker", edDateEdit, DateToStr(EncodeDate(2020, 3, 14)), "", VK_UP},
        {"memo drop-down", edMemoDropDown, "abc", "z", 0},
    };
    return cases;
}

// A program call that changes the rows or the columns while the cell that showed
// "2,5" (real column 2, real row 5) is edited; Prepare runs before the editor opens.
// EditedAt is the display row of the edited cell.
struct TRowChangeCase {
    const char* what;
    std::function<void(TExtStringGrid&)> prepare;
    std::function<void(TExtStringGrid&, int EditedAt)> change;
};

// Hides display row 1 (real row 1 in every shape) as a filter of its own.
void FilterOutRowOne(TExtStringGrid& Grid)
{
    Grid.OnCustomFilter = [](TObject*, int ARow, bool& Accept) {
        if (ARow == 1) Accept = false;
    };
}

// The first node from the top in the given state, as a real row.
int FirstNode(TExtStringGrid& Grid, bool Contracted)
{
    for (int r = Grid.FixedRows(); r < Grid.RowCount(); ++r)
        if (Grid.IsNode(r) && Grid.GetNodeState(r) == Contracted) return Grid.RealRowIndex(r);
    ADD_FAILURE() << "no node " << (Contracted ? "contracted" : "open");
    return -1;
}

const std::vector<TRowChangeCase>& RowChangeCases()
{
    using G = TExtStringGrid;
    static const std::vector<TRowChangeCase> cases = {
        {"HideRows above", {}, [](G& g, int) { g.HideRows(1, 1); }},
        {"HideRowsEx above", {}, [](G& g, int) { g.HideRowsEx(1, 1); }},
        {"HideRowList above", {}, [](G& g, int) { g.HideRowList({1}); }},
        {"UnHideRows above", [](G& g) { g.HideRows(1, 1); }, [](G& g, int) { g.UnHideRows(1, 1); }},
        {"InsertRows above", {}, [](G& g, int) { g.InsertRows(1, 1); }},
        {"RemoveRows above", {}, [](G& g, int) { g.RemoveRows(1, 1); }},
        {"MoveRows from above to below", {}, [](G& g, int at) { g.MoveRows(1, at + 2, 1); }},
        {"SwapRows with the edited row", {}, [](G& g, int at) { g.SwapRows(1, at); }},
        {"ApplyFilter", FilterOutRowOne, [](G& g, int) { g.ApplyFilter(); }},
        {"RemoveLastFilter",
         [](G& g) {
             FilterOutRowOne(g);
             g.ApplyFilter();
         },
         [](G& g, int) { g.RemoveLastFilter(); }},
        {"ExpandNode above",
         [](G& g) {
             if (g.HasNodes()) return;
             g.AddNode(1, 4);
             g.ContractNode(1);
         },
         [](G& g, int) { g.ExpandNode(FirstNode(g, true)); }},
        {"ContractNode above",
         [](G& g) {
             if (!g.HasNodes()) g.AddNode(1, 4);
             g.ExpandAll();
         },
         [](G& g, int) { g.ContractNode(FirstNode(g, false)); }},
        {"RowCount grows", {}, [](G& g, int) { g.SetRowCount(g.RowCount() + 1); }},
        {"MoveColumn of the edited column", {}, [](G& g, int) { g.MoveColumn(g.DisplColIndex(2), g.DisplColIndex(4)); }},
        {"MoveColumn past the edited column", {}, [](G& g, int) { g.MoveColumn(g.DisplColIndex(4), g.DisplColIndex(2)); }},
        {"InsertCols left of the edited column", {}, [](G& g, int) { g.InsertCols(1, 1); }},
        {"RemoveCols left of the edited column", {}, [](G& g, int) { g.RemoveCols(1, 1); }},
        {"SwapColumns of the edited column", {}, [](G& g, int) { g.SwapColumns(2, 4); }},
        {"HideColumns left of the edited column", [](G& g) { g.UnHideColumns(1, 1); },
         [](G& g, int) { g.HideColumns(1, 1); }},
        {"UnHideColumnsAll", [](G& g) { g.HideColumns(1, 1); }, [](G& g, int) { g.UnHideColumnsAll(); }},
        {"ColCount cut right of the edited column", {}, [](G& g, int) { g.SetColCount(g.ColCount() - 1); }},
    };
    return cases;
}

// An open editor belongs to its cell: whatever comes, goes or moves around it, what the
// edit stores lands in the cell it was opened on, and no other cell changes.
class ExtGridEditUnderRowChangeTest : public GridOnForm, public testing::WithParamInterface<TGridShape> {
protected:
    void SetUp() override
    {
        GridOnForm::SetUp();
        SetBeeper([] {});
        Shape();
    }
    void TearDown() override { SetBeeper(nullptr); }

    // The grid filled and shaped afresh, focused and standing on the cell that shows "2,5".
    void Shape()
    {
        FillInShape(*grid, GetParam());
        grid->SetOptions(grid->Options() + goEditing);
        grid->OnGetEditorProp = [this](TObject*, int, int, TEditLink*) {
            grid->EditCombo()->Items()->Clear();
            grid->EditCombo()->Items()->Add("A");
            grid->EditCombo()->Items()->Add("B");
        };
        grid->SetFocus();
        StandOn(*grid, "2,5");
    }
    void NewGrid()
    {
        Application->ProcessMessages();
        delete grid;
        grid = new TExtStringGrid(&form);
        grid->SetParent(&form);
        Shape();
    }

    // The current cell, opened by F2 in the editor of Case, holding Case's changed value.
    void OpenAndChange(const TEditorCase& Case)
    {
        grid->SetCells(grid->RealCol(), grid->Row(), Case.cell);
        grid->OnGetEditorType = [kind = Case.kind](TObject*, int, int, TEditorType& AEditor) { AEditor = kind; };
        SendKey(VK_F2);
        ASSERT_TRUE(grid->IsEditMode());
        SendText(Case.typed);
        if (Case.key != 0) SendKey(Case.key);
    }

    // What Enter stores from Case's editor on a grid whose rows stay put.
    std::string ValueEnterStores(const TEditorCase& Case)
    {
        NewGrid();
        OpenAndChange(Case);
        SendKey(VK_RETURN);
        const std::string stored = grid->AllGridCells(2, 5);
        EXPECT_NE(stored, Case.cell) << "the editor changed nothing";
        return stored;
    }

    // The column a real column's cells came from, read from its cell in row 0 (-1 for an
    // inserted column).
    int OwnColumn(int RealCol) const
    {
        const std::string header = grid->AllGridCells(RealCol, 0);
        return header.empty() ? -1 : std::stoi(header.substr(0, header.find(',')));
    }

    // Every stored row holds the "c,r" texts of its own row and columns (an inserted row or
    // column none), but the edited cell, column 2 of the row that showed "2,5", wherever
    // both went, which holds Edited.
    void ExpectOnlyTheEditedCellChanged(const std::string& Edited)
    {
        bool editedSeen = false;
        for (int r = 0; r < grid->TotalRowCount(); ++r) {
            const std::string first = grid->AllGridCells(0, r);
            const int own = first.empty() ? -1 : std::stoi(first.substr(first.find(',') + 1));
            for (int c = 0; c < grid->TotalColCount(); ++c) {
                const int ownCol = OwnColumn(c);
                const bool edited = own == 5 && ownCol == 2;
                editedSeen = editedSeen || edited;
                const std::string expected = own < 0 || ownCol < 0 ? "" : edited ? Edited : ShapedCellText(ownCol, own);
                EXPECT_EQ(grid->AllGridCells(c, r), expected) << "stored cell " << c << "," << r;
            }
        }
        EXPECT_TRUE(editedSeen);
    }

    // The current cell is the edited one, at the place the rows' change took it to.
    void ExpectFocusOnTheEditedCell()
    {
        EXPECT_EQ(OwnColumn(grid->RealCol()), 2);
        EXPECT_EQ(grid->AllGridCells(0, grid->RealRowIndex(grid->Row())), "0,5");
    }

    // The application's verdict on the edited value, by the text's handler or the wide
    // text's.
    void SetValidator(bool Wide, std::function<void(int ARow, std::string& Value, bool& Valid)> Handler)
    {
        const auto event = [Handler](TObject*, int, int ARow, std::string& Value, bool& Valid) {
            Handler(ARow, Value, Valid);
        };
        if (Wide)
            grid->OnCellValidateWide = event;
        else
            grid->OnCellValidate = event;
    }
    // Asks for the verdict on the open editor's Value: Enter asks the text's; the wide
    // text's the program asks.
    void AskVerdict(bool Wide, const std::string& Value)
    {
        if (Wide)
            grid->ValidateCellWide(Value);
        else
            SendKey(VK_RETURN);
    }

    // The rows flagged modified, by their own row, after every row came back.
    std::vector<int> ModifiedRows()
    {
        BringEverythingBack(*grid);
        std::vector<int> rows;
        for (int d = 0; d < grid->RowCount(); ++d)
            if (grid->RowModified(d)) rows.push_back(d);
        for (int& d : rows) {
            const std::string first = grid->AllGridCells(0, grid->RealRowIndex(d));
            d = first.empty() ? -1 : std::stoi(first.substr(first.find(',') + 1));
        }
        return rows;
    }
};

const bool TextAndWideVerdicts[] = {false, true};

// The grid asks for the wide text's verdict when a special editor is left; the text editor
// takes the text's.
bool VerdictAsked(const TEditorCase& Editor, bool Wide) { return !Wide || Editor.kind != edNormal; }

TEST_P(ExtGridEditUnderRowChangeTest, RowsThatChangeUnderAnOpenEditorEndItIntoItsOwnCell)
{
    for (const TEditorCase& editor : EditorCases()) {
        SCOPED_TRACE(editor.what);
        const std::string value = ValueEnterStores(editor);
        for (const TRowChangeCase& change : RowChangeCases())
            for (const Word key : {VK_RETURN, VK_ESCAPE}) {
                SCOPED_TRACE(std::string(change.what) + (key == VK_RETURN ? ", then Enter" : ", then Escape"));
                NewGrid();
                if (change.prepare) change.prepare(*grid);
                StandOn(*grid, "2,5");
                OpenAndChange(editor);
                change.change(*grid, grid->Row());
                EXPECT_FALSE(grid->IsEditMode());
                ExpectFocusOnTheEditedCell();
                const TStoredCell edited = grid->EditedCell();
                EXPECT_EQ(grid->AllGridCells(edited.Col.Index(), edited.Row.Index()), value);
                SendKey(key);
                if (grid->IsEditMode()) SendKey(VK_ESCAPE);
                ExpectOnlyTheEditedCellChanged(value);
                EXPECT_EQ(grid->RowSpace().CheckConsistency(grid->RowCount()), "");
            }
    }
}

// A user's click on the glyph of a contracted node above the edited row, in a grid without
// fixed columns, brings the node's rows back under the open editor.
TEST_P(ExtGridEditUnderRowChangeTest, ANodeGlyphClickAboveTheEditedRowEndsTheEditIntoItsOwnCell)
{
    for (const TEditorCase& editor : EditorCases()) {
        SCOPED_TRACE(editor.what);
        const std::string value = ValueEnterStores(editor);
        for (const Word key : {VK_RETURN, VK_ESCAPE}) {
            SCOPED_TRACE(key == VK_RETURN ? "then Enter" : "then Escape");
            NewGrid();
            grid->SetFixedCols(0);
            if (!grid->HasNodes()) {
                grid->AddNode(1, 4);
                grid->ContractNode(1);
            }
            const int node = grid->DisplRowIndex(FirstNode(*grid, true));
            StandOn(*grid, "2,5");
            OpenAndChange(editor);
            const TRect glyph = grid->CellRect(0, node);
            SendClick(grid, glyph.Left + 8, glyph.Top + glyph.Height() / 2);
            EXPECT_FALSE(grid->GetNodeState(node)) << "the click expanded no node";
            EXPECT_FALSE(grid->IsEditMode());
            ExpectFocusOnTheEditedCell();
            SendKey(key);
            if (grid->IsEditMode()) SendKey(VK_ESCAPE);
            ExpectOnlyTheEditedCellChanged(value);
        }
    }
}

// Program moves of the focus (find, the cell checker, the filter, FocusCell itself) leave
// the edited cell the way a move the cell-selection rules allow does: its value goes into
// it first.
TEST_P(ExtGridEditUnderRowChangeTest, ProgramMovesOfTheFocusEndTheEditIntoItsOwnCell)
{
    using G = TExtStringGrid;
    TExtStringGridCheck checker(nullptr);
    checker.GotoCell = true;
    const struct {
        const char* what;
        std::function<void(G&)> move;
        const char* focusAfter; // the text the current cell shows afterwards
    } moves[] = {
        {"FocusCell", [](G& g) { StandOn(g, "3,7"); }, "3,7"},
        {"find", [](G& g) { g.FindFirst("3,7", {fnAutoGoto}); }, "3,7"},
        {"the cell checker",
         [&checker](G& g) {
             g.CellChecker = &checker;
             g.CheckRow(false, DisplayCellShowing(g, "3,7").Y);
         },
         "2,5"},
        {"the filter switched",
         [](G& g) {
             if (!g.FilterActive()) {
                 TFilterData& item = g.Filter()->Add();
                 item.Column = 1;
                 item.Condition = "*1|*3|*5|*7|*9";
                 item.Data = fcNormal;
             }
             g.SetFilterActive(!g.FilterActive());
         },
         "2,5"},
    };
    for (const TEditorCase& editor : EditorCases()) {
        SCOPED_TRACE(editor.what);
        const std::string value = ValueEnterStores(editor);
        for (const auto& m : moves)
            for (const Word key : {VK_RETURN, VK_ESCAPE}) {
                SCOPED_TRACE(std::string(m.what) + (key == VK_RETURN ? ", then Enter" : ", then Escape"));
                NewGrid();
                OpenAndChange(editor);
                m.move(*grid);
                EXPECT_FALSE(grid->IsEditMode());
                EXPECT_EQ(grid->Cells(grid->RealCol(), grid->Row()), m.focusAfter == std::string("2,5") ? value : m.focusAfter);
                EXPECT_EQ(grid->AllGridCells(2, 5), value);
                SendKey(key);
                if (grid->IsEditMode()) SendKey(VK_ESCAPE);
                ExpectOnlyTheEditedCellChanged(value);
                grid->CellChecker = nullptr;
            }
    }
}

// The application's own handlers change the rows while the value is typed or decided.
TEST_P(ExtGridEditUnderRowChangeTest, RowsThatAHandlerChangesDuringTheEditLeaveTheValueInItsOwnCell)
{
    const struct {
        const char* what;
        // Change runs when the value first differs from Before.
        std::function<void(TExtStringGrid&, const std::string& Before, std::function<void()> Change)> hook;
        bool wide = false; // the verdict is asked as for a wide text
    } handlers[] = {
        {"while typed",
         [](TExtStringGrid& g, const std::string& Before, std::function<void()> Change) {
             g.OnEditChange = [Change, Before](TObject*, int, int, const std::string& Value) {
                 if (Value != Before) Change();
             };
         }},
        {"while validated",
         [](TExtStringGrid& g, const std::string&, std::function<void()> Change) {
             g.OnCellValidate = [Change](TObject*, int, int, std::string&, bool&) { Change(); };
         }},
        {"while validated as wide text",
         [](TExtStringGrid& g, const std::string&, std::function<void()> Change) {
             g.OnCellValidateWide = [Change](TObject*, int, int, std::string&, bool&) { Change(); };
         },
         true},
    };
    for (const TEditorCase& editor : {EditorCases()[0], EditorCases()[1], EditorCases()[2]}) {
        SCOPED_TRACE(editor.what);
        const std::string value = ValueEnterStores(editor);
        for (const auto& h : handlers) {
            SCOPED_TRACE(h.what);
            NewGrid();
            bool changed = false;
            h.hook(*grid, editor.cell, [this, &changed] {
                if (!std::exchange(changed, true)) grid->HideRows(1, 1);
            });
            OpenAndChange(editor);
            AskVerdict(h.wide, value);
            if (grid->IsEditMode()) SendKey(VK_RETURN);
            EXPECT_TRUE(changed);
            ExpectOnlyTheEditedCellChanged(value);
        }
    }
}

// The verdict on a value comes after the handler moved the edited cell's row or column, or
// took its row out of the grid: an accepted value goes into its cell, marks its row, can be
// undone and is announced; a refused one opens the editor again on its cell, or, with its row
// out of the grid, is given up and the cell keeps its text from before editing.
TEST_P(ExtGridEditUnderRowChangeTest, AVerdictAfterTheHandlerMovedTheEditedCellLandsInIt)
{
    using G = TExtStringGrid;
    const struct {
        const char* what;
        std::function<void(G&, int EditedAt)> change;
        bool leavesGrid = false;
    } changes[] = {
        {"hides the edited row",
         [](G& g, int at) { g.HideRows(g.RealRowIndex(at), g.RealRowIndex(at)); },
         true},
        {"inserts a row above", [](G& g, int) { g.InsertRows(1, 1); }},
        {"removes a row above", [](G& g, int) { g.RemoveRows(1, 1); }},
        {"swaps the edited row with the one below", [](G& g, int at) { g.SwapRows(at, at + 1); }},
        {"inserts a column left of it", [](G& g, int) { g.InsertCols(1, 1); }},
        {"removes a column left of it", [](G& g, int) { g.RemoveCols(1, 1); }},
        {"swaps its column with another", [](G& g, int) { g.SwapColumns(2, 4); }},
        {"moves its column right", [](G& g, int) { g.MoveColumn(g.DisplColIndex(2), g.DisplColIndex(4)); }},
        {"moves another column past it",
         [](G& g, int) { g.MoveColumn(g.DisplColIndex(4), g.DisplColIndex(2)); }},
    };
    for (const TEditorCase& editor : {EditorCases()[0], EditorCases()[1], EditorCases()[2]}) {
        SCOPED_TRACE(editor.what);
        const std::string value = ValueEnterStores(editor);
        for (const bool wide : TextAndWideVerdicts)
            for (const auto& c : changes)
                for (const bool accepted : {true, false}) {
                    if (!VerdictAsked(editor, wide)) continue;
                    SCOPED_TRACE(std::string(wide ? "wide, " : "") + "the handler " + c.what +
                                 (accepted ? " and accepts" : " and refuses"));
                    NewGrid();
                    auto* history = new TExtGridUndoRedo(grid);
                    grid->SetUndoRedo(history);
                    grid->ShowModified()->Enabled = true;
                    std::vector<TRect> announced;
                    grid->OnCellsChanged = [&announced](TObject*, const TRect& R) { announced.push_back(R); };
                    bool changed = false;
                    SetValidator(wide, [&](int ARow, std::string&, bool& Valid) {
                        if (!std::exchange(changed, true)) c.change(*grid, ARow);
                        Valid = accepted;
                    });
                    OpenAndChange(editor);
                    AskVerdict(wide, value);
                    EXPECT_TRUE(changed);
                    // The announcements of the edited cell's own column alone.
                    const auto announcedOfEditedColumn = [&] {
                        return std::count_if(announced.begin(), announced.end(), [this](const TRect& R) {
                            return R.Left == R.Right && OwnColumn(R.Left) == 2;
                        });
                    };
                    if (accepted) {
                        if (grid->IsEditMode()) SendKey(VK_RETURN);
                        ExpectOnlyTheEditedCellChanged(value);
                        EXPECT_EQ(announcedOfEditedColumn(), 1);
                        EXPECT_EQ(ModifiedRows(), std::vector<int>{5});
                        if (!wide) {
                            history->Undo();
                            ExpectOnlyTheEditedCellChanged(editor.cell);
                        }
                    } else {
                        EXPECT_EQ(grid->IsEditMode(), !c.leavesGrid);
                        if (grid->IsEditMode()) {
                            ExpectFocusOnTheEditedCell();
                            SendKey(VK_ESCAPE);
                        }
                        ExpectOnlyTheEditedCellChanged(editor.cell);
                        EXPECT_EQ(announcedOfEditedColumn(), 0);
                        EXPECT_EQ(ModifiedRows(), std::vector<int>{});
                    }
                    EXPECT_EQ(grid->RowSpace().CheckConsistency(grid->RowCount()), "");
                }
    }
}

// A program call that changes the rows or the contents while the cell that showed "2,5" is
// edited, and what takes the change back before the cells are read (none: nothing).
struct TProgramChange {
    const char* what;
    std::function<void(TExtStringGrid&)> change;
    std::function<void(TExtStringGrid&)> undo = {};
};

// The ways a user leaves the edited cell once the program changed the grid around it.
struct TEditLeaving {
    const char* what;
    std::function<void(TExtStringGrid&)> leave;
};

const std::vector<TEditLeaving>& EditLeavings()
{
    static const std::vector<TEditLeaving> leavings = {
        {"Enter", [](TExtStringGrid&) { SendKey(VK_RETURN); }},
        {"Escape", [](TExtStringGrid&) { SendKey(VK_ESCAPE); }},
        {"a click on another cell",
         [](TExtStringGrid& g) {
             const TRect r = g.CellRect(g.ColCount() - 1, g.FixedRows());
             SendClick(&g, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
         }},
    };
    return leavings;
}

// The edit left after a program change: for every editor, change and way of leaving, a new
// grid with its history on Ctrl+Z, the edited cell opened and changed, the change made under
// the open editor, which it ends, and the editor left; then Check, given the editor and the
// value Enter stores from it.
class ExtGridEditUnderProgramChangeTest : public ExtGridEditUnderRowChangeTest {
protected:
    void LeaveEachAfter(const std::vector<TProgramChange>& Changes,
                        const std::function<void(const TEditorCase&, const std::string& Value)>& Check)
    {
        for (const TEditorCase& editor : EditorCases()) {
            SCOPED_TRACE(editor.what);
            const std::string value = ValueEnterStores(editor);
            for (const TProgramChange& change : Changes)
                for (const TEditLeaving& leaving : EditLeavings()) {
                    SCOPED_TRACE(std::string(change.what) + ", then " + leaving.what);
                    NewGrid();
                    KeyedUndoHistory(form, *grid);
                    OpenAndChange(editor);
                    change.change(*grid);
                    EXPECT_FALSE(grid->IsEditMode());
                    leaving.leave(*grid);
                    if (grid->IsEditMode()) SendKey(VK_ESCAPE);
                    if (change.undo) change.undo(*grid);
                    Check(editor, value);
                }
        }
    }
};

// The program sorts or groups the rows under an open editor: the rows that then stand at the
// editor's place are not the edited one. The edit ends into its own cell first, as for any
// change of the rows, and the value it stored is one step that Ctrl+Z takes back.
TEST_P(ExtGridEditUnderProgramChangeTest, ASortOrAGroupingUnderAnOpenEditorEndsItIntoItsOwnCell)
{
    using G = TExtStringGrid;
    const std::vector<TProgramChange> changes = {
        {"Sort", [](G& g) { g.Sort(1, sdDescending); }},
        {"QSort",
         [](G& g) {
             g.SortSettings()->Column = 1;
             g.SortSettings()->Direction = sdDescending;
             g.QSort();
         }},
        {"Group", [](G& g) { g.Group(3); }, [](G& g) { g.UnGroup(); }},
    };
    LeaveEachAfter(changes, [this](const TEditorCase& Editor, const std::string& Value) {
        ExpectOnlyTheEditedCellChanged(Value);
        SendKey('Z', {ssCtrl});
        ExpectOnlyTheEditedCellChanged(Editor.cell);
        EXPECT_EQ(grid->RowSpace().CheckConsistency(grid->RowCount()), "");
    });
}

// A load or Clear() replaces the contents under an open editor: the edit ends into its own
// old cell before they go, so that neither the typed value nor the text from before editing
// reaches the new contents, whichever way the user leaves the editor afterwards.
TEST_P(ExtGridEditUnderProgramChangeTest, ALoadOrAClearUnderAnOpenEditorLetsNothingOfTheEditIntoTheNewContents)
{
    // The file's fields are "fC.R"; the grid's own texts "C,R".
    const std::string file = testing::TempDir() + "edit_under_load.csv";
    {
        std::string text;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < ShapedGridCols; ++c)
                text += (c ? ";" : "") + std::string("f") + std::to_string(c) + "." + std::to_string(r);
            text += "\r\n";
        }
        std::ofstream(file, std::ios::binary) << text;
    }
    using G = TExtStringGrid;
    const std::vector<TProgramChange> replacements = {
        {"LoadFromCSV",
         [&file](G& g) {
             g.Delimiter = ';';
             g.LoadFromCSV(file, 0);
         }},
        {"Clear", [](G& g) { g.Clear(); }},
    };
    LeaveEachAfter(replacements, [this](const TEditorCase&, const std::string&) {
        for (int r = 0; r < grid->TotalRowCount(); ++r)
            for (int c = 0; c < grid->TotalColCount(); ++c) {
                const std::string text = grid->AllGridCells(c, r);
                EXPECT_TRUE(text.empty() || text[0] == 'f' || text.find(',') != std::string::npos)
                    << "stored cell " << c << "," << r << " holds \"" << text << "\"";
            }
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridEditUnderProgramChangeTest, testing::ValuesIn(AllGridShapes),
                         GridShapeParamName);

INSTANTIATE_TEST_SUITE_P(Shapes, ExtGridEditUnderRowChangeTest, testing::ValuesIn(AllGridShapes), GridShapeParamName);

} // namespace
