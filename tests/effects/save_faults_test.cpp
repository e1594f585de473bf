// Mandala, overlay and shape files saved while the disk fails at each step: the old file stays whole,
// with its backup, and nothing is left beside it; what a save cut short by the program's end leaves goes at
// the next save.
#include "effects/effects.h"
#include "effects/mandalas.h"
#include "effects/overlays.h"
#include "effects/shape_blocks.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/app_resources.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "platform/pstring.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/live_document.h"
#include "shell/script_documents.h"
#include "support/save_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using EffectSaveFaults = AppResources;

std::string Text(const std::vector<UInt8>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Describes each kind of save by its folder, a step that sets up the old files, the save itself
// and a check of the result. Two shared helpers then put every kind through the failing steps and
// through the leftover of a save that was cut short.
TEST_F(EffectSaveFaults, EveryFailedStepKeepsTheOldFileAndLeavesNothingBeside) {
    TempDir dir;
    const std::string folder = dir.path() + "/";
    // WriteShapeFile is given only a name, so the folder it writes to has to be set in this
    // global.
    gOVPaths[19] = folder; // the shapes folder
    RemoveAllSpirographs();
    AddSpirograph(-1, nullptr);
    AddOverlay(0, nullptr);
    const std::vector<UInt8> wave = SpecOf({{10, 0, 60, 0}, {30, 40.5, 80, 40}});

    // Returns the step that writes the old file and points the output globals at it. The name and
    // old text are captured by value because these parameters are gone when the step runs; dir and
    // folder live until the test ends.
    auto outFile = [&](const char* name, const char* old) {
        return [&dir, &folder, name, old] {
            dir.Write(name, old);
            gOutPath = folder;
            gLiveDocument.outName = name;
        };
    };
    // Both the shape and its backup exist beforehand. With backups on, "old shape" must end up in
    // the .bak file; with them off, "older shape" must stay there untouched.
    auto shape = [&](bool backup) {
        return [&dir, backup] {
            SetPref(gLivePreferences, kPrefMakeBackups, SInt16(backup));
            dir.Write("Wave.ovshap", "old shape");
            dir.Write("Wave.ovshap.bak", "older shape");
        };
    };
    // The name is a Pascal string without an extension; the save adds ".ovshap".
    auto saveShape = [&wave] {
        Str255 name;
        SetPString(name, "Wave");
        return WriteShapeFile(name, wave.data()) == noErr;
    };
    auto savedShape = [&](const char* bak) {
        return [&dir, &wave, bak] {
            std::vector<UInt8> bytes;
            ReadWholeFile(dir.File("Wave.ovshap"), bytes);
            EXPECT_EQ(bytes, ShapeFileBytes(wave.data()));
            ReadWholeFile(dir.File("Wave.ovshap.bak"), bytes);
            EXPECT_EQ(Text(bytes), bak);
        };
    };
    // The expected bytes come from a function that is called only when the check runs, so they are
    // built from the effects as they are then.
    auto savedAs = [&dir](const char* name, std::vector<UInt8> (*expected)()) {
        return [&dir, name, expected] {
            std::vector<UInt8> bytes;
            ReadWholeFile(dir.File(name), bytes);
            EXPECT_EQ(bytes, expected());
        };
    };

    const SaveUnderFaults kinds[] = {
        {"mandala",
         dir.path(),
         {0},
         outFile("Circles.text", "old mandalas"),
         [] { return DoSaveSpiroFile(-kSaveMandala) == noErr; },
         1,
         savedAs("Circles.text", GetSpirographFileBytes)},
        {"overlay",
         dir.path(),
         {0},
         outFile("Layers.text", "old overlays"),
         [] { return DoSaveOverlayFile(-kSaveOverlay) == noErr; },
         1,
         savedAs("Layers.text", OverlayFileBytes)},
        {"shape", dir.path(), {0}, shape(false), saveShape, 1, savedShape("older shape")},
        {"shape with a backup", dir.path(), {0, 1}, shape(true), saveShape, 1, savedShape("old shape")},
    };
    for (const SaveUnderFaults& kind : kinds)
        ExpectEveryFailedStepKeepsTheOldFiles(kind);
    for (const SaveUnderFaults& kind : kinds)
        ExpectAKilledSavesLeftoverGoesAtTheNextSave(kind);
}

} // namespace
