/*
 * Unit tests of the sort keys: TSortColumnKeys holds one optional key per row position for a
 * column and compares two positions under the sort settings and a direction. It returns
 * CompareCellByCell when the keys cannot decide, such as when their kinds differ or a position is
 * marked to be read cell by cell. TSortKeyTable maps the rows of one run to positions and keeps
 * column key sets across runs, with no key read after each Restart. StableSortOrder permutes an
 * index order by a less-than predicate, keeping ties in their order and each index once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "grid/foundation/settings/SortSettings.h"
#include "grid/rowservices/sort/SortKeys.h"
#include "grid/rowservices/sort/StableOrder.h"

namespace {

class SortKeysTest : public testing::Test {
protected:
    TSortSettings settings;
};

TEST_F(SortKeysTest, KeysCompareAsTheirKindSaysAndMixedKindsGoCellByCell)
{
    // Six row positions share one automatic-style format, and no position holds a key until Set is
    // called.
    TSortColumnKeys keys(6, {ssAutomatic, "", ""});
    keys.Set(0, TSortKey::OfValue(10, true, false));
    keys.Set(1, TSortKey::OfValue(9, true, false));
    keys.Set(2, TSortKey::OfText("b"));
    keys.Set(3, TSortKey::OfText("a"));
    // Position 4 is marked to be read cell by cell, so any compare involving it, even against
    // itself, returns CompareCellByCell.
    keys.SetCellByCell(4);
    // A number that did not convert counts by its digits.
    keys.Set(5, TSortKey::OfValue(12, false, false));
    const struct {
        size_t A, B;
        int Result;
    } cases[] = {
        {0, 1, 1}, {1, 0, -1}, {2, 3, 1}, {3, 3, 0}, {0, 2, TSortColumnKeys::CompareCellByCell},
        {4, 4, TSortColumnKeys::CompareCellByCell}, {4, 0, TSortColumnKeys::CompareCellByCell},
        {5, 0, 1}, {5, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keys.Compare(c.A, c.B, settings, sdAscending), c.Result) << c.A << " against " << c.B;
    // Two values that did not convert, 5 and 0, still compare by their numbers, which gives 1.
    TSortColumnKeys invalid(2, {ssNumeric, "", ""});
    invalid.Set(0, TSortKey::OfValue(5, false, false));
    invalid.Set(1, TSortKey::OfValue(0, false, false));
    EXPECT_EQ(invalid.Compare(0, 1, settings, sdAscending), 1);
}

TEST_F(SortKeysTest, OnlyRowsReadHaveKeys)
{
    // A table of 100000 positions with one key set: Read is true only for position 99999.
    TSortColumnKeys keys(100000, {ssAlphabetic, "", ""});
    keys.Set(99999, TSortKey::OfText("last"));
    EXPECT_TRUE(keys.Read(99999));
    EXPECT_FALSE(keys.Read(0));
    EXPECT_FALSE(keys.Read(50000));
}

TEST_F(SortKeysTest, BlanksArePlacedByTheSettingsInTheGivenDirection)
{
    TSortColumnKeys keys(2, {ssNumeric, "", ""});
    // OfValue(0, true, true) is a blank whose value is 0, and without the blank rule it compares
    // as 0 against -4.
    keys.Set(0, TSortKey::OfValue(0, true, true));
    keys.Set(1, TSortKey::OfValue(-4, true, false));
    EXPECT_EQ(keys.Compare(0, 1, settings, sdAscending), 1) << "0 against -4 without the blank rule";
    settings.IgnoreBlanks = true;
    settings.BlankPos = blLast;
    EXPECT_EQ(keys.Compare(0, 1, settings, sdAscending), 1);
    // The descending result is the opposite of the ascending one, so the blank still ends last
    // once the direction is applied.
    EXPECT_EQ(keys.Compare(0, 1, settings, sdDescending), -1);
    settings.BlankPos = blFirst;
    EXPECT_EQ(keys.Compare(0, 1, settings, sdAscending), -1);
    // With blanks first, the non-blank against the blank in descending gives -1, the opposite of
    // blanks-first ascending, so the blank still leads.
    EXPECT_EQ(keys.Compare(1, 0, settings, sdDescending), -1);
}

// One table serves run after run of rows: a run's rows are found by their place among its
// rows, and the keys of the run before are gone, also where the new run is longer.
TEST_F(SortKeysTest, AKeyTableRestartsOnAListOfRowsWithNoKeyRead)
{
    // The table has two column slots, 0 and 1. Restart takes the run's rows in order, and IndexOf
    // gives each row's position, failing for 8 and 4, which are not in the run.
    TSortKeyTable table(2);
    table.Restart({5, 6, 7});
    size_t index = 99;
    EXPECT_TRUE(table.IndexOf(7, index));
    EXPECT_EQ(index, 2u);
    EXPECT_FALSE(table.IndexOf(8, index));
    EXPECT_FALSE(table.IndexOf(4, index));
    TSortColumnKeys& keys = table.Make(1, {ssAlphabetic, "", ""});
    keys.Set(0, TSortKey::OfText("first run"));
    // The new run is longer than the old one, yet position 0 of the column set must no longer hold
    // "first run".
    table.Restart({12, 40, 97, 130});
    const struct {
        int Row;
        bool Held;
        size_t Index;
    } rows[] = {{12, true, 0}, {40, true, 1}, {97, true, 2}, {130, true, 3}, {5, false, 0}, {41, false, 0}};
    for (const auto& row : rows) {
        size_t at = 99;
        EXPECT_EQ(table.IndexOf(row.Row, at), row.Held) << row.Row;
        if (row.Held) {
            EXPECT_EQ(at, row.Index) << row.Row;
        }
    }
    // The same column set object survives the restart, and slot 0, which was never made, stays
    // null.
    ASSERT_EQ(table.Keys(1), &keys);
    EXPECT_EQ(table.Keys(0), nullptr);
    for (size_t a = 0; a < 4; ++a)
        EXPECT_FALSE(keys.Read(a)) << a;
    keys.Set(3, TSortKey::OfText("b"));
    keys.Set(0, TSortKey::OfText("a"));
    EXPECT_EQ(keys.Compare(0, 3, settings, sdAscending), -1);
}

TEST(StableSortOrderTest, TiesKeepTheirOrderAcrossRunsAndMerges)
{
    // The counts cover an empty list, a single element, sizes around 16 and larger lists. Each
    // count seeds its own generator, so the keys repeat from run to run.
    for (const int count : {0, 1, 15, 16, 17, 100, 1000}) {
        std::vector<int> keys(static_cast<size_t>(count));
        std::mt19937 random(static_cast<unsigned>(count));
        for (int& key : keys)
            key = static_cast<int>(random() % 7);
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // The predicate is a strict less-than, so equal keys are ties whose indexes must stay in
        // rising order.
        StableSortOrder(order, [&](int A, int B) { return keys[static_cast<size_t>(A)] < keys[static_cast<size_t>(B)]; });
        for (size_t i = 1; i < order.size(); ++i) {
            const int a = order[i - 1], b = order[i];
            ASSERT_LE(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]) << count;
            if (keys[static_cast<size_t>(a)] == keys[static_cast<size_t>(b)]) {
                ASSERT_LT(a, b) << count;
            }
        }
    }
}

// An application's compare event may contradict itself; the order must still hold every
// row exactly once.
TEST(StableSortOrderTest, AContradictoryCompareStillGivesAPermutation)
{
    std::vector<int> order(1000);
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random(3);
    // Each call answers at random, so the predicate contradicts itself.
    StableSortOrder(order, [&](int, int) { return random() % 2 == 0; });
    std::vector<int> sorted = order;
    // Sorting a copy and matching it with 0 to 999 proves that every index appears exactly once.
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(1000);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
}

} // namespace
