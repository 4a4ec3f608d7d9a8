/*
 * Tests the grid's cell-array allocator and its TCellArray container. Blocks of many sizes, three
 * of each, must be 16-byte aligned, keep their bytes and never overlap. A block given back must
 * serve the next request of the same size, even one byte smaller. A TCellArray row must keep its
 * texts when copied, moved, shrunk and trimmed, and a move must keep the row's buffer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/grids/GridCellArrays.h"

namespace {

struct TTakenArray {
    unsigned char* Start;
    std::size_t Bytes;
};

// Every byte an array was given holds what was written there, whatever was taken after it.
TEST(GridCellArrays, ArraysOfEverySizeHoldTheirBytesApartFromEachOther)
{
    std::vector<TTakenArray> taken;
    // The sizes fall on both sides of 16, 1024 and 65536 bytes, where different ways of allocating
    // may take over.
    for (std::size_t bytes : {1u, 15u, 16u, 17u, 100u, 1024u, 1025u, 1100u, 4096u, 40000u, 65536u, 65537u,
                              200000u}) {
        for (int copy = 0; copy < 3; ++copy) {
            auto* start = static_cast<unsigned char*>(AllocateCellArray(bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(start) % 16, 0u) << bytes;
            // Each block is filled with its own index modulo 256, so a block that overlaps
            // another, or is overwritten by one, shows a foreign byte.
            std::memset(start, static_cast<int>(taken.size() & 0xff), bytes);
            taken.push_back({start, bytes});
        }
    }
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const TTakenArray& a = taken[i];
        EXPECT_TRUE(std::all_of(a.Start, a.Start + a.Bytes, [&](unsigned char b) { return b == (i & 0xff); }))
            << a.Bytes << " bytes, array " << i;
        for (std::size_t j = i + 1; j < taken.size(); ++j) {
            const TTakenArray& b = taken[j];
            // Two blocks are apart when one ends at or before the other's start.
            EXPECT_TRUE(a.Start + a.Bytes <= b.Start || b.Start + b.Bytes <= a.Start)
                << a.Bytes << " and " << b.Bytes << " bytes overlap";
        }
    }
    for (const TTakenArray& a : taken)
        FreeCellArray(a.Start, a.Bytes);
}

// A grid that hides and shows, or loads and frees, rows of one width again and again takes
// the same memory each time instead of growing.
TEST(GridCellArrays, AnArrayGivenBackServesTheNextOfItsSize)
{
    for (std::size_t bytes : {32u, 320u, 3000u, 50000u}) {
        void* first = AllocateCellArray(bytes);
        FreeCellArray(first, bytes);
        // A request one byte smaller must get back the very block just freed.
        void* second = AllocateCellArray(bytes - 1);
        EXPECT_EQ(second, first) << bytes;
        FreeCellArray(second, bytes - 1);
    }
}

TEST(GridCellArrays, ARowCopiedOrMovedKeepsItsTexts)
{
    TCellArray<std::string> row;
    for (int c = 0; c < 40; ++c)
        row.push_back("cell " + std::to_string(c) + std::string(static_cast<size_t>(c), 'x'));
    const TCellArray<std::string> copy = row;
    const std::string* texts = row.data();
    TCellArray<std::string> moved = std::move(row);
    // The move takes over the buffer rather than copying the texts into a new one.
    EXPECT_EQ(moved.data(), texts);
    EXPECT_TRUE(copy == std::vector<std::string>(moved.begin(), moved.end()));
    moved.resize(3);
    // Shrinking to three cells keeps their texts: the first three differ only in how many "x"
    // follow.
    moved.shrink_to_fit();
    EXPECT_TRUE(moved == std::vector<std::string>({"cell 0", "cell 1x", "cell 2xx"}));
}

} // namespace
