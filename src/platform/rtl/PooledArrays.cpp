#include "platform/rtl/PooledArrays.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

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

// The blocks are cut in units; a run of units holds arrays of one size, as many as fit, and
// at least this many, so that its unused end is at most a sixteenth of it. Once every array
// of a run is back, its units serve arrays of any size.
constexpr std::size_t kUnit = std::size_t{64} << 10;
constexpr std::size_t kArraysPerRun = 16;

// The first blocks are small, for the few rows of most grids, and grow with the cells. Below
// kSmallBlocks they come from the heap in small pages, touched only where runs are cut, so
// that a program holding only small grids takes runs of many sizes without a large page;
// from there on they are whole large pages, up to kLargestBlock.
constexpr std::size_t kFirstBlock = kUnit;
constexpr std::size_t kSmallBlocks = std::size_t{1} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLargestBlock = std::size_t{32} << 20;
// Blocks kept when every array in them has been given back, cut again for the next cells;
// the others go back at once.
constexpr std::size_t kKeptPoolBytes = std::size_t{32} << 20;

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

std::size_t RunUnits(std::size_t Size) { return (Size * kArraysPerRun + kUnit - 1) / kUnit; }

struct TFree {
    TFree* Next;
};

struct TBlock;

// Arrays of one size: those never handed out from Next to End, those given back in Free.
struct TRun {
    TBlock* Block = nullptr;
    std::size_t FirstUnit = 0;
    std::size_t Units = 0;
    std::size_t Size = 0;
    std::size_t Index = 0;
    char* Next = nullptr;
    char* End = nullptr;
    TFree* Free = nullptr;
    std::size_t Live = 0;
    // Among the runs of its size with room, other than the one being cut.
    TRun* Prev = nullptr;
    TRun* After = nullptr;
    bool Listed = false;

    bool Full() const { return !Free && Next == End; }
};

// Gives a block's memory back to the system.
class TBlockRelease {
public:
    explicit TBlockRelease(std::size_t Size) : FSize(Size) {}
    void operator()(char* Start) const noexcept
    {
        Unpoison(Start, FSize);
        FittedBulkMemory()->deallocate(Start, FSize, kGrain);
    }

private:
    std::size_t FSize;
};
using TBlockMemory = std::unique_ptr<char[], TBlockRelease>;

TBlockMemory TakeBlockMemory(std::size_t Size)
{
    TBlockMemory memory(static_cast<char*>(FittedBulkMemory()->allocate(Size, kGrain)), TBlockRelease(Size));
    Poison(memory.get(), Size);
    return memory;
}

// Owns its memory, so that a block whose making fails half-way gives it back.
struct TBlock {
    static constexpr std::size_t kNoRun = SIZE_MAX;

    TBlock(TBlockMemory AMemory, std::size_t ASize)
        : Memory(std::move(AMemory)), Start(Memory.get()), Size(ASize), Units(ASize / kUnit),
          FreeUnits(Units), RunOf(Units, kNoRun), Runs(Units)
    {
    }

    char* UnitStart(std::size_t Unit) const { return Start + Unit * kUnit; }
    std::size_t UnitOf(const void* Array) const
    {
        return static_cast<std::size_t>(static_cast<const char*>(Array) - Start) / kUnit;
    }
    bool Empty() const { return FreeUnits == Units; }
    // FirstFree on the first free unit from From on: a search for free units starts there
    // instead of passing over the used ones again, each time a run is cut.
    void SkipUsedUnits(std::size_t From)
    {
        FirstFree = From;
        while (FirstFree < Units && RunOf[FirstFree] != kNoRun)
            ++FirstFree;
    }

    // The first of Count free units in a row, or kNoRun.
    std::size_t FindUnits(std::size_t Count) const
    {
        if (FreeUnits < Count) return kNoRun;
        std::size_t found = 0;
        for (std::size_t unit = FirstFree; unit < Units; ++unit) {
            found = RunOf[unit] == kNoRun ? found + 1 : 0;
            if (found == Count) return unit + 1 - Count;
        }
        return kNoRun;
    }

    TBlockMemory Memory;
    char* Start;
    std::size_t Size;
    std::size_t Units;
    std::size_t FreeUnits;
    // No unit before it is free.
    std::size_t FirstFree = 0;
    // Per unit, the first unit of its run, or kNoRun.
    std::vector<std::size_t> RunOf;
    // The runs, each at its first unit.
    std::vector<TRun> Runs;
};

class TArrayPool {
public:
    void* Allocate(std::size_t Bytes)
    {
        const std::size_t index = SizeIndex(Bytes);
        const std::lock_guard lock(FMutex);
        TRun*& cut = FCut[index];
        if (!cut || cut->Full()) cut = RunWithRoom(index);
        void* array;
        if (cut->Free) {
            array = cut->Free;
            Unpoison(array, sizeof(TFree));
            cut->Free = cut->Free->Next;
        } else {
            array = std::exchange(cut->Next, cut->Next + cut->Size);
        }
        ++cut->Live;
        Unpoison(array, Bytes);
        return array;
    }

    void Free(void* Array) noexcept
    {
        const std::lock_guard lock(FMutex);
        TBlock& block = BlockOf(Array);
        TRun& run = block.Runs[block.RunOf[block.UnitOf(Array)]];
        const bool wasFull = run.Full();
        Unpoison(Array, sizeof(TFree));
        run.Free = new (Array) TFree{run.Free};
        Poison(Array, run.Size);
        if (--run.Live == 0)
            EndRun(run);
        else if (wasFull && FCut[run.Index] != &run)
            List(run);
    }

private:
    // Another run of the size at Index with room: one given arrays back, or a new one.
    TRun* RunWithRoom(std::size_t Index)
    {
        if (TRun* listed = FListed[Index]) {
            Unlist(*listed);
            return listed;
        }
        const std::size_t size = SizeAt(Index);
        const std::size_t units = RunUnits(size);
        auto [block, first] = FreeUnits(units);
        for (std::size_t unit = first; unit < first + units; ++unit)
            block->RunOf[unit] = first;
        if (block->Empty()) FEmptyBytes -= block->Size;
        block->FreeUnits -= units;
        if (first == block->FirstFree) block->SkipUsedUnits(first + units);
        TRun& run = block->Runs[first];
        run = TRun{};
        run.Block = block;
        run.FirstUnit = first;
        run.Units = units;
        run.Size = size;
        run.Index = Index;
        run.Next = block->UnitStart(first);
        run.End = run.Next + units * kUnit / size * size;
        return &run;
    }

    // Count free units in a row: in the oldest block that has them, or in a new block.
    std::pair<TBlock*, std::size_t> FreeUnits(std::size_t Count)
    {
        for (const auto& block : FBlocks)
            if (const std::size_t first = block->FindUnits(Count); first != TBlock::kNoRun)
                return {block.get(), first};
        TBlock& block = NewBlock(Count * kUnit);
        return {&block, 0};
    }

    // What may fail comes first: the room in both lists, then the block. From there on nothing
    // throws, so a failed request leaves the pool as it was, and a block is never in one list
    // without the other.
    TBlock& NewBlock(std::size_t AtLeast)
    {
        std::size_t size = std::max(std::clamp(FBlockBytes, kFirstBlock, kLargestBlock), AtLeast);
        if (size >= kSmallBlocks) size = (size + kLargePage - 1) / kLargePage * kLargePage;
        RoomForOneMore(FBlocks);
        RoomForOneMore(FByAddress);
        FBlocks.push_back(std::make_unique<TBlock>(TakeBlockMemory(size), size));
        TBlock& block = *FBlocks.back();
        FByAddress.insert(std::upper_bound(FByAddress.begin(), FByAddress.end(), &block, StartsBefore), &block);
        FBlockBytes += size;
        FEmptyBytes += size;
        return block;
    }

    template <typename T> static void RoomForOneMore(std::vector<T>& List)
    {
        if (List.size() == List.capacity()) List.reserve(2 * List.size() + 1);
    }

    static bool StartsBefore(const TBlock* A, const TBlock* B) { return A->Start < B->Start; }

    TBlock& BlockOf(const void* Array) const
    {
        const auto after = std::upper_bound(FByAddress.begin(), FByAddress.end(), Array,
                                            [](const void* At, const TBlock* Block) { return At < Block->Start; });
        return **(after - 1);
    }

    // Every array of the run is back: its units serve any size, and a block left empty goes
    // back unless it is kept for the next cells.
    void EndRun(TRun& Run) noexcept
    {
        if (Run.Listed) Unlist(Run);
        if (FCut[Run.Index] == &Run) FCut[Run.Index] = nullptr;
        TBlock& block = *Run.Block;
        Poison(block.UnitStart(Run.FirstUnit), Run.Units * kUnit);
        for (std::size_t unit = Run.FirstUnit; unit < Run.FirstUnit + Run.Units; ++unit)
            block.RunOf[unit] = TBlock::kNoRun;
        block.FreeUnits += Run.Units;
        block.FirstFree = std::min(block.FirstFree, Run.FirstUnit);
        if (!block.Empty()) return;
        FEmptyBytes += block.Size;
        GiveBackBeyondKept();
    }

    // The newest empty blocks go first: new runs are cut from the oldest blocks, so the kept
    // ones are those the next cells take, and a run that comes and goes in one of them never
    // maps and unmaps its block.
    void GiveBackBeyondKept() noexcept
    {
        for (std::size_t i = FBlocks.size(); i-- > 0 && FEmptyBytes > kKeptPoolBytes;)
            if (FBlocks[i]->Empty()) GiveBack(i);
    }

    void GiveBack(std::size_t At) noexcept
    {
        TBlock& block = *FBlocks[At];
        FByAddress.erase(std::lower_bound(FByAddress.begin(), FByAddress.end(), &block, StartsBefore));
        FBlockBytes -= block.Size;
        FEmptyBytes -= block.Size;
        FBlocks.erase(FBlocks.begin() + static_cast<std::ptrdiff_t>(At));
    }

    void List(TRun& Run) noexcept
    {
        TRun*& first = FListed[Run.Index];
        Run.Prev = nullptr;
        Run.After = first;
        if (first) first->Prev = &Run;
        first = &Run;
        Run.Listed = true;
    }

    void Unlist(TRun& Run) noexcept
    {
        (Run.Prev ? Run.Prev->After : FListed[Run.Index]) = Run.After;
        if (Run.After) Run.After->Prev = Run.Prev;
        Run.Listed = false;
    }

    std::mutex FMutex;
    // Per size, the run arrays are taken from, and the others with room.
    std::array<TRun*, kSizes> FCut{};
    std::array<TRun*, kSizes> FListed{};
    // Oldest first: new runs fill the old blocks' free units before the newer blocks'.
    std::vector<std::unique_ptr<TBlock>> FBlocks;
    std::vector<TBlock*> FByAddress;
    std::size_t FBlockBytes = 0;
    // The blocks with no run in them.
    std::size_t FEmptyBytes = 0;
};

TArrayPool& Pool()
{
    // Never destroyed: a grid freed late in the program's exit still gives its arrays back.
    static TArrayPool* const pool = new TArrayPool;
    return *pool;
}

} // namespace

void* AllocatePooledArray(std::size_t Bytes)
{
    if (Bytes > kLargest) return ::operator new(Bytes);
    return Pool().Allocate(Bytes);
}

void FreePooledArray(void* Array, std::size_t Bytes) noexcept
{
    if (Bytes > kLargest) {
        ::operator delete(Array);
        return;
    }
    Pool().Free(Array);
}
