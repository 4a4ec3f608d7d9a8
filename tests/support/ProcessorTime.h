#pragma once
#include <chrono>
#include <ctime>

// The processor time this process has used so far, all its threads together. A test bounds the
// time a piece of work takes by this, not by the wall clock, which a busy machine stretches.
inline std::chrono::duration<double> ProcessorTime()
{
    return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}
