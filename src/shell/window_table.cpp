// The program's windows as the registry holds them: the prompter's and the script's windows here, the tool
// windows' rows in shell/tool_window_table.cpp. For each window reference: its opening and closing, its
// click, key and drawing steps, its free-wheeling step, what it wants of the keyboard, and where the
// shell's menus, frames and scroll bars reach it. The shell's dispatchers go through these entries rather
// than comparing a window with each of the program's windows.
#include "shell/window_table.h"
#include "media/cue_light_window_state.h"
#include "prefs/prefs_changed.h"

#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "controls/window_callbacks.h"
#include "ebook/ebook_windows.h"
#include "ebook/palette_media.h"
#include "effects/effect_windows.h"
#include "effects/mandala_editor.h"
#include "effects/overlay_editor.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_registry.h"
#include "macros/command_window.h"
#include "macros/key_equivalents.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "macros/window_commands.h"
#include "media/media_windows.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "platform/drawing.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/edit_window.h"
#include "scroll/mouse_wheel.h"
#include "scroll/nonverbal_window.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/toolbar_window.h"
#include "scroll/window_settings.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/tool_window_opening.h"
#include "shell/command_parts.h"
#include "shell/context_popups.h"
#include "shell/event_handlers.h"
#include "shell/input_dispatch.h"
#include "shell/macro_save_question.h"
#include "shell/mode_switching.h"
#include "shell/scroll_bar_tracking.h"
#include "shell/tool_window_clicks.h"
#include "shell/window_steps.h"
#include "textengine/text_engine.h"
#include "texttools/color_chart.h"
#include "texttools/find_replace.h"
#include "texttools/find_style.h"
#include "texttools/help_window.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/search_dict_window.h"
#include "texttools/search_dictionary.h"
#include "texttools/syllable_sync.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

namespace {

// ---- Drawing ----

void EraseHideWindow(WindowPtr window) {
    // The background colour must be in the port before the erase, which fills the content with it.
    // It goes into the current port, which the update dispatcher has made this window's, and is
    // read from the settings at each drawing, so a changed colour shows at the next update.
    const RGBColor back = GetPref(gThePreferences, kPrefHideBackgroundColor);
    RGBBackColor(&back);
    EraseContent(window);
}

// Fills the window with its port's background colour. PaintRect draws in the foreground colour, so
// the background colour is lent to the foreground for the fill and the former foreground is put
// back. The colour calls work on the current port while the bounds come from the window's, so the
// two must be the same port, as they are under the update dispatcher.
void PaintCueLight(WindowPtr window) {
    Rect bounds;
    GetPortBounds(GetWindowPort(window), &bounds);
    RGBColor light, ink;
    GetBackColor(&light);
    GetForeColor(&ink);
    RGBForeColor(&light);
    PaintRect(&bounds);
    RGBForeColor(&ink);
}

// Runs as the prompter row's moved step, so that the cue light is placed anew when the prompter
// moves. Nothing is done while the cue light has no window.
void PrompterMoved() {
    if (RegisteredWindowPtr(kCueLightWindowReference)) PositionCueLightWindow();
}

// ---- Closing ----

// The windows whose being open is a setting turn the setting off as they close.
void CloseBookmarkList() {
    // The row's quiet closing calls CloseBookmarkWindow alone, so the clearing of the setting
    // after it belongs to this closing only.
    CloseBookmarkWindow(0);
    ChangePref(kPrefBookmarkWindowOpen, 0);
}

// Installed as the toolbar's close step. The menu item calls CloseToolbarWindow directly instead,
// having written the setting itself.
void CloseToolbar() {
    CloseToolbarWindow(0);
    ChangePref(kPrefToolbarOpen, 0);
}

// No setting is written here; the settings are only marked as changed once the window is closed.
// The row's quiet closing leaves that mark out.
void CloseScrollMonitor() {
    CloseScrollMonitorWindow(0);
    MarkPrefsChanged();
}

// ---- The Windows menu ----

// The windows whose being open is a setting: the item turns the setting over as it opens or closes them.
SInt32 BookmarkListItemChosen() {
    // The new value is worked out while the window is still in its old state. With the list open,
    // 0 is stored and the next test closes it; written after the switch, the same expression would
    // store the opposite.
    ChangePref(kPrefBookmarkWindowOpen, RegisteredWindowPtr(kBookmarkWindowReference) ? 0 : 1);
    if (RegisteredWindowPtr(kBookmarkWindowReference))
        CloseBookmarkWindow(0);
    else
        OpenBookmarkWindow();
    return kCommandNotDone;
}

// Stores the setting before the switch, as BookmarkListItemChosen does, and then goes by the
// window itself and not by the stored value. If the two had come apart, one choice brings them
// together: a closed window whose setting was already 1 stores 1 again and opens.
SInt32 ToolbarItemChosen() {
    ChangePref(kPrefToolbarOpen, RegisteredWindowPtr(kToolbarWindowReference) ? 0 : 1);
    if (RegisteredWindowPtr(kToolbarWindowReference))
        CloseToolbarWindow(0);
    else
        OpenToolbarWindow();
    return 0;
}

// The check mark follows the setting and not the window, so a closing that is to clear the mark
// has to clear the setting as well.
bool BookmarkListChecked() {
    return GetPref(gThePreferences, kPrefBookmarkWindowOpen) != 0;
}

bool ToolbarChecked() {
    return GetPref(gThePreferences, kPrefToolbarOpen) != 0;
}

// Turns over by the window alone: no setting is stored, and the row sets no menuChecked step.
SInt32 NonverbalItemChosen() {
    if (RegisteredWindowPtr(kNonverbalWindowReference))
        CloseNonverbalWindow();
    else
        OpenNonverbalWindow();
    return 0;
}

// ---- Keys ----

void PrompterBack() {
    // The text merge and the functions search give up the keyboard before the script gets the
    // caret, which therefore comes last. The merge's typing is ended before the keys are taken
    // from it.
    EndTextMergeTyping();
    GiveTextMergeTheKeys(false);
    DropFunctionsSearchFocus();
    GiveScriptTheCaret(ScrollWindow());
}

// Hands the caret over directly, without the steps for the text merge and the functions search
// that PrompterBack takes first.
void EditWindowBack() {
    GiveScriptTheCaret(RegisteredWindowPtr(kEditWindowReference));
}

// ---- Rows ----

WindowEntry PrompterRow() {
    // WindowOfRecord starts the row from the reference and the state record, and the lines below
    // add what this window has. Unlike the edit window's row, this one sets no close or
    // closeQuietly step.
    WindowEntry prompter = WindowOfRecord<kPrompterWindowReference, gPrompterWindowState>();
    prompter.place = kPlacePrompter;
    prompter.clickNeedsFront = true;
    prompter.takesKeys = true;
    prompter.click = PrompterClick;
    prompter.update = Erased<UpdateScrollWindow>;
    prompter.contextMenu = ScrollWindowAppendMenuItems;
    prompter.keysBack = PrompterBack;
    prompter.pageKey = PrompterPageKey;
    prompter.macroNumber = 0;
    prompter.macroOpen = MacroRaisesPrompter;
    prompter.menuItem = {kWindowsMenuID, kPrompterItem};
    // The item goes through DoCmdShiftFunction with 'l', as the edit window's does with 'e' and
    // the scroll monitor's with 'm'. A change to one of those cases changes the menu item too.
    prompter.menuStep = [] { return DoCmdShiftFunction('l'); };
    prompter.resized = NewScrollWindowSize;
    prompter.moved = PrompterMoved;
    prompter.wheelScrolls = true;
    prompter.scrollStep = PrompterScrollStep;
    prompter.textScrollSteps = true;
    return prompter;
}

WindowEntry EditWindowRow() {
    WindowEntry edit = WindowOfRecord<kEditWindowReference, gEditWindowState>();
    edit.place = kPlaceEdit;
    edit.placement = WindowPlacement::kApartWhenShown;
    // Two closings are kept apart: this one is CloseSeparateEditWindow, while closeQuietly below
    // wraps CloseEditWindow. A change to how the window goes away has to be weighed for both.
    edit.close = CloseSeparateEditWindow;
    edit.amongDocuments = true;
    edit.clickNeedsFront = true;
    edit.takesKeys = true;
    edit.click = EditWindowContentClick;
    edit.update = Erased<UpdateEditWindow>;
    // EditWindowAppendMenuItems takes the menu alone, so the lambda drops the point that the
    // entry's step is given.
    edit.contextMenu = [](MenuRef menu, Point) { EditWindowAppendMenuItems(menu); };
    edit.keysBack = EditWindowBack;
    edit.pageKey = EditWindowPageKey;
    edit.macroNumber = 1;
    edit.macroOpen = MacroOpensEditWindow;
    edit.menuItem = {kWindowsMenuID, kEditWindowItem};
    edit.menuStep = [] { return DoCmdShiftFunction('e'); };
    edit.windowListName = kEditWindowName;
    edit.closedWithDocument = true;
    edit.closeQuietly = Closed<CloseEditWindow>;
    edit.resized = NewEditWindowSize;
    edit.wheelScrolls = true;
    edit.scrollStep = EditWindowScrollStep;
    edit.textScrollSteps = true;
    return edit;
}

// The row has a drawing step but sets no click, key or menu step. For macros it sets the
// macroOpens flag, as the nonverbal window does, where the edit window and the bookmark list name
// a macroOpen function.
WindowEntry HideWindowRow() {
    WindowEntry hide = WindowOfRecord<kHideWindowReference, gHideWindowState>();
    hide.open = OpenHideBackgroundWindow;
    hide.close = CloseHideBackgroundWindow;
    hide.amongDocuments = true;
    hide.update = EraseHideWindow;
    hide.macroNumber = 24;
    hide.macroOpens = true;
    hide.closedWithDocument = true;
    return hide;
}

WindowEntry BookmarkListRow() {
    // Starts from ToolWindow, which also takes a place and a window ID, and then fills in the
    // opening's place, wheel handler, set-up and tear-down. Unlike the toolbar's and the scroll
    // monitor's rows, this one does not set open itself.
    WindowEntry bookmarks =
        ToolWindow<kBookmarkWindowReference, gBookmarkListWindowState>(kPlaceBookmark, kBookmarkWindowID);
    bookmarks.keptBySavePoint = false;
    bookmarks.close = CloseBookmarkList;
    bookmarks.opening.place = RememberedElse(DefaultBookmarkPlace);
    bookmarks.opening.wheel = GetMouseWheelHandler;
    bookmarks.opening.setUp = SetUpBookmarkWindow;
    bookmarks.opening.tearDown = TearDownBookmarkWindow;
    bookmarks.amongDocuments = true;
    bookmarks.clickNeedsFront = true;
    bookmarks.click = BookmarkListClick;
    bookmarks.update = Drawn<DrawBookmarkWindow>;
    bookmarks.pageKey = BookmarkListPageKey;
    bookmarks.macroNumber = 3;
    bookmarks.macroOpen = MacroOpensBookmarks;
    bookmarks.macroClose = MacroClosesBookmarks;
    bookmarks.menuItem = {kWindowsMenuID, kBookmarkListItem};
    bookmarks.menuStep = BookmarkListItemChosen;
    bookmarks.menuChecked = BookmarkListChecked;
    bookmarks.windowListName = kBookmarkListWindowName;
    bookmarks.closeQuietly = Closed<CloseBookmarkWindow>;
    bookmarks.resized = NewBookmarkWindowSize;
    bookmarks.wheelScrolls = true;
    return bookmarks;
}

// The desktop drags the nonverbal window wherever it is clicked.
WindowEntry NonverbalRow() {
    WindowEntry nonverbal = WindowOfRecord<kNonverbalWindowReference, gNonverbalWindowState>();
    nonverbal.place = kPlaceNonverbal;
    nonverbal.placement = WindowPlacement::kApartWhenOpened;
    nonverbal.open = OpenNonverbalWindow;
    nonverbal.close = CloseNonverbalWindow;
    nonverbal.amongDocuments = true;
    nonverbal.update = Erased<UpdateNonverbalWindow>;
    nonverbal.macroNumber = 2;
    nonverbal.macroOpens = true;
    nonverbal.menuItem = {kWindowsMenuID, kNonverbalCuesItem};
    nonverbal.menuStep = NonverbalItemChosen;
    nonverbal.closedWithDocument = true;
    // Of the rows built here, this is the one that sets closedByEscape; closedWithDocument it
    // shares with the edit and hide windows.
    nonverbal.closedByEscape = true;
    return nonverbal;
}

WindowEntry ToolbarRow() {
    WindowEntry toolbar =
        ToolWindow<kToolbarWindowReference, gToolbarWindowState>(kPlaceToolbar, kToolbarWindowID);
    toolbar.keptBySavePoint = false;
    toolbar.open = OpenToolbarWindow;
    toolbar.close = CloseToolbar;
    toolbar.opening.place = OwnPlace(ToolbarPlace);
    toolbar.opening.setUp = SetUpToolbarWindow;
    // UpdateToolbarWindow serves twice: here as the opening's shown step, through Drawn, and below
    // as the update step, through Erased. A change to it touches both.
    toolbar.opening.shown = Drawn<UpdateToolbarWindow>;
    toolbar.opening.tearDown = TearDownToolbarWindow;
    toolbar.click = [](const PlatformEvent&, Point point) { MouseInToolbar(point); };
    toolbar.update = Erased<UpdateToolbarWindow>;
    toolbar.macroNumber = 34;
    toolbar.macroClose = MacroClosesToolbar;
    toolbar.menuItem = {kWindowsMenuID, kToolbarItem};
    toolbar.menuStep = ToolbarItemChosen;
    toolbar.menuChecked = ToolbarChecked;
    toolbar.windowListName = kToolbarWindowName;
    toolbar.closeQuietly = Closed<CloseToolbarWindow>;
    toolbar.resized = NewToolbarWindowSize;
    return toolbar;
}

WindowEntry ScrollMonitorRow() {
    WindowEntry monitor = ToolWindow<kScrollMonitorWindowReference, gScrollMonitorState>(
        kPlaceScrollMonitor, kScrollMonitorWindowID);
    monitor.keptBySavePoint = false;
    monitor.open = OpenScrollMonitorWindow;
    monitor.close = CloseScrollMonitor;
    // The place comes from a function of the window's own, as the toolbar's does, where the
    // bookmark list uses RememberedElse with a default.
    monitor.opening.place = OwnPlace(ScrollMonitorPlace);
    monitor.opening.setUp = SetUpScrollMonitorWindow;
    monitor.opening.tearDown = TearDownScrollMonitorWindow;
    monitor.amongDocuments = true;
    monitor.click = [](const PlatformEvent&, Point point) { ScrollMonitorClick(point); };
    monitor.update = Erased<UpdateScrollMonitorWindow>;
    monitor.macroNumber = 6;
    monitor.macroOpen = MacroOpensScrollMonitor;
    monitor.macroClose = MacroClosesScrollMonitor;
    monitor.menuItem = {kWindowsMenuID, kScrollMonitorItem};
    monitor.menuStep = [] { return DoCmdShiftFunction('m'); };
    monitor.windowListName = kScrollMonitorWindowName;
    monitor.closeQuietly = Closed<CloseScrollMonitorWindow>;
    monitor.resized = NewScrollMonitorWindowSize;
    monitor.scrollStep = ScrollMonitorScrollStep;
    return monitor;
}

// A macro's closing goes to TurnCueLightOff and not to the close step, so the two can differ. The
// row sets no menu item, click or key step.
WindowEntry CueLightRow() {
    WindowEntry cueLight = WindowOfRecord<kCueLightWindowReference, gCueLightWindowState>();
    cueLight.open = OpenCueLightWindow;
    cueLight.close = CloseCueLightWindow;
    cueLight.update = PaintCueLight;
    cueLight.macroNumber = 20;
    cueLight.macroClose = TurnCueLightOff;
    return cueLight;
}

// The rows, in the order they are registered.
constexpr WindowEntry (*const kProgramWindowRows[])() = {
    PrompterRow,  EditWindowRow, HideWindowRow,    BookmarkListRow,
    NonverbalRow, ToolbarRow,    ScrollMonitorRow, CueLightRow,
};

} // namespace

// The rows are built here, as each function in kProgramWindowRows is called, and must be
// registered between BeginWindowTable and EndWindowTable. The pass over gWindowEntries comes last
// so that it meets the tool windows' rows too; rows without a dialog are passed over. A new row
// function takes effect only once it is listed in kProgramWindowRows.
SInt16 RegisterProgramWindows() {
    BeginWindowTable();
    for (WindowEntry (*row)() : kProgramWindowRows)
        RegisterWindow(row());
    RegisterToolWindows();
    const SInt16 repeated = EndWindowTable();

    // The control layer finds the controls of the windows built from item lists through their rows.
    for (const WindowEntry& entry : gWindowEntries)
        if (entry.dialog) SetMyWindowRecords(entry.reference, entry.window, entry.dialog);
    return repeated;
}

// Goes through the list of references and looks each one up at its own turn. If one window's step
// closes another whose turn is still to come, that one's step is left out. A reference without a
// row or an idle step is passed over before its window is asked for.
void RunWindowIdleSteps() {
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (entry && entry->idle && GetWindowByReference(reference, true)) entry->idle();
    }
}
