#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/rtl/PooledArrays.h"

namespace {

struct TTakenArray {
    unsigned char* Start;
    std::size_t Bytes;
};

// Every byte an array was given holds what was written there, whatever was taken after it.
TEST(GridCellArrays, ArraysOfEverySizeHoldTheirBytesApartFromEachOther)
{
    std::vector<TTakenArray> taken;
    for (std::size_t bytes : {1u, 15u, 16u, 17u, 100u, 1024u, 1025u, 1100u, 4096u, 40000u, 65536u, 65537u,
                              200000u}) {
        for (int copy = 0; copy < 3; ++copy) {
            auto* start = static_cast<unsigned char*>(AllocatePooledArray(bytes));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(start) % 16, 0u) << bytes;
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
            EXPECT_TRUE(a.Start + a.Bytes <= b.Start || b.Start + b.Bytes <= a.Start)
                << a.Bytes << " and " << b.Bytes << " bytes overlap";
        }
    }
    for (const TTakenArray& a : taken)
        FreePooledArray(a.Start, a.Bytes);
}

// A grid that hides and shows, or loads and frees, rows of one width again and again takes
// the same memory each time instead of growing.
TEST(GridCellArrays, AnArrayGivenBackServesTheNextOfItsSize)
{
    for (std::size_t bytes : {32u, 320u, 3000u, 50000u}) {
        void* first = AllocatePooledArray(bytes);
        FreePooledArray(first, bytes);
        void* second = AllocatePooledArray(bytes - 1);
        EXPECT_EQ(second, first) << bytes;
        FreePooledArray(second, bytes - 1);
    }
}

// A grid freed while another lives gives its memory to rows of any width: a window kept
// open does not hold the memory of every width of rows loaded and freed beside it.
TEST(GridCellArrays, AnArrayGivenBackServesAnotherSizeWhileOthersLive)
{
    const struct {
        std::size_t Given, Taken;
    } cases[] = {{320, 80}, {80, 320}, {4096, 16}, {1000, 1500}, {24, 2048}};
    void* living = AllocatePooledArray(48);
    for (const auto& c : cases) {
        void* given = AllocatePooledArray(c.Given);
        FreePooledArray(given, c.Given);
        void* taken = AllocatePooledArray(c.Taken);
        EXPECT_EQ(taken, given) << c.Given << " given back, " << c.Taken << " taken";
        FreePooledArray(taken, c.Taken);
    }
    FreePooledArray(living, 48);
}

// Arrays taken and given back in any order, of sizes from every range, keep their bytes
// while they are out, whatever was given back and taken again around them.
TEST(GridCellArrays, ArraysTakenAndGivenBackInAnyOrderKeepTheirBytes)
{
    std::mt19937 random(2024);
    const std::size_t sizes[] = {8, 16, 40, 80, 320, 1000, 1030, 4096, 5000, 20000, 65536};
    std::vector<TTakenArray> out;
    const auto intact = [](const TTakenArray& A) {
        const auto mark = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(A.Start) >> 4);
        return std::all_of(A.Start, A.Start + A.Bytes, [&](unsigned char B) { return B == mark; });
    };
    for (int step = 0; step < 20000; ++step) {
        if (!out.empty() && random() % 5 < 2) {
            const std::size_t at = random() % out.size();
            ASSERT_TRUE(intact(out[at])) << out[at].Bytes << " bytes at step " << step;
            FreePooledArray(out[at].Start, out[at].Bytes);
            out[at] = out.back();
            out.pop_back();
            continue;
        }
        const std::size_t bytes = sizes[random() % std::size(sizes)] - random() % 8;
        auto* start = static_cast<unsigned char*>(AllocatePooledArray(bytes));
        std::memset(start, static_cast<int>((reinterpret_cast<std::uintptr_t>(start) >> 4) & 0xff), bytes);
        out.push_back({start, bytes});
    }
    for (const TTakenArray& a : out) {
        EXPECT_TRUE(intact(a)) << a.Bytes << " bytes";
        FreePooledArray(a.Start, a.Bytes);
    }
}

TEST(GridCellArrays, ARowCopiedOrMovedKeepsItsTexts)
{
    TPooledVector<std::string> row;
    for (int c = 0; c < 40; ++c)
        row.push_back("cell " + std::to_string(c) + std::string(static_cast<size_t>(c), 'x'));
    const TPooledVector<std::string> copy = row;
    const std::string* texts = row.data();
    TPooledVector<std::string> moved = std::move(row);
    EXPECT_EQ(moved.data(), texts);
    EXPECT_TRUE(copy == std::vector<std::string>(moved.begin(), moved.end()));
    moved.resize(3);
    moved.shrink_to_fit();
    EXPECT_TRUE(moved == std::vector<std::string>({"cell 0", "cell 1x", "cell 2xx"}));
}

} // namespace
