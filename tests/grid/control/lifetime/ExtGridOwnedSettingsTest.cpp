/*
 * Checks the settings objects each grid owns, using the GridOnForm fixture's grid and form. A new
 * grid has every object with its defaults. The control look's fixed gradient setters decide which
 * colours reach the grid's suite gradient fields. The sort row is limited by the grid's fixed
 * rows, and a visible floating footer may add a fixed footer row. Assign copies most settings
 * objects by value into the grid's own instances, while the control look and the floating footer
 * are not copied.
 */
#include <gtest/gtest.h>

#include "../../GridOnForm.h"
#include "grid/control/settings/ControlLook.h"
#include "grid/control/settings/DragDropSettings.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/control/settings/FilterDropDown.h"
#include "grid/control/settings/FloatingFooter.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/model/HTMLSettings.h"
#include "grid/control/settings/PrintSettings.h"
#include "grid/control/settings/ProgressAppearance.h"
#include "grid/foundation/settings/SortSettings.h"

namespace {

using ExtGridOwnedSettingsTest = GridOnForm;

TEST_F(ExtGridOwnedSettingsTest, NewGridOwnsEverySettingsObjectWithItsDefaults)
{
    // A sort column of -1 and an empty filter are a new grid's starting state.
    EXPECT_EQ(grid->SortSettings()->Column, -1);
    EXPECT_EQ(grid->Filter()->Count(), 0);
    EXPECT_EQ(grid->FilterDropDown()->Width, 150);
    EXPECT_EQ(grid->Grouping()->HeaderLineWidth, 2);
    EXPECT_EQ(grid->HTMLSettings()->Width, 100);
    EXPECT_EQ(grid->PrintSettings()->PageNumSep, "/");
    EXPECT_TRUE(grid->DragDropSettings()->ShowCells);
    EXPECT_EQ(grid->ControlLook()->ControlStyle(), TControlLook::csTheme);
    EXPECT_EQ(grid->ProgressAppearance()->Steps(), 11);
    // The floating footer is as high as a row.
    EXPECT_EQ(grid->FloatingFooter()->Height(), grid->DefaultRowHeight());
    EXPECT_EQ(grid->SuiteGradientHoverMirrorFrom, clNone);
    EXPECT_EQ(grid->SuiteGradientDownMirrorTo, clNone);
}

TEST_F(ExtGridOwnedSettingsTest, ControlLookGradientsReachTheGridAsTheLookDecides)
{
    TControlLook& look = *grid->ControlLook();
    const TColor from = grid->SuiteGradientFrom;
    // The look decides per colour whether to pass a value on. clNone on the fixed "from" leaves
    // the grid's colour as it was, but clNone on the mirror "from" clears the earlier red.
    look.SetFixedGradientFrom(clNone);
    EXPECT_EQ(grid->SuiteGradientFrom, from);
    look.SetFixedGradientMirrorFrom(clRed);
    look.SetFixedGradientMirrorFrom(clNone);
    EXPECT_EQ(grid->SuiteGradientMirrorFrom, clNone);
    look.SetFixedGradientTo(clBtnFace);
    // A system colour such as clBtnFace reaches the grid converted to RGB.
    EXPECT_EQ(grid->SuiteGradientTo, ColorToRGB(clBtnFace));
    look.SetFixedGradientHoverBorder(clLime);
    look.SetFixedGradientDownFrom(clRed);
    EXPECT_EQ(grid->SuiteGradientHoverBorder, clLime);
    EXPECT_EQ(grid->SuiteGradientDownFrom, clRed);
}

TEST_F(ExtGridOwnedSettingsTest, SortRowFollowsTheGridsFixedRows)
{
    // With the default fixed rows, row 1 is refused with EExtGridError and the sort row stays 0.
    // With three fixed rows, row 2 is accepted, so the sort row must lie inside the fixed rows.
    EXPECT_THROW(grid->SortSettings()->SetRow(1), EExtGridError);
    EXPECT_EQ(grid->SortSettings()->Row(), 0);
    grid->SetFixedRows(3);
    grid->SortSettings()->SetRow(2);
    EXPECT_EQ(grid->SortSettings()->Row(), 2);
}

TEST_F(ExtGridOwnedSettingsTest, VisibleFooterOfTheLastRowBecomesAFixedFooter)
{
    TFloatingFooter& footer = *grid->FloatingFooter();
    // In its default style a shown footer adds one fixed footer and hiding it removes that footer.
    // In fsColumnPreview style showing it adds none.
    footer.SetVisible(true);
    EXPECT_EQ(grid->FixedFooters, 1);
    footer.SetVisible(false);
    EXPECT_EQ(grid->FixedFooters, 0);
    footer.SetFooterStyle(fsColumnPreview);
    footer.SetVisible(true);
    EXPECT_EQ(grid->FixedFooters, 0);
}

TEST_F(ExtGridOwnedSettingsTest, AssignCopiesTheSettingsObjectsTheGridCopies)
{
    auto* source = new TExtStringGrid(&form);
    source->FilterDropDown()->Width = 77;
    source->Grouping()->Summary = true;
    source->PrintSettings()->JobName = "Job";
    source->Filter()->ColumnFilter(2).Condition = "x";
    source->HTMLSettings()->BorderSize = 4;
    source->SortSettings()->Column = 3;
    source->DragDropSettings()->OleCopyAlways = true;
    source->ProgressAppearance()->SetSteps(4);
    // The control look and the floating footer are the grid's own.
    source->ControlLook()->SetCheckSize(30);
    source->FloatingFooter()->SetColumn(2);

    // Setting column 2's filter condition created one filter entry, so the copy must hold exactly
    // that one entry. The control look keeps its check size of 15 and the footer keeps column 0.
    grid->Assign(*source);
    EXPECT_EQ(grid->FilterDropDown()->Width, 77);
    EXPECT_TRUE(grid->Grouping()->Summary);
    EXPECT_EQ(grid->PrintSettings()->JobName, "Job");
    ASSERT_EQ(grid->Filter()->Count(), 1);
    EXPECT_EQ(grid->Filter()->Items(0).Condition, "x");
    EXPECT_EQ(grid->HTMLSettings()->BorderSize, 4);
    EXPECT_EQ(grid->SortSettings()->Column, 3);
    EXPECT_TRUE(grid->DragDropSettings()->OleCopyAlways);
    EXPECT_EQ(grid->ProgressAppearance()->Steps(), 4);
    EXPECT_EQ(grid->ControlLook()->CheckSize(), 15);
    EXPECT_EQ(grid->FloatingFooter()->Column(), 0);
    // The grid keeps its own filter object and receives a copy of the entries, not the source's
    // object.
    EXPECT_NE(grid->Filter(), source->Filter());
}

} // namespace
