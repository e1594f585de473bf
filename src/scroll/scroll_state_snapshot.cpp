// The save point a macro takes of everything it could disturb (the mode, the preferences, the shape, the
// document with its side data, the selections and positions, the background, the open tool windows), puts
// back later or drops.
#include "scroll/undo.h"

#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/window_registry.h"
#include "foundation/word_line_arrays.h"
#include "prefs/background_kinds.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/edit_window.h"
#include "scroll/pause.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_state_snapshot.h"
#include "scroll/scroll_windows.h"
#include "scroll/state_copies.h"
#include "scroll/tool_windows.h"
#include "scroll/window_places.h"
#include "session/effect_state.h"
#include "session/macro_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <array>
#include <cstring>

namespace {

// The tool windows a macro's save point keeps open or closed, as their rows say: the macro monitor is put
// back before the scrolling mode and the others after it.
bool KeptBySavePoint(WindowReference reference) {
    const WindowEntry* entry = RegisteredWindow(reference);
    return entry && entry->keptBySavePoint && entry->open && entry->close;
}

void MatchToolWindow(WindowReference reference, bool wanted) {
    if (!KeptBySavePoint(reference)) return;
    const WindowEntry* entry = RegisteredWindow(reference);
    const bool open = RegisteredWindowPtr(reference) != nullptr;
    if (wanted && !open) entry->open();
    if (!wanted && open) entry->close();
}

} // namespace

void PrompterSide::SaveScrollState(SInt32) {
    ScrollStateSnapshot& s = gScrollStateSnapshot;
    s.dontQuitWithoutSaving = gDocument.changed;
    s.paused = gShow.paused;
    s.scrollOn = gShow.mode;
    s.preferences = gThePreferences;
    s.prefsChanged = gPrefsChanged;
    s.places = gPositionPreferences;
    s.placesChanged = gPositionPrefsChanged;
    s.shapeChanged = gShapeChanged;
    std::memcpy(s.recentShape.data(), gRecentShape, s.recentShape.size());
    s.shapeInfo = CopyHandleBytes(specialshapeinfo);
    s.text = KeepText();
    s.totalLines = gTotalLines;
    s.totalWords = gTotalWords;
    s.totalSyllables = gTotalSyllables;
    s.wordLines = CopyHandleBytes(myWordLineArray);
    s.syllables = CopyHandleBytes(mySyllableArray);
    s.bookmarks = KeepBookmarks();
    s.links = KeepLinks();
    s.selections = KeepPlaces();
    s.identity = KeepFileIdentity();
    s.picture = CopyHandleBytes(gThePicture);
    if (gThePicture) s.pictureRect = gPictureRect;
    for (WindowReference reference : kWindowReferences)
        s.toolWindowsOpen[size_t(reference)] =
            KeptBySavePoint(reference) && RegisteredWindowPtr(reference) != nullptr;
    s.dontDisplayErrorMessages = gDontDisplayErrorMessages;
    s.lastKeyPressed = gLastKeyPressed;
    s.gotCancelled = gIGotCancelled;
    s.autoDialogAnswer = gAutoDialogAnswer;
    s.dontCheckSaveStatus = gDontCheckSaveStatus;
    gScrollStateSaved = true;
}

void PrompterSide::RestoreScrollState(SInt32) {
    if (!gScrollStateSaved) return;
    ScrollStateSnapshot& s = gScrollStateSnapshot;
    if (gShow.mode) StopScroll();
    PutBackFileIdentity(s.identity);
    ChangePref(PrefChange::kForAMoment, s.preferences);
    gPositionPreferences = s.places;
    PutBackChangedMarks(s.prefsChanged, s.placesChanged);
    // The live picture goes even when none was kept; drawing fetches the background again when needed.
    DisposeScrollPicture();
    if (s.picture && PutBackHandle(&gThePicture, s.picture)) gPictureRect = s.pictureRect;
    PutBackText(s.text);
    gShapeChanged = s.shapeChanged;
    std::memcpy(gRecentShape, s.recentShape.data(), s.recentShape.size());
    PutBackHandle(&specialshapeinfo, s.shapeInfo);
    const bool editWindowWanted = GetPref(gThePreferences, kPrefSeparateEditWindow) != 0;
    if (editWindowWanted && !gEditWindowState.opened.window) {
        OpenTextEditWindow();
        PutEditTextInBox();
    } else if (!editWindowWanted && gEditWindowState.opened.window) {
        CloseEditWindow(0);
    }
    PutBackPlaces(s.selections);
    // Hand-recorded syllable times cannot be counted again from the text: they come back as kept.
    if (s.text.customSyllables && s.wordLines && s.syllables) {
        gSyllableArrayCustom = true;
        PutBackHandle(&myWordLineArray, s.wordLines);
        PutBackHandle(&mySyllableArray, s.syllables);
        gTotalLines = s.totalLines;
        gTotalWords = s.totalWords;
        gTotalSyllables = s.totalSyllables;
    }
    PutBackLinks(s.links);
    PutBackBookmarks(s.bookmarks);
    SetDocumentChanged(s.dontQuitWithoutSaving);
    gTextHasChanged = false;
    MatchToolWindow(kMacroMonitorWindowReference, s.toolWindowsOpen[kMacroMonitorWindowReference]);
    if (s.scrollOn == 1 || s.scrollOn == 3) {
        StartScroll(s.scrollOn);
        if (!s.paused) PauseOff(0);
    } else {
        SetScrollWindowToNormal();
    }
    // The bookmark list and the toolbar as the restored preferences have them.
    const bool bookmarksWanted = GetPref(gThePreferences, kPrefBookmarkWindowOpen) != 0;
    if (bookmarksWanted && !gBookmarkListWindowState.opened.window) OpenBookmarkWindow();
    if (!bookmarksWanted && gBookmarkListWindowState.opened.window) CloseBookmarkWindow(0);
    const bool toolbarWanted = GetPref(gThePreferences, kPrefToolbarOpen) != 0;
    if (toolbarWanted && !gToolbarWindowState.opened.window) OpenToolbarWindow();
    if (!toolbarWanted && gToolbarWindowState.opened.window) CloseToolbarWindow(0);
    for (WindowReference reference : kWindowReferences)
        if (reference != kMacroMonitorWindowReference)
            MatchToolWindow(reference, s.toolWindowsOpen[size_t(reference)]);
    // The mandala editor shows the background it draws; it is opened afresh on the restored one.
    if (RegisteredWindowPtr(kSpirographWindowReference) &&
        GetPref(gThePreferences, kPrefBackgroundKind) == kPictureKindMandala) {
        const WindowEntry* mandala = RegisteredWindow(kSpirographWindowReference);
        mandala->close();
        mandala->open();
    }
    gUpdateWindowBounds = 0;
    SetOtherWindowsToNirmalLocation();
    ClearScrollState();
    gDontDisplayErrorMessages = s.dontDisplayErrorMessages;
    gLastKeyPressed = s.lastKeyPressed;
    gIGotCancelled = s.gotCancelled;
    gAutoDialogAnswer = s.autoDialogAnswer;
    gDontCheckSaveStatus = s.dontCheckSaveStatus;
}

void PrompterSide::ClearScrollState() {
    if (!gScrollStateSaved) return;
    ScrollStateSnapshot& s = gScrollStateSnapshot;
    s.text = {};
    s.wordLines.reset();
    s.syllables.reset();
    s.bookmarks = {};
    s.links = {};
    s.picture.reset();
    s.shapeInfo.reset();
    gScrollStateSaved = false;
}
