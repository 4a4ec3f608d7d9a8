/*
 * Tests TSortSettings: its default values, Assign, the limit on the sort row, and when its change
 * events fire. Plain fields are read directly, while Show, Row, header colours and glyphs go
 * through getters and setters. SetRow asks the FixedRowCount callback how many fixed rows exist,
 * so that callback must be set before a row is chosen. OnChange and OnHeaderChange report changes
 * made through the setters.
 */
#include <gtest/gtest.h>

#include "../../SettingsCase.h"
#include "grid/foundation/model/ExtGridError.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"
#include "platform/rtl/Exceptions.h"

namespace {

TEST(SortSettingsTest, StartWithTheDocumentedDefaults)
{
    const TSortSettings s;
    // Show, Row and the header colours are read through methods because their setters check values
    // or raise events.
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
    // Each of the four glyphs starts as an empty bitmap.
    EXPECT_TRUE(s.UpGlyph()->Empty() && s.DownGlyph()->Empty());
    EXPECT_TRUE(s.IndexUpGlyph()->Empty() && s.IndexDownGlyph()->Empty());
}

TEST(SortSettingsTest, AssignCopiesEverySettingAndThePicturesQuietly)
{
    TSortSettings source;
    // SetRow(2) below is only accepted because this callback reports 3 fixed rows and 2 < 3.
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
    source.SetShow(true);
    source.SetRow(2);
    source.SetHeaderColor(clRed);
    source.SetHeaderMirrorColorTo(clLime);
    source.SetUpGlyph(TBitmap(5, 4));
    source.SetIndexDownGlyph(TBitmap(3, 2));

    TSortSettings copy;
    int events = 0;
    // Both events feed one counter, so the zero after Assign shows that Assign raises neither
    // event.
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
    // The copy owns its own bitmap objects and does not share the source's pointers.
    EXPECT_NE(copy.UpGlyph(), source.UpGlyph());

    // Assigning a TGrouping leaves the sort settings alone, so Column stays 4.
    copy.Assign(TGrouping());
    EXPECT_EQ(copy.Column, 4);
}

TEST(SortSettingsTest, SortRowMustBeAFixedRow)
{
    // Each case gives a fixed row count, the row to set, the Row expected afterwards, and whether
    // an error is raised. With 2 fixed rows, row 1 is kept, 2 and 5 raise, and -1 raises nothing
    // but leaves Row at 0. With 0 fixed rows even row 0 raises.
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
                ADD_FAILURE() << "no error for row " << c.value;
            } catch (const EExtGridError& e) {
                // The error is an EExtGridError, and its exact message is part of what is tested.
                EXPECT_STREQ(e.what(), "Sort row should be smaller than number of fixed rows");
            }
        } else {
            s.SetRow(c.value);
        }
        // After a rejected value Row still holds its default of 0.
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
    // Setting a header colour to the value it already has (clNone) raises no OnHeaderChange.
    s.SetHeaderColor(clNone);
    s.SetHeaderColorTo(clNone);
    EXPECT_EQ(header, 0);
    // Each colour that really changes raises OnHeaderChange once.
    s.SetHeaderColor(clRed);
    s.SetHeaderMirrorColor(clRed);
    EXPECT_EQ(header, 2);
    // SetShow raises OnChange on every call, even when the value stays false.
    s.SetShow(false);
    s.SetShow(false);
    EXPECT_EQ(whole, 2);
}

} // namespace
