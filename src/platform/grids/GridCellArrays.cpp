#include "platform/grids/GridCellArrays.h"

#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>

#include "platform/rtl/BulkMemory.h"

namespace {

// The address sanitizer sees the arrays as the heap's: only what an array holds can be
// touched, and only while it is out of the pool.
void Poison([[maybe_unused]] void* Start, [[maybe_unused]] std::size_t Bytes)
{
    ASAN_POISON_MEMORY_REGION(Start, Bytes);
}
void Unpoison([[maybe_unused]] void* Start, [[maybe_unused]] std::size_t Bytes)
{
    ASAN_UNPOISON_MEMORY_REGION(Start, Bytes);
}

constexpr std::size_t kGrain = 16;
// Up to this size the sizes go in steps of kGrain, so that the arrays of a row of up to a few
// dozen columns take no more than they hold.
constexpr std::size_t kFine = 1024;
constexpr int kFinePower = static_cast<int>(std::bit_width(kFine)) - 1;
// Above it, each doubling of the size is cut in this many steps: at most a sixteenth wasted.
constexpr std::size_t kStepsPerDoubling = 16;
// A larger array holds a row of thousands of cells, whose own use of its pages outweighs the
// faults.
constexpr std::size_t kLargest = std::size_t{64} << 10;
constexpr std::size_t kFineSizes = kFine / kGrain;
constexpr std::size_t kSizes =
    kFineSizes +
    kStepsPerDoubling * static_cast<std::size_t>(std::bit_width(kLargest) - std::bit_width(kFine));

// The first blocks are small, for the few rows of most grids; from the large-page size on
// they grow with the cells, to this size.
constexpr std::size_t kFirstBlock = std::size_t{64} << 10;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLargestBlock = std::size_t{32} << 20;
// Blocks kept when every array has been given back, cut again for the next cells.
constexpr std::size_t kKeptBytes = std::size_t{32} << 20;

// The size an array of Bytes takes, by its index among the sizes.
std::size_t SizeIndex(std::size_t Bytes)
{
    if (Bytes <= kFine) return (std::max<std::size_t>(Bytes, 1) + kGrain - 1) / kGrain - 1;
    const int power = static_cast<int>(std::bit_width(Bytes - 1)) - 1;
    const std::size_t base = std::size_t{1} << power;
    const std::size_t step = base / kStepsPerDoubling;
    const std::size_t steps = (Bytes - base + step - 1) / step;
    return kFineSizes + static_cast<std::size_t>(power - kFinePower) * kStepsPerDoubling + steps - 1;
}

std::size_t SizeAt(std::size_t Index)
{
    if (Index < kFineSizes) return (Index + 1) * kGrain;
    const std::size_t above = Index - kFineSizes;
    const std::size_t base = kFine << (above / kStepsPerDoubling);
    return base + (above % kStepsPerDoubling + 1) * (base / kStepsPerDoubling);
}

class TCellArrayPool {
public:
    void* Allocate(std::size_t Bytes)
    {
        const std::size_t index = SizeIndex(Bytes);
        const std::lock_guard lock(FMutex);
        void* array = FFree[index];
        if (array) {
            Unpoison(array, sizeof(TFree));
            FFree[index] = FFree[index]->Next;
        } else {
            array = Cut(SizeAt(index));
        }
        ++FLive;
        Unpoison(array, Bytes);
        return array;
    }

    void Free(void* Array, std::size_t Bytes) noexcept
    {
        const std::size_t index = SizeIndex(Bytes);
        const std::lock_guard lock(FMutex);
        Unpoison(Array, sizeof(TFree));
        FFree[index] = new (Array) TFree{FFree[index]};
        Poison(Array, SizeAt(index));
        if (--FLive == 0) Rewind();
    }

private:
    struct TFree {
        TFree* Next;
    };
    struct TBlock {
        char* Start;
        std::size_t Size;
    };

    void* Cut(std::size_t Size)
    {
        if (static_cast<std::size_t>(FEnd - FNext) < Size) NextBlock();
        return std::exchange(FNext, FNext + Size);
    }

    // The rest of the block being cut stays unused: less than one array, most often a small
    // part of the block.
    void NextBlock()
    {
        if (++FCurrent >= FBlocks.size()) {
            std::size_t size = std::clamp(FBlockBytes, kFirstBlock, kLargestBlock);
            if (size > kFirstBlock * 2) size = (size + kLargePage - 1) / kLargePage * kLargePage;
            auto* start = static_cast<char*>(BulkMemory()->allocate(size, kGrain));
            FBlocks.push_back({start, size});
            FBlockBytes += size;
            FCurrent = FBlocks.size() - 1;
        }
        FNext = FBlocks[FCurrent].Start;
        FEnd = FNext + FBlocks[FCurrent].Size;
        Poison(FNext, FBlocks[FCurrent].Size);
    }

    // With no array left, the blocks are free to be cut anew for arrays of any size; those
    // beyond what the next cells probably need go back.
    void Rewind() noexcept
    {
        std::size_t kept = 0, keep = 0;
        while (keep < FBlocks.size() && kept + FBlocks[keep].Size <= kKeptBytes)
            kept += FBlocks[keep++].Size;
        for (std::size_t i = keep; i < FBlocks.size(); ++i) {
            Unpoison(FBlocks[i].Start, FBlocks[i].Size);
            BulkMemory()->deallocate(FBlocks[i].Start, FBlocks[i].Size, kGrain);
        }
        FBlocks.resize(keep);
        FBlockBytes = kept;
        FFree.fill(nullptr);
        FCurrent = SIZE_MAX;
        FNext = FEnd = nullptr;
    }

    std::mutex FMutex;
    std::array<TFree*, kSizes> FFree{};
    std::vector<TBlock> FBlocks;
    std::size_t FBlockBytes = 0;
    // The block being cut, from FNext to FEnd.
    std::size_t FCurrent = SIZE_MAX;
    char* FNext = nullptr;
    char* FEnd = nullptr;
    std::size_t FLive = 0;
};

TCellArrayPool& Pool()
{
    // Never destroyed: a grid freed late in the program's exit still gives its arrays back.
    static TCellArrayPool* const pool = new TCellArrayPool;
    return *pool;
}

} // namespace

void* AllocateCellArray(std::size_t Bytes)
{
    if (Bytes > kLargest) return ::operator new(Bytes);
    return Pool().Allocate(Bytes);
}

void FreeCellArray(void* Array, std::size_t Bytes) noexcept
{
    if (Bytes > kLargest) {
        ::operator delete(Array);
        return;
    }
    Pool().Free(Array, Bytes);
}
