/*
 * Checks the extended grid's cell accessors on the GridOnForm fixture's grid. The first group
 * covers widths kept for hidden columns, property readers that create nothing, how rectangles,
 * disjunct picks and merges are counted as a selection, and row colours. It goes on with header
 * lookup, the base cell of a merge, rich text, cells and objects of hidden rows, per-cell fonts,
 * the application-wide HTML hint window and the sort cross reference. The second group checks the
 * stored-text forms that skip the display hook, recorded column order, gradients and the extended
 * current-cell accessors.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../GridOnForm.h"
#include "grid/control/panels/HTMLHintWindow.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/ui/Hints.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/StdCtrls.h"

namespace {

using ExtGridCellAccessorsTest = GridOnForm;

// ColWidths takes a display index and AllColWidths a real one. With real column 2 hidden, display
// column 2 is real column 3, so the 33 written to real 3 shows there, while the 70 written to the
// hidden column waits until it is unhidden.
TEST_F(ExtGridCellAccessorsTest, HiddenColumnsKeepTheWidthWrittenForThem)
{
    grid->SetColWidths(2, 50);
    grid->HideColumn(2);
    EXPECT_EQ(grid->AllColWidths(2), 50);
    grid->SetAllColWidths(2, 70);
    grid->SetAllColWidths(3, 33);
    EXPECT_EQ(grid->ColWidths(2), 33);
    grid->UnHideColumn(2);
    EXPECT_EQ(grid->ColWidths(2), 70);
    EXPECT_EQ(grid->AllColWidths(3), 33);
}

// Readers of a cell without a property record answer with defaults (clNone, false) and leave
// HasCellProperties false; the first writer, SetReadOnly here, creates the record.
TEST_F(ExtGridCellAccessorsTest, ReadersCreateNoPropertiesAndWritersDo)
{
    EXPECT_EQ(grid->Colors(1, 1), clNone);
    EXPECT_FALSE(grid->ReadOnly(1, 1));
    EXPECT_EQ(grid->FontColors(1, 1), clNone);
    EXPECT_FALSE(grid->HasCellProperties(1, 1));
    grid->SetReadOnly(1, 1, true);
    EXPECT_TRUE(grid->HasCellProperties(1, 1));
    EXPECT_TRUE(grid->ReadOnly(1, 1));
    // The record made for the read-only flag gives the cell no colour of its own, so Colors still
    // reads clNone.
    EXPECT_EQ(grid->Colors(1, 1), clNone);
}

// WideCells gives the decoded text: a text written with SetWideCells reads back unchanged, and a
// text stored through SetCells in the grid's encoded form reads back decoded rather than as its
// stored bytes.
TEST_F(ExtGridCellAccessorsTest, WideCellsReadTheDecodedText)
{
    grid->SetWideCells(1, 1, "Grüße");
    EXPECT_EQ(grid->WideCells(1, 1), "Grüße");
    grid->SetCells(1, 2, std::string("|\\") + '\0' + 'A' + '\x01' + '\x00');
    EXPECT_EQ(grid->WideCells(1, 2), "A\xC4\x80");
}

// Rectangle {1,2,3,3} spans columns 1 to 3 and rows 2 to 3, so 3 × 2 = 6 cells. SelectedCell walks
// down each column before moving right: index 1 is (1,3) and index 5 is the last cell, (3,3).
TEST_F(ExtGridCellAccessorsTest, SelectedCellsOfARectangleAreCountedColumnByColumn)
{
    grid->SetSelection({1, 2, 3, 3});
    EXPECT_EQ(grid->SelectedCellsCount(), 6);
    EXPECT_EQ(grid->SelectedCell(0), (TGridCoord{1, 2}));
    EXPECT_EQ(grid->SelectedCell(1), (TGridCoord{1, 3}));
    EXPECT_EQ(grid->SelectedCell(5), (TGridCoord{3, 3}));
    EXPECT_TRUE(grid->SelectedCells(2, 3));
    EXPECT_FALSE(grid->SelectedCells(4, 3));
}

// Under disjunct cell selection the picked cells form a list: picking (2,1) twice keeps one entry,
// and removing it moves (1,3) up to index 0.
TEST_F(ExtGridCellAccessorsTest, DisjunctSelectedCellsAreKeptOnceEach)
{
    grid->MouseActions()->SetDisjunctCellSelect(true);
    grid->SetSelectedCells(2, 1, true);
    grid->SetSelectedCells(2, 1, true);
    grid->SetSelectedCells(1, 3, true);
    EXPECT_EQ(grid->SelectedCellsCount(), 2);
    EXPECT_TRUE(grid->SelectedCells(2, 1));
    EXPECT_FALSE(grid->SelectedCells(1, 1));
    grid->SetSelectedCells(2, 1, false);
    EXPECT_EQ(grid->SelectedCellsCount(), 1);
    EXPECT_EQ(grid->SelectedCell(0), (TGridCoord{1, 3}));
    grid->ClearSelectedCells();
    EXPECT_EQ(grid->SelectedCellsCount(), 0);
}

// Rows 2 to 4 give three rows and columns 1 to 3 give three columns; SelectedRow answers -1 on
// either side of that range. With one fixed footer in 12 rows, row 11 is the footer, so a
// selection of rows 9 to 11 counts only 2.
TEST_F(ExtGridCellAccessorsTest, SelectedRowsAndColumnsOfARectangleWidenOverMergedCorners)
{
    grid->SetRowCount(12);
    grid->SetSelection({1, 2, 3, 4});
    EXPECT_EQ(grid->SelectedRowCount(), 3);
    EXPECT_EQ(grid->SelectedColCount(), 3);
    EXPECT_EQ(grid->SelectedRow(0), 2);
    EXPECT_EQ(grid->SelectedRow(2), 4);
    EXPECT_EQ(grid->SelectedRow(3), -1);
    EXPECT_EQ(grid->SelectedRow(-1), -1);

    grid->SetFixedFooters(1);
    grid->SetSelection({1, 9, 1, 11});
    EXPECT_EQ(grid->SelectedRowCount(), 2) << "the footer row is left out";
    grid->SetFixedFooters(0);

    // The merge covers rows 6 to 8 of column 1. A selection ending on it (4 to 6) widens to rows 4
    // to 8, five rows; one starting on it (6 to 7) counts rows 6 to 8, three rows.
    grid->MergeCells(1, 6, 1, 3);
    grid->SetSelection({1, 4, 1, 6});
    EXPECT_EQ(grid->SelectedRowCount(), 5) << "a merge at the bottom corner adds its rows";
    grid->SetSelection({1, 6, 1, 7});
    EXPECT_EQ(grid->SelectedRowCount(), 3) << "a merge at the top corner counts its height";
    // This merge spans columns 3 and 4, so selecting columns 2 to 3 widens to columns 2 to 4.
    grid->MergeCells(3, 1, 2, 1);
    grid->SetSelection({2, 1, 3, 1});
    EXPECT_EQ(grid->SelectedColCount(), 3);
}

// With disjunct row selection, SelectedRow returns the rows in the order they were picked, 7
// before 3, not sorted.
TEST_F(ExtGridCellAccessorsTest, DisjunctSelectedRowsAreTheRowsPickedOneByOne)
{
    grid->SetRowCount(12);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->SetRowSelect(7, true);
    grid->SetRowSelect(3, true);
    EXPECT_EQ(grid->SelectedRowCount(), 2);
    EXPECT_EQ(grid->SelectedRow(0), 7);
    EXPECT_EQ(grid->SelectedRow(1), 3);
    EXPECT_EQ(grid->SelectedRow(2), -1);
}

// A colour given to a row goes to every cell from the fixed columns on; taking it away
// again leaves the cells' other settings, a read-only flag here, as they were.
TEST_F(ExtGridCellAccessorsTest, RowColoursComeAndGoWithoutTakingOtherSettings)
{
    // Each case pairs a row-colour setter with the per-cell reader it feeds, called through member
    // pointers, so one loop checks all three colour kinds.
    const struct {
        const char* what;
        void (TExtStringGrid::*write)(int, TColor);
        TColor (TExtStringGrid::*read)(int, int) const;
    } cases[] = {
        {"RowColor", &TExtStringGrid::SetRowColor, &TExtStringGrid::Colors},
        {"RowColorTo", &TExtStringGrid::SetRowColorTo, &TExtStringGrid::ColorsTo},
        {"RowFontColor", &TExtStringGrid::SetRowFontColor, &TExtStringGrid::FontColors},
    };
    // With column 3 hidden, the colour must still reach every shown column, checked as display
    // columns 1 to 4.
    grid->HideColumn(3);
    for (const auto& c : cases) {
        // The read-only flag is set again each round so the final check shows whether clearing the
        // row colour kept the cell's other settings.
        grid->SetReadOnly(2, 1, true);
        (grid->*c.write)(1, clRed);
        for (int col : {1, 2, 3, 4})
            EXPECT_EQ((grid->*c.read)(col, 1), clRed) << c.what << " column " << col;
        // Column 0 is fixed and is left out of the row colour; row 2 was never coloured.
        EXPECT_EQ((grid->*c.read)(0, 1), clNone) << c.what;
        EXPECT_EQ((grid->*c.read)(1, 2), clNone) << c.what;
        (grid->*c.write)(1, clNone);
        for (int col : {1, 2, 3, 4})
            EXPECT_EQ((grid->*c.read)(col, 1), clNone) << c.what << " column " << col;
        EXPECT_TRUE(grid->ReadOnly(2, 1)) << c.what;
    }
}

// The readers answer with defaults (left alignment, size 0, empty name and styles) without
// creating a record; after the writers run they return what was written.
TEST_F(ExtGridCellAccessorsTest, CellPropertyReadersGiveTheDefaultsOfACellWithout)
{
    EXPECT_EQ(grid->Alignments(1, 1), taLeftJustify);
    EXPECT_EQ(grid->FontSizes(1, 1), 0);
    EXPECT_EQ(grid->FontNames(1, 1), "");
    EXPECT_TRUE(grid->FontStyles(1, 1).Empty());
    EXPECT_FALSE(grid->HasCellProperties(1, 1));
    grid->SetAlignments(1, 1, taRightJustify);
    grid->SetFontSizes(1, 1, 12);
    grid->SetFontNames(1, 1, "Tahoma");
    grid->SetFontStyles(1, 1, TFontStyles{fsBold});
    EXPECT_EQ(grid->Alignments(1, 1), taRightJustify);
    EXPECT_EQ(grid->FontSizes(1, 1), 12);
    EXPECT_EQ(grid->FontNames(1, 1), "Tahoma");
    EXPECT_TRUE(grid->FontStyles(1, 1).Contains(fsBold));
    // WordWraps of an untouched cell reads true and, unlike the readers above, leaves cell (2,2)
    // with a property record.
    EXPECT_TRUE(grid->WordWraps(2, 2));
    EXPECT_TRUE(grid->HasCellProperties(2, 2));
}

// ColumnByHeader compares the whole row-0 text with case, so "name" and "Nam" find nothing, and it
// returns the real index of hidden column 3.
TEST_F(ExtGridCellAccessorsTest, HeadersAreFoundExactlyHiddenColumnsIncluded)
{
    grid->SetCells(1, 0, "Name");
    grid->SetCells(3, 0, "Value");
    grid->HideColumn(3);
    EXPECT_EQ(grid->ColumnByHeader("Value"), 3);
    EXPECT_EQ(grid->ColumnByHeader("Name"), 1);
    EXPECT_EQ(grid->ColumnByHeader("name"), -1);
    EXPECT_EQ(grid->ColumnByHeader("Nam"), -1);
}

// Focusing (2,2) inside the merge based at (1,1) makes CurrentCell read the base; SetCurrentCell
// writes the base and the covered cell stays empty.
TEST_F(ExtGridCellAccessorsTest, CurrentCellIsTheBaseCellOfItsMerge)
{
    grid->SetCells(1, 1, "base");
    grid->MergeCells(1, 1, 2, 2);
    grid->FocusCell(2, 2);
    EXPECT_EQ(grid->CurrentCell(), "base");
    grid->SetCurrentCell("new");
    EXPECT_EQ(grid->GridCells(1, 1), "new");
    EXPECT_EQ(grid->GridCells(2, 2), "");
}

// A plain cell loads as its text; what the rich edit gives back is an RTF document that
// loads as the same text again.
TEST_F(ExtGridCellAccessorsTest, RichTextCellsTravelAsRtf)
{
    // The text holds a CR LF, a non-ASCII letter and braces, which RTF treats specially.
    // LinesInCell counts the break as two lines.
    const std::string text = "first\r\nsecond \u00FC {x}";
    grid->SetCells(1, 2, text);
    EXPECT_EQ(grid->LinesInCell(1, 2), 2);
    TRichEdit edit(&form);
    edit.SetParent(&form);
    grid->CellToRich(1, 2, &edit);
    EXPECT_EQ(edit.Text(), text);
    grid->RichToCell(2, 2, &edit);
    // rfind with start 0 tests for the prefix, so the stored text must begin as an RTF document.
    EXPECT_EQ(grid->Cells(2, 2).rfind("{\\rtf1", 0), 0u);
    // Emptying the source cell and loading it clears the edit, so the text loaded next can only
    // come from the RTF stored in (2,2).
    grid->SetCells(1, 2, "");
    grid->CellToRich(1, 2, &edit);
    EXPECT_EQ(edit.Text(), "");
    grid->CellToRich(2, 2, &edit);
    EXPECT_EQ(edit.Text(), text);
}

// A hidden row's cell list grows to the column written; a negative column writes nothing.
TEST_F(ExtGridCellAccessorsTest, AllCellsOfHiddenRowsGrowAndRefuseNegativeColumns)
{
    // Column 8 lies beyond the grid's columns, yet the hidden row's list grows to hold it. A
    // negative column is ignored and reads back empty, on both hidden row 2 and shown row 3.
    grid->SetCells(1, 2, "b");
    grid->HideRow(2);
    grid->SetAllCells(8, 2, "far");
    grid->SetAllCells(-1, 2, "nowhere");
    EXPECT_EQ(grid->AllCells(8, 2), "far");
    EXPECT_EQ(grid->AllCells(-1, 2), "");
    EXPECT_EQ(grid->AllCells(-1, 3), "");
    EXPECT_EQ(grid->AllCells(1, 2), "b");
}

// A hidden row keeps a cell's object in the cell's properties, so the row comes back with
// the object where Objects reads it and with the cell's other settings.
TEST_F(ExtGridCellAccessorsTest, AllObjectsOfHiddenRowsComeBackWithTheirRows)
{
    // SetColors before hiding gives (1,2) a property record, so the object written to it while
    // hidden must share the record with the colour.
    TObject coloured, plain, shown;
    grid->SetColors(1, 2, clRed);
    grid->HideRow(2);
    grid->SetAllObjects(1, 2, &coloured);
    grid->SetAllObjects(2, 2, &plain);
    // Outside the grid's columns there is no cell to hold an object.
    grid->SetAllObjects(grid->TotalColCount(), 2, &plain);
    // Together with the write at TotalColCount just above, a column outside the grid stores
    // nothing, and both read back nullptr, as does column 3, never written.
    grid->SetAllObjects(-1, 2, &plain);
    grid->SetAllObjects(1, 3, &shown);
    EXPECT_EQ(grid->AllObjects(1, 2), &coloured);
    EXPECT_EQ(grid->AllObjects(2, 2), &plain);
    EXPECT_EQ(grid->AllObjects(3, 2), nullptr);
    EXPECT_EQ(grid->AllObjects(grid->TotalColCount(), 2), nullptr);
    EXPECT_EQ(grid->AllObjects(-1, 2), nullptr);
    // While real row 2 is hidden, display row 2 is real row 3, so Objects(1,2) reads the object
    // written through AllObjects(1,3).
    EXPECT_EQ(grid->Objects(1, 2), &shown);
    EXPECT_EQ(grid->AllObjects(1, 3), &shown);
    // Unhiding returns real row 2 to display row 2 with its object and colour, and real row 3's
    // object moves to display row 3.
    grid->UnHideRow(2);
    EXPECT_EQ(grid->Objects(1, 2), &coloured);
    EXPECT_EQ(grid->Colors(1, 2), clRed);
    EXPECT_EQ(grid->Objects(2, 2), &plain);
    EXPECT_EQ(grid->Objects(1, 3), &shown);
}

// A cell without its own font answers with the grid's Font object itself; after SetFonts it has a
// separate font with the given name, size, style and colour, and FontSizes reads the same size.
TEST_F(ExtGridCellAccessorsTest, FontsAreTheGridsFontUntilACellHasItsOwn)
{
    EXPECT_EQ(grid->Fonts(1, 1), grid->Font());
    TFont font;
    font.SetName("Courier New");
    font.SetSize(14);
    font.SetStyle({fsBold});
    font.SetColor(clBlue);
    grid->SetFonts(1, 1, font);
    const TFont* cell = grid->Fonts(1, 1);
    EXPECT_NE(cell, grid->Font());
    EXPECT_EQ(cell->Name(), "Courier New");
    EXPECT_EQ(cell->Size(), 14);
    EXPECT_EQ(cell->Style(), TFontStyles{fsBold});
    EXPECT_EQ(cell->Color(), clBlue);
    EXPECT_EQ(grid->FontSizes(1, 1), 14);
    EXPECT_EQ(grid->Fonts(2, 1), grid->Font());
}

// The hint-window class is set on Application, not on the grid, so it reaches every hint of the
// program. Turning the option off clears it, which also keeps other tests from inheriting it.
TEST_F(ExtGridCellAccessorsTest, UseHTMLHintsSetsTheHintWindowOfTheWholeApplication)
{
    grid->SetUseHTMLHints(true);
    ASSERT_TRUE(Application->HintWindowClass());
    const std::unique_ptr<THintWindow> window(Application->HintWindowClass()(nullptr));
    EXPECT_NE(dynamic_cast<THTMLHintWindow*>(window.get()), nullptr);
    grid->SetUseHTMLHints(false);
    EXPECT_FALSE(Application->HintWindowClass());
}

// Rows sorted since InitSortXRef are still found by the place they had before.
TEST_F(ExtGridCellAccessorsTest, UnSortedCellsFindRowsByTheirPlaceBeforeSorting)
{
    // Rows 1 to 4 hold c, a, d, b. Before InitSortXRef there is no record, and UnSortedRowIndex
    // maps 3 to itself.
    grid->SetRowCount(5);
    const char* values[] = {"c", "a", "d", "b"};
    for (int r = 1; r <= 4; ++r)
        grid->SetCells(1, r, values[r - 1]);
    EXPECT_EQ(grid->UnSortedRowIndex(3), 3);
    // After recording and sorting, rows 1 to 4 read a, b, c, d. Row 1 before sorting held c, now
    // on row 3, so UnSortedRowIndex(1) is 3. Row 1 now holds a, which came from row 2, so
    // SortedRowIndex(1) is 2.
    grid->InitSortXRef();
    grid->SortSettings()->Direction = sdAscending;
    grid->SortByColumn(1);
    ASSERT_EQ(grid->Cells(1, 1), "a");
    EXPECT_EQ(grid->UnSortedCells(1, 1), "c");
    EXPECT_EQ(grid->UnSortedCells(1, 3), "d");
    EXPECT_EQ(grid->UnSortedRowIndex(1), 3);
    EXPECT_EQ(grid->SortedRowIndex(1), 2);
    // Row 4 before sorting held b, now on row 2, so the new text lands there.
    grid->SetUnSortedCells(1, 4, "B");
    EXPECT_EQ(grid->Cells(1, 2), "B");
    // Rows beyond the recorded ones are read where they are; nothing is written outside
    // the grid.
    EXPECT_EQ(grid->UnSortedCells(1, 9), grid->Cells(1, 9));
    // An index beyond the recorded rows maps to RowCount, one past the last row, so the write that
    // follows lands outside the grid and row 7 still reads empty.
    EXPECT_EQ(grid->UnSortedRowIndex(7), grid->RowCount());
    grid->SetUnSortedCells(1, 7, "nowhere");
    EXPECT_EQ(grid->UnSortedCells(1, 7), "");
}

} // namespace

namespace {

using ExtGridStoredCellsTest = GridOnForm;

// The stored forms skip the display hook, and a hidden row's cell list does not grow by them.
TEST_F(ExtGridStoredCellsTest, AllGridCellsReadAndWriteTheStoredTexts)
{
    // The display hook appends "!", so the results show which readers pass through it: AllCells
    // does, AllGridCells does not, for shown and hidden rows alike.
    grid->OnGetDisplText = [](TObject*, int, int, std::string& Value) { Value += "!"; };
    grid->SetCells(1, 1, "shown");
    grid->SetCells(1, 2, "hidden");
    grid->HideRow(2);
    EXPECT_EQ(grid->AllGridCells(1, 1), "shown");
    EXPECT_EQ(grid->AllCells(1, 1), "shown!");
    EXPECT_EQ(grid->AllGridCells(1, 2), "hidden");
    EXPECT_EQ(grid->AllCells(1, 2), "hidden!");
    EXPECT_EQ(grid->AllGridCells(-1, 2), "");
    grid->SetAllGridCells(1, 2, "kept");
    EXPECT_EQ(grid->AllGridCells(1, 2), "kept");
    // Unlike SetAllCells, SetAllGridCells does not grow a hidden row's list: column 40 throws
    // EListError and leaves nothing stored.
    EXPECT_THROW(grid->SetAllGridCells(40, 2, "far"), EListError);
    EXPECT_EQ(grid->AllGridCells(40, 2), "");
    // Real row 3 is shown as display row 2 while row 2 is hidden. GridCells reads the stored text
    // there, and AllWideCells reads it decoded and through the hook.
    grid->SetAllGridCells(2, 3, "\u00E4 shown");
    EXPECT_EQ(grid->GridCells(2, 2), "\u00E4 shown");
    EXPECT_EQ(grid->AllWideCells(2, 3), "\u00E4 shown!");
}

// Columns 0 to 4 hold A to E. After SetColumnOrder records the order and C moves from column 2 to
// column 4, OriginalCells(2,…) still reaches C, and writing through it changes column 4.
TEST_F(ExtGridStoredCellsTest, OriginalCellsFollowTheRecordedColumns)
{
    for (int c = 0; c < 5; ++c)
        grid->SetCells(c, 1, std::string(1, char('A' + c)));
    EXPECT_EQ(grid->OriginalCells(2, 1), "C");
    grid->SetColumnOrder();
    grid->MoveColumn(2, 4);
    EXPECT_EQ(grid->Cells(4, 1), "C");
    EXPECT_EQ(grid->OriginalCells(2, 1), "C");
    grid->SetOriginalCells(2, 1, "c");
    EXPECT_EQ(grid->Cells(4, 1), "c");
}

// Gradients reads vertical without creating a record; with no editor handler, CurrentEditor is the
// normal editor.
TEST_F(ExtGridStoredCellsTest, GradientsAndTheCurrentEditor)
{
    EXPECT_EQ(grid->Gradients(1, 1), GradientVertical);
    EXPECT_FALSE(grid->HasCellProperties(1, 1));
    grid->SetGradients(1, 1, GradientHorizontal);
    EXPECT_EQ(grid->Gradients(1, 1), GradientHorizontal);
    EXPECT_EQ(grid->CurrentEditor(), edNormal);
}

// The extended form reads the shown text and stores a value as the editor would.
TEST_F(ExtGridStoredCellsTest, CurrentCellExGoesThroughTheBaseCellOfItsMerge)
{
    // The hook wraps shown text in angle brackets. The extended reader returns the wrapped text of
    // the merge's base (1,1), while the extended writer stores the value unwrapped in the base;
    // outside a merge it writes the focused cell.
    grid->SetOptions(grid->Options() + goEditing);
    grid->OnGetDisplText = [](TObject*, int, int, std::string& Value) { Value = "<" + Value + ">"; };
    grid->SetCells(1, 1, "base");
    grid->MergeCells(1, 1, 2, 2);
    grid->FocusCell(2, 2);
    EXPECT_EQ(grid->GetCurrentCellEx(), "<base>");
    grid->SetCurrentCellEx("new");
    EXPECT_EQ(grid->GridCells(1, 1), "new");
    EXPECT_EQ(grid->GridCells(2, 2), "");
    grid->FocusCell(3, 3);
    grid->SetCurrentCellEx("plain");
    EXPECT_EQ(grid->GridCells(3, 3), "plain");
}

} // namespace
