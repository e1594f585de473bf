// Timed macros: reading the schedule from a macro file's name, finding its next due moment on the local
// calendar, and picking the macro of the macros folder that is due first.
#include "macros/timed_macros.h"

#include "foundation/app_paths.h"
#include "macros/macro_services.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

namespace {

// Stands in when a name carries no P field. GetNextTimedMacro lets the lower number win, so P1 to
// P4 go ahead of an unmarked macro due at the same moment and P6 upwards behind it.
constexpr SInt32 kDefaultPriority = 5;
constexpr UInt32 kMargin = 5;
constexpr SInt64 kSecondsPerDay = 86400;
// A Gregorian calendar repeats itself every 400 years: a schedule not met within them is never met.
constexpr SInt32 kYearsToSearch = 401;

// Lower-case three-letter names back to back, as FindName needs them; a name's place in the string
// is its number, so the order must stay.
constexpr std::string_view kMonths = "janfebmaraprmayjunjulaugsepoctnovdec";
// The index is directly the dayOfWeek code that ismatchingday takes: "day" 0, "sun" 1 to "sat" 7,
// "end" 8.
constexpr std::string_view kWeekdays = "daysunmontuewedthufrisatend";

// Day zero of the date-time seconds. sys_days counts from 1970, so both conversions and the search
// go through this offset.
std::chrono::sys_days Epoch() {
    using namespace std::chrono;
    return sys_days(year(1904) / January / 1);
}

// Compares only the first three characters of text, and steps by whole names so that letters
// straddling two entries ("anf" in "janfeb") never match. "Mar" is found at offset 6 and gives 2,
// which ismonth turns into 3.
SInt32 FindName(std::string_view table, std::string_view text) {
    if (text.size() < 3) return -1;
    for (size_t i = 0; i + 3 <= table.size(); i += 3) {
        bool same = true;
        for (size_t k = 0; k < 3; ++k)
            same = same && std::tolower(UInt8(text[k])) == table[i + k];
        if (same) return SInt32(i / 3);
    }
    return -1;
}

bool IsUnitLetter(char c) {
    switch (std::toupper(UInt8(c))) {
    case 'Y':
    case 'N':
    case 'D':
    case 'H':
    case 'M':
    case 'S':
    case 'W':
    case 'P':
        return true;
    default:
        return false;
    }
}

// The first letters of the names in kMonths and kWeekdays. A name added to either table with
// another initial must have it added here, or the parser never looks it up.
bool StartsAName(char c) {
    return std::string_view("ADEFJMNOSTW").find(char(std::toupper(UInt8(c)))) != std::string_view::npos;
}

// Finds the first ".macro" in any case, not necessarily at the end of the name; the parser reads
// no fields from there on.
size_t FindMacroEnding(std::string_view name) {
    for (size_t i = 0; i + 6 <= name.size(); ++i) {
        bool same = true;
        for (size_t k = 0; k < 6; ++k)
            same = same && std::tolower(UInt8(name[i + k])) == ".macro"[k];
        if (same) return i;
    }
    return std::string_view::npos;
}

// Whether the day's date matches the fields' year, month, day and day of week.
bool DayMatches(const MacroDate& f, const std::chrono::year_month_day& date) {
    if (f.year >= 0 && SInt32(int(date.year())) != f.year) return false;
    if (f.month >= 0 && SInt32(unsigned(date.month())) != f.month) return false;
    if (f.day >= 0 && SInt32(unsigned(date.day())) != f.day) return false;
    if (f.dayOfWeek >= 0) {
        // c_encoding counts Sunday as 0, while the fields count it as 1.
        const SInt32 weekday = SInt32(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()) + 1;
        if (!ismatchingday(weekday, f.dayOfWeek)) return false;
    }
    return true;
}

// The earliest second of the day at or after `from` (seconds into the day) that the hour, minute and
// second fields allow; -1 when none is left that day.
SInt64 EarliestTimeOfDay(const MacroDate& f, SInt64 from) {
    // A free field (-1) starts at 0 and runs through its range; a given one starts at its value
    // and breaks off at the next. With minute 30, second 0 and from 35100 (9:45), 9:30 is skipped
    // and 10:30 gives 37800.
    for (SInt32 h = std::max<SInt32>(f.hour, 0); h < 24; ++h) {
        if (f.hour >= 0 && h != f.hour) break;
        for (SInt32 m = std::max<SInt32>(f.minute, 0); m < 60; ++m) {
            if (f.minute >= 0 && m != f.minute) break;
            const SInt64 base = SInt64(h) * 3600 + SInt64(m) * 60;
            // Passes over a minute whose last second is already behind, without trying its
            // seconds.
            if (base + 59 < from) continue;
            for (SInt32 s = std::max<SInt32>(f.second, 0); s < 60; ++s) {
                if (f.second >= 0 && s != f.second) break;
                if (base + s >= from) return base + s;
            }
        }
    }
    return -1;
}

} // namespace

bool isleapyear(SInt32 year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 gives 0, which also keeps the table index in range.
SInt32 DaysThisMonth(SInt32 year, SInt32 month) {
    static constexpr SInt32 kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isleapyear(year) ? 29 : kLengths[month - 1];
}

// Unlike SecondsOfDate this carries nothing over from the month, which must be 1 to 12.
SInt32 MyGetWeeekday(SInt32 year, SInt32 month, SInt32 day) {
    using namespace std::chrono;
    const sys_days date(std::chrono::year(year) / std::chrono::month(unsigned(month)) /
                        std::chrono::day(unsigned(day)));
    return SInt32(weekday(date).c_encoding()) + 1;
}

bool ismatchingday(SInt32 dayOfWeek, SInt32 wanted) {
    if (wanted == 0) return dayOfWeek >= 2 && dayOfWeek <= 6;
    if (wanted == 8) return dayOfWeek == 1 || dayOfWeek == 7;
    return dayOfWeek == wanted;
}

SInt32 ismonth(std::string_view text) {
    const SInt32 n = FindName(kMonths, text);
    return n < 0 ? -1 : n + 1;
}

SInt32 isdayofweek(std::string_view text) {
    return FindName(kWeekdays, text);
}

// Splits the count into whole days and a remainder: 90061 is one day and 3661 seconds, so 2
// January 1904, 1:01:01, a Saturday (7).
MacroDate DateOfSeconds(UInt32 seconds) {
    using namespace std::chrono;
    const sys_days day = Epoch() + days(seconds / kSecondsPerDay);
    const year_month_day date(day);
    const SInt64 time = seconds % kSecondsPerDay;
    MacroDate out;
    out.year = int(date.year());
    out.month = SInt32(unsigned(date.month()));
    out.day = SInt32(unsigned(date.day()));
    out.hour = SInt32(time / 3600);
    out.minute = SInt32(time / 60 % 60);
    out.second = SInt32(time % 60);
    out.dayOfWeek = SInt32(weekday(day).c_encoding()) + 1;
    return out;
}

// The weekday field is ignored. Month 13 of 2024 makes 24300 months, hence year 2025 and month 1;
// day 32 of January is the first plus 31 days, 1 February.
UInt32 SecondsOfDate(const MacroDate& d) {
    using namespace std::chrono;
    // Months beyond 12 carry into years; days beyond the month into the next months (through day 1 + n).
    const SInt64 months = SInt64(d.year) * 12 + (d.month - 1);
    // Division truncates towards zero, so negative counts are shifted by 11 to round down; that
    // keeps m within 1 to 12.
    const SInt64 y = months >= 0 ? months / 12 : (months - 11) / 12;
    const SInt64 m = months - y * 12 + 1;
    // Rejects far-off years before the calendar types see them; the exact 32-bit limit is checked
    // on the total below.
    if (y < 1904 || y > 2100) return 0;
    const sys_days first(std::chrono::year(int(y)) / std::chrono::month(unsigned(m)) / 1);
    const SInt64 total = SInt64((first - Epoch()).count() + (d.day - 1)) * kSecondsPerDay +
                         SInt64(d.hour) * 3600 + SInt64(d.minute) * 60 + d.second;
    return total < 0 || total > SInt64(0xFFFFFFFFu) ? 0 : UInt32(total);
}

// Reads from after "TM" up to the ending: a unit letter with digits sets a number, three letters
// may name a month or weekday, and other characters are skipped. A field given twice keeps its
// last value. Ranges are left to DueMomentOfFields, and the outputs stay untouched when the name
// is refused.
bool GetDateTimeFromName(std::string_view name, MacroDate* fields, SInt32* priority) {
    if (name.size() <= 7 || std::toupper(UInt8(name[0])) != 'T' || std::toupper(UInt8(name[1])) != 'M')
        return false;
    const size_t end = FindMacroEnding(name);
    if (end == std::string_view::npos) return false;
    MacroDate f;
    SInt32 p = kDefaultPriority;
    for (size_t i = 2; i < end;) {
        const char c = name[i];
        // The digit decides between the two readings of a letter: "M30" is minute 30, while "Mar"
        // falls through to the names.
        if (IsUnitLetter(c) && i + 1 < end && std::isdigit(UInt8(name[i + 1]))) {
            SInt64 n = 0;
            size_t k = i + 1;
            // Capping at 1000000 keeps a long run of digits from overflowing, yet leaves the value
            // far outside every calendar range.
            for (; k < end && std::isdigit(UInt8(name[k])); ++k)
                n = std::min<SInt64>(n * 10 + (name[k] - '0'), 1000000);
            const SInt32 value = SInt32(n);
            switch (std::toupper(UInt8(c))) {
            case 'Y':
                f.year = value;
                break;
            case 'N':
                f.month = value;
                break;
            case 'D':
                f.day = value;
                break;
            case 'H':
                // H24 is taken as midnight at the start of the matching day, not at its end.
                f.hour = value == 24 ? 0 : value;
                break;
            case 'M':
                f.minute = value;
                break;
            case 'S':
                f.second = value;
                break;
            case 'W':
                f.dayOfWeek = value;
                break;
            // Only P gets here, since IsUnitLetter admits no other letter without a case above.
            default:
                p = value;
                break;
            }
            i = k;
            continue;
        }
        if (StartsAName(c) && i + 3 <= end) {
            const std::string_view three = name.substr(i, 3);
            if (const SInt32 month = ismonth(three); month > 0) {
                f.month = month;
                i += 3;
                continue;
            }
            // 0 is a valid result here ("day", Monday to Friday), unlike for months, so the test
            // is for not negative.
            if (const SInt32 weekday = isdayofweek(three); weekday >= 0) {
                f.dayOfWeek = weekday;
                i += 3;
                continue;
            }
        }
        ++i;
    }
    if (fields) *fields = f;
    if (priority) *priority = p;
    return true;
}

// Fills in the fields that have a fixed start, then walks the days from today. Days and times are
// tried in ascending order, so the first hit is the earliest.
UInt32 DueMomentOfFields(const MacroDate& given, UInt32 now) {
    using namespace std::chrono;
    MacroDate f = given;
    // Free fields below the largest given one start at their beginning: "H9" is nine o'clock sharp, "D1"
    // midnight on the first, "N3" the first of March.
    const bool noSecond = given.second < 0;
    // Each flag needs the one before it, so only fields finer than the finest given one are fixed.
    // "M30" sets the second to 0 but leaves the hour free, and so falls due every hour at half
    // past.
    const bool noMinute = noSecond && given.minute < 0;
    const bool noHour = noMinute && given.hour < 0;
    const bool noDay = noHour && given.day < 0 && given.dayOfWeek < 0;
    if (noSecond) f.second = 0;
    if (noMinute) f.minute = 0;
    if (noHour) f.hour = 0;
    if (noDay) f.day = 1;
    // With only a year given, "Y2030" means midnight on 1 January 2030.
    if (noDay && given.month < 0) f.month = 1;
    // Free fields are -1 and pass. A day that its month lacks, such as 30 February, passes too and
    // is ruled out by the search finding no match.
    if ((f.month >= 0 && (f.month < 1 || f.month > 12)) || (f.day >= 0 && (f.day < 1 || f.day > 31)) ||
        f.hour > 23 || f.minute > 59 || f.second > 59 || f.dayOfWeek > 8)
        return 0;

    const UInt64 from = now;
    const MacroDate start = DateOfSeconds(UInt32(from));
    if (f.year >= 0 && f.year < start.year) return 0;
    // The program's date-time counts local wall-clock seconds, so a moment that a change to summer time
    // skips is passed by the clock at the first valid second after it, and the macro runs then.
    const sys_days firstDay = Epoch() + days(from / kSecondsPerDay);
    const sys_days lastDay = sys_days(std::chrono::year(start.year + kYearsToSearch) / January / 1);
    for (sys_days day = firstDay; day < lastDay; day += days(1)) {
        const year_month_day date(day);
        if (f.year >= 0 && int(date.year()) > f.year) return 0;
        if (!DayMatches(f, date)) continue;
        // Only today is limited by the time of day; later days are searched from midnight.
        const SInt64 earliest = day == firstDay ? SInt64(from % kSecondsPerDay) : 0;
        const SInt64 time = EarliestTimeOfDay(f, earliest);
        // Today's matching times may all be past; the next matching day is tried then.
        if (time < 0) continue;
        SInt64 moment = SInt64((day - Epoch()).count()) * kSecondsPerDay + time;
        // A moment only just ahead is put a little later, so that the timer that runs the macro and
        // looks for the next one never meets the same moment twice.
        if (moment < SInt64(now) + kMargin) moment += kMargin;
        // The sum is kept in 64 bits so that a moment beyond the 32-bit range is recognised here
        // instead of wrapping to an early one.
        return moment > SInt64(0xFFFFFFFFu) ? 0 : UInt32(moment);
    }
    return 0;
}

// The result is a moment on the date-time clock, not a span, so results can be compared directly.
// The priority is set even when the schedule is never due.
UInt32 GetSecondsUntilThisFile(std::string_view name, SInt32* priority) {
    MacroDate fields;
    if (!GetDateTimeFromName(name, &fields, priority)) return 0;
    return DueMomentOfFields(fields, CurrentDateTime());
}

// Returns the earliest due moment and puts that file's name in nameOut, which may be null;
// otherwise it needs room for a length byte and 255 characters. The name is emptied first, so it
// stays empty when kNoTimedMacro is returned.
UInt32 GetNextTimedMacro(StringPtr nameOut) {
    if (nameOut) nameOut[0] = 0;
    const std::string folder = GetAppPathFolder(kMacroFolderSlot);
    if (folder.empty()) return kNoTimedMacro;
    UInt32 best = 0;
    SInt32 bestPriority = 0;
    std::string bestName;
    for (const std::string& file : ListFolder(folder, kListFiles)) {
        const std::string name = Utf8ToMacRoman(file);
        // A Pascal string holds its length in one byte, so a longer name could not be handed back.
        if (name.size() > 255) continue;
        SInt32 priority = kDefaultPriority;
        const UInt32 due = GetSecondsUntilThisFile(name, &priority);
        if (due == 0) continue;
        // 0 can mean "none yet" because files with due 0 were skipped above. At equal moments P2
        // beats P5, and with equal priorities the file listed first stays.
        if (best == 0 || due < best || (due == best && priority < bestPriority)) {
            best = due;
            bestPriority = priority;
            bestName = name;
        }
    }
    if (best == 0) return kNoTimedMacro;
    if (nameOut) SetPString(nameOut, bestName);
    return best;
}
