// Date-times break into their calendar parts.
#include "foundation/date_parts.h"

#include <gtest/gtest.h>

namespace {

TEST(DateParts, DatesBreakIntoTheirCalendarParts) {
    // 2000-03-01 12:34:56, a Wednesday.
    const UInt32 seconds = 3029529600u + 60u * 86400u + 12u * 3600u + 34u * 60u + 56u;
    // The 60 days are January's 31 and the leap February's 29; without the leap day the result
    // would be 2 March.
    const DateParts p = DatePartsOfSeconds(seconds);
    EXPECT_EQ(p.year, 2000);
    EXPECT_EQ(p.month, 3);
    EXPECT_EQ(p.day, 1);
    EXPECT_EQ(p.hour, 12);
    EXPECT_EQ(p.minute, 34);
    EXPECT_EQ(p.second, 56);
    // Weekdays count from Sunday as 1.
    EXPECT_EQ(p.weekday, 4);
}

} // namespace
