// Waits on the event loop until a condition holds or a time limit passes: the loop sleeps until something
// arrives for it (another process's data, a posted call, a timer), so a test never polls by sleeping.
#pragma once

#include "platform/events.h"

#include <algorithm>
#include <chrono>

template <class Condition> bool WaitUntil(Condition done, int limitMillis = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMillis);
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // A short slice still: a condition may turn on something that raises no event of its own.
        WaitForEvents(SInt32(std::min<long long>(left.count(), 20)));
    }
    return true;
}
