// The help window on a help document with a side file: its contents page, a section opened from an entry
// and the way back, a damaged side file, and where the window opens.
#include "texttools/help_window.h"

#include "foundation/error_dialog.h"
#include "platform/clock.h"
#include "platform/media_players.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "textengine/text_engine.h"
#include "texttools/help_window_state.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include "effects/shape_blocks.h"
#include "support/port_pixels.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<UInt8>;

// Builds the bytes of a side file's list: two header words, then one word for each offset, 4 bytes
// apiece with the high byte first on any host. The list {0, 100, 250} makes 8 + 12 = 20 bytes, and
// 100 is stored as 00 00 00 64.
Bytes BigEndianList(const std::vector<SInt32>& offsets) {
    Bytes out;
    auto put = [&out](UInt32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(UInt8(v >> shift));
    };
    put(FourCC("BkMk"));
    put(0x30303031);
    for (SInt32 offset : offsets)
        put(UInt32(offset));
    return out;
}

// Puts the list in a new resource file as its one resource, number 128. A failed ASSERT leaves
// only this helper, not the test that called it, so the test then runs on without a proper side
// file.
void WriteSideFile(const std::string& path, const Bytes& list) {
    CreateResFile(path);
    const ResFileRefNum file = OpenResFile(path, fsRdWrPerm);
    ASSERT_GT(file, 0);
    Handle data = nullptr;
    // PtrToHand copies the bytes into a new handle. AddResource hands that handle to the open
    // resource file, so it is not disposed of here, and CloseResFile writes it out.
    ASSERT_EQ(PtrToHand(list.data(), &data, Size(list.size())), noErr);
    const UInt8 noName[1] = {0};
    AddResource(data, FourCC("BkMk"), 128, noName);
    CloseResFile(file);
}

// The handle's bytes carry no terminating zero, so the length has to come from the handle's size.
// With no text there is no handle, and the result is empty.
std::string Shown() {
    return myHelpText ? std::string(*myHelpText, size_t(GetHandleSize(myHelpText))) : std::string();
}

// Each test gets the program's resources, an empty error record and a text of three runs of
// letters. The runs begin at offsets 0, 100 and 250 and the text ends at 400, so the letters shown
// tell which section is open.
class HelpWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        program = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(program, 0);
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        text = std::string(100, 'a') + std::string(150, 'b') + std::string(150, 'c');
        path = dir.Write("Guide.txt", text);
    }
    // The window is closed while the program's resource file is still open. This runs even when
    // SetUp stopped at its ASSERT, which is why the file number is tested before it is closed.
    void TearDown() override {
        CloseHelpWindow(0);
        ClearRecordedErrorMessages();
        if (program > 0) CloseResFile(program);
    }
    ResFileRefNum program = -1;
    TempDir dir;
    std::string text, path;
};

TEST_F(HelpWindow, ContentsEntriesOpenTheirSectionsAndButtonOneGoesBack) {
    // The offsets match the starts of the three runs, so the second section covers 100 up to 250:
    // the 150 letters b and nothing of its neighbours.
    WriteSideFile(path + ".rsrc", BigEndianList({0, 100, 250}));
    ASSERT_TRUE(ShowHelpDocument(path, path + ".rsrc", "Guide"));
    ASSERT_TRUE(gHelpWindowState.opened.window);
    EXPECT_TRUE(gHelpWindowState.instructionsShowing);
    EXPECT_TRUE(gHelpWindowState.hyperShowing);
    const std::string contents = Shown();
    // The entry shows the beginning of its section, so the first b in the contents lies in the
    // second entry. A click is given as a character offset in the contents page, not in the
    // document.
    const size_t second = contents.find("bbbb");
    ASSERT_NE(second, std::string::npos) << contents;

    ClickInHelpHyper(SInt32(second));
    EXPECT_EQ(Shown(), std::string(150, 'b'));
    EXPECT_FALSE(gHelpWindowState.hyperShowing);

    ReturnHyperToHelp();
    EXPECT_EQ(Shown(), contents);
    EXPECT_TRUE(gHelpWindowState.hyperShowing);
    ClickInHelpHyper(0); // the heading opens nothing
    EXPECT_EQ(Shown(), contents);
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// The instructions beside the program: every contents entry opens the section that begins with the heading
// it names, in the heading's bold and the body's plain face from the companion's styles. The companion is
// written from the text's headings at build time, so every section of the text is an entry.
TEST_F(HelpWindow, TheInstructionsEntriesOpenTheSectionsTheyName) {
    std::string folder = ORVALIS_RESOURCE_FILE;
    // Keeps the path up to and including its last slash. Without a slash, rfind gives npos, and
    // adding 1 wraps to 0, so the folder becomes empty and the names are taken from the current
    // directory.
    folder.erase(folder.rfind('/') + 1);
    ASSERT_TRUE(ShowHelpDocument(folder + "Orvalis Instructions.txt",
                                 folder + "Orvalis Instructions Contents.rsrc", "Orvalis Instructions"));
    ASSERT_TRUE(gHelpWindowState.hyperShowing) << "the instructions have no contents page";
    const std::string contents = Shown();
    size_t line = contents.find('\r') + 1; // past the heading
    int entries = 0;
    // Walks the page line by line, each entry ending in a return. If an entry "Links" starts at 9,
    // its return is at 14 and the next entry starts at 15.
    while (line < contents.size()) {
        const size_t end = contents.find('\r', line);
        ASSERT_NE(end, std::string::npos);
        const std::string name = contents.substr(line, end - line);
        ClickInHelpHyper(SInt32(line));
        EXPECT_FALSE(gHelpWindowState.hyperShowing) << name;
        // The return is compared along with the name, so a section whose heading merely begins
        // with the same words does not pass.
        EXPECT_EQ(Shown().substr(0, name.size() + 1), name + "\r")
            << "the section does not start at its heading";
        // Offset 0 lies in the heading, and the first character past its return lies in the body.
        // For "Links" the letters are 0 to 4, the return is 5 and the body starts at 6.
        WERunInfo heading, body;
        WEGetRunInfo(0, &heading, HelpWEHandle);
        WEGetRunInfo(SInt32(name.size()) + 1, &body, HelpWEHandle);
        EXPECT_EQ(heading.style.style.face & bold, bold) << name;
        EXPECT_EQ(body.style.style.face & bold, 0) << name;
        ReturnHyperToHelp();
        // The offsets in the loop were measured in this copy of the page, so the page must come
        // back identical for the next entry's click to land where it should.
        EXPECT_EQ(Shown(), contents);
        WERunInfo entry;
        WEGetRunInfo(SInt32(line), &entry, HelpWEHandle);
        EXPECT_EQ(entry.style.style.face, 0) << "the contents page took the section's heading style";
        line = end + 1;
        ++entries;
    }
    // Guards against a page with few or no entries, for which the loop would pass with little or
    // nothing checked.
    EXPECT_GE(entries, 20) << "a section for each menu and window";
    // A return on both sides makes the name match a whole line, not a part of a longer entry. The
    // heading's own return serves the first entry.
    for (const char* section :
         {"Scrolling", "Form letters and text merge", "Links", "Macros", "Queues of scripts"})
        EXPECT_NE(contents.find(std::string("\r") + section + "\r"), std::string::npos) << section;
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

// Losing one byte leaves 15: the header, a whole first offset and three bytes of the second. The
// good first offset is not used either: there is no contents page, and the document is shown from
// start to end.
TEST_F(HelpWindow, ADamagedListIsReportedOnceAndTheTextStillShows) {
    Bytes list = BigEndianList({0, 100});
    list.pop_back();
    WriteSideFile(path + ".rsrc", list);
    ASSERT_TRUE(ShowHelpDocument(path, path + ".rsrc", "Guide"));
    EXPECT_EQ(Shown(), text);
    EXPECT_FALSE(gHelpWindowState.hyperShowing);
    EXPECT_EQ(RecordedErrorMessages().size(), 1u);
}

TEST_F(HelpWindow, OpensAtTheSavedCornerWithItsOwnSize) {
    Rect global{};
    ASSERT_TRUE(OpenHelpWindow());
    GetWindowBounds(gHelpWindowState.opened.window, kWindowContentRgn, &global);
    const Rect first = global;
    const Rect screen = GetAvailableBounds(GetMainDevice());
    EXPECT_GE(first.right, screen.right - 100) << "a first opening goes near the top right";
    EXPECT_LT(first.top, screen.top + 100);
    CloseHelpWindow(0);
    // The saved rectangle is 700 wide and 500 high, unlike the window's own 620 by 480, so a size
    // taken from the preferences would show in the checks below.
    const Rect saved{SInt16(first.top + 20), SInt16(first.left - 30), SInt16(first.top + 520),
                     SInt16(first.left + 670)};
    SetWindowPlace(gPositionPreferences, kPlaceHelp, saved);
    ASSERT_TRUE(OpenHelpWindow());
    GetWindowBounds(gHelpWindowState.opened.window, kWindowContentRgn, &global);
    EXPECT_EQ(global.right - global.left, 620);
    EXPECT_EQ(global.bottom - global.top, 480);
}

// The text area leaves the bar's column and the strip; the strip's buttons, opacity button and pop-up stand
// at their places from its right and left ends.
TEST_F(HelpWindow, TheStripsButtonsStandAtTheirPlaces) {
    ASSERT_TRUE(OpenHelpWindow());
    Rect port{};
    GetPortBounds(GetWindowPort(gHelpWindowState.opened.window), &port);
    // The expected places below hold only for a port of 620 by 480, so another size stops the test
    // here instead of failing at every rectangle.
    ASSERT_EQ(port.right - port.left, 620);
    ASSERT_EQ(port.bottom - port.top, 480);
    // Takes its numbers in Rect's order, top, left, bottom, right, and moves them by the port's
    // origin, which need not be 0, 0.
    auto local = [&](SInt16 top, SInt16 left, SInt16 bottom, SInt16 right) {
        return Rect{SInt16(port.top + top), SInt16(port.left + left), SInt16(port.top + bottom),
                    SInt16(port.left + right)};
    };
    struct Case {
        const char* what;
        const Rect* rect;
        Rect expected;
    };
    // The bar's column takes 16 of the 620 pixels, which leaves 604. Button 1 ends 9 pixels before
    // that, and the others follow leftwards with gaps of 10. Buttons 1 to 4 are 60 wide, so they
    // step by 70, while button 5 is 70 wide, from 245 to 315.
    const Case cases[] = {
        {"text", &gHelpWindowState.textRect, local(0, 0, 464, 604)},
        {"strip", &gHelpWindowState.extraRect, local(464, 0, 481, 604)},
        {"button 1", &gHelpWindowState.buttonRect[0], local(466, 535, 479, 595)},
        {"button 2", &gHelpWindowState.buttonRect[1], local(466, 465, 479, 525)},
        {"button 3", &gHelpWindowState.buttonRect[2], local(466, 395, 479, 455)},
        {"button 4", &gHelpWindowState.buttonRect[3], local(466, 325, 479, 385)},
        {"button 5", &gHelpWindowState.buttonRect[4], local(466, 245, 479, 315)},
        {"opacity", &gHelpWindowState.opacityRect, local(466, 1, 479, 14)},
        {"pop-up", &gHelpWindowState.popupRect, local(466, 36, 479, 146)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(EqualRect(c.rect, &c.expected)) << c.what << ": " << c.rect->top << " " << c.rect->left
                                                    << " " << c.rect->bottom << " " << c.rect->right;
    }
}

// A link's picture: one smaller than the window at its own size in the middle, a larger one scaled
// down to fit the window with its proportions kept.
TEST_F(HelpWindow, APictureFitsTheWindow) {
    struct Case {
        std::string path;
        SInt16 width, height;
    };
    // The sizes are those of the picture files themselves and must be changed along with them. The
    // second picture is opened while the first still shows.
    const Case cases[] = {
        {std::string(ORVALIS_TEST_DATA) + "/scroll/corners.png", 6, 4},
        {std::string(ORVALIS_RESOURCE_SOURCES) + "/scroll/backgrounds/Mandala Background.jpg", 640, 360},
    };
    for (const Case& c : cases) {
        OpenHelpWindowOnFile(c.path, 1);
        ASSERT_TRUE(gHelpWindowState.opened.window) << c.path;
        Rect port{};
        GetPortBounds(GetWindowPort(gHelpWindowState.opened.window), &port);
        const Rect shown = HelpPictureBounds();
        const SInt16 width = SInt16(shown.right - shown.left), height = SInt16(shown.bottom - shown.top);
        EXPECT_GE(shown.left, port.left) << c.path;
        EXPECT_GE(shown.top, port.top) << c.path;
        EXPECT_LE(shown.right, port.right) << c.path;
        EXPECT_LE(shown.bottom, port.bottom) << c.path;
        // In a port of 620 by 480, the 6 by 4 picture keeps its size with 307 pixels on either
        // side, while one 640 wide is too wide and shrinks to 620 by about 349. The margins may
        // differ by 1 because an odd remainder cannot be halved, and the proportions may be
        // slightly off because sides are whole pixels.
        if (c.width <= port.right - port.left && c.height <= port.bottom - port.top) {
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
            EXPECT_NEAR(shown.left - port.left, port.right - shown.right, 1);
            EXPECT_NEAR(shown.top - port.top, port.bottom - shown.bottom, 1);
        } else {
            EXPECT_TRUE(width == port.right - port.left || height == port.bottom - port.top) << c.path;
            EXPECT_NEAR(double(width) / height, double(c.width) / c.height, 0.02) << c.path;
        }
    }
    CloseHelpWindow(0);
    const Rect gone = HelpPictureBounds();
    EXPECT_TRUE(EmptyRect(&gone));
}

// The second text goes after the first, which is 4 characters long, so "two" occupies 4 up to 7.
// Asked for with 2, the selection covers just the added text. Once the window is closed, adding
// text fails and does not open it again.
TEST_F(HelpWindow, AddedTextIsSelectedAsAsked) {
    ASSERT_TRUE(OpenHelpWindow());
    ASSERT_TRUE(AddHelpText("one ", 0));
    ASSERT_TRUE(AddHelpText("two", 2));
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, HelpWEHandle);
    EXPECT_EQ(Shown(), "one two");
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 7);
    CloseHelpWindow(0);
    EXPECT_FALSE(AddHelpText("lost", 0));
}

TEST_F(HelpWindow, AMoviePlaysUntilItsEndAndClosesWithTheWindow) {
    // The fake clock and players are set up before any movie opens, so the playing time moves only
    // when the test advances it.
    UseFakeClock(100, 0);
    UseFakeMediaPlayers();
    AddFakeMediaFile("/movies/waves.mov", MediaFileInfo{true, true, 320, 240, 2000});
    ASSERT_TRUE(OpenHelpWindow());
    // A movie that cannot be had leaves the window as it was.
    OpenHelpWindowOnFile("/movies/missing.mov", 2);
    EXPECT_FALSE(HelpMoviePlaying());
    EXPECT_NE(HelpWEHandle, nullptr);
    OpenHelpWindowOnFile("/movies/waves.mov", 2);
    ASSERT_NE(gHelpWindowState.opened.window, nullptr);
    EXPECT_TRUE(HelpMoviePlaying());
    EXPECT_EQ(CountFakeMediaPlayers(), 1);
    // No time has passed on the fake clock, so this call must leave the movie playing.
    ContinueHelpMovie();
    EXPECT_TRUE(HelpMoviePlaying());
    // This is 2050 milliseconds, just past the 2000 given for the fake file. The end is noticed in
    // the next ContinueHelpMovie, not when the clock moves.
    AdvanceFakeClockMicroseconds(2'050'000);
    ContinueHelpMovie();
    EXPECT_FALSE(HelpMoviePlaying());
    CloseHelpWindow(0);
    EXPECT_EQ(CountFakeMediaPlayers(), 0);
}

// A shape's outline fills the window 2 pixels in from its edges, in blue, whichever byte order its block
// is in, and again after a resize; a block that is no shape definition leaves the text shown as it was.
TEST_F(HelpWindow, AShapeOutlineFillsTheWindow) {
    const std::vector<UInt8> frame = SpecOf({{0, 0, 100, 0}, {0, 100, 100, 100}});
    for (const std::vector<UInt8>& block : {frame, ShapeFileBytes(frame.data())}) {
        ASSERT_TRUE(ShowHelpShape(block, "Frame"));
        ASSERT_TRUE(gHelpWindowState.opened.window);
        Rect port{};
        GetPortBounds(GetWindowPort(gHelpWindowState.opened.window), &port);
        Rect inner = port;
        InsetRect(&inner, 2, 2);
        const Rect shown = HelpPictureBounds();
        EXPECT_TRUE(EqualRect(&shown, &inner));
        UpdateHelpWindow();
        const SInt16 middleV = SInt16((inner.top + inner.bottom) / 2),
                     middleH = SInt16((inner.left + inner.right) / 2);
        CGrafPtr window = GetWindowPort(gHelpWindowState.opened.window);
        // The right side is looked for at inner.right itself, one pixel beyond what the rectangle
        // encloses, because a line's pen hangs to the right of its coordinate. The white middle
        // shows that the shape is outlined, not filled.
        EXPECT_EQ(GetPortPixel(window, inner.left, middleV), kBluePixel);
        EXPECT_EQ(GetPortPixel(window, middleH, inner.top), kBluePixel);
        EXPECT_EQ(GetPortPixel(window, inner.right, middleV), kBluePixel);
        EXPECT_EQ(GetPortPixel(window, middleH, middleV), kWhitePixel);
    }

    // A resized window keeps the outline across it.
    SizeWindow(gHelpWindowState.opened.window, 600, 420, false);
    NewHelpWindowSize(600, 420);
    Rect resized{};
    GetPortBounds(GetWindowPort(gHelpWindowState.opened.window), &resized);
    InsetRect(&resized, 2, 2);
    const Rect after = HelpPictureBounds();
    EXPECT_EQ(resized.right - resized.left, 596);
    EXPECT_TRUE(EqualRect(&after, &resized));

    // Each copy is spoiled in one way only, so each refusal is tested by itself. The last one ends
    // after its first entry while its header still describes the whole frame.
    std::vector<UInt8> made = frame, onePoint = frame, otherMagic = frame;
    StoreHost32(made.data() + kShapeKindAt, kMadeShapeKind);
    StoreHost32(onePoint.data() + kShapeCountAt, 1);
    StoreHost32(otherMagic.data() + kShapeMagicAt, 0x50494354);
    const std::vector<UInt8> cut(frame.begin(), frame.begin() + kShapeEntriesAt + kShapeEntrySize);
    // Closing puts the frame away, so the empty picture bounds checked below cannot be confused
    // with the earlier shape.
    CloseHelpWindow(0);
    ASSERT_TRUE(OpenHelpWindow());
    ASSERT_TRUE(AddHelpText("kept", 0));
    for (const std::vector<UInt8>& bad : {made, onePoint, otherMagic, cut}) {
        EXPECT_FALSE(ShowHelpShape(bad, "Bad"));
        EXPECT_EQ(Shown(), "kept");
        const Rect none = HelpPictureBounds();
        EXPECT_TRUE(EmptyRect(&none));
    }
    CloseHelpWindow(0);
}

} // namespace
