#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_HEAP_OF_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_HEAP_OF_SANITIZER 1
#endif
#endif

#ifdef VANTREL_HEAP_OF_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

// The bytes the program's allocations hold now, those of the main thread's heap and the
// mapped ones alike; under AddressSanitizer, which allocates for itself, its count. A test
// bounds what a piece of work keeps by the difference over it, taken on the main thread.
inline size_t HeapInUse()
{
#ifdef VANTREL_HEAP_OF_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

#undef VANTREL_HEAP_OF_SANITIZER
