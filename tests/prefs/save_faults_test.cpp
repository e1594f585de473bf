// The preference-sets file saved while the disk fails at each step, when a set is stored or deleted: the
// old file stays whole, the user hears of it once, and nothing is left beside it; what a save cut short by
// the program's end leaves goes at the next save.
#include "prefs_test_support.h"

#include "prefs/preference_sets.h"
#include "support/pascal_name.h"
#include "support/save_faults.h"

namespace {

std::vector<std::string> SetNames() {
    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    std::vector<std::string> names;
    for (const PreferenceSetEntry& s : sets)
        names.push_back(s.name);
    return names;
}

TEST_F(PrefsFileTest, EveryFailedStepKeepsTheOldSetsFileAndLeavesNothingBeside) {
    ASSERT_EQ(SavePreferenceSet(PName("Studio"), 0, 0, nullptr, nullptr), 128);
    const std::vector<UInt8> old = FileBytes(SetsPath());
    auto writeOld = [&] { ASSERT_EQ(WriteFileAtomically(SetsPath(), old), noErr); };

    const SaveUnderFaults kinds[] = {
        {"a set stored",
         Folder(),
         {0},
         writeOld,
         // Each attempt is a new thing the user does, which says its failure again.
         [] {
             gPrefsSaveFailureSaid = false;
             return SavePreferenceSet(PName("Hall"), 0, 0, nullptr, nullptr) == 129;
         },
         1,
         [] {
             EXPECT_EQ(SetNames(), (std::vector<std::string>{"Hall", "Studio"}));
         }},
        {"a set deleted",
         Folder(),
         {0},
         writeOld,
         [] {
             gPrefsSaveFailureSaid = false;
             return DeletePreferenceSet(128) == noErr;
         },
         1,
         [] { EXPECT_TRUE(SetNames().empty()); }},
    };
    for (const SaveUnderFaults& kind : kinds)
        ExpectEveryFailedStepKeepsTheOldFiles(kind);
    for (const SaveUnderFaults& kind : kinds)
        ExpectAKilledSavesLeftoverGoesAtTheNextSave(kind);
}

} // namespace
