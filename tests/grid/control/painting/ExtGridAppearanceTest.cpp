/*
 * Checks grid behaviour that needs no painting: setters that clamp or map their values, the
 * switches the spreadsheet setter leaves on, the selection event, a synchronised grid being
 * deleted, and tooltip balloons built from the cell text or from a balloon added to one cell.
 * gtest builds a new fixture for each test, so settings made in one test do not carry into the
 * next. Balloons are read through BalloonTextAt at a point 2 pixels inside a cell, and
 * OnCellBalloon may change the title, text and icon before they are returned.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/control/settings/BalloonSettings.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/model/SyncGrid.h"
#include "platform/rtl/SysUtils.h"

namespace {

using ExtGridAppearanceTest = GridOnForm;

TEST_F(ExtGridAppearanceTest, WritersKeepTheirValuesInRange)
{
    // The mixer factor is clamped to 0..100: 150 is stored as 100, -5 as 0, and 30 passes
    // unchanged.
    const struct {
        int written, stored;
    } factors[] = {{150, 100}, {-5, 0}, {30, 30}};
    for (const auto& f : factors) {
        grid->SetSelectionColorMixerFactor(f.written);
        EXPECT_EQ(grid->SelectionColorMixerFactor, f.stored) << f.written;
    }
    // Each vertical alignment reads back through VAlignmentFlag as its own flag; top gives zero.
    const struct {
        TVAlignment value;
        unsigned flag;
    } alignments[] = {{vtaBottom, 8}, {vtaCenter, 4}, {vtaTop, 0}};
    for (const auto& a : alignments) {
        grid->SetVAlignment(a.value);
        EXPECT_EQ(grid->VAlignmentFlag(), a.flag) << a.value;
    }
}

TEST_F(ExtGridAppearanceTest, ASpreadSheetSelectsRangesAndEditsWhateverTheValue)
{
    // Even with false passed, range selection, the resizer, smart clipboard, editing and
    // range-select-and-edit are all expected to be on.
    grid->SetSpreadSheet(false);
    EXPECT_TRUE(grid->SelectionRectangle);
    EXPECT_TRUE(grid->SelectionResizer);
    EXPECT_TRUE(grid->Navigation()->AllowSmartClipboard);
    EXPECT_TRUE(grid->Options().Contains(goEditing));
    EXPECT_TRUE(grid->Options().Contains(goRangeSelect));
    EXPECT_TRUE(grid->MouseActions()->RangeSelectAndEdit);
}

TEST_F(ExtGridAppearanceTest, SelectionChangesAreReportedAndMarked)
{
    std::vector<int> seen;
    // The handler receives left, top, right, bottom; SelectRange(1, 3, 2, 4) must report {1, 2, 3,
    // 4}, so its arguments come in the order left, right, top, bottom.
    grid->OnSelectionChanged = [&](TObject*, int l, int t, int r, int b) { seen = {l, t, r, b}; };
    grid->SelectRange(1, 3, 2, 4);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ExtGridAppearanceTest, ARemovedSynchronisedGridIsUnset)
{
    // The other grid is deleted while the sync link still points to it; the link must then read
    // back as null rather than keep the dead pointer.
    auto* other = new TStringGrid(&form);
    grid->SyncGrid()->SetGrid(other);
    delete other;
    EXPECT_EQ(grid->SyncGrid()->Grid(), nullptr);
}

TEST_F(ExtGridAppearanceTest, BalloonsShowTheCellTextShortenedAndOnlyWhenEnabled)
{
    const TRect cell = grid->CellRect(2, 3);
    const TPoint inside{cell.Left + 2, cell.Top + 2};
    // The text starts with a line break and a tab; balloons are off by default, so nothing is
    // returned yet.
    grid->SetCells(2, 3, "\r\n\tfirst\tsecond");
    EXPECT_FALSE(grid->BalloonTextAt(inside));

    grid->Balloon()->SetEnable(true);
    auto balloon = grid->BalloonTextAt(inside);
    ASSERT_TRUE(balloon);
    // The leading break and tab end up as a single space and the inner tab as one space; with no
    // title given the title is a single space.
    EXPECT_EQ(balloon->Text, " first second");
    EXPECT_EQ(balloon->Title, " ");
    EXPECT_EQ(balloon->Icon, TExtStringGrid::biInfo);
    // LastBalloonPos keeps the cell's place (column 2, row 3), not the mouse point.
    EXPECT_EQ(grid->LastBalloonPos(), (TPoint{2, 3}));

    std::string longText;
    // 3000 two-byte characters, 6000 bytes, so a byte count would cut at a different place.
    for (int i = 0; i < 3000; ++i)
        longText += "\xC3\xA9"; // counted as characters, not bytes
    grid->SetCells(2, 3, longText);
    grid->OnCellBalloon = [](TObject*, int col, int row, std::string& title, std::string&, int&) {
        title = std::string(120, 'T') + std::to_string(col) + std::to_string(row);
    };
    balloon = grid->BalloonTextAt(inside);
    // The text is cut to its first 2045 characters, Copy counting from 1, plus "..."; the
    // handler's title of 120 'T' plus "23" is cut to 97 characters plus "...".
    EXPECT_EQ(balloon->Text, Copy(longText, 1, 2045) + "...");
    EXPECT_EQ(balloon->Title, std::string(97, 'T') + "...");
}

// A balloon of its own gives a cell's tooltip its title, text and icon, and the application
// may still change them; a hidden column before it changes nothing.
TEST_F(ExtGridAppearanceTest, ACellsOwnBalloonGivesTitleTextAndIcon)
{
    grid->Balloon()->SetEnable(true);
    grid->SetCells(3, 3, "cell text");
    grid->AddBalloon(3, 3, "Title", "Body", biWarning);
    // The second pass hides column 1, so the cell is shown at display column 2, yet the handler
    // must still be asked about the stored cell (3, 3).
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // The column stays hidden after the loop, so the last check also probes display column 2.
        if (hidden) grid->HideColumn(1);
        const int shown = hidden ? 2 : 3;
        const TRect cell = grid->CellRect(shown, 3);
        std::vector<int> asked;
        // The handler already sees the title, text and icon given to AddBalloon.
        grid->OnCellBalloon = [&](TObject*, int col, int row, std::string& title, std::string& text, int& icon) {
            asked = {col, row};
            EXPECT_EQ(title, "Title");
            EXPECT_EQ(text, "Body");
            EXPECT_EQ(icon, biWarning);
        };
        const auto balloon = grid->BalloonTextAt({cell.Left + 2, cell.Top + 2});
        ASSERT_TRUE(balloon);
        EXPECT_EQ(balloon->Title, "Title");
        EXPECT_EQ(balloon->Text, "Body");
        EXPECT_EQ(balloon->Icon, biWarning);
        EXPECT_EQ(asked, (std::vector<int>{3, 3}));
    }
    // A handler that changes title and icon but leaves the text overrides the cell's own balloon
    // for those two only.
    grid->OnCellBalloon = [](TObject*, int, int, std::string& title, std::string&, int& icon) {
        title = "Changed";
        icon = biError;
    };
    const TRect cell = grid->CellRect(2, 3);
    const auto balloon = grid->BalloonTextAt({cell.Left + 2, cell.Top + 2});
    EXPECT_EQ(balloon->Title, "Changed");
    EXPECT_EQ(balloon->Text, "Body");
    EXPECT_EQ(balloon->Icon, biError);
}

} // namespace
