#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/grids/GridCellStore.h"
#include "platform/ui/Component.h"

namespace {

// Longer than any text kept inside a string itself, so that where its characters live tells
// whether it was moved or copied.
std::string LongText(int Col, int Row)
{
    return "a text long enough to live on the heap, cell " + std::to_string(Col) + "," + std::to_string(Row);
}

// A row that leaves the store and comes back takes its cells along: every text and object
// is there again, and not one text was copied on the way.
TEST(GridCellStoreWholeRows, ARowTakenAndPutBackKeepsEveryCellWithoutCopyingIt)
{
    TGridCellStore store;
    TObject first, last;
    for (int c = 0; c < 4; ++c)
        store.SetText(c, 3, LongText(c, 3));
    store.SetObject(0, 3, &first);
    store.SetObject(3, 3, &last);
    const char* characters[4];
    for (int c = 0; c < 4; ++c)
        characters[c] = store.Text(c, 3).data();

    TGridStrings taken = store.TakeRow(3, 6);
    ASSERT_EQ(taken.Count(), 6);
    ASSERT_EQ(taken.Objects.size(), 6u);
    EXPECT_EQ(store.KeptColumns(3), 0);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(taken.Strings[c].data(), characters[c]) << "column " << c;

    store.PutRow(8, std::move(taken));
    EXPECT_EQ(store.KeptColumns(8), 4) << "the empty cells that end the row take no room";
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(store.Text(c, 8), LongText(c, 3));
        EXPECT_EQ(store.Text(c, 8).data(), characters[c]) << "column " << c;
    }
    EXPECT_EQ(store.Object(0, 8), &first);
    EXPECT_EQ(store.Object(3, 8), &last);
    EXPECT_EQ(store.Object(1, 8), nullptr);
    EXPECT_EQ(store.Text(0, 3), "");
    EXPECT_EQ(store.Object(0, 3), nullptr);
}

TEST(GridCellStoreWholeRows, ARowPutWritesItsCellsAndLeavesTheStoredOnesBeyond)
{
    TGridCellStore store;
    TObject kept;
    for (int c = 0; c < 6; ++c)
        store.SetText(c, 1, "old " + std::to_string(c));
    store.SetObject(5, 1, &kept);

    TGridStrings cells;
    cells.Add("new 0");
    cells.Add("");
    cells.Add("");
    store.PutRow(1, std::move(cells));
    EXPECT_EQ(store.Text(0, 1), "new 0");
    EXPECT_EQ(store.Text(1, 1), "") << "an empty cell put empties the stored one";
    EXPECT_EQ(store.Text(2, 1), "");
    EXPECT_EQ(store.Text(3, 1), "old 3");
    EXPECT_EQ(store.Text(5, 1), "old 5");
    EXPECT_EQ(store.Object(5, 1), &kept);
    EXPECT_EQ(store.KeptColumns(1), 6);
}

TEST(GridCellStoreWholeRows, ARowPutWithFewerObjectsThanTextsHasNoObjectInTheOthers)
{
    TGridCellStore store;
    TObject marker;
    store.SetObject(2, 0, &marker);
    TGridStrings cells;
    cells.Strings = {"a", "b", "c"};
    store.PutRow(0, std::move(cells));
    EXPECT_EQ(store.Text(2, 0), "c");
    EXPECT_EQ(store.Object(2, 0), nullptr);

    TGridStrings objectOnly;
    objectOnly.Add("");
    objectOnly.Add("", &marker);
    objectOnly.Add("");
    store.PutRow(4, std::move(objectOnly));
    EXPECT_EQ(store.KeptColumns(4), 2) << "a cell with only an object holds something";
    EXPECT_EQ(store.Object(1, 4), &marker);

    store.PutRow(9, TGridStrings{{"", ""}, {nullptr, nullptr}});
    EXPECT_EQ(store.KeptRows(), 5) << "an empty row put past the kept ones takes no room";
}

// Reserving is room only: every text, object and kept column reads as before, and a row
// reserved but never written holds no cell.
TEST(GridCellStoreWholeRows, ReservingRoomChangesNothingThatIsRead)
{
    TGridCellStore store;
    TObject marker;
    store.SetText(1, 2, "b");
    store.SetObject(3, 2, &marker);
    store.ReserveRows(1000);
    store.ReserveColumns(2, 50);
    store.ReserveColumns(7, 10);
    store.ReserveColumns(-1, 10);
    store.ReserveColumns(8, 0);
    EXPECT_EQ(store.Text(1, 2), "b");
    EXPECT_EQ(store.Object(3, 2), &marker);
    EXPECT_EQ(store.KeptColumns(2), 4);
    EXPECT_EQ(store.KeptColumns(7), 0);
    EXPECT_EQ(store.Text(0, 7), "");
    store.SetText(9, 7, "written into the room");
    EXPECT_EQ(store.Text(9, 7), "written into the room");
    EXPECT_EQ(store.KeptColumns(7), 10);
    EXPECT_EQ(store.Text(0, 999), "");
}

} // namespace

namespace {

// Rows opened amid the kept ones: the rows from the place up to the end given move down
// whole, without a text copied, over whatever the rows they land on held; the opened rows are
// empty, and the rows from the end on that nothing lands on keep their cells.
TEST(GridCellStoreWholeRows, OpenedRowsMoveTheRowsBelowWholeUpToTheEnd)
{
    const struct {
        const char* Name;
        int Kept, At, Count, End;
        // Per row after the opening: the row whose cells it holds, -1 for none.
        std::vector<int> Holds;
    } cases[] = {
        {"amid the rows", 6, 2, 3, 6, {0, 1, -1, -1, -1, 2, 3, 4, 5}},
        {"rows kept past the end", 8, 1, 2, 5, {0, -1, -1, 1, 2, 3, 4, 7}},
        {"at the end", 4, 4, 2, 4, {0, 1, 2, 3, -1, -1}},
        {"past the kept rows", 3, 5, 2, 8, {0, 1, 2, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridCellStore store;
        TObject objects[8];
        std::vector<const char*> characters;
        for (int r = 0; r < c.Kept; ++r) {
            store.SetText(1, r, LongText(1, r));
            store.SetObject(2, r, &objects[r]);
            characters.push_back(store.Text(1, r).data());
        }
        store.OpenRows(c.At, c.Count, c.End);
        for (size_t r = 0; r < c.Holds.size(); ++r) {
            const int row = static_cast<int>(r), was = c.Holds[r];
            if (was < 0) {
                EXPECT_EQ(store.Text(1, row), "") << "row " << r;
                EXPECT_EQ(store.Object(2, row), nullptr) << "row " << r;
                continue;
            }
            EXPECT_EQ(store.Text(1, row), LongText(1, was)) << "row " << r;
            EXPECT_EQ(store.Text(1, row).data(), characters[static_cast<size_t>(was)]) << "row " << r;
            EXPECT_EQ(store.Object(2, row), &objects[was]) << "row " << r;
        }
    }
}

} // namespace
