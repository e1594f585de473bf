// Preference files and preference-set files from outside: the input stands as both files in a fresh
// preferences folder; every kind of record is read from the first, and every set listed in the second
// is loaded.
#include "support/fuzz_support.h"

#include "effects/shapes.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "prefs/added_window_places.h"
#include "prefs/companion_records.h"
#include "prefs/live_preferences.h"
#include "prefs/preference_sets.h"
#include "prefs/prefs_file.h"
#include "prefs/prefs_record.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {
// LLVMFuzzerInitialize fills this in, and each input then deletes and recreates the whole folder,
// so it must never name one with contents worth keeping.
std::string gFolder;

// Runs before and after each input, so that records, changed flags and window places left by one
// input cannot alter how the next one behaves.
void ResetGlobals() {
    CopyPreferences(&gDefaultPreferences, &gLivePreferences);
    std::memset(&gRecentPreferences, 0, sizeof gRecentPreferences);
    std::memset(&gPositionPreferences, 0, sizeof gPositionPreferences);
    SelectPrefsKind(kPrefsKindMain);
    gPrefsChanged = false;
    gPositionPrefsChanged = false;
    gAddedWindowPlaces.clear();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartPlatform(argc, argv);
    gFolder = std::string(std::getenv("HOME")) + "/.config/Orvalis";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(gFolder, ec);
    std::filesystem::create_directories(gFolder, ec);
    fuzz::WriteScratch(gFolder + "/Orvalis Preferences", {data, size});
    fuzz::WriteScratch(gFolder + "/Orvalis Preference Sets", {data, size});
    ResetGlobals();

    Str255 name;
    // A copy takes what is read from the file, because ResetGlobals restores the live preferences
    // from gDefaultPreferences and needs those untouched.
    PrefsRecord main = gDefaultPreferences;
    DoGetPreferences(&main, kPrefsKindMain, name);
    DoGetPreferences(&gRecentPreferences, kPrefsKindRecent, name);
    DoGetPreferences(&gPositionPreferences, kPrefsKindPosition, name);
    // The spare kind is passed a Handle, where the other kinds get the address of their record.
    Handle spare = NewHandleClear(kSparePrefsSize);
    DoGetPreferences(spare, kPrefsKindSpare, name);
    DisposeHandle(spare);
    std::vector<UInt8> classes(size_t(kMacroClassesSize), 0);
    DoGetPreferences(classes.data(), kPrefsKindMacroClasses, name);
    static UInt8 shape[kShapeRecordMaxSize];
    // The copy takes kShapeRecordMaxSize bytes, so gRecentShape must be at least that long.
    std::memcpy(shape, gRecentShape, sizeof shape);
    DoGetPreferences(shape, kPrefsKindShape, name);
    GetAddedWindowPlaces();

    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    // The cap bounds the work for one input: of 20 listed sets, those at indices 0 to 7 are
    // loaded.
    for (size_t i = 0; i < sets.size() && i < 8; ++i)
        LoadPreferenceSet(sets[i].id, shape, name);

    ResetGlobals();
    fuzz::ClearMessages();
    return 0;
}
