#pragma once
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

// Memory for the arrays that hold a row's cells. A grid loaded from a file takes two such
// arrays per row, millions of them for a large file, and on the ordinary heap of a fresh
// process every page they land on is a fault of its own: a large part of the whole load.
// The arrays are cut from large blocks instead, mapped in large pages where the system
// allows it (see BulkMemory), one fault for 2 MiB. The blocks are cut in runs, each holding
// arrays of one size: an array given back serves the next array of its size, a run whose
// arrays are all back serves arrays of any size, and a block whose runs are all back goes
// back to the system beyond a few kept for the next cells, while other grids live on. Arrays
// too large to gain from this come from the heap.
void* AllocateCellArray(std::size_t Bytes);
void FreeCellArray(void* Array, std::size_t Bytes) noexcept;

// Every instance gives the same memory, so a row moves whole between any two holders of
// cells, and a copy of a row is cut from the same blocks as the row.
template <typename T> struct TCellArrayAllocator {
    using value_type = T;
    using is_always_equal = std::true_type;
    static_assert(alignof(T) <= 16, "cell arrays are aligned to 16 bytes");

    TCellArrayAllocator() noexcept = default;
    template <typename U> TCellArrayAllocator(const TCellArrayAllocator<U>&) noexcept {}

    T* allocate(std::size_t Count) { return static_cast<T*>(AllocateCellArray(Count * sizeof(T))); }
    void deallocate(T* Array, std::size_t Count) noexcept { FreeCellArray(Array, Count * sizeof(T)); }

    template <typename U> bool operator==(const TCellArrayAllocator<U>&) const noexcept { return true; }
};

template <typename T> using TCellArray = std::vector<T, TCellArrayAllocator<T>>;

// A row's cells compare with the same items in an ordinary vector.
template <typename T> bool operator==(const TCellArray<T>& Cells, const std::vector<T>& Items)
{
    return std::equal(Cells.begin(), Cells.end(), Items.begin(), Items.end());
}
