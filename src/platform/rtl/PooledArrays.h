#pragma once
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

// Memory for many small arrays that live long: the arrays that hold a grid row's cells and
// the blocks of the grid's undo history. A grid loaded from a file takes two such arrays per
// row, millions of them for a large file, and a large paste adds as many history entries; on
// the ordinary heap of a fresh process every page they land on is a fault of its own: a large
// part of the whole load.
// The arrays are cut from large blocks instead, mapped in large pages where the system
// allows it (see BulkMemory), one fault for 2 MiB. The blocks are cut in runs, each holding
// arrays of one size: an array given back serves the next array of its size, a run whose
// arrays are all back serves arrays of any size, and a block whose runs are all back goes
// back to the system beyond a few kept for the next arrays, while other grids live on. Arrays
// too large to gain from this come from the heap.
void* AllocatePooledArray(std::size_t Bytes);
void FreePooledArray(void* Array, std::size_t Bytes) noexcept;

// Every instance gives the same memory, so a row moves whole between any two holders of
// cells, and a copy of a row is cut from the same blocks as the row.
template <typename T> struct TPooledAllocator {
    using value_type = T;
    using is_always_equal = std::true_type;
    static_assert(alignof(T) <= 16, "pooled arrays are aligned to 16 bytes");

    TPooledAllocator() noexcept = default;
    template <typename U> TPooledAllocator(const TPooledAllocator<U>&) noexcept {}

    T* allocate(std::size_t Count) { return static_cast<T*>(AllocatePooledArray(Count * sizeof(T))); }
    void deallocate(T* Array, std::size_t Count) noexcept { FreePooledArray(Array, Count * sizeof(T)); }

    template <typename U> bool operator==(const TPooledAllocator<U>&) const noexcept { return true; }
};

template <typename T> using TPooledVector = std::vector<T, TPooledAllocator<T>>;

// A pooled array compares with the same items in an ordinary vector.
template <typename T> bool operator==(const TPooledVector<T>& Array, const std::vector<T>& Items)
{
    return std::equal(Array.begin(), Array.end(), Items.begin(), Items.end());
}
