// The key-down dispatcher: the key tables on their own, then keys sent to the running program while a long
// script scrolls or is edited, under the fake clock.
#include "program_fixture.h"

#include "effects/effects.h"
#include "foundation/app_paths.h"
#include "foundation/syllable_arrays.h"
#include "foundation/window_registry.h"
#include "macros/macro_editor.h"
#include "macros/macro_records.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_fields.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/text_window.h"
#include "scroll/tool_windows.h"
#include "session/commands.h"
#include "session/key_table.h"
#include "session/live_document.h"
#include "session/macro_state.h"
#include "session/shell_calls.h"
#include "shell/desktop_events.h"
#include "shell/input_dispatch.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/prefs_dialog_items.h"
#include "shell/scroll_tick.h"
#include "shell/startup.h"
#include "support/compiled_macro_builder.h"
#include "support/dialog_player.h"
#include "support/prompter_text.h"
#include "textengine/text_engine.h"
#include "texttools/syllable_sync.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct MacroKeyCase {
    UInt8 character;
    UInt8 keyCode;
    SInt16 macro;
};

TEST(KeyTable, CommandOptionKeysRunTheMacroOfTheUSLetterAtTheirPlace) {
    const MacroKeyCase cases[] = {
        {'a', kKeyA, 1},
        {'Z', kKeyZ, 26},
        {'m', kKeyM, 13},
        // Comma and period run macros 4 and 8 on any layout.
        {',', 0x2B, 4},
        {'.', 0x2F, 8},
        // A layout with other letters at a place: the character wins when it is a Latin letter.
        {'q', kKeyA, 17},
        // No Latin letter: the US letter at that place.
        {0x8A, kKeyQ, 17},
        {0xE0, kKeyK, 11},
        {0xA7, kKeyN, 14},
        // Digits, brackets and slash have other uses; keys off the letter places run nothing.
        {'1', kKey1, 0},
        {'[', 0x21, 0},
        {']', 0x1E, 0},
        {'/', 0x2C, 0},
        {0xA7, 0x2A, 0},
        {0xA7, kKeyUnknown, 0},
    };
    for (const MacroKeyCase& c : cases)
        EXPECT_EQ(CommandOptionMacro(c.character, c.keyCode), c.macro)
            << "character " << int(c.character) << " key " << int(c.keyCode);
}

TEST(KeyTable, TheCommandLineKeyAndTheLetterMacrosFollowTheirSettings) {
    struct LineKeyCase {
        SInt16 setting;
        UInt8 character;
        UInt8 keyCode;
        bool runs;
    };
    const LineKeyCase lineKeys[] = {
        // The usual slash, by character or by its US place; a changed key leaves the slash to nothing.
        {0, '/', 0x2C, true},
        {0, 0xA7, 0x2C, true},
        {'k', '/', 0x2C, false},
        {'k', 'k', kKeyK, true},
        {'k', 'K', kKeyK, true},
        {'K', 'k', kKeyK, true},
        {'k', 0x8A, kKeyK, true},
        {'k', 'q', kKeyK, false},
        {';', ';', kKeyUnknown, true},
        // Turned off, nothing is the key; a stored value no key can be reads as the slash.
        {-1, '/', 0x2C, false},
        {'5', '/', 0x2C, true},
        {'[', '[', 0x21, false},
        {400, '/', 0x2C, true},
    };
    for (const LineKeyCase& c : lineKeys)
        EXPECT_EQ(IsCommandLineKey(c.character, c.keyCode, c.setting), c.runs)
            << "setting " << c.setting << " character " << int(c.character);

    struct LetterCase {
        SInt16 setting;
        bool shift;
        SInt16 macro;
    };
    const LetterCase letters[] = {
        {kLetterMacrosPlain, false, 7},
        {kLetterMacrosPlain, true, 7},
        {kLetterMacrosWithShift, false, 0},
        {kLetterMacrosWithShift, true, 7},
        {kLetterMacrosOff, false, 0},
        {kLetterMacrosOff, true, 0},
        {99, false, 7},
    };
    for (const LetterCase& c : letters)
        EXPECT_EQ(CommandOptionMacroFor(c.shift ? 'G' : 'g', kKeyG, c.shift, c.setting), c.macro)
            << "setting " << c.setting << " shift " << c.shift;
}

TEST(KeyTable, OptionDigitsAndSpeedPresets) {
    const UInt8 optionCharacters[10] = {0xC1, 0xAA, 0xA3, 0xA2, 0xB0, 0xA4, 0xA6, 0xA5, 0xBB, 0xBC};
    const UInt8 digitKeys[10] = {kKey1, kKey2, kKey3, kKey4, kKey5, kKey6, kKey7, kKey8, kKey9, kKey0};
    for (SInt16 slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(OptionDigitBookmarkSlot(optionCharacters[slot], kKeyUnknown), slot);
        EXPECT_EQ(OptionDigitBookmarkSlot(UInt8('0' + (slot + 1) % 10), digitKeys[slot]), slot);
    }
    EXPECT_EQ(OptionDigitBookmarkSlot('a', kKeyA), -1);
    EXPECT_EQ(SpeedPresetForDigit('1'), 30);
    EXPECT_EQ(SpeedPresetForDigit('5'), 150);
    EXPECT_EQ(SpeedPresetForDigit('9'), 270);
    EXPECT_EQ(SpeedPresetForDigit('0'), 300);
    EXPECT_EQ(SpeedPresetForDigit('a'), 0);
}

std::string LongScript() {
    std::string script;
    for (int line = 0; script.size() < 40'000; ++line)
        script += "Line " + std::to_string(line) + " of a script long enough to keep scrolling.\n";
    return script;
}

PlatformEvent Key(UInt8 character, UInt8 keyCode = kKeyUnknown, UInt16 modifiers = 0,
                  EventKind kind = EventKind::KeyDown) {
    PlatformEvent event{};
    event.kind = kind;
    event.charCode = character;
    event.keyCode = keyCode;
    event.modifiers = modifiers;
    return event;
}

class KeyDown : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        home.WriteFile("long.txt", LongScript());
        ASSERT_EQ(OpenDocumentsEvent({home.path() + "/long.txt"}), noErr);
        SetPref(gLivePreferences, kPrefMomentum, 0);
        SetPref(gLivePreferences, kPrefPauseAtBookmarks, 0);
        SetPref(gLivePreferences, kPrefLoopingText, 0);
        SetPref(gLivePreferences, kPrefScrollDirection, 1);
    }
    void TearDown() override {
        CleanUpBookmarkList(1);
        ProgramTest::TearDown();
    }
    void Scroll() {
        StartScroll(1);
        PauseOff(0);
        ASSERT_EQ(gShow.mode, 1);
    }
};

// Forward delete in edit mode takes the character after the caret, keeps a bookmark after it on its
// character, marks the script changed and is one step to undo; at the end of the text it does nothing.
TEST_F(KeyDown, ForwardDeleteTakesTheCharacterAfterTheCaret) {
    ASSERT_EQ(gShow.mode, 0);
    gLiveDocument.changed = false;
    SetBookmark(0, 10, 0);
    WESetSelection(2, 2, 0, ScrollWEHandle);
    DoKeyDown(Key(kDeleteCharCode, kKeyForwardDelete));
    DoKeyDown(Key(kDeleteCharCode, kKeyForwardDelete));
    const std::string script = LongScript();
    EXPECT_EQ(std::string(*myTextResource, 10), (script.substr(0, 2) + script.substr(4)).substr(0, 10));
    EXPECT_EQ(GetHandleSize(myTextResource), Size(script.size() - 2));
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(GetBookmarkOffset(0), 8) << "the bookmark stays on its character";
    EXPECT_TRUE(gLiveDocument.changed);

    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    WESetSelection(length, length, 0, ScrollWEHandle);
    DoKeyDown(Key(kDeleteCharCode, kKeyForwardDelete));
    EXPECT_EQ(WEGetTextLength(ScrollWEHandle), length);
    gLiveDocument.changed = false;
}

TEST_F(KeyDown, DigitsWhileScrollingPresetTheSpeed) {
    Scroll();
    const struct {
        UInt8 digit;
        SInt32 amount;
    } cases[] = {{'1', 30}, {'4', 120}, {'9', 270}, {'0', 300}};
    for (const auto& c : cases) {
        gPrefsChanged = false;
        DoKeyDown(Key(c.digit));
        EXPECT_EQ(gWantScrollAmount, c.amount) << c.digit;
        EXPECT_TRUE(gPrefsChanged);
        EXPECT_TRUE(gTimerRunning);
    }
}

TEST_F(KeyDown, ArrowsStepTheSpeedAndShiftRemembersTheFirstSpeedOnly) {
    Scroll();
    DoKeyDown(Key('5'));
    const SInt32 start = gWantScrollAmount;
    DoKeyDown(Key(kRightArrowCharCode, kKeyRight));
    const SInt32 faster = gWantScrollAmount;
    EXPECT_GT(faster, start);
    DoKeyDown(Key(kLeftArrowCharCode, kKeyLeft));
    EXPECT_LT(gWantScrollAmount, faster);
    EXPECT_FALSE(gArrowandShiftKeyFlag);

    const SInt32 beforeShift = gWantScrollAmount;
    DoKeyDown(Key(kRightArrowCharCode, kKeyRight, shiftKey));
    DoKeyDown(Key(kRightArrowCharCode, kKeyRight, shiftKey));
    DoKeyDown(Key(kLeftArrowCharCode, kKeyLeft, shiftKey));
    EXPECT_TRUE(gArrowandShiftKeyFlag);
    EXPECT_EQ(gSpeedBeforeShiftKey, beforeShift);
    // Ending the scroll puts the remembered speed back.
    DoKeyDown(Key(kEscapeCharCode, kKeyEscape));
    EXPECT_EQ(gShow.mode, 0);
    EXPECT_EQ(gWantScrollAmount, beforeShift);
}

TEST_F(KeyDown, UpAndDownSetTheDirectionOnlyWhenItChanges) {
    Scroll();
    gPrefsChanged = false;
    DoKeyDown(Key(kDownArrowCharCode, kKeyDown));
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), 1);
    EXPECT_FALSE(gPrefsChanged) << "already forward";
    DoKeyDown(Key(kUpArrowCharCode, kKeyUp));
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), -1);
    EXPECT_TRUE(gPrefsChanged);
    DoKeyDown(Key(kDownArrowCharCode, kKeyDown));
    EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), 1);
}

TEST_F(KeyDown, PauseKeysToggleAndHomeGoesBackToTheTop) {
    Scroll();
    const struct {
        UInt8 character;
        UInt8 keyCode;
        bool paused;
    } cases[] = {{' ', kKeySpace, true}, {'p', kKeyP, false}, {'P', kKeyP, true}, {' ', kKeySpace, false}};
    for (const auto& c : cases) {
        DoKeyDown(Key(c.character, c.keyCode));
        EXPECT_EQ(IsPaused(), c.paused) << c.character;
    }
    ScrollScrollThisMuch(-2000, 0);
    ASSERT_LT(gScrollCurrentPos, 0);
    DoKeyDown(Key('h', kKeyH));
    EXPECT_EQ(gScrollCurrentPos, 0);
    // Option-down moves on to the next line start, option-up back to the line before.
    DoKeyDown(Key(kDownArrowCharCode, kKeyDown, optionKey));
    const double afterDown = gScrollCurrentPos;
    EXPECT_LT(afterDown, 0);
    DoKeyDown(Key(kUpArrowCharCode, kKeyUp, optionKey));
    EXPECT_GT(gScrollCurrentPos, afterDown);
}

TEST_F(KeyDown, OptionDigitsSetBookmarksAndOptionShiftArrowsJumpBetweenThem) {
    Scroll();
    ScrollScrollThisMuch(-3000, 0);
    DoKeyDown(Key('3', kKey3, optionKey));
    const SInt32 mark = GetBookmarkOffset(2);
    EXPECT_GT(mark, 0);
    ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
    DoKeyDown(Key(kDownArrowCharCode, kKeyDown, optionKey | shiftKey));
    EXPECT_LT(gScrollCurrentPos, -2000);
    // Command-option and the digit takes the bookmark away.
    DoKeyDown(Key('3', kKey3, cmdKey | optionKey));
    EXPECT_LT(GetBookmarkOffset(2), 0);
}

TEST_F(KeyDown, CommandDigitsGoToBookmarksAndCommandOptionBracketsKeepATemporaryPlace) {
    Scroll();
    ScrollScrollThisMuch(-2500, 0);
    DoKeyDown(Key('1', kKey1, optionKey));
    ASSERT_GT(GetBookmarkOffset(0), 0);
    ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
    DoKeyDown(Key('1', kKey1, cmdKey));
    EXPECT_LT(gScrollCurrentPos, -2000) << "command-1 goes to the first bookmark";

    const double marked = gScrollCurrentPos;
    DoKeyDown(Key('[', 0x21, cmdKey | optionKey));
    EXPECT_EQ(gNumTempBookmarks, 1);
    ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
    DoKeyDown(Key(']', 0x1E, cmdKey | optionKey));
    EXPECT_NEAR(gScrollCurrentPos, marked, 40.0);
    DoKeyDown(Key('{', 0x21, cmdKey | optionKey | shiftKey));
    EXPECT_EQ(gNumTempBookmarks, 0);
}

TEST_F(KeyDown, TypingInEditModeMovesLaterBookmarks) {
    ASSERT_EQ(gShow.mode, 0);
    SetBookmark(0, 10, 1);
    const std::string before = PrompterText();
    WESetSelection(5, 5, 0, ScrollWEHandle);
    DoKeyDown(Key(kEnterCharCode, kKeyEnter));
    EXPECT_EQ(PrompterText(), before.substr(0, 5) + "\r" + before.substr(5));
    EXPECT_EQ(GetBookmarkOffset(0), 11);
    EXPECT_TRUE(gTextHasChanged);
    EXPECT_EQ(gWaitToUpdateWordCount, 300);
    DoKeyDown(Key(kBackspaceCharCode, kKeyDelete));
    EXPECT_EQ(PrompterText(), before);
    EXPECT_EQ(GetBookmarkOffset(0), 10);
}

TEST_F(KeyDown, TypedLettersWhileScrollingAreDropped) {
    Scroll();
    const std::string before = PrompterText();
    DoKeyDown(Key('x', kKeyX));
    EXPECT_EQ(PrompterText(), before);
    EXPECT_EQ(gLastKeyPressed, 'x');
    EXPECT_EQ(stopEvent.message & charCodeMask, UInt32('x'));
}

// Alt (option) keys never type into the script: a letter opens a menu of the bar, and any other typed
// character is dropped; option's own keys (bookmarks, the jumps) keep their meanings.
TEST_F(KeyDown, OptionKeysNeverTypeIntoTheScript) {
    ASSERT_EQ(gShow.mode, 0);
    const std::string before = PrompterText();
    WESetSelection(5, 5, 0, ScrollWEHandle);
    const struct {
        UInt8 character;
        UInt8 keyCode;
    } keys[] = {{'f', kKeyF}, {'E', kKeyE}, {'-', kKeyUnknown}, {' ', kKeySpace}};
    for (const auto& k : keys) {
        DoKeyDown(Key(k.character, k.keyCode, optionKey));
        EXPECT_EQ(PrompterText(), before) << int(k.character);
    }
    EXPECT_FALSE(gTextHasChanged);
    // The letters opened menus of the bar once the keys were done with: Escape closes them, as at the
    // keyboard.
    ProcessPendingEvents();
    for (int press = 0; press < 4 && IsMenuBarMenuOpen(); ++press) {
        PostKeyboardEvent(EventKind::KeyDown, kEscapeCharCode, kKeyEscape, 0);
        ProcessPendingEvents();
    }
    EXPECT_FALSE(IsMenuBarMenuOpen());
    // A letter beyond ASCII comes with that modifier where a layout types it with AltGr: it is typed.
    DoKeyDown(Key(0x8E, kKeyE, optionKey));
    EXPECT_EQ(PrompterText(), before.substr(0, 5) + "\x8E" + before.substr(5)) << "AltGr's é typed";
    EXPECT_FALSE(IsMenuBarMenuOpen());
    DoKeyDown(Key('1', kKey1, optionKey));
    EXPECT_GE(GetBookmarkOffset(0), 0) << "option-1 sets bookmark 1";
    // The letters that mean something to the scrolling prompter whatever the modifiers still do.
    Scroll();
    DoKeyDown(Key('p', kKeyP, optionKey));
    EXPECT_TRUE(IsPaused());
}

// Escape outside the scroll closes the tool window in front when nothing of the user's is typed there;
// the edit window, a view of the script, stays.
TEST_F(KeyDown, EscapeClosesSearchToolWindowsButNotTheEditWindow) {
    for (const WindowReference reference : {kFindReplaceWindowReference, kFindStyleWindowReference,
                                            kKeyEquivWindowReference, kSearchDictWindowReference}) {
        SCOPED_TRACE(reference);
        OpenRegisteredWindow(reference);
        ProcessPendingEvents();
        ASSERT_NE(RegisteredWindowPtr(reference), nullptr);
        DoKeyDown(Key(kEscapeCharCode, kKeyEscape));
        EXPECT_EQ(RegisteredWindowPtr(reference), nullptr);
    }
    ToggleEditWindowShortcut();
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    SelectWindow(gEditWindowState.opened.window);
    ProcessPendingEvents();
    DoKeyDown(Key(kEscapeCharCode, kKeyEscape));
    EXPECT_NE(gEditWindowState.opened.window, nullptr);
}

// Escape acts in the window that has the keys: the window they were taken from for the script (the macro
// editor, the functions window's search) stays open behind it; given the keys again, it closes.
TEST_F(KeyDown, EscapeInTheScriptLeavesAWindowThatTakesTypingOpen) {
    for (const WindowReference reference : {kMacroEditorWindowReference, kFunctionsWindowReference}) {
        SCOPED_TRACE(reference);
        OpenRegisteredWindow(reference);
        ProcessPendingEvents();
        ASSERT_NE(RegisteredWindowPtr(reference), nullptr);
        GiveKeysTo(kPrompterWindowReference);
        ASSERT_EQ(KeysWindow(), kPrompterWindowReference);
        DoKeyDown(Key(kEscapeCharCode, kKeyEscape));
        EXPECT_NE(RegisteredWindowPtr(reference), nullptr) << "closed from the script";
        GiveKeysTo(reference);
        DoKeyDown(Key(kEscapeCharCode, kKeyEscape));
        EXPECT_EQ(RegisteredWindowPtr(reference), nullptr) << "left open with the keys";
    }
}

// On air, Escape pressed with the prompter's focus closes the tool window the program handed the keys to
// (a floating window takes no focus of its own) and the show goes on; with the keys in the script, or in
// the scroll monitor, a view of the show, it ends the show and the window stays.
TEST_F(KeyDown, EscapeOnAirClosesTheToolWindowHandedTheKeys) {
    const struct {
        WindowReference reference;
        bool keysInScript;
        bool closes;
    } cases[] = {
        {kSpirographWindowReference, false, true},
        {kFindReplaceWindowReference, false, true},
        {kSpirographWindowReference, true, false},
        {kScrollMonitorWindowReference, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "window " << c.reference << (c.keysInScript ? ", keys in the script" : ""));
        Scroll();
        OpenRegisteredWindow(c.reference);
        ProcessPendingEvents();
        ASSERT_NE(RegisteredWindowPtr(c.reference), nullptr);
        GiveKeysTo(c.keysInScript ? WindowReference(kPrompterWindowReference) : c.reference);
        PlatformEvent escape = Key(kEscapeCharCode, kKeyEscape);
        escape.window = ScrollWindow();
        DoKeyDown(escape);
        // The scroll monitor may go with the show it views; any other window stays when the show ends.
        if (c.closes || c.reference != kScrollMonitorWindowReference) {
            EXPECT_EQ(RegisteredWindowPtr(c.reference) == nullptr, c.closes);
        }
        EXPECT_EQ(gShow.mode != 0, c.closes) << "the show goes on only when the window closed";
        if (gShow.mode) StopScroll();
        if (RegisteredWindowPtr(c.reference)) CloseRegisteredWindow(c.reference);
        ProcessPendingEvents();
    }
}

// A held key repeating thirty times a second while the text scrolls: every tick still moves the text.
TEST_F(KeyDown, AHeldFasterKeyNeverCostsAScrollStep) {
    Scroll();
    // A speed of at least a pixel a tick, so that a tick without motion is a lost step.
    DoKeyDown(Key('0'));
    StartScrollTickClock(TickCount());
    SInt32 stalled = 0;
    for (int tick = 0; tick < 120; ++tick) {
        if (tick % 2 == 0)
            DoKeyDown(
                Key(kRightArrowCharCode, kKeyRight, 0, tick ? EventKind::KeyRepeat : EventKind::KeyDown));
        AdvanceFakeClock(1);
        const double before = gScrollCurrentPos;
        DoScrollTick(TickCount());
        if (gScrollCurrentPos == before) ++stalled;
    }
    EXPECT_EQ(stalled, 0);
    EXPECT_GT(gWantScrollAmount, 300);
}

// The edit window breaking its lines like a narrow prompter: keys typed there, also beside the returns it
// adds, change the prompter's text the same way, and the bookmarks after them move along.
TEST_F(KeyDown, TypingInTheEditWindowReachesThePrompterText) {
    ASSERT_EQ(gShow.mode, 0);
    SetPref(gLivePreferences, kPrefEditFollowsPrompterLines, 1);
    SizeWindow(ScrollWindow(), 320, 500, false);
    NewScrollWindowSize(320, 500);
    ToggleEditWindowShortcut();
    ASSERT_NE(EditWEHandle, nullptr);
    ASSERT_FALSE(gEditWindowState.view.fakes.empty()) << "the prompter wraps the script's lines";
    SelectWindow(gEditWindowState.opened.window);
    ProcessPendingEvents();
    ASSERT_EQ(FrontNonFloatingWindow(), gEditWindowState.opened.window);
    SetBookmark(0, 5'000, 1);

    const auto editWithoutAddedReturns = [] {
        std::string text(*WEGetText(EditWEHandle), size_t(WEGetTextLength(EditWEHandle)));
        const SInt32 length = RemoveFakeReturns(gEditWindowState.view.fakes,
                                                reinterpret_cast<UInt8*>(text.data()), SInt32(text.size()));
        return text.substr(0, size_t(length));
    };
    const SInt32 firstAdded = gEditWindowState.view.fakes.front();
    const struct {
        const char* where;
        SInt32 caret; // in the edit window's text
        UInt8 character;
        UInt8 keyCode;
        SInt32 bookmarkMoves;
    } cases[] = {
        {"a letter near the start", 5, 'x', kKeyX, 1},
        {"a letter just before an added return", firstAdded + 1, 'y', kKeyUnknown, 1},
        {"delete just after an added return", firstAdded + 3, kBackspaceCharCode, kKeyDelete, -1},
        {"return", 3, kReturnCharCode, kKeyUnknown, 1},
    };
    SInt32 bookmark = 5'000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string before = PrompterText();
        WESetSelection(c.caret, c.caret, 0, EditWEHandle);
        DoKeyDown(Key(c.character, c.keyCode));
        EXPECT_NE(PrompterText(), before);
        EXPECT_EQ(PrompterText(), editWithoutAddedReturns());
        EXPECT_EQ(PrompterText().size(), before.size() + size_t(c.bookmarkMoves));
        bookmark += c.bookmarkMoves;
        EXPECT_EQ(GetBookmarkOffset(0), bookmark);
        for (SInt32 added : gEditWindowState.view.fakes)
            EXPECT_EQ(WEGetChar(added, EditWEHandle), '\r');
    }
    EXPECT_TRUE(gTextHasChanged);
    EXPECT_EQ(gReformatEditTextCount, 300);
}

// With the edit window open, typing in either view changes the other's text the same way, and deleting a
// selection made in either one clears it from both.
TEST_F(KeyDown, TypingInEitherViewOfTheScriptKeepsBothTextsTheSame) {
    ASSERT_EQ(gShow.mode, 0);
    ToggleEditWindowShortcut();
    ASSERT_NE(EditWEHandle, nullptr);
    const auto editText = [] {
        std::string text(*WEGetText(EditWEHandle), size_t(WEGetTextLength(EditWEHandle)));
        const SInt32 length = RemoveFakeReturns(gEditWindowState.view.fakes,
                                                reinterpret_cast<UInt8*>(text.data()), SInt32(text.size()));
        return text.substr(0, size_t(length));
    };
    const struct {
        const char* where;
        WindowPtr* front;
        WEReference* typedInto;
    } views[] = {{"the prompter", &gPrompterWindowState.opened.window, &ScrollWEHandle},
                 {"the edit window", &gEditWindowState.opened.window, &EditWEHandle}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.where);
        SelectWindow(*view.front);
        ProcessPendingEvents();
        ASSERT_EQ(FrontNonFloatingWindow(), *view.front);
        const std::string before = PrompterText();
        ASSERT_EQ(editText(), before);
        WESetSelection(4, 4, 0, *view.typedInto);
        DoKeyDown(Key('q', kKeyUnknown));
        EXPECT_EQ(PrompterText(), before.substr(0, 4) + "q" + before.substr(4));
        EXPECT_EQ(editText(), PrompterText());
        WESetSelection(2, 6, 0, *view.typedInto);
        DoKeyDown(Key(kBackspaceCharCode, kKeyDelete));
        EXPECT_EQ(PrompterText(), before.substr(0, 2) + before.substr(5));
        EXPECT_EQ(editText(), PrompterText());
    }
}

// The edit window opened by the Preferences dialog shows the script from the start: letters typed there go
// where its caret stands, in both views, and one Undo takes the run of them back, leaving the script byte for
// byte as it was. A run ends at a caret moved elsewhere or a deleting key, which Undo takes back alone.
TEST_F(KeyDown, TheEditWindowOpenedByThePreferenceEditsTheScriptAndUndoTakesBackOnlyTheTyping) {
    ASSERT_EQ(gShow.mode, 0);
    const std::string script = PrompterText();
    const PrefsRecord before = gThePreferences;
    SetPref(gLivePreferences, kPrefSeparateEditWindow, 1);
    ApplyPreferencesChanges(before);
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    ASSERT_NE(EditWEHandle, nullptr);
    const auto editText = [] {
        return std::string(*WEGetText(EditWEHandle), size_t(WEGetTextLength(EditWEHandle)));
    };
    const auto scriptText = [] {
        return std::string(*myTextResource, size_t(GetHandleSize(myTextResource)));
    };
    EXPECT_EQ(editText(), script) << "the edit window shows the script as it opens";
    SelectWindow(gEditWindowState.opened.window);
    ProcessPendingEvents();
    ASSERT_EQ(FrontNonFloatingWindow(), gEditWindowState.opened.window);

    const auto undo = [] { ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kUndoItem)), 0); };
    WESetSelection(10, 10, 0, EditWEHandle);
    DoKeyDown(Key('H'));
    DoKeyDown(Key('i'));
    const std::string typed = script.substr(0, 10) + "Hi" + script.substr(10);
    EXPECT_EQ(editText(), typed);
    EXPECT_EQ(PrompterText(), typed);
    EXPECT_EQ(scriptText(), typed);
    undo();
    EXPECT_EQ(editText(), script);
    EXPECT_EQ(PrompterText(), script);
    EXPECT_EQ(scriptText(), script);

    const struct {
        const char* what;
        std::vector<std::pair<UInt8, UInt8>> keys; // character and key code
        std::string left;                          // at offset 10 after one Undo
    } runs[] = {
        {"a caret moved away and back", {{'a', kKeyA}, {kLeftArrowCharCode, kKeyLeft}, {'b', kKeyB}}, "a"},
        {"a deleting key", {{'a', kKeyA}, {'b', kKeyB}, {kBackspaceCharCode, kKeyDelete}}, "ab"},
        {"a key after a deleting key", {{'a', kKeyA}, {kBackspaceCharCode, kKeyDelete}, {'c', kKeyC}}, ""},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        WESetSelection(10, 10, 0, EditWEHandle);
        for (const auto& [character, code] : run.keys)
            DoKeyDown(Key(character, code));
        undo();
        const std::string want = script.substr(0, 10) + run.left + script.substr(10);
        EXPECT_EQ(PrompterText(), want);
        EXPECT_EQ(editText(), want);
        EXPECT_EQ(scriptText(), want);
        // Back to the script for the next case.
        UseScript(script);
        PutEditTextInBox();
    }
}

// An edit window whose view was never filled holds only what was typed into it: the script is never taken
// from it, for undo or anything else, and stays the prompter's text.
TEST_F(KeyDown, AnEditWindowNeverFilledIsNeverTakenForTheScript) {
    ASSERT_EQ(gShow.mode, 0);
    const std::string script = PrompterText();
    ASSERT_TRUE(OpenTextWindow(gEditWindowState.view));
    ASSERT_NE(EditWEHandle, nullptr);
    ASSERT_EQ(WEGetTextLength(EditWEHandle), 0);
    SelectWindow(gEditWindowState.opened.window);
    ProcessPendingEvents();
    // The caret moved between the letters: the second one keeps the script for undo on its own.
    DoKeyDown(Key('Y'));
    DoKeyDown(Key(kLeftArrowCharCode, kKeyLeft));
    DoKeyDown(Key('e'));
    const auto scriptText = [] {
        return std::string(*myTextResource, size_t(GetHandleSize(myTextResource)));
    };
    GetNewText(0);
    EXPECT_EQ(scriptText(), PrompterText());
    EXPECT_EQ(scriptText(), "eY" + script);
    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kUndoItem)), 0);
    EXPECT_EQ(PrompterText(), "Y" + script);
    EXPECT_EQ(scriptText(), "Y" + script);
}

// Words typed at the script's end between Ctrl+B, Ctrl+I and Ctrl+U, with nothing selected: the script the
// typed keys keep in step, text and styles, is byte for byte the script taken whole from the prompter, and
// each word holds the faces the keys gave it.
TEST_F(KeyDown, WordsTypedBetweenStyleKeysKeepTheScriptAsAWholeTakeHasIt) {
    ASSERT_EQ(gShow.mode, 0);
    SetPref(gLivePreferences, kPrefStyledText, 1);
    const auto bytes = [](Handle h) { return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string(); };
    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    WESetSelection(length, length, 0, ScrollWEHandle);
    const struct {
        std::vector<std::pair<UInt8, UInt8>> keys; // character and key code, typed with Ctrl
        const char* word;
        UInt8 face;
    } steps[] = {
        {{}, " first", 0},
        {{{'b', kKeyB}}, " bold", kFaceBold},
        {{{'i', kKeyI}}, " both", kFaceBold | kFaceItalic},
        {{{'b', kKeyB}}, " italic", kFaceItalic},
        {{{'u', kKeyU}}, " under", kFaceItalic | kFaceUnderline},
        {{{'i', kKeyI}, {'u', kKeyU}}, " last", 0},
    };
    // Each key turns its face over from what the text at the end had: the faces are counted from there.
    WERunInfo end;
    WEGetRunInfo(length - 1, &end, ScrollWEHandle);
    const UInt8 faces = kFaceBold | kFaceItalic | kFaceUnderline | kFaceStrikeOut;
    const UInt8 base = end.style.style.face & faces;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.word);
        for (const auto& [character, code] : step.keys)
            DoKeyDown(Key(character, code, cmdKey));
        const SInt32 start = WEGetTextLength(ScrollWEHandle);
        for (const char* c = step.word; *c; ++c)
            DoKeyDown(Key(UInt8(*c)));
        WERunInfo run;
        WEGetRunInfo(start + 2, &run, ScrollWEHandle);
        EXPECT_EQ(run.style.style.face & faces, base ^ step.face);
        const std::string text = bytes(myTextResource), styles = bytes(myStyle);
        GetNewText(1);
        EXPECT_EQ(text, bytes(myTextResource));
        EXPECT_TRUE(styles == bytes(myStyle)) << "the styles the keys kept differ from a whole take";
    }
}

// Keys typed into either view of the script change the script as the prompter holds it, styles and all.
// Typed into the prompter, a key takes only the bytes about it: the script's block stays the one it was,
// rather than a fresh copy of the whole text on every key. A prompter text changed since the script was
// taken from it is taken whole.
TEST_F(KeyDown, TypedKeysTakeOnlyWhatTheyChangeIntoTheScript) {
    ASSERT_EQ(gShow.mode, 0);
    const auto bytes = [](Handle h) { return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string(); };
    const auto type = [](WEReference into, SInt32 start, SInt32 end, UInt8 character) {
        WESetSelection(start, end, 0, into);
        DoKeyDown(Key(character));
    };
    // The first key takes the script whole from the prompter it was put into.
    type(ScrollWEHandle, 0, 0, 'a');
    ASSERT_EQ(bytes(myTextResource), PrompterText());
    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    const struct {
        const char* what;
        bool editWindow; // open and in front, typed into
        SInt32 start, end;
        UInt8 character;
    } cases[] = {
        {"a letter in the prompter", false, 100, 100, 'x'},
        {"return at the start", false, 0, 0, kReturnCharCode},
        {"backspace near the end", false, length, length, kBackspaceCharCode},
        {"a letter over a selection", false, 10, 30, 'z'},
        {"a letter in the edit window", true, 200, 200, 'w'},
        {"backspace in the edit window", true, 300, 300, kBackspaceCharCode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.editWindow && !EditWEHandle) {
            ToggleEditWindowShortcut();
            ASSERT_NE(EditWEHandle, nullptr);
            SelectWindow(gEditWindowState.opened.window);
            ProcessPendingEvents();
        }
        const Handle script = myTextResource;
        const std::string before = PrompterText();
        type(c.editWindow ? EditWEHandle : ScrollWEHandle, c.start, c.end, c.character);
        ASSERT_NE(PrompterText(), before);
        EXPECT_EQ(bytes(myTextResource), PrompterText());
        if (!c.editWindow) {
            EXPECT_EQ(myTextResource, script) << "the whole script copied for one key";
        }
        // The styles are the ones the whole text taken afresh has.
        const std::string styles = bytes(myStyle);
        GetNewText(1);
        EXPECT_EQ(bytes(myStyle), styles);
    }
    // Text put into the prompter by other means since: the next key takes the whole text again.
    CloseEditWindow(0);
    ProcessPendingEvents();
    type(ScrollWEHandle, 0, 0, 'q');
    ASSERT_EQ(bytes(myTextResource), PrompterText());
    WESetSelection(0, 0, 0, ScrollWEHandle);
    WEInsert("Behind ", 7, nullptr, nullptr, ScrollWEHandle, 0);
    type(ScrollWEHandle, 50, 50, 'y');
    EXPECT_EQ(bytes(myTextResource), PrompterText());
    EXPECT_EQ(PrompterText().substr(0, 7), "Behind ");
}

std::string NonverbalText() {
    if (!NonverbalWEHandle) return {};
    return std::string(*WEGetText(NonverbalWEHandle), size_t(WEGetTextLength(NonverbalWEHandle)));
}

// F5 opens the nonverbal window; until return moves its text to the display place, keys type into it
// (the moving keys and the ignored codes aside), and afterwards they are the prompter's again.
TEST_F(KeyDown, TheNonverbalWindowTakesTypedKeysUntilReturnMovesIt) {
    ASSERT_EQ(gShow.mode, 0);
    DoKeyDown(Key(kFunctionKeyCharCode, kKeyF5));
    ASSERT_NE(gNonverbalWindowState.opened.window, nullptr);
    ASSERT_TRUE(gNonverbalWindowState.hasntMoved);
    const std::string script = PrompterText();
    const struct {
        UInt8 character;
        UInt8 keyCode;
        const char* text; // the nonverbal text afterwards
    } cases[] = {
        {'S', kKeyS, "S"},
        {'m', kKeyM, "Sm"},
        {kTabCharCode, kKeyTab, "Sm"},
        {kDeleteCharCode, kKeyForwardDelete, "Sm"},
        {'x', kKeyX, "Smx"},
        {kBackspaceCharCode, kKeyDelete, "Sm"},
        {'i', kKeyI, "Smi"},
        // The moving keys are the front text view's, not the nonverbal text's.
        {kLeftArrowCharCode, kKeyLeft, "Smi"},
        {kHomeCharCode, kKeyHome, "Smi"},
        {'l', kKeyL, "Smil"},
    };
    for (const auto& c : cases) {
        DoKeyDown(Key(c.character, c.keyCode));
        EXPECT_EQ(NonverbalText(), c.text) << "after key " << int(c.character);
    }
    EXPECT_EQ(PrompterText(), script) << "the script takes none of the nonverbal keys";

    DoKeyDown(Key(kReturnCharCode, kKeyReturn));
    EXPECT_FALSE(gNonverbalWindowState.hasntMoved);
    EXPECT_EQ(NonverbalText(), "Smil") << "return moves the text rather than typing";
    Rect window{};
    GetWindowBounds(gNonverbalWindowState.opened.window, kWindowContentRgn, &window);
    Rect prompter{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &prompter);
    // Over the prompter's text, below its menu bar and within its sides.
    EXPECT_GE(window.top, prompter.top);
    EXPECT_GE(window.left, prompter.left);
    EXPECT_LE(window.right, prompter.right);
    EXPECT_LT(window.top, prompter.bottom);

    WESetSelection(0, 0, 0, ScrollWEHandle);
    DoKeyDown(Key('z', kKeyZ));
    EXPECT_EQ(NonverbalText(), "Smil");
    EXPECT_EQ(PrompterText(), "z" + script);
    DoKeyDown(Key(kFunctionKeyCharCode, kKeyF6));
    EXPECT_EQ(gNonverbalWindowState.opened.window, nullptr);
}

// Command-W closes the window in front by its own kind; with the prompter in front the front tool
// window goes, and the prompter itself never closes.
TEST_F(KeyDown, CommandWClosesTheFrontWindowByItsKind) {
    const struct {
        const char* name;
        void (*open)();
        WindowPtr* window;
    } cases[] = {
        {"edit window", [] { ToggleEditWindowShortcut(); }, &gEditWindowState.opened.window},
        {"bookmark list", OpenBookmarkWindow, &gBookmarkListWindowState.opened.window},
        {"nonverbal window", OpenNonverbalWindow, &gNonverbalWindowState.opened.window},
        {"toolbar over the prompter", OpenToolbarWindow, &gToolbarWindowState.opened.window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_NE(*c.window, nullptr);
        SelectWindow(*c.window);
        ProcessPendingEvents();
        DoKeyDown(Key('w', kKeyW, cmdKey));
        EXPECT_EQ(*c.window, nullptr);
        EXPECT_NE(ScrollWindow(), nullptr);
    }
    SelectWindow(ScrollWindow());
    DoKeyDown(Key('w', kKeyW, cmdKey));
    EXPECT_NE(ScrollWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(ScrollWindow()));
}

// The space bar while syllable times are tapped stamps the awaited syllable with the tick of the tap and
// is no pause key; once every syllable has its time, space pauses again.
TEST_F(KeyDown, TappingSyllableTimesTakesTheSpaceBar) {
    ASSERT_GT(gTotalSyllables, 2);
    Scroll();
    gRecordingTaps = true;
    gSylWaitingForThisTap = gTotalSyllables - 2;
    for (SInt32 syllable = gTotalSyllables - 2; syllable < gTotalSyllables; ++syllable) {
        AdvanceFakeClock(7);
        PlatformEvent space = Key(' ', kKeySpace);
        space.when = TickCount() - 2;
        DoKeyDown(space);
        EXPECT_EQ(SyllableArrayAccessor(mySyllableArray, syllable, kSyllableTime, myWordLineArray),
                  SInt32(TickCount()));
        EXPECT_EQ(gSylWaitingForThisTap, syllable + 1);
        EXPECT_FALSE(IsPaused());
    }
    SInt32 start = -1, end = -1;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    DoKeyDown(Key(' ', kKeySpace));
    EXPECT_TRUE(IsPaused()) << "no syllable waits, so space is the pause key";
}

// Command-shift-arrows move the star field only while it is the background.
TEST_F(KeyDown, CommandShiftArrowsMoveTheStarField) {
    Scroll();
    const struct {
        SInt16 background;
        UInt8 arrow;
        double x, y;
    } cases[] = {
        {4, kLeftArrowCharCode, 5, 0},  {4, kRightArrowCharCode, -5, 0}, {4, kUpArrowCharCode, 0, 5},
        {4, kDownArrowCharCode, 0, -5}, {0, kLeftArrowCharCode, 0, 0},   {0, kUpArrowCharCode, 0, 0},
    };
    for (const auto& c : cases) {
        SetPref(gLivePreferences, kPrefBackgroundKind, c.background);
        gStarOffsetX = gStarOffsetY = 0;
        const SInt32 speed = gWantScrollAmount;
        const SInt16 direction = GetPref(gThePreferences, kPrefScrollDirection);
        DoKeyDown(Key(c.arrow, kKeyUnknown, cmdKey | shiftKey));
        EXPECT_EQ(gStarOffsetX, c.x) << int(c.arrow);
        EXPECT_EQ(gStarOffsetY, c.y) << int(c.arrow);
        EXPECT_EQ(gWantScrollAmount, speed) << "no speed step";
        EXPECT_EQ(GetPref(gThePreferences, kPrefScrollDirection), direction);
    }
}

// Typing into a script with custom syllable times asks first: keeping the times drops the key; letting
// the edit go clears the mark, and later keys do not ask again.
TEST_F(KeyDown, TypingOverCustomSyllableTimesAsksFirst) {
    ASSERT_EQ(gShow.mode, 0);
    const std::string script = PrompterText();
    WESetSelection(0, 0, 0, ScrollWEHandle);
    gSyllableArrayCustom = true;
    gAutoDialogAnswer = 1; // keep the times
    DoKeyDown(Key('a', kKeyA));
    EXPECT_EQ(PrompterText(), script);
    EXPECT_TRUE(gSyllableArrayCustom);
    gAutoDialogAnswer = 2; // edit anyway
    DoKeyDown(Key('a', kKeyA));
    EXPECT_EQ(PrompterText(), "a" + script);
    EXPECT_FALSE(gSyllableArrayCustom);
    gAutoDialogAnswer = 1;
    DoKeyDown(Key('b', kKeyB));
    EXPECT_EQ(PrompterText(), "ab" + script);
}

// Home, End and the page keys move the front window's view: the edit window's as well as the prompter's.
// The page keys take the caret along a page; command-Home takes caret and view back to the top.
TEST_F(KeyDown, PageKeysScrollTheFrontTextView) {
    ASSERT_EQ(gShow.mode, 0);
    ToggleEditWindowShortcut();
    ASSERT_NE(EditWEHandle, nullptr);
    SelectWindow(gEditWindowState.opened.window);
    ProcessPendingEvents();
    ASSERT_EQ(FrontNonFloatingWindow(), gEditWindowState.opened.window);
    const double prompter = gScrollCurrentPos;
    DoKeyDown(Key(kPageDownCharCode, kKeyPageDown));
    const SInt32 page = gEditWindowState.view.currentPos;
    EXPECT_LT(page, 0);
    DoKeyDown(Key(kPageDownCharCode, kKeyPageDown));
    EXPECT_LT(gEditWindowState.view.currentPos, page);
    DoKeyDown(Key(kPageUpCharCode, kKeyPageUp));
    EXPECT_EQ(gEditWindowState.view.currentPos, page);
    DoKeyDown(Key(kEndCharCode, kKeyEnd, optionKey));
    EXPECT_LT(gEditWindowState.view.currentPos, 2 * page);
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, EditWEHandle);
    EXPECT_EQ(start, WEGetTextLength(EditWEHandle)) << "option takes the caret to the end";
    DoKeyDown(Key(kHomeCharCode, kKeyHome, cmdKey));
    EXPECT_EQ(gEditWindowState.view.currentPos, 0);
    EXPECT_EQ(gScrollCurrentPos, prompter) << "the prompter behind stays where it was";
}

std::pair<SInt32, SInt32> SelectionOf(WEReference text) {
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, text);
    return {start, end};
}

// Select All, a format change, command-End, return: the caret went to the script's end, so the return adds
// a line instead of replacing the script. A return typed over the whole script is one undo away.
TEST_F(KeyDown, CommandEndAfterSelectAllKeepsTheScriptAndUndoBringsReplacedTextBack) {
    ASSERT_EQ(gShow.mode, kScrollOff);
    const std::string script = PrompterText();
    const SInt32 length = SInt32(script.size());
    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kSelectAllItem)), 0);
    ASSERT_EQ(SelectionOf(ScrollWEHandle), std::make_pair(SInt32(0), length));
    ASSERT_EQ(DoCommand(MakeMenuCommand(kStyleMenuID, kBoldItem)), 0);
    DoKeyDown(Key(kEndCharCode, kKeyEnd, cmdKey));
    EXPECT_EQ(SelectionOf(ScrollWEHandle), std::make_pair(length, length));
    DoKeyDown(Key(kReturnCharCode, kKeyReturn));
    EXPECT_EQ(PrompterText(), script + "\r");

    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kSelectAllItem)), 0);
    DoKeyDown(Key(kReturnCharCode, kKeyReturn));
    EXPECT_EQ(PrompterText(), "\r");
    ASSERT_EQ(DoCommand(MakeMenuCommand(kEditMenuID, kUndoItem)), 0);
    EXPECT_EQ(PrompterText(), script + "\r");
}

// Home, End and the page keys in the script's views: the caret moves (shift extends, command goes to the
// text's ends) in edit mode; while the prompter scrolls editable the plain keys go on scrolling it, and
// while it only scrolls every form does.
TEST_F(KeyDown, HomeEndAndPageKeysMoveTheCaretWhereTheTextIsEdited) {
    const SInt32 length = WEGetTextLength(ScrollWEHandle);
    // Places in the text of the view: its end, and on its second line the start, the end (before the
    // line's return or last blank) and a place inside.
    enum : SInt32 { kEnd = -1, kLineStart = -2, kLineEnd = -3, kInLine = -4, kAnyCaret = -5 };
    enum class View { Prompter, EditableScroll, Scroll, EditWindow };
    struct Case {
        const char* name;
        View view;
        UInt8 character;
        UInt16 modifiers;
        SInt32 fromStart, fromEnd;
        SInt32 start, end;
        int scrolls; // -1: either way
    } cases[] = {
        {"command-end", View::Prompter, kEndCharCode, cmdKey, 0, kEnd, kEnd, kEnd, -1},
        {"command-home", View::Prompter, kHomeCharCode, cmdKey, 0, kEnd, 0, 0, -1},
        {"home", View::Prompter, kHomeCharCode, 0, kInLine, kInLine, kLineStart, kLineStart, -1},
        {"end", View::Prompter, kEndCharCode, 0, kInLine, kInLine, kLineEnd, kLineEnd, -1},
        {"shift-end", View::Prompter, kEndCharCode, shiftKey, kInLine, kInLine, kInLine, kLineEnd, -1},
        {"shift-command-home", View::Prompter, kHomeCharCode, shiftKey | cmdKey, kInLine, kInLine, 0, kInLine,
         -1},
        {"page down", View::Prompter, kPageDownCharCode, 0, 0, 0, kAnyCaret, kAnyCaret, 1},
        {"command-end, editable scroll", View::EditableScroll, kEndCharCode, cmdKey, 0, 5, kEnd, kEnd, -1},
        {"shift-home, editable scroll", View::EditableScroll, kHomeCharCode, shiftKey, kInLine, kInLine,
         kLineStart, kInLine, -1},
        {"end, editable scroll", View::EditableScroll, kEndCharCode, 0, 0, 5, 0, 5, 1},
        {"command-end, scroll", View::Scroll, kEndCharCode, cmdKey, 0, 5, 0, 5, 1},
        {"command-end, edit window", View::EditWindow, kEndCharCode, cmdKey, 0, 5, kEnd, kEnd, -1},
        {"shift-home, edit window", View::EditWindow, kHomeCharCode, shiftKey, kInLine, kInLine, kLineStart,
         kInLine, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.view == View::EditWindow) {
            if (!EditWEHandle) ToggleEditWindowShortcut();
            ASSERT_NE(EditWEHandle, nullptr);
            SelectWindow(gEditWindowState.opened.window);
        } else {
            SelectWindow(ScrollWindow());
        }
        ProcessPendingEvents();
        if (c.view == View::EditableScroll) StartScroll(kScrollOnEditable);
        if (c.view == View::Scroll) Scroll();
        WEReference text = c.view == View::EditWindow ? EditWEHandle : ScrollWEHandle;
        SInt32 lineStart = 0, lineEnd = 0;
        WEGetLineRange(1, &lineStart, &lineEnd, text);
        const auto at = [&](SInt32 place) {
            switch (place) {
            case kEnd:
                return WEGetTextLength(text);
            case kLineStart:
                return lineStart;
            case kLineEnd:
                return lineEnd - 1;
            case kInLine:
                return lineStart + 3;
            default:
                return place;
            }
        };
        // A scrolling prompter starts away from both its ends; an edited one at its top.
        const bool scrolling = c.view == View::EditableScroll || c.view == View::Scroll;
        ScrollScrollThisMuch(SInt32(-gScrollCurrentPos) - (scrolling ? 500 : 0), 0);
        const double before = gScrollCurrentPos;
        WESetSelection(at(c.fromStart), at(c.fromEnd), 0, text);
        DoKeyDown(Key(c.character, kKeyUnknown, c.modifiers));
        const auto [start, end] = SelectionOf(text);
        if (c.start == kAnyCaret) {
            EXPECT_EQ(start, end) << "a caret";
            EXPECT_GT(start, 0);
        } else {
            EXPECT_EQ(start, at(c.start));
            EXPECT_EQ(end, at(c.end));
        }
        if (c.scrolls >= 0) {
            EXPECT_EQ(gScrollCurrentPos != before, c.scrolls == 1) << gScrollCurrentPos;
        }
        EXPECT_EQ(WEGetTextLength(ScrollWEHandle), length) << "no key is typed into the script";
        if (gShow.mode) StopScroll();
        ASSERT_EQ(gShow.mode, kScrollOff);
    }
}

// The window shortcuts, command-shift and a letter: E and M open and close the edit window and the scroll
// monitor (the monitor only while scrolling), L brings the prompter forward.
TEST_F(KeyDown, AChangedCommandLineKeyRunsTheStoredLineAndTheSlashNoLonger) {
    gCmdOpSlashText = "Add 2 3";
    const auto ranTheLine = [](const PlatformEvent& key) {
        if (!mySimpleMacro) return false;
        mySimpleMacro->values18to21[3] = 0;
        DoKeyDown(key);
        return mySimpleMacro->values18to21[3] == 5;
    };
    ASSERT_NE(mySimpleMacro, nullptr);
    EXPECT_TRUE(ranTheLine(Key('/', 0x2C, cmdKey | optionKey)));
    SetPref(gLivePreferences, kPrefCommandLineKey, SInt16(';'));
    EXPECT_FALSE(ranTheLine(Key('/', 0x2C, cmdKey | optionKey)));
    EXPECT_TRUE(ranTheLine(Key(';', kKeyUnknown, cmdKey | optionKey)));
    SetPref(gLivePreferences, kPrefCommandLineKey, -1);
    EXPECT_FALSE(ranTheLine(Key(';', kKeyUnknown, cmdKey | optionKey)));
    SetPref(gLivePreferences, kPrefCommandLineKey, 0);
    gCmdOpSlashText.clear();
}

// A macro that never ends: a label and a jump back to it.
std::vector<UInt8> RunawayMacro() {
    return CompiledMacroBuilder()
        .Labels(1)
        .Command(53, {CompiledMacroBuilder::Label(0)})
        .Command(54, {CompiledMacroBuilder::Label(0)})
        .HostBytes();
}

// Command and option with a letter run the macro named for the letter from the macros folder; a runaway
// macro ends by Escape, by command and backspace and by the Macro menu's Stop Running Macros, and Escape
// still leaves the scroll.
TEST_F(KeyDown, LetterMacrosRunByTheirKeysAndEveryStopKeyEndsThem) {
    const std::string folder = GetAppPathFolder(kMacroFolderSlot);
    ASSERT_FALSE(folder.empty());
    const std::vector<UInt8> runaway = RunawayMacro();
    ASSERT_EQ(WriteFileAtomically(folder + "a.macro", runaway), noErr);
    ASSERT_EQ(WriteFileAtomically(folder + "z.macro", runaway), noErr);
    const struct {
        const char* what;
        std::function<void()> stop;
    } stops[] = {
        {"escape", [] { DoKeyDown(Key(kEscapeCharCode, kKeyEscape)); }},
        {"command and backspace", [] { DoKeyDown(Key(kBackspaceCharCode, kKeyDelete, cmdKey)); }},
        {"the menu, as it opens",
         [] {
             ConsistifyMenus();
             DoCommand(MakeMenuCommand(kMacroMenuID, kStopMacrosItem));
         }},
    };
    for (const auto& c : stops) {
        DoKeyDown(Key('a', kKeyA, cmdKey | optionKey));
        DoKeyDown(Key('z', kKeyZ, cmdKey | optionKey));
        ASSERT_EQ(gMacroRunning, 2) << c.what;
        PassTicks(5);
        ASSERT_EQ(gMacroRunning, 2) << c.what << ": the macros run on";
        c.stop();
        EXPECT_EQ(gMacroRunning, 0) << c.what;
    }
    Scroll();
    DoKeyDown(Key('a', kKeyA, cmdKey | optionKey));
    DoKeyDown(Key(kEscapeCharCode, kKeyEscape));
    EXPECT_EQ(gMacroRunning, 0);
    EXPECT_EQ(gShow.mode, kScrollOff) << "Escape also leaves the scroll";
    // A letter without its file runs nothing.
    DoKeyDown(Key('b', kKeyB, cmdKey | optionKey));
    EXPECT_EQ(gMacroRunning, 0);
}

// A tool window with the keyboard does not keep the stop keys from the macros: Escape and command and
// backspace typed into the macro editor end a runaway macro, and command and backspace leaves its text.
TEST_F(KeyDown, TheStopKeysEndMacrosWhileAToolWindowHasTheKeyboard) {
    const std::string folder = GetAppPathFolder(kMacroFolderSlot);
    ASSERT_FALSE(folder.empty());
    ASSERT_EQ(WriteFileAtomically(folder + "a.macro", RunawayMacro()), noErr);
    ASSERT_TRUE(OpenMacroEditWindow());
    const auto editorText = [] {
        std::string all;
        for (SInt32 at = 0; at < WEGetTextLength(MacroEditWEHandle); ++at)
            all += char(WEGetChar(at, MacroEditWEHandle));
        return all;
    };
    const std::string before = editorText();
    for (const PlatformEvent& stop :
         {Key(kEscapeCharCode, kKeyEscape), Key(kBackspaceCharCode, kKeyDelete, cmdKey)}) {
        GiveKeysTo(kPrompterWindowReference);
        DoKeyDown(Key('a', kKeyA, cmdKey | optionKey));
        PassTicks(3);
        ASSERT_EQ(gMacroRunning, 1);
        GiveKeysTo(kMacroEditorWindowReference);
        ASSERT_EQ(KeysWindow(), kMacroEditorWindowReference);
        DoKeyDown(stop);
        EXPECT_EQ(gMacroRunning, 0);
        EXPECT_EQ(editorText(), before);
    }
    CloseMacroEditorWindow(0);
}

TEST_F(KeyDown, CommandShiftLettersToggleTheWindowsTheyName) {
    const auto commandShift = [](UInt8 letter, UInt8 keyCode) {
        DoKeyDown(Key(letter, keyCode, cmdKey | shiftKey));
        ProcessPendingEvents();
    };
    ASSERT_EQ(gShow.mode, 0);
    // In edit mode the monitor shows the script too, and the same keys close it again.
    commandShift('M', kKeyM);
    ASSERT_NE(gScrollMonitorState.opened.window, nullptr) << "the monitor in edit mode";
    ASSERT_NE(ScrollMonitorWEHandle, nullptr);
    // The script line for line: its text with a return wherever the prompter breaks a line.
    EXPECT_GT(WEGetTextLength(ScrollWEHandle), 0);
    EXPECT_GE(WEGetTextLength(ScrollMonitorWEHandle), WEGetTextLength(ScrollWEHandle));
    commandShift('m', kKeyM);
    EXPECT_EQ(gScrollMonitorState.opened.window, nullptr);
    commandShift('E', kKeyE);
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSeparateEditWindow), 1);
    SelectWindow(gEditWindowState.opened.window);
    ProcessPendingEvents();
    commandShift('L', kKeyL);
    EXPECT_EQ(FrontNonFloatingWindow(), ScrollWindow());
    // Behind the prompter the edit window first comes to the front; in front, the key closes it.
    commandShift('e', kKeyE);
    ASSERT_NE(gEditWindowState.opened.window, nullptr);
    EXPECT_EQ(FrontNonFloatingWindow(), gEditWindowState.opened.window);
    commandShift('e', kKeyE);
    EXPECT_EQ(gEditWindowState.opened.window, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefSeparateEditWindow), 0);

    Scroll();
    commandShift('M', kKeyM);
    ASSERT_NE(gScrollMonitorState.opened.window, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefUseScrollMonitor), 1);
    commandShift('m', kKeyM);
    EXPECT_EQ(gScrollMonitorState.opened.window, nullptr);
    EXPECT_EQ(GetPref(gThePreferences, kPrefUseScrollMonitor), 0);
}

} // namespace

namespace {

// While the text scrolls, a menu closed with Escape or a message closed with Escape gives the keys back to
// the prompter: one space then pauses the scroll, with nothing left open.
TEST_F(KeyDown, AfterAMenuOrAMessageClosesOneSpacePausesTheScroll) {
    SetPref(gLivePreferences, kPrefFullScreen, 0);
    Scroll();
    ShowMenuBar();
    ProcessPendingEvents();
    const struct {
        const char* what;
        std::function<void()> openAndClose;
    } cases[] = {
        {"menu",
         [] {
             ASSERT_TRUE(OpenMenuBarMenu(kScrollMenuID));
             ProcessPendingEvents();
             for (int press = 0; press < 3 && IsMenuBarMenuOpen(); ++press) {
                 ASSERT_TRUE(PostKeyboardEvent(EventKind::KeyDown, kEscapeCharCode, kKeyEscape, 0));
                 ProcessPendingEvents();
             }
         }},
        {"message",
         [] {
             DialogPlayer player({[](DialogPtr dialog) {
                 PostKeyEvent(GetDialogWindow(dialog), EventKind::KeyDown, kEscapeCharCode, kKeyEscape, 0);
                 return true;
             }});
             DoAbout(129);
             ProcessPendingEvents();
         }},
    };
    for (const auto& c : cases) {
        PauseOff(0);
        c.openAndClose();
        ASSERT_FALSE(IsMenuBarMenuOpen()) << c.what;
        ASSERT_EQ(gShow.mode, 1) << c.what;
        ASSERT_FALSE(IsPaused()) << c.what;
        ASSERT_TRUE(PostKeyboardEvent(EventKind::KeyDown, ' ', kKeySpace, 0)) << c.what;
        ProcessPendingEvents();
        EXPECT_TRUE(IsPaused()) << c.what << ": the space did not reach the prompter";
        EXPECT_FALSE(IsMenuBarMenuOpen()) << c.what << ": the space opened the menu again";
    }
}

} // namespace
