#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "../FormControlPoint.h"
#include "../../LockedCellCases.h"
#include "../../UndoKeys.h"
#include "grid/control/cellcontrols/CellFormControls.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/foundation/model/MouseActions.h"
#include "platform/ui/Input.h"

// A click on a control that a cell draws, Space on it, or the editor of a form control in its
// markup changes the cell for the user: a locked cell keeps its text and the history stays
// as it was, whichever way the cell is locked and whatever the grid's shape; an unlocked cell
// takes the change, and one Ctrl+Z gives every stored cell back its text from before.

namespace {

const char kFormCheck[] = "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"FALSE\" WIDTH=\"20\">";
const char kFormEdit[] = "<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"abc\" WIDTH=\"80\">";
const char kFormRadios[] = "<CONTROL TYPE=\"RADIO\" ID=\"r1\" VALUE=\"TRUE\" WIDTH=\"20\"> "
                           "<CONTROL TYPE=\"RADIO\" ID=\"r2\" VALUE=\"FALSE\" WIDTH=\"20\">";

class CellControlClicks : public LockedShapeTest {
protected:
    void SetUp() override
    {
        LockedShapeTest::SetUp();
        grid->ControlLook()->SetControlStyle(TControlLook::csClassic);
    }

    // The place of the control's cell: the cell that showed "2,5" before the control came.
    TPoint home{-1, -1};

    TRect HomeRect() const { return grid->CellRect(home.X, home.Y); }
    int HomeRealCol() const { return grid->RealColIndex(home.X); }

    // The height of one option of a radio group, as it is painted.
    int RadioItemHeight() const
    {
        TBitmap measure(1, 1);
        measure.Canvas()->Font()->Assign(*grid->Font());
        return std::max(grid->ControlLook()->RadioSize(), measure.Canvas()->TextHeight("gh"));
    }

    void GiveHomeRoom()
    {
        grid->SetRowHeights(home.Y, 60);
        grid->SetColWidths(home.X, 160);
    }

    // A control the program puts into the home cell, with the text the cell then holds,
    // and the user's action on it, with the text it leaves.
    struct TControlCase {
        const char* action;
        std::function<void()> add;
        std::string textBefore;
        std::function<void()> use;
        std::string textAfter;
    };

    void AddRadioGroup()
    {
        TStringList* captions = grid->CreateRadio(HomeRealCol(), home.Y, 0, -1);
        ASSERT_NE(captions, nullptr);
        for (const char* caption : {"north", "south"})
            captions->Add(caption);
    }

    void ClickHome(int DX, int DY)
    {
        const TRect cell = HomeRect();
        SendClick(grid, cell.Left + DX, cell.Top + DY);
    }

    void ClickFormControl(const std::string& ID)
    {
        const TPoint at = FormControlCentre(*grid, home, ID);
        SendClick(grid, at.X, at.Y);
    }

    std::vector<TControlCase> Cases()
    {
        const auto nothing = [] {};
        std::vector<TControlCase> cases = {
            {"a click on a radio group's second option", [this] { AddRadioGroup(); }, "north",
             [this] { ClickHome(5, RadioItemHeight() * 3 / 2); }, "south"},
            {"Space on a radio group", [this] { AddRadioGroup(); }, "north",
             [this] {
                 grid->FocusCell(home.X, home.Y);
                 SendKey(VK_SPACE);
             },
             "south"},
            // Half a star per 9 pixels: the click lands on the fifth half star; the grid writes
            // the value in its number format, two decimals.
            {"a click on a rating's third star",
             [this] { grid->AddRating(HomeRealCol(), home.Y, 5, clYellow, clGray); }, "1",
             [this] { ClickHome(48, HomeRect().Height() / 2); }, "2.50"},
            {"a click on a form check box", nothing, kFormCheck, [this] { ClickFormControl("c"); },
             "<CONTROL TYPE=\"CHECK\" ID=\"c\" VALUE=\"TRUE\" WIDTH=\"20\">"},
            {"a click on a form radio button", nothing, kFormRadios, [this] { ClickFormControl("r2"); },
             "<CONTROL TYPE=\"RADIO\" ID=\"r1\" VALUE=\"FALSE\" WIDTH=\"20\"> "
             "<CONTROL TYPE=\"RADIO\" ID=\"r2\" VALUE=\"TRUE\" WIDTH=\"20\">"},
            {"F2 into a form edit box, End, a key and Enter", nothing, kFormEdit,
             [this] {
                 grid->FocusCell(home.X, home.Y);
                 SendKey(VK_F2, {}, grid);
                 SendKey(VK_END, {}, grid->EditControlBox());
                 SendText("x", grid->EditControlBox());
                 SendKey(VK_RETURN, {}, grid->EditControlBox());
             },
             "<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"abcx\" WIDTH=\"80\">"},
            {"a click on a data check box", [this] { grid->AddCheckBox(HomeRealCol(), home.Y, false, true); },
             "N", [this] { ClickHome(8, 8); }, "Y"},
        };
        // A column grid's header rows are read-only: its header boxes take no click.
        if (!GetParam().Lock.ColumnGrid)
            cases.push_back({"a click on the header's box that checks the column",
                             [this] {
                                 grid->MouseActions()->CheckAllCheck = true;
                                 grid->AddCheckBox(HomeRealCol(), 0, false, false);
                                 grid->AddCheckBox(HomeRealCol(), home.Y, false, true);
                             },
                             "N",
                             [this] {
                                 const TRect header = grid->CellRect(home.X, 0);
                                 SendClick(grid, header.Left + 8, header.Top + 8);
                             },
                             "Y"});
        return cases;
    }

    // Starts the grid afresh and puts the case's control into the home cell; false when the
    // shape shows no "2,5".
    bool Prepare(const TControlCase& Case)
    {
        grid->SetParent(nullptr);
        SetUp();
        home = DisplayCellShowing(*grid, "2,5");
        if (home.X < 0) return false;
        GiveHomeRoom();
        grid->SetCells(HomeRealCol(), home.Y, Case.textBefore);
        Case.add();
        EXPECT_EQ(grid->Cells(HomeRealCol(), home.Y), Case.textBefore) << "the control keeps the cell's text";
        return true;
    }

    // Every stored cell as it should be once the home cell holds Text.
    TStoredCells WithHomeText(const TStoredCells& Cells, const std::string& Text) const
    {
        TStoredCells changed = Cells;
        changed[static_cast<size_t>(grid->RealRowIndex(home.Y))][static_cast<size_t>(HomeRealCol())] = Text;
        return changed;
    }
};

TEST_P(CellControlClicks, ALockedCellIsNeverChangedThroughItsControls)
{
    for (const TControlCase& c : Cases()) {
        SCOPED_TRACE(c.action);
        if (!Prepare(c)) GTEST_SKIP() << "the shape shows no row 5";
        ASSERT_TRUE(LockCellShowing(c.textBefore));
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        const TStoredCells before = StoredCellsOf(*grid);
        c.use();
        ExpectStoredCellsAre(*grid, before, "after the action on the locked cell");
        EXPECT_FALSE(history->CanUndo()) << "no step was recorded";
    }
}

TEST_P(CellControlClicks, AChangeThroughAControlIsOneStepThatOneUndoTakesBack)
{
    for (const TControlCase& c : Cases()) {
        SCOPED_TRACE(c.action);
        if (!Prepare(c)) GTEST_SKIP() << "the shape shows no row 5";
        TExtGridUndoRedo* history = KeyedUndoHistory(form, *grid);
        const TStoredCells before = StoredCellsOf(*grid);
        c.use();
        ExpectStoredCellsAre(*grid, WithHomeText(before, c.textAfter), "after the action");
        SendKey('Z', TShiftState{ssCtrl});
        ExpectStoredCellsAre(*grid, before, "after one undo");
        EXPECT_FALSE(history->CanUndo()) << "the action was one step";
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, CellControlClicks, testing::ValuesIn(AllLockedShapes()),
                         LockedShapeParamName);

} // namespace
