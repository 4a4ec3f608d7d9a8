#pragma once
#include <memory_resource>

// Memory for large buffers: those of one operation, such as the working lists of a sort of
// many rows, the list of a grid's rows, which such operations walk in every order, and the
// blocks the rows' cell arrays are cut from. A large buffer is written whole soon after it
// is taken, so every page of it is a fault: a large block is mapped with huge pages where
// the system allows it, one fault for 2 MiB instead of one for each 4 KiB (and one TLB
// entry for a walk in any order), and a few given-back blocks are kept for the next
// operation, which then touches no fresh page at all. Smaller blocks come from the ordinary
// heap. The memory lives as long as the program.
std::pmr::memory_resource* BulkMemory();

// The same for a buffer that is as often small as large, such as a grid's list of rows: one
// smaller than a huge page comes from the heap, in small pages, so that it holds no more
// memory than it fills.
std::pmr::memory_resource* FittedBulkMemory();
