#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/BoundedChild.h"

namespace {

using namespace std::chrono_literals;

constexpr size_t kMemory = size_t{256} << 20;

// A busy machine makes a child wait for a core: a bound on the clock would stop it there,
// while it has hardly worked.
TEST(BoundedChild, AChildThatWaitsPastItsBoundIsNotStopped)
{
    const TChildOutcome outcome = RunInBoundedChild(
        [] {
            std::this_thread::sleep_for(1500ms);
            return std::string("woke");
        },
        kMemory, 1);
    ASSERT_TRUE(outcome.Finished) << outcome.Failure;
    EXPECT_EQ(outcome.Result, "woke");
}

TEST(BoundedChild, AChildThatWorksPastItsBoundIsStopped)
{
    const auto start = std::chrono::steady_clock::now();
    const TChildOutcome outcome = RunInBoundedChild(
        [] {
            // Works for the clock's minute unless its bound stops it first.
            const auto until = std::chrono::steady_clock::now() + 60s;
            volatile unsigned long spins = 0;
            while (std::chrono::steady_clock::now() < until)
                spins = spins + 1;
            return std::string("spun for a minute");
        },
        kMemory, 1);
    EXPECT_FALSE(outcome.Finished) << outcome.Result;
    EXPECT_EQ(outcome.Failure, "ran out of its processor time");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

} // namespace
