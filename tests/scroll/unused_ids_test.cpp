// The first free ID of a list of resource IDs.
#include "foundation/unused_ids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Checks that GetUnusedId returns the first ID at or above the start that the list lacks, and the
// start itself for a null list.
TEST(UnusedId, TheFirstIdNotTakenFromTheStart) {
    struct Case {
        std::vector<SInt16> ids;
        SInt16 start, expected;
    };
    // 32767 is the largest SInt16: with it taken there is no higher ID, and the start comes back.
    const Case cases[] = {
        {{128, 129, 131}, 128, 130},    {{128, 129, 131}, 131, 132}, {{}, 200, 200},
        {{32765, 32766}, 32765, 32767}, {{32767}, 32767, 32767},
    };
    for (const Case& c : cases) {
        Handle ids = NewHandle(Size(c.ids.size() * sizeof(SInt16)));
        if (!c.ids.empty()) std::memcpy(*ids, c.ids.data(), c.ids.size() * sizeof(SInt16));
        EXPECT_EQ(GetUnusedId(ids, c.start), c.expected) << "start " << c.start;
        DisposeHandle(ids);
    }
    EXPECT_EQ(GetUnusedId(nullptr, 140), 140);
}

} // namespace
