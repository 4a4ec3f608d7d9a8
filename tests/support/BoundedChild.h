#pragma once
#include <cstddef>
#include <functional>
#include <string>

// How a piece of work ended in its own process.
struct TChildOutcome {
    bool Finished = false; // it returned within its time and memory
    std::string Result;    // what it returned
    std::string Failure;   // else what stopped it: a signal, the time limit
};

// The sanitizers' build runs several times slower: a child's time limit is multiplied by it.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kSanitizerSlowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr unsigned kSanitizerSlowdown = 4;
#else
constexpr unsigned kSanitizerSlowdown = 1;
#endif
#else
constexpr unsigned kSanitizerSlowdown = 1;
#endif

// Runs Work in a forked child whose address space may grow by at most ExtraMemory bytes
// beyond the parent's and which may use at most CpuSeconds of processor time, so that a reader
// that would take all memory or run for hours fails its test without taking the test run down.
// The bound is on the time the child works, not on the clock: on a busy machine the child
// waits for a core as long as it must. Only a child that waits for nothing far longer than it
// may work is stopped by the clock. Under AddressSanitizer, whose shadow memory rules out an
// address-space limit, only the time limit holds.
TChildOutcome RunInBoundedChild(const std::function<std::string()>& Work, size_t ExtraMemory, unsigned CpuSeconds);
