/*
 * Checks TGrouping's default appearance settings and that Assign copies them from another
 * TGrouping but not from a different settings type.
 */
#include <gtest/gtest.h>

#include "../../SettingsCase.h"
#include "grid/foundation/settings/Grouping.h"
#include "grid/foundation/settings/SortSettings.h"

namespace {

TEST(GroupingTest, DefaultsAndAssign)
{
    TGrouping g;
    // The defaults leave every colour at clNone and every option off, except the two line colours
    // (0x00FF0000) and line widths (2).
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
    // Fields that were not set in the source are copied too, so the other defaults stay as they
    // are.
    g.Assign(source);
    EXPECT_EQ(g.GroupCountFormat, "[%d]");
    ExpectCases({
        {"MergeSummary", g.MergeSummary, true},
        {"SummaryLineWidth", g.SummaryLineWidth, 5},
        {"HeaderTextColor", g.HeaderTextColor, clRed},
    });
    // A TSortSettings source is not copied: SummaryLineWidth keeps the 5 it got from the
    // TGrouping.
    g.Assign(TSortSettings());
    EXPECT_EQ(g.SummaryLineWidth, 5);
}

} // namespace
