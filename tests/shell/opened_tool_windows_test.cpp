// The tool windows the Windows menu opens one after another stand apart, whole inside the usable area; the
// menu shows the window shortcuts and opens and closes the nonverbal cues.
#include "program_fixture.h"

#include "foundation/usable_areas.h"
#include "foundation/window_registry.h"
#include "macros/command_window_state.h"
#include "macros/macro_windows.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"
#include "platform/menus.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "scroll/nonverbal_window.h"
#include "scroll/tool_window_spots.h"
#include "scroll/tool_windows.h"
#include "session/commands.h"
#include "shell/menus.h"
#include "texttools/text_tool_windows.h"

#include <cstdlib>
#include <vector>

namespace {

// Grows the content rectangle outward by the frame margins: top and left are subtracted, bottom
// and right added, so content from 100 to 300 with margins of 20 above and 5 below gives a frame
// from 80 to 305. The sums are ints, and the braces would reject them without the casts.
Rect FrameOf(WindowPtr window) {
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    const Rect m = GetWindowFrameMargins(window);
    return Rect{SInt16(content.top - m.top), SInt16(content.left - m.left), SInt16(content.bottom + m.bottom),
                SInt16(content.right + m.right)};
}

TEST_F(ProgramTest, WindowsOpenedOneAfterAnotherStandApart) {
    Start();
    // Each row holds the address of the state's window pointer, not its value, since the pointer
    // is read only after the row's command has run.
    const struct {
        SInt16 item;
        WindowPtr* window;
    } opened[] = {
        {kTextMergeWindowItem, &gTextMergeWindowState.opened.window},
        {kMediaQueueWindowItem, &gMediaQueueWindowState.opened.window},
        {kCommandWindowItem, &gCommandWindowState.opened.window},
        {kHypertextWindowItem, &gHypertextWindowState.opened.window},
    };
    // Frames of the windows opened so far. Each new one is checked against all of them, so four
    // windows make 0 + 1 + 2 + 3 = 6 comparisons.
    std::vector<Rect> frames;
    for (const auto& o : opened) {
        DoCommand(MakeMenuCommand(kWindowsMenuID, o.item));
        ProcessPendingEvents();
        ASSERT_NE(*o.window, nullptr) << "item " << o.item;
        const Rect frame = FrameOf(*o.window);
        bool inside = false;
        // A single area has to hold the whole frame; a window lying across two areas fails.
        for (const Rect& area : UsableAreasFor(*o.window))
            inside = inside || (frame.top >= area.top && frame.left >= area.left &&
                                frame.bottom <= area.bottom && frame.right <= area.right);
        EXPECT_TRUE(inside) << "item " << o.item;
        // Two windows clash only when both offsets are below the step: equal tops pass if the left
        // edges are a full step apart.
        for (const Rect& other : frames)
            EXPECT_FALSE(std::abs(other.top - frame.top) < kCascadeStep &&
                         std::abs(other.left - frame.left) < kCascadeStep)
                << "item " << o.item << " at the place of a window opened before";
        // Added after the comparison, or the window would clash with itself.
        frames.push_back(frame);
        // Moved apart, it remembers where it now stands: the end of scrolling puts it back there.
        const WindowEntry* entry = RegisteredWindowOf(*o.window);
        ASSERT_NE(entry, nullptr);
        Rect content{};
        GetWindowBounds(*o.window, kWindowContentRgn, &content);
        // The remembered place is compared with the content bounds, not with the frame used above.
        EXPECT_EQ(GetWindowPlace(gPositionPreferences, WindowPlace(entry->place)), content)
            << "item " << o.item;
    }
}

TEST_F(ProgramTest, WindowsMenuShowsTheShortcutsAndOpensTheCues) {
    Start();
    MenuRef windows = GetMenuHandle(kWindowsMenuID);
    ASSERT_NE(windows, nullptr);
    const struct {
        SInt16 item;
        UInt8 key;
    } shortcuts[] = {
        {kEditWindowItem, 'E'}, {kPrompterItem, 'L'}, {kFunctionsItem, 'F'}, {kScrollMonitorItem, 'M'}};
    for (const auto& s : shortcuts) {
        EXPECT_EQ(GetItemCmd(windows, MenuItemIndex(s.item)), s.key) << "item " << s.item;
        EXPECT_EQ(GetMenuItemModifiers(windows, MenuItemIndex(s.item)), kMenuShiftModifier)
            << "item " << s.item;
    }
    // Four glyphs past F1, which is F5.
    EXPECT_EQ(GetMenuItemKeyGlyph(windows, MenuItemIndex(kNonverbalCuesItem)), kMenuF1Glyph + 4);
    DoCommand(MakeMenuCommand(kWindowsMenuID, kNonverbalCuesItem));
    EXPECT_NE(gNonverbalWindowState.opened.window, nullptr);
    // The mark is read after this call and while the window is still open.
    ConsistifyMenus();
    EXPECT_NE(GetItemMark(windows, MenuItemIndex(kNonverbalCuesItem)), kNoMark);
    // The same command that opened the window now closes it, and the state's pointer must go back
    // to null.
    DoCommand(MakeMenuCommand(kWindowsMenuID, kNonverbalCuesItem));
    EXPECT_EQ(gNonverbalWindowState.opened.window, nullptr);
}

} // namespace
