// The tab ruler: drawn over its own band only in edit mode with the ruler shown, each stop's marker of
// its kind standing at the stop, and the markers read from the program's folder.
#include "scroll/tab_ruler.h"
#include "session/session_globals.h"

#include "foundation/app_paths.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/windows.h"
#include "scroll/prompter_drawing.h"
#include "scroll/scroll_engine.h"
#include "support/temp_dir.h"

#include "prefs/live_preferences.h"
#include "prompter_fixture.h"
#include "session/live_show.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Draws the tab ruler into an open prompter window and checks the pixels it leaves. DrawOverFill
// paints the window red, copies its pixels, draws the ruler and copies them again, so a test can
// tell what the ruler covered and what it left alone. At reads the window's own memory through the
// base and stride that DrawOverFill stores, so it may be called only after it. The fixture
// replaces the global tab list, ruler flag and program folder for each test and puts them back
// afterwards. The last test draws nothing and counts the marker pictures that load.
constexpr UInt32 kRGB = 0xFFFFFF;

class TabRuler : public PrompterFixture {
  protected:
    // The globals are saved before they are changed. A null tab list makes the ruler use the
    // default stops. The window is opened last, so that it is laid out with the ruler flag and
    // preferences already set.
    void SetUp() override {
        PrompterFixture::SetUp();
        savedShowing = gTabBarShowing;
        savedList = gTabList;
        gTabList = nullptr;
        gTabBarShowing = true;
        savedFolder = gOVPaths[kInstructionsSlot];
        gOVPaths[kInstructionsSlot] = Installed().string() + "/";
        UsePlainOutput();
        SetPref(gLivePreferences, kPrefFullScreen, 0);
        SetPref(gLivePreferences, kPrefShowInformation, 0);
        OpenAt(Rect{100, 100, 400, 700});
    }
    // Only a list made by the test is disposed, since the saved one was set aside in SetUp. The
    // marker pictures are dropped as well, so that none loaded from a test's folder stays for the
    // next test.
    void TearDown() override {
        if (gTabList) DisposeHandle(gTabList);
        gTabList = savedList;
        gTabBarShowing = savedShowing;
        gOVPaths[kInstructionsSlot] = savedFolder;
        DisposeTabPics();
        PrompterFixture::TearDown();
    }
    // Stops of the given kinds and positions as the document's list.
    static void UseStops(std::initializer_list<std::pair<SInt16, SInt16>> stops) {
        TabList list{};
        list.firstValue = 1;
        for (const auto& [kind, position] : stops) {
            list.kinds[list.count] = kind;
            list.positions[list.count] = position;
            ++list.count;
        }
        // The global takes over this handle and TearDown disposes it. Call this once per test,
        // while gTabList is still null.
        gTabList = NewHandle(sizeof list);
        std::memcpy(*gTabList, &list, sizeof list);
    }
    // The window filled with one colour and the ruler drawn over it; the pixels before and after.
    void DrawOverFill(std::vector<UInt32>& before, std::vector<UInt32>& after) {
        GrafPtr saved;
        GetPort(&saved);
        CGrafPtr port = GetWindowPort(ScrollWindow());
        SetPort(port);
        Rect bounds;
        GetPortBounds(port, &bounds);
        const RGBColor red{0xFFFF, 0, 0};
        RGBForeColor(&red);
        PaintRect(&bounds);
        width = bounds.right - bounds.left;
        height = bounds.bottom - bounds.top;
        // Row bytes divided by 4 gives the row length in pixels. A row in memory may be longer
        // than the window is wide, so memory is indexed by stride and not by width.
        stride = GetPixRowBytes(port) / 4;
        base = GetPixBaseAddr(port);
        before = Pixels();
        DrawScrollTabBar(nullptr);
        after = Pixels();
        SetPort(saved);
    }
    // Copies the window row by row without any padding, so the result is indexed as v * width + h,
    // unlike At, which uses the stride. The mask drops each pixel's top byte, leaving only the
    // colour to compare.
    std::vector<UInt32> Pixels() const {
        std::vector<UInt32> out;
        for (SInt32 v = 0; v < height; ++v)
            for (SInt32 h = 0; h < width; ++h)
                out.push_back(base[v * stride + h] & kRGB);
        return out;
    }
    UInt32 At(SInt32 h, SInt32 v) const { return base[v * stride + h] & kRGB; }
    // The markers are installed beside the program and its resource file.
    static fs::path Installed() { return fs::path(ORVALIS_RESOURCE_FILE).parent_path(); }
    bool savedShowing = false;
    std::string savedFolder;
    Handle savedList = nullptr;
    const UInt32* base = nullptr;
    SInt32 stride = 0, width = 0, height = 0;
};

// Both conditions are needed: the ruler must be shown and the mode must be 0. When either fails,
// not one pixel of the window may change.
TEST_F(TabRuler, IsDrawnOverItsBandOnlyInEditModeWithTheRulerShown) {
    struct Case {
        const char* name;
        bool showing;
        SInt16 scrollOn;
        bool drawn;
    };
    const Case cases[] = {
        {"edit mode, ruler shown", true, 0, true},
        {"ruler hidden", false, 0, false},
        {"scrolling", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gTabBarShowing = c.showing;
        gLiveShow.mode = c.scrollOn;
        std::vector<UInt32> before, after;
        DrawOverFill(before, after);
        // The mode is put back straight after the draw, before any check can leave the loop or the
        // test.
        gLiveShow.mode = 0;
        if (!c.drawn) {
            EXPECT_EQ(before, after);
            continue;
        }
        const Rect ruler = gTabBarRect;
        EXPECT_EQ(ruler.bottom - ruler.top, 16);
        EXPECT_EQ(ruler.left, gScrollTextRect.left);
        EXPECT_EQ(ruler.right, std::min(gScrollTextRect.right, gAvailableRect.right));
        EXPECT_LE(ruler.bottom, gScrollTextRect.top) << "the ruler stands above the text";
        // Red left inside the band is a gap in the ruler, and a changed pixel outside it is spill.
        // The band's right and bottom edges count as outside.
        SInt32 outsideChanged = 0, insideUnpainted = 0;
        for (SInt32 v = 0; v < height; ++v)
            for (SInt32 h = 0; h < width; ++h) {
                const bool inside = h >= ruler.left && h < ruler.right && v >= ruler.top && v < ruler.bottom;
                const size_t at = size_t(v * width + h);
                if (inside)
                    insideUnpainted += after[at] == 0xFF0000;
                else
                    outsideChanged += after[at] != before[at];
            }
        EXPECT_EQ(insideUnpainted, 0);
        EXPECT_EQ(outsideChanged, 0) << "the default stops lie well inside the band";
        EXPECT_EQ(At(ruler.left + 3, ruler.top + 12), 0xFFFFFFu) << "a white band";
        EXPECT_EQ(At(ruler.left + 3, ruler.bottom - 1), 0u) << "its black base line";
        // Offset 20 is a multiple of 10 but not of 50, so its tick reaches 4 rows up from the
        // bottom and the row 6 up is still white. At 50 that same row is black. Offset 0 counts as
        // a multiple of 100, so its line reaches the top row.
        EXPECT_EQ(At(ruler.left + 20, ruler.bottom - 4), 0u) << "a 4-pixel tick every 10 pixels";
        EXPECT_EQ(At(ruler.left + 20, ruler.bottom - 6), 0xFFFFFFu);
        EXPECT_EQ(At(ruler.left + 50, ruler.bottom - 6), 0u) << "a 6-pixel tick every 50";
        EXPECT_EQ(At(ruler.left, ruler.top), 0u) << "a full line every 100";
    }
}

TEST_F(TabRuler, EachStopShowsTheMarkerOfItsKindAtItsPosition) {
    // Positions chosen so that neither a stem nor the columns 2 and 3 beside it fall on a scale tick.
    UseStops({{2, 0}, {0, 44}, {2, 126}, {1, 255}});
    // A left margin leaves room for the first marker's overhang.
    SetPref(gLivePreferences, kPrefTextMargins, Rect{0, 20, 0, 0});
    // The window is closed and opened again so that its layout takes in the new margin.
    CloseScrollWindow();
    OpenAt(Rect{100, 100, 400, 700});
    std::vector<UInt32> before, after;
    DrawOverFill(before, after);
    const Rect ruler = gTabBarRect;
    ASSERT_GE(ruler.left, 6);
    // The markers' colour is sampled from the stem of the left stop at 44 and not written down
    // here. The two checks that follow make sure the sample is neither the band's white nor the
    // red fill.
    const UInt32 white = 0xFFFFFF, mark = At(ruler.left + 44, ruler.top + 10);
    EXPECT_NE(mark, white);
    EXPECT_NE(mark, 0xFF0000u);
    struct Stop {
        const char* name;
        SInt32 position;
        bool footLeft, footRight;
    };
    // Kind 0 is the left stop, 2 the right and 1 the centre. A left stop's foot runs to the right
    // of its stem, a right stop's to the left, and a centre stop's both ways.
    const Stop stops[] = {
        {"left", 44, false, true}, {"right", 126, true, false}, {"centre", 255, true, true}};
    // The foot row is 3 above the ruler's bottom, where the 10-pixel ticks also show. For the stop
    // at 126 the foot is read at 123 and 129, clear of the ticks at 120 and 130.
    const SInt32 stem = ruler.top + 10, foot = ruler.top + 13;
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        const SInt32 x = ruler.left + s.position;
        EXPECT_EQ(At(x, stem), mark);
        EXPECT_EQ(At(x - 2, stem), white);
        EXPECT_EQ(At(x + 2, stem), white);
        EXPECT_EQ(At(x - 3, foot), s.footLeft ? mark : white);
        EXPECT_EQ(At(x + 3, foot), s.footRight ? mark : white);
    }
    // A stop at the ruler's left edge: its marker reaches 5 pixels past the edge.
    EXPECT_EQ(At(ruler.left, stem), mark);
    EXPECT_EQ(At(ruler.left - 3, foot), mark);
    // This pixel lies beyond the marker's reach, so it must still match the copy taken before the
    // ruler was drawn.
    EXPECT_EQ(At(ruler.left - 7, foot), before[size_t(foot * width + ruler.left - 7)]);
}

TEST_F(TabRuler, MarkersLoadInKindOrderUntilOneIsMissing) {
    const fs::path installed = Installed();
    // The folder object must outlive every load from its path, so it is kept for the whole test.
    const TempDir folder;
    const fs::path partial = folder.path();
    // The second kind's picture is missing; the third is there but is never reached.
    for (const char* name : {"Left Tab.mapf", "Left Tab.rlem", "Right Tab.mapf", "Right Tab.rlem"})
        fs::copy_file(installed / name, partial / name);
    struct Case {
        const char* name;
        fs::path folder;
        int loaded;
    };
    const Case cases[] = {{"the installed markers", installed, 4}, {"the centre marker missing", partial, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gOVPaths[kInstructionsSlot] = c.folder.string() + "/";
        // The second pass loads over the four pictures of the first and must end with one, so
        // loading also has to clear what was there before.
        LoadTabPics();
        int loaded = 0;
        for (Handle picture : gTabPics)
            loaded += picture != nullptr;
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_NE(gTabPics[0], nullptr);
    }
    // A missing marker picture is passed over without a message to the user.
    EXPECT_TRUE(RecordedErrorMessages().empty());
}

} // namespace
