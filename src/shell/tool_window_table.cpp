// The rows of the tool windows in the registry of windows (foundation/window_registry.h): what the shell
// does with each, from opening and closing it to its place in the menus and how its view scrolls.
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
#include "foundation/wheel_handler.h"
#include "foundation/window_registry.h"
#include "macros/command_window.h"
#include "macros/key_equivalents.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_window_clicks.h"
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
#include "shell/windows_menu_items.h"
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

// ---- Closing ----

// The macro editor asks first when its text has changes not saved; Cancel keeps it open.
void CloseMacroEditorAsking() {
    if (ReadyToCloseMacroEditor()) CloseMacroEditorWindow(0);
}

// ---- Opening ----

void OpenFormatPalette() {
    OpenFormatPalWindow(1);
}

void OpenFindStyle() {
    OpenFindStyleWindow(0);
}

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
    return gFunctionsSearchHasFocus && FunctionsSearchWEHandle && IsFieldKey(event);
}

void FunctionsSearchKey(const PlatformEvent& event) {
    KeyInFunctionsSearchField(event);
}

void FunctionsSearchBack() {
    if (!FunctionsSearchWEHandle) return;
    gFunctionsSearchHasFocus = true;
    WEActivate(FunctionsSearchWEHandle);
}

// While the text scrolls, Tab keeps switching the full screen.
bool MacroEditorWantsKey(const PlatformEvent& event) {
    if (event.charCode == kTabCharCode && gScrollOn) return false;
    return MacroEditWEHandle && IsFieldKey(event);
}

void MacroEditorBack() {
    if (MacroEditWEHandle) WEActivate(MacroEditWEHandle);
}

void TextMergeKey(const PlatformEvent& event) {
    KeyInTextMergeWindow(event);
}

void TextMergeBack() {
    gTextMergeHasKeys = true;
}

} // namespace

void RegisterToolWindows() {
    WindowEntry macroEditor;
    macroEditor.reference = kMacroEditorWindowReference;
    macroEditor.window = &myMacroEditorWindow;
    macroEditor.device = &myMacroEditorDevice;
    macroEditor.place = kPlaceMacroEditor;
    macroEditor.placement = WindowPlacement::kApartWhenShown;
    macroEditor.open = OpenMacroEditor;
    macroEditor.close = CloseMacroEditorAsking;
    macroEditor.opening.resource = kMacroEditorWindowID;
    macroEditor.opening.place = RememberedElse(DefaultMacroEditorPlace);
    macroEditor.opening.opacity = OpacityPercent<&gMacroEditOpacity>;
    macroEditor.opening.wheel = GetMouseWheelHandler;
    macroEditor.opening.setUp = SetUpMacroEditorWindow;
    macroEditor.opening.shown = MacroEditorWindowShown;
    macroEditor.opening.tearDown = TearDownMacroEditorWindow;
    macroEditor.clickNeedsFront = true;
    macroEditor.takesKeys = true;
    macroEditor.click = MacroEditorClick;
    macroEditor.wantsKey = MacroEditorWantsKey;
    macroEditor.key = MacroEditorKey;
    macroEditor.update = Erased<UpdateMacroEditorWindow>;
    macroEditor.contextMenu = [](MenuRef menu, Point) { MacroEditorWindowAppendMenuItems(menu); };
    macroEditor.keysBack = MacroEditorBack;
    macroEditor.pageKey = MacroEditorPageKey;
    macroEditor.macroNumber = 4;
    macroEditor.macroOpen = MacroOpensMacroEditor;
    macroEditor.macroClose = MacroClosesMacroEditor;
    macroEditor.windowListName = kMacroEditorWindowName;
    macroEditor.closedWithDocument = true;
    macroEditor.closeQuietly = Closed<CloseMacroEditorWindow>;
    macroEditor.resized = NewMacroEditorWindowSize;
    macroEditor.wheelScrolls = true;
    macroEditor.scrollStep = MacroEditorScrollStep;
    macroEditor.textScrollSteps = true;
    RegisterWindow(macroEditor);

    WindowEntry functions;
    functions.reference = kFunctionsWindowReference;
    functions.window = &myFunctionsWindow;
    functions.device = &myFunctionsDevice;
    functions.place = kPlaceFunctions;
    functions.placement = WindowPlacement::kApartWhenShown;
    functions.open = OpenFunctions;
    functions.close = Closed<CloseFunctionsWindow>;
    functions.opening.resource = kFunctionsWindowID;
    functions.opening.place = RememberedElse(DefaultFunctionsPlace);
    functions.opening.opacity = OpacityPercent<&gFunctionsOpacity>;
    functions.opening.wheel = GetMouseWheelHandler;
    functions.opening.showAgain = true;
    functions.opening.setUp = SetUpFunctionsWindow;
    functions.opening.shown = FunctionsWindowShown;
    functions.opening.tearDown = TearDownFunctionsWindow;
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
    functions.menuStep = [] { return DoCmdShiftFunction('f'); };
    functions.windowListName = kFunctionsWindowName;
    functions.closedWithDocument = true;
    functions.resized = NewFunctionsWindowSize;
    functions.wheelScrolls = true;
    functions.closedByEscape = true;
    RegisterWindow(functions);

    WindowEntry macroMonitor;
    macroMonitor.reference = kMacroMonitorWindowReference;
    macroMonitor.window = &myMacroMonitorWindow;
    macroMonitor.device = &myMacroMonitorDevice;
    macroMonitor.place = kPlaceMacroMonitor;
    macroMonitor.placement = WindowPlacement::kApartWhenShown;
    macroMonitor.keptBySavePoint = true;
    macroMonitor.open = OpenedByRow<kMacroMonitorWindowReference>;
    macroMonitor.close = ClosedByRow<kMacroMonitorWindowReference>;
    macroMonitor.macroNumber = 26;
    macroMonitor.macroOpens = true;
    macroMonitor.opening.resource = kMacroMonitorWindowID;
    macroMonitor.opening.place = RememberedElse(DefaultMacroMonitorPlace);
    macroMonitor.opening.opacity = OpacityPercent<&gMacroMonitorOpacity>;
    macroMonitor.opening.setUp = SetUpMacroMonitorWindow;
    macroMonitor.opening.shown = MacroMonitorWindowShown;
    macroMonitor.opening.tearDown = TearDownMacroMonitorWindow;
    macroMonitor.click = MacroMonitorClick;
    macroMonitor.update = Drawn<UpdateMacroMonitorWindow>;
    macroMonitor.windowListName = kMacroMonitorWindowName;
    macroMonitor.closedWithDocument = true;
    macroMonitor.resized = NewMacroMonitorWindowSize;
    macroMonitor.closedByEscape = true;
    RegisterWindow(macroMonitor);

    WindowEntry find;
    find.reference = kFindReplaceWindowReference;
    find.window = &myFindReplaceWindow;
    find.device = &myFindReplaceDevice;
    find.place = kPlaceFindReplace;
    find.placement = WindowPlacement::kApartWhenShown;
    find.keptBySavePoint = true;
    find.open = OpenFindReplaceWindow;
    find.close = ClosedByRow<kFindReplaceWindowReference>;
    find.takesKeys = true;
    find.click = FindReplaceWindowClick;
    find.wantsKey = DialogWantsKey<&gFindReplaceDialog>;
    find.key = DialogKey<kFindReplaceWindowReference, &gFindReplaceDialog, KeyInFindReplaceWindow>;
    find.update = Erased<UpdateFindReplaceWindow>;
    find.keysBack =
        FocusLastField<kFindReplaceWindowReference, &gFindReplaceDialog, &gLastFindReplaceFocusID>;
    find.dialog = &gFindReplaceDialog;
    find.lastFocus = &gLastFindReplaceFocusID;
    find.macroNumber = 21;
    find.macroOpen = MacroOpensFindReplace;
    find.opening.resource = kFindReplaceWindowID;
    find.opening.firstItemList = find.opening.lastItemList = kFindReplaceDialogID;
    find.opening.place = OwnPlace(FindReplaceWindowPlace);
    find.opening.opacity = HalfWhenTranslucent<&gFindReplaceTranslucentValue>;
    find.opening.setUp = SetUpFindReplaceWindow;
    find.opening.shown = FindReplaceWindowShown;
    find.opening.tearDown = TearDownFindReplaceWindow;
    find.menuItem = {kEditMenuID, kFindReplaceItem};
    find.otherMenuItem = {kFindToolsMenuID, kFindToolsReplaceItem};
    find.closedWithDocument = true;
    find.resized = NewFindReplaceWindowSize;
    find.wheelScrolls = true;
    find.closedByEscape = true;
    RegisterWindow(find);

    WindowEntry syllables;
    syllables.reference = kSyllableSyncWindowReference;
    syllables.window = &mySyllableSyncWindow;
    syllables.device = &mySyllableSyncDevice;
    syllables.place = kPlaceSyllableSync;
    syllables.placement = WindowPlacement::kApartWhenShown;
    syllables.open = OpenSyllableSyncWindow;
    syllables.close = Closed<CloseSyllableSyncWindow>;
    syllables.dialog = &gSylSyncDialog;
    syllables.opening.resource = kSyllableSyncWindowID;
    syllables.opening.firstItemList = syllables.opening.lastItemList = kSyllableSyncDialogID;
    syllables.opening.place = CornerElse(nullptr, true);
    syllables.opening.opacity = HalfWhenTranslucent<&gSylTranslucentValue>;
    syllables.opening.ready = SyllableSyncReady;
    syllables.opening.setUp = SetUpSyllableSyncWindow;
    syllables.opening.shown = Drawn<UpdateSyllableSyncWindow>;
    syllables.opening.tearDown = TearDownSyllableSyncWindow;
    syllables.click = SyllableSyncWindowClick;
    syllables.update = Drawn<UpdateSyllableSyncWindow>;
    syllables.closedWithDocument = true;
    syllables.resized = NewSyllableSyncWindowSize;
    RegisterWindow(syllables);

    WindowEntry help;
    help.reference = kHelpWindowReference;
    help.controlsFoundByWindow = true;
    help.window = &myHelpWindow;
    help.device = &myHelpDevice;
    help.place = kPlaceHelp;
    help.placement = WindowPlacement::kApartWhenShown;
    help.open = OpenHelp;
    help.close = Closed<CloseHelpWindow>;
    help.opening.resource = kHelpWindowID;
    help.opening.place = CornerElse(DefaultHelpPlace, false);
    help.opening.opacity = OpacityPercent<&gHelpOpacity>;
    help.opening.wheel = GetMouseWheelHandler;
    help.opening.setUp = SetUpHelpWindow;
    help.opening.shown = HelpWindowShown;
    help.opening.tearDown = TearDownHelpWindow;
    help.takesKeys = true;
    help.click = HelpWindowClick;
    help.wantsKey = DialogWantsKey<&myHelpWidgets>;
    help.key = DialogKey<kHelpWindowReference, &myHelpWidgets, KeyInHelpWindow>;
    help.update = Erased<UpdateHelpWindow>;
    help.contextMenu = [](MenuRef menu, Point) { HelpWindowAppendMenuItems(menu); };
    help.dialog = &myHelpWidgets;
    help.macroNumber = 7;
    help.macroOpen = MacroOpensHelp;
    help.windowListName = kHelpWindowName;
    help.closedWithDocument = true;
    help.resized = NewHelpWindowSize;
    help.wheelScrolls = true;
    help.scrollStep = HelpScrollStep;
    help.textScrollSteps = true;
    help.closedByEscape = true;
    RegisterWindow(help);

    WindowEntry palette;
    palette.reference = kFormatPalWindowReference;
    palette.controlsFoundByWindow = true;
    palette.window = &myFormatPalWindow;
    palette.device = &myFormatPalDevice;
    palette.place = kPlaceFormatPalette;
    palette.placement = WindowPlacement::kApartWhenShown;
    palette.open = OpenFormatPalette;
    palette.close = Closed<CloseFormatPalWindow>;
    palette.opening.resource = kFormatPalWindowID;
    palette.opening.firstItemList = kFormatPalFirstItemList;
    palette.opening.lastItemList = kFormatPalLastItemList;
    palette.opening.place = OwnPlace(FormatPalWindowPlace);
    palette.opening.opacity = HalfWhenTranslucent<&gFormatPalTranslucentValue>;
    palette.opening.showAgain = true;
    palette.opening.setUp = SetUpFormatPalWindow;
    palette.opening.shown = FormatPalWindowShown;
    palette.opening.tearDown = TearDownFormatPalWindow;
    palette.takesKeys = true;
    palette.click = FormatPalWindowClick;
    palette.wantsKey = DialogWantsKey<&gFormatPalDialog>;
    palette.key = DialogKey<kFormatPalWindowReference, &gFormatPalDialog, KeyInFormatPalWindow>;
    palette.update = Drawn<UpdateFormatPalWindow>;
    palette.idle = [] {
        if (gFormatPalDialog) ExecuteShapesFreeWheeling(gFormatPalDialog);
    };
    palette.keysBack = FocusLastField<kFormatPalWindowReference, &gFormatPalDialog, &gLastFormatPalFocusID>;
    palette.dialog = &gFormatPalDialog;
    palette.lastFocus = &gLastFormatPalFocusID;
    palette.macroNumber = 23;
    palette.menuItem = {kWindowsMenuID, kFormatPaletteWindowItem};
    palette.menuAction = WindowMenuAction::kClosesWhenShown;
    palette.menuItemNotDone = true;
    palette.closedWithDocument = true;
    palette.resized = NewFormatPalWindowSize;
    RegisterWindow(palette);

    WindowEntry findStyle;
    findStyle.reference = kFindStyleWindowReference;
    findStyle.window = &myFindStyleWindow;
    findStyle.device = &myFindStyleDevice;
    findStyle.place = kPlaceFindStyle;
    findStyle.placement = WindowPlacement::kApartWhenShown;
    findStyle.keptBySavePoint = true;
    findStyle.open = OpenFindStyle;
    findStyle.close = Closed<CloseFindStyleWindow>;
    findStyle.takesKeys = true;
    findStyle.click = FindStyleWindowClick;
    findStyle.wantsKey = DialogWantsKey<&gFindStyleDialog>;
    findStyle.key = DialogKey<kFindStyleWindowReference, &gFindStyleDialog, KeyInFindStyleWindow>;
    findStyle.update = Erased<UpdateFindStyleWindow>;
    findStyle.keysBack = FocusFirstField<kFindStyleWindowReference, &gFindStyleDialog>;
    findStyle.dialog = &gFindStyleDialog;
    findStyle.macroNumber = 22;
    findStyle.macroOpens = true;
    findStyle.opening.resource = kFindStyleWindowID;
    findStyle.opening.firstItemList = findStyle.opening.lastItemList = kFindStyleDialogID;
    findStyle.opening.place = CornerElse(nullptr, true);
    findStyle.opening.opacity = HalfWhenTranslucent<&gFindStyleTranslucentValue>;
    findStyle.opening.setUp = SetUpFindStyleWindow;
    findStyle.opening.shown = FindStyleWindowShown;
    findStyle.menuItem = {kFindToolsMenuID, kFindByStyleItem};
    findStyle.closedWithDocument = true;
    findStyle.resized = NewFindStyleWindowSize;
    findStyle.closedByEscape = true;
    RegisterWindow(findStyle);

    WindowEntry merge;
    merge.reference = kTextMergeWindowReference;
    merge.window = &myTextMergeWindow;
    merge.device = &myTextMergeDevice;
    merge.place = kPlaceTextMerge;
    merge.placement = WindowPlacement::kApartWhenShown;
    merge.keptBySavePoint = true;
    merge.open = OpenedByRow<kTextMergeWindowReference>;
    merge.close = ClosedByRow<kTextMergeWindowReference>;
    merge.amongDocuments = true;
    merge.clickNeedsFront = true;
    merge.takesKeys = true;
    merge.click = TextMergeWindowClick;
    merge.wantsKey = TextMergeWindowWantsKey;
    merge.key = TextMergeKey;
    merge.update = Drawn<UpdateTextMergeWindow>;
    merge.keysBack = TextMergeBack;
    merge.macroNumber = 33;
    merge.macroOpens = true;
    merge.opening.resource = kTextMergeWindowID;
    merge.opening.place = OwnPlace(TextMergeWindowPlace);
    merge.opening.opacity = OpacityPercent<&gTextMergeWinOpacity>;
    merge.opening.wheel = GetMouseWheelHandler;
    merge.opening.setUp = SetUpTextMergeWindow;
    merge.opening.tearDown = TearDownTextMergeWindow;
    merge.menuItem = {kWindowsMenuID, kTextMergeWindowItem};
    merge.menuAction = WindowMenuAction::kClosesInFront;
    merge.windowListName = kTextMergeWindowName;
    merge.closedWithDocument = true;
    merge.closedByNewDocument = true;
    merge.resized = NewTextMergeWindowSize;
    merge.wheelScrolls = true;
    merge.scrollStep = TextMergeScrollStep;
    RegisterWindow(merge);

    WindowEntry media;
    media.reference = kMediaQueueWindowReference;
    media.window = &myMediaQueueWindow;
    media.device = &myMediaQueueDevice;
    media.place = kPlaceMediaQueue;
    media.placement = WindowPlacement::kApartWhenShown;
    media.keptBySavePoint = true;
    media.open = OpenedByRow<kMediaQueueWindowReference>;
    media.close = ClosedByRow<kMediaQueueWindowReference>;
    media.macroNumber = 28;
    media.macroOpens = true;
    media.opening.resource = kMediaQueueWindowID;
    media.opening.place = RememberedElse(DefaultMediaQueuePlace);
    media.opening.opacity = OpacityPercent<&gMediaQueueWinOpacity>;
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
    media.closedWithDocument = true;
    media.resized = NewMediaQueueWindowSize;
    media.wheelScrolls = true;
    media.scrollStep = MediaQueueScrollStep;
    RegisterWindow(media);

    WindowEntry record;
    record.reference = kRecordWindowReference;
    record.controlsFoundByWindow = true;
    record.window = &myRecordWindow;
    record.device = &myRecordDevice;
    record.state = WindowStateRecord::Of(gRecordWindowState);
    record.place = kPlaceRecord;
    record.placement = WindowPlacement::kApartWhenShown;
    record.keptBySavePoint = true;
    record.open = OpenedByRow<kRecordWindowReference>;
    record.close = ClosedByRow<kRecordWindowReference>;
    record.dialog = &gRecordDialog;
    record.lastFocus = &gLastRecordWinFocusID;
    record.macroNumber = 30;
    record.macroOpens = true;
    record.opening.resource = kRecordWindowID;
    record.opening.firstItemList = record.opening.lastItemList = kRecordWindowID;
    record.opening.place = CornerElse(DefaultRecordPlace, false);
    record.opening.opacity = HalfWhenTranslucent<&gRecordTranslucentValue>;
    record.opening.showAgain = true;
    record.opening.hidden = &gRecordWindowHidden;
    record.opening.setUp = SetUpRecordWindow;
    record.opening.shown = DialogDrawn<kRecordWindowReference, &gRecordDialog>;
    record.opening.tearDown = TearDownRecordWindow;
    record.takesKeys = true;
    record.click = RecordWindowClick;
    record.wantsKey = DialogWantsKey<&gRecordDialog>;
    record.key = DialogKey<kRecordWindowReference, &gRecordDialog, KeyInRecordWindow>;
    record.update = Drawn<UpdateRecordWindow>;
    record.idle = RecordWindowTick;
    record.keysBack = FocusLastField<kRecordWindowReference, &gRecordDialog, &gLastRecordWinFocusID>;
    record.menuItem = {kWindowsMenuID, kRecordWindowItem};
    record.menuAction = WindowMenuAction::kClosesWhenShown;
    record.windowListName = kRecordWindowName;
    record.closedWithDocument = true;
    record.resized = NewRecordWindowSize;
    RegisterWindow(record);

    WindowEntry keyEquivalents;
    keyEquivalents.reference = kKeyEquivWindowReference;
    keyEquivalents.window = &myKeyEquivWindow;
    keyEquivalents.device = &myKeyEquivDevice;
    keyEquivalents.place = kPlaceKeyEquivalents;
    keyEquivalents.placement = WindowPlacement::kApartWhenShown;
    keyEquivalents.keptBySavePoint = true;
    keyEquivalents.open = OpenedByRow<kKeyEquivWindowReference>;
    keyEquivalents.close = ClosedByRow<kKeyEquivWindowReference>;
    keyEquivalents.macroNumber = 16;
    keyEquivalents.macroOpens = true;
    keyEquivalents.opening.resource = kKeyEquivWindowID;
    keyEquivalents.opening.place = RememberedElse(DefaultKeyEquivPlace);
    keyEquivalents.opening.opacity = OpacityPercent<&gKeyEquivWinOpacity>;
    keyEquivalents.opening.showAgain = true;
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
    keyEquivalents.closedWithDocument = true;
    keyEquivalents.resized = NewKeyEquivWindowSize;
    keyEquivalents.closedByEscape = true;
    RegisterWindow(keyEquivalents);

    WindowEntry command;
    command.reference = kCommandWindowReference;
    command.window = &myCommandWindow;
    command.device = &myCommandDevice;
    command.place = kPlaceCommand;
    command.placement = WindowPlacement::kApartWhenShown;
    command.keptBySavePoint = true;
    command.open = OpenedByRow<kCommandWindowReference>;
    command.close = ClosedByRow<kCommandWindowReference>;
    command.dialog = &gCommandDialog;
    command.lastFocus = &gLastCommandWinFocusID;
    command.macroNumber = 19;
    command.opening.resource = kCommandWindowID;
    command.opening.firstItemList = command.opening.lastItemList = kCommandDialogID;
    command.opening.place = CornerElse(DefaultCommandPlace, true);
    command.opening.opacity = HalfWhenTranslucent<&gCommandTranslucentValue>;
    command.opening.showAgain = true;
    command.opening.hidden = &gCommandWindowHidden;
    command.opening.setUp = SetUpCommandWindow;
    command.opening.shown = CommandWindowShown;
    command.opening.tearDown = TearDownCommandWindow;
    command.takesKeys = true;
    command.click = CommandWindowClick;
    command.wantsKey = DialogWantsKey<&gCommandDialog>;
    command.key =
        DialogKey<kCommandWindowReference, &gCommandDialog, KeyInCommandWindow, ConsistifyCommandPopup>;
    command.update = Erased<UpdateCommandWindow>;
    command.idle = ExecuteCommandFreeWheeling;
    command.keysBack = FocusLastField<kCommandWindowReference, &gCommandDialog, &gLastCommandWinFocusID>;
    command.menuItem = {kWindowsMenuID, kCommandWindowItem};
    command.menuAction = WindowMenuAction::kClosesWhenShown;
    command.windowListName = kCommandWindowName;
    command.closedWithDocument = true;
    command.resized = NewCommandWindowSize;
    RegisterWindow(command);

    WindowEntry colours;
    colours.reference = kColorChartWindowReference;
    colours.window = &myColorChartWindow;
    colours.device = &myColorChartDevice;
    colours.place = kPlaceColorChart;
    colours.placement = WindowPlacement::kApartWhenShown;
    colours.keptBySavePoint = true;
    colours.open = OpenedByRow<kColorChartWindowReference>;
    colours.close = ClosedByRow<kColorChartWindowReference>;
    colours.macroNumber = 18;
    colours.macroOpens = true;
    colours.opening.resource = kColorChartWindowID;
    colours.opening.place = RememberedElse(DefaultColorChartPlace);
    colours.opening.opacity = OpacityPercent<&gColorChartWinOpacity>;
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
    colours.closedWithDocument = true;
    colours.resized = NewColorChartWindowSize;
    colours.closedByEscape = true;
    RegisterWindow(colours);

    WindowEntry hypertext;
    hypertext.reference = kHypertextWindowReference;
    hypertext.window = &myHypertextWindow;
    hypertext.device = &myHypertextDevice;
    hypertext.place = kPlaceHypertext;
    hypertext.placement = WindowPlacement::kApartWhenShown;
    hypertext.keptBySavePoint = true;
    hypertext.open = OpenHypertextWindow;
    hypertext.close = Closed<CloseHypertextWindow>;
    hypertext.opening.resource = kHypertextWindowID;
    hypertext.opening.firstItemList = hypertext.opening.lastItemList = kHypertextDialogID;
    hypertext.opening.place = CornerElse(DefaultHypertextPlace, true);
    hypertext.opening.opacity = HalfWhenTranslucent<&gHypertextTranslucentValue>;
    hypertext.opening.ready = HypertextWindowReady;
    hypertext.opening.setUp = SetUpHypertextWindow;
    hypertext.opening.shown = HypertextWindowShown;
    hypertext.opening.tearDown = TearDownHypertextWindow;
    hypertext.takesKeys = true;
    hypertext.click = HypertextWindowClick;
    hypertext.wantsKey = DialogWantsKey<&gHypertextDialog>;
    hypertext.key = DialogKey<kHypertextWindowReference, &gHypertextDialog, KeyInHypertextWindow,
                              ConsistifyHypertextParameterPopup>;
    hypertext.update = Erased<UpdateHypertextWindow>;
    hypertext.idle = ExecuteHypertextFreeWheeling;
    hypertext.keysBack =
        FocusLastField<kHypertextWindowReference, &gHypertextDialog, &gLastHypertextWinFocusID>;
    hypertext.pageKey = HypertextPageKey;
    hypertext.dialog = &gHypertextDialog;
    hypertext.lastFocus = &gLastHypertextWinFocusID;
    hypertext.macroNumber = 25;
    hypertext.macroOpens = true;
    hypertext.menuItem = {kWindowsMenuID, kHypertextWindowItem};
    hypertext.menuAction = WindowMenuAction::kClosesWhenShown;
    hypertext.menuItemNotDone = true;
    hypertext.windowListName = kHypertextWindowName;
    hypertext.closedWithDocument = true;
    hypertext.resized = NewHypertextWindowSize;
    hypertext.moved = PlaceHypertextDrawer;
    RegisterWindow(hypertext);

    WindowEntry mandala;
    mandala.reference = kSpirographWindowReference;
    mandala.controlsFoundByWindow = true;
    mandala.slidersStepByRange = true;
    mandala.window = &mySpirographWindow;
    mandala.device = &mySpirographDevice;
    mandala.place = kPlaceMandala;
    mandala.placement = WindowPlacement::kApartWhenShown;
    mandala.open = OpenedByRow<kSpirographWindowReference>;
    mandala.close = ClosedByRow<kSpirographWindowReference>;
    mandala.opening.resource = kMandalaEditorWindowID;
    mandala.opening.firstItemList = kMandalaEditorFirstItemList;
    mandala.opening.lastItemList = kMandalaEditorLastItemList;
    mandala.opening.place = OwnPlace(SpirographWindowPlace);
    mandala.opening.opacity = HalfWhenTranslucent<&gSpirographTranslucentValue>;
    mandala.opening.showAgain = true;
    mandala.opening.hidden = &gSpirographWindowHidden;
    mandala.opening.ready = SpirographReady;
    mandala.opening.setUp = SetUpSpirographWindow;
    mandala.opening.shown = SpirographWindowShown;
    mandala.opening.tearDown = TearDownSpirographWindow;
    mandala.takesKeys = true;
    mandala.click = SpirographWindowClick;
    mandala.wantsKey = DialogWantsKey<&gSpirographDialog>;
    mandala.key = DialogKey<kSpirographWindowReference, &gSpirographDialog, KeyInSpirographWindow>;
    mandala.update = ErasedDialog<kSpirographWindowReference, &gSpirographDialog>;
    mandala.idle = ExecuteSpirographFreeWheeling;
    mandala.keysBack =
        FocusLastField<kSpirographWindowReference, &gSpirographDialog, &gLastSpirographFocusID>;
    mandala.dialog = &gSpirographDialog;
    mandala.lastFocus = &gLastSpirographFocusID;
    mandala.macroNumber = 27;
    mandala.macroOpens = true;
    mandala.menuItem = {kWindowsMenuID, kMandalaEditorWindowItem};
    mandala.menuAction = WindowMenuAction::kClosesWhenShown;
    mandala.menuItemNotDone = true;
    mandala.closedWithDocument = true;
    mandala.resized = NewSpirographWindowSize;
    mandala.wheelScrolls = true;
    RegisterWindow(mandala);

    WindowEntry dictionary;
    dictionary.reference = kSearchDictWindowReference;
    dictionary.window = &mySearchDictWindow;
    dictionary.device = &mySearchDictDevice;
    dictionary.place = kPlaceSearchDictionary;
    dictionary.placement = WindowPlacement::kApartWhenShown;
    dictionary.keptBySavePoint = true;
    dictionary.open = OpenedByRow<kSearchDictWindowReference>;
    dictionary.close = ClosedByRow<kSearchDictWindowReference>;
    dictionary.dialog = &gSearchDictDialog;
    dictionary.lastFocus = &gLastSearchDictFocusID;
    dictionary.macroNumber = 31;
    dictionary.macroOpens = true;
    dictionary.opening.resource = kSearchDictWindowID;
    dictionary.opening.firstItemList = dictionary.opening.lastItemList = kSearchDictDialogID;
    dictionary.opening.place = CornerElse(nullptr, true);
    dictionary.opening.opacity = HalfWhenTranslucent<&gSearchDictTranslucentValue>;
    dictionary.opening.setUp = SetUpSearchDictWindow;
    dictionary.opening.shown = SearchDictWindowShown;
    dictionary.opening.tearDown = TearDownSearchDictWindow;
    dictionary.takesKeys = true;
    dictionary.click = SearchDictWindowClick;
    dictionary.wantsKey = DialogWantsKey<&gSearchDictDialog>;
    dictionary.key = DialogKey<kSearchDictWindowReference, &gSearchDictDialog, KeyInSearchDictWindow>;
    dictionary.update = ErasedDialog<kSearchDictWindowReference, &gSearchDictDialog>;
    dictionary.idle = [] {
        if (gSearchDictDialog) ExecuteSearchDictFreeWheeling(gSearchDictDialog);
    };
    dictionary.keysBack =
        FocusLastField<kSearchDictWindowReference, &gSearchDictDialog, &gLastSearchDictFocusID>;
    dictionary.menuItem = {kFindToolsMenuID, kSearchDictionaryItem};
    dictionary.closedWithDocument = true;
    dictionary.resized = NewSearchDictWindowSize;
    dictionary.closedByEscape = true;
    RegisterWindow(dictionary);

    WindowEntry overlay;
    overlay.reference = kOverlayWindowReference;
    overlay.controlsFoundByWindow = true;
    overlay.slidersStepByRange = true;
    overlay.window = &myOverlayWindow;
    overlay.device = &myOverlayDevice;
    overlay.place = kPlaceOverlay;
    overlay.placement = WindowPlacement::kApartWhenShown;
    overlay.keptBySavePoint = true;
    overlay.open = OpenedByRow<kOverlayWindowReference>;
    overlay.close = ClosedByRow<kOverlayWindowReference>;
    overlay.opening.resource = kOverlayEditorWindowID;
    overlay.opening.firstItemList = overlay.opening.lastItemList = kOverlayEditorItemList;
    overlay.opening.place = OwnPlace(OverlayWindowPlace);
    overlay.opening.opacity = HalfWhenTranslucent<&gOverlayTranslucentValue>;
    overlay.opening.showAgain = true;
    overlay.opening.hidden = &gOverlayWindowHidden;
    overlay.opening.setUp = SetUpOverlayWindow;
    overlay.opening.shown = OverlayWindowShown;
    overlay.opening.tearDown = TearDownOverlayWindow;
    overlay.takesKeys = true;
    overlay.click = OverlayWindowClick;
    overlay.wantsKey = DialogWantsKey<&gOverlayDialog>;
    overlay.key = DialogKey<kOverlayWindowReference, &gOverlayDialog, KeyInOverlayWindow>;
    overlay.update = ErasedDialog<kOverlayWindowReference, &gOverlayDialog>;
    overlay.idle = ExecuteOverlayFreeWheeling;
    overlay.keysBack = FocusLastField<kOverlayWindowReference, &gOverlayDialog, &gLastOverlayFocusID>;
    overlay.dialog = &gOverlayDialog;
    overlay.lastFocus = &gLastOverlayFocusID;
    overlay.macroNumber = 29;
    overlay.macroOpens = true;
    overlay.menuItem = {kWindowsMenuID, kOverlayEditorWindowItem};
    overlay.menuAction = WindowMenuAction::kClosesWhenShown;
    overlay.menuItemNotDone = true;
    overlay.closedWithDocument = true;
    overlay.resized = NewOverlayWindowSize;
    RegisterWindow(overlay);

    // The drawer belongs to the hypertext window and closes with it.
    WindowEntry drawer;
    drawer.reference = kHypertextDrawerWindowReference;
    drawer.window = &hypertextDrawerWindow;
    drawer.device = &myHypertextDrawerDevice;
    drawer.close = Closed<CloseHypertextWindow>;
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
    RegisterWindow(drawer);
}
