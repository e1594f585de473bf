// Command dispatch: a command reaches its handler from the menu bar, from its key and from a macro; a
// greyed command does nothing; a command that would replace unsaved text waits for the timer's slot 0.
#include "program_fixture.h"
#include "session/live_document.h"
#include "session/macro_state.h"

#include "prefs/live_preferences.h"
#include "resource_names.h"
#include "session/commands.h"
#include "shell/command_parts.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "support/question_answerer.h"

namespace {

TEST_F(ProgramTest, EachCommandReachesItsHandler) {
    Start();
    const struct {
        SInt16 menu;
        SInt16 item;
        PrefShort field;
        SInt16 before;
        SInt16 after;
    } cases[] = {
        {kWindowsMenuID, kMirrorItem, kPrefMirror, 0, 1},
        {kWindowsMenuID, kMirrorItem, kPrefMirror, 1, 0},
        {kWindowsMenuID, kFlipItem, kPrefFlip, 0, 1},
        {kWindowsMenuID, kWindowsTurnLeftItem, kPrefRotation, 1, -1},
        {kWindowsMenuID, kWindowsTurnLeftItem, kPrefRotation, -1, 0},
        {kWindowsMenuID, kWindowsTurnRightItem, kPrefRotation, -1, 1},
        {kWindowsMenuID, kWindowsTurnRightItem, kPrefRotation, 1, 0},
        {kScrollMenuID, kLoopingItem, kPrefLoopingText, 0, 1},
    };
    for (const auto& c : cases) {
        SetPref(gLivePreferences, c.field, c.before);
        gPrefsChanged = false;
        // Through the menu bar, as a click on the item gives it: the menu is brought up to date first.
        ASSERT_TRUE(ChooseMenuBarItem(c.menu, MenuItemIndex(c.item)));
        EXPECT_EQ(GetPref(gThePreferences, c.field), c.after) << "menu " << c.menu << " item " << c.item;
        EXPECT_TRUE(gPrefsChanged);
        EXPECT_EQ(gLasttheMenu, c.menu);
        EXPECT_EQ(gLasttheItem, c.item);
    }
    EXPECT_EQ(GetPref(gThePreferences, kPrefMusicLoops), 1) << "looping the text loops the music too";
}

TEST_F(ProgramTest, GreyedCommandsDoNothingUnlessAMacroForcesThem) {
    Start();
    SetPref(gLivePreferences, kPrefMirror, 0);
    StartScroll(1);
    ConsistifyMenus();
    EXPECT_FALSE(ChooseMenuBarItem(kWindowsMenuID, kMirrorItem)) << "mirroring is greyed while scrolling";
    EXPECT_EQ(DoCommand(MakeMenuCommand(kWindowsMenuID, kMirrorItem)), -1);
    EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 0);
    gForceCommandFromMacro = 1;
    EXPECT_EQ(DoCommand(MakeMenuCommand(kWindowsMenuID, kMirrorItem)), 0);
    gForceCommandFromMacro = 0;
    EXPECT_EQ(GetPref(gThePreferences, kPrefMirror), 1);
    // No entry (the line above Mirror), and IDs outside the program's menus.
    for (MenuCommand command : {MakeMenuCommand(kWindowsMenuID, kMirrorItem - 1), MakeMenuCommand(127, 1),
                                MakeMenuCommand(224, 1), MakeMenuCommand(0, 0)})
        EXPECT_EQ(DoCommand(command), -1) << std::hex << command;
}

TEST_F(ProgramTest, KeyEquivalentsAndFunctionKeysRunTheirMenuCommands) {
    Start();
    ASSERT_EQ(gShow.mode, 0);
    PostKeyEvent(ScrollWindow(), EventKind::KeyDown, 16, kKeyF2, 0);
    ProcessPendingEvents();
    EXPECT_EQ(gShow.mode, 1) << "F2 is the Scroll item";
    PostKeyEvent(ScrollWindow(), EventKind::KeyDown, kEscapeCharCode, kKeyEscape, 0);
    ProcessPendingEvents();
    EXPECT_EQ(gShow.mode, 0) << "escape is the Edit item";
    EXPECT_EQ(MenuKey('q', cmdKey), SInt32(MakeMenuCommand(kFileMenuID, kQuitItem)));
    EXPECT_EQ(MenuKey('Q', cmdKey | shiftKey), 0) << "quit needs no shift";
    EXPECT_EQ(MenuKey('s', cmdKey), SInt32(MakeMenuCommand(kFileMenuID, kSaveItem)));
    PostKeyEvent(ScrollWindow(), EventKind::KeyDown, 'q', kKeyQ, cmdKey);
    ProcessPendingEvents();
    EXPECT_TRUE(gQuitting);
}

TEST_F(ProgramTest, ANewDocumentOverUnsavedTextWaitsForTheTimersFirstSlot) {
    Start();
    gLiveDocument.changed = true;
    EXPECT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kNewItem)), -1) << "deferred";
    EXPECT_EQ(gSavedMid, kFileMenuID);
    EXPECT_EQ(gSavedMitem, kNewItem);
    EXPECT_NE(gLiveDocument.outName, "Untitled.text") << "nothing happens before the timer asks";
    {
        // The operator's answer to the save question: Don't Save.
        Answerer answerer({kSaveQuestionDontSaveItem});
        PassTicks(40);
        EXPECT_EQ(answerer.asked, std::vector<SInt32>{kTextSaveQuestion});
    }
    EXPECT_EQ(gSavedMid, 0);
    EXPECT_EQ(gLiveDocument.outName, "Untitled.text");
    EXPECT_FALSE(gLiveDocument.changed);
    EXPECT_EQ(GetHandleSize(myTextResource), 0);

    // Without unsaved changes the command runs at once.
    EXPECT_EQ(DoCommand(MakeMenuCommand(kFileMenuID, kNewItem)), 0);
    EXPECT_EQ(gSavedMid, 0);
}

} // namespace
