// The command window: the token at the caret and the choices the list offers there, a choice put into the
// line, running the line, copying it to the macro editor and the hypertext window, the stored Ctrl+Alt+/
// line and its box, the Translucent box's offer to hide the window, and the Functions button's title.
#include "foundation/app_resources.h"

#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "macros/command_window.h"
#include "macros/command_window_state.h"
#include "macros/functions_window_state.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "session/key_table.h"
#include "support/temp_home.h"
#include "textengine/text_engine.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/text_tool_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Works the command window by calling its mouse, key and timer handlers directly, then reads the
// outcome from the window's state, its controls and the stored line's file. SetUp loads the macro
// tables and points the user scripts slot at a folder in a temporary home; TearDown closes what a
// test left open. Most of the state is global and outlives the window, so tests set the fields
// they depend on before they open it. The first tests need no window, since they call the line
// functions with a text and a caret position.
class CommandWindow : public AppResources {
  protected:
    void SetUp() override {
        AppResources::SetUp();
        InitializeMacros();
        folder = home.MakeFolder("Scripts");
        gOVPaths[kUserScriptsSlot] = folder;
    }
    void TearDown() override {
        // Faults go first: a test cut short may leave one armed, and closing the windows must not
        // run into it.
        ClearFileFaults();
        if (gCommandWindowState.opened.window) CloseCommandWindow(0);
        if (gMacroEditorState.opened.window) CloseMacroEditorWindow(0);
        AppResources::TearDown();
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
    static std::string FileText(const std::string& path) {
        std::vector<UInt8> bytes;
        // A file that cannot be read gives a text of its own, so it is not mistaken for an empty
        // one.
        if (ReadWholeFile(path, bytes) != noErr) return "(none)";
        return std::string(bytes.begin(), bytes.end());
    }
    static void Press(SInt16 item) {
        // Gives the handler the item number directly, with an empty event and point, so no test
        // depends on where a control lies.
        MouseInCommandWindow(EventRecord{}, gCommandWindowState.opened.dialog, Point{}, item);
    }
    static bool Checked(SInt16 item) {
        return GetMyControlChecked(ControlFromItemNum(gCommandWindowState.opened.dialog, item));
    }
    static std::string Title(SInt16 item) {
        // Zeroed, so the length byte is 0 and the title reads as empty if the call writes nothing.
        Str255 title{};
        GetMyControlTitle(ControlFromItemNum(gCommandWindowState.opened.dialog, item), title);
        return std::string(PStringView(title));
    }

    TempHome home;
    std::string folder;
};

TEST_F(CommandWindow, TheCaretTokenIsTheFirstThatEndsAtOrAfterTheCaret) {
    // ScrollMode fills positions 0 to 9 and ends at 10, so a caret at 10 still belongs to token 0
    // and one at 11 to token 1. With two blanks, 11 lies between them and the next token counts.
    // At 14, after the closing blank, the caret stands at token 2, which is not typed yet. A line
    // whose command is unknown has no token at all.
    const struct {
        const char* line;
        SInt32 caret;
        SInt16 token;
    } cases[] = {
        {"ScrollMode on", 0, 0},   {"ScrollMode on", 10, 0},  {"ScrollMode on", 11, 1},
        {"ScrollMode on", 13, 1},  {"ScrollMode  on", 11, 1}, {"ScrollMode on ", 14, 2},
        {"SetNumber n8 7", 13, 2}, {"Nonsense on", 0, -1},    {"", 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLineCaretToken(c.line, c.caret, nullptr, nullptr, nullptr), c.token)
            << c.line << " @" << c.caret;
}

TEST_F(CommandWindow, TheListOffersCommandsAtTheCommandWordAndTheParameterChoicesAfterIt) {
    // The list is not narrowed to what was typed: SetNumber is offered although the line begins
    // with Scr.
    const std::vector<std::string> commands = CommandLineChoices("Scr", 1);
    EXPECT_TRUE(Has(commands, "ScrollMode"));
    EXPECT_TRUE(Has(commands, "SetNumber"));
    const std::vector<std::string> switches = CommandLineChoices("ScrollMode on", 12);
    EXPECT_TRUE(Has(switches, "off"));
    EXPECT_FALSE(Has(switches, "ScrollMode"));
    // The caret is at the end of the line, on its fifth parameter, where ScrollMode has nothing to
    // offer.
    EXPECT_TRUE(CommandLineChoices("ScrollMode on a b c d", 21).empty());

    const struct {
        const char* line;
        SInt32 caret;
        const char* choice;
        const char* result;
        // The caret lands right behind the choice: off starts at 11 and is three long, which gives
        // 14. In the last case only the first word is replaced, so the caret stops at 10 and the
        // rest of the line stays.
        SInt32 after;
    } puts[] = {
        {"ScrollMode of", 12, "off", "ScrollMode off", 14},
        {"ScrollMode", 10, "SetNumber", "SetNumber", 9},
        {"ScrollMode ", 11, "on", "ScrollMode on", 13},
        {"Scroll on", 2, "ScrollMode", "ScrollMode on", 10},
    };
    for (const auto& p : puts) {
        // A position the call cannot give, so a result it failed to write shows up.
        SInt32 after = -1;
        EXPECT_EQ(PutChoiceInLine(p.line, p.caret, p.choice, &after), p.result) << p.line;
        EXPECT_EQ(after, p.after) << p.line;
    }
}

TEST_F(CommandWindow, ALineRunsAndAnUnknownOneStaysForCorrection) {
    OpenCommandWindow();
    ASSERT_NE(gCommandWindowState.opened.dialog, nullptr);
    CopyTextToCommandWindow("Add 2 3");
    EXPECT_EQ(CommandWindowLine(), "Add 2 3");
    EXPECT_TRUE(ExecuteCommandWindowLine());
    ASSERT_NE(mySimpleMacro, nullptr);
    // Add leaves its sum here: 2 + 3 = 5. The second run further down leaves 4 + 5 = 9.
    EXPECT_EQ(mySimpleMacro->values18to21[3], 5);

    CopyTextToCommandWindow("Nonsense 3");
    EXPECT_FALSE(ExecuteCommandWindowLine());
    ASSERT_NE(gCommandWindowState.opened.window, nullptr);
    EXPECT_EQ(CommandWindowLine(), "Nonsense 3");

    // With Close After Running, a line that ran closes the window; one that failed does not.
    Press(kCommandAutoDismissItem);
    EXPECT_EQ(gCommandWindowState.autoDismiss, 1);
    // The field still holds the unknown line, so this run fails with the box checked and the
    // window has to stay.
    EXPECT_FALSE(ExecuteCommandWindowLine());
    ASSERT_NE(gCommandWindowState.opened.window, nullptr);
    CopyTextToCommandWindow("Add 4 5");
    EXPECT_TRUE(ExecuteCommandWindowLine());
    EXPECT_EQ(gCommandWindowState.opened.window, nullptr);
    // The result is still there to read after its window has closed.
    EXPECT_EQ(mySimpleMacro->values18to21[3], 9);
}

TEST_F(CommandWindow, TheLineGoesToTheMacroEditorInTheFrameOfANewMacro) {
    OpenCommandWindow();
    CopyTextToCommandWindow("ScrollMode on");
    Press(kCommandToEditorItem);
    ASSERT_NE(MacroEditWEHandle, nullptr);
    // The text's handle holds no closing zero, so the length has to be passed along.
    const std::string text(*WEGetText(MacroEditWEHandle), size_t(WEGetTextLength(MacroEditWEHandle)));
    // Lines end in a carriage return, and the command stands between the empty line after the
    // header and the End line.
    EXPECT_EQ(text, "<Orvalis Macro>\r<M \"untitled.macro\">\r<D \"\">\r\rScrollMode on\r<End>\r");
}

TEST_F(CommandWindow, TheStoredLineBoxFollowsTheFieldAndTheFileFollowsTheBox) {
    const std::string file = CmdOpSlashFilePath();
    ASSERT_FALSE(file.empty());
    OpenCommandWindow();
    CopyTextToCommandWindow("SetNumber n8 4");
    // One press stores the line twice, in memory and in the file, and the checks below look at
    // both.
    Press(kCommandOpSlashLineItem);
    EXPECT_TRUE(Checked(kCommandOpSlashLineItem));
    EXPECT_EQ(gCmdOpSlashText, "SetNumber n8 4");
    EXPECT_EQ(FileText(file), "SetNumber n8 4");
    // Another line unchecks it; the same line again checks it.
    CopyTextToCommandWindow("SetNumber n8 5");
    // The box compares the field with the stored line, so it changes with the text alone, without
    // a press.
    EXPECT_FALSE(Checked(kCommandOpSlashLineItem));
    CopyTextToCommandWindow("SetNumber n8 4");
    EXPECT_TRUE(Checked(kCommandOpSlashLineItem));
    // Read back at the next start.
    gCmdOpSlashText.clear();
    LoadCmdOpSlash();
    EXPECT_EQ(gCmdOpSlashText, "SetNumber n8 4");

    // A failed write keeps the old file and the line in memory, and says so.
    CopyTextToCommandWindow("SetNumber n8 6");
    // Fails the save at each of three steps in turn. The old file must survive them all, even the
    // rename that would put the new text in its place.
    for (FileFaultStep step : {FileFaultStep::kOpen, FileFaultStep::kWrite, FileFaultStep::kRename}) {
        // Emptied for each step, so the count of one below belongs to this failure alone.
        ClearRecordedErrorMessages();
        InjectFileFault(step);
        gCmdOpSlashText = "SetNumber n8 6";
        EXPECT_NE(SaveCmdOpSlash(), noErr);
        EXPECT_EQ(FileText(file), "SetNumber n8 4");
        EXPECT_EQ(gCmdOpSlashText, "SetNumber n8 6");
        EXPECT_EQ(RecordedErrorMessages().size(), 1u);
        ClearFileFaults();
    }
    // Unchecked, the line is dropped and its file deleted.
    gCmdOpSlashText = "SetNumber n8 4";
    CopyTextToCommandWindow("SetNumber n8 4");
    // Has to hold before the press: on an unchecked box the same press would store the line
    // instead of dropping it.
    ASSERT_TRUE(Checked(kCommandOpSlashLineItem));
    Press(kCommandOpSlashLineItem);
    EXPECT_TRUE(gCmdOpSlashText.empty());
    EXPECT_FALSE(FileExists(file));
    // An empty field cannot be stored: the box stays unchecked.
    CopyTextToCommandWindow("");
    Press(kCommandOpSlashLineItem);
    EXPECT_FALSE(Checked(kCommandOpSlashLineItem));
    EXPECT_FALSE(FileExists(file));
}

TEST_F(CommandWindow, TheKeyFieldAndTheBoxesSetTheCommandOptionKeys) {
    // Known starting values, set before the window opens and fills its field from them. A key of 0
    // stands for the slash, which the field shows.
    SetPref(gLivePreferences, kPrefCommandLineKey, 0);
    SetPref(gLivePreferences, kPrefLetterMacroKeys, kLetterMacrosPlain);
    OpenCommandWindow();
    ASSERT_NE(gCommandWindowState.opened.dialog, nullptr);
    const auto field = [] {
        char buffer[8] = {};
        SInt32 length = sizeof buffer, total = 0;
        GetMyControlEditText(kCommandWindowReference, gCommandWindowState.opened.dialog, kCommandLineKeyField,
                             0, sizeof buffer, buffer, &length, &total);
        // The length comes back from the call, so it is held between 0 and the buffer's 8 bytes; a
        // negative one would turn into a huge size.
        return std::string(buffer, size_t(std::clamp<SInt32>(length, 0, 8)));
    };
    EXPECT_EQ(field(), "/");
    // The field needs the focus first, since the key handler is given no item number to say where
    // a character goes.
    SetMyControlEditFocus(kCommandWindowReference, gCommandWindowState.opened.dialog, kCommandLineKeyField,
                          true);
    const auto type = [](UInt8 character) {
        PlatformEvent key{};
        key.kind = EventKind::KeyDown;
        key.charCode = character;
        KeyInCommandWindow(EventRecord{}, kCommandWindowReference, gCommandWindowState.opened.dialog, key);
    };
    // Each typed character replaces the key; a digit is refused; an emptied field turns the key off.
    type('K');
    // A typed capital is stored as the small letter.
    EXPECT_EQ(GetPref(gThePreferences, kPrefCommandLineKey), 'k');
    EXPECT_EQ(field(), "k");
    type('7');
    EXPECT_EQ(GetPref(gThePreferences, kPrefCommandLineKey), 'k');
    EXPECT_EQ(field(), "k");
    type('/');
    // The slash is stored as 0 and not as its character code, the same value the test began with.
    EXPECT_EQ(GetPref(gThePreferences, kPrefCommandLineKey), 0);
    // Character 8 is the backspace. The second one meets a field that can hold nothing more to
    // delete and must leave it empty.
    type(8);
    type(8);
    // Off is -1, since 0 already means the slash.
    EXPECT_EQ(GetPref(gThePreferences, kPrefCommandLineKey), -1);
    EXPECT_EQ(field(), "");

    // Two boxes share one setting of three values, so they exclude each other: turning the macros
    // off unchecks the Shift box, and undoing that goes back to plain keys, not to keys with
    // Shift.
    Press(kCommandMacrosNeedShiftItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLetterMacroKeys), kLetterMacrosWithShift);
    Press(kCommandNoMacrosItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLetterMacroKeys), kLetterMacrosOff);
    EXPECT_FALSE(Checked(kCommandMacrosNeedShiftItem));
    Press(kCommandNoMacrosItem);
    EXPECT_EQ(GetPref(gThePreferences, kPrefLetterMacroKeys), kLetterMacrosPlain);
    // The settings are global, so the key is put back for the tests that follow.
    SetPref(gLivePreferences, kPrefCommandLineKey, 0);
}

TEST_F(CommandWindow, TranslucentOnceHalvesTheOpacityAndASecondClickWithinTheOfferHidesTheWindow) {
    // The setting is global and outlives the window, so an earlier test could have left it on.
    gCommandWindowState.translucency.on = 0;
    OpenCommandWindow();
    ASSERT_NE(gCommandWindowState.opened.window, nullptr);
    EXPECT_EQ(Title(kCommandTranslucentItem), "Translucent");
    // Checked once: half opacity, and for 30 ticks the box offers to hide the window, shown unchecked.
    Press(kCommandTranslucentItem);
    EXPECT_EQ(gCommandWindowState.translucency.on, 1);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gCommandWindowState.opened.window), 0.5f);
    EXPECT_EQ(Title(kCommandTranslucentItem), "Click Again to Hide");
    EXPECT_FALSE(Checked(kCommandTranslucentItem));
    // Each call counts as one tick. After 29 the offer still stands, and the thirtieth call below
    // ends it.
    for (int tick = 0; tick < 29; ++tick)
        ExecuteCommandFreeWheeling();
    EXPECT_EQ(Title(kCommandTranslucentItem), "Click Again to Hide");
    ExecuteCommandFreeWheeling();
    // The offer ran out: the box shows the translucency again.
    EXPECT_EQ(Title(kCommandTranslucentItem), "Translucent");
    EXPECT_TRUE(Checked(kCommandTranslucentItem));
    EXPECT_TRUE(IsWindowVisible(gCommandWindowState.opened.window));
    EXPECT_FLOAT_EQ(GetWindowAlpha(gCommandWindowState.opened.window), 0.5f);
    // Unchecked: opaque, no offer.
    Press(kCommandTranslucentItem);
    EXPECT_EQ(gCommandWindowState.translucency.on, 0);
    EXPECT_FLOAT_EQ(GetWindowAlpha(gCommandWindowState.opened.window), 1.0f);
    EXPECT_EQ(Title(kCommandTranslucentItem), "Translucent");

    // Checked twice within the offer: the window hides; opening it again shows it as it was.
    Press(kCommandTranslucentItem);
    // Ten of the thirty ticks, so the offer still stands at the next press.
    for (int tick = 0; tick < 10; ++tick)
        ExecuteCommandFreeWheeling();
    Press(kCommandTranslucentItem);
    // Hiding is not closing: the window still exists and is only invisible.
    ASSERT_NE(gCommandWindowState.opened.window, nullptr);
    EXPECT_FALSE(IsWindowVisible(gCommandWindowState.opened.window));
    EXPECT_TRUE(gCommandWindowState.translucency.hidden);
    EXPECT_EQ(Title(kCommandTranslucentItem), "Translucent");
    EXPECT_TRUE(Checked(kCommandTranslucentItem));
    // Written while the window is hidden; finding it after opening shows that the line was not
    // lost or reset.
    CopyTextToCommandWindow("Add 1 1");
    OpenCommandWindow();
    EXPECT_TRUE(IsWindowVisible(gCommandWindowState.opened.window));
    EXPECT_FALSE(gCommandWindowState.translucency.hidden);
    EXPECT_EQ(CommandWindowLine(), "Add 1 1");
    gCommandWindowState.translucency.on = 0;
}

TEST_F(CommandWindow, TheLineBecomesTheParameterOfACommandLineLinkInTheHypertextWindow) {
    OpenCommandWindow();
    CopyTextToCommandWindow("ScrollMode on");
    // Reset so that the link type checked below must come from the press.
    gHypertextWindowState.linkType = 0;
    Press(kCommandToHypertextItem);
    ASSERT_NE(gHypertextWindowState.opened.window, nullptr);
    EXPECT_EQ(gHypertextWindowState.linkType, kHyperMacroCommand);
    ASSERT_NE(gHypertextWindowState.data, nullptr);
    // The handle's size is the length of the text, with no closing zero counted in.
    EXPECT_EQ(std::string(*gHypertextWindowState.data, size_t(GetHandleSize(gHypertextWindowState.data))),
              "ScrollMode on");
    // Closed here because TearDown closes only the command window and the macro editor.
    CloseHypertextWindow(0);
}

TEST_F(CommandWindow, TheFunctionsButtonSaysWhetherItWillOpenOrCloseTheFunctionsWindow) {
    // The remembered choice and a Functions window left open would both bear on the button's first
    // title, so both are reset before the command window opens.
    gCommandWindowState.showFunctions = 0;
    if (gFunctionsWindowState.opened.window) CloseFunctionsWindow(0);
    OpenCommandWindow();
    EXPECT_EQ(Title(kCommandFunctionsButton), "Functions");
    CopyTextToCommandWindow("ScrollMode on");
    Press(kCommandFunctionsButton);
    ASSERT_NE(gFunctionsWindowState.opened.window, nullptr);
    EXPECT_EQ(Title(kCommandFunctionsButton), "Hide Functions");
    // The same button closes the window again, which also leaves none open behind the test, as
    // TearDown does not close it.
    Press(kCommandFunctionsButton);
    EXPECT_EQ(gFunctionsWindowState.opened.window, nullptr);
    EXPECT_EQ(Title(kCommandFunctionsButton), "Functions");
}

} // namespace
