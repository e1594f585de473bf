// Menu consistency: which items are enabled, checked and how they read as the mode, the modifier keys and
// the script's state change, and that commands whose code is not written yet stay greyed.
#include "program_fixture.h"

#include "foundation/app_paths.h"
#include "platform/pstring.h"
#include "platform/speech.h"
#include "platform/text_encoding.h"
#include "prefs/live_preferences.h"
#include "session/commands.h"
#include "session/live_document.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/text_tool_windows.h"

namespace {

// Returns UTF-8 so that the "…" in "Save…" can be compared with the text in the tests. It reads
// the menu as it stands, so ConsistifyMenus must have run after the last change of state.
std::string ItemText(SInt16 menuID, MenuItemIndex item) {
    Str255 text;
    GetMenuItemText(GetMenuHandle(menuID), item, text);
    return MacRomanToUtf8(PStringView(text));
}

bool Enabled(SInt16 menuID, MenuItemIndex item) {
    return IsMenuItemEnabled(GetMenuHandle(menuID), item);
}

// Whatever mark an item carries counts as checked, not just a tick.
bool Checked(SInt16 menuID, MenuItemIndex item) {
    return GetItemMark(GetMenuHandle(menuID), item) != kNoMark;
}

TEST_F(ProgramTest, MenusFollowTheModeTheSelectionAndTheUnsavedState) {
    Start();
    // Each row gives a full state and what the Save item should become in it. Shift alone decides
    // the Save wording: "scrolling with shift" expects "Save Instantly" although its script is
    // unchanged.
    const struct {
        const char* name;
        bool scrolling;
        bool selection;
        bool changed;
        UInt16 modifiers;
        const char* saveText;
        UInt8 saveNeeds;
    } cases[] = {
        {"editing", false, false, false, 0, "Save…", kMenuNoModifiers},
        {"editing with a selection", false, true, false, 0, "Save…", kMenuNoModifiers},
        {"editing a changed script with shift", false, false, true, shiftKey, "Save Instantly",
         kMenuShiftModifier},
        {"scrolling", true, false, false, 0, "Save…", kMenuNoModifiers},
        {"scrolling a changed script with a selection", true, true, true, 0, "Save…", kMenuNoModifiers},
        {"scrolling with shift", true, false, false, shiftKey, "Save Instantly", kMenuShiftModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is switched only when it differs from the one wanted. The first scrolling row
        // starts the scroll, and the two after it find it running and do not start it again.
        if (c.scrolling && gShow.mode == 0) StartScroll(1);
        if (!c.scrolling && gShow.mode != 0) StartEdit();
        // Set on each pass, after any mode switch, so neither the switch nor the previous row
        // decides the selection. From 0 to 0 is an empty selection; from 0 to 5 covers five
        // characters.
        WESetSelection(0, c.selection ? 5 : 0, 0, ScrollWEHandle);
        gLiveDocument.changed = c.changed;
        // The modifier keys are read from the current event, so holding shift is imitated by
        // writing it there. All the state has to be in place before ConsistifyMenus runs.
        curEvent.modifiers = c.modifiers;
        ConsistifyMenus();

        EXPECT_EQ(Checked(kScrollMenuID, kEditModeItem), !c.scrolling);
        EXPECT_EQ(Checked(kScrollMenuID, kScrollItem), c.scrolling);
        EXPECT_FALSE(Checked(kScrollMenuID, kScrollEditableItem));
        // Mirroring, turning and the scroll control change the prompter's layout: only while editing.
        for (MenuItemIndex item : {19, 20, 21, 22})
            EXPECT_EQ(Enabled(kWindowsMenuID, item), !c.scrolling) << "Windows item " << item;
        EXPECT_EQ(Enabled(kScrollMenuID, kScrollControlItem), !c.scrolling);
        EXPECT_EQ(Enabled(kEditMenuID, kPreferencesItem), !c.scrolling) << "preferences";
        EXPECT_EQ(ItemText(kFileMenuID, kSaveItem), c.saveText);
        EXPECT_EQ(GetMenuItemModifiers(GetMenuHandle(kFileMenuID), kSaveItem), c.saveNeeds);
        EXPECT_TRUE(Enabled(kFileMenuID, kSaveItem)) << "a script is open";
        EXPECT_TRUE(Enabled(kScrollMenuID, kScrollItem));
        // Copy needs both a selection and editing mode: the row that scrolls with a selection
        // still expects it greyed.
        EXPECT_EQ(Enabled(kEditMenuID, kCopyItem), c.selection && !c.scrolling) << "copy";
        // Find is offered during a show too: the found line comes to the cue.
        EXPECT_TRUE(Enabled(kEditMenuID, kFindReplaceItem)) << "find and replace";
        // The colour chart opens in every state.
        EXPECT_TRUE(Enabled(kWindowsMenuID, kColorChartWindowItem)) << "colour chart";
        // Printing and page setup are offered in every state.
        EXPECT_TRUE(Enabled(kFileMenuID, kPrintItem));
        EXPECT_TRUE(Enabled(kFileMenuID, kPageSetupItem));
        EXPECT_TRUE(Enabled(kWindowsMenuID, kInstructionsItem)) << "instructions";
        EXPECT_TRUE(Enabled(kWindowsMenuID, kToolbarItem)) << "toolbar";
        EXPECT_TRUE(Enabled(kWindowsMenuID, kBookmarkListItem)) << "bookmark list";
        // Without a voice there is nothing to speak with.
        EXPECT_EQ(Enabled(kScrollMenuID, kSpeakItem), gChan != nullptr && IsSpeechAvailable());
    }
    // The event record is global and the last row leaves shift in it, so it is cleared for
    // whatever runs next.
    curEvent.modifiers = 0;
}

TEST_F(ProgramTest, SpeakingWhileScrollingIsOfferedOnlyWithAVoiceUnlessItIsOn) {
    // The voices and the preference vary separately. The last row has no voice but the preference
    // on, and the item must stay enabled so that it can be turned off.
    const struct {
        const char* name;
        std::vector<std::string> voices;
        bool on;
        bool offered;
    } cases[] = {
        {"a voice", {"Alex"}, false, true},
        {"no voice", {}, false, false},
        {"no voice, but on from before: it can be turned off", {}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // On the first pass the voices are installed before Start, so the program comes up with
        // "Alex" present. Later passes change the voices under the program already running.
        UseFakeSpeech(c.voices);
        if (!started) Start();
        // The speech channel is brought into line with the row by hand, since Start runs only
        // once. The first row ends with a channel, the second disposes of it, and the third finds
        // none and changes nothing.
        if (!gChan && !c.voices.empty()) gChan = NewSpeechChannel();
        if (gChan && c.voices.empty()) {
            DisposeSpeechChannel(gChan);
            // Cleared after disposal because the pointer itself is tested for null to tell whether
            // there is a channel.
            gChan = nullptr;
        }
        SetPref(gLivePreferences, kPrefSpeakSelections, c.on ? 1 : 0);
        ConsistifyMenus();
        EXPECT_EQ(Enabled(kScrollMenuID, kSpeakWhileScrollingItem), c.offered);
        // Unlike the item above, Speak ignores the preference: in the third row it is greyed while
        // Speak While Scrolling stays enabled.
        EXPECT_EQ(Enabled(kScrollMenuID, kSpeakItem), !c.voices.empty());
    }
}

TEST_F(ProgramTest, TheManualItemIsAlwaysOfferedAndOpensTheInstructions) {
    Start();
    ConsistifyMenus();
    EXPECT_TRUE(Enabled(kAppleMenuID, kManualItem));
    EXPECT_TRUE(Enabled(kAppleMenuID, kAboutItem));
    DoCommand(MakeMenuCommand(kAppleMenuID, kManualItem));
    // An assertion that stops the test, since choosing the item a second time means nothing unless
    // the first choice opened the window.
    ASSERT_TRUE(gHelpWindowState.opened.window) << "the instructions did not open";
    EXPECT_TRUE(gHelpWindowState.instructionsShowing);
    // Chosen again, it leaves them open rather than closing them as the Windows menu's item does.
    DoCommand(MakeMenuCommand(kAppleMenuID, kManualItem));
    EXPECT_TRUE(gHelpWindowState.opened.window);
    // The window's state is global, so it is closed here rather than left open.
    CloseHelpWindow(0);
}

TEST_F(ProgramTest, MarksFollowThePreferencesAndTheWindowListNamesThePrompter) {
    Start();
    // A rotation of -1 marks Turn Left, 1 marks Turn Right and 0 marks neither. Mirror and looping
    // are never on together, so a mark that followed the wrong one of the two preferences would
    // show.
    const struct {
        SInt16 rotation;
        bool mirror;
        bool looping;
        bool turnedLeft;
        bool turnedRight;
    } cases[] = {
        {0, false, false, false, false},
        {-1, true, false, true, false},
        {1, false, true, false, true},
    };
    for (const auto& c : cases) {
        // All three preferences are written on every pass, so a row does not inherit a setting
        // from the one before.
        SetPref(gLivePreferences, kPrefRotation, c.rotation);
        SetPref(gLivePreferences, kPrefMirror, c.mirror ? 1 : 0);
        SetPref(gLivePreferences, kPrefLoopingText, c.looping ? 1 : 0);
        ConsistifyMenus();
        EXPECT_EQ(Checked(kWindowsMenuID, kMirrorItem), c.mirror);
        EXPECT_EQ(Checked(kWindowsMenuID, kWindowsTurnLeftItem), c.turnedLeft) << "rotation " << c.rotation;
        EXPECT_EQ(Checked(kWindowsMenuID, kWindowsTurnRightItem), c.turnedRight) << "rotation " << c.rotation;
        EXPECT_EQ(Checked(kScrollMenuID, kLoopingItem), c.looping);
    }
    // With no tool window open the list has a single item, the prompter. It stands first in
    // gWindowList, and the entry after it is null.
    EXPECT_EQ(CountMenuItems(GetMenuHandle(kWindowListMenuID)), 1) << "no tool window is open";
    EXPECT_EQ(gWindowList[0], ScrollWindow());
    EXPECT_EQ(gWindowList[1], nullptr);
}

} // namespace
