// Keyboard focus among a tool window's items: Tab order, radio groups, Space, and the commit of an edit
// field that loses the focus.
#include "controls/control_focus.h"

#include "controls/control_drawing.h"
#include "controls/control_values.h"
#include "controls/window_callbacks.h"
#include "ebook/ebook_windows.h"
#include "texttools/text_tool_windows.h"
#include "tool_window_items.h"

namespace {

// Sends keys to the find window's items through Key and reads the resulting focus through Focus.
// The focus lives in globals shared by all windows, so TearDown clears them before the base class
// takes over, and no pointer to an item of this window reaches the next test. Options is made a
// container because the tests expect it to be a Tab stop.
class ControlFocus : public ToolWindowFixture {
  protected:
    void SetUp() override {
        ToolWindowFixture::SetUp();
        Build(&gFindReplaceWindowState.opened.window, 11, ToolWindowLists());
        SetMyControlKind(reference, dialog, kOptions, kMyContainer, 0);
    }
    void TearDown() override {
        gHasfocus = nullptr;
        gHasfocusDialog = nullptr;
        ToolWindowFixture::TearDown();
    }
    // Returns the item the key acted on, or 0 for none; handled tells separately whether the key
    // was used.
    SInt16 Key(UInt8 character, UInt16 modifiers = 0, bool* handled = nullptr) {
        return KeyInMyDialogControls(reference, dialog, character, modifiers, handled);
    }
    SInt16 Focus() { return GetMyControlKeyFocus(dialog); }
};

TEST_F(ControlFocus, TabWalksTheItemsThatTakeTheFocusAndWraps) {
    struct Case {
        const char* name;
        SInt16 checkedRadio; // 0: none
        bool backwards;
        std::vector<SInt16> order;
    } cases[] = {
        // Static text, colour boxes, lines and the disabled check box are passed over.
        {"forwards", 0, false, {kOK, kMirror, kLeft, kRight, kOptions, kLoop, kOK}},
        {"backwards", 0, true, {kLoop, kOptions, kRight, kLeft, kMirror, kOK, kLoop}},
        {"a group with a choice is one stop", kRight, false, {kOK, kMirror, kRight, kOptions, kLoop, kOK}},
    };
    for (const Case& c : cases) {
        // With no focus, the first Tab lands on the first item and the first Shift-Tab on the
        // last.
        SetMyControlKeyFocus(reference, dialog, 0);
        // Both radios are set in each pass. With neither on, each is a stop of its own; with Right
        // on, Left is skipped.
        SetMyControlChecked(reference, nullptr, At(kLeft), c.checkedRadio == kLeft);
        SetMyControlChecked(reference, nullptr, At(kRight), c.checkedRadio == kRight);
        for (SInt16 want : c.order) {
            bool handled = false;
            Key(kTabCharCode, c.backwards ? shiftKey : 0, &handled);
            EXPECT_TRUE(handled);
            EXPECT_EQ(Focus(), want) << c.name;
        }
    }
    EXPECT_EQ(dialog->lockCount, 0);
}

TEST_F(ControlFocus, SpaceActsOnTheFocusedItemAndArrowsMoveInARadioGroup) {
    // Starts as true so that the false below must have been written by the call.
    bool handled = true;
    EXPECT_EQ(Key(' ', 0, &handled), 0) << "no focus, nothing to act on";
    EXPECT_FALSE(handled);
    SetMyControlKeyFocus(reference, dialog, kMirror);
    EXPECT_EQ(Key(' ', 0, &handled), kMirror);
    EXPECT_TRUE(handled);
    SetMyControlKeyFocus(reference, dialog, kLeft);
    // The group has two members, so each arrow key leads to the other one, whichever its
    // direction: Down from Left, then Right and Up by wrapping round.
    EXPECT_EQ(Key(kDownArrowCharCode), kRight);
    EXPECT_EQ(Focus(), kRight);
    EXPECT_EQ(Key(kRightArrowCharCode), kLeft) << "wraps within the group";
    EXPECT_EQ(Key(kUpArrowCharCode), kRight);
    EXPECT_EQ(Key('x', 0, &handled), 0);
    EXPECT_FALSE(handled);
    // Items that cannot take the focus are refused; hiding the focused item takes the focus away.
    SetMyControlKeyFocus(reference, dialog, kSpeedLabel);
    // A refused request leaves the focus where it was instead of clearing it.
    EXPECT_EQ(Focus(), kRight);
    SetMyControlKeyFocus(reference, dialog, kPad);
    EXPECT_EQ(Focus(), kRight);
    MyHideControl(reference, dialog, kRight, true);
    EXPECT_EQ(Focus(), 0);
}

// The callback receives no context of the test's own, so it reports through these globals, which
// are reset for each window.
int gCommits = 0;
SInt16 gCommittedItem = 0;
void CountCommit(MyDialogHandle, SInt16 item) {
    ++gCommits;
    gCommittedItem = item;
}

TEST_F(ControlFocus, AFieldLosingTheFocusIsCommittedByItsWindowOnly) {
    const std::vector<std::vector<UInt8>> lists = {
        ItemListBytes({Item(16, {10, 10, 30, 200}, "12"), Item(4, {40, 10, 60, 90}, "OK")})};
    struct Case {
        WindowPtr* window;
        WindowReference reference;
        int commits;
    } cases[] = {{&gFormatPaletteState.opened.window, 14, 1},
                 {&gFindReplaceWindowState.opened.window, 11, 0}};
    // Only window 14 gets a commit callback. The same Tab in window 11 must move the focus and
    // commit nothing.
    SetMyWindowCallbacks(14, MyWindowCallbacks{nullptr, CountCommit, nullptr, nullptr});
    for (const Case& c : cases) {
        // The first pass has to close the window that SetUp opened before it builds another.
        Close();
        Build(c.window, c.reference, lists);
        gCommits = 0;
        gCommittedItem = 0;
        SetMyControlKeyFocus(reference, dialog, 1);
        // Gaining the focus is no commit; only the Tab away from field 1 to button 2 is.
        EXPECT_EQ(gCommits, 0);
        Key(kTabCharCode);
        EXPECT_EQ(Focus(), 2);
        EXPECT_EQ(gCommits, c.commits) << c.reference;
        EXPECT_EQ(gCommittedItem, c.commits ? 1 : 0);
    }
    // The callbacks are registered by window number, so they are removed here to keep later tests
    // from calling CountCommit.
    ClearMyWindowCallbacks(14);
}

} // namespace
