// Times of day and durations as text.
#pragma once

#include "platform/types.h"

#include <string>
#include <string_view>

// "01:02:05" for 3725: hours, minutes and seconds of at least two digits each; hours may pass 99.
StringPtr SecondsToTimeString(SInt32 seconds, StringPtr out);
// A duration as a person reads it: under a minute the seconds with their unit, `second` after 1 and
// `second` + `plural` after any other count ("1 second", "0 seconds"); from a minute on, hours, minutes and
// seconds ("0:01:05", "49:17:58"). A negative duration reads as none.
std::string DurationText(SInt32 seconds, std::string_view second, std::string_view plural);
// The local time as hour ":" minute ("9:05"); true when hour or minute differ from the last call.
bool GetTheTime(StringPtr out);

// The hour and minute of the clock text last made (-1: none yet).
extern SInt32 gLastHour;
extern SInt32 gLastMinute;
