// The one key path: the window with the keyboard gets every key its field uses (select all, copy and paste
// among them) before the menus, the script gets none of them, and closing the window gives the keys back
// to the window used before.
#include "macros/functions_window_state.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_services.h"
#include "macros/macro_window_clicks.h"
#include "program_fixture.h"

#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "effects/effect_windows.h"
#include "foundation/window_registry.h"
#include "macros/functions_window.h"
#include "macros/macro_editor.h"
#include "macros/macro_windows.h"
#include "platform/clipboard.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/windows.h"
#include "scroll/tool_windows.h"
#include "scroll/toolbar_window_state.h"
#include "session/commands.h"
#include "shell/edit_commands.h"
#include "shell/input_dispatch.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/tool_window_clicks.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"
#include "texttools/help_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

PlatformEvent Key(UInt8 character, UInt16 modifiers = 0) {
    PlatformEvent event{};
    event.kind = EventKind::KeyDown;
    event.charCode = character;
    event.modifiers = modifiers;
    return event;
}

void Type(const std::string& text) {
    for (char c : text)
        DoKeyDown(Key(UInt8(c)));
}

std::string TextOf(WEReference text) {
    std::string all;
    for (SInt32 at = 0; at < WEGetTextLength(text); ++at)
        all += char(WEGetChar(at, text));
    return all;
}

std::string FocusedFieldText() {
    if (!gHasfocus || !gHasfocusDialog) return "(no field has the focus)";
    char buffer[256] = {};
    SInt32 length = sizeof buffer - 1, total = 0;
    GetMyControlEditText(WindowReference(gHasfocusDialog->windowReference), gHasfocusDialog,
                         gHasfocus->itemNumber, 0, 255, buffer, &length, &total);
    return std::string(buffer, size_t(length));
}

class ToolWindowKeys : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
        ASSERT_EQ(gShow.mode, kScrollOff);
        WESetSelection(0, 0, 0, ScrollWEHandle);
    }
};

// Each window opened from its menu gets the keys in a field; digits keep the numeric fields content.
TEST_F(ToolWindowKeys, AFieldTakesTypingSelectAllAndBackspaceAndTheScriptNothingUntilItCloses) {
    const struct {
        const char* name;
        WindowReference window;
    } cases[] = {
        {"find and replace", kFindReplaceWindowReference}, {"command window", kCommandWindowReference},
        {"hypertext window", kHypertextWindowReference},   {"search dictionary", kSearchDictWindowReference},
        {"mandala editor", kSpirographWindowReference},    {"overlay editor", kOverlayWindowReference},
    };
    std::string script = PrompterText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRegisteredWindow(c.window);
        // The search dictionary reports its missing word list here.
        ClearRecordedErrorMessages();
        ASSERT_NE(GetWindowByReference(c.window, true), nullptr);
        ASSERT_EQ(KeysWindow(), c.window);
        ASSERT_NE(gHasfocusDialog, nullptr) << "a field has the focus";
        ASSERT_EQ(gHasfocusDialog->windowReference, c.window);
        DoKeyDown(Key('a', cmdKey));
        Type("12");
        EXPECT_EQ(FocusedFieldText(), "12");
        DoKeyDown(Key(kLeftArrowCharCode, shiftKey));
        DoKeyDown(Key(kBackspaceCharCode));
        EXPECT_EQ(FocusedFieldText(), "1") << "backspace takes the selection away";
        DoKeyDown(Key('a', cmdKey));
        Type("7");
        EXPECT_EQ(FocusedFieldText(), "7") << "select all selected the field's text";
        DoKeyDown(Key('a', cmdKey));
        DoKeyDown(Key('c', cmdKey));
        DoKeyDown(Key(kRightArrowCharCode));
        DoKeyDown(Key('v', cmdKey));
        EXPECT_EQ(FocusedFieldText(), "77") << "copy and paste in the field";
        EXPECT_EQ(PrompterText(), script) << "no key reached the script";
        DoKeyDown(Key('w', cmdKey));
        EXPECT_EQ(GetWindowByReference(c.window, true), nullptr) << "command-W closes the window";
        EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
        Type("x");
        script = "x" + script;
        EXPECT_EQ(PrompterText(), script) << "the keys are back in the script";
        WESetSelection(0, 0, 0, ScrollWEHandle);
        for (const auto& message : RecordedErrorMessages())
            ADD_FAILURE() << "a message: " << message;
    }
}

TEST_F(ToolWindowKeys, TheMacroEditorFloatsAndKeepsItsKeysAndItsClipboardKeysFromTheScript) {
    const std::string script = PrompterText();
    ASSERT_TRUE(OpenMacroEditWindow());
    EXPECT_EQ(GetWindowClass(gMacroEditorState.opened.window), kFloatingWindowClass)
        << "it stays in front of the prompter";
    EXPECT_EQ(KeysWindow(), kMacroEditorWindowReference);
    WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
    Type("abc");
    EXPECT_EQ(TextOf(MacroEditWEHandle), "abc");
    DoKeyDown(Key('a', cmdKey));
    DoKeyDown(Key('c', cmdKey));
    DoKeyDown(Key(kRightArrowCharCode));
    DoKeyDown(Key('v', cmdKey));
    EXPECT_EQ(TextOf(MacroEditWEHandle), "abcabc");
    DoKeyDown(Key(kLeftArrowCharCode, shiftKey));
    DoKeyDown(Key(kLeftArrowCharCode, shiftKey));
    DoKeyDown(Key(kBackspaceCharCode));
    EXPECT_EQ(TextOf(MacroEditWEHandle), "abca") << "backspace takes the selection away";
    DoKeyDown(Key(kLeftArrowCharCode));
    DoKeyDown(Key(kLeftArrowCharCode, shiftKey));
    DoKeyDown(Key(kDeleteCharCode));
    EXPECT_EQ(TextOf(MacroEditWEHandle), "aba") << "so does forward delete";
    EXPECT_EQ(PrompterText(), script);

    // A click in the prompter gives it the keys; the editor stays open in front.
    PlatformEvent click{};
    click.kind = EventKind::MouseDown;
    click.window = ScrollWindow();
    click.localPoint = Point{40, 40};
    NoteToolWindowClick(click, click.localPoint);
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    WESetSelection(0, 0, 0, ScrollWEHandle);
    Type("x");
    EXPECT_EQ(PrompterText(), "x" + script);
    EXPECT_EQ(TextOf(MacroEditWEHandle), "aba");
}

TEST_F(ToolWindowKeys, ChoosingTheSearchOfTheFunctionsWindowGivesItTheKeys) {
    const std::string script = PrompterText();
    OpenFunctionsWindow(false);
    ASSERT_NE(gFunctionsWindowState.opened.window, nullptr);
    FunctionsGroupChosen(SInt16(kFunctionsSearchGroup + 1));
    ASSERT_NE(gFunctionsWindowState.searchField, nullptr);
    EXPECT_EQ(KeysWindow(), kFunctionsWindowReference);
    Type("mirror");
    EXPECT_EQ(FunctionsSearchText(), "mirror");
    EXPECT_EQ(PrompterText(), script);
}

// A window that takes no typing (the toolbar) leaves the keys where they were; one closed by its own
// means (the find window's Return) gives them back as well.
TEST_F(ToolWindowKeys, TheKeysStayOrComeBackWhereTheOperatorWasTyping) {
    const std::string script = PrompterText();
    OpenToolbarWindow();
    ASSERT_NE(gToolbarWindowState.opened.window, nullptr);
    PlatformEvent click{};
    click.kind = EventKind::MouseDown;
    click.window = gToolbarWindowState.opened.window;
    NoteToolWindowClick(click, Point{2, 2});
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);

    ASSERT_TRUE(OpenMacroEditWindow());
    OpenRegisteredWindow(kCommandWindowReference);
    EXPECT_EQ(KeysWindow(), kCommandWindowReference);
    CloseCommandWindow(0);
    EXPECT_EQ(KeysWindow(), kMacroEditorWindowReference) << "back to the window used before";
    WESetSelection(0, WEGetTextLength(MacroEditWEHandle), 0, MacroEditWEHandle);
    Type("q");
    EXPECT_EQ(TextOf(MacroEditWEHandle), "q");
    EXPECT_EQ(PrompterText(), script);
}

// A press on a window's title bar or border (which reaches the program only as a frame click, the desktop
// keeping the press) gives that window the keys as a click in it does: the prompter takes them back from
// the floating macro editor, a tool window's field takes them from the script, and a window that takes no
// typing leaves them where they are.
TEST_F(ToolWindowKeys, AClickOnAWindowsFrameGivesItTheKeys) {
    const std::string script = PrompterText();
    const auto frameClick = WindowFrameClicked;
    ASSERT_TRUE(OpenMacroEditWindow());
    ASSERT_EQ(KeysWindow(), kMacroEditorWindowReference);
    frameClick(ScrollWindow());
    EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    Type("x");
    EXPECT_EQ(PrompterText(), "x" + script) << "typing goes into the script";
    EXPECT_EQ(TextOf(MacroEditWEHandle).find('x'), std::string::npos);

    frameClick(gMacroEditorState.opened.window);
    EXPECT_EQ(KeysWindow(), kMacroEditorWindowReference);
    OpenRegisteredWindow(kFindReplaceWindowReference);
    frameClick(ScrollWindow());
    ASSERT_EQ(KeysWindow(), kPrompterWindowReference);
    frameClick(gFindReplaceWindowState.opened.window);
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference);
    ASSERT_NE(gHasfocusDialog, nullptr);
    EXPECT_EQ(gHasfocusDialog->windowReference, kFindReplaceWindowReference) << "its field has the caret";
    Type("news");
    EXPECT_EQ(FocusedFieldText(), "news");

    OpenToolbarWindow();
    frameClick(gToolbarWindowState.opened.window);
    EXPECT_EQ(KeysWindow(), kFindReplaceWindowReference) << "the toolbar takes no typing";
    frameClick(ScrollWindow());
    EXPECT_EQ(gHasfocus, nullptr) << "the find field gave up its caret";
    EXPECT_EQ(PrompterText(), "x" + script);
}

// The Edit menu chosen with the mouse does to the field with the keys what the items' keys do there: the
// items stand enabled for the field's selection and the clipboard, and the script is left alone.
TEST_F(ToolWindowKeys, EditMenuItemsChosenByMouseActOnTheFieldWithTheKeys) {
    const struct {
        const char* name;
        WindowReference window;
    } cases[] = {
        {"find and replace", kFindReplaceWindowReference},
        {"command window", kCommandWindowReference},
        {"functions search", kFunctionsWindowReference},
    };
    const std::string script = PrompterText();
    auto choose = [](SInt16 item) {
        ConsistifyMenus();
        const bool enabled = IsMenuItemEnabled(GetMenuHandle(kEditMenuID), MenuItemIndex(item));
        DoCommand(MakeMenuCommand(kEditMenuID, item));
        return enabled;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRegisteredWindow(c.window);
        if (c.window == kFunctionsWindowReference) FunctionsGroupChosen(SInt16(kFunctionsSearchGroup + 1));
        ASSERT_EQ(KeysWindow(), c.window);
        const WEReference field = KeysFieldText();
        ASSERT_NE(field, nullptr);
        ClearClipboard();
        // Whatever the field held goes (an empty one has nothing to select).
        choose(kSelectAllItem);
        Type("abc");
        EXPECT_EQ(TextOf(field), "abc");
        EXPECT_FALSE(choose(kCopyItem)) << "copy needs a selection";
        EXPECT_TRUE(choose(kSelectAllItem));
        EXPECT_TRUE(choose(kCopyItem));
        DoKeyDown(Key(kRightArrowCharCode));
        EXPECT_TRUE(choose(kPasteItem));
        EXPECT_EQ(TextOf(field), "abcabc");
        DoKeyDown(Key(kLeftArrowCharCode, shiftKey));
        EXPECT_TRUE(choose(kClearItem));
        EXPECT_EQ(TextOf(field), "abcab");
        choose(kClearItem);
        EXPECT_EQ(TextOf(field), "abcab") << "clear takes nothing without a selection";
        choose(kSelectAllItem);
        EXPECT_TRUE(choose(kCutItem));
        EXPECT_EQ(TextOf(field), "");
        choose(kPasteItem);
        EXPECT_EQ(TextOf(field), "abcab");
        EXPECT_EQ(PrompterText(), script) << "nothing reached the script";
        EXPECT_TRUE(CloseRegisteredWindow(c.window));
        EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
    }
}

// The functions window's search takes the clipboard keys as any field does.
TEST_F(ToolWindowKeys, TheFunctionsSearchTakesSelectAllCopyCutAndPaste) {
    OpenFunctionsWindow(false);
    FunctionsGroupChosen(SInt16(kFunctionsSearchGroup + 1));
    ASSERT_EQ(KeysWindow(), kFunctionsWindowReference);
    Type("mirror");
    DoKeyDown(Key('a', cmdKey));
    DoKeyDown(Key('x', cmdKey));
    EXPECT_EQ(FunctionsSearchText(), "");
    DoKeyDown(Key('v', cmdKey));
    DoKeyDown(Key('v', cmdKey));
    EXPECT_EQ(FunctionsSearchText(), "mirrormirror");
    DoKeyDown(Key('a', cmdKey));
    DoKeyDown(Key('c', cmdKey));
    Type("speed");
    EXPECT_EQ(FunctionsSearchText(), "speed");
}

// Escape closes every tool window, whether it has the keys or only floats in front, and the keys are the
// prompter's afterwards; the windows that write in the script (the edit window) are not tools and stay.
TEST_F(ToolWindowKeys, EscapeClosesEveryToolWindowAndThePrompterHasTheKeys) {
    const std::string script = PrompterText();
    std::vector<WindowReference> closed;
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry || entry->placement == WindowPlacement::kAsOpened ||
            reference == kPrompterWindowReference || reference == kEditWindowReference)
            continue;
        SCOPED_TRACE(reference);
        if (reference == kHelpWindowReference)
            ShowInstructionsInHelp();
        else if (entry->open)
            entry->open();
        else if (entry->macroOpen)
            entry->macroOpen();
        // A window that reads a list it lacks here says so as it opens; one that opens only for something
        // this script lacks (the syllables' timing) is passed over, the list below holding those that count.
        ClearRecordedErrorMessages();
        if (!GetWindowByReference(reference, true)) continue;
        DoKeyDown(Key(kEscapeCharCode));
        EXPECT_EQ(GetWindowByReference(reference, true), nullptr) << "Escape closed it";
        EXPECT_EQ(KeysWindow(), kPrompterWindowReference);
        closed.push_back(reference);
    }
    for (WindowReference named :
         {kBookmarkWindowReference, kTextMergeWindowReference, kRecordWindowReference,
          kMediaQueueWindowReference, kCommandWindowReference, kHypertextWindowReference,
          kScrollMonitorWindowReference, kOverlayWindowReference, kSpirographWindowReference,
          kNonverbalWindowReference, kFormatPalWindowReference, kFindStyleWindowReference,
          kMacroEditorWindowReference})
        EXPECT_NE(std::find(closed.begin(), closed.end(), named), closed.end()) << "window " << named;
    Type("x");
    EXPECT_EQ(PrompterText(), "x" + script) << "the keys are the script's";
}

// While the text scrolls, Escape in a tool window with the keys ends the scroll and leaves the window open;
// the next Escape closes it. Tab and Shift+Tab step through the fields of every window built from item
// lists, Find by Style's one field among them.
TEST_F(ToolWindowKeys, EscapeEndsAScrollFirstAndTabStepsThroughTheFields) {
    OpenRegisteredWindow(kCommandWindowReference);
    ASSERT_EQ(KeysWindow(), kCommandWindowReference);
    StartScroll(kScrollOn);
    ASSERT_NE(gShow.mode, kScrollOff);
    DoKeyDown(Key(kEscapeCharCode));
    EXPECT_EQ(gShow.mode, kScrollOff) << "the scroll ended";
    EXPECT_NE(GetWindowByReference(kCommandWindowReference, true), nullptr) << "the window stays";
    DoKeyDown(Key(kEscapeCharCode));
    EXPECT_EQ(GetWindowByReference(kCommandWindowReference, true), nullptr);

    OpenRegisteredWindow(kFindReplaceWindowReference);
    ASSERT_NE(gHasfocus, nullptr);
    const SInt16 first = gHasfocus->itemNumber;
    DoKeyDown(Key(kTabCharCode));
    ASSERT_NE(gHasfocus, nullptr);
    EXPECT_NE(gHasfocus->itemNumber, first) << "Tab went on to the next field";
    DoKeyDown(Key(kTabCharCode, shiftKey));
    ASSERT_NE(gHasfocus, nullptr);
    EXPECT_EQ(gHasfocus->itemNumber, first) << "Shift+Tab came back";
    EXPECT_TRUE(CloseRegisteredWindow(kFindReplaceWindowReference));

    // Tab in its size field selects the field's text for the next typing to replace, as in any window.
    OpenRegisteredWindow(kFindStyleWindowReference);
    ASSERT_NE(gHasfocus, nullptr);
    ASSERT_EQ(gHasfocus->itemNumber, kFindStyleSizeField);
    Type("7");
    DoKeyDown(Key(kTabCharCode));
    Type("4");
    EXPECT_EQ(FocusedFieldText(), "4");
}

} // namespace
