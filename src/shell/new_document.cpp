// The new document: everything the old script carried goes, and an empty untitled script takes its place
// in the prompter.
#include "foundation/window_registry.h"
#include "shell/command_parts.h"

#include "foundation/program_strings.h"
#include "foundation/word_line_arrays.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/script_measures.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_engine.h"
#include "session/macro_state.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "shell/desktop_events.h"
#include "shell/menus.h"
#include "shell/mode_steps.h"
#include "shell/mode_switching.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "shell/scroll_tick.h"
#include "shell/shell_services.h"
#include "shell/shell_side.h"
#include "texttools/hypertext.h"
#include "texttools/text_merge.h"
#include "texttools/text_tool_windows.h"

// Replaces the current script with an empty one, either ending a running scroll first or, when a
// link asked for it during a scroll, keeping the show going. DoNewDocument drops the old script's
// music, links, merge entries, bookmarks and text, then names and lays out the new one. On the way
// it calls ClearKaraokeMode, which takes the pacing back to the defaults if karaoke has no
// syllables to run on. The state lives in session globals, so the order of the steps matters.
void ClearKaraokeMode() {
    // Karaoke pacing stays as long as mySyllableArray is set; other pacing modes are left as they
    // are.
    if (GetPref(gThePreferences, kPrefPacingMode) != kPacingKaraoke || mySyllableArray) return;
    const SInt16 mode = GetPref(gDefaultPreferences, kPrefPacingMode);
    ChangePref(PrefChange::kFromScript, kPrefPacingMode, mode);
    // The default mode also gets the default value it runs on: with kPacingFinishTime as default,
    // both minutes and seconds are reset. The remaining pacing values keep their current settings.
    switch (mode) {
    case kPacingSpeed:
        ChangePref(PrefChange::kFromScript, kPrefScrollSpeed, GetPref(gDefaultPreferences, kPrefScrollSpeed));
        break;
    case kPacingCharacters:
        ChangePref(PrefChange::kFromScript, kPrefCharactersPerSecond,
                   GetPref(gDefaultPreferences, kPrefCharactersPerSecond));
        break;
    case kPacingFinishTime:
        ChangePref(PrefChange::kFromScript, kPrefFinishMinutes,
                   GetPref(gDefaultPreferences, kPrefFinishMinutes));
        ChangePref(PrefChange::kFromScript, kPrefFinishSeconds,
                   GetPref(gDefaultPreferences, kPrefFinishSeconds));
        break;
    case kPacingLines:
        ChangePref(PrefChange::kFromScript, kPrefLinesPerMinute,
                   GetPref(gDefaultPreferences, kPrefLinesPerMinute));
        break;
    case kPacingSyllables:
        ChangePref(PrefChange::kFromScript, kPrefSyllablesPerMinute,
                   GetPref(gDefaultPreferences, kPrefSyllablesPerMinute));
        break;
    // A default mode without a case here, karaoke included, changes the mode alone.
    default:
        break;
    }
}

SInt32 ShellSide::DoNewDocument() {
    // A link's new document takes the place of the script on air and the show goes on with it, as with a
    // link's open; chosen by the operator, it ends the show.
    const bool onAir = gShow.mode != kScrollOff && gLinkCommandRunning;
    if (gShow.mode && !onAir) StopScroll();
    if (onAir) SuspendScroll();
    // Noted now because the end of the method must pair this suspension with ResumeScroll. A depth
    // of 1 gives true; a depth of 0 means there is nothing to resume, and the on-air branch takes
    // its other path.
    const bool suspended = onAir && gScrollSuspended > 0;
    // Called while the old script is still whole; the steps below empty what it could record.
    StoreUndoInfo(15);
    gTheMusic = CloseTheMusic(gTheMusic);
    gSyllableArrayCustom = false;
    // A new document's links are the operator's own.
    ClearHypertextList();
    gHypertextTrust = kHyperTrusted;
    gHypertextStoredPrint.clear();
    gHypertextStoreUnread = false;
    ClearDocumentMergeEntries();
    // Counts down from the last slot, so removing one cannot shift those still to be visited. With
    // three bookmarks the order is 2, 1, 0, and with none the loop does not run.
    for (SInt32 slot = gNumBookmarks - 1; slot >= 0; --slot)
        UnsetBookmark(SInt16(slot));
    CleanUpBookmarkList(1);
    if (gBookmarkNames) DisposeHandle(gBookmarkNames);
    gBookmarkNames = nullptr;
    CloseWindowsOfRows(&WindowEntry::closedByNewDocument);
    DisposeDocumentText();

    std::string name;
    if (gForceFileName[0] != 0) {
        name = MacRomanToUtf8(PStringView(gForceFileName));
        // Zeroing the length byte makes the forced name serve once; the next new document is
        // untitled again. A forced name is used as given, while the untitled one gets ".text"
        // added.
        gForceFileName[0] = 0;
    } else {
        Str255 untitled;
        GetOrvalisString(kProgramTexts, kUntitledNameItem, untitled);
        name = MacRomanToUtf8(PStringView(untitled)) + ".text";
    }
    ClearKaraokeMode();
    SetDocumentCurrentScript(name);
    SetDocumentFileName(name);
    SetDocumentName(name);
    gOutPath.clear();
    SetDocumentKind(kTextDocument);
    // The empty script is a handle of length zero, set before the layout below.
    myTextResource = NewHandle(0);
    ForgetScriptPictures();
    PutScrollTextInBox(true);
    if (GetPref(gThePreferences, kPrefSeparateEditWindow) && RegisteredWindowPtr(kEditWindowReference))
        PutEditTextInBox();
    if (ScrollWindow()) InvalWindowRect(ScrollWindow(), &gCueRect);
    SetDocumentCurrentScriptItem(0);
    SetScriptMenu(true);
    EnableWhenSelect();
    // Follows the preference, naming and layout steps, so a change mark left by them does not make
    // the new script count as unsaved.
    ClearDocumentChanged();
    ForgetLetGoText();
    gForceCommandFromMacro = 0;
    if (onAir) {
        MeasureScriptTextIfLaidOut();
        if (RegisteredWindowPtr(kScrollMonitorWindowReference)) PutScrollMonitorTextInBox();
        AwaitEndOfText();
        // Without a suspension to resume, merges and links are shown only if the backup succeeded,
        // since the transformed text must be able to give way to the original.
        if (suspended)
            ResumeScroll();
        else if (BackUpBeforeTransforming())
            ShowMergesAndLinks();
    }
    return 0;
}
