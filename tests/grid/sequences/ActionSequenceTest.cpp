#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "SequenceDriver.h"

// Seeded random sequences of user actions, played on a grid and on a plain model of it and
// compared after every step. CI plays a fixed set of seeds on every start shape; with
// VANTREL_SEQUENCE_SECONDS set it plays new seeds for that many seconds, and with
// VANTREL_SEQUENCE_SEED it plays that one seed again. A failure names its shape and seed
// and prints the shortest sequence that still fails. VANTREL_SEQUENCE_FAMILIES (names joined
// by ",", or "all") plays families beside those switched on below.

namespace {

using seqdriver::TAction;

// The sanitizer build runs several times slower: it plays fewer steps within its minute.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif
constexpr int kStepsPerSeed = kSanitized ? 50 : 120;
constexpr int kSeedsPerShape = kSanitized ? 3 : 8;
// The long run plays more steps on each seed; a seed it prints replays with as many.
constexpr int kLongRunStepsPerSeed = 200;

using seqdriver::TFamily;

// The families CI plays. Those left out wait for mends of the grid and fail on its code today:
//   TwoGridRows: rows moved between grids are not one step of each grid's history, whose
//     undo takes back its side whole; rows appended below the last row land after the footer.
//   LoadsIntoGrouped: a load into a grouped grid leaves the grouping behind.
//   GroupHistory: a step recorded before Group loses its entries of the grouped column.
//   PickerEscape: Escape in a list picker lets the picker's text into the cell.
//   ReplaceOverMerged: Replace writes the cells a merged block covers.
const seqdriver::TFamilies kSwitchedOn{TFamily::Basic, TFamily::ClickedCell};

seqdriver::TPlayOptions Options()
{
    seqdriver::TPlayOptions options;
    options.Families = kSwitchedOn;
    if (const char* names = std::getenv("VANTREL_SEQUENCE_FAMILIES"))
        for (int f = 0; f < static_cast<int>(TFamily::Count); ++f) {
            const std::string name = seqdriver::FamilyName(static_cast<TFamily>(f));
            if (std::string(names) == "all" || ("," + std::string(names) + ",").find("," + name + ",") != std::string::npos)
                options.Families.insert(static_cast<TFamily>(f));
        }
    return options;
}

const seqdriver::TPlayOptions kOptions = Options();

std::vector<TAction> PlayedActions()
{
    std::vector<TAction> actions;
    for (int a = 0; a < static_cast<int>(TAction::Count); ++a) {
        const auto action = static_cast<TAction>(a);
        if (kOptions.Families.contains(seqdriver::FamilyOf(action))) actions.push_back(action);
    }
    return actions;
}

// Plays one seed on one shape; a failure is reported with its shortest sequence.
bool PlaySeed(const seqdriver::TStartShape& Shape, uint64_t Seed, int Steps)
{
    const std::vector<seqdriver::TStep> steps = seqdriver::RandomSteps(Seed, Steps, PlayedActions());
    const std::string failure = seqdriver::Play(Shape, steps, kOptions);
    if (failure.empty()) return true;
    const std::vector<seqdriver::TStep> shortest = seqdriver::Shrink(Shape, steps, kOptions);
    ADD_FAILURE() << "shape " << Shape.Name << ", seed " << Seed << ": " << failure << "\nshortest failing sequence ("
                  << seqdriver::Play(Shape, shortest, kOptions) << "):\n"
                  << seqdriver::Describe(shortest);
    return false;
}

TEST(ActionSequence, EveryStepLeavesTheGridAsThePlainModelSays)
{
    const std::vector<seqdriver::TStartShape> shapes = seqdriver::StartShapes();
    if (const char* seed = std::getenv("VANTREL_SEQUENCE_SEED")) {
        for (const auto& shape : shapes) PlaySeed(shape, std::strtoull(seed, nullptr, 10), kLongRunStepsPerSeed);
        return;
    }
    if (const char* seconds = std::getenv("VANTREL_SEQUENCE_SECONDS")) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atol(seconds));
        std::random_device device;
        const uint64_t first = (static_cast<uint64_t>(device()) << 32) | device();
        uint64_t seed = first;
        long long steps = 0, failed = 0;
        for (; std::chrono::steady_clock::now() < end; ++seed)
            for (const auto& shape : shapes) {
                steps += kLongRunStepsPerSeed;
                if (!PlaySeed(shape, seed, kLongRunStepsPerSeed)) ++failed;
            }
        std::cout << "played seeds " << first << " to " << seed - 1 << ", " << kLongRunStepsPerSeed
                  << " steps on each of " << shapes.size() << " shapes: " << steps << " steps, " << failed << " failed\n";
        return;
    }
    for (const auto& shape : shapes)
        for (uint64_t seed = 1; seed <= kSeedsPerShape; ++seed) PlaySeed(shape, seed, kStepsPerSeed);
}

} // namespace
