// A window's row takes the fields it wires (opened, lastFocus, opacity, translucency) from its state record
// by their names: a record naming one of them nearly but not exactly would be left unwired without a word,
// so the row refuses such a record when it is compiled.
#include "foundation/record_fields.h"
#include "shell/window_steps.h"

#include <gtest/gtest.h>

namespace {

struct SpeltRight {
    SInt16 lastFocus = 0;
    SInt16 opacity = 100;
    SInt16 opacityButton = 0;
    RESET_FIELDS(lastFocus, opacity, opacityButton)
};

struct FocusMisspelt {
    SInt16 lastFocs = 0;
    RESET_FIELDS(lastFocs)
};

struct TranslucencyInAnotherCase {
    bool Translucency = false;
    RESET_FIELDS(Translucency)
};

struct OpenedMisspeltAmongTheHeld {
    int opend = 0;
    SInt16 opacity = 100;
    RESET_FIELDS(opacity)
    HELD_FIELDS(opend)
};

TEST(WindowRecordFieldNames, ANameNearlyTheOneTakenIsANearMiss) {
    struct Case {
        const char* list;
        const char* name;
        bool nearMiss;
    };
    const Case cases[] = {
        {"opened, lastFocus", "lastFocus", false},
        {"", "opened", false},
        {"openned", "opened", true},
        {"lastfocus", "lastFocus", true},
        {"showWhat, lastFocuses", "lastFocus", true},
        {"opacityRect, opacity", "opacity", false},
        {"listRects, linked", "lastFocus", false},
        {"inner.second, text", "opened", false},
        {"startPos,  translucence", "translucency", true},
        {"transparent", "translucency", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesNearMiss(c.list, c.name), c.nearMiss) << c.list << " / " << c.name;
}

TEST(WindowRecordFieldNames, ARecordWithAFieldNearlyNamedAsOneTakenIsRefused) {
    EXPECT_TRUE(TakenFieldsSpeltRight<SpeltRight>());
    EXPECT_FALSE(TakenFieldsSpeltRight<FocusMisspelt>());
    EXPECT_FALSE(TakenFieldsSpeltRight<TranslucencyInAnotherCase>());
    EXPECT_FALSE(TakenFieldsSpeltRight<OpenedMisspeltAmongTheHeld>());
}

} // namespace
