// The settings a script carries, byte for byte: a script's 'fPrf' record, from a writer of either byte
// order, replaces exactly the settings listed here (and the few the load sets by a rule of its own), every
// other byte keeping the user's value; and a save stores the live record whole, in this machine's order.
// Scripts saved by earlier versions and other programs' readers rely on both, so the lists below are
// written out by hand rather than taken from the program's own.
#include "foundation/error_dialog.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/resource_format.h"
#include "platform/resources.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_fields.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/side_file_paths.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace {

struct Bytes {
    UInt16 first;
    UInt16 size;
};
constexpr Bytes Of(PrefShort f) {
    return {f.offset, 2};
}
constexpr Bytes Of(PrefLong f) {
    return {f.offset, 4};
}
constexpr Bytes Of(PrefColor f) {
    return {f.offset, 6};
}
constexpr Bytes Of(PrefRect f) {
    return {f.offset, 8};
}
constexpr Bytes Of(PrefPoint f) {
    return {f.offset, 4};
}
constexpr Bytes Of(PrefLongs f) {
    return {f.offset, UInt16(4 * f.count)};
}
constexpr Bytes Of(PrefFormat f) {
    return {f.offset, UInt16(kTextFormatBlockSize)};
}

// The settings a script brings along.
constexpr Bytes kTravellingFields[] = {
    Of(kPrefScrollSpeed),
    Of(kPrefScrollSmoothness),
    Of(kPrefPrompterFormat),
    Of(kPrefCueMarkerShown),
    Of(kPrefCueMarkerIconID),
    Of(kPrefCuePositionKind),
    Of(kPrefCueRect),
    Of(kPrefCueMarkerType),
    Of(kPrefCueHotSpot),
    Of(kPrefCueMarkerMasked),
    Of(kPrefCueMarkerMask),
    Of(kPrefMirror),
    Of(kPrefFlip),
    Of(kPrefPositionsFromCue),
    Of(kPrefScrollInCapitals),
    Of(kPrefHideBackground),
    Of(kPrefPacingMode),
    Of(kPrefCharactersPerSecond),
    Of(kPrefFinishMinutes),
    Of(kPrefFinishSeconds),
    Of(kPrefLoopingText),
    Of(kPrefDelayedStart),
    Of(kPrefTextFlowsInShape),
    Of(kPrefShowInformation),
    Of(kPrefInfoShowsTimes),
    Of(kPrefBackgroundKind),
    Of(kPrefPictureFillsArea),
    Of(kPrefPicturePosition),
    Of(kPrefTextBoxRect),
    Of(kPrefPictureRect),
    Of(kPrefStyledText),
    Of(kPrefChime),
    Of(kPrefChimeSound),
    Of(kPrefBookmarkMarkChar),
    Of(kPrefTextMargins),
    Of(kPrefAllowTextMerge),
    Of(kPrefPictureRotation),
    Of(kPrefPictureFlipH),
    Of(kPrefPictureFlipV),
    Of(kPrefOverlaysOn),
    Of(kPrefSpeedReadingWords),
    Of(kPrefSpeedReadingFade),
    Of(kPrefStarColor),
    Of(kPrefStarBackColor),
    Of(kPrefStarCount),
    Of(kPrefFallingRate),
    Of(kPrefFallingOption1),
    Of(kPrefFallingOption2),
    Of(kPrefMovieSound),
    Of(kPrefMovieLoops),
    Of(kPrefStarWarp),
    Of(kPrefTextRectBackStyle),
    Of(kPrefTextRectBackColor),
    Of(kPrefTextColorStyle),
    Of(kPrefKeepScrollBar),
    Of(kPrefLinesPerMinute),
    Of(kPrefSyllablesPerMinute),
    Of(kPrefRotation),
    Of(kPrefHideBackgroundColor),
    Of(kPrefPauseAtBookmarks),
    Of(kPrefHighlightKind),
    Of(kPrefHighlightColor),
    Of(kPrefCropPicture),
    Of(kPrefPictureCropRect),
    Of(kPrefPictureKeepsProportions),
    Of(kPrefScrollingOpacity),
    Of(kPrefMomentum),
    Of(kPrefBackgroundFade),
    Of(kPrefTextFade),
    Of(kPrefNoSkippedTicks),
    Of(kPrefStarSpeed),
    Of(kPrefMomentumAmount),
    Of(kPrefClassicText),
    Of(kPrefDropShadowColor),
    Of(kPrefDropShadowBlur),
    Of(kPrefDropShadowH),
    Of(kPrefDropShadowV),
    Of(kPrefStrikeColor),
    Of(kPrefStrikeLinesLessOne),
    Of(kPrefUnderlineColor),
    Of(kPrefUnderlinesLessOne),
    Of(kPrefSpeakSelections),
    Of(kPrefSecondsToPause),
    // Reserved bytes between those settings, which scripts have always carried with them.
    {622, 2},
    {660, 2},
    {4072, 12},
    {4088, 12},
    {4112, 4},
};
// The bytes no setting held when these lists were written: a setting added there later travels or not as
// its row says, which these tests leave to the recipe's own (added_preference_test.cpp).
constexpr Bytes kFreeBytes[] = {
    {6, 2},      {102, 2},    {632, 2},  {2166, 2}, {2208, 36},
    {2308, 192}, {2756, 256}, {4130, 2}, {4158, 2}, {4304, 28},
};
// The texts a script brings along, each whole; a length its field cannot hold arrives as an empty text.
constexpr PrefString kTravellingTexts[] = {
    kPrefPictureFileName,     kPrefPictureFolder, kPrefMovieFileName, kPrefMovieFolder,
    kPrefDocumentCarriedText, kPrefCueMarkerName, kPrefChimeName,     kPrefShapeName,
};

// A record whose every byte differs from its neighbours' and from the other record's, with the version of
// the live record, texts of lengths their fields hold, and no text-flow shape to build.
PrefsRecord Patterned(UInt8 seed) {
    PrefsRecord r = gThePreferences;
    for (size_t i = 4; i < kPrefsRecordBytes; ++i)
        r.bytes[i] = UInt8(i * 7 + seed);
    for (const PrefString text : kTravellingTexts)
        r.bytes[text.offset] = UInt8(text.capacity - 1 - seed % 8);
    SetPref(r, kPrefTextFlowsInShape, 0);
    return r;
}

class ScriptCarriedSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        CopyPreferences(&gDefaultPreferences, &gLivePreferences);
    }
    void TearDown() override {
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = nullptr;
        SetErrorMessageRecording(false);
    }
    TempHome home;
    TempDir dir;
};

TEST_F(ScriptCarriedSettingsTest, AScriptReplacesExactlyItsOwnSettingsFromEitherWriter) {
    PrefsRecord user = Patterned(101);
    SetPref(user, kPrefTextFlowsInShape, 1);
    PrefsRecord script = Patterned(3);
    // A cue marker name whose length runs past its field.
    script.bytes[kPrefCueMarkerName.offset] = 200;
    for (const Bytes& free : kFreeBytes)
        std::memcpy(script.bytes + free.first, user.bytes + free.first, free.size);

    PrefsRecord expected = user;
    for (const Bytes& field : kTravellingFields)
        std::memcpy(expected.bytes + field.first, script.bytes + field.first, field.size);
    for (const PrefString text : kTravellingTexts)
        std::memcpy(expected.bytes + text.offset, script.bytes + text.offset, text.capacity);
    expected.bytes[kPrefCueMarkerName.offset] = 0;
    // Set by rules of their own: the music loops as the script's text does, the settings are not saved at
    // quit on the script's account, and the prompter's size the script stored (Option not held) comes along.
    SetPref(expected, kPrefMusicLoops, GetPref(script, kPrefLoopingText));
    SetPref(expected, kPrefSavePrefsAtQuit, 0);
    SetPref(expected, kPrefStoredPrompterWidth, GetPref(script, kPrefStoredPrompterWidth));
    SetPref(expected, kPrefStoredPrompterHeight, GetPref(script, kPrefStoredPrompterHeight));

    PrefsRecord swapped = script;
    SwapPrefs(swapped.bytes, kMainPrefsType, kPrefsRecordSize);
    for (const auto& [writer, stored] :
         {std::pair{"this machine's order", script}, {"the other order", swapped}}) {
        SCOPED_TRACE(writer);
        gLivePreferences = user;
        ResourceEntry entry;
        entry.type = FourCC("fPrf");
        entry.id = 128;
        entry.hasName = true;
        entry.name = "Preferences";
        entry.data = std::span<const UInt8>(stored.bytes, kPrefsRecordBytes);
        const ResFileRefNum file = OpenResFileOfEntries("Script.txt.rsrc", std::span(&entry, 1));
        ASSERT_GT(file, 0);
        EXPECT_TRUE(LoadDocumentPreferences("Script.txt"));
        CloseResFile(file);
        for (size_t i = 0; i < kPrefsRecordBytes; ++i)
            ASSERT_EQ(int(gThePreferences.bytes[i]), int(expected.bytes[i])) << "byte " << i;
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// A save stores the live record whole in this machine's byte order, the prompter's stored size cleared
// unless Option is held.
TEST_F(ScriptCarriedSettingsTest, ASaveStoresTheWholeLiveRecordAsItStands) {
    PrefsRecord live = Patterned(55);
    SetPref(live, kPrefSaveWithDocument, 1);
    SetPref(live, kPrefMakeBackups, 0);
    SetPref(live, kPrefSaveBookmarks, 0);
    gLivePreferences = live;
    PrefsRecord expected = live;
    SetPref(expected, kPrefStoredPrompterWidth, 0);
    SetPref(expected, kPrefStoredPrompterHeight, 0);

    PtrToHand("text", &myTextResource, 4);
    gOutPath = dir.path() + "/";
    SetDocumentName("Saved.txt");
    SetDocumentKind(kTextDocument);
    ASSERT_EQ(DoSave(-1), noErr);
    std::vector<UInt8> side;
    ReadWholeFile(SideFilePath(dir.File("Saved.txt")), side);
    ResourceForkContents contents;
    ASSERT_EQ(ParseResourceFork(side, contents), noErr);
    std::span<const UInt8> stored;
    for (const ResourceEntry& e : contents.entries)
        if (e.type == FourCC("fPrf") && e.id == 128) stored = e.data;
    ASSERT_EQ(stored.size(), kPrefsRecordBytes) << "'fPrf' 128, the whole record";
    for (size_t i = 0; i < kPrefsRecordBytes; ++i)
        ASSERT_EQ(int(stored[i]), int(expected.bytes[i])) << "byte " << i;
}

} // namespace
