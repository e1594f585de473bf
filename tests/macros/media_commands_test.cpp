// The media macro commands on the fake services: speech with its voice, rate and pitch, the sound slots,
// the background's kind, picture and movie, JPEG pictures of the prompter, the record window's settings,
// playback rates and cue light, the media folders, and the file names they refuse.
#include "effects/effect_keywords.h"
#include "effects/mandalas.h"
#include "effects/overlays.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/file_finding.h"
#include "foundation/record_window_values.h"
#include "foundation/sound_effects.h"
#include "macros/macro_dispatch.h"
#include "media/cue_light_window_state.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "platform/clock.h"
#include "platform/media_players.h"
#include "platform/pstring.h"
#include "platform/sounds.h"
#include "platform/speech.h"
#include "prefs/background_kinds.h"
#include "prefs/live_preferences.h"
#include "prompter_command_fixture.h"
#include "scroll/nonverbal_window.h"
#include "scroll/tool_windows.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/shell_calls.h"
#include "shell/prefs_dialog_items.h"
#include "shell/shell_services.h"
#include "support/temp_dir.h"
#include "textengine/text_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Checks media commands by their after-effects: most tests type a line through Run, compare the
// returned command number, then read the preferences, the globals or what a fake service recorded.
// Where a test needs slots filled by hand, Number and Text prepare a MacroSlots and
// RunMacroCommand takes it directly, past the parser. Settings are written through
// gLivePreferences and read back from gThePreferences. Fakes must be installed before the command
// that uses them runs, and speech, windows, sounds and the movie are process-wide state, so
// TearDown releases them before the prompter fixture closes.
class MediaCommands : public PrompterCommandTest {
  protected:
    void SetUp() override {
        PrompterCommandTest::SetUp();
        // Speech left over from an earlier test would otherwise still hold the global channel when
        // this one installs its own voices.
        NoMorespeech();
    }
    // Undoes the global state a test may have left behind, even when an assertion ended it early.
    // The base class goes last because the windows and the movie are closed while the prompter
    // still stands.
    void TearDown() override {
        NoMorespeech();
        CloseRecordWindow(0);
        CloseCueLightWindow();
        ResetSoundEffects();
        // The global takes the result of the close, so that it doesn't keep pointing at a movie
        // that is gone.
        gTheMovie = CloseTheMovie(gTheMovie);
        PrompterCommandTest::TearDown();
    }
    // Fills slot k as the parser would for a number. Slots that aren't filled keep their initial
    // state, which is how a test leaves a parameter out.
    static void Number(MacroSlots& p, SInt16 k, SInt32 n) {
        p.p[k].given = true;
        p.p[k].number = n;
    }
    // Fills slot k with text, marking it both given and textual. The copy stops one byte short of
    // the buffer and writes no terminator, so bytes after the text stay as they were: fill a slot
    // once, in a fresh MacroSlots.
    static void Text(MacroSlots& p, SInt16 k, const std::string& text) {
        p.p[k].given = p.p[k].isText = true;
        text.copy(p.p[k].text, sizeof p.p[k].text - 1);
    }
    // Converts the length-prefixed Str255 to a std::string, so that a cleared field compares equal
    // to "".
    static std::string PrefText(PrefString field) {
        Str255 text;
        GetPrefString(gThePreferences, field, text);
        return std::string(PStringView(text));
    }
    static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
};

// Covers the same command twice, with slots filled by hand and as a typed line. The pitches
// checked fit (pitch - 60) / 40: 100 gives 1.0, 40 gives -0.5 and 60 gives 0.0. For the rate, 180
// words per minute gives 0.0 and 360 gives 1.0.
TEST_F(MediaCommands, SpeechTakesTheVoiceRateAndPitchAndSaysTheText) {
    UseFakeSpeech({"Anna", "Ben"});
    MacroSlots p;
    Text(p, 1, "Good evening");
    Text(p, 3, "Ben");
    Number(p, 4, 360);
    Number(p, 5, 100);
    RunMacroCommand(41, p, nullptr);
    FakeSpeechRecord said = FakeSpeechSaid();
    EXPECT_EQ(said.text, "Good evening");
    EXPECT_EQ(said.voice, "Ben");
    EXPECT_DOUBLE_EQ(said.rate, 1.0) << "twice the normal words per minute is the fastest rate";
    EXPECT_DOUBLE_EQ(said.pitch, 1.0);

    // A second set of slots, so that nothing from the first call carries over except what the
    // speech channel itself remembers: the voice Ben and the rate 1.0.
    MacroSlots q;
    Text(q, 1, "Again");
    Text(q, 3, "Nobody");
    Number(q, 4, -1);
    Number(q, 5, 40);
    RunMacroCommand(41, q, nullptr);
    said = FakeSpeechSaid();
    EXPECT_EQ(said.voice, "Ben") << "a voice no one has keeps the current one";
    EXPECT_DOUBLE_EQ(said.rate, 1.0) << "-1 leaves the rate alone";
    EXPECT_DOUBLE_EQ(said.pitch, -0.5);

    // The typed form must reach the same command number, 41, with text, voice, rate and pitch in
    // that order. Its values differ from the ones before, so leftovers can't satisfy the checks.
    EXPECT_EQ(Run("Speak " + Quoted("Typed line") + " " + Quoted("Anna") + " 180 60"), 41);
    said = FakeSpeechSaid();
    EXPECT_EQ(said.text, "Typed line");
    EXPECT_EQ(said.voice, "Anna");
    EXPECT_DOUBLE_EQ(said.rate, 0.0) << "the normal rate and pitch are the voice's own";
    EXPECT_DOUBLE_EQ(said.pitch, 0.0);
    EXPECT_TRUE(IsSpeaking(gChan));
    EXPECT_EQ(Run("Stop speech"), 216);
    EXPECT_FALSE(IsSpeaking(gChan));
    EXPECT_EQ(Run("SpeechOn on"), 231);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSpeakSelections), 1);
    // The switch was just turned on, so the toggle has to bring it back to 0.
    EXPECT_EQ(Run("SpeechOn toggle"), 231);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSpeakSelections), 0);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The script's selection is spoken, all of it when nothing is selected, and the other sources speak their
// own windows' texts.
TEST_F(MediaCommands, SpeechTakesTheSelectionOfTheTextItNames) {
    UseFakeSpeech({"Anna"});
    ASSERT_EQ(Run("Speak " + Quoted("Ready")), 41); // sets the speech channel up
    // Offsets count from 0 and the end is exclusive: in "Read this aloud." the t of "this" is at 5
    // and its s at 8, so 5 to 9 covers the word.
    WESetSelection(5, 9, 0, ScrollWEHandle);
    ASSERT_EQ(StartSpeakingSelected(-1, -1, kSpeakScript), noErr);
    EXPECT_EQ(FakeSpeechSaid().text, "this");
    // Start and end are equal, which makes this a bare insertion point. The whole script is then
    // expected, not an empty text.
    WESetSelection(3, 3, 0, ScrollWEHandle);
    StartSpeakingSelected(-1, -1, kSpeakScript);
    EXPECT_EQ(FakeSpeechSaid().text, "Read this aloud.");

    OpenNonverbalWindow();
    ASSERT_NE(NonverbalWEHandle, nullptr);
    const std::string cue = "Smile";
    // The cue goes into the nonverbal window's own text while the script stays as it was, so
    // hearing "Smile" shows that the source was switched.
    WEInsert(cue.data(), SInt32(cue.size()), nullptr, nullptr, NonverbalWEHandle, 0);
    EXPECT_EQ(Run("Speak nonverbal"), 41);
    EXPECT_EQ(FakeSpeechSaid().text, "Smile");
    CloseNonverbalWindow();
}

// An empty voice list makes speech impossible. Both commands still return their number, but the
// second adds no message: a script that speaks often would otherwise pile up the same error.
TEST_F(MediaCommands, WithoutAVoiceSpeechIsReportedOnce) {
    UseFakeSpeech({});
    EXPECT_EQ(Run("Speak " + Quoted("Hello")), 41);
    EXPECT_EQ(Run("Speak " + Quoted("Hello again")), 41);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    EXPECT_EQ(FakeSpeechSaid().spoken, 0);
}

// Follows three plays through the slots: Bell (129) goes to slot 2, Chime (128) without a slot
// takes slot 0, and Chime sent to slot 2 replaces Bell there.
TEST_F(MediaCommands, ANamedSoundPlaysInTheSlotAsked) {
    UseFakeSoundChannels();
    EXPECT_EQ(Run("PlaySound " + Quoted("Bell") + " 2"), 222);
    EXPECT_EQ(SoundSlotId(2), 129);
    EXPECT_EQ(SoundSlotStatus(2), kSlotPlaying);
    EXPECT_EQ(Run("PlaySound " + Quoted("Chime")), 222);
    EXPECT_EQ(SoundSlotId(0), 128) << "without a slot the first free one";
    EXPECT_EQ(Run("PlaySound " + Quoted("Chime") + " 2"), 222);
    EXPECT_EQ(SoundSlotId(2), 128) << "the slot asked for is taken over";
    // Three plays but two busy channels, since the replaced sound must give up its channel.
    EXPECT_EQ(CountBusyFakeSoundChannels(), 2);
}

TEST_F(MediaCommands, TheBackgroundKindChangesOnlyToAKnownOne) {
    // Starts from an empty rectangle, so that a filled one afterwards can only come from the
    // command.
    SetPref(gLivePreferences, kPrefPictureRect, Rect{});
    EXPECT_EQ(Run("Background picture"), 150);
    EXPECT_EQ(GetPref(gThePreferences, kPrefBackgroundKind), 1);
    const Rect picture = GetPref(gThePreferences, kPrefPictureRect);
    EXPECT_FALSE(EmptyRect(&picture)) << "a picture kind gets a rectangle to fill";
    EXPECT_EQ(Run("Background 9"), 150);
    EXPECT_EQ(GetPref(gThePreferences, kPrefBackgroundKind), 1) << "an unknown kind changes nothing";
    EXPECT_EQ(Run("Background stars"), 150);
    EXPECT_EQ(GetPref(gThePreferences, kPrefBackgroundKind), 4);
}

TEST_F(MediaCommands, ABackgroundPictureIsFoundAndCleared) {
    TempDir folder;
    folder.Write("sky.jpg", "not really a picture");
    // The commands below give a bare file name, which is looked up in this folder. The trailing
    // slash matters because the stored folder is compared with it included.
    gOutPath = folder.path() + "/";
    EXPECT_EQ(Run("BackgroundPicture " + Quoted("sky.jpg")), 151);
    EXPECT_EQ(PrefText(kPrefPictureFileName), "sky.jpg");
    EXPECT_EQ(PrefText(kPrefPictureFolder), folder.path() + "/");
    // The name and folder from the successful call must survive a failed lookup, so a mistyped
    // name doesn't lose the picture in use.
    EXPECT_EQ(Run("BackgroundPicture " + Quoted("nowhere.jpg")), 151);
    EXPECT_EQ(PrefText(kPrefPictureFileName), "sky.jpg") << "a file found nowhere changes nothing";
    EXPECT_EQ(Run("NoBackgroundPicture"), 152);
    EXPECT_EQ(PrefText(kPrefPictureFileName), "");
    EXPECT_EQ(PrefText(kPrefPictureFolder), "");
}

// A background a macro chooses is drawn at once exactly as the same settings from the preferences dialog:
// in edit mode around the text box, and while scrolling through a text box that lets it show.
TEST_F(MediaCommands, ABackgroundShowsAsFromThePreferences) {
    TempDir folder;
    std::filesystem::copy_file(std::string(ORVALIS_TEST_DATA) + "/scroll/corners.png",
                               folder.File("corners.png"));
    gOutPath = folder.path() + "/";
    const std::string resources = ORVALIS_RESOURCE_FILE;
    // Kept for the end of the test, because the folder table is global and the slot is redirected
    // on the next line.
    const std::string savedProgramFolder = gOVPaths[kInstructionsSlot];
    // Keeps everything up to and including the last slash: "/a/b.rsrc" becomes "/a/".
    gOVPaths[kInstructionsSlot] = resources.substr(0, resources.rfind('/') + 1);
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    SetPref(gLivePreferences, kPrefPictureKeepsProportions, 0);
    SetPref(gLivePreferences, kPrefTextBoxRect, Rect{40, 40, 200, 300});
    // The text box lets what lies behind it show through its back colour.
    SetPref(gLivePreferences, kPrefTextRectBackStyle, 2);
    // Copies the window's content area row by row into one vector, so two screens can be compared
    // with ==. Row bytes are divided by 4 because each pixel is a 32-bit value, and right and
    // bottom are exclusive.
    const auto pixels = [] {
        CGrafPtr port = GetWindowPort(ScrollWindow());
        const UInt32* base = GetPixBaseAddr(port);
        const SInt32 stride = GetPixRowBytes(port) / 4;
        const Rect content = GetScrollWindowContent();
        std::vector<UInt32> out;
        for (SInt16 v = content.top; v < content.bottom; ++v)
            out.insert(out.end(), base + v * stride + content.left, base + v * stride + content.right);
        return out;
    };
    // Fraction of the pixels that have exactly this colour, from 0 to 1. The list must not be
    // empty, as its size is the divisor.
    const auto share = [](const std::vector<UInt32>& all, UInt32 colour) {
        return double(std::count(all.begin(), all.end(), colour)) / double(all.size());
    };
    struct Case {
        const char* macro;
        SInt16 kind;
    };
    // Each case draws the background twice, first through the preferences and then through the
    // macros, from the same starting record, and expects identical pixels.
    for (const Case& c :
         {Case{"Background picture", kPictureKindFile}, Case{"Background stars", kPictureKindStars}}) {
        SCOPED_TRACE(c.macro);
        // The record before any change serves twice: ApplyPreferencesChanges compares against it,
        // and it is put back before the macro's turn and after the case.
        const PrefsRecord plain = gThePreferences;
        SetPref(gLivePreferences, kPrefBackgroundKind, c.kind);
        Str255 name, where;
        SetPString(name, "corners.png");
        SetPString(where, gOutPath);
        SetPrefString(gLivePreferences, kPrefPictureFileName, name);
        SetPrefString(gLivePreferences, kPrefPictureFolder, where);
        ApplyPreferencesChanges(plain);
        const std::vector<UInt32> fromPreferences = pixels();

        // Back to the plain settings, with the loaded picture dropped as well, so that the macro
        // has to load and draw it by itself.
        gLivePreferences = plain;
        DisposeScrollPicture();
        RedrawPrompterForNewPrefs();
        // Guards the comparison that follows: if the background never showed, both routes would
        // give the same plain screen and the test would pass without proving anything.
        ASSERT_NE(pixels(), fromPreferences) << "the background shows from the preferences";
        EXPECT_EQ(Run(c.macro), 150);
        // Given for the stars too, because the preferences route also set the file name and
        // folder, and both routes must end with the same settings.
        EXPECT_EQ(Run("BackgroundPicture " + Quoted("corners.png")), 151);
        EXPECT_EQ(pixels(), fromPreferences) << "edit mode";

        // Blue is counted only for the file picture, whose colours are known from the image. Equal
        // pixels alone wouldn't tell that the right picture was drawn.
        if (c.kind == kPictureKindFile) {
            EXPECT_GT(share(fromPreferences, 0xFF0000FF), 0.2) << "the picture's blue half around the box";
            StartScroll(kScrollOn);
            UpdateScrollWindow();
            EXPECT_GT(share(pixels(), 0xFF0000FF), 0.2) << "while scrolling";
            StopScroll();
        }
        // Leaves the next case the same clean start, with no picture loaded.
        gLivePreferences = plain;
        DisposeScrollPicture();
        RedrawPrompterForNewPrefs();
    }
    gOVPaths[kInstructionsSlot] = savedProgramFolder;
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Takes one movie from opening to closing. The file on disk holds only dummy text; its tracks,
// size and length come from the MediaFileInfo registered for its path.
TEST_F(MediaCommands, ABackgroundMovieOpensPlaysItsSoundAndCloses) {
    UseFakeClock(100, 0);
    UseFakeMediaPlayers();
    TempDir folder;
    AddFakeMediaFile(folder.Write("waves.mov", "frames"), MediaFileInfo{true, true, 320, 240, 3000});
    gOutPath = folder.path() + "/";
    SetPref(gLivePreferences, kPrefBackgroundKind, 3);
    EXPECT_EQ(Run("BackgroundMovie " + Quoted("waves.mov")), 153);
    EXPECT_NE(gTheMovie, nullptr);
    EXPECT_EQ(PrefText(kPrefMovieFileName), "waves.mov");
    EXPECT_EQ(Run("MovieSound off"), 159);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMovieSound), 0);
    // Sets a known starting value, so the toggle has just one correct outcome. The check accepts
    // any nonzero value as on.
    SetPref(gLivePreferences, kPrefMovieLoops, 0);
    EXPECT_EQ(Run("MovieLoops toggle"), 229);
    EXPECT_NE(GetPref(gThePreferences, kPrefMovieLoops), 0);
    EXPECT_EQ(Run("NoBackgroundMovie"), 154);
    EXPECT_EQ(gTheMovie, nullptr);
    EXPECT_EQ(PrefText(kPrefMovieFileName), "");
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(MediaCommands, TheTextFlowsInANamedShapeAndMandalasComeFromText) {
    TempDir shapes;
    // Points the shapes folder at a temporary directory, so the file written below doesn't land
    // among real shapes.
    gOVPaths[19] = shapes.path() + "/";
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    Str255 name;
    SetPString(name, "Narrow Top");
    ASSERT_EQ(WriteShapeFile(name, spec), noErr);
    EXPECT_EQ(Run("Shape " + Quoted("Narrow Top")), 201);
    EXPECT_NE(specialshapeinfo, nullptr);

    // Emptied first, so that entry 0 is the mandala the command adds and the count of 1 is exact.
    RemoveAllSpirographs();
    EXPECT_EQ(Run("Mandala " + Quoted("CNum 1 Shap 7")), 254);
    ASSERT_EQ(gSpirographData.size(), 1u);
    EXPECT_EQ(gSpirographData[0].shape, 7);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(MediaCommands, AnOverlayKeywordTakesItsValues) {
    GetOverlayKeywords();
    SInt32 entry = -1;
    OverlayKeyword keyword;
    // Stops at the first entry of kind 2, since entry is then no longer negative. Searching the
    // table, instead of fixing an index, keeps the test valid when the keywords are reordered.
    for (SInt32 i = 0; i < 19 && entry < 0; ++i)
        if (OverlayKeywordAt(i, &keyword) && keyword.kind == 2) entry = i;
    ASSERT_GE(entry, 0) << "a keyword that takes a place";
    RemoveAllOverlays();
    EXPECT_EQ(Run("Overlay " + std::to_string(entry) + " 40 60"), 255);
    const OverlayRec* overlay = OverlayAt(gCurrentOverlay);
    ASSERT_NE(overlay, nullptr);
    // The keyword names the first of two neighbouring parameters, so 40 lands in secondParam and
    // 60 in the one after it.
    EXPECT_EQ(GetOverlayValue(OverlayParam(keyword.secondParam), 0, overlay), 40);
    EXPECT_EQ(GetOverlayValue(OverlayParam(keyword.secondParam + 1), 0, overlay), 60);
    // Valid entries run from 0 to 18, so 19 is the first one outside. Had it been accepted, the
    // value 1 could have replaced the 40.
    EXPECT_EQ(Run("Overlay 19 1"), 255);
    EXPECT_EQ(GetOverlayValue(OverlayParam(keyword.secondParam), 0, overlay), 40) << "past the 19 entries";
    EXPECT_TRUE(RecordedErrorMessages().empty());
    RemoveAllOverlays();
}

TEST_F(MediaCommands, SavePictureWritesTheComposedPrompterAsJpeg) {
    TempDir pictures;
    gOVPaths[kChosenPicturesSlot] = pictures.path() + "/";
    EXPECT_EQ(Run("SavePicture " + Quoted("shot.jpg")), 204);
    // Without a name the command makes one up; in this folder the first is Snapshot0000.jpg.
    EXPECT_EQ(Run("SavePicture"), 204);
    for (const std::string name : {"shot.jpg", "Snapshot0000.jpg"}) {
        std::ifstream file(pictures.File(name), std::ios::binary);
        // Starts as zeros, so a file that is missing or too short fails the checks below. A JPEG
        // begins with the bytes FF D8.
        char magic[2] = {};
        file.read(magic, 2);
        EXPECT_EQ(UInt8(magic[0]), 0xFF) << name;
        EXPECT_EQ(UInt8(magic[1]), 0xD8) << name;
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Tries names that contain a path, and a folder with ".." in it, on six commands. Each must give
// exactly one message and leave the preferences and the disk untouched.
TEST_F(MediaCommands, HostileNamesAreRefusedWithOneMessage) {
    TempDir folder;
    folder.Write("sky.jpg", "x");
    gOutPath = folder.path() + "/";
    // The pictures folder lies one level down, so "../escaped.jpg" would land in the temporary
    // folder, where the last check looks for it.
    gOVPaths[kChosenPicturesSlot] = folder.path() + "/inner/";
    std::filesystem::create_directories(folder.File("inner"));
    // The first line leads out of the folder and back in, to a sky.jpg that does exist. A plain
    // lookup would find it, so only a check of the name itself can turn it away.
    const std::string lines[] = {
        "BackgroundPicture " +
            Quoted("../" + std::filesystem::path(folder.path()).filename().string() + "/sky.jpg"),
        "BackgroundMovie " + Quoted("a/b.mov"),
        "SavePicture " + Quoted("../escaped.jpg"),
        "PlaySound " + Quoted("../noise"),
        "Shape " + Quoted("../shape"),
        "MediaFolder movies " + Quoted(folder.path() + "/../elsewhere"),
    };
    for (const std::string& line : lines) {
        // Cleared for each line, so the count of 1 belongs to that command alone.
        ClearRecordedErrorMessages();
        Run(line);
        EXPECT_EQ(RecordedErrorMessages().size(), 1u) << line;
    }
    EXPECT_EQ(PrefText(kPrefPictureFileName), "");
    EXPECT_EQ(PrefText(kPrefMovieFileName), "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("escaped.jpg")));
}

TEST_F(MediaCommands, AMediaFolderIsSet) {
    TempDir folder;
    EXPECT_EQ(Run("MediaFolder movies " + Quoted(folder.path())), 249);
    // rfind with position 0 matches only at the very start, so this asks whether the stored folder
    // begins with the given path and allows a slash added at the end.
    EXPECT_EQ(GetAppPathFolder(kChosenMoviesSlot).rfind(folder.path(), 0), 0u);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Settings must reach the window's live state, and for video and the light's colour the test also
// checks the stored preference.
TEST_F(MediaCommands, RecordWindowSettingsAndTheCueLight) {
    gRecordWindowState.recordVideo = 0;
    EXPECT_EQ(Run("RecordWindow video 1"), 247);
    EXPECT_EQ(gRecordWindowState.recordVideo, 1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefRecordVideo), 1);
    EXPECT_EQ(Run("RecordWindow microphone 40"), 247);
    EXPECT_EQ(gRecordWindowState.micVolume, 40);
    EXPECT_EQ(Run("CueLight on 4"), 248);
    EXPECT_EQ(gRecordWindowState.showCueLight, 1);
    EXPECT_NE(gCueLightWindowState.opened.window, nullptr);
    EXPECT_EQ(gRecordWindowState.cueLightPosition, 4);
    // Only the three colour slots, 3 to 5, are filled, for full red with no green or blue. On or
    // off and the position are left out here.
    MacroSlots p;
    Number(p, 3, 65535);
    Number(p, 4, 0);
    Number(p, 5, 0);
    RunMacroCommand(248, p, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefCueLightColor), (RGBColor{65535, 0, 0}));
    EXPECT_EQ(Run("CueLight off"), 248);
    EXPECT_EQ(gCueLightWindowState.opened.window, nullptr);
}

// Steps one playing movie through its rates. A step against the current direction goes to normal
// speed the other way; further steps double it up to 16 times, then wrap to a half.
TEST_F(MediaCommands, PlaybackRatesDoubleToSixteenAndWrapToAHalf) {
    UseFakeClock(1000, 0);
    UseFakeMediaPlayers();
    TempDir movies;
    gOVPaths[kChosenMoviesSlot] = movies.path() + "/";
    AddFakeMediaFile(movies.File("take.mov"), MediaFileInfo{true, true, 320, 240, 60000});
    // The name is typed without its extension, while the registered file is take.mov in the movies
    // folder.
    EXPECT_EQ(Run("RecordWindow playback " + Quoted("take")), 247);
    ASSERT_NE(gRecordWindowState.movie, nullptr) << "the name gets its .mov and loads from the movies folder";
    EXPECT_FALSE(gRecordWindowState.moviePaused);
    EXPECT_EQ(gRecordWindowState.movieRate, kNormalRate);
    constexpr SInt32 x = kNormalRate;
    const struct {
        const char* step;
        std::vector<SInt32> rates;
    } cases[] = {
        {"backward", {-x, -2 * x, -4 * x, -8 * x, -16 * x, -x / 2, -x}},
        {"forward", {x, 2 * x, 4 * x, 8 * x, 16 * x, x / 2, x}},
    };
    for (const auto& c : cases) {
        for (SInt32 rate : c.rates) {
            Run(std::string("RecordWindow playback ") + c.step);
            EXPECT_EQ(gRecordWindowState.movieRate, rate) << c.step;
        }
    }
}

} // namespace
