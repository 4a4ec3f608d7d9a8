/*
 * Checks TUndoRedoEntry, which is either a change of one cell holding its new and old texts, or a
 * marker for a sequence's start or stop. One set of text pairs is driven through construction,
 * move construction, move assignment, MoveTo and erasure from a std::deque. After each step the
 * entry must report the same cell and both texts byte for byte. Markers must report their end,
 * with -1 for the cell and empty texts.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "grid/foundation/model/UndoRedoEntry.h"

namespace {

TStoredCell CellAt(int Col, int Row) { return {TRealCol(Col), TRealRow(Row)}; }

struct TTexts {
    std::string Value;
    std::string OrigValue;
};

// Texts that fit inside an entry together, texts that just do not, long ones, and bytes a
// C string would end at.
std::vector<TTexts> TextCases()
{
    // The 21- and 22-byte lengths, alone and as sums (10 + 11, 10 + 12), probe the edge named
    // above. The (pointer, length) constructors keep embedded zero bytes.
    return {
        {"", ""},
        {"p1234.5", "cell 5000001"},
        {std::string(21, 'v'), ""},
        {"", std::string(21, 'o')},
        {std::string(10, 'v'), std::string(11, 'o')},
        {std::string(10, 'v'), std::string(12, 'o')},
        {std::string(22, 'v'), ""},
        {std::string("a\0b", 3), std::string("\0", 1)},
        {std::string(300, 'v') + std::string("\0\r\n", 3), "\xE2\x82\xAC old"},
        {std::string(100000, 'x'), std::string(70000, 'y')},
    };
}

// Also requires that the entry is not a marker.
void ExpectSays(const TUndoRedoEntry& Entry, TStoredCell Cell, const TTexts& Texts)
{
    EXPECT_EQ(Entry.Col(), Cell.Col.Index());
    EXPECT_EQ(Entry.Row(), Cell.Row.Index());
    EXPECT_FALSE(Entry.IsMarker());
    EXPECT_EQ(Entry.Value(), Texts.Value);
    EXPECT_EQ(Entry.OrigValue(), Texts.OrigValue);
}

TEST(UndoRedoEntry, EveryTextComesBackWholeWhereverTheEntryMoves)
{
    int n = 0;
    for (const TTexts& texts : TextCases()) {
        SCOPED_TRACE(n);
        // Large row indexes, with a different cell per case, so a mix-up of entries shows.
        const TStoredCell cell = CellAt(n, 1000000 + n);
        TUndoRedoEntry entry = TUndoRedoEntry::Change(cell, texts.Value, texts.OrigValue);
        ExpectSays(entry, cell, texts);

        TUndoRedoEntry moved(std::move(entry));
        ExpectSays(moved, cell, texts);

        // Assigned over an entry that holds texts of its own, which it gives up.
        TUndoRedoEntry other = TUndoRedoEntry::Change(CellAt(1, 1), std::string(40, 'z'), "");
        // Move assignment must give up the 40-byte text it held and take the moved entry's texts.
        other = std::move(moved);
        ExpectSays(other, cell, texts);

        // MoveTo changes only the cell; the texts must stay as they were.
        other.MoveTo(CellAt(7, 9));
        ExpectSays(other, CellAt(7, 9), texts);
        ++n;
    }
}

TEST(UndoRedoEntry, MarkersSayWhichEndTheyAre)
{
    const TUndoRedoEntry start = TUndoRedoEntry::Marker(true);
    const TUndoRedoEntry stop = TUndoRedoEntry::Marker(false);
    EXPECT_TRUE(start.IsMarker());
    EXPECT_TRUE(start.SequenceStart());
    EXPECT_FALSE(start.SequenceStop());
    EXPECT_TRUE(stop.IsMarker());
    EXPECT_TRUE(stop.SequenceStop());
    EXPECT_FALSE(stop.SequenceStart());
    EXPECT_EQ(start.Col(), -1);
    EXPECT_EQ(stop.Row(), -1);
    EXPECT_TRUE(start.Value().empty());
    EXPECT_TRUE(stop.OrigValue().empty());
}

// A history erases entries from its middle and its front: the entries behind move over the
// gap, each keeping its texts.
TEST(UndoRedoEntry, EntriesKeepTheirTextsWhileOthersAreErasedBeforeThem)
{
    const std::vector<TTexts> cases = TextCases();
    std::deque<TUndoRedoEntry> entries;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < cases.size(); ++i)
            entries.push_back(TUndoRedoEntry::Change(CellAt(static_cast<int>(i), round), cases[i].Value,
                                                     cases[i].OrigValue));
    // Thirty entries, three rounds of ten cases. Erasing [3, 5) and then the front removes cases
    // 3, 4 and 0 of round 0, leaving 27 entries, which the deque shifts over the gaps.
    entries.erase(entries.begin() + 3, entries.begin() + 5);
    entries.erase(entries.begin());
    std::vector<std::pair<int, int>> left;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < static_cast<int>(cases.size()); ++i)
            if (round > 0 || (i != 0 && i != 3 && i != 4)) left.emplace_back(i, round);
    ASSERT_EQ(entries.size(), left.size());
    for (size_t k = 0; k < left.size(); ++k) {
        SCOPED_TRACE(k);
        ExpectSays(entries[k], CellAt(left[k].first, left[k].second),
                   cases[static_cast<size_t>(left[k].first)]);
    }
}

} // namespace
