// The media queue window: where the strip's buttons and progress bar lie in wide and narrow windows, how
// much of the bar is red, and the rows following the media list as it plays, is reordered and shrinks.
#include "media/media_list.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"
#include "media/playing_media.h"

#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "platform/clock.h"
#include "platform/interface_font.h"
#include "platform/media_players.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/mouse_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(MediaQueueStrip, PartsAreMeasuredFromTheListsCorners) {
    struct Case {
        const char* what;
        Rect list;
        std::vector<std::pair<const Rect*, Rect>> parts;
    } cases[] = {
        {"default width",
         Rect{0, 0, 137, 360},
         {{&gMediaQueueWindowState.extraRect, {137, 0, 154, 345}},
          {&gMediaQueueWindowState.addRect, {139, 299, 152, 328}},
          {&gMediaQueueWindowState.removeRect, {139, 255, 152, 297}},
          {&gMediaQueueWindowState.upRect, {139, 230, 152, 253}},
          {&gMediaQueueWindowState.downRect, {139, 192, 152, 228}},
          {&gMediaQueueWindowState.loopRect, {139, 157, 152, 190}},
          {&gMediaQueueWindowState.repeatRect, {139, 110, 152, 155}},
          {&gMediaQueueWindowState.pauseRect, {139, 69, 152, 108}},
          {&gMediaQueueWindowState.progressRect, {140, 16, 151, 67}},
          {&gMediaQueueWindowState.opacityRect, {139, 1, 152, 14}}}},
        // The pause button reaches past the opacity button's right edge, which moves aside by its own left
        // minus the pause button's right.
        {"narrow",
         Rect{0, 0, 100, 250},
         {{&gMediaQueueWindowState.pauseRect, {102, -41, 115, -2}},
          {&gMediaQueueWindowState.opacityRect, {102, 4, 115, 17}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gMediaQueueWindowState.listRect = c.list;
        GetMediaQueueRects();
        for (const auto& [rect, want] : c.parts)
            EXPECT_EQ(*rect, want);
    }
}

// A click on a button's face must reach that button: no two parts of the strip share a pixel in a window
// of the default width or wider.
TEST(MediaQueueStrip, NoTwoPartsOverlap) {
    for (SInt16 right : {360, 480, 800}) {
        SCOPED_TRACE(right);
        gMediaQueueWindowState.listRect = Rect{0, 0, 137, right};
        GetMediaQueueRects();
        const struct {
            const char* name;
            const Rect* rect;
        } parts[] = {{"add", &gMediaQueueWindowState.addRect},
                     {"remove", &gMediaQueueWindowState.removeRect},
                     {"up", &gMediaQueueWindowState.upRect},
                     {"down", &gMediaQueueWindowState.downRect},
                     {"loop", &gMediaQueueWindowState.loopRect},
                     {"repeat", &gMediaQueueWindowState.repeatRect},
                     {"pause", &gMediaQueueWindowState.pauseRect},
                     {"progress", &gMediaQueueWindowState.progressRect},
                     {"opacity", &gMediaQueueWindowState.opacityRect}};
        for (size_t a = 0; a < std::size(parts); ++a)
            for (size_t b = a + 1; b < std::size(parts); ++b) {
                Rect common;
                EXPECT_FALSE(SectRect(parts[a].rect, parts[b].rect, &common))
                    << parts[a].name << " overlaps " << parts[b].name;
            }
    }
}

TEST(MediaQueueStrip, RedPartOfTheProgressBar) {
    struct Case {
        Rect bar;
        double fraction;
        SInt16 red;
    } cases[] = {
        {{0, 0, 10, 102}, 0.0, 0},
        {{0, 0, 10, 102}, 0.5, 50},
        {{0, 0, 10, 102}, 0.999, 99},
        {{0, 0, 10, 102}, 1.0, 100},
        {{0, 0, 10, 102}, 1.5, 100},
        {{0, 0, 10, 102}, -0.25, 0},
        {{0, 0, 10, 102}, std::nan(""), 0},
        {{0, 0, 10, 2}, 0.5, 0}, // a bar 2 pixels wide has no inside
        {{0, 5, 10, 4}, 1.0, 0}, // nor does one turned inside out
    };
    for (const Case& c : cases)
        EXPECT_EQ(MediaQueueProgressWidth(c.bar, c.fraction), c.red)
            << c.fraction << " of " << (c.bar.right - c.bar.left);
}

class MediaQueueWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        ASSERT_GT(appFile, 0);
        UseFakeClock(1000, 0);
        UseFakeMediaPlayers();
        for (char name : std::string("abc"))
            AddFakeMediaFile(Path(name), MediaFileInfo{true, true, 320, 240, 2000});
    }
    void TearDown() override {
        CloseMediaQueueWindow(0);
        killMovies();
        CloseResFile(appFile);
    }
    static std::string Path(char name) { return std::string("/media/") + name + ".mov"; }
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (SInt16 row = 0; gMediaQueueWindowState.list && row < LCountRows(gMediaQueueWindowState.list);
             ++row) {
            Str255 text;
            GetListRow(text, row, gMediaQueueWindowState.list);
            rows.emplace_back(PStringView(text));
        }
        return rows;
    }
    static SInt16 Selected() {
        SInt16 row = -1;
        return GetListChoice(&row, gMediaQueueWindowState.list) ? row : SInt16(-1);
    }
    ResFileRefNum appFile = 0;
};

TEST_F(MediaQueueWindow, RowsFollowTheMediaList) {
    OpenMediaQueueWindow();
    ASSERT_NE(gMediaQueueWindowState.opened.window, nullptr);
    EXPECT_TRUE(Rows().empty());
    for (char name : std::string("abc"))
        LogMovie(Path(name));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Now playing - a.mov", "b.mov", "c.mov"}));
    EXPECT_EQ(gMediaQueueWindowState.rowCount, 3);

    // Moved down, as the down button does, the selection going with its entry.
    SetListChoice(0, gMediaQueueWindowState.list);
    ASSERT_TRUE(SwapMediaQueueText(0, 1));
    PutMediaInQueueList();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"b.mov", "Now playing - a.mov", "c.mov"}));
    EXPECT_EQ(Selected(), 1);

    // The last row removed, as the remove button does, while the first plays: a selection past the end
    // selects nothing.
    SetListChoice(2, gMediaQueueWindowState.list);
    MarkMediaInvalid(2);
    RemoveInvalidMedia();
    PutMediaInQueueList();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"b.mov", "Now playing - a.mov"}));
    EXPECT_EQ(Selected(), -1);
}

// While an entry waits chosen, the one before it plays to its end and leaves the list: the choice stays on
// the entry it was made on, so that Remove takes that one and not the entry that moved up into its row.
TEST_F(MediaQueueWindow, TheChosenRowStaysWithItsEntryAsPlayedEntriesLeave) {
    AddFakeMediaFile(Path('d'), MediaFileInfo{true, true, 320, 240, 2000});
    OpenMediaQueueWindow();
    ASSERT_NE(gMediaQueueWindowState.opened.window, nullptr);
    for (char name : std::string("abcd"))
        LogMovie(Path(name));
    SetListChoice(2, gMediaQueueWindowState.list); // c.mov
    AdvanceFakeClockMicroseconds(2000 * 1000);
    playMovies();
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Now playing - b.mov", "c.mov", "d.mov"}));
    EXPECT_EQ(Selected(), 1);

    MarkMediaInvalid(Selected());
    RemoveInvalidMedia();
    PutMediaInQueueList();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Now playing - b.mov", "d.mov"}));
    EXPECT_EQ(Selected(), -1) << "the chosen entry is gone";

    // The entry chosen plays to its end and leaves: nothing is chosen, not the row that took its place.
    SetListChoice(0, gMediaQueueWindowState.list);
    AdvanceFakeClockMicroseconds(2000 * 1000);
    playMovies();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Now playing - d.mov"}));
    EXPECT_EQ(Selected(), -1);
}

// Every push button of the strip is wider than its title in the buttons' font, in the window as it opens.
TEST_F(MediaQueueWindow, ButtonTitlesFitInsideTheirButtons) {
    OpenMediaQueueWindow();
    ASSERT_NE(gMediaQueueWindowState.opened.window, nullptr);
    SetPort(GetWindowPort(gMediaQueueWindowState.opened.window));
    TextFont(kInterfaceFont);
    TextSize(kInterfaceTextSize);
    TextFace(0);
    const struct {
        const Rect* rect;
        SInt16 title;
    } buttons[] = {{&gMediaQueueWindowState.addRect, kStripAddTitle},
                   {&gMediaQueueWindowState.removeRect, kStripRemoveTitle},
                   {&gMediaQueueWindowState.upRect, kStripUpTitle},
                   {&gMediaQueueWindowState.downRect, kStripDownTitle}};
    for (const auto& button : buttons) {
        Str255 title;
        GetOrvalisString(kBookmarkButtonTitles, button.title, title);
        SCOPED_TRACE(std::string(PStringView(title)));
        // The frame and its bevels take 2 pixels on each side, and the title stays 2 more clear of them.
        EXPECT_LE(StringWidth(title), RectWidth(*button.rect) - 8);
    }
    EXPECT_GT(RectWidth(gMediaQueueWindowState.progressRect), 20)
        << "the progress bar keeps room to show how far";
}

TEST_F(MediaQueueWindow, OpacityLastsAcrossClosingAndTheDefaultPlaceIsKept) {
    gMediaQueueWindowState.opacity = 50;
    OpenMediaQueueWindow();
    ASSERT_NE(gMediaQueueWindowState.opened.window, nullptr);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gMediaQueueWindowState.opened.window), 0.5f);
    CloseMediaQueueWindow(0);
    EXPECT_EQ(gMediaQueueWindowState.opened.window, nullptr);
    EXPECT_EQ(gMediaQueueWindowState.list, nullptr);
    OpenMediaQueueWindow();
    ASSERT_NE(gMediaQueueWindowState.opened.window, nullptr);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gMediaQueueWindowState.opened.window), 0.5f);
    // The list fills the window above a 16-pixel strip.
    Rect content;
    GetPortBounds(GetWindowPort(gMediaQueueWindowState.opened.window), &content);
    EXPECT_EQ(gMediaQueueWindowState.listRect.bottom, content.bottom - 16);
    EXPECT_EQ(gMediaQueueWindowState.extraRect.top, gMediaQueueWindowState.listRect.bottom);
}

TEST_F(MediaQueueWindow, TheWheelScrollsTheRowsAndStopsAtTheEnds) {
    OpenMediaQueueWindow();
    ASSERT_NE(gMediaQueueWindowState.opened.window, nullptr);
    for (int n = 0; n < 40; ++n) {
        const std::string path = "/media/many" + std::to_string(n) + ".mov";
        AddFakeMediaFile(path, MediaFileInfo{true, true, 320, 240, 2000});
        LogMovie(path);
    }
    ASSERT_EQ(gMediaQueueWindowState.rowCount, 40);
    ASSERT_GT(gMediaQueueWindowState.extraHeight, 0);
    const auto wheel = [](SInt32 delta) {
        PlatformEvent event;
        event.kind = EventKind::MouseWheel;
        event.wheelAxis = 0; // vertical
        event.wheelDelta = delta;
        // Far apart in time, so that each notch moves one row.
        AdvanceFakeClockMicroseconds(2000000);
        return MouseWheelHandler(event, reinterpret_cast<void*>(std::intptr_t(kMediaQueueWindowReference)));
    };
    EXPECT_EQ(wheel(1), noErr);
    EXPECT_EQ(LTopRow(gMediaQueueWindowState.list), 0) << "nothing above the first row";
    wheel(-1);
    wheel(-1);
    EXPECT_EQ(LTopRow(gMediaQueueWindowState.list), 2);
    EXPECT_EQ(gMediaQueueWindowState.currentPos, -2 * gMediaQueueWindowState.singleSpace);
    wheel(1);
    EXPECT_EQ(LTopRow(gMediaQueueWindowState.list), 1);
    for (int n = 0; n < 60; ++n)
        wheel(-1);
    const SInt16 visible =
        SInt16(RectHeight(gMediaQueueWindowState.listRect) / gMediaQueueWindowState.singleSpace);
    EXPECT_GE(LTopRow(gMediaQueueWindowState.list) + visible, 40) << "the last row is in view";
    EXPECT_LE(LTopRow(gMediaQueueWindowState.list), 40 - visible + 1);
}

} // namespace
