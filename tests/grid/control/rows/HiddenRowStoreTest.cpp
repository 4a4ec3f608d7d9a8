/*
 * Tests a store of hidden rows, where each item is a real row with its cell strings. The store
 * keeps items in the order they were added or inserted and finds an item's position by its row. It
 * also lists its rows sorted and deletes items at given positions. It hands out lists to be filled
 * and inserted, and reuses the block of an emptied store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/rows/HiddenRowStore.h"

namespace {

// The item's first string is its own row number, so a test can see whether an item's cells stayed
// with its row.
TGridItem ItemOfRow(int Row)
{
    TGridItem item;
    item.Row = TRealRow(Row);
    item.Items.Add(std::to_string(Row));
    return item;
}

std::vector<int> RowsInStoreOrder(const THiddenRowStore& Store)
{
    std::vector<int> rows;
    for (int i = 0; i < Store.Count(); ++i)
        rows.push_back(Store.Item(i).Row.Index());
    return rows;
}

TEST(HiddenRowStoreTest, ItemsInsertedIntoAnEmptyOrAFilledStoreStandInStoreOrder)
{
    THiddenRowStore store;
    TGridItems first(BulkMemory());
    for (int row : {9, 2, 5})
        first.push_back(ItemOfRow(row));
    store.Insert(0, std::move(first));
    TGridItems second(BulkMemory());
    for (int row : {7, 0})
        second.push_back(ItemOfRow(row));
    // The second list goes in before position 1, between 9 and 2, giving 9, 7, 0, 2, 5.
    store.Insert(1, std::move(second));
    EXPECT_EQ(RowsInStoreOrder(store), (std::vector<int>{9, 7, 0, 2, 5}));
    // SortedIndexes lists the rows in ascending order whatever the store order, while Find returns
    // a store position.
    EXPECT_EQ(store.SortedIndexes(), (std::vector<int>{0, 2, 5, 7, 9}));
    EXPECT_EQ(store.Find(TRealRow(7)), 1);
    EXPECT_EQ(store.Item(store.Find(TRealRow(5))).Items.Strings.front(), "5");
}

TEST(HiddenRowStoreTest, DeletingAtPositionsTakesExactlyThoseAndKeepsTheRestInOrder)
{
    const struct {
        const char* what;
        std::vector<int> positions, rowsAfter;
    } cases[] = {
        {"none", {}, {10, 3, 8, 1, 6, 4}},
        {"the first", {0}, {3, 8, 1, 6, 4}},
        {"the last", {5}, {10, 3, 8, 1, 6}},
        {"apart", {1, 3, 4}, {10, 8, 4}},
        {"together", {2, 3}, {10, 3, 6, 4}},
        {"all", {0, 1, 2, 3, 4, 5}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        THiddenRowStore store;
        for (int row : {10, 3, 8, 1, 6, 4})
            store.Add(ItemOfRow(row));
        EXPECT_EQ(store.SortedIndexes().size(), 6u);
        // For "apart", positions 1, 3 and 4 hold rows 3, 1 and 6, which leaves 10, 8, 4.
        store.DeleteAt(c.positions);
        EXPECT_EQ(RowsInStoreOrder(store), c.rowsAfter);
        for (int i = 0; i < store.Count(); ++i) {
            EXPECT_EQ(store.Item(i).Items.Strings.front(), std::to_string(store.Item(i).Row.Index()));
            // After the deletion, Find must give each remaining item's new position.
            EXPECT_EQ(store.Find(store.Item(i).Row), i);
        }
        for (int position : c.positions)
            EXPECT_FALSE(store.Contains(TRealRow(std::vector<int>{10, 3, 8, 1, 6, 4}[position])));
    }
}

TEST(HiddenRowStoreTest, ANewListOfAnEmptiedStoreIsBuiltInTheBlockItsItemsLeft)
{
    THiddenRowStore store;
    TGridItems items = store.NewList(1000);
    ASSERT_GE(items.capacity(), 1000u);
    for (int row = 0; row < 1000; ++row)
        items.push_back(ItemOfRow(row));
    const TGridItem* block = items.data();
    store.Insert(0, std::move(items));
    std::vector<int> all(1000);
    for (int i = 0; i < 1000; ++i)
        all[i] = i;
    // Deleting every position leaves the store empty, and the next test step shows its block is
    // reused.
    store.DeleteAt(all);
    ASSERT_TRUE(store.Empty());

    TGridItems again = store.NewList(800);
    // The new list starts in the same block the deleted items used, though it holds nothing yet.
    EXPECT_EQ(again.data(), block);
    EXPECT_TRUE(again.empty());
    EXPECT_TRUE(store.Empty());
    EXPECT_FALSE(store.Contains(TRealRow(3)));
    for (int row : {4, 1})
        again.push_back(ItemOfRow(row));
    store.Insert(0, std::move(again));
    EXPECT_EQ(RowsInStoreOrder(store), (std::vector<int>{4, 1}));
    EXPECT_EQ(store.SortedIndexes(), (std::vector<int>{1, 4}));
}

TEST(HiddenRowStoreTest, ANewListLeavesTheItemsOfAFilledStoreWhereTheyAre)
{
    THiddenRowStore store;
    for (int row : {6, 2})
        store.Add(ItemOfRow(row));
    TGridItems items = store.NewList(3);
    // With items already in the store, the new list is empty with room for three, and the stored
    // rows stay in place.
    EXPECT_TRUE(items.empty());
    EXPECT_GE(items.capacity(), 3u);
    EXPECT_EQ(RowsInStoreOrder(store), (std::vector<int>{6, 2}));
    items.push_back(ItemOfRow(9));
    // Inserting at Count appends, so the positions of the existing items stay valid.
    store.Insert(store.Count(), std::move(items));
    EXPECT_EQ(RowsInStoreOrder(store), (std::vector<int>{6, 2, 9}));
    EXPECT_EQ(store.Find(TRealRow(2)), 1);
}

} // namespace
