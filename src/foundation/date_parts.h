// A date-time as its calendar parts.
#pragma once

#include "platform/types.h"

// The parts of a date-time: year, month 1 to 12, day, hour, minute, second, weekday 1 Sunday to 7 Saturday.
struct DateParts {
    SInt32 year, month, day, hour, minute, second, weekday;
};
// A date-time in seconds since 1904 as its calendar parts (proleptic Gregorian).
DateParts DatePartsOfSeconds(UInt32 seconds);
