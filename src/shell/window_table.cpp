// The program's windows as the registry holds them: for each window reference, its opening and closing,
// its click, key and drawing steps, its free-wheeling step and what it wants of the keyboard. The shell's
// dispatchers go through these entries rather than comparing a window with each of the program's windows.
#include "shell/window_table.h"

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
#include "shell/context_popups.h"
#include "shell/event_handlers.h"
#include "shell/input_dispatch.h"
#include "shell/macro_save_question.h"
#include "shell/mode_switching.h"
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
    const RGBColor back = GetPref(gThePreferences, kPrefHideBackgroundColor);
    RGBBackColor(&back);
    EraseContent(window);
}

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

// ---- Closing ----

template <void (*Close)(SInt16)> void Closed() {
    Close(0);
}

// The macro editor asks first when its text has changes not saved; Cancel keeps it open.
void CloseMacroEditorAsking() {
    if (ReadyToCloseMacroEditor()) CloseMacroEditorWindow(0);
}

// The windows whose being open is a setting turn the setting off as they close.
void CloseBookmarkList() {
    CloseBookmarkWindow(0);
    SetPref(gThePreferences, kPrefBookmarkWindowOpen, 0);
    gPrefsChanged = true;
}

void CloseToolbar() {
    CloseToolbarWindow(0);
    SetPref(gThePreferences, kPrefToolbarOpen, 0);
    gPrefsChanged = true;
}

void CloseScrollMonitor() {
    CloseScrollMonitorWindow(0);
    gPrefsChanged = true;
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

void PrompterBack() {
    EndTextMergeTyping();
    gTextMergeHasKeys = false;
    gFunctionsSearchHasFocus = false;
    GiveScriptTheCaret(myScrollWindow);
}

void EditWindowBack() {
    GiveScriptTheCaret(myEditWindow);
}

} // namespace

void RegisterProgramWindows() {
    WindowEntry prompter;
    prompter.reference = kPrompterWindowReference;
    prompter.window = &myScrollWindow;
    prompter.device = &myScrollDevice;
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
    RegisterWindow(prompter);

    WindowEntry edit;
    edit.reference = kEditWindowReference;
    edit.window = &myEditWindow;
    edit.device = &myEditDevice;
    edit.place = kPlaceEdit;
    edit.placement = WindowPlacement::kApartWhenShown;
    edit.close = CloseSeparateEditWindow;
    edit.amongDocuments = true;
    edit.clickNeedsFront = true;
    edit.takesKeys = true;
    edit.click = EditWindowContentClick;
    edit.update = Erased<UpdateEditWindow>;
    edit.contextMenu = [](MenuRef menu, Point) { EditWindowAppendMenuItems(menu); };
    edit.keysBack = EditWindowBack;
    edit.pageKey = EditWindowPageKey;
    edit.macroNumber = 1;
    edit.macroOpen = MacroOpensEditWindow;
    RegisterWindow(edit);

    WindowEntry hide;
    hide.reference = kHideWindowReference;
    hide.window = &myHideWindow;
    hide.device = &myHideDevice;
    hide.open = OpenHideBackgroundWindow;
    hide.close = CloseHideBackgroundWindow;
    hide.amongDocuments = true;
    hide.update = EraseHideWindow;
    hide.macroNumber = 24;
    hide.macroOpens = true;
    RegisterWindow(hide);

    WindowEntry bookmarks;
    bookmarks.reference = kBookmarkWindowReference;
    bookmarks.window = &myBookmarkWindow;
    bookmarks.device = &myBookmarkDevice;
    bookmarks.place = kPlaceBookmark;
    bookmarks.placement = WindowPlacement::kApartWhenShown;
    bookmarks.open = OpenedByRow<kBookmarkWindowReference>;
    bookmarks.close = CloseBookmarkList;
    bookmarks.opening.resource = kBookmarkWindowID;
    bookmarks.opening.place = RememberedElse(DefaultBookmarkPlace);
    bookmarks.opening.opacity = OpacityPercent<&gBookmarkOpacity>;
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
    RegisterWindow(bookmarks);

    // The desktop drags the nonverbal window wherever it is clicked.
    WindowEntry nonverbal;
    nonverbal.reference = kNonverbalWindowReference;
    nonverbal.window = &myNonverbalWindow;
    nonverbal.device = &myNonverbalDevice;
    nonverbal.place = kPlaceNonverbal;
    nonverbal.placement = WindowPlacement::kApartWhenOpened;
    nonverbal.open = OpenNonverbalWindow;
    nonverbal.close = CloseNonverbalWindow;
    nonverbal.amongDocuments = true;
    nonverbal.update = Erased<UpdateNonverbalWindow>;
    nonverbal.macroNumber = 2;
    nonverbal.macroOpens = true;
    RegisterWindow(nonverbal);

    WindowEntry toolbar;
    toolbar.reference = kToolbarWindowReference;
    toolbar.window = &myToolbarWindow;
    toolbar.device = &myToolbarDevice;
    toolbar.place = kPlaceToolbar;
    toolbar.placement = WindowPlacement::kApartWhenShown;
    toolbar.open = OpenToolbarWindow;
    toolbar.close = CloseToolbar;
    toolbar.click = [](const PlatformEvent&, Point point) { MouseInToolbar(point); };
    toolbar.update = Erased<UpdateToolbarWindow>;
    toolbar.macroNumber = 34;
    toolbar.macroOpens = true;
    toolbar.macroClose = MacroClosesToolbar;
    RegisterWindow(toolbar);

    WindowEntry monitor;
    monitor.reference = kScrollMonitorWindowReference;
    monitor.window = &myScrollMonitorWindow;
    monitor.device = &myScrollMonitorDevice;
    monitor.place = kPlaceScrollMonitor;
    monitor.placement = WindowPlacement::kApartWhenShown;
    monitor.open = OpenScrollMonitorWindow;
    monitor.close = CloseScrollMonitor;
    monitor.amongDocuments = true;
    monitor.click = [](const PlatformEvent&, Point point) { ScrollMonitorClick(point); };
    monitor.update = Erased<UpdateScrollMonitorWindow>;
    monitor.macroNumber = 6;
    monitor.macroOpen = MacroOpensScrollMonitor;
    monitor.macroClose = MacroClosesScrollMonitor;
    RegisterWindow(monitor);

    WindowEntry macroEditor;
    macroEditor.reference = kMacroEditorWindowReference;
    macroEditor.window = &myMacroEditorWindow;
    macroEditor.device = &myMacroEditorDevice;
    macroEditor.place = kPlaceMacroEditor;
    macroEditor.placement = WindowPlacement::kApartWhenShown;
    macroEditor.open = OpenMacroEditor;
    macroEditor.close = CloseMacroEditorAsking;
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
    RegisterWindow(macroEditor);

    WindowEntry functions;
    functions.reference = kFunctionsWindowReference;
    functions.window = &myFunctionsWindow;
    functions.device = &myFunctionsDevice;
    functions.place = kPlaceFunctions;
    functions.placement = WindowPlacement::kApartWhenShown;
    functions.open = OpenFunctions;
    functions.close = Closed<CloseFunctionsWindow>;
    functions.takesKeys = true;
    functions.click = FunctionsWindowClick;
    functions.wantsKey = FunctionsSearchWantsKey;
    functions.key = FunctionsSearchKey;
    functions.update = Drawn<UpdateFunctionsWindow>;
    functions.keysBack = FunctionsSearchBack;
    functions.pageKey = FunctionsPageKey;
    functions.macroNumber = 5;
    functions.macroOpen = MacroOpensFunctions;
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
    RegisterWindow(macroMonitor);

    WindowEntry find;
    find.reference = kFindReplaceWindowReference;
    find.window = &myFindReplaceWindow;
    find.device = &myFindReplaceDevice;
    find.place = kPlaceFindReplace;
    find.placement = WindowPlacement::kApartWhenShown;
    find.keptBySavePoint = true;
    find.open = OpenFindReplaceWindow;
    find.close = Closed<CloseFindReplaceWindow>;
    find.takesKeys = true;
    find.click = FindReplaceWindowClick;
    find.wantsKey = DialogWantsKey<&gFindReplaceDialog>;
    find.key = DialogKey<kFindReplaceWindowReference, &gFindReplaceDialog, KeyInFindReplaceWindow>;
    find.update = Erased<UpdateFindReplaceWindow>;
    find.keysBack =
        FocusLastField<kFindReplaceWindowReference, &gFindReplaceDialog, &gLastFindReplaceFocusID>;
    find.dialog = &gFindReplaceDialog;
    find.macroNumber = 21;
    find.macroOpen = MacroOpensFindReplace;
    RegisterWindow(find);

    WindowEntry syllables;
    syllables.reference = kSyllableSyncWindowReference;
    syllables.window = &mySyllableSyncWindow;
    syllables.device = &mySyllableSyncDevice;
    syllables.place = kPlaceSyllableSync;
    syllables.placement = WindowPlacement::kApartWhenShown;
    syllables.open = OpenSyllableSyncWindow;
    syllables.close = Closed<CloseSyllableSyncWindow>;
    syllables.click = SyllableSyncWindowClick;
    syllables.update = Drawn<UpdateSyllableSyncWindow>;
    RegisterWindow(syllables);

    WindowEntry help;
    help.reference = kHelpWindowReference;
    help.window = &myHelpWindow;
    help.device = &myHelpDevice;
    help.place = kPlaceHelp;
    help.placement = WindowPlacement::kApartWhenShown;
    help.open = OpenHelp;
    help.close = Closed<CloseHelpWindow>;
    help.takesKeys = true;
    help.click = HelpWindowClick;
    help.wantsKey = DialogWantsKey<&myHelpWidgets>;
    help.key = DialogKey<kHelpWindowReference, &myHelpWidgets, KeyInHelpWindow>;
    help.update = Erased<UpdateHelpWindow>;
    help.contextMenu = [](MenuRef menu, Point) { HelpWindowAppendMenuItems(menu); };
    help.dialog = &myHelpWidgets;
    help.macroNumber = 7;
    help.macroOpen = MacroOpensHelp;
    RegisterWindow(help);

    WindowEntry palette;
    palette.reference = kFormatPalWindowReference;
    palette.window = &myFormatPalWindow;
    palette.device = &myFormatPalDevice;
    palette.place = kPlaceFormatPalette;
    palette.placement = WindowPlacement::kApartWhenShown;
    palette.open = OpenFormatPalette;
    palette.close = Closed<CloseFormatPalWindow>;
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
    palette.macroNumber = 23;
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
    RegisterWindow(findStyle);

    WindowEntry merge;
    merge.reference = kTextMergeWindowReference;
    merge.window = &myTextMergeWindow;
    merge.device = &myTextMergeDevice;
    merge.place = kPlaceTextMerge;
    merge.placement = WindowPlacement::kApartWhenShown;
    merge.keptBySavePoint = true;
    merge.open = OpenTextMergeWindow;
    merge.close = Closed<CloseTextMergeWindow>;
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
    RegisterWindow(media);

    WindowEntry record;
    record.reference = kRecordWindowReference;
    record.window = &myRecordWindow;
    record.device = &myRecordDevice;
    record.place = kPlaceRecord;
    record.placement = WindowPlacement::kApartWhenShown;
    record.keptBySavePoint = true;
    record.open = OpenedByRow<kRecordWindowReference>;
    record.close = ClosedByRow<kRecordWindowReference>;
    record.dialog = &gRecordDialog;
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
    RegisterWindow(keyEquivalents);

    WindowEntry cueLight;
    cueLight.reference = kCueLightWindowReference;
    cueLight.window = &myCueLightWindow;
    cueLight.device = &myCueLightDevice;
    cueLight.open = OpenCueLightWindow;
    cueLight.close = CloseCueLightWindow;
    cueLight.update = PaintCueLight;
    cueLight.macroNumber = 20;
    cueLight.macroClose = TurnCueLightOff;
    RegisterWindow(cueLight);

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
    hypertext.macroNumber = 25;
    hypertext.macroOpens = true;
    RegisterWindow(hypertext);

    WindowEntry mandala;
    mandala.reference = kSpirographWindowReference;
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
    mandala.macroNumber = 27;
    mandala.macroOpens = true;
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
    RegisterWindow(dictionary);

    WindowEntry overlay;
    overlay.reference = kOverlayWindowReference;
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
    overlay.macroNumber = 29;
    overlay.macroOpens = true;
    RegisterWindow(overlay);

    // The drawer belongs to the hypertext window and closes with it.
    WindowEntry drawer;
    drawer.reference = kHypertextDrawerWindowReference;
    drawer.window = &hypertextDrawerWindow;
    drawer.device = &myHypertextDrawerDevice;
    drawer.close = Closed<CloseHypertextWindow>;
    drawer.click = HypertextDrawerClick;
    drawer.update = Drawn<UpdateHypertextDrawer>;
    drawer.pageKey = HypertextPageKey;
    RegisterWindow(drawer);

    // The control layer finds the controls of the windows built from item lists through their rows.
    for (const WindowEntry& entry : gWindowEntries)
        if (entry.dialog) SetMyWindowRecords(entry.reference, entry.window, entry.dialog);
}

void RunWindowIdleSteps() {
    for (WindowReference reference = kFirstWindowReference; reference <= kLastWindowReference; ++reference) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (entry && entry->idle && GetWindowByReference(reference, true)) entry->idle();
    }
}
