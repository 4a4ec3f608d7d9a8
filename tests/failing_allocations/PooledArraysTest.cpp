#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/rtl/PooledArrays.h"

namespace {

// While above zero, counts the allocations of this program down to the one that fails, as in
// a full memory; gAllocations counts those made meanwhile.
int gFailingAllocation = 0;
int gAllocations = 0;

} // namespace

void* operator new(std::size_t Bytes)
{
    if (gFailingAllocation > 0) {
        ++gAllocations;
        if (--gFailingAllocation == 0) throw std::bad_alloc();
    }
    if (void* memory = std::malloc(Bytes ? Bytes : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* Memory) noexcept { std::free(Memory); }
void operator delete(void* Memory, std::size_t) noexcept { std::free(Memory); }

namespace {

// The largest size the pool serves: 16 of them fill a run of 1 MiB, so that a few take a
// new block.
constexpr std::size_t kBytes = std::size_t{64} << 10;

struct TTaken {
    unsigned char* Array = nullptr;
    bool Failed = false;
    int Allocations = 0;
};

// An array taken while the Failing-th allocation from now on fails.
TTaken TakeFailingAt(int Failing)
{
    TTaken taken;
    gAllocations = 0;
    gFailingAllocation = Failing;
    try {
        taken.Array = static_cast<unsigned char*>(AllocatePooledArray(kBytes));
    } catch (const std::bad_alloc&) {
        taken.Failed = true;
    }
    gFailingAllocation = 0;
    taken.Allocations = gAllocations;
    return taken;
}

// Each array's first and last byte tell it from the others.
void Mark(unsigned char* Array, std::size_t Index)
{
    Array[0] = Array[kBytes - 1] = static_cast<unsigned char>(Index);
}
bool Marked(const unsigned char* Array, std::size_t Index)
{
    return Array[0] == static_cast<unsigned char>(Index) &&
           Array[kBytes - 1] == static_cast<unsigned char>(Index);
}

// Each new block fails at each of its allocations in turn, the lists of blocks growing on the
// way: the request fails, and the pool goes on giving out arrays, apart from each other, in
// its old blocks and the new ones, and an array given back serves the next.
TEST(CellArraysWhenMemoryRunsOut, ANewBlockThatFailsLeavesThePoolServing)
{
    constexpr int kBlocks = 10;
    // The first array makes the pool and its first block.
    std::vector<unsigned char*> arrays{static_cast<unsigned char*>(AllocatePooledArray(kBytes))};
    int failures = 0;
    for (int block = 0; block < kBlocks; ++block) {
        for (int failing = 1;; ++failing) {
            // Arrays are taken from the blocks there are until one needs a new block.
            TTaken taken;
            for (;;) {
                taken = TakeFailingAt(failing);
                if (taken.Failed || taken.Allocations > 0) break;
                arrays.push_back(taken.Array);
            }
            if (!taken.Failed) {
                arrays.push_back(taken.Array);
                break;
            }
            ++failures;
            unsigned char* given = arrays.back();
            FreePooledArray(given, kBytes);
            arrays.back() = static_cast<unsigned char*>(AllocatePooledArray(kBytes));
            ASSERT_EQ(arrays.back(), given) << "block " << block << ", allocation " << failing << " failed";
        }
    }
    EXPECT_GE(failures, kBlocks) << "the new blocks were made without a failing allocation";
    for (std::size_t i = 0; i < arrays.size(); ++i)
        Mark(arrays[i], i);
    std::vector<unsigned char*> sorted = arrays;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_GE(sorted[i] - sorted[i - 1], static_cast<std::ptrdiff_t>(kBytes)) << "two arrays overlap";
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        EXPECT_TRUE(Marked(arrays[i], i)) << "array " << i;
        FreePooledArray(arrays[i], kBytes);
    }
}

} // namespace
