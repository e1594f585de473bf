// Timed macros: compiled macro files in the macros folder whose names say when they run ("TMH9.macro"
// every day at nine, "TMW0H17M30.macro" on weekdays at half past five), and the calendar arithmetic
// behind them, on the program's local date-time seconds since 1904.
#pragma once

#include "platform/types.h"

#include <string_view>

// A calendar moment; in a timed macro's fields -1 marks a field the name leaves free.
struct MacroDate {
    SInt32 year = -1;
    SInt32 month = -1; // 1-12
    SInt32 day = -1;   // 1-31
    SInt32 hour = -1;
    SInt32 minute = -1;
    SInt32 second = -1;
    SInt32 dayOfWeek = -1; // 1 Sunday to 7 Saturday; in fields also 0 Monday-Friday, 8 the weekend
};

// The fields a timed-macro file name gives, and its priority (5 when not given); false when the name is
// not one: more than 7 characters, "TM" first in either case, ".macro" inside.
bool GetDateTimeFromName(std::string_view name, MacroDate* fields, SInt32* priority);
// The earliest moment not before now that matches every given field (free fields repeat), put 5 seconds
// later when it is less than 5 seconds ahead, in date-time seconds; 0 when there is none (a year that is
// past, a day no month has).
UInt32 DueMomentOfFields(const MacroDate& fields, UInt32 now);
// The due moment of a timed-macro file by its name, from the clock; 0 when it is none or never due.
UInt32 GetSecondsUntilThisFile(std::string_view name, SInt32* priority);

// Calendar helpers.
bool isleapyear(SInt32 year);
SInt32 DaysThisMonth(SInt32 year, SInt32 month);
// The day of the week, 1 Sunday to 7 Saturday.
SInt32 MyGetWeeekday(SInt32 year, SInt32 month, SInt32 day);
// wanted 0 matches Monday to Friday, 8 Saturday and Sunday, others themselves.
bool ismatchingday(SInt32 dayOfWeek, SInt32 wanted);
// The month (1-12) or weekday (1-7, 0 "day", 8 "end") the three letters at the start of text name; -1.
SInt32 ismonth(std::string_view text);
SInt32 isdayofweek(std::string_view text);
// Date-time seconds and the calendar moment they stand for.
MacroDate DateOfSeconds(UInt32 seconds);
// The seconds of a moment whose fields may overflow (month 13, day 32, hour 24 carry into the next unit);
// 0 before 1904 or beyond the 32-bit range.
UInt32 SecondsOfDate(const MacroDate& date);
