// DoCommand: one menu command from the menu bar, a key equivalent, the toolbar or a macro, carried out or
// deferred to the timer when it would replace a script that has unsaved changes.
#include "prefs/prefs_changed.h"
#include "session/commands.h"

#include "ebook/ebook_windows.h"
#include "effects/effect_windows.h"
#include "foundation/app_paths.h"
#include "foundation/file_dialogs.h"
#include "foundation/modal_run.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "media/live_capture.h"
#include "media/media_windows.h"
#include "media/music_player_control.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/web.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_control.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/window_dialogs.h"
#include "session/handed_files.h"
#include "session/macro_state.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/preset_answers.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/desktop_events.h"
#include "shell/file_opening.h"
#include "shell/handed_files.h"
#include "shell/held_queue_scripts.h"
#include "shell/kept_line.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/opened_tool_windows.h"
#include "shell/periodic_timer.h"
#include "shell/preferences_dialog.h"
#include "shell/queue_save_question.h"
#include "shell/script_documents.h"
#include "shell/script_steps.h"
#include "shell/scroll_tick.h"
#include "shell/shell_services.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/spelling_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr SInt16 kNotDone = -1;

bool ShiftHeld() {
    return curEvent.modifiers & shiftKey;
}
bool OptionHeld() {
    return curEvent.modifiers & optionKey;
}
bool ControlHeld() {
    return curEvent.modifiers & controlKey;
}

void TogglePref(PrefShort field) {
    ChangePref(field, GetPref(gThePreferences, field) ? 0 : 1);
}

// Menus whose items are tested for being enabled before they run; the scripts menus, the built-in sets
// and the spelling menus are not.
bool TestedForEnabling(SInt16 menu) {
    return (menu >= kAppleMenuID && menu <= kWindowsMenuID) || menu == kScrollMenuID ||
           menu == kBookmarksMenuID || (menu >= kRecentFilesMenuID && menu <= kColorMenuID) ||
           menu == kUserSetsMenuID || (menu >= kMacroMenuID && menu <= kBookmarkToolsMenuID) ||
           menu == kWindowListMenuID;
}

// A command that would replace the text (and with `queue` the queue) waits for the save questions while
// there are unsaved changes: the timer's slot 0 asks them and issues the command again.
bool DeferForSaveQuestions(SInt16 menu, SInt16 item, bool text, bool queue) {
    if (text && gDocument.changed) gNeedToCheckText = true;
    if (queue && (gQueueIsDirty || !gHeldQueueScripts.empty())) gNeedToCheckQueue = true;
    if (!gNeedToCheckText && !gNeedToCheckQueue) return false;
    gSavedMid = menu;
    gSavedMitem = item;
    gSaveAutoDialogAnswer = menu == kRecentFilesMenuID ? SInt16(0) : gAutoDialogAnswer;
    // During a show it waits for the show to stop, named where the operator looks.
    if (ChoiceWaitsForShowEnd()) ShowWhatWaits();
    return true;
}

void StopScrollingIfOn() {
    if (gShow.mode) StopScroll();
}

// The script named by a scripts-menu item becomes the current one and is shown.
void MakeScriptCurrent(SInt16 item) {
    CheckScriptMenuItem(SInt16(gDocument.currentScriptItem));
    SetDocumentCurrentScriptItem(item);
    CheckScriptMenuItem(item);
    SetDocumentCurrentScript(GetScriptMenuItemText(item));
    // A folder's documents are files of their own: the one chosen is read, and later saved, by its name.
    // A queue's element and a resource script's text are found by their number.
    if (!gQueue && gDocument.isTextFile == kTextDocument) {
        SetDocumentName(gDocument.currentScript);
        SetDocumentFileName(gDocument.currentScript);
    }
    EnableWhenSelect();
    RegisterQueueElement(SInt16(item - 1));
    ShowText(item);
}

SInt32 AppleMenuCommand(SInt16 item) {
    switch (item) {
    case kAboutItem:
        DoAbout(kAboutBox);
        return 0;
    case kManualItem:
        // The manual is the instructions, with their contents, in the help window.
        ShowInstructionsInHelp();
        return kNotDone;
    default:
        return kNotDone;
    }
}

SInt32 ScriptsMenuCommand(SInt16 item);

// A step waits, when it must, as the script it goes to chosen from the scripts menu: a step pressed while
// one waits goes on from the script that one goes to, so that every press counts once and in order.
SInt32 StepScript(SInt16 step) {
    const SInt16 waiting = gSavedMid == kDocumentScriptsMenuID ? gSavedMitem : SInt16(0);
    const SInt16 target =
        ScriptStepTarget(SInt16(gDocument.currentScriptItem), waiting, step, CountScriptMenuItems());
    if (target == 0) return waiting ? 0 : kNotDone;
    if (waiting && target == gDocument.currentScriptItem) {
        // Stepped back to the script on air: nothing waits any more.
        gSavedMid = 0;
        gSavedMitem = 0;
        gNeedToCheckText = false;
        ShowWhatWaits();
        return 0;
    }
    return ScriptsMenuCommand(target);
}

// Revert to Saved throws away the changes made since the last save: with changes not saved it asks first,
// Cancel the default. The changes are the operator's, so the operator answers, whether the menu or a
// running macro reverts and whatever answer the macro has set.
bool RevertConfirmed() {
    if (!gDocument.changed) return true;
    if (const SInt16 preset = PresetAnswerFor(kRevertQuestion); preset != 0)
        return preset == kRevertQuestionRevertItem;
    ModalRun run(kRevertQuestion);
    DialogPtr dialog = run.Dialog();
    if (!dialog) return false;
    SetDialogDefaultItem(dialog, kRevertQuestionCancelItem);
    if (!gDocument.outName.empty()) SetDialogItemTextUtf8(dialog, kRevertQuestionNameItem, gDocument.outName);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        if (item == kRevertQuestionRevertItem) return true;
        if (item == kRevertQuestionCancelItem) return false;
    }
}

SInt32 Revert() {
    if (!RevertConfirmed()) return kNotDone;
    return ReloadScriptFromDisk() ? 0 : kNotDone;
}

SInt32 FileMenuCommand(SInt16 item) {
    switch (item) {
    case kNewItem:
        // A link's new document asks about unsaved changes there and then, as its open does, and a cancel
        // leaves the script as it is.
        if (gLinkCommandRunning) return ReadyToReplaceText() && ReadyToReplaceQueue() ? DoNewDocument() : 0;
        if (DeferForSaveQuestions(kFileMenuID, item, true, true)) return kNotDone;
        return DoNewDocument();
    case kOpenItem: {
        const std::string file = gGlobalSpecPtr ? *gGlobalSpecPtr : std::string();
        // A named file that cannot become the script is refused before the save questions: nothing would
        // be replaced.
        if (!file.empty() && RefuseFileThatCannotBeScript(file)) return kNotDone;
        if (!gDontCheckSaveStatus && DeferForSaveQuestions(kFileMenuID, item, true, true)) return kNotDone;
        // The open dialog leaves the show running: it stops once a script is chosen in it.
        if (!gDontCheckSaveStatus && !file.empty()) {
            StopScrollingIfOn();
            StoreUndoInfo(15);
        }
        DoOpen(file);
        return 0;
    }
    case kOpenRecentItem:
        return 0;
    case kInsertTextItem:
        DoInsertText(std::string());
        return 0;
    case kSaveItem:
        if (ShiftHeld())
            DoSaveInstant();
        else
            DoSave(kSaveScript);
        return 0;
    case kSaveSwappedItem:
        gSaveAsWordSwapFlag = true;
        return FileMenuCommand(kSaveItem);
    case kSaveOptionsItem:
        DoSaveOptionsDialog();
        return 0;
    case kNewQueueItem:
        // The new queue shows its script read again from the file: the text's changes are asked about too.
        if (DeferForSaveQuestions(kFileMenuID, item, true, true)) return kNotDone;
        DoNewQueue();
        return 0;
    case kOpenIntoQueueItem:
        if (!gQueue) return kNotDone;
        DoOpenIntoQueue();
        return 0;
    case kSaveQueueItem:
        DoSaveQueue(1);
        return 0;
    case kEditQueueItem:
        DoQueueDialog();
        return 0;
    case kPreviousScriptItem:
        // Linked to the music player, the script steps are the player's track steps.
        if (gSynciTunes) return ControliTunes(2), 0;
        return StepScript(-1);
    case kNextScriptItem:
        if (gSynciTunes) return ControliTunes(1), 0;
        return StepScript(1);
    case kReturnBookmarkItem:
        GoToReturnBookmark(1);
        return kNotDone;
    case kRevertItem:
        return Revert();
    case kPageSetupItem:
        DoPageSetup();
        return 0;
    case kPrintItem:
        DoPrint(gForceCommandFromMacro);
        return 0;
    case kQuitItem:
        gQuitting = true;
        // The questions the quit asks come from the timer, once the command is over: a macro's answer to
        // them is kept for then, as for a command held back by the questions.
        gSaveAutoDialogAnswer = gAutoDialogAnswer;
        StopLiveCapture();
        return 0;
    default:
        return kNotDone;
    }
}

// The window whose row names the menu item, null for none.
const WindowEntry* WindowOfMenuItem(SInt16 menu, SInt16 item) {
    for (const WindowEntry& entry : gWindowEntries) {
        if (entry.reference == kNoWindowReference) continue;
        for (const WindowMenuItem& named : {entry.menuItem, entry.otherMenuItem})
            if (named.menu == menu && named.item == item) return &entry;
    }
    return nullptr;
}

// A window's menu item opens it; while it is open, the item closes it or brings it forward as its row
// says.
SInt32 WindowMenuItemChosen(const WindowEntry& entry) {
    if (entry.menuStep) return entry.menuStep();
    const WindowPtr window = GetWindowByReference(entry.reference, true);
    bool close = false;
    if (window && entry.menuAction == WindowMenuAction::kClosesWhenShown) close = IsWindowVisible(window);
    if (window && entry.menuAction == WindowMenuAction::kClosesInFront) close = FrontWindow() == window;
    if (close)
        CloseRegisteredWindow(entry.reference);
    else
        OpenRegisteredWindow(entry.reference);
    return entry.menuItemNotDone ? kNotDone : 0;
}

SInt32 WindowsMenuCommand(SInt16 item) {
    switch (item) {
    case kCueMarkerItem: {
        TogglePref(kPrefCueMarkerShown);
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
        if (ScrollWindow()) InvalWindowRect(ScrollWindow(), &gCueRect);
        gWaitingForUpdate = true;
        return 0;
    }
    case kInstructionsItem:
        ToggleInstructions();
        return kNotDone;
    case kTabRulerItem: {
        gTabBarShowing = !gTabBarShowing;
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(RectWidth(content), RectHeight(content));
        // The edit window shows the same bar above its text.
        if (RegisteredWindowPtr(kEditWindowReference)) NewEditWindowSize(0, 0);
        gWaitingForUpdate = true;
        MarkPrefsChanged();
        return 0;
    }
    case kMirrorItem:
        TogglePref(kPrefMirror);
        return 0;
    case kFlipItem:
        TogglePref(kPrefFlip);
        return 0;
    case kWindowsTurnLeftItem:
        ChangePref(kPrefRotation, GetPref(gThePreferences, kPrefRotation) == -1 ? 0 : -1);
        return 0;
    case kWindowsTurnRightItem:
        ChangePref(kPrefRotation, GetPref(gThePreferences, kPrefRotation) == 1 ? 0 : 1);
        return 0;
    default:
        return kNotDone;
    }
}

// The blank lines that let the text loop go in or out at both of its ends on air: the line at the cue
// stays there, moved by as many characters as went in or out before it.
void ChangeLoopingTextOnAir(bool on) {
    const SInt32 cue = ScrollWEHandle ? GetScrollCuePositionCharacter(nullptr) : -1;
    const SInt32 before = ScrollWEHandle ? WEGetTextLength(ScrollWEHandle) : 0;
    on ? AddScrollLoopingText() : RemoveScrollLoopingText();
    if (cue < 0 || !ScrollWEHandle) return;
    const SInt32 atStart = (WEGetTextLength(ScrollWEHandle) - before) / 2;
    ScrollLineToCue(std::max<SInt32>(cue + atStart, 0), 0);
}

SInt32 ScrollMenuCommand(SInt16 item) {
    switch (item) {
    case kEditModeItem:
        if (gShow.mode) StartEdit();
        return 0;
    case kScrollItem:
        if (gShow.mode != kScrollOn) StartScroll(1);
        return 0;
    case kScrollEditableItem:
        if (gShow.mode != kScrollOnEditable) StartScroll(3);
        return 0;
    case kLoopingItem: {
        const SInt16 on = GetPref(gThePreferences, kPrefLoopingText) ? 0 : 1;
        ChangePref(PrefChange::kCallerMarks, kPrefLoopingText, on);
        ChangePref(PrefChange::kCallerMarks, kPrefMusicLoops, on);
        if (gShow.mode) ChangeLoopingTextOnAir(on != 0);
        MarkPrefsChanged();
        return 0;
    }
    case kScrollControlItem:
        DoScrollControl();
        return 0;
    case kMarkCharacterItem:
        GetMarkCharacter();
        return 0;
    case kPauseToggleItem:
        // Toggled by what was asked last: a pause asked for while the speed ramps down is resumed at once.
        if (gShow.mode) gShow.paused ? PauseOff(0) : PauseOn();
        return 0;
    case kSavePictureSequenceItem:
        DoSavePictureSequence(4);
        return 0;
    case kSaveMovieItem:
        DoSaveMovie(5);
        return 0;
    case kSpeakItem:
        if (!gChan) return kNotDone;
        StartSpeakingSelected(-1, -1, kSpeakScript);
        return 0;
    case kSpeakWhileScrollingItem: {
        const SInt32 on = GetPref(gThePreferences, kPrefSpeakSelections) ? 0 : 1;
        ChangePref(PrefChange::kCallerMarks, kPrefSpeakSelections, on);
        if (on) {
            gSelectedSpeakStart = gSelectedSpeakEnd = 0;
        } else if (gChan) {
            StopSpeech(gChan);
        }
        MarkPrefsChanged();
        return 0;
    }
    case kMusicItem:
        if (OptionHeld() && gTheMusic) {
            gTheMusic = CloseTheMusic(gTheMusic);
            CreateWindowName(0);
        } else {
            DoOpenMusic();
        }
        return 0;
    case kLinkMusicPlayerItem:
        if (gSynciTunes) {
            UnlinkMusicPlayer();
        } else {
            gSynciTunes = initiTunes();
        }
        return kNotDone;
    default:
        return kNotDone;
    }
}

SInt32 BookmarksMenuCommand(SInt16 item) {
    // The running clock stands still while a bookmark command works.
    const bool clockWasRunning = gShow.mode && gTimerRunning;
    if (clockWasRunning) StopTimer();
    SInt32 result = 0;
    const SInt16 slot = SInt16(item - 1);
    if (ControlHeld()) {
        Str255 name = {0};
        if (ScrollWEHandle) {
            SInt32 start = 0, end = 0;
            WEGetSelection(&start, &end, 0, ScrollWEHandle);
            Handle text = WEGetText(ScrollWEHandle);
            const SInt32 length = std::min<SInt32>(end - start, 63);
            if (text && length > 0) {
                name[0] = UInt8(length);
                std::memcpy(name + 1, *text + start, size_t(length));
            }
        }
        SetBookmarkName(slot, name);
        SetBookmarkMenuItem(GetBookmarkOffset(slot), item, 0);
        SetBookmarkListText(slot);
        MarkDocumentChanged();
    } else if (OptionHeld()) {
        if (gBookmarkList) UnsetBookmark(slot);
    } else {
        result = item > gNumBookmarks || !GoToBookmark(slot) ? kNotDone : 0;
    }
    if (clockWasRunning) StartTimer();
    return result;
}

SInt32 ScriptsMenuCommand(SInt16 item) {
    if (item == gDocument.currentScriptItem) return 0;
    if (item < 1 || item > CountScriptMenuItems()) return kNotDone;
    // On air a queue's script changed on air is held and the show goes on to the one chosen; off air a script
    // chosen from any of the scripts menus waits, when it must, as the document's.
    if (gShow.mode != kScrollOff && gQueue && !HoldChangedQueueScript()) return kNotDone;
    if (DeferForSaveQuestions(kDocumentScriptsMenuID, item, true, false)) return kNotDone;
    if (ScrollWEHandle) ScrollScrollToCharacter(0, 0);
    MakeScriptCurrent(item);
    return 0;
}

SInt32 WindowListCommand(SInt16 item) {
    WindowPtr window = item == kWindowListPrompterItem ? ScrollWindow() : nullptr;
    if (item > kWindowListPrompterItem && item - 1 < SInt16(gWindowList.size()))
        window = gWindowList[size_t(item - 1)];
    if (window) {
        ShowWindow(window);
        SelectWindow(window);
    }
    return kNotDone;
}

// While a transformed text scrolls, the dialog works on the document's own text and the scroll takes up
// the new settings afterwards.
SInt32 PreferencesCommand() {
    SuspendScroll();
    DoPreferences();
    ResumeScroll();
    return 0;
}

SInt32 Dispatch(SInt16 menu, SInt16 item) {
    if (const WindowEntry* window = WindowOfMenuItem(menu, item)) return WindowMenuItemChosen(*window);
    switch (menu) {
    case kAppleMenuID:
        return AppleMenuCommand(item);
    case kFileMenuID:
        return FileMenuCommand(item);
    case kEditMenuID:
        if (item == kPreferencesItem) return PreferencesCommand();
        if (item == kSaveSettingsAsSetItem || item == kDeleteSettingsSetItem || item == kSaveSettingsNowItem)
            return DoSetEditCommand(item);
        return DoEditCommand(menu, item);
    case kCopySpecialMenuID:
    case kPasteSpecialMenuID:
    case kSelectionMenuID:
    case kBookmarkToolsMenuID:
    case kTextTransformsMenuID:
        return DoEditCommand(menu, item);
    case kStyledTextMenuID:
        return 0;
    case kFontMenuID:
    case kSizeMenuID:
    case kStyleMenuID:
    case kColorMenuID:
    case kJustificationMenuID:
    case kUserSetsMenuID:
    case kBuiltInSetsMenuID:
        return DoFormatCommand(menu, item);
    case kWindowsMenuID:
        return WindowsMenuCommand(item);
    case kScrollMenuID:
        return ScrollMenuCommand(item);
    case kBookmarksMenuID:
        return BookmarksMenuCommand(item);
    case kDocumentScriptsMenuID:
    case kQueueScriptsMenuID:
    case kScriptsMenuID:
        return ScriptsMenuCommand(item);
    case kRecentFilesMenuID:
        if (item > CountRecentFiles()) {
            TryToFindMissingFiles();
            return 0;
        }
        if (DeferForSaveQuestions(menu, item, true, true)) return kNotDone;
        // A file that has gone (or a damaged queue) leaves the script as it was, unsaved changes and all.
        return LoadRecentFile(SInt16(item - 1)) ? 0 : kNotDone;
    case kWindowListMenuID:
        return WindowListCommand(item);
    case kMacroMenuID:
    case kMacroFilesMenuID:
        return DoMacroMenuCommand(menu, item, OptionHeld());
    case kFindToolsMenuID:
        return kNotDone;
    case kSpellingDictionariesMenuID:
        return ChooseSpellCheckDictionary(item);
    case kSpellingMenuID:
    case kSpellingOptionsMenuID:
        return DoSpellingMenuCommand(menu, item);
    default:
        return kNotDone;
    }
}

// The bytes of a text the engine holds.
std::string TextOf(Handle text, SInt32 length) {
    if (!text || length <= 0) return {};
    return std::string(*text, size_t(std::min<SInt64>(length, GetHandleSize(text))));
}

} // namespace

bool ReloadScriptFromDisk() {
    // On air the show goes on with the file's text: the line the talent reads stays at the cue, found by
    // its words in the text read again, and the text keeps moving or stays paused as it was.
    const bool onAir = gShow.mode != kScrollOff;
    if (onAir) SuspendScroll();
    const SInt32 cue = onAir && ScrollWEHandle ? GetScrollCuePositionCharacter(nullptr) : -1;
    const std::string before =
        cue >= 0 ? TextOf(WEGetText(ScrollWEHandle), WEGetTextLength(ScrollWEHandle)) : "";
    StoreUndoInfo(15);
    const SInt32 current = gDocument.currentScriptItem;
    SetDocumentCurrentScriptItem(-1);
    const bool read = GetText(SInt16(current));
    if (read) {
        SetDocumentCurrentScriptItem(current);
        PutScrollTextInBox(true);
        MeasureScriptTextIfLaidOut();
        ClearDocumentChanged();
        ForgetLetGoText();
    }
    if (onAir && read) {
        if (RegisteredWindowPtr(kScrollMonitorWindowReference)) PutScrollMonitorTextInBox();
        if (GetPref(gThePreferences, kPrefSeparateEditWindow) != 0) PutEditTextInBox();
        AwaitEndOfText();
        if (cue >= 0 && ScrollWEHandle) {
            const std::string after = TextOf(WEGetText(ScrollWEHandle), WEGetTextLength(ScrollWEHandle));
            ScrollLineToCue(KeptPlaceInText(before, cue, after), 0);
        }
    }
    if (onAir) ResumeScroll();
    return read;
}

SInt32 ShellSide::DoCommand(MenuCommand command) {
    const SInt16 menu = CommandMenu(command);
    const SInt16 item = CommandItem(command);
    stopEvent.what = keyDown;
    if (!gForceCommandFromMacro) {
        if (!(menu == kEditMenuID && item == kUndoItem) && gTrickingMenu == 0 && menu != 0) {
            gLasttheMenu = menu;
            gLasttheItem = item;
        }
        if (TestedForEnabling(menu)) {
            MenuRef ref = MenuResToMenuRef(menu);
            if (ref && !IsMenuItemEnabled(ref, MenuItemIndex(item))) return kNotDone;
        }
    }
    SInt32 result = kNotDone;
    {
        // The tool windows the command shows are placed apart from the others as it ends.
        const PlacingShownWindows placing;
        if (menu >= kAppleMenuID && menu <= kSpellingOptionsMenuID) result = Dispatch(menu, item);
    }
    // A document loaded by these commands stays unsaved only when it was opened with its changes.
    const bool loadedDocument = (menu == kFileMenuID && (item == kPreviousScriptItem ||
                                                         item == kNextScriptItem || item == kRevertItem)) ||
                                menu == kRecentFilesMenuID;
    if (loadedDocument && result == 0) {
        SettleOpenedDocument();
        ForgetLetGoText();
    } else if (loadedDocument) {
        KeepLetGoTextUnsaved();
    }
    return result;
}
