// Timed macros: the schedule a file name gives, the next due moment on the calendar under a fixed clock
// (leap days, weekdays, weekends, the turn of the year), and the choice among the files of the folder.
#include "foundation/app_paths.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_services.h"
#include "macros/timed_macros.h"
#include "platform/clock.h"
#include "platform/pstring.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks how a schedule in a macro's file name becomes a moment in seconds, and how a wait command
// works out the moment it waits for. At builds the moments to compare from calendar fields; Due
// reads a name into fields and asks for their next match after a given time. Most tests pass the
// time in as an argument. The folder test cannot, so it sets a fake clock and a macros folder of
// its own and puts both back at the end.
UInt32 At(SInt32 y, SInt32 mo, SInt32 d, SInt32 h, SInt32 mi, SInt32 s) {
    MacroDate date;
    date.year = y;
    date.month = mo;
    date.day = d;
    date.hour = h;
    date.minute = mi;
    date.second = s;
    return SecondsOfDate(date);
}

// A name that is not of the timed form gives 0xDEADBEEF, which cannot be mistaken for 0, the
// answer for a schedule that never comes due again.
UInt32 Due(const char* name, UInt32 now) {
    MacroDate fields;
    SInt32 priority = 0;
    if (!GetDateTimeFromName(name, &fields, &priority)) return 0xDEADBEEF;
    return DueMomentOfFields(fields, now);
}

TEST(TimedMacros, TheCalendarAgreesWithItself) {
    // Days of the week run from 1 for Sunday to 7 for Saturday, and both of these dates are
    // Saturdays.
    EXPECT_EQ(MyGetWeeekday(2000, 1, 1), 7);
    EXPECT_EQ(MyGetWeeekday(2026, 12, 12), 7);
    EXPECT_EQ(DateOfSeconds(At(2028, 2, 29, 23, 59, 59)).day, 29);
    EXPECT_EQ(At(2026, 13, 1, 0, 0, 0), At(2027, 1, 1, 0, 0, 0)) << "month 13 is January of the next year";
    EXPECT_EQ(At(2026, 4, 31, 0, 0, 0), At(2026, 5, 1, 0, 0, 0)) << "31 April is 1 May";
    EXPECT_EQ(DaysThisMonth(2028, 2), 29);
    // 2100 divides by 100 but not by 400, so it has no leap day; 2000 divides by 400 and has one.
    EXPECT_EQ(DaysThisMonth(2100, 2), 28);
    EXPECT_TRUE(isleapyear(2000));
    // Two words stand for groups of days: "day" gives 0, Monday to Friday, and "end" gives 8,
    // Saturday and Sunday. Capitals make no difference.
    EXPECT_EQ(isdayofweek("day"), 0);
    EXPECT_EQ(isdayofweek("End"), 8);
    EXPECT_EQ(isdayofweek("sat"), 7);
    EXPECT_EQ(ismonth("Dec"), 12);
    EXPECT_EQ(ismonth("xyz"), -1);
    // The first argument is a real day, 1 to 7, and the second the wanted day or group. Saturday
    // and Sunday match the weekend, and Sunday is no weekday.
    EXPECT_TRUE(ismatchingday(7, 8));
    EXPECT_TRUE(ismatchingday(1, 8));
    EXPECT_FALSE(ismatchingday(1, 0));
}

TEST(TimedMacros, OnlyNamesOfTheTimedFormAreRead) {
    struct Case {
        const char* name;
        bool timed;
        SInt32 priority;
    };
    // A timed name starts with TM and ends in ".macro", in capitals or not. P and a number give
    // the priority, which is 5 when left out.
    const Case cases[] = {
        {"TMH9.macro", true, 5},  {"tmh9p2.macro", true, 2}, {"TM.macro", true, 5},     {"TM.mac", false, 0},
        {"XMH9.macro", false, 0}, {"TMH9.text", false, 0},   {"TMH9P7.MACRO", true, 7},
    };
    for (const Case& c : cases) {
        SInt32 priority = 0;
        EXPECT_EQ(GetDateTimeFromName(c.name, nullptr, &priority), c.timed) << c.name;
        if (c.timed) {
            EXPECT_EQ(priority, c.priority) << c.name;
        }
    }
    MacroDate f;
    // Spaces between the parts are allowed, and names of months and days mix with letter and
    // number pairs. Parts not given, here the second and the year, come back as -1. Either output
    // pointer may be null.
    ASSERT_TRUE(GetDateTimeFromName("TM Dec D25 H24 M5 wed.macro", &f, nullptr));
    EXPECT_EQ(f.month, 12);
    EXPECT_EQ(f.day, 25);
    EXPECT_EQ(f.hour, 0) << "hour 24 is read as 0";
    EXPECT_EQ(f.minute, 5);
    EXPECT_EQ(f.second, -1);
    EXPECT_EQ(f.dayOfWeek, 4);
    EXPECT_EQ(f.year, -1);
}

// The earliest match not before now; one less than 5 seconds ahead is put 5 seconds later, never a day.
TEST(TimedMacros, TheDueMomentIsTheEarliestMatchAndAtLeastFiveSecondsAhead) {
    // The base time is a Saturday at 10:00:00, so a 9 o'clock schedule has just gone by and the
    // next weekday is Monday the 14th.
    const UInt32 saturdayTen = At(2026, 12, 12, 10, 0, 0);
    struct Case {
        const char* name;
        UInt32 now;
        UInt32 due;
    };
    // Parts coarser than those given match anything and finer ones count as zero, so TMM30 comes
    // each hour at 30:00. A match exactly 5 seconds ahead stands, as from 9:59:55. From 9:59:57 it
    // is 3 ahead and moves to 10:00:05, five seconds after the match and not after now. A day the
    // month lacks skips the month: day 29 from 30 January 2027 waits for 29 March. A result of 0
    // means no match is left, as for 30 February or a year gone by. A Monday 29 February is first
    // met in 2044.
    const Case cases[] = {
        {"TMH9.macro", saturdayTen, At(2026, 12, 13, 9, 0, 0)},
        {"TMH10.macro", saturdayTen, At(2026, 12, 12, 10, 0, 5)},
        {"TMH10.macro", At(2026, 12, 12, 10, 0, 1), At(2026, 12, 13, 10, 0, 0)},
        {"TMH10.macro", At(2026, 12, 12, 9, 59, 50), saturdayTen},
        {"TMH10.macro", At(2026, 12, 12, 9, 59, 55), saturdayTen},
        {"TMH10.macro", At(2026, 12, 12, 9, 59, 57), At(2026, 12, 12, 10, 0, 5)},
        {"TMH9M30.macro", At(2026, 12, 12, 9, 29, 57), At(2026, 12, 12, 9, 30, 5)},
        {"TMM30.macro", saturdayTen, At(2026, 12, 12, 10, 30, 0)},
        {"TMM30.macro", At(2026, 12, 12, 10, 29, 58), At(2026, 12, 12, 10, 30, 5)},
        {"TMS10.macro", At(2026, 12, 12, 10, 0, 7), At(2026, 12, 12, 10, 0, 15)},
        {"TMS10.macro", At(2026, 12, 12, 10, 0, 11), At(2026, 12, 12, 10, 1, 10)},
        // Weekdays and weekends from a Saturday and a Friday.
        {"TMW0H17M30.macro", saturdayTen, At(2026, 12, 14, 17, 30, 0)},
        {"TMdayH17M30.macro", At(2026, 12, 14, 12, 0, 0), At(2026, 12, 14, 17, 30, 0)},
        {"TMdayH17M30.macro", At(2026, 12, 18, 18, 0, 0), At(2026, 12, 21, 17, 30, 0)},
        {"TMW8H9.macro", At(2026, 12, 11, 18, 0, 0), At(2026, 12, 12, 9, 0, 0)},
        {"TMendH9.macro", saturdayTen, At(2026, 12, 13, 9, 0, 0)},
        {"TMendH9.macro", At(2026, 12, 13, 10, 0, 0), At(2026, 12, 19, 9, 0, 0)},
        {"TMsunH8.macro", saturdayTen, At(2026, 12, 13, 8, 0, 0)},
        {"TMW2.macro", saturdayTen, At(2026, 12, 14, 0, 0, 0)},
        // 29 February and short months.
        {"TMN2D29.macro", saturdayTen, At(2028, 2, 29, 0, 0, 0)},
        {"TMfebD29H12.macro", At(2028, 2, 29, 13, 0, 0), At(2032, 2, 29, 12, 0, 0)},
        {"TMD29.macro", At(2027, 1, 30, 0, 0, 0), At(2027, 3, 29, 0, 0, 0)},
        {"TMD31.macro", At(2026, 4, 1, 0, 0, 0), At(2026, 5, 31, 0, 0, 0)},
        {"TMN2D30.macro", saturdayTen, 0},
        {"TMN2D29W2.macro", saturdayTen, At(2044, 2, 29, 0, 0, 0)},
        // The turn of the year and given years.
        {"TMH0.macro", At(2026, 12, 31, 23, 59, 0), At(2027, 1, 1, 0, 0, 0)},
        {"TMN1D1.macro", At(2026, 12, 31, 23, 59, 0), At(2027, 1, 1, 0, 0, 0)},
        {"TMdecD31H23M59S58.macro", At(2026, 12, 31, 23, 59, 55), At(2027, 1, 1, 0, 0, 3)},
        {"TMdecD31H23M59S58.macro", At(2026, 12, 31, 23, 59, 59), At(2027, 12, 31, 23, 59, 58)},
        {"TM.macro", saturdayTen, At(2027, 1, 1, 0, 0, 0)},
        {"TMY2027N3.macro", saturdayTen, At(2027, 3, 1, 0, 0, 0)},
        {"TMY2026.macro", saturdayTen, 0},
        {"TMY2025H9.macro", saturdayTen, 0},
        {"TMY2026D12H9.macro", saturdayTen, 0},
        {"TMN13.macro", saturdayTen, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Due(c.name, c.now), c.due) << c.name << " from " << c.now;
}

TEST(TimedMacros, TheFolderGivesTheFileDueFirstAndOnTiesTheSmallerPriority) {
    TempDir folder;
    // The macros folder is a global shared with other tests, so its old value is kept and put back
    // at the end.
    const std::string saved = gOVPaths[kMacroFolderSlot];
    gOVPaths[kMacroFolderSlot] = folder.path() + "/";
    // GetNextTimedMacro takes no time argument, so the clock itself is fixed at the Saturday
    // morning.
    UseFakeClock(0, At(2026, 12, 12, 10, 0, 0));
    Str255 name;
    EXPECT_EQ(GetNextTimedMacro(name), kNoTimedMacro);
    // With nothing due the name comes back as an empty Pascal string, with a length byte of 0.
    EXPECT_EQ(name[0], 0);
    // Three files fall due at 9:00 the next day with priorities 7, 2 and the default 5, so the one
    // with 2 wins. TMH11.text would be due earlier, at 11:00 today, but its ending rules it out.
    for (const char* file : {"TMH9P7.macro", "TMH9P2.macro", "TMH9.macro", "TMH11.text", "Notes.macro"})
        folder.Write(file, "x");
    EXPECT_EQ(GetNextTimedMacro(name), At(2026, 12, 13, 9, 0, 0));
    EXPECT_EQ(std::string(PStringView(name)), "TMH9P2.macro");
    // Due at 10:15 today, this file wins with the default priority 5 over the one with 2: priority
    // counts only between equal moments.
    folder.Write("TMM15.macro", "x");
    EXPECT_EQ(GetNextTimedMacro(name), At(2026, 12, 12, 10, 15, 0));
    EXPECT_EQ(std::string(PStringView(name)), "TMM15.macro");
    UseRealClock();
    gOVPaths[kMacroFolderSlot] = saved;
}

} // namespace

namespace {

// Fills the numbered slots as if the command line had given them; the slots not listed stay as a
// new MacroSlots has them.
MacroSlots WaitSlots(std::initializer_list<std::pair<SInt16, SInt32>> given) {
    MacroSlots p;
    for (const auto& [slot, value] : given) {
        p.p[slot].given = true;
        p.p[slot].number = value;
    }
    return p;
}

TEST(WaitUntil, TheMomentIsMovedPastNowWhereItHasPassed) {
    const UInt32 saturdayTen = At(2026, 12, 12, 10, 0, 0);
    // Slot 0 holds a date as its seconds less 3000000000, which fits the signed number of a slot.
    // The cases expect the full date back, so the same amount is added again on the way.
    const SInt32 christmas = SInt32(At(2026, 12, 25, 0, 0, 0) - 3000000000u);
    struct Case {
        const char* what;
        MacroSlots p;
        UInt32 until;
    };
    // Slot 1 is a month, slot 2 a day of the week or, above 7, a number of days plus 7, so 17 is
    // ten days on, the 22nd. Slot 3 is a time in seconds from midnight: 8 * 3600 + 30 * 60 is
    // 8:30. Slot 4 is an hour, or 100 to 103 for the start of the next second, minute, quarter or
    // hour. Without a time, a date or day means its midnight.
    const Case cases[] = {
        {"a date", WaitSlots({{0, christmas}}), At(2026, 12, 25, 0, 0, 0)},
        {"a date and a time", WaitSlots({{0, christmas}, {3, 8 * 3600 + 30 * 60}}),
         At(2026, 12, 25, 8, 30, 0)},
        {"a time still to come", WaitSlots({{3, 11 * 3600}}), At(2026, 12, 12, 11, 0, 0)},
        {"a time gone today is tomorrow's", WaitSlots({{3, 9 * 3600}}), At(2026, 12, 13, 9, 0, 0)},
        {"a month gone is next year's", WaitSlots({{1, 3}}), At(2027, 3, 1, 0, 0, 0)},
        {"Monday", WaitSlots({{2, 2}}), At(2026, 12, 14, 0, 0, 0)},
        {"Saturday at nine, gone today", WaitSlots({{2, 7}, {3, 9 * 3600}}), At(2026, 12, 19, 9, 0, 0)},
        {"ten days on", WaitSlots({{2, 17}}), At(2026, 12, 22, 0, 0, 0)},
        {"hour 15", WaitSlots({{4, 15}}), At(2026, 12, 12, 15, 0, 0)},
        {"the next second", WaitSlots({{4, 100}}), saturdayTen + 1},
        {"the next minute", WaitSlots({{4, 101}}), At(2026, 12, 12, 10, 1, 0)},
        {"the next quarter", WaitSlots({{4, 102}}), At(2026, 12, 12, 10, 15, 0)},
        {"the next hour", WaitSlots({{4, 103}}), At(2026, 12, 12, 11, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WaitUntilMoment(c.p, saturdayTen), c.until) << c.what;
    // The current month is not put off to the next year as a past one is. Month 12 asked for on 31
    // December at 23:00 gives midnight of that same day, which already lies behind now.
    EXPECT_EQ(WaitUntilMoment(WaitSlots({{1, 12}}), At(2026, 12, 31, 23, 0, 0)), At(2026, 12, 31, 0, 0, 0))
        << "this month is today";
}

} // namespace
