// The prompter's background picture: its placement in the frame, reading it from the folders that may
// hold it, the built-in fallback, and its copy made upright to mirrored, flipped or turned output.
#include "shell/mode_switching.h"

#include "prompter_fixture.h"

#include "effects/effects.h"
#include "effects/mandalas.h"
#include "effects/star_field.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/offscreen_copy.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/pstring.h"
#include "platform/screens.h"
#include "platform/text_encoding.h"
#include "prefs/background_kinds.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/background_picture.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/scroll_engine.h"
#include "session/live_document.h"
#include "session/live_show.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "shell/script_documents.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// Pixels as GetPortPixel returns them: alpha in the top byte, then red, green and blue.
constexpr UInt32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhitePixel = 0xFFFFFFFF;
// Folder texts end in a slash here, because file names are appended directly and one test compares
// the stored folder with this text exactly.
const std::string kData = std::string(ORVALIS_TEST_DATA) + "/scroll/";

// Keeps the slash: "/a/b/app.rsrc" gives "/a/b/". Without a slash rfind returns npos, npos + 1
// wraps to 0, and the result is empty.
std::string ProgramFolder() {
    const std::string resources = ORVALIS_RESOURCE_FILE;
    return resources.substr(0, resources.rfind('/') + 1);
}

// One buffer for each text argument, so a single call can take a name and two folders without one
// P overwriting another's result.
Str255 gName, gFolder, gOther;

// The returned pointer is the buffer itself, so it holds its text only until the next P on the
// same buffer.
ConstStringPtr P(Str255& buffer, const std::string& utf8) {
    SetPString(buffer, Utf8ToMacRoman(utf8));
    return buffer;
}

// A world of the size, white, made current by the caller when needed.
GWorldPtr NewWhiteWorld(SInt16 width, SInt16 height) {
    // A Rect lists top, left, bottom, right, so the height comes before the width here and in each
    // rectangle literal below.
    const Rect bounds{0, 0, height, width};
    GWorldPtr world = nullptr;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing.
    EXPECT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    // Erasing works on the current port, so the new world is current only while it is painted
    // white; then the caller's port and device are put back. A test that wants to draw into the
    // world must make it current itself.
    SetGWorld(world, nullptr);
    NormalColors();
    EraseRect(&bounds);
    SetGWorld(port, device);
    return world;
}

// A blank picture for tests that care only about its bounds. The picture stands on its own once
// made, so the world can go at once; the caller disposes of the picture.
PicHandle PictureOfSize(SInt16 width, SInt16 height) {
    GWorldPtr world = NewWhiteWorld(width, height);
    const Rect bounds{0, 0, height, width};
    PicHandle picture = NewPictureFromPort(world, &bounds);
    DisposeGWorld(world);
    return picture;
}

// Saves the folder settings these tests change and keeps the background's cached picture and
// worlds from passing from one test to the next.
class BackgroundPicture : public PrompterFixture {
  protected:
    void SetUp() override {
        PrompterFixture::SetUp();
        savedProgramFolder = gOVPaths[kInstructionsSlot];
        savedInPath = gLiveDocument.inPath;
        gOVPaths[kInstructionsSlot] = ProgramFolder();
        // With no script folder set, a picture cannot turn up beside a script unless the test asks
        // for it.
        gLiveDocument.inPath.clear();
        // Drops a picture loaded earlier, which the first draw of a test could otherwise reuse.
        DisposeScrollPicture();
    }
    void TearDown() override {
        DisposeScrollPicture();
        // Each world is set to null once disposed of, since the drawing code and later tests take
        // a non-null pointer for a live world.
        for (GWorldPtr* world : {&gAnotherOffscreen, &gMatrixPort})
            if (*world) DisposeGWorld(*world), *world = nullptr;
        gOVPaths[kInstructionsSlot] = savedProgramFolder;
        gLiveDocument.inPath = savedInPath;
        // Tests that scroll set the mode to 1; it goes back before the base class tears down its
        // own state.
        gLiveShow.mode = 0;
        PrompterFixture::TearDown();
    }
    // The folder exists but holds no picture, so a lookup there fails on the file and not on the
    // folder.
    std::string EmptyFolder() const { return empty.path() + "/"; }

    std::string savedProgramFolder, savedInPath;
    TempDir empty;
};

// Runs GetPictureRect over a table, with a 40 x 40 picture so that a side taken from the picture
// is easy to tell from one taken from the frame.
TEST_F(BackgroundPicture, PlacementByFillProportionsAndPosition) {
    PicHandle picture = PictureOfSize(40, 40);
    const Rect frame{10, 20, 110, 220}; // 200 wide, 100 high
    struct Case {
        const char* name;
        bool fill, keep;
        // As the cases show: -1 uses the drawn rectangle, 0 to 3 are the corners, 4 and 5 centre
        // along one axis, 6 along both, and 8 leaves the rectangle alone.
        SInt16 position;
        // saved is the rectangle the user drew, and before is what the output rectangle holds when
        // the call is made.
        Rect saved, before, expected;
    };
    // Keeping proportions fits the square into the shorter side: 200 x 100 gives 100 x 100, and
    // the drawn 60 x 20 gives 20 x 20, both at the top left. Centring works on the room left over:
    // top 10 + (100 - 40) / 2 = 40, left 20 + (200 - 40) / 2 = 100. Positions 4 and 5 set one axis
    // only, so the other starts at 0 and not at the frame's edge. For the size, a rectangle
    // already held (5 x 5) wins over the drawn one (30 x 10), and that over the picture's own.
    const Case cases[] = {
        {"fill", true, false, 0, {}, {}, frame},
        {"fill keeping proportions", true, true, 0, {}, {}, {10, 20, 110, 120}},
        {"drawn rectangle unset: the whole frame", false, false, -1, {}, {}, frame},
        {"drawn rectangle unset keeping proportions", false, true, -1, {}, {}, {10, 20, 110, 120}},
        {"drawn rectangle", false, false, -1, {30, 30, 50, 90}, {}, {30, 30, 50, 90}},
        {"drawn rectangle keeping proportions", false, true, -1, {30, 30, 50, 90}, {}, {30, 30, 50, 50}},
        {"top left", false, false, 0, {}, {}, {10, 20, 50, 60}},
        {"top right", false, false, 1, {}, {}, {10, 180, 50, 220}},
        {"bottom left", false, false, 2, {}, {}, {70, 20, 110, 60}},
        {"bottom right", false, false, 3, {}, {}, {70, 180, 110, 220}},
        {"middle vertically", false, false, 4, {}, {}, {40, 0, 80, 40}},
        {"middle horizontally", false, false, 5, {}, {}, {0, 100, 40, 140}},
        {"centred", false, false, 6, {}, {}, {40, 100, 80, 140}},
        {"the drawn rectangle's size", false, false, 0, {0, 0, 10, 30}, {}, {10, 20, 20, 50}},
        {"the size it had", false, false, 3, {0, 0, 10, 30}, {0, 0, 5, 5}, {105, 215, 110, 220}},
        {"placed stays", false, false, 8, {}, {33, 44, 55, 66}, {33, 44, 55, 66}},
    };
    for (const Case& c : cases) {
        // The output rectangle is an input as well: its earlier size or place decides the last two
        // cases.
        Rect out = c.before;
        const SInt16 result = GetPictureRect(c.fill, c.keep, c.position, kPictureKindFile, &c.saved, &frame,
                                             &out, picture, nullptr, nullptr);
        EXPECT_EQ(out, c.expected) << c.name;
        // None of these positions is replaced by another; only the random one is, as a later test
        // shows.
        EXPECT_EQ(result, c.position) << c.name;
    }
    Rect out{};
    // Neither this drawn rectangle nor the bottom right position counts when there is no picture.
    const Rect saved{1, 2, 3, 4};
    EXPECT_EQ(
        GetPictureRect(false, false, 3, kPictureKindFile, &saved, &frame, &out, nullptr, nullptr, nullptr),
        3);
    EXPECT_EQ(out, frame) << "without a picture the frame is the background's place";
    DisposeHandle(picture);
}

TEST_F(BackgroundPicture, AnimatedBackgroundsCoverTheWholeFrame) {
    // Their still picture has a size of its own, which is not the size they are drawn at.
    PicHandle still = PictureOfSize(64, 36);
    const Rect frame{10, 20, 110, 220};
    // An empty rectangle stands for one the user has not drawn.
    const Rect none{};
    for (SInt16 kind : {kPictureKindFalling, kPictureKindStars, kPictureKindMandala}) {
        // A file picture of 64 x 36 would land in a different place for each corner or centre, so
        // an animated kind treated like a file shows up here.
        for (SInt16 position : {kPictureAtRect, kPictureTopLeft, kPictureBottomRight, kPictureCentred}) {
            Rect out{};
            GetPictureRect(false, false, position, kind, &none, &frame, &out, still, nullptr, nullptr);
            EXPECT_EQ(out, frame) << "kind " << kind << ", position " << position;
        }
        // The one exception to covering the frame: a rectangle that was really drawn, together
        // with the position that uses it.
        const Rect drawn{30, 40, 60, 100};
        Rect out{};
        GetPictureRect(false, false, kPictureAtRect, kind, &drawn, &frame, &out, still, nullptr, nullptr);
        EXPECT_EQ(out, drawn) << "kind " << kind << " keeps the rectangle drawn for it";
    }
    DisposeHandle(still);
}

// Takes FillEmptyPictureRect through its three outcomes on one record: no background, a background
// without a rectangle, and a background with one.
TEST_F(BackgroundPicture, AKindChosenWithoutARectangleGetsTheScrollingArea) {
    // A copy, so the live preferences keep their own rectangle.
    PrefsRecord prefs = gThePreferences;
    SetPref(prefs, kPrefPictureRect, Rect{});
    SetPref(prefs, kPrefBackgroundKind, kPictureKindNone);
    FillEmptyPictureRect(prefs);
    Rect r = GetPref(prefs, kPrefPictureRect);
    EXPECT_TRUE(EmptyRect(&r)) << "no background, no rectangle";
    SetPref(prefs, kPrefBackgroundKind, kPictureKindMandala);
    FillEmptyPictureRect(prefs);
    Rect scrolling{};
    // The expected area is asked for and not written out, because it depends on the window the
    // fixture set up.
    GetWindowRectIfScrolling(&scrolling);
    EXPECT_EQ(GetPref(prefs, kPrefPictureRect), scrolling);
    const Rect drawn{1, 2, 30, 40};
    SetPref(prefs, kPrefPictureRect, drawn);
    FillEmptyPictureRect(prefs);
    EXPECT_EQ(GetPref(prefs, kPrefPictureRect), drawn) << "a drawn rectangle stays";
}

// The rectangle lies in the window as it stands, whichever way the output is turned, mirrored or flipped:
// while scrolling the background then covers the whole window.
TEST_F(BackgroundPicture, AKindChosenWithoutARectangleCoversTheWholeWindowInEveryOrientation) {
    // A full screen wider than tall, as a turned prompter's usually is.
    SetPref(gLivePreferences, kPrefFullScreen, 1);
    // These settings fix the full screen at 1600 x 1000. The scroll bar and the information strip
    // are turned off below, since each would take its share of the area and the rectangle would no
    // longer equal the window.
    SetPref(gLivePreferences, kPrefSetScreenSize, 1);
    SetPref(gLivePreferences, kPrefScreenWidth, 1600);
    SetPref(gLivePreferences, kPrefScreenHeight, 1000);
    SetPref(gLivePreferences, kPrefKeepScrollBar, 0);
    SetPref(gLivePreferences, kPrefShowInformation, 0);
    const Rect window{0, 0, 1000, 1600};
    // All twelve combinations run, since a rectangle turned once too often has its sides exchanged
    // (1000 x 1600) only under a rotation.
    for (SInt16 rotation : {0, 1, -1}) {
        for (SInt16 mirror : {0, 1}) {
            for (SInt16 flip : {0, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "rotation " << rotation << " mirror " << mirror << " flip " << flip);
                SetPref(gLivePreferences, kPrefRotation, rotation);
                SetPref(gLivePreferences, kPrefMirror, mirror);
                SetPref(gLivePreferences, kPrefFlip, flip);
                // Copied after the orientation is set, so the record being filled agrees with the
                // live one.
                PrefsRecord prefs = gThePreferences;
                SetPref(prefs, kPrefPictureRect, Rect{});
                SetPref(prefs, kPrefBackgroundKind, kPictureKindStars);
                FillEmptyPictureRect(prefs);
                const Rect filled = GetPref(prefs, kPrefPictureRect);
                EXPECT_EQ(filled, window);
                // The picture's rectangle as the scroll shows it.
                SetPref(gLivePreferences, kPrefPictureRect, filled);
                gPictureRect = filled;
                // The call with 1 applies the orientation set above, and the call with 0 follows
                // before the next round changes the settings, so no round starts from rectangles
                // left turned.
                FlipScreenRects(1);
                EXPECT_EQ(gPictureRect, window);
                FlipScreenRects(0);
            }
        }
    }
}

// The rectangle filled in on one screen stands for the whole area on any other: the background drawn over
// a larger full screen covers it to its bottom rows, while a rectangle the operator drew keeps its place.
TEST_F(BackgroundPicture, AWholeAreaFilledInFollowsTheAreaOnAnotherScreen) {
    // Two screens side by side: 1280 x 720, and 1920 x 1080 starting at 1280 across.
    UseFakeScreens({Rect{0, 0, 720, 1280}, Rect{0, 1280, 1080, 3200}},
                   {DisplayMode{1280, 720, 32, 60, kModeSafe}});
    // Stands for an earlier fill made in a window of 1200 x 650, an area that matches neither
    // screen.
    gPictureRectFilledWhole = Rect{0, 0, 650, 1200};
    // The strip and the scroll bar each take 16 pixels: 1080 - 16 = 1064 and 1920 - 16 = 1904. A
    // rectangle counts as a whole area only if it starts at the corner and has one of the known
    // sizes.
    const struct {
        Rect saved;
        bool whole;
    } cases[] = {
        {Rect{0, 0, 650, 1200}, true},    // the one last filled in, a window's area
        {Rect{0, 0, 720, 1280}, true},    // the smaller screen's full screen
        {Rect{0, 0, 1064, 1920}, true},   // the larger one's, less the information strip
        {Rect{0, 0, 1080, 1904}, true},   // the larger one's, less the scroll bar
        {Rect{10, 10, 720, 1280}, false}, // drawn away from the corner
        {Rect{0, 0, 500, 600}, false},    // drawn smaller
        {Rect{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFilledWholeArea(c.saved), c.whole) << c.saved.bottom << "x" << c.saved.right;

    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
    SetPrefString(gLivePreferences, kPrefPictureFileName, P(gName, "corners.png"));
    SetPrefString(gLivePreferences, kPrefPictureFolder, P(gFolder, kData));
    // Filling is off and the position is the drawn rectangle, so the saved rectangle alone decides
    // where the picture goes.
    SetPref(gLivePreferences, kPrefPictureFillsArea, 0);
    SetPref(gLivePreferences, kPrefPicturePosition, kPictureAtRect);
    GWorldPtr world = NewWhiteWorld(1920, 1080);
    SetGWorld(world, nullptr);
    // The area of the larger screen, which a whole-area rectangle must grow to.
    gAvailableRect = Rect{0, 0, 1080, 1920};
    for (const auto& c : cases) {
        // An unset rectangle is no filled area, yet drawing gives it the whole frame, so the
        // expectation below would not hold for it.
        if (EmptyRect(&c.saved)) continue;
        SetPref(gLivePreferences, kPrefPictureRect, c.saved);
        DrawScrollPicture(0, 0);
        EXPECT_EQ(gPictureRect, c.whole ? gAvailableRect : c.saved) << c.saved.bottom << "x" << c.saved.right;
    }
    DisposeGWorld(world);
    // The remembered rectangle and the fake screens are global and would change what later tests
    // take for a whole area.
    gPictureRectFilledWhole = Rect{};
    EndFakeScreens();
}

TEST_F(BackgroundPicture, RandomPlaceIsMadeOnceAndStaysInsideTheFrame) {
    PicHandle small = PictureOfSize(40, 30);
    const Rect frame{10, 20, 110, 220};
    const Rect none{};
    // The place is random, so one try could fall inside by luck; 200 tries make a wrong range
    // likely to show.
    for (int i = 0; i < 200; ++i) {
        // Empty again each time, because a rectangle that is already set would lend its size to
        // the next placement.
        Rect out{};
        // The answer is "placed" and not "random": a caller that passes it back keeps the spot
        // instead of having the picture jump at each redraw.
        ASSERT_EQ(GetPictureRect(false, false, kPictureRandom, kPictureKindFile, &none, &frame, &out, small,
                                 nullptr, nullptr),
                  kPicturePlaced);
        ASSERT_EQ(RectWidth(out), 40);
        ASSERT_EQ(RectHeight(out), 30);
        ASSERT_TRUE(out.left >= frame.left && out.top >= frame.top && out.right <= frame.right &&
                    out.bottom <= frame.bottom)
            << out.top << "," << out.left;
    }
    // Larger than its frame in both directions: no room to move, so it stays at the frame's top-left.
    PicHandle large = PictureOfSize(300, 150);
    Rect out{};
    EXPECT_EQ(GetPictureRect(false, false, kPictureRandom, kPictureKindFile, &none, &frame, &out, large,
                             nullptr, nullptr),
              kPicturePlaced);
    // The picture keeps its size and runs over the frame: 10 + 150 = 160 at the bottom, 20 + 300 =
    // 320 at the right.
    EXPECT_EQ(out, (Rect{10, 20, 160, 320}));
    DisposeHandle(small);
    DisposeHandle(large);
}

TEST_F(BackgroundPicture, PictureIsReadFromItsFolderOrTheAlternateOne) {
    // Starts true, so the false expected after the first read must have been written by the call.
    Boolean inAlternate = true;
    PicHandle first = GetThePicture(P(gName, "corners.png"), P(gFolder, kData), P(gOther, EmptyFolder()),
                                    &inAlternate, 0, 0, 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(inAlternate);
    Rect bounds{};
    // The test picture is 6 wide and 4 high, which shows that the file was really read.
    EXPECT_EQ(*QDGetPictureBounds(first, &bounds), (Rect{0, 0, 4, 6}));
    DisposeHandle(first);

    // The folders change places: the named one is empty and the alternate holds the file, so the
    // flag must turn true.
    PicHandle second = GetThePicture(P(gName, "corners.png"), P(gFolder, EmptyFolder()), P(gOther, kData),
                                     &inAlternate, 0, 0, 0);
    EXPECT_TRUE(second);
    EXPECT_TRUE(inAlternate);
    // EXPECT lets the test go on after a failed read, so the handle may be null here.
    if (second) DisposeHandle(second);

    // A missing folder is "not there" as much as a missing file.
    second = GetThePicture(P(gName, "corners.png"), P(gFolder, EmptyFolder() + "gone/"), P(gOther, kData),
                           &inAlternate, 0, 0, 0);
    EXPECT_TRUE(second);
    EXPECT_TRUE(inAlternate);
    if (second) DisposeHandle(second);

    // No name means no picture chosen: nothing is returned, the flag is cleared, and a null
    // alternate folder is accepted.
    EXPECT_FALSE(GetThePicture(P(gName, ""), P(gFolder, kData), nullptr, &inAlternate, 0, 0, 0));
    EXPECT_FALSE(inAlternate);
    // Neither the misses in the first folder nor the empty name count as errors to tell the user
    // about.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(BackgroundPicture, DamagedPictureGivesNothingAndIsReportedOnce) {
    // The background is read again on redraws, so a message for each failed read would come back
    // over and over.
    for (int redraw = 0; redraw < 3; ++redraw)
        EXPECT_FALSE(GetThePicture(P(gName, "damaged.jpg"), P(gFolder, kData), nullptr, nullptr, 0, 0, 0));
    ASSERT_EQ(RecordedErrorMessages().size(), 1u);
    // The message must name the file, so the user knows which picture to replace.
    EXPECT_NE(RecordedErrorMessages()[0].find("damaged.jpg"), std::string::npos);

    // Drawn as the background it is reported no more, and nothing but the fallback is drawn.
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
    SetPrefString(gLivePreferences, kPrefPictureFileName, P(gName, "damaged.jpg"));
    SetPrefString(gLivePreferences, kPrefPictureFolder, P(gFolder, kData));
    GWorldPtr world = NewWhiteWorld(16, 9);
    SetGWorld(world, nullptr);
    gAvailableRect = Rect{0, 0, 9, 16};
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    DrawScrollPicture(0, 0);
    // Still the one message from the direct reads above: drawing the same damaged file adds none.
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
    DisposeGWorld(world);
}

TEST_F(BackgroundPicture, PictureFoundBesideTheScriptMovesThePictureFolderThere) {
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
    SetPrefString(gLivePreferences, kPrefPictureFileName, P(gName, "corners.png"));
    SetPrefString(gLivePreferences, kPrefPictureFolder, P(gFolder, EmptyFolder()));
    // The script's folder is where the drawing looks when the stored picture folder does not hold
    // the file.
    gLiveDocument.inPath = kData;
    GWorldPtr world = NewWhiteWorld(6, 4);
    SetGWorld(world, nullptr);
    // The same size as the picture, so each of its pixels lands on one pixel of the world and the
    // corners can be read exactly.
    gAvailableRect = Rect{0, 0, 4, 6};
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    DrawScrollPicture(0, 0);
    Str255 stored;
    GetPrefString(gThePreferences, kPrefPictureFolder, stored);
    // Drawing has a lasting effect here: the folder where the file was found replaces the stored
    // one.
    EXPECT_EQ(MacRomanToUtf8(PStringView(stored)), kData);
    EXPECT_EQ(GetPortPixel(world, 0, 0), kRed);
    EXPECT_EQ(GetPortPixel(world, 5, 0), kGreen);
    DisposeGWorld(world);
}

TEST_F(BackgroundPicture, FallbackPictureIsDrawnWhenNoOtherExistsAndNothingWithoutIt) {
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
    // Without a name no file is looked for, which leaves only the built-in picture.
    SetPrefString(gLivePreferences, kPrefPictureFileName, P(gName, ""));
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    gAvailableRect = Rect{0, 0, 9, 16};
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "missing");
        // Without this the fallback loaded in the first round would still be there in the second,
        // where none can be found.
        DisposeScrollPicture();
        gOVPaths[kInstructionsSlot] = installed ? ProgramFolder() : EmptyFolder();
        GWorldPtr world = NewWhiteWorld(16, 9);
        SetGWorld(world, nullptr);
        DrawScrollPicture(0, 0);
        EXPECT_EQ(gThePicture != nullptr, installed);
        // The fallback is a dark picture under white text; without it the port is left as it was.
        const UInt32 middle = GetPortPixel(world, 8, 4);
        // The low byte is the blue part of the pixel; below 0x80 counts as dark, while an
        // untouched white port has 0xFF.
        if (installed)
            EXPECT_LT(middle & 0xFF, 0x80u);
        else
            EXPECT_EQ(middle, kWhitePixel);
        DisposeGWorld(world);
    }
    // A missing fallback is passed over in silence.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

TEST_F(BackgroundPicture, ScrollingBackgroundIsMadeUprightToTheOutput) {
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindFile);
    SetPrefString(gLivePreferences, kPrefPictureFileName, P(gName, "corners.png"));
    SetPrefString(gLivePreferences, kPrefPictureFolder, P(gFolder, kData));
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    // Output corners top-left, top-right, bottom-left, bottom-right of the 6 x 4 picture marked red at its
    // top-left and green at its top-right.
    struct Case {
        const char* name;
        SInt16 mirror, flip, rotation;
        // In the order top left, top right, bottom left, bottom right of the output, not of the
        // picture.
        UInt32 corners[4];
    };
    // Turned clockwise, the picture's bottom left comes to the top left (blue), its top left to
    // the top right (red), its bottom right to the bottom left (blue) and its top right to the
    // bottom right (green). Two distinct corners are enough to tell all five orientations apart.
    const Case cases[] = {
        {"upright", 0, 0, 0, {kRed, kGreen, kBlue, kBlue}},
        {"mirrored", 1, 0, 0, {kGreen, kRed, kBlue, kBlue}},
        {"flipped", 0, 1, 0, {kBlue, kBlue, kRed, kGreen}},
        {"turned clockwise", 0, 0, 1, {kBlue, kRed, kBlue, kGreen}},
        {"turned counter-clockwise", 0, 0, -1, {kGreen, kBlue, kRed, kBlue}},
    };
    // The upright copy belongs to scrolling, so the mode must be on before anything is drawn.
    gLiveShow.mode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPref(gLivePreferences, kPrefMirror, c.mirror);
        SetPref(gLivePreferences, kPrefFlip, c.flip);
        SetPref(gLivePreferences, kPrefRotation, c.rotation);
        // A quarter turn exchanges the sides, so the output is 4 x 6 and the picture still fills
        // it pixel for pixel.
        const SInt16 width = c.rotation ? 4 : 6, height = c.rotation ? 6 : 4;
        gAvailableRect = Rect{0, 0, height, width};
        GWorldPtr world = NewWhiteWorld(width, height);
        SetGWorld(world, nullptr);
        DrawScrollPicture(0, 0);
        ASSERT_TRUE(gAnotherOffscreen);
        // A Point lists the vertical coordinate first, while GetPortPixel takes the horizontal one
        // first.
        const Point at[4] = {
            {0, 0}, {0, SInt16(width - 1)}, {SInt16(height - 1), 0}, {SInt16(height - 1), SInt16(width - 1)}};
        for (int i = 0; i < 4; ++i) {
            // The copy and the window are checked separately: a turn made only on the way to the
            // window would leave the copy wrong, and a second turn there would spoil the window.
            EXPECT_EQ(GetPortPixel(gAnotherOffscreen, at[i].h, at[i].v), c.corners[i]) << "corner " << i;
            EXPECT_EQ(GetPortPixel(world, at[i].h, at[i].v), c.corners[i]) << "window corner " << i;
        }
        DisposeGWorld(world);
    }
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The mandala background runs in a world of its own; when the kind changes while scrolling, the mandala
// ends and its world goes, instead of the next kind drawing into (or the mandala going on in) a world
// made for another.
TEST_F(BackgroundPicture, MandalaWorldEndsWhenTheKindChanges) {
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindMandala);
    SetPref(gLivePreferences, kPrefPictureFillsArea, 1);
    gAvailableRect = Rect{0, 0, 300, 400};
    // The mandala gets its own world when drawn while scrolling.
    gLiveShow.mode = 1;
    GWorldPtr world = NewWhiteWorld(400, 300);
    SetGWorld(world, nullptr);
    DrawScrollPicture(0, 0);
    ASSERT_TRUE(gMatrixPort);
    EXPECT_TRUE(gSpirographoktodraw);
    EXPECT_EQ(gSpirographData.size(), 1u);
    // Called directly, so the test takes a drawing step without waiting for a timer.
    SpirographTimerAction();
    std::set<UInt32> colours;
    // Every third pixel both ways is enough to find the drawing. More than two colours means
    // something beyond a plain ground and a single line colour was painted.
    for (SInt16 v = 0; v < 300; v += 3)
        for (SInt16 h = 0; h < 400; h += 3)
            colours.insert(GetPortPixel(gMatrixPort, h, v));
    EXPECT_GT(colours.size(), 2u);

    // The kind is changed before the old picture is let go, the same state the program is in when
    // the user picks another background during a scroll.
    SetPref(gLivePreferences, kPrefBackgroundKind, kPictureKindStars);
    DisposeScrollPicture();
    // Makes the window's world current again, so the draw goes there whatever port the clean-up
    // left current.
    SetGWorld(world, nullptr);
    DrawScrollPicture(0, 0);
    // Both flags must be down, or the mandala's timer step could go on drawing into the star
    // field's world.
    EXPECT_FALSE(gSpirographoktodraw);
    EXPECT_FALSE(gSpirographReady);
    // The star field runs in a world of its own.
    ASSERT_TRUE(gMatrixPort);
    EXPECT_TRUE(gStarsReady);
    // The field takes its bounds from the new world, so nothing of the mandala's set-up is left in
    // it.
    EXPECT_TRUE(gStarField.bounds == WorldBounds(gMatrixPort));
    // Ending the star field must clear its ready flag too, so that no later step takes a field
    // without a world for a running one.
    DestroyTheMatrix();
    EXPECT_FALSE(gStarsReady);
    DisposeGWorld(world);
}

} // namespace
