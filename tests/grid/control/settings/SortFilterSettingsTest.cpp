/*
 * Tests the sort, filter, grouping and filter drop-down settings: their defaults, what Assign
 * copies, and which setters fire events. SetRow is checked against the fixed-row count that the
 * settings obtain through the FixedRowCount callback. TFilter tests cover the operation each new
 * item gets, the ColumnFilter lookup that creates an item when none exists, and removal by column,
 * which reports the removed column through OnColumnFilterRemoved. Assign from an unrelated
 * settings type is expected to leave the target unchanged without raising an error.
 */
#include <gtest/gtest.h>

#include "SettingsCase.h"
#include "grid/control/ExtStringGrid.h"
#include "grid/control/settings/ColumnSize.h"
#include "grid/control/settings/FilterDropDown.h"
#include "grid/foundation/settings/Filter.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/rtl/Exceptions.h"

namespace {

TEST(SortSettingsTest, StartWithTheDocumentedDefaults)
{
    const TSortSettings s;
    ExpectCases({
        {"AutoSortForGrouping", s.AutoSortForGrouping, true},
        {"AutoColumnMerge", s.AutoColumnMerge, false},
        {"Column", s.Column, -1},
        {"Show", s.Show(), false},
        {"IndexShow", s.IndexShow, false},
        {"IndexColor", s.IndexColor, 0x0000FFFF},
        {"IndexSortKey", s.IndexSortKey, ikShift},
        {"Full", s.Full, true},
        {"SingleColumn", s.SingleColumn, false},
        {"IgnoreBlanks", s.IgnoreBlanks, false},
        {"BlankPos", s.BlankPos, blFirst},
        {"AutoFormat", s.AutoFormat, true},
        {"Direction", s.Direction, sdAscending},
        {"IgnoreCase", s.IgnoreCase, false},
        {"InitSortDirection", s.InitSortDirection, sdAscending},
        {"FixedCols", s.FixedCols, false},
        {"NormalCellsOnly", s.NormalCellsOnly, false},
        {"Row", s.Row(), 0},
        {"UndoSort", s.UndoSort, false},
        {"SortOnVirtualCells", s.SortOnVirtualCells, true},
        {"HeaderColor", s.HeaderColor(), clNone},
        {"HeaderColorTo", s.HeaderColorTo(), clNone},
        {"HeaderMirrorColor", s.HeaderMirrorColor(), clNone},
        {"HeaderMirrorColorTo", s.HeaderMirrorColorTo(), clNone},
    });
    // All four sort glyphs start with no picture.
    EXPECT_TRUE(s.UpGlyph()->Empty() && s.DownGlyph()->Empty());
    EXPECT_TRUE(s.IndexUpGlyph()->Empty() && s.IndexDownGlyph()->Empty());
}

TEST(SortSettingsTest, AssignCopiesEverySettingAndThePicturesQuietly)
{
    TSortSettings source;
    // FixedRowCount supplies the fixed-row count that SetRow is checked against; 3 lets the later
    // SetRow(2) succeed.
    source.FixedRowCount = [] { return 3; };
    source.AutoSortForGrouping = false;
    source.Column = 4;
    source.IndexShow = true;
    source.IndexSortKey = ikCtrl;
    source.Full = false;
    source.BlankPos = blLast;
    source.Direction = sdDescending;
    source.InitSortDirection = sdDescending;
    source.SortOnVirtualCells = false;
    // Show, Row, the header colours and the glyphs go through setters, while the other settings
    // are plain fields.
    source.SetShow(true);
    source.SetRow(2);
    source.SetHeaderColor(clRed);
    source.SetHeaderMirrorColorTo(clLime);
    source.SetUpGlyph(TBitmap(5, 4));
    source.SetIndexDownGlyph(TBitmap(3, 2));

    TSortSettings copy;
    int events = 0;
    // Both events on the copy feed one counter, so a count of 0 after Assign shows that Assign
    // fired neither of them.
    copy.OnChange = copy.OnHeaderChange = [&events](TObject*) { ++events; };
    copy.Assign(source);
    ExpectCases({
        {"AutoSortForGrouping", copy.AutoSortForGrouping, false},
        {"Column", copy.Column, 4},
        {"IndexShow", copy.IndexShow, true},
        {"IndexSortKey", copy.IndexSortKey, ikCtrl},
        {"Full", copy.Full, false},
        {"BlankPos", copy.BlankPos, blLast},
        {"Direction", copy.Direction, sdDescending},
        {"InitSortDirection", copy.InitSortDirection, sdDescending},
        {"SortOnVirtualCells", copy.SortOnVirtualCells, false},
        {"Show", copy.Show(), true},
        {"Row", copy.Row(), 2},
        {"HeaderColor", copy.HeaderColor(), clRed},
        {"HeaderMirrorColorTo", copy.HeaderMirrorColorTo(), clLime},
        {"UpGlyph width", copy.UpGlyph()->Width(), 5},
        {"IndexDownGlyph height", copy.IndexDownGlyph()->Height(), 2},
        {"events", events, 0},
    });
    // The copy holds its own bitmap rather than the source's.
    EXPECT_NE(copy.UpGlyph(), source.UpGlyph());

    // Assigning from TColumnSize raises nothing and leaves Column at the 4 copied earlier.
    copy.Assign(TColumnSize());
    EXPECT_EQ(copy.Column, 4);
}

TEST(SortSettingsTest, SortRowMustBeAFixedRow)
{
    // Each case gives the fixed-row count, the row requested, the Row expected afterwards and
    // whether SetRow throws.
    const struct {
        int fixedRows;
        int value;
        int expected;
        bool raises;
    } cases[] = {{2, 1, 1, false}, {2, 2, 0, true}, {2, 5, 0, true}, {2, -1, 0, false}, {0, 0, 0, true}};
    for (const auto& c : cases) {
        TSortSettings s;
        s.FixedRowCount = [&c] { return c.fixedRows; };
        if (c.raises) {
            try {
                s.SetRow(c.value);
                // This is reached only if SetRow returned normally for a value that should have
                // been rejected.
                ADD_FAILURE() << "no error for row " << c.value;
            } catch (const EExtGridError& e) {
                EXPECT_STREQ(e.what(), "Sort row should be smaller than number of fixed rows");
            }
        } else {
            s.SetRow(c.value);
        }
        // A rejected row leaves Row at its starting value of 0.
        EXPECT_EQ(s.Row(), c.expected) << c.fixedRows << " fixed rows, row " << c.value;
    }
}

TEST(SortSettingsTest, HeaderColoursRepaintOnlyWhenChangedAndShowAlways)
{
    TSortSettings s;
    int header = 0;
    int whole = 0;
    s.OnHeaderChange = [&header](TObject*) { ++header; };
    s.OnChange = [&whole](TObject*) { ++whole; };
    // Setting a header colour to the value it already holds (clNone) fires no header event.
    s.SetHeaderColor(clNone);
    s.SetHeaderColorTo(clNone);
    EXPECT_EQ(header, 0);
    // Two real changes produce exactly two header events.
    s.SetHeaderColor(clRed);
    s.SetHeaderMirrorColor(clRed);
    EXPECT_EQ(header, 2);
    // SetShow fires OnChange on every call, even when the value stays false.
    s.SetShow(false);
    s.SetShow(false);
    EXPECT_EQ(whole, 2);
}

TEST(FilterTest, AddCombinesLaterItemsWithAndWhileInsertLeavesShort)
{
    TFilter filter;
    // The first item added gets foNONE, and each later Add gets foAND.
    EXPECT_EQ(filter.Add().Operation, foNONE);
    EXPECT_EQ(filter.Add().Operation, foAND);
    // Insert gives its item foSHORT, and the next check shows the item is appended at index 2
    // rather than placed at index 0.
    TFilterData& inserted = filter.Insert(0);
    EXPECT_EQ(inserted.Operation, foSHORT);
    EXPECT_EQ(&filter.Items(2), &inserted); // appended whatever the index
    // Items checks its index on both sides and raises EListError outside 0 to Count()-1.
    EXPECT_THROW(filter.Items(3), EListError);
    EXPECT_THROW(filter.Items(-1), EListError);

    // These are the defaults of a freshly added item.
    const TFilterData& item = filter.Items(0);
    ExpectCases({
        {"Column", item.Column, 0},
        {"CaseSensitive", item.CaseSensitive, true},
        {"Data", item.Data, fcVirtual},
        {"Method", item.Method, fmExpression},
    });
    EXPECT_TRUE(item.Condition.empty() && item.Prefix.empty() && item.Suffix.empty());
}

TEST(FilterTest, ColumnFiltersAreFoundAddedAndRemovedByColumn)
{
    TFilter filter;
    std::vector<int> repainted;
    filter.OnColumnFilterRemoved = [&repainted](int Col) { repainted.push_back(Col); };
    // ColumnFilter creates an item when the column has none. Column 3's item ends up at index 1
    // with foAND, so created items follow the same operation rule as Add.
    filter.ColumnFilter(2).Condition = "> 5";
    filter.ColumnFilter(3).Condition = "x*";
    filter.Add().Column = 2;
    // Once a second item for column 2 is added, ColumnFilter(2) still returns the first one
    // created.
    EXPECT_EQ(filter.ColumnFilter(2).Condition, "> 5");
    EXPECT_EQ(filter.Count(), 3);
    EXPECT_EQ(filter.Items(1).Operation, foAND);

    // Removing column 2 drops both of its items and reports the column once, leaving only column
    // 3's item.
    filter.RemoveColumnFilter(2);
    EXPECT_FALSE(filter.HasFilter(2));
    ASSERT_EQ(filter.Count(), 1);
    EXPECT_EQ(filter.Items(0).Column, 3);
    EXPECT_EQ(repainted, std::vector<int>{2});
}

TEST(FilterTest, AssignCopiesItemsByValue)
{
    TFilter source;
    // ColumnFilter creates the source's only item.
    TFilterData& item = source.ColumnFilter(4);
    item.Condition = "A|B";
    item.CaseSensitive = false;
    item.Data = fcStripHTML;
    item.Prefix = "€";
    item.Suffix = "kg";
    item.Method = fmLiteral;
    TFilter copy;
    // The copy starts with two items, so a count of 1 afterwards shows Assign replaces the items
    // and does not append.
    copy.Add();
    copy.Add();
    copy.Assign(source);
    ASSERT_EQ(copy.Count(), 1);
    const TFilterData& copied = copy.Items(0);
    ExpectCases({
        {"Column", copied.Column, 4},
        {"CaseSensitive", copied.CaseSensitive, false},
        {"Data", copied.Data, fcStripHTML},
        {"Operation", copied.Operation, foNONE},
        {"Method", copied.Method, fmLiteral},
    });
    EXPECT_EQ(copied.Condition, "A|B");
    EXPECT_EQ(copied.Prefix, "€");
    EXPECT_EQ(copied.Suffix, "kg");
    // Changing the source afterwards leaves the copied condition alone.
    item.Condition = "changed";
    EXPECT_EQ(copied.Condition, "A|B");
}

TEST(GroupingTest, DefaultsAndAssign)
{
    TGrouping g;
    ExpectCases({
        {"AutoSelectGroup", g.AutoSelectGroup, false},
        {"AutoCheckGroup", g.AutoCheckGroup, false},
        {"HeaderColor", g.HeaderColor, clNone},
        {"HeaderColorTo", g.HeaderColorTo, clNone},
        {"HeaderTextColor", g.HeaderTextColor, clNone},
        {"HeaderUnderline", g.HeaderUnderline, false},
        {"HeaderLineColor", g.HeaderLineColor, 0x00FF0000},
        {"HeaderLineWidth", g.HeaderLineWidth, 2},
        {"MergeHeader", g.MergeHeader, false},
        {"MergeSummary", g.MergeSummary, false},
        {"ShowGroupCount", g.ShowGroupCount, false},
        {"Summary", g.Summary, false},
        {"SummaryColor", g.SummaryColor, clNone},
        {"SummaryColorTo", g.SummaryColorTo, clNone},
        {"SummaryTextColor", g.SummaryTextColor, clNone},
        {"SummaryLine", g.SummaryLine, false},
        {"SummaryLineColor", g.SummaryLineColor, 0x00FF0000},
        {"SummaryLineWidth", g.SummaryLineWidth, 2},
    });
    EXPECT_TRUE(g.GroupCountFormat.empty());

    TGrouping source;
    source.GroupCountFormat = "[%d]";
    source.MergeSummary = true;
    source.SummaryLineWidth = 5;
    source.HeaderTextColor = clRed;
    g.Assign(source);
    EXPECT_EQ(g.GroupCountFormat, "[%d]");
    ExpectCases({
        {"MergeSummary", g.MergeSummary, true},
        {"SummaryLineWidth", g.SummaryLineWidth, 5},
        {"HeaderTextColor", g.HeaderTextColor, clRed},
    });
    // Assigning from TColumnSize raises nothing and leaves the grouping unchanged.
    g.Assign(TColumnSize());
    EXPECT_EQ(g.SummaryLineWidth, 5);
}

TEST(FilterDropDownTest, DefaultsAssignAndPictureChanges)
{
    TFilterDropDown d;
    ExpectCases({
        {"AutoSize", d.AutoSize, false},
        {"Color", d.Color, clWindow},
        {"ColumnWidth", d.ColumnWidth, false},
        {"Height", d.Height, 150},
        {"Width", d.Width, 150},
    });
    int changes = 0;
    d.OnChange = [&changes](TObject*) { ++changes; };
    // SetGlyph and SetGlyphActive each fire OnChange once.
    d.SetGlyph(TBitmap(8, 8));
    d.SetGlyphActive(TBitmap(8, 8));
    EXPECT_EQ(changes, 2);

    TFilterDropDown source;
    source.AutoSize = true;
    source.Color = clRed;
    source.ColumnWidth = true;
    source.Height = 90;
    source.Width = 120;
    source.Font()->SetName("Arial");
    source.SetGlyphActive(TBitmap(6, 5));
    // Assign copies everything checked except AutoSize. The source's empty Glyph replaces the 8x8
    // one, and no OnChange fires, so the count stays at 2.
    d.Assign(source);
    ExpectCases({
        {"AutoSize stays", d.AutoSize, false},
        {"Color", d.Color, clRed},
        {"ColumnWidth", d.ColumnWidth, true},
        {"Height", d.Height, 90},
        {"Width", d.Width, 120},
        {"GlyphActive width", d.GlyphActive()->Width(), 6},
        {"Glyph emptied", d.Glyph()->Empty(), true},
        {"no event", changes, 2},
    });
    EXPECT_EQ(d.Font()->Name(), "Arial");
}

} // namespace
