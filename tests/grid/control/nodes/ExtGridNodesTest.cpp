/*
 * Tests the grid's nodes on a ten-row grid whose rows read "r0" to "r9" in column 1. The tests
 * add, contract, expand and remove nodes, then check levels, parents, spans and which rows are
 * shown. Further tests cover how nodes interact with hidden, moved and inserted rows, check boxes,
 * selection, glyph hits and keys. Tests that loop over cases call SetUp again so no case inherits
 * another's nodes. The row numbers passed differ: GetNodeState and GetParentRow read display rows,
 * while ContractNode is once handed a real row through RealRowIndex.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../NamedRowsGrid.h"
#include "grid/control/settings/CellNode.h"
#include "grid/foundation/model/MouseActions.h"
#include "grid/foundation/model/Navigation.h"
#include "grid/foundation/settings/Grouping.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenInput.h"

namespace {

using ExtGridNodesTest = NamedRowsGrid;

// A user's click on the glyph of the node on a display row, whose box stands some 5 to 15
// pixels into its level's indent.
void ClickNodeGlyph(TExtStringGrid& Grid, int ADisplRow, int Level = 1)
{
    const TRect r = Grid.CellRect(0, ADisplRow);
    // The click lands at the row's vertical middle and 8 pixels past each indent before the node's
    // level; with a 12-pixel indent a level-2 glyph is clicked 20 pixels in, inside the 17 to 27
    // range the hit test below accepts for level 2.
    SendClick(&Grid, r.Left + 8 + (Level - 1) * Grid.CellNode()->NodeIndent(), (r.Top + r.Bottom) / 2);
}

// AddNode(1, 3) makes row 1 the node with rows 2 and 3 as its children; row 4 lies just outside.
TEST_F(ExtGridNodesTest, ANodeCoversItsSpanAndIsTheParentOfItsRows)
{
    grid->AddNode(1, 3);
    EXPECT_TRUE(grid->HasNodes());
    EXPECT_EQ(grid->GetNodeSpan(1), 3);
    EXPECT_EQ(grid->GetNodeLevel(1), 1);
    EXPECT_FALSE(grid->GetNodeState(1));
    // Children report level -1 and the node as parent; span type 0 marks the node row, 2 the
    // middle child and 1 the last child, which row 4 below the span also reads.
    const struct {
        int row, level, parent, spanType;
    } cases[] = {{1, 1, 1, 0}, {2, -1, 1, 2}, {3, -1, 1, 1}, {4, -1, -1, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(grid->GetNodeLevel(c.row), c.level) << "row " << c.row;
        EXPECT_EQ(grid->GetParentRow(c.row), c.parent) << "row " << c.row;
        EXPECT_EQ(grid->GetNodeSpanType(c.row), c.spanType) << "row " << c.row;
    }
    // Each row of the span, the node row too, is indented one NodeIndent; row 4 has none.
    for (int r : {1, 2, 3})
        EXPECT_EQ(grid->GetNodeIndent(r), grid->CellNode()->NodeIndent()) << "row " << r;
    EXPECT_EQ(grid->GetNodeIndent(4), 0);
}

// Before any node exists, the lookups answer -1 or 0; after AddNode they still do for row -1 (out
// of range), row 2 (a child) and row 9 (outside the span).
TEST_F(ExtGridNodesTest, RowsThatAreNoNodesAnswerAsNodelessRows)
{
    EXPECT_FALSE(grid->HasNodes());
    EXPECT_EQ(grid->GetParentRow(3), -1);
    EXPECT_EQ(grid->GetNodeIndent(3), 0);
    grid->AddNode(1, 3);
    for (int r : {-1, 2, 9}) {
        EXPECT_FALSE(grid->IsNode(r));
        EXPECT_EQ(grid->GetNodeSpan(r), -1);
        EXPECT_EQ(grid->GetSubNodeCount(r), 0);
        EXPECT_FALSE(grid->GetNodeState(r));
    }
    // Every node operation on row 2, which is no node, must leave the grid alone: ten rows, node 1
    // with span 3.
    grid->UpdateNodeSpan(2, 4);
    grid->ContractNode(2);
    grid->ExpandNode(2);
    grid->RemoveNode(2);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_EQ(grid->GetNodeSpan(1), 3);
    EXPECT_TRUE(grid->HasNodes());
}

TEST_F(ExtGridNodesTest, ContractingHidesTheSpanAndExpandingShowsIt)
{
    grid->AddNode(1, 3);
    // Contracting hides the span's two children, so 10 - 2 = 8 rows remain.
    grid->ContractNode(1);
    EXPECT_EQ(grid->RowCount(), 8);
    EXPECT_TRUE(grid->GetNodeState(1));
    EXPECT_EQ(ShownRows(), Rows({0, 1, 4, 5, 6, 7, 8, 9}));
    grid->ContractNode(1); // already contracted
    // A second contract on the same node hides nothing more.
    EXPECT_EQ(grid->RowCount(), 8);
    grid->ExpandNode(1);
    EXPECT_FALSE(grid->GetNodeState(1));
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ExtGridNodesTest, NodeStateWriterContractsAndExpands)
{
    grid->AddNode(2, 4);
    // Node 2 with span 4 holds rows 3 to 5; contracting hides those three, leaving seven rows.
    grid->SetNodeState(2, true);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 6, 7, 8, 9}));
    grid->SetNodeState(2, false);
    EXPECT_EQ(grid->RowCount(), 10);
}

TEST_F(ExtGridNodesTest, AContractedInnerNodeComesBackOpenWithItsOuterNode)
{
    // The inner node sits one level deeper; row 6, past the inner span, falls back to the outer
    // node as its parent.
    grid->AddNode(1, 6); // rows 1-6
    grid->AddNode(3, 3); // rows 3-5 inside
    EXPECT_EQ(grid->GetNodeLevel(1), 1);
    EXPECT_EQ(grid->GetNodeLevel(3), 2);
    EXPECT_EQ(grid->GetParentRow(4), 3);
    EXPECT_EQ(grid->GetParentRow(6), 1);
    EXPECT_EQ(grid->GetParentRow(3), 1);
    grid->ContractNode(3);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(grid->GetParentRow(4), 1); // real row 6 is shown at display row 4
    // Contracting the outer node also takes out the inner node's row 3 and row 6, leaving real
    // rows 0, 1, 7, 8 and 9.
    grid->ContractNode(1);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 7, 8, 9}));
    // Expanding the outer node brings every row back and leaves the inner node open.
    grid->ExpandNode(1);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(grid->GetNodeState(3));
}

TEST_F(ExtGridNodesTest, ExpandingANodeLeavesRowsHiddenBelowItsSpanHidden)
{
    grid->AddNode(1, 3);
    // Row 4 lies just past the span and was hidden by the program, so the node's contract and
    // expand must not show it.
    grid->HideRow(4);
    grid->ContractNode(1);
    grid->ExpandNode(1);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

// Rows the program shows again while their node stands contracted come into view among the
// rows the node still holds out; opening the node (a click on its glyph) or taking it away
// must bring back every one of those, and nothing but the rows still hidden by the program.
TEST_F(ExtGridNodesTest, EveryRowTheNodeTookOutComesBackPastARowShownAgainMeanwhile)
{
    // Each case hides rows, contracts node 1 (rows 2 to 5) by a glyph click, shows one row again,
    // then opens or removes the node. In the third case rows 2 and 4 are hidden and row 2 is shown
    // again: opening brings back 3 and 5, but row 4, still hidden by the program, stays out.
    enum class TEnd { ClickGlyph, RemoveNode };
    const struct {
        std::vector<int> hiddenFirst;
        int shownAgain;
        TEnd end;
        std::vector<std::string> shown;
    } cases[] = {
        {{2}, 2, TEnd::ClickGlyph, Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {{3}, 3, TEnd::ClickGlyph, Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {{2, 4}, 2, TEnd::ClickGlyph, Rows({0, 1, 2, 3, 5, 6, 7, 8, 9})},
        {{2}, 2, TEnd::RemoveNode, Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9})},
        {{3, 4}, 4, TEnd::RemoveNode, Rows({0, 1, 2, 4, 5, 6, 7, 8, 9})},
    };
    for (const auto& c : cases) {
        // The previous case's grid is detached before SetUp builds the next one; the bounds make
        // CellRect give a clickable cell.
        grid->SetParent(nullptr);
        SetUp();
        grid->SetBounds(0, 0, 400, 300);
        grid->AddNode(1, 4);
        for (const int r : c.hiddenFirst) grid->HideRow(r);
        ClickNodeGlyph(*grid, 1);
        // Unless the glyph click contracted the node, the rest of the case would test nothing.
        ASSERT_TRUE(grid->GetNodeState(1));
        grid->UnHideRow(c.shownAgain);
        if (c.end == TEnd::ClickGlyph) {
            ClickNodeGlyph(*grid, 1);
            EXPECT_FALSE(grid->GetNodeState(1));
        } else {
            grid->RemoveNode(1);
        }
        const std::string which = "rows " + std::to_string(c.hiddenFirst.front()) + ".. shown again " +
                                  std::to_string(c.shownAgain) + (c.end == TEnd::ClickGlyph ? ", opened" : ", removed");
        EXPECT_EQ(ShownRows(), c.shown) << which;
        ASSERT_EQ(grid->TotalRowCount(), 10) << which;
        // The stored texts show that no row was lost, doubled or reordered while rows went out and
        // came back.
        for (int r = 0; r < 10; ++r)
            EXPECT_EQ(grid->AllGridCells(1, r), "r" + std::to_string(r)) << which << ", stored row " << r;
    }
}

// An inner node shown again while its outer node stands contracted, and contracted there by
// the user, keeps its rows when the outer node opens: they come back with the inner node.
TEST_F(ExtGridNodesTest, AnInnerNodeContractedWhileItsOuterNodeStoodContractedKeepsItsRows)
{
    grid->SetBounds(0, 0, 400, 300);
    grid->AddNode(1, 6);
    grid->AddNode(3, 3);
    // The outer node (rows 1 to 6) is contracted; showing row 3 again puts the inner node at
    // display row 2.
    ClickNodeGlyph(*grid, 1);
    grid->UnHideRow(3);
    ASSERT_EQ(ShownRows(), Rows({0, 1, 3, 7, 8, 9}));
    // The level-2 glyph on display row 2 contracts the inner node while its outer node is still
    // contracted.
    ClickNodeGlyph(*grid, 2, 2);
    ASSERT_TRUE(grid->GetNodeState(2));
    // Opening the outer node must keep rows 4 and 5 with the contracted inner node, which now
    // stands at display row 3.
    ClickNodeGlyph(*grid, 1);
    EXPECT_FALSE(grid->GetNodeState(1));
    EXPECT_TRUE(grid->GetNodeState(3));
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 6, 7, 8, 9}));
    // Opening the inner node at display row 3 brings back rows 4 and 5 in their stored places.
    ClickNodeGlyph(*grid, 3, 2);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int r = 0; r < 10; ++r) EXPECT_EQ(grid->AllGridCells(1, r), "r" + std::to_string(r)) << "stored row " << r;
}

TEST_F(ExtGridNodesTest, ExpandOneKeepsOnlyTheExpandedNodeOpen)
{
    // Three nodes of span 3 cover rows 2 to 3, 5 to 6 and 8 to 9.
    grid->AddNode(1, 3);
    grid->AddNode(4, 3);
    grid->AddNode(7, 3);
    grid->CellNode()->ExpandOne = true;
    // With ExpandOne set, expanding node 4 contracts nodes 1 and 7, so real row 4 moves up to
    // display row 2.
    grid->ContractNode(4);
    grid->ExpandNode(4);
    EXPECT_TRUE(grid->GetNodeState(1));
    EXPECT_FALSE(grid->GetNodeState(2)); // display row 2 shows the node of real row 4
    EXPECT_EQ(ShownRows(), Rows({0, 1, 4, 5, 6, 7}));
}

TEST_F(ExtGridNodesTest, ExpandOneLeavesTheNodesThatHoldTheExpandedNodeOpen)
{
    grid->AddNode(1, 6);
    grid->AddNode(3, 3);
    // Here the outer node contains the node being expanded, so ExpandOne must not contract it: all
    // ten rows stay shown.
    grid->ContractNode(3);
    grid->CellNode()->ExpandOne = true;
    grid->ExpandNode(3);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_FALSE(grid->GetNodeState(1));
}

TEST_F(ExtGridNodesTest, ContractAllAndExpandAll)
{
    const struct {
        std::vector<std::pair<int, int>> nodes;
        std::vector<std::string> contracted;
    } cases[] = {
        {{{1, 3}, {5, 2}}, Rows({0, 1, 4, 5, 7, 8, 9})},
        // span 0: up to the next node row, or to the end of the grid
        {{{1, 0}, {4, 0}}, Rows({0, 1, 4})},
        {{{1, 6}, {3, 3}}, Rows({0, 1, 7, 8, 9})},
    };
    // In the span-0 case node 1 runs up to node 4's row and node 4 runs to the grid's end, so
    // contracting both leaves rows 0, 1 and 4.
    for (const auto& c : cases) {
        SetUp();
        for (const auto& [row, span] : c.nodes)
            grid->AddNode(row, span);
        grid->ContractAll();
        EXPECT_EQ(ShownRows(), c.contracted);
        grid->ExpandAll();
        EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // ExpandAll must leave every node open as well as every row shown.
        for (const auto& [row, span] : c.nodes)
            EXPECT_FALSE(grid->GetNodeState(row));
    }
}

TEST_F(ExtGridNodesTest, RemovingNodesShowsTheirRowsAndLowersTheLevels)
{
    grid->AddNode(1, 6);
    grid->AddNode(3, 3);
    // The outer node is contracted before removal, so removing it must show its rows again and
    // lift the inner node to level 1.
    grid->ContractNode(1);
    grid->RemoveNode(1);
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_FALSE(grid->IsNode(1));
    EXPECT_EQ(grid->GetNodeLevel(3), 1);
    EXPECT_EQ(grid->GetParentRow(6), -1);
    grid->RemoveAllNodes();
    EXPECT_FALSE(grid->HasNodes());
    EXPECT_EQ(grid->GetNodeIndent(4), 0);
}

TEST_F(ExtGridNodesTest, MovingRowsKeepsTheNodeWithItsRow)
{
    grid->AddNode(2, 2);
    // The three rows from row 2 move to display rows 5 to 7, so the node goes with real row 2 to
    // display row 5.
    grid->MoveRows(2, 8, 3);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 5, 6, 7, 2, 3, 4, 8, 9}));
    EXPECT_TRUE(grid->IsNode(5));
    EXPECT_FALSE(grid->IsNode(2));
    EXPECT_EQ(grid->GetNodeSpan(5), 2);
    EXPECT_EQ(grid->GetParentRow(6), 5);
    // ContractNode is given real row 2 behind display row 5 and hides only its child row 3,
    // leaving row 4 beyond the span of 2.
    grid->ContractNode(grid->RealRowIndex(5));
    EXPECT_EQ(ShownRows(), Rows({0, 1, 5, 6, 7, 2, 4, 8, 9}));
}

TEST_F(ExtGridNodesTest, AddingTheFirstNodeMovesTheCurrentCellOffColumnZero)
{
    // With no fixed columns the focus can stand in column 0, which the first node then takes for
    // its glyphs, so the focus moves to column 1.
    grid->SetFixedCols(0);
    grid->FocusCell(0, 3);
    grid->AddNode(1, 3);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(ExtGridNodesTest, GlyphHitFollowsTheNodeLookAndLevel)
{
    grid->AddNode(1, 6);
    grid->AddNode(2, 3); // level 2
    // PreciseNodeClick makes the hit depend on the x position within the glyph's box.
    grid->MouseActions()->PreciseNodeClick = true;
    const struct {
        TNodeType type;
        int row, x;
        bool hit;
    } cases[] = {
        // left to right: Offset + (L - 1) * 12 < X < Width + L * 12
        {cnXP, 1, 4, false},    {cnXP, 1, 5, true},    {cnXP, 1, 15, true},     {cnXP, 1, 16, false},
        {cn3D, 1, 1, true},     {cn3D, 1, 17, true},   {cn3D, 1, 18, false},    {cnLeaf, 1, 19, true},
        {cnLeaf, 1, 20, false}, {cnXP, 2, 16, false},  {cnXP, 2, 17, true},     {cnXP, 2, 27, true},
        {cnXP, 2, 28, false},   {cnGlyph, 1, 1, true}, {cnGlyph, 1, 12, false},
    };
    // For cnXP at level 1, x 5 to 15 hit; at level 2 the range shifts by one 12-pixel indent to 17
    // to 27.
    for (const auto& c : cases) {
        grid->CellNode()->SetNodeType(c.type);
        EXPECT_EQ(grid->IsNodeGlyphHit(c.row, c.x), c.hit)
            << "type " << c.type << " row " << c.row << " x " << c.x;
    }
    // Without PreciseNodeClick, x 400, far to the right of any glyph, still counts as a hit on the
    // node row.
    grid->MouseActions()->PreciseNodeClick = false;
    EXPECT_TRUE(grid->IsNodeGlyphHit(1, 400));
}

TEST_F(ExtGridNodesTest, TheGlyphShowsAPlusWhileContractedAndStandsInItsLevelsIndent)
{
    grid->AddNode(1, 6);
    grid->AddNode(2, 3); // level 2
    const struct {
        int row;
        bool contracted;
        int boxLeft; // the flat box is 9 pixels wide, 4 pixels into its level's indent
    } cases[] = {{1, false, 4}, {1, true, 4}, {2, true, 16}, {2, false, 16}};
    for (const auto& c : cases) {
        // Each glyph is drawn on a fresh 60 by 21 yellow bitmap, so any black pixel came from the
        // drawing; row 10 is the middle line.
        TBitmap bitmap(60, 21);
        bitmap.Canvas()->Brush()->SetColor(clYellow);
        bitmap.Canvas()->FillRect({0, 0, 60, 21});
        grid->DrawNodeGlyph(bitmap.Canvas(), {0, 0, 60, 21}, c.row, c.contracted);
        // The box is 9 pixels wide, so its middle column lies 4 pixels past its left edge; at y 8
        // the pixel is black only where the plus's vertical bar is drawn.
        const int midX = c.boxLeft + 4;
        EXPECT_EQ(bitmap.Canvas()->Pixels(c.boxLeft, 10), clBlack) << c.row;           // the box
        EXPECT_EQ(bitmap.Canvas()->Pixels(c.boxLeft - 1, 10), clYellow) << c.row;      // left of it
        EXPECT_EQ(bitmap.Canvas()->Pixels(c.boxLeft + 2, 10), clBlack) << c.row;       // the minus
        EXPECT_EQ(bitmap.Canvas()->Pixels(midX, 8) == clBlack, c.contracted) << c.row; // the plus
    }
}

TEST_F(ExtGridNodesTest, SummaryRowsAreMarkedInColumnZero)
{
    // Row 4 is marked as a summary without becoming a node; row -1 is out of range and answers
    // false.
    grid->MarkSummaryRow(4);
    EXPECT_TRUE(grid->IsSummary(4));
    EXPECT_FALSE(grid->IsNode(4));
    EXPECT_FALSE(grid->IsSummary(3));
    EXPECT_FALSE(grid->IsSummary(-1));
}

TEST_F(ExtGridNodesTest, ACheckBoxColumnSkipsSummaryRowsAndGivesNodesATriStateBox)
{
    grid->AddNode(1, 3);
    grid->MarkSummaryRow(4);
    grid->AddCheckBoxColumn(2, true, false);
    EXPECT_EQ(grid->GetCellType(2, 1), ctTriStateCheckBox);
    // The state is preset to checked so that reading back unchecked shows GetCheckBoxState really
    // wrote it.
    TCheckBoxState state = cbChecked;
    EXPECT_TRUE(grid->GetCheckBoxState(2, 1, state));
    EXPECT_EQ(state, cbUnchecked);
    // The summary row gets no check box, while the node's child row 2 and the plain row 5 both
    // read checked.
    EXPECT_FALSE(grid->HasCheckBox(2, 4));
    EXPECT_TRUE(grid->IsChecked(2, 2));
    EXPECT_TRUE(grid->IsChecked(2, 5));
}

TEST_F(ExtGridNodesTest, InsertingAChildRowOnTheNodeRowMovesItsTextsDown)
{
    grid->SetCells(2, 1, "second");
    grid->AddNode(1, 3);
    // The empty child row takes the node row's place, and the node row's texts move down to row 2.
    // The span grows to 4, which brings row 4 into it and leaves row 5 outside.
    grid->InsertChildRow(1, 0);
    EXPECT_EQ(grid->RowCount(), 11);
    EXPECT_TRUE(grid->IsNode(1));
    EXPECT_EQ(grid->Cells(1, 1), "");
    EXPECT_EQ(grid->Cells(2, 1), "");
    EXPECT_EQ(grid->Cells(1, 2), "r1");
    EXPECT_EQ(grid->Cells(2, 2), "second");
    EXPECT_EQ(grid->GetNodeSpan(1), 4);
    EXPECT_EQ(grid->GetSubNodeCount(1), 1);
    EXPECT_EQ(grid->GetParentRow(4), 1);
    EXPECT_EQ(grid->GetParentRow(5), -1);
}

TEST_F(ExtGridNodesTest, ChildRowsGrowAndShrinkEveryEnclosingNode)
{
    grid->AddNode(1, 6);
    grid->AddNode(3, 3);
    // Both the inner node (span 3 to 4) and the outer node (6 to 7) grow, and real row 6 moves to
    // display row 7.
    grid->InsertChildRow(4, 1); // below row 4, inside the inner node
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"r0", "r1", "r2", "r3", "r4", "", "r5", "r6", "r7", "r8", "r9"}));
    EXPECT_EQ(grid->GetNodeSpan(3), 4);
    EXPECT_EQ(grid->GetNodeSpan(1), 7);
    EXPECT_EQ(grid->GetParentRow(5), 3);
    EXPECT_EQ(grid->GetParentRow(7), 1);
    // The outer node now holds display rows 2 to 7, so contracting it leaves r0, r1, r7, r8 and
    // r9.
    grid->ContractNode(1);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 7, 8, 9}));
    grid->ExpandNode(1);
    // Removing the empty row 5 shrinks both spans back.
    grid->RemoveChildRow(5);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(grid->GetNodeSpan(3), 3);
    EXPECT_EQ(grid->GetNodeSpan(1), 6);
}

TEST_F(ExtGridNodesTest, NormalRowsKeepTheHiddenRowsInPlace)
{
    // r6 is hidden before a row goes in above it and r7 is taken out; after UnHideRowsAll it must
    // come back as r6, in its place among the shifted rows.
    grid->HideRow(6);
    grid->InsertNormalRow(3);
    grid->SetCells(1, 3, "new");
    grid->RemoveNormalRow(8); // real row 8 is r7
    grid->UnHideRowsAll();
    EXPECT_EQ(ShownRows(),
              (std::vector<std::string>{"r0", "r1", "r2", "new", "r3", "r4", "r5", "r6", "r8", "r9"}));
}

TEST_F(ExtGridNodesTest, AGroupCheckBoxChecksItsRowsAndShowsWhetherTheyAgree)
{
    grid->Grouping()->AutoCheckGroup = true;
    grid->AddNode(1, 4);
    grid->AddCheckBoxColumn(2, false, false);
    const auto nodeState = [this] {
        TCheckBoxState state = cbUnchecked;
        grid->GetCheckBoxState(2, 1, state);
        return state;
    };
    const auto rowsChecked = [this] {
        return std::vector<bool>{grid->IsChecked(2, 2), grid->IsChecked(2, 3), grid->IsChecked(2, 4)};
    };
    // With AutoCheckGroup, checking the node checks its rows 2 to 4 but not row 5, which lies past
    // the span.
    EXPECT_TRUE(grid->ToggleCheckBox(2, 1));
    EXPECT_EQ(nodeState(), cbChecked);
    EXPECT_EQ(rowsChecked(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(grid->IsChecked(2, 5));

    // Unchecking one child grays the node, and checking that child again makes the node checked.
    grid->ToggleCheckBox(2, 3);
    EXPECT_EQ(nodeState(), cbGrayed);
    grid->ToggleCheckBox(2, 3);
    EXPECT_EQ(nodeState(), cbChecked);

    grid->ToggleCheckBox(2, 1); // checked turns unchecked, never grayed
    EXPECT_EQ(nodeState(), cbUnchecked);
    EXPECT_EQ(rowsChecked(), (std::vector<bool>{false, false, false}));

    // Toggling a contracted node must still reach its hidden rows.
    grid->ContractNode(1);
    grid->ToggleCheckBox(2, 1);
    grid->ExpandNode(1);
    EXPECT_EQ(rowsChecked(), (std::vector<bool>{true, true, true}));
}

// With AutoSelectGroup a click on an open node's row selects the node with its rows; with
// disjunct rows they join the clicked row in the row selection.
TEST_F(ExtGridNodesTest, AClickOnAnOpenNodeSelectsItsGroup)
{
    grid->SetBounds(0, 0, 400, 300);
    grid->AddNode(2, 3);
    grid->Grouping()->AutoSelectGroup = true;
    const auto click = [this](int ACol, int ARow) {
        const TRect r = grid->CellRect(ACol, ARow);
        SendClick(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    // A click on node row 2 selects every column from 1 to the last and rows 2 to 4; row 5 is no
    // node, so a click there selects only its cell.
    click(1, 2);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, grid->ColCount() - 1, 4}));
    click(1, 5);
    EXPECT_EQ(grid->Selection(), (TGridRect{1, 5, 1, 5})) << "no node row";

    grid->MouseActions()->SetDisjunctRowSelect(true);
    // With disjunct row selection, exactly rows 2 to 4 are selected.
    click(1, 2);
    for (int r = 1; r < grid->RowCount(); ++r)
        EXPECT_EQ(grid->RowSelect(r), r >= 2 && r <= 4) << "row " << r;

    grid->ClearRowSelect();
    grid->ContractNode(2);
    click(1, 2);
    EXPECT_FALSE(grid->RowSelect(3)) << "a closed node selects nothing more";
}

// The program takes the pressed node's rows out while the button is held, and the next node
// comes up under the pointer: the release selects no group, as it picks no row, by a place
// the change gave to other rows.
TEST_F(ExtGridNodesTest, AReleaseAfterTheProgramMovedAnotherNodeUnderThePointerSelectsNoGroup)
{
    grid->SetBounds(0, 0, 400, 300);
    // Nodes 2 and 5 cover rows 2 to 4 and 5 to 7; the move puts the pointer over node row 2 before
    // the press.
    grid->AddNode(2, 3);
    grid->AddNode(5, 3);
    grid->Grouping()->AutoSelectGroup = true;
    const TRect r = grid->CellRect(1, 2);
    const TPoint at = grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    SendMouseMove(grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    ScreenMouse(smPress, at);
    // Removing rows 2 to 4 while the button is held brings node 5 up to display row 2, under the
    // pointer.
    grid->RemoveRows(2, 3);
    ASSERT_TRUE(grid->IsNode(2));
    const TGridRect left = grid->Selection();
    ScreenMouse(smRelease, at);
    EXPECT_EQ(grid->Selection(), left);
}

TEST_F(ExtGridNodesTest, LeftAndRightCloseAndOpenANodeFromItsMergedCell)
{
    grid->AddNode(2, 3);
    // The merged cell starts at column 1 of the node row; inside it, Left contracts the node and
    // Right expands it.
    grid->MergeCells(1, 2, 3, 1);
    grid->SetFocus();
    grid->FocusCell(1, 2);
    SendKey(VK_LEFT);
    EXPECT_TRUE(grid->GetNodeState(2));
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 5, 6, 7, 8, 9}));
    grid->FocusCell(1, 2);
    SendKey(VK_RIGHT);
    EXPECT_FALSE(grid->GetNodeState(2));
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Outside the merged cell the keys only move.
    grid->FocusCell(4, 2);
    SendKey(VK_LEFT);
    EXPECT_FALSE(grid->GetNodeState(2));
}

TEST_F(ExtGridNodesTest, InsertAndDeleteInsideANodeKeepItsSpan)
{
    grid->AddNode(2, 3);
    grid->Navigation()->AllowInsertRow = true;
    grid->Navigation()->AllowDeleteRow = true;
    grid->Navigation()->InsertPosition = pInsertBefore;
    grid->SetFocus();
    grid->FocusCell(1, 3);
    // The insert goes before child row 3, inside the span, so the span grows to 4.
    SendKey(VK_INSERT);
    EXPECT_EQ(grid->GetNodeSpan(2), 4) << "the new row is a child of the node";
    SendKey(VK_DELETE);
    EXPECT_EQ(grid->GetNodeSpan(2), 3);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Contracting hides rows 3 and 4, the original children, showing that the insert and delete
    // left the rows in order.
    grid->ContractNode(2);
    EXPECT_EQ(ShownRows(), Rows({0, 1, 2, 5, 6, 7, 8, 9}));
}

} // namespace
