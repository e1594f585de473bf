// Duration and clock texts.
#include "foundation/time_strings.h"

#include "platform/clock.h"
#include "platform/pstring.h"

#include <cstdio>

namespace {} // namespace

// Turns second counts and the current time into text, and tells the caller when the displayed
// minute has changed. Negative input keeps its sign here, so -75 gives "-00:01:15", but counts as
// 0 in DurationText. The value is widened before it is negated because the lowest 32-bit number
// has no positive counterpart.
StringPtr SecondsToTimeString(SInt32 seconds, StringPtr out) {
    const SInt64 magnitude = seconds < 0 ? -SInt64(seconds) : SInt64(seconds);
    char text[32];
    const int n =
        std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", seconds < 0 ? "-" : "",
                      static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60),
                      static_cast<long long>(magnitude % 60));
    SetPString(out, std::string_view(text, size_t(n)));
    return out;
}

std::string DurationText(SInt32 seconds, std::string_view second, std::string_view plural) {
    if (seconds < 0) seconds = 0;
    if (seconds < 60) {
        std::string text = std::to_string(seconds);
        text += second;
        // Only exactly 1 goes without the plural ending; 0 takes it. From 60 up the clock form is
        // used, so 3725 gives "1:02:05".
        if (seconds != 1) text += plural;
        return text;
    }
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%d:%02d:%02d", int(seconds / 3600),
                                int(seconds / 60 % 60), int(seconds % 60));
    return std::string(text, size_t(n));
}

bool GetTheTime(StringPtr out) {
    const UInt32 now = CurrentDateTime();
    const SInt32 hour = SInt32(now / 3600 % 24), minute = SInt32(now / 60 % 60);
    char text[8];
    const int n = std::snprintf(text, sizeof text, "%d:%02d", int(hour), int(minute));
    SetPString(out, std::string_view(text, size_t(n)));
    // The comparison must come before the stored hour and minute are replaced, or no change would
    // ever be reported.
    const bool changed = hour != gLastHour || minute != gLastMinute;
    gLastHour = hour;
    gLastMinute = minute;
    return changed;
}
