// The key-down dispatcher: each key is offered to a fixed series of stages (command keys, option-digit
// bookmarks, the scroll keys, the general keys, typing) and the first that has a use for it takes it.
#include "prefs/prefs_changed.h"
#include "session/script_document.h"
#include "shell/input_dispatch.h"

#include "effects/effects.h"
#include "effects/star_field.h"
#include "foundation/event_state.h"
#include "foundation/window_registry.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/live_capture.h"
#include "media/media_windows.h"
#include "media/playing_media.h"
#include "platform/clock.h"
#include "platform/menus.h"
#include "platform/speech.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/info_strip.h"
#include "scroll/nonverbal_window.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/commands.h"
#include "session/key_table.h"
#include "session/live_capture_state.h"
#include "session/macro_state.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "shell/command_parts.h"
#include "shell/edit_commands.h"
#include "shell/key_stages.h"
#include "shell/macro_save_question.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/periodic_timer.h"
#include "shell/shell_services.h"
#include "shell/startup.h"
#include "shell/tool_window_clicks.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/text_merge.h"
#include "texttools/text_tool_windows.h"

#include <cctype>

namespace {

// Where the bracket keys sit on a US keyboard.
constexpr UInt8 kKeyRightBracket = 0x1E;
constexpr UInt8 kKeyLeftBracket = 0x21;

// The standard macro run once merge fields have their values.
constexpr SInt16 kMergeDoneMacro = 41;
// The background kind that shows the star field, and how far a key moves the field.
constexpr SInt16 kStarFieldBackground = 4;
constexpr double kStarFieldStep = 5.0;

bool Held(const PlatformEvent& event, UInt16 modifier) {
    return (event.modifiers & modifier) != 0;
}

bool IsArrow(UInt8 character) {
    return character >= kLeftArrowCharCode && character <= kDownArrowCharCode;
}

bool IsPageKey(UInt8 character) {
    return character == kHomeCharCode || character == kEndCharCode || character == kPageUpCharCode ||
           character == kPageDownCharCode;
}

// By what was asked last, not by whether the text has come to rest: with momentum the text slows for a while
// after a pause is asked for, and a press meanwhile goes on again rather than asking for the pause twice.
void TogglePause() {
    if (!gShow.mode) return;
    if (gShow.paused)
        PauseOff(0);
    else
        PauseOn();
}

bool MacroEditorHasKeys() {
    return RegisteredWindowPtr(kMacroEditorWindowReference) && KeysWindow() == kMacroEditorWindowReference;
}

// The script's views (the prompter and the edit window) take typing only while no other window has the
// keyboard: a key meant for a tool window's field never reaches the script.
bool ScriptHasKeys() {
    const WindowReference keys = KeysWindow();
    return keys == kPrompterWindowReference || keys == kEditWindowReference;
}

// Command and option: the key as a US keyboard would name it, whatever the layout. Every such key ends
// the dispatch.
void CommandOptionKey(const PlatformEvent& event) {
    const bool shift = Held(event, shiftKey);
    const UInt8 character = event.charCode;
    const SInt16 slot = DigitKeySlot(event.keyCode);
    if (slot >= 0) {
        if (gBookmarkList) UnsetBookmark(slot);
    } else if (event.keyCode == kKeyLeftBracket || character == '[' || character == '{') {
        shift ? ClearAllTemporaryBookmarks() : SetTemporaryBookmark();
    } else if (event.keyCode == kKeyRightBracket || character == ']' || character == '}') {
        GoToTemporaryBookmark(shift ? 0 : 1);
    } else if (IsCommandLineKey(character, event.keyCode, GetPref(gThePreferences, kPrefCommandLineKey))) {
        ExecuteCmdOpSlashCommand(gCmdOpSlashText);
    } else if (const SInt16 macro = CommandOptionMacroFor(character, event.keyCode, shift,
                                                          GetPref(gThePreferences, kPrefLetterMacroKeys))) {
        RunMacroByID(macro);
    }
}

// A menu's key that is itself a shifted character ("+" on most keyboards) is typed with shift held: when no
// item takes the key with shift, the item that shows that character takes it.
SInt32 MenuKeyCommand(const PlatformEvent& event) {
    if (const SInt32 chosen = MenuKey(event.charCode, event.modifiers)) return chosen;
    if (!Held(event, shiftKey) || std::isalnum(event.charCode)) return 0;
    return MenuKey(event.charCode, UInt16(event.modifiers & ~shiftKey));
}

// Command-shift-G with merge fields: their values are asked for afresh and merged into the script, with the
// prompter out of sight while the questions are up.
void MergeAgain() {
    if (ScrollWindow()) HideWindow(ScrollWindow());
    ClearTextMergeReplaceWith();
    if (RegisteredWindowPtr(kTextMergeWindowReference)) CloseTextMergeWindow(0);
    const SInt16 merged =
        PerformMergeFunction(gDocument.mergeEntries.entries, gDocument.mergeEntries.entryCount);
    if (ScrollWindow()) ShowWindow(ScrollWindow());
    if (merged != 0) RunMacroByID(kMergeDoneMacro);
}

// Live video, a movie of the media list or speech runs: what Escape and command-period stop.
bool MediaPlaying() {
    return gLiveCaptureRunning || playingMovie || (gChan && IsSpeaking(gChan));
}

// Command-period stops whatever media runs; true when it stopped speech, which ends the key.
bool StopMediaByKey() {
    if (gLiveCaptureRunning) StopLiveCapture();
    if (playingMovie) {
        killMovies();
        if (RegisteredWindowPtr(kMediaQueueWindowReference)) PutMediaQueueInList();
    }
    if (gChan && IsSpeaking(gChan)) {
        StopSpeech(gChan);
        return true;
    }
    return false;
}

// The File menu shows [ and ] as the keys of the previous and next script: while there is one to go to,
// in edit mode as while scrolling, they go there. Among the scripts of a queue or a folder they are script
// keys alone, a step past the first or the last going nowhere (the talent's text is not resized by a step
// too many); with no scripts to step through they make the text smaller and larger.
bool StepScriptByKey(SInt16 item) {
    MenuRef file = myMenus[kFileMenuSlot];
    if (!file) return false;
    if (!IsMenuItemEnabled(file, MenuItemIndex(item))) return CountScriptMenuItems() > 1 && !gSynciTunes;
    DoCommand(MakeMenuCommand(kFileMenuID, item));
    return true;
}

// Command without option: the rows are tried in order; some act and let later rows act as well.
void CommandKey(const PlatformEvent& event) {
    const bool shift = Held(event, shiftKey);
    const UInt8 character = event.charCode;
    const int key = std::toupper(event.charCode);
    if (key == ' ' && shift) return TogglePause();
    // Command-shift-return fires a missile from the star field's gunsight while the text scrolls (the
    // command-shift arrows steer).
    if (shift && (character == kReturnCharCode || character == kEnterCharCode) && gShow.mode == kScrollOn &&
        GetPref(gThePreferences, kPrefBackgroundKind) == kStarFieldBackground)
        return StarsLaunchMissle();
    if (shift && (key == 'E' || key == 'F' || key == 'L' || key == 'M')) {
        // The window a key opens is placed as the same item of the Windows menu places it.
        const PlacingShownWindows placing;
        DoCmdShiftFunction(char(key));
        return;
    }
    if (key == 'G' && shift && gDocument.mergeEntries.entries && gDocument.mergeEntries.entryCount > 0)
        MergeAgain();
    if ((key == ']' || key == '}') && shift) GoToReturnBookmark(1);
    // The macro editor's unsaved text is asked about before every window goes; Cancel keeps them all.
    if (key == 'W' && shift && ReadyToCloseMacroEditor()) CloseAllWindows();
    if (key == '.' && StopMediaByKey()) return;
    if (key == ',' && playingMovie) {
        finishAMovie();
        if (RegisteredWindowPtr(kMediaQueueWindowReference)) PutMediaQueueInList();
        return;
    }
    if (key == 'G') return FindWithoutDialog(&curEvent, nullptr);
    if (key == 'R') {
        // Compiles the macro being edited; without the editor the key does nothing.
        if (!RegisteredWindowPtr(kMacroEditorWindowReference)) return;
        CompileMacro(1, 1);
        CompileMacro(0, 1);
        return;
    }
    if (key == 'W') return CloseFrontWindowByKey();
    if (key == 'Z') return void(DoCommand(MakeMenuCommand(kEditMenuID, kUndoItem)));
    if (character == kBackspaceCharCode && gMacroRunning) return FinishAllMacros();
    if (key == '[' && !shift && StepScriptByKey(kPreviousScriptItem)) return;
    if (key == ']' && !shift && StepScriptByKey(kNextScriptItem)) return;
    if (key == '[' || key == '{') return void(DoCommand(MakeMenuCommand(kSizeMenuID, kSmallerItem)));
    if (key == ']' || key == '}') return void(DoCommand(MakeMenuCommand(kSizeMenuID, kLargerItem)));
    if (const SInt32 chosen = MenuKeyCommand(event)) return void(DoCommand(MenuCommand(chosen)));
    // Keys that stand for menu items the menus do not carry a key for.
    if (key == 'K') return void(DoCommand(MakeMenuCommand(kScrollMenuID, kScrollControlItem)));
    if (const SInt16 slot = DigitKeySlot(event.keyCode); slot >= 0)
        DoCommand(MakeMenuCommand(kBookmarksMenuID, SInt16(slot + 1)));
}

// Command-shift-arrows move the star field behind the text (by its offset from the centre).
void MoveStarField(UInt8 arrow) {
    if (GetPref(gThePreferences, kPrefBackgroundKind) != kStarFieldBackground) return;
    switch (arrow) {
    case kLeftArrowCharCode:
        gStarOffsetX += kStarFieldStep;
        break;
    case kRightArrowCharCode:
        gStarOffsetX -= kStarFieldStep;
        break;
    case kUpArrowCharCode:
        gStarOffsetY += kStarFieldStep;
        break;
    default:
        gStarOffsetY -= kStarFieldStep;
        break;
    }
}

void SetSpeedPreset(SInt32 amount) {
    gTimerRunning = false;
    SetScrollAmount(amount, 0);
    CalculateScrollDistance();
    MarkPrefsChanged();
    gTimerRunning = true;
}

// A shifted left or right arrow steps from a speed that shift's release brings back; only the first step
// of a run records it.
void RememberSpeedBeforeShift(const PlatformEvent& event, SInt32 speed) {
    if (!Held(event, shiftKey) || gArrowandShiftKeyFlag) return;
    gSpeedBeforeShiftKey = speed;
    gArrowandShiftKeyFlag = true;
}

void ShowDirection() {
    UpdateInfoRect(GetPref(gThePreferences, kPrefShowInformation), 1,
                   GetPref(gThePreferences, kPrefInfoShowsTimes));
}

// Jumps to the start of the line before (direction -1) or after (1) the line at the cue.
void JumpToNeighbourLine(SInt16 direction) {
    if (!ScrollWEHandle) return;
    const SInt32 line = WEOffsetToLine(GetScrollCuePositionCharacter(nullptr), ScrollWEHandle);
    SInt32 start = 0;
    SInt32 end = 0;
    if (direction < 0) {
        if (line <= 0) return;
        WEGetLineRange(line - 1, &start, &end, ScrollWEHandle);
    } else {
        if (line >= WECountLines(ScrollWEHandle) - 1) return;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        start = end;
    }
    const SInt32 distance = DistanceToLineAtCue(start);
    if (distance != 0) JumpScroll(distance);
}

// The prompter's keys while it scrolls and the text is not editable; false for keys it leaves to later.
bool ScrollModeKey(const PlatformEvent& event) {
    const UInt8 character = event.charCode;
    if (const SInt32 preset = SpeedPresetForDigit(character)) {
        SetSpeedPreset(preset);
        return true;
    }
    const bool shift = Held(event, shiftKey);
    const bool option = Held(event, optionKey);
    const bool command = Held(event, cmdKey);
    if (IsArrow(character) && shift && command) {
        MoveStarField(character);
        return true;
    }
    switch (character) {
    case kEscapeCharCode:
        StopScroll();
        return true;
    case kLeftArrowCharCode:
    case kRightArrowCharCode: {
        const SInt32 before = gWantScrollAmount;
        if (character == kLeftArrowCharCode)
            DoScrollSlower();
        else
            DoScrollFaster();
        RememberSpeedBeforeShift(event, before);
        return true;
    }
    case kUpArrowCharCode:
    case kDownArrowCharCode: {
        const SInt16 direction = character == kUpArrowCharCode ? -1 : 1;
        if (option && shift) {
            ScrollJumpToBookmark(direction);
        } else if (option) {
            JumpToNeighbourLine(direction);
        } else if (GetPref(gThePreferences, kPrefScrollDirection) != direction) {
            SetScrollAmount(gWantScrollAmount, direction);
            if (direction < 0 || GetPref(gThePreferences, kPrefMomentum)) MarkPrefsChanged();
            ShowDirection();
        }
        return true;
    }
    case ' ':
    case 'P':
    case 'p':
        TogglePause();
        return true;
    case 'B':
    case kDeleteCharCode:
        return true;
    case 'H':
    case 'h':
        ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
        return true;
    default:
        return false;
    }
}

// While scrolling with the text editable (or with the macro editor in front), option-arrows still jump.
bool EditableScrollKey(const PlatformEvent& event) {
    const UInt8 character = event.charCode;
    if (character == kEscapeCharCode) {
        StopScroll();
        return true;
    }
    // Paused, the note on the prompter names Space as the key that goes on, and so it is here too rather
    // than typing a space; while the text moves Space types like every other key.
    if (character == ' ' && gShow.paused &&
        !(event.modifiers & (cmdKey | optionKey | shiftKey | controlKey))) {
        TogglePause();
        return true;
    }
    if (!Held(event, optionKey) || (character != kUpArrowCharCode && character != kDownArrowCharCode))
        return false;
    const SInt16 direction = character == kUpArrowCharCode ? -1 : 1;
    if (Held(event, shiftKey))
        ScrollJumpToBookmark(direction);
    else
        JumpScroll(direction < 0 ? gScrollPixelSpace : -gScrollPixelSpace);
    return true;
}

// Home, End, Page Up and Page Down move a view: the macro editor's while it has the keyboard, else the
// front document window's, else the front tool window's.
void PageKey(const PlatformEvent& event) {
    const WindowEntry* target = nullptr;
    const WindowPtr front = FrontNonFloatingWindow();
    if (MacroEditorHasKeys()) {
        target = RegisteredWindow(kMacroEditorWindowReference);
    } else if (!front) {
        target = RegisteredWindow(kPrompterWindowReference);
    } else if (const WindowEntry* document = RegisteredWindowOf(front); document && document->pageKey) {
        target = document;
    } else {
        target = RegisteredWindowOf(FrontWindow());
    }
    if (target && target->pageKey) target->pageKey(event.charCode, Held(event, optionKey));
}

void ToggleFullScreen() {
    const SInt16 full = GetPref(gThePreferences, kPrefFullScreen) ? 0 : 1;
    ChangePref(kPrefFullScreen, full);
    if (full)
        SetScrollWindowToFullScreen(GetPref(gThePreferences, kPrefSeparateEditWindow) == 0);
    else
        SetScrollWindowToNormal();
}

// F3 starts the script from the top, forwards.
void StartFromTheTop() {
    if (gWantScrollDir != 1 || GetPref(gThePreferences, kPrefScrollDirection) != 1) {
        gWantScrollDir = 1;
        gSaveScrollDir = 1;
        ChangePref(kPrefScrollDirection, 1);
    }
    ScrollScrollThisMuch(SInt32(-gScrollCurrentPos), 0);
    if (gShow.mode != kScrollOn) {
        StartScroll(1);
        if (GetPref(gThePreferences, kPrefPositionsFromCue))
            ScrollScrollThisMuch(-GetCueScrollRectPosition(), 0);
    } else {
        // A start from the top counts the time scrolled from nothing, as a new scroll does.
        RestartTextMovingCount(TickCount());
    }
}

void FunctionKey(const PlatformEvent& event) {
    switch (event.keyCode) {
    case kKeyF3: {
        // The scroll monitor the show opens is placed as F2 places it.
        const PlacingShownWindows placing;
        return StartFromTheTop();
    }
    case kKeyF5: {
        const PlacingShownWindows placing;
        return OpenNonverbalWindow();
    }
    case kKeyF6:
        return CloseNonverbalWindow();
    case kKeyF2:
        // F2 starts the scroll from edit mode and ends it while scrolling.
        DoCommand(MakeMenuCommand(kScrollMenuID, gShow.mode ? kEditModeItem : kScrollItem));
        return;
    case kKeyF10:
        // F10 opens the first menu of the bar, from where the arrows reach every command.
        OpenMenuBarMenuByKey(0);
        return;
    default:
        return;
    }
}

// Function keys while the nonverbal text is typed: F5 brings its window forward and F2 starts the scroll.
void NonverbalFunctionKey(const PlatformEvent& event) {
    const PlacingShownWindows placing;
    switch (event.keyCode) {
    case kKeyF3:
        return StartFromTheTop();
    case kKeyF5:
        ShowWindow(RegisteredWindowPtr(kNonverbalWindowReference));
        SelectWindow(RegisteredWindowPtr(kNonverbalWindowReference));
        SetPort(GetWindowPort(RegisteredWindowPtr(kNonverbalWindowReference)));
        return;
    case kKeyF6:
        return CloseNonverbalWindow();
    case kKeyF2:
        if (gShow.mode != kScrollOn) StartScroll(1);
        return;
    default:
        return;
    }
}

// Whether the open nonverbal window, its text not yet moved to the display place, takes the key. During a
// show the window in sight takes only the keys pressed in it: with the keys in the prompter, Space pauses
// the show. Kept out of sight (the cues typed unseen while the script scrolls full screen), it takes them
// all.
bool CueWindowTakesKeys(const PlatformEvent& event) {
    if (!RegisteredWindowPtr(kNonverbalWindowReference) || !NonverbalWEHandle ||
        NonverbalWindowAtDisplayPlace())
        return false;
    return !(gShow.mode && IsWindowVisible(RegisteredWindowPtr(kNonverbalWindowReference)) &&
             event.window != RegisteredWindowPtr(kNonverbalWindowReference));
}

// Until its text is moved to the display place, the open nonverbal window takes the typed keys; return
// or enter moves it there. The moving keys go on to the general stage. False for keys it leaves.
bool NonverbalTypingKey(const PlatformEvent& event) {
    if (!CueWindowTakesKeys(event)) return false;
    const UInt8 character = event.charCode;
    switch (character) {
    case kNullCharCode:
    case kHelpCharCode:
    case kBellCharCode:
    case kTabCharCode:
    case kLineFeedCharCode:
    case kDeleteCharCode:
        return true;
    case kEnterCharCode:
    case kReturnCharCode:
        MoveNonverbalToDisplayPosition(false);
        MoveNonverbalToDisplayPosition(true);
        return true;
    case kEscapeCharCode:
        // Escape is not typed: it ends the scroll, or closes the window, as it does elsewhere.
        return false;
    case kFunctionKeyCharCode:
        NonverbalFunctionKey(event);
        return true;
    case kHomeCharCode:
    case kEndCharCode:
    case kPageUpCharCode:
    case kPageDownCharCode:
        return false;
    default:
        if (IsArrow(character)) return false;
        TypeIntoNonverbalText(character, event.modifiers);
        return true;
    }
}

// Option (Alt) with a letter opens the menu of the bar whose title has that letter underlined, and never
// types: the menus are reached from the keyboard as on any desktop. While the prompter scrolls, the letters
// it gives a meaning to whatever the modifiers (pause, back to the top) keep it.
bool MenuLetterKey(const PlatformEvent& event) {
    if (!Held(event, optionKey) || Held(event, cmdKey | controlKey)) return false;
    // A character beyond ASCII is typed by a layout's third level (AltGr), not chosen from the menus.
    if (event.charCode >= 0x80) return false;
    const char letter = MenuLetterOfKey(event.charCode, event.keyCode);
    if (letter == 0) return false;
    if (gShow.mode == kScrollOn && !MacroEditorHasKeys() && ScrollModeKey(event)) return true;
    OpenMenuBarMenuByKey(letter);
    return true;
}

// A character typed with option (Alt) is dropped: Alt keys choose menus, set bookmarks and move, and none
// of them types into a text.
bool TypedWithOption(const PlatformEvent& event, UInt8 character) {
    // Accented letters and signs beyond ASCII come with that modifier on layouts that type them with AltGr:
    // those are typed.
    return Held(event, optionKey) && character >= ' ' && character < 0x80 && character != kDeleteCharCode;
}

// While the prompter only scrolls, the edit window in front takes no typing (Scroll with Editable Text does,
// and its title says so): a key that would type there beeps, rather than reach the prompter unseen, where a
// space would pause or start the scroll.
bool TypingRefusedByEditWindow(const PlatformEvent& event) {
    if (gShow.mode != kScrollOn || !RegisteredWindowPtr(kEditWindowReference) ||
        FrontNonFloatingWindow() != RegisteredWindowPtr(kEditWindowReference))
        return false;
    if (Held(event, cmdKey | optionKey) || MacroEditorHasKeys()) return false;
    const UInt8 c = event.charCode;
    if (c < ' ' && c != kReturnCharCode && c != kEnterCharCode && c != kBackspaceCharCode) return false;
    SysBeep(1);
    return true;
}

// Typing: the script's views take typed keys in edit mode (and while the text scrolls editable) when the
// script has the keyboard; elsewhere typed keys are dropped.
void TypedKey(const PlatformEvent& event, UInt8 character) {
    if (!ScriptHasKeys() || TypedWithOption(event, character)) return;
    const bool editing = gEditOn != 0 || gShow.mode != kScrollOn;
    if (!editing) return;
    // A key the answer keeps the times for is dropped.
    if (!CustomTimesMayGo()) return;
    const WindowPtr front = FrontNonFloatingWindow();
    if (!front || front == ScrollWindow()) {
        if (!gDisableScrollKeys) TypeIntoPrompterText(event, character);
    } else if (front == RegisteredWindowPtr(kEditWindowReference)) {
        TypeIntoEditWindowText(event, character);
    }
}

// Home, End and the page keys move the caret, as in any editor, in a text view that takes typing; shift
// extends the selection and command goes to the text's ends. While the prompter scrolls they go on moving
// its view unless shift or command asks for the caret, and with option they keep placing the caret where
// they move the view.
bool PageKeyMovesCaret(const PlatformEvent& event) {
    if (Held(event, optionKey)) return false;
    if (MacroEditorHasKeys()) return true;
    if (gEditOn == 0 && gShow.mode == kScrollOn) return false;
    const WindowPtr front = FrontNonFloatingWindow();
    if (front && front == RegisteredWindowPtr(kEditWindowReference)) return true;
    if (front && front != ScrollWindow()) return false;
    return gShow.mode == kScrollOff || Held(event, shiftKey | cmdKey);
}

// Keys that reach the general stage, by character code.
void GeneralKey(const PlatformEvent& event) {
    UInt8 character = event.charCode;
    switch (character) {
    case kNullCharCode:
    case kHelpCharCode:
    case kBellCharCode:
    case kLineFeedCharCode:
        return;
    case kHomeCharCode:
    case kEndCharCode:
    case kPageUpCharCode:
    case kPageDownCharCode:
        if (!PageKeyMovesCaret(event)) return PageKey(event);
        break;
    case kEnterCharCode:
        character = kReturnCharCode;
        break;
    case kTabCharCode:
        if (gShow.mode) return ToggleFullScreen();
        break;
    case kFunctionKeyCharCode:
        return FunctionKey(event);
    case kEscapeCharCode:
        // Escape ends the scroll. In edit mode it closes the tool window with the keys; with the keys in
        // the prompter it stops the media that play (a looping movie of the media queue would go on for
        // ever), and when nothing plays it closes the tool window in front.
        if (gShow.mode)
            StopScroll();
        else if (KeysWindow() != kPrompterWindowReference && CloseFrontWindowByEscape())
            return;
        else if (MediaPlaying())
            StopMediaByKey();
        else
            CloseFrontWindowByEscape();
        return;
    default:
        break;
    }
    TypedKey(event, character);
}

void RecordKey(const PlatformEvent& event) {
    gUpdateWindowBounds = 0;
    gNothingHappened = 0;
    curEvent.what = keyDown;
    curEvent.message = event.charCode | (UInt32(event.keyCode) << 8);
    curEvent.when = TickCount();
    curEvent.where = Point{0, 0};
    curEvent.modifiers = event.modifiers;
    stopEvent = curEvent;
    gLastKeyPressed = event.charCode;
}

// The tool window Escape closes on air: the one it was pressed in, else the one handed the keys while the
// prompter kept the focus. Not the scroll monitor, a view of the show: Escape there ends it, as in the
// prompter.
const WindowEntry* WindowEscapeClosesOnAir(const PlatformEvent& event) {
    const WindowReference keys = KeysWindow();
    const WindowEntry* entry = event.window && event.window != ScrollWindow()
                                   ? RegisteredWindowOf(event.window)
                               : keys != kPrompterWindowReference ? RegisteredWindow(keys)
                                                                  : nullptr;
    const bool closes = entry && entry->closedByEscape && entry->close;
    return closes && entry->reference != kScrollMonitorWindowReference ? entry : nullptr;
}

} // namespace

bool IsMovementKey(UInt8 character) {
    return IsArrow(character) || IsPageKey(character);
}

void MacroEditorKey(const PlatformEvent& event) {
    const UInt8 character = event.charCode;
    if ((event.modifiers & cmdKey) && !IsMovementKey(character)) {
        static constexpr struct {
            char key;
            SInt16 item;
        } kEditKeys[] = {
            {'A', kSelectAllItem}, {'C', kCopyItem}, {'X', kCutItem}, {'V', kPasteItem}, {'Z', kUndoItem}};
        for (const auto& edit : kEditKeys)
            if (std::toupper(character) == edit.key) MacroEditorEditCommand(edit.item);
        return;
    }
    // With option the page keys move the editor's view and put the caret in it.
    if (IsPageKey(character) && Held(event, optionKey)) return PageKey(event);
    TypeIntoMacroEditor(event, character == kEnterCharCode ? UInt8(kReturnCharCode) : character);
}

OSStatus DoKeyDown(const PlatformEvent& event) {
    RecordKey(event);
    ForgetStaleFunctionsSearchFocus();
    if (TapSyllableKey(event)) return noErr;
    const UInt8 character = event.charCode;
    const bool command = Held(event, cmdKey);
    const bool option = Held(event, optionKey);
    // Escape, the key tried first, ends running macros whatever window is in front (a tool window with
    // the keyboard too), and then ends the scroll if the text scrolls, but closes no window: the press was
    // for the macros. A dialog that is up keeps it for itself and stops the macro that opened it.
    // Ctrl+Backspace ends them and does nothing else.
    if (gMacroRunning && gInModal == 0) {
        if (character == kEscapeCharCode && !command) {
            FinishAllMacros();
            if (!gShow.mode) return noErr;
        }
        if (character == kBackspaceCharCode && command) {
            FinishAllMacros();
            return noErr;
        }
    }
    if (MenuLetterKey(event)) return noErr;
    // The window with the keyboard gets every key it can use before the menus see it: select all, copy
    // and paste in a field act on the field, never on the script.
    if (const WindowEntry* keys = RegisteredWindow(KeysWindow());
        keys && keys->key && keys->wantsKey && keys->wantsKey(event)) {
        keys->key(event);
        return noErr;
    }
    if (command && !IsMovementKey(character)) {
        // Menu key equivalents are looked up in menus that are up to date.
        ConsistifyMenus();
        if (option)
            CommandOptionKey(event);
        else
            CommandKey(event);
        return noErr;
    }
    if (option && !command) {
        const SInt16 slot = OptionDigitBookmarkSlot(character, event.keyCode);
        if (slot >= 0) {
            SetBookmark(slot, -1, 1);
            return noErr;
        }
    }
    if (NonverbalTypingKey(event)) return noErr;
    if (TypingRefusedByEditWindow(event)) return noErr;
    // On air too, Escape closes the tool window the operator works in, and the show goes on behind it.
    if (gShow.mode && character == kEscapeCharCode && !command)
        if (const WindowEntry* working = WindowEscapeClosesOnAir(event);
            working && CloseRegisteredWindow(working->reference))
            return noErr;
    if (gShow.mode == kScrollOn && !MacroEditorHasKeys()) {
        if (ScrollModeKey(event)) return noErr;
    } else if (gShow.mode && EditableScrollKey(event)) {
        return noErr;
    }
    GeneralKey(event);
    return noErr;
}
