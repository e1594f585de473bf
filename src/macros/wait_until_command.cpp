// The macro command that waits until a calendar moment: a date, a month, a weekday, a time of day, or the
// next second, minute, quarter hour or hour, each moved past now where it would already have passed.
#include "macros/macro_dispatch.h"
#include "macros/macro_runtime.h"
#include "macros/timed_macros.h"

#include <algorithm>

namespace {

// Dates are compiled as their date-time seconds less this, so that they fit a signed parameter.
constexpr UInt32 kCompiledDateOffset = 3000000000u;
constexpr SInt32 kNextSecond = 100;
constexpr SInt32 kNextMinute = 101;
constexpr SInt32 kNextQuarter = 102;
constexpr SInt32 kNextHour = 103;

UInt32 NextBoundary(UInt32 now, UInt32 step) {
    return UInt32(std::min<UInt64>((UInt64(now) / step + 1) * step, 0xFFFFFFFFu));
}

} // namespace

UInt32 WaitUntilMoment(const MacroSlots& p, UInt32 now) {
    const MacroDate today = DateOfSeconds(now);
    MacroDate d = today;
    d.hour = d.minute = d.second = 0;
    const auto before = [&](const MacroDate& date) { return SecondsOfDate(date) < now; };
    if (p.Given(0)) {
        const MacroDate given = DateOfSeconds(UInt32(p.Number(0)) + kCompiledDateOffset);
        d.year = given.year;
        d.month = given.month;
        d.day = given.day;
    }
    if (p.Given(1) && p.Number(1) >= 1 && p.Number(1) <= 12) {
        d.month = p.Number(1);
        d.day = 1;
        if (!p.Given(0) && d.year == today.year && d.month == today.month)
            d.day = today.day;
        else if (!p.Given(0) && before(d))
            ++d.year;
    }
    bool weekly = false;
    if (p.Given(2) && p.Number(2) >= 1) {
        const MacroDate at = DateOfSeconds(SecondsOfDate(d));
        if (p.Number(2) <= 7) {
            SInt32 difference = p.Number(2) - at.dayOfWeek;
            if (difference < 0) difference += 7;
            d.day += difference;
            weekly = true;
        } else {
            d.day += std::min<SInt32>(p.Number(2) - 7, 100000);
        }
    }
    if (p.Given(3)) {
        const SInt32 time = std::clamp<SInt32>(p.Number(3), 0, 86399);
        d.hour = time / 3600;
        d.minute = time / 60 % 60;
        d.second = time % 60;
        if (!p.Given(0) && before(d)) d.day += weekly ? 7 : 1;
    }
    if (p.Given(4)) {
        const SInt32 moment = p.Number(4);
        if (moment >= 0 && moment <= 99) {
            d.hour = moment;
            d.minute = d.second = 0;
            if (!p.Given(0) && before(d)) d.day += weekly ? 7 : 1;
        } else if (moment == kNextSecond) {
            return now + 1;
        } else if (moment == kNextMinute) {
            return NextBoundary(now, 60);
        } else if (moment == kNextQuarter) {
            return NextBoundary(now, 900);
        } else if (moment == kNextHour) {
            return NextBoundary(now, 3600);
        }
    }
    return SecondsOfDate(d);
}

bool DoWaitUntilMacroCommand(const MacroSlots& p, MacroStruct* macro) {
    macro->waitUntil = WaitUntilMoment(p, MacroClockNow());
    macro->waiting = 1;
    RefreshMacroMonitorList();
    return true;
}
