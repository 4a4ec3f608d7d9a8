#pragma once
#include <cstdint>

#include "platform/rtl/Ticks.h"
#include "platform/ui/Forms.h"

// Lets the window's pending messages through during a long read, once every few tens of
// milliseconds rather than after every line: going through the message queue costs far more
// than reading a line does, so doing it per line made a large file load many times slower,
// while a window that answers within tens of milliseconds answers as promptly to the user.
class TMessagePacing {
public:
    TMessagePacing() : FDue(TickCount() + kIntervalMs) {}

    // One step of the work done; the clock is read every few steps only.
    void Step()
    {
        if (++FSteps % kStepsPerLook != 0 || TickCount() < FDue) return;
        Application->ProcessMessages();
        FDue = TickCount() + kIntervalMs;
    }

private:
    static constexpr uint64_t kIntervalMs = 30;
    static constexpr unsigned kStepsPerLook = 64;
    uint64_t FDue;
    unsigned FSteps = 0;
};
