// The rows of the tool windows in the registry of windows (foundation/window_registry.h): what the shell
// does with each, from opening and closing it to its place in the menus and how its view scrolls. Each row
// starts from what tool windows share (ToolWindow, or DialogToolWindow for one built from item lists,
// shell/window_steps.h) and the state record it names, which gives it the window, screen, controls, focus
// and opacity; it states the rest, its functions first. Each is made by a function of its own, and the
// table of those functions at the end gives the order in which they are registered.
#include "macros/command_window_state.h"
#include "macros/functions_window_state.h"
#include "macros/key_equiv_window_state.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_monitor_state.h"
#include "shell/window_table.h"

#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "controls/window_callbacks.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_media.h"
#include "effects/effect_windows.h"
#include "effects/mandala_editor.h"
#include "effects/overlay_editor.h"
#include "effects/overlay_editor_state.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_registry.h"
#include "macros/command_window.h"
#include "macros/key_equivalents.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_window_clicks.h"
#include "macros/macro_windows.h"
#include "macros/window_commands.h"
#include "media/media_queue_window_state.h"
#include "media/media_windows.h"
#include "media/music_player_control.h"
#include "media/music_player_window_state.h"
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
#include "texttools/color_chart_window_state.h"
#include "texttools/find_replace.h"
#include "texttools/find_replace_window_state.h"
#include "texttools/find_style.h"
#include "texttools/find_style_window_state.h"
#include "texttools/help_window.h"
#include "texttools/help_window_state.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_state.h"
#include "texttools/search_dict_window.h"
#include "texttools/search_dictionary.h"
#include "texttools/syllable_sync.h"
#include "texttools/syllable_sync_window_state.h"
#include "texttools/text_merge.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

namespace {

// ---- Closing ----

// The macro editor asks first when its text has changes not saved; Cancel keeps it open.
void CloseMacroEditorAsking() {
    // Closing goes on only when ReadyToCloseMacroEditor returns true; on false nothing here has
    // touched the window. The row's closeQuietly goes straight to CloseMacroEditorWindow and so
    // passes this question by.
    if (ReadyToCloseMacroEditor()) CloseMacroEditorWindow(0);
}

// ---- Opening ----

void OpenFormatPalette() {
    // The row's open step takes no arguments, so the 1 that OpenFormatPalWindow needs is fixed
    // here. The three openers below that pass an argument or a fixed choice follow the same
    // pattern.
    OpenFormatPalWindow(1);
}

// Fixes the argument at 0, because the row's open step has none to pass on.
void OpenFindStyle() {
    OpenFindStyleWindow(0);
}

// Opens with false as the fixed argument. The Windows menu item does not come through here but
// through the row's menuStep, so a change made here does not by itself reach the menu.
void OpenFunctions() {
    OpenFunctionsWindow(false);
}

void OpenMacroEditor() {
    OpenMacroEditWindow();
}

void OpenHelp() {
    OpenHelpWindow();
}

// ---- Keys ----

bool FunctionsSearchWantsKey(const PlatformEvent& event) {
    // Both must hold: the search field has the focus, and the key is one that a field takes. Any
    // other key is declined, although the row says that the window takes keys.
    return FocusedFunctionsSearchField() && IsFieldKey(event);
}

void FunctionsSearchKey(const PlatformEvent& event) {
    KeyInFunctionsSearchField(event);
}

// WindowFrameClicked calls this through the row's keysBack after ClickTakesKeys has run, because a
// press on the frame gives no point in the content at which to place the caret.
void FunctionsSearchBack() {
    RefocusFunctionsSearch();
}

// While the text scrolls, Tab keeps switching the full screen.
bool MacroEditorWantsKey(const PlatformEvent& event) {
    // This test comes first because Tab is declined whether or not the editor has a text. It asks
    // for any nonzero mode, so it is not limited to kScrollOn. Only Tab is held back: other field
    // keys still reach the editor during a show.
    if (event.charCode == kTabCharCode && gShow.mode) return false;
    // Without a text there is nothing to type into, so with a null MacroEditWEHandle no key is
    // claimed.
    return MacroEditWEHandle && IsFieldKey(event);
}

void MacroEditorBack() {
    // The check matters because keysBack can be called when the editor has no text. Activating the
    // text shows its caret or selection where it was, without moving it.
    if (MacroEditWEHandle) WEActivate(MacroEditWEHandle);
}

void TextMergeKey(const PlatformEvent& event) {
    KeyInTextMergeWindow(event);
}

// On a press on the frame, ClickTakesKeys has already ended the typing into a cell and called
// GiveTextMergeTheKeys(true) for this window. This is then the second such call in a row, so that
// function has to bear being repeated.
void TextMergeBack() {
    GiveTextMergeTheKeys(true);
}

// ---- Rows ----

WindowEntry MacroEditorRow() {
    // ToolWindow returns a filled entry, so the assignments have to come after it, and a field not
    // named below keeps the shared value. The reference and the state record are template
    // arguments: the record must therefore be a global object, known when the program is built.
    WindowEntry macroEditor =
        ToolWindow<kMacroEditorWindowReference, gMacroEditorState>(kPlaceMacroEditor, kMacroEditorWindowID);
    macroEditor.keptBySavePoint = false;
    macroEditor.open = OpenMacroEditor;
    // This is the step that may ask about unsaved changes and leave the window open, so a caller
    // of close can't count on the window being gone afterwards.
    macroEditor.close = CloseMacroEditorAsking;
    macroEditor.opening.place = RememberedElse(DefaultMacroEditorPlace);
    macroEditor.opening.wheel = GetMouseWheelHandler;
    macroEditor.opening.setUp = SetUpMacroEditorWindow;
    macroEditor.opening.shown = MacroEditorWindowShown;
    macroEditor.opening.tearDown = TearDownMacroEditorWindow;
    macroEditor.clickNeedsFront = true;
    // Read by both click paths: ClickTakesKeys gives the keys only to an entry with this set, and
    // WindowFrameClicked returns early without it, so keysBack below would not be reached from the
    // frame.
    macroEditor.takesKeys = true;
    // NoteToolWindowClick comes before a window's own click step. For this window it has by then
    // moved the keys here and passed the point to NoteMacroEditorClick.
    macroEditor.click = MacroEditorClick;
    macroEditor.wantsKey = MacroEditorWantsKey;
    macroEditor.key = MacroEditorKey;
    macroEditor.update = Erased<UpdateMacroEditorWindow>;
    // The context menu step is also handed the point clicked. The editor adds the same items
    // wherever the click was, so the point is dropped.
    macroEditor.contextMenu = [](MenuRef menu, Point) { MacroEditorWindowAppendMenuItems(menu); };
    macroEditor.keysBack = MacroEditorBack;
    macroEditor.pageKey = MacroEditorPageKey;
    // Window commands in macros go by this number. No two rows in this table share one, and a new
    // row needs a number not yet taken. The syllable sync window, the hypertext drawer and the
    // music player have none.
    macroEditor.macroNumber = 4;
    macroEditor.macroOpen = MacroOpensMacroEditor;
    macroEditor.macroClose = MacroClosesMacroEditor;
    macroEditor.windowListName = kMacroEditorWindowName;
    // The only row here with a quiet close, since it is the only one whose close is a step that
    // asks first. It leaves out ReadyToCloseMacroEditor, so the question about unsaved text does
    // not come up on this path.
    macroEditor.closeQuietly = Closed<CloseMacroEditorWindow>;
    macroEditor.resized = NewMacroEditorWindowSize;
    macroEditor.wheelScrolls = true;
    macroEditor.scrollStep = MacroEditorScrollStep;
    macroEditor.textScrollSteps = true;
    return macroEditor;
}

WindowEntry FunctionsRow() {
    // The window takes typing only through its search field, so the key steps below are about that
    // field and not about the list of functions.
    WindowEntry functions =
        ToolWindow<kFunctionsWindowReference, gFunctionsWindowState>(kPlaceFunctions, kFunctionsWindowID);
    functions.keptBySavePoint = false;
    functions.open = OpenFunctions;
    functions.close = Closed<CloseFunctionsWindow>;
    functions.opening.place = RememberedElse(DefaultFunctionsPlace);
    functions.opening.wheel = GetMouseWheelHandler;
    functions.opening.showAgain = true;
    functions.opening.setUp = SetUpFunctionsWindow;
    functions.opening.shown = FunctionsWindowShown;
    functions.opening.tearDown = TearDownFunctionsWindow;
    // Set for the window as a whole, while wantsKey narrows it: a click here gives the window the
    // keys, yet a key is claimed only while the search field has the focus.
    functions.takesKeys = true;
    functions.click = FunctionsWindowClick;
    functions.wantsKey = FunctionsSearchWantsKey;
    functions.key = FunctionsSearchKey;
    functions.update = Drawn<UpdateFunctionsWindow>;
    functions.keysBack = FunctionsSearchBack;
    functions.pageKey = FunctionsPageKey;
    functions.macroNumber = 5;
    functions.macroOpen = MacroOpensFunctions;
    functions.menuItem = {kWindowsMenuID, kFunctionsItem};
    // The menu choice runs DoCmdShiftFunction with 'f' and hands back its result, rather than
    // calling OpenFunctions. It is the only row here with a menuStep, so whatever that step
    // decides also holds for the menu.
    functions.menuStep = [] { return DoCmdShiftFunction('f'); };
    functions.windowListName = kFunctionsWindowName;
    functions.resized = NewFunctionsWindowSize;
    functions.wheelScrolls = true;
    return functions;
}

WindowEntry MacroMonitorRow() {
    // No open or close is named, so both stay as ToolWindow sets them. The row's own part in
    // opening and closing is in the set-up, shown and tearDown steps.
    WindowEntry macroMonitor = ToolWindow<kMacroMonitorWindowReference, gMacroMonitorState>(
        kPlaceMacroMonitor, kMacroMonitorWindowID);
    macroMonitor.macroNumber = 26;
    macroMonitor.opening.place = RememberedElse(DefaultMacroMonitorPlace);
    macroMonitor.opening.setUp = SetUpMacroMonitorWindow;
    macroMonitor.opening.shown = MacroMonitorWindowShown;
    macroMonitor.opening.tearDown = TearDownMacroMonitorWindow;
    macroMonitor.click = MacroMonitorClick;
    macroMonitor.update = Drawn<UpdateMacroMonitorWindow>;
    macroMonitor.windowListName = kMacroMonitorWindowName;
    macroMonitor.resized = NewMacroMonitorWindowSize;
    return macroMonitor;
}

WindowEntry FindReplaceRow() {
    // The third template argument is the window's key step. Rows built this way don't assign key
    // themselves, so a change to how the window handles typing is made in KeyInFindReplaceWindow.
    WindowEntry find =
        DialogToolWindow<kFindReplaceWindowReference, gFindReplaceWindowState, KeyInFindReplaceWindow>(
            kPlaceFindReplace, kFindReplaceWindowID, kFindReplaceDialogID);
    find.open = OpenFindReplaceWindow;
    find.click = FindReplaceWindowClick;
    find.update = Erased<UpdateFindReplaceWindow>;
    find.macroNumber = 21;
    find.macroOpen = MacroOpensFindReplace;
    find.opening.place = OwnPlace(FindReplaceWindowPlace);
    find.opening.setUp = SetUpFindReplaceWindow;
    find.opening.shown = FindReplaceWindowShown;
    find.opening.tearDown = TearDownFindReplaceWindow;
    find.menuItem = {kEditMenuID, kFindReplaceItem};
    // The window can be chosen from two menus. Both items belong to this one row, so a change to
    // one menu's item has to be matched against the other.
    find.otherMenuItem = {kFindToolsMenuID, kFindToolsReplaceItem};
    find.resized = NewFindReplaceWindowSize;
    find.wheelScrolls = true;
    return find;
}

// It takes no keys.
WindowEntry SyllableSyncRow() {
    // The key step is left out of the template arguments, unlike in the other rows made with
    // DialogToolWindow.
    WindowEntry syllables = DialogToolWindow<kSyllableSyncWindowReference, gSyllableSyncWindowState>(
        kPlaceSyllableSync, kSyllableSyncWindowID, kSyllableSyncDialogID);
    syllables.keptBySavePoint = false;
    syllables.open = OpenSyllableSyncWindow;
    syllables.close = Closed<CloseSyllableSyncWindow>;
    // With nullptr no default place of its own is given, as for the find style and search
    // dictionary windows. The help, record, command and hypertext rows name one.
    syllables.opening.place = CornerElse(nullptr, true);
    syllables.opening.ready = SyllableSyncReady;
    syllables.opening.setUp = SetUpSyllableSyncWindow;
    // The same function draws the window when it is first shown and at each later update, so
    // UpdateSyllableSyncWindow must work outside an update as well.
    syllables.opening.shown = Drawn<UpdateSyllableSyncWindow>;
    syllables.opening.tearDown = TearDownSyllableSyncWindow;
    syllables.click = SyllableSyncWindowClick;
    syllables.update = Drawn<UpdateSyllableSyncWindow>;
    syllables.resized = NewSyllableSyncWindowSize;
    return syllables;
}

// Its controls are made by its own set-up rather than from an item list, and no field has the keys back.
WindowEntry HelpRow() {
    // The 0 stands where the other dialog rows name an item list. Putting a list there would bring
    // in controls besides those that SetUpHelpWindow makes.
    WindowEntry help = DialogToolWindow<kHelpWindowReference, gHelpWindowState, KeyInHelpWindow>(
        kPlaceHelp, kHelpWindowID, 0);
    help.controlsFoundByWindow = true;
    help.keptBySavePoint = false;
    help.open = OpenHelp;
    help.close = Closed<CloseHelpWindow>;
    // Clears the step that the shared start would otherwise leave in place. WindowFrameClicked
    // tests keysBack before calling it, so a null here means only that a press on the frame shows
    // no caret again.
    help.keysBack = nullptr;
    help.opening.place = CornerElse(DefaultHelpPlace, false);
    help.opening.wheel = GetMouseWheelHandler;
    help.opening.setUp = SetUpHelpWindow;
    help.opening.shown = HelpWindowShown;
    help.opening.tearDown = TearDownHelpWindow;
    help.click = HelpWindowClick;
    help.update = Erased<UpdateHelpWindow>;
    // As in the macro editor, the items don't depend on where the click was, so the point is
    // dropped.
    help.contextMenu = [](MenuRef menu, Point) { HelpWindowAppendMenuItems(menu); };
    help.macroNumber = 7;
    help.macroOpen = MacroOpensHelp;
    help.windowListName = kHelpWindowName;
    help.resized = NewHelpWindowSize;
    help.wheelScrolls = true;
    help.scrollStep = HelpScrollStep;
    help.textScrollSteps = true;
    return help;
}

WindowEntry FormatPaletteRow() {
    // The item list named here is the first of a run, and opening.lastItemList below gives its
    // end. The two constants have to be changed together when lists are added or taken out.
    WindowEntry palette =
        DialogToolWindow<kFormatPalWindowReference, gFormatPaletteState, KeyInFormatPalWindow>(
            kPlaceFormatPalette, kFormatPalWindowID, kFormatPalFirstItemList);
    palette.controlsFoundByWindow = true;
    palette.keptBySavePoint = false;
    palette.open = OpenFormatPalette;
    palette.close = Closed<CloseFormatPalWindow>;
    palette.opening.lastItemList = kFormatPalLastItemList;
    palette.opening.place = OwnPlace(FormatPalWindowPlace);
    palette.opening.showAgain = true;
    palette.opening.setUp = SetUpFormatPalWindow;
    palette.opening.shown = FormatPalWindowShown;
    palette.opening.tearDown = TearDownFormatPalWindow;
    palette.click = FormatPalWindowClick;
    palette.update = Drawn<UpdateFormatPalWindow>;
    // The dialog is looked up again on each call instead of being kept, since it can go when the
    // window closes and be another one after reopening. Without the test, the step could be handed
    // a null dialog.
    palette.idle = [] {
        if (RegisteredDialog(kFormatPalWindowReference))
            ExecuteShapesFreeWheeling(RegisteredDialog(kFormatPalWindowReference));
    };
    palette.macroNumber = 23;
    // The number still lets other macro commands name the palette, but OpenWindow in a macro
    // passes it over, as it does the command window.
    palette.macroOpens = false;
    palette.menuItem = {kWindowsMenuID, kFormatPaletteWindowItem};
    // In this table kClosesWhenShown goes with rows that leave amongDocuments alone, and
    // kClosesInFront with rows that set it to true. A row moved from one group to the other needs
    // both settings looked at.
    palette.menuAction = WindowMenuAction::kClosesWhenShown;
    palette.menuItemNotDone = true;
    palette.resized = NewFormatPalWindowSize;
    return palette;
}

WindowEntry FindStyleRow() {
    // OpenFindStyle and CloseFindStyleWindow replace the shared steps, so a change to the shared
    // opening in ToolWindow or DialogToolWindow may not be enough to change this window.
    WindowEntry findStyle =
        DialogToolWindow<kFindStyleWindowReference, gFindStyleWindowState, KeyInFindStyleWindow>(
            kPlaceFindStyle, kFindStyleWindowID, kFindStyleDialogID);
    findStyle.open = OpenFindStyle;
    findStyle.close = Closed<CloseFindStyleWindow>;
    findStyle.click = FindStyleWindowClick;
    findStyle.update = Erased<UpdateFindStyleWindow>;
    findStyle.macroNumber = 22;
    findStyle.opening.place = CornerElse(nullptr, true);
    findStyle.opening.setUp = SetUpFindStyleWindow;
    findStyle.opening.shown = FindStyleWindowShown;
    findStyle.menuItem = {kFindToolsMenuID, kFindByStyleItem};
    findStyle.resized = NewFindStyleWindowSize;
    return findStyle;
}

WindowEntry TextMergeRow() {
    WindowEntry merge =
        ToolWindow<kTextMergeWindowReference, gTextMergeWindowState>(kPlaceTextMerge, kTextMergeWindowID);
    merge.amongDocuments = true;
    merge.clickNeedsFront = true;
    // Clicks elsewhere matter to this window too: ClickTakesKeys calls GiveTextMergeTheKeys with
    // false whenever the window clicked is another one, which takes the keys from the cells.
    merge.takesKeys = true;
    // By the time this step runs, EndTextMergeTyping has kept the text typed into a cell and ended
    // the typing. The step starts with no cell being typed into, even when the click falls in the
    // same cell again.
    merge.click = TextMergeWindowClick;
    merge.wantsKey = TextMergeWindowWantsKey;
    merge.key = TextMergeKey;
    merge.update = Drawn<UpdateTextMergeWindow>;
    merge.keysBack = TextMergeBack;
    merge.macroNumber = 33;
    merge.opening.place = OwnPlace(TextMergeWindowPlace);
    merge.opening.wheel = GetMouseWheelHandler;
    merge.opening.setUp = SetUpTextMergeWindow;
    merge.opening.tearDown = TearDownTextMergeWindow;
    merge.menuItem = {kWindowsMenuID, kTextMergeWindowItem};
    merge.menuAction = WindowMenuAction::kClosesInFront;
    merge.windowListName = kTextMergeWindowName;
    // The only row here that asks for this: opening a new document closes the merge window, while
    // the other tool windows are left to their own rules.
    merge.closedByNewDocument = true;
    merge.resized = NewTextMergeWindowSize;
    merge.wheelScrolls = true;
    merge.scrollStep = TextMergeScrollStep;
    return merge;
}

WindowEntry MediaQueueRow() {
    // Typing is not mentioned in this row: it sets neither takesKeys nor a key step, so those stay
    // as ToolWindow gives them.
    WindowEntry media =
        ToolWindow<kMediaQueueWindowReference, gMediaQueueWindowState>(kPlaceMediaQueue, kMediaQueueWindowID);
    media.macroNumber = 28;
    media.opening.place = RememberedElse(DefaultMediaQueuePlace);
    media.opening.wheel = GetMouseWheelHandler;
    media.opening.showAgain = true;
    media.opening.setUp = SetUpMediaQueueWindow;
    media.opening.tearDown = TearDownMediaQueueWindow;
    media.amongDocuments = true;
    media.clickNeedsFront = true;
    media.click = MediaQueueWindowClick;
    media.update = Drawn<UpdateMediaQueueWindow>;
    media.menuItem = {kWindowsMenuID, kMediaQueueWindowItem};
    media.menuAction = WindowMenuAction::kClosesInFront;
    media.windowListName = kMediaQueueWindowName;
    media.resized = NewMediaQueueWindowSize;
    media.wheelScrolls = true;
    media.scrollStep = MediaQueueScrollStep;
    return media;
}

WindowEntry RecordRow() {
    // kRecordWindowID is passed twice on purpose of place: once as the window's resource and once
    // as its item list, which share the number. Renumbering one of the two means giving the other
    // a constant of its own.
    WindowEntry record = DialogToolWindow<kRecordWindowReference, gRecordWindowState, KeyInRecordWindow>(
        kPlaceRecord, kRecordWindowID, kRecordWindowID);
    record.controlsFoundByWindow = true;
    record.macroNumber = 30;
    record.opening.place = CornerElse(DefaultRecordPlace, false);
    record.opening.showAgain = true;
    record.opening.setUp = SetUpRecordWindow;
    record.opening.shown = DialogDrawn<kRecordWindowReference>;
    record.opening.tearDown = TearDownRecordWindow;
    record.click = RecordWindowClick;
    record.update = Drawn<UpdateRecordWindow>;
    // Named directly, without a lambda that looks up the dialog first, so RecordWindowTick itself
    // has to cope with the window being closed if it is called then.
    record.idle = RecordWindowTick;
    record.menuItem = {kWindowsMenuID, kRecordWindowItem};
    record.menuAction = WindowMenuAction::kClosesWhenShown;
    record.windowListName = kRecordWindowName;
    record.resized = NewRecordWindowSize;
    return record;
}

WindowEntry KeyEquivalentsRow() {
    WindowEntry keyEquivalents =
        ToolWindow<kKeyEquivWindowReference, gKeyEquivWindowState>(kPlaceKeyEquivalents, kKeyEquivWindowID);
    keyEquivalents.macroNumber = 16;
    keyEquivalents.opening.place = RememberedElse(DefaultKeyEquivPlace);
    keyEquivalents.opening.showAgain = true;
    // The other rows that name a wheel handler use GetMouseWheelHandler and also set wheelScrolls.
    // This window has a handler of its own and leaves wheelScrolls as the shared start has it.
    keyEquivalents.opening.wheel = GetKeyEquivMouseWheelHandler;
    keyEquivalents.opening.setUp = SetUpKeyEquivWindow;
    keyEquivalents.opening.shown = InvalidatedWhole;
    keyEquivalents.amongDocuments = true;
    keyEquivalents.click = KeyEquivWindowClick;
    keyEquivalents.update = Drawn<UpdateKeyEquivWindow>;
    keyEquivalents.idle = ExecuteKeyEquivFreeWheeling;
    keyEquivalents.menuItem = {kWindowsMenuID, kKeyEquivWindowItem};
    keyEquivalents.menuAction = WindowMenuAction::kClosesInFront;
    keyEquivalents.windowListName = kKeyEquivWindowName;
    keyEquivalents.resized = NewKeyEquivWindowSize;
    return keyEquivalents;
}

// A macro's OpenWindow leaves it; its macro number serves the other window commands.
WindowEntry CommandRow() {
    // The fourth template argument is a popup step, which only this row and the hypertext row
    // give. The arguments go by position, so the key step has to stay in front of it.
    WindowEntry command =
        DialogToolWindow<kCommandWindowReference, gCommandWindowState, KeyInCommandWindow,
                         ConsistifyCommandPopup>(kPlaceCommand, kCommandWindowID, kCommandDialogID);
    command.macroNumber = 19;
    command.macroOpens = false;
    command.opening.place = CornerElse(DefaultCommandPlace, true);
    command.opening.showAgain = true;
    command.opening.setUp = SetUpCommandWindow;
    command.opening.shown = CommandWindowShown;
    command.opening.tearDown = TearDownCommandWindow;
    command.click = CommandWindowClick;
    command.update = Erased<UpdateCommandWindow>;
    command.idle = ExecuteCommandFreeWheeling;
    command.menuItem = {kWindowsMenuID, kCommandWindowItem};
    command.menuAction = WindowMenuAction::kClosesWhenShown;
    command.windowListName = kCommandWindowName;
    command.resized = NewCommandWindowSize;
    return command;
}

WindowEntry ColorChartRow() {
    // No idle step is named. The chart's periodic work, ReshuffleColorChart, is called from
    // RunRoundRobinSlot instead, on one slot of the timer's round, so it runs less often than once
    // a timer call.
    WindowEntry colours =
        ToolWindow<kColorChartWindowReference, gColorChartWindowState>(kPlaceColorChart, kColorChartWindowID);
    colours.macroNumber = 18;
    colours.opening.place = RememberedElse(DefaultColorChartPlace);
    colours.opening.showAgain = true;
    colours.opening.ready = ColorChartReady;
    colours.opening.setUp = SetUpColorChartWindow;
    colours.opening.shown = InvalidatedWhole;
    colours.amongDocuments = true;
    colours.click = ColorChartWindowClick;
    colours.update = Drawn<UpdateColorChartWindow>;
    colours.menuItem = {kWindowsMenuID, kColorChartWindowItem};
    colours.menuAction = WindowMenuAction::kClosesInFront;
    colours.windowListName = kColorChartWindowName;
    colours.resized = NewColorChartWindowSize;
    return colours;
}

WindowEntry HypertextRow() {
    WindowEntry hypertext = DialogToolWindow<kHypertextWindowReference, gHypertextWindowState,
                                             KeyInHypertextWindow, ConsistifyHypertextParameterPopup>(
        kPlaceHypertext, kHypertextWindowID, kHypertextDialogID);
    hypertext.open = OpenHypertextWindow;
    // The drawer's row names this same function as its close, so closing either window closes
    // both. CloseHypertextWindow must therefore not assume which of the two the request came from.
    hypertext.close = Closed<CloseHypertextWindow>;
    hypertext.opening.place = CornerElse(DefaultHypertextPlace, true);
    hypertext.opening.ready = HypertextWindowReady;
    hypertext.opening.setUp = SetUpHypertextWindow;
    hypertext.opening.shown = HypertextWindowShown;
    hypertext.opening.tearDown = TearDownHypertextWindow;
    hypertext.click = HypertextWindowClick;
    hypertext.update = Erased<UpdateHypertextWindow>;
    hypertext.idle = ExecuteHypertextFreeWheeling;
    // Shared with the drawer's row, so the page keys do the same whichever of the two windows gets
    // them.
    hypertext.pageKey = HypertextPageKey;
    hypertext.macroNumber = 25;
    hypertext.menuItem = {kWindowsMenuID, kHypertextWindowItem};
    hypertext.menuAction = WindowMenuAction::kClosesWhenShown;
    hypertext.menuItemNotDone = true;
    hypertext.windowListName = kHypertextWindowName;
    hypertext.resized = NewHypertextWindowSize;
    // The drawer is a window of its own and would stay behind when this one is dragged. Placing it
    // again after each move keeps it with its owner; no other row here needs a moved step.
    hypertext.moved = PlaceHypertextDrawer;
    return hypertext;
}

WindowEntry MandalaEditorRow() {
    // The names differ but mean one window: the reference and functions say Spirograph, while the
    // state record, the resource constants and the menu item say MandalaEditor. A search for only
    // one of the names finds half of the code.
    WindowEntry mandala =
        DialogToolWindow<kSpirographWindowReference, gMandalaEditorState, KeyInSpirographWindow>(
            kPlaceMandala, kMandalaEditorWindowID, kMandalaEditorFirstItemList);
    mandala.controlsFoundByWindow = true;
    mandala.slidersStepByRange = true;
    mandala.keptBySavePoint = false;
    // The end of the run of item lists that starts with kMandalaEditorFirstItemList above. Only
    // this row and the format palette are built from more than one list.
    mandala.opening.lastItemList = kMandalaEditorLastItemList;
    mandala.opening.place = OwnPlace(SpirographWindowPlace);
    mandala.opening.showAgain = true;
    mandala.opening.ready = SpirographReady;
    mandala.opening.setUp = SetUpSpirographWindow;
    mandala.opening.shown = SpirographWindowShown;
    mandala.opening.tearDown = TearDownSpirographWindow;
    mandala.click = SpirographWindowClick;
    // ErasedDialog is given the window's reference, where Erased is given an update function, so
    // this window names no drawing function of its own here. The search dictionary and overlay
    // rows do the same.
    mandala.update = ErasedDialog<kSpirographWindowReference>;
    mandala.idle = ExecuteSpirographFreeWheeling;
    mandala.macroNumber = 27;
    mandala.menuItem = {kWindowsMenuID, kMandalaEditorWindowItem};
    mandala.menuAction = WindowMenuAction::kClosesWhenShown;
    mandala.menuItemNotDone = true;
    mandala.resized = NewSpirographWindowSize;
    mandala.wheelScrolls = true;
    return mandala;
}

WindowEntry SearchDictionaryRow() {
    WindowEntry dictionary =
        DialogToolWindow<kSearchDictWindowReference, gSearchDictWindowState, KeyInSearchDictWindow>(
            kPlaceSearchDictionary, kSearchDictWindowID, kSearchDictDialogID);
    dictionary.macroNumber = 31;
    dictionary.opening.place = CornerElse(nullptr, true);
    dictionary.opening.setUp = SetUpSearchDictWindow;
    dictionary.opening.shown = SearchDictWindowShown;
    dictionary.opening.tearDown = TearDownSearchDictWindow;
    dictionary.click = SearchDictWindowClick;
    dictionary.update = ErasedDialog<kSearchDictWindowReference>;
    // ExecuteSearchDictFreeWheeling needs the dialog, which exists only while the window is open.
    // It is fetched anew on each call, and when there is none the step does nothing.
    dictionary.idle = [] {
        if (RegisteredDialog(kSearchDictWindowReference))
            ExecuteSearchDictFreeWheeling(RegisteredDialog(kSearchDictWindowReference));
    };
    dictionary.menuItem = {kFindToolsMenuID, kSearchDictionaryItem};
    dictionary.resized = NewSearchDictWindowSize;
    return dictionary;
}

WindowEntry OverlayEditorRow() {
    WindowEntry overlay = DialogToolWindow<kOverlayWindowReference, gOverlayEditorState, KeyInOverlayWindow>(
        kPlaceOverlay, kOverlayEditorWindowID, kOverlayEditorItemList);
    // This row and the mandala editor's share this setting and slidersStepByRange. They are the
    // two windows in the table whose sliders are set to step that way.
    overlay.controlsFoundByWindow = true;
    overlay.slidersStepByRange = true;
    overlay.opening.place = OwnPlace(OverlayWindowPlace);
    overlay.opening.showAgain = true;
    overlay.opening.setUp = SetUpOverlayWindow;
    overlay.opening.shown = OverlayWindowShown;
    overlay.opening.tearDown = TearDownOverlayWindow;
    overlay.click = OverlayWindowClick;
    overlay.update = ErasedDialog<kOverlayWindowReference>;
    overlay.idle = ExecuteOverlayFreeWheeling;
    overlay.macroNumber = 29;
    overlay.menuItem = {kWindowsMenuID, kOverlayEditorWindowItem};
    overlay.menuAction = WindowMenuAction::kClosesWhenShown;
    overlay.menuItemNotDone = true;
    overlay.resized = NewOverlayWindowSize;
    return overlay;
}

// The drawer belongs to the hypertext window and closes with it; its state is in the window's record.
WindowEntry HypertextDrawerRow() {
    // The pointer to member picks the drawer's part out of gHypertextWindowState, so the two
    // windows share one record. Resetting that whole record would also wipe the drawer's state
    // while it may still be open.
    WindowEntry drawer = WindowOfRecordPart<kHypertextDrawerWindowReference, gHypertextWindowState,
                                            &HypertextWindowState::drawer>();
    drawer.close = Closed<CloseHypertextWindow>;
    // The shared start used here is given no resource ID, unlike ToolWindow, so the row sets the
    // window's resource itself. No open step, menu item or macro number is named either: the
    // drawer is not offered as a window in its own right.
    drawer.opening.resource = kHypertextDrawerWindowID;
    drawer.opening.place = OwnPlace(HypertextDrawerPlace);
    drawer.opening.opacity = HypertextDrawerOpeningAlpha;
    drawer.opening.wheel = GetMouseWheelHandler;
    drawer.opening.setUp = SetUpHypertextDrawer;
    drawer.opening.shown = HypertextDrawerOpened;
    drawer.opening.tearDown = TearDownHypertextDrawer;
    drawer.click = HypertextDrawerClick;
    drawer.update = Drawn<UpdateHypertextDrawer>;
    drawer.pageKey = HypertextPageKey;
    drawer.wheelScrolls = true;
    drawer.scrollStep = HypertextDrawerScrollStep;
    return drawer;
}

// The music player link's window closes as the others do, by its close box, command-W and Escape, and the
// link ends with it; macros name it "musicplayer".
WindowEntry MusicPlayerRow() {
    // The row names no resource, place or set-up, so it describes how the window is closed, placed
    // and named, and not how it is built.
    WindowEntry musicPlayer = WindowOfRecord<kMusicPlayerWindowReference, gMusicPlayerWindowState>();
    // Closing goes through the link and not just the window, so each way of closing that uses this
    // step also ends the link.
    musicPlayer.close = UnlinkMusicPlayer;
    musicPlayer.placement = WindowPlacement::kApartWhenShown;
    musicPlayer.amongDocuments = true;
    musicPlayer.closedByEscape = true;
    // Macros find this window by the text, as the row has no macroNumber. Changing the string
    // would break macros that already use it.
    musicPlayer.macroName = "musicplayer";
    return musicPlayer;
}

// The rows, in the order they are registered.
constexpr WindowEntry (*const kToolWindowRows[])() = {
    MacroEditorRow,   FunctionsRow,        MacroMonitorRow,  FindReplaceRow,     SyllableSyncRow,
    HelpRow,          FormatPaletteRow,    FindStyleRow,     TextMergeRow,       MediaQueueRow,
    RecordRow,        KeyEquivalentsRow,   CommandRow,       ColorChartRow,      HypertextRow,
    MandalaEditorRow, SearchDictionaryRow, OverlayEditorRow, HypertextDrawerRow, MusicPlayerRow,
};

} // namespace

// The table holds only the addresses of the row functions, so the rows are built here, during the
// call, and not while the program's globals are being set up. A row function missing from the
// table is never registered, and RegisteredWindowOf would then have no entry from it:
// WindowFrameClicked, for one, returns early for such a window.
void RegisterToolWindows() {
    // Each row is a temporary that ends with its statement, so the registry can keep an entry only
    // by copying or moving it. Changing a row function later has no effect on entries already
    // registered.
    for (WindowEntry (*row)() : kToolWindowRows)
        RegisterWindow(row());
}
