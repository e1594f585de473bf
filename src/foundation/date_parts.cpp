// Seconds since 1904 as calendar parts.
#include "foundation/date_parts.h"

DateParts DatePartsOfSeconds(UInt32 seconds) {
    // Days since 1904-01-01 (a Friday) to a civil date, proleptic Gregorian.
    const SInt64 days = seconds / 86400;
    const SInt64 rest = seconds % 86400;
    DateParts parts{};
    parts.hour = SInt32(rest / 3600);
    parts.minute = SInt32(rest / 60 % 60);
    parts.second = SInt32(rest % 60);
    parts.weekday = SInt32((days + 5) % 7) + 1;
    // z counts days from 0000-03-01.
    const SInt64 z = days + 695361;
    const SInt64 era = z / 146097;
    const SInt64 doe = z - era * 146097;
    const SInt64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const SInt64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const SInt64 mp = (5 * doy + 2) / 153;
    parts.day = SInt32(doy - (153 * mp + 2) / 5 + 1);
    parts.month = SInt32(mp < 10 ? mp + 3 : mp - 9);
    parts.year = SInt32(yoe + era * 400 + (parts.month <= 2 ? 1 : 0));
    return parts;
}
