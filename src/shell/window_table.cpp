// The program's windows as the registry holds them: for each window reference, its opening and closing,
// its click, key and drawing steps, its free-wheeling step and what it wants of the keyboard. The shell's
// dispatchers go through these entries rather than comparing a window with each of the program's windows.
#include "shell/window_table.h"

#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_records.h"
#include "controls/edit_fields.h"
#include "ebook/ebook_windows.h"
#include "ebook/palette_media.h"
#include "effects/effect_windows.h"
#include "foundation/window_registry.h"
#include "macros/command_window.h"
#include "macros/key_equivalents.h"
#include "macros/macro_editor.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "media/record_window.h"
#include "platform/drawing.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/toolbar_window.h"
#include "scroll/window_settings.h"
#include "session/session_globals.h"
#include "shell/context_popups.h"
#include "shell/event_handlers.h"
#include "shell/input_dispatch.h"
#include "shell/macro_save_question.h"
#include "shell/mode_switching.h"
#include "shell/tool_window_clicks.h"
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

void EraseContent(WindowPtr window) {
    Rect bounds;
    GetWindowBoundsNormalized(window, kWindowContentRgn, &bounds);
    EraseRect(&bounds);
}

template <void (*Draw)()> void Erased(WindowPtr window) {
    EraseContent(window);
    Draw();
}

template <void (*Draw)()> void Drawn(WindowPtr) {
    Draw();
}

// The windows built from item lists are drawn whole: every item, over an erased content.
template <WindowReference Reference, MyDialogRec** Dialog> void ErasedDialog(WindowPtr window) {
    if (!*Dialog) return;
    EraseContent(window);
    UpdateMyDialogWindow(Reference, *Dialog, 0);
}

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

bool IsEditField(const MyControlItem* record) {
    const UInt16 kind = record->kind & kMyKindMask;
    return kind == kMyEditText || kind == kMyScrollingEditText;
}

// A window built from item lists uses a key while one of its items holds the focus: a text field every
// key a field uses, another control (a button, a list) the plain keys only.
template <MyDialogRec** Dialog> bool DialogWantsKey(const PlatformEvent& event) {
    if (!*Dialog || gHasfocusDialog != *Dialog || !gHasfocus) return false;
    if (!IsFieldKey(event)) return false;
    return IsEditField(gHasfocus) || !(event.modifiers & cmdKey);
}

using DialogKeyHandler = void (*)(const EventRecord&, WindowReference, MyDialogRec*, const PlatformEvent&);

void NoAfterwards(SInt16) {}

template <WindowReference Reference, MyDialogRec** Dialog, DialogKeyHandler Handler,
          void (*Afterwards)(SInt16) = NoAfterwards>
void DialogKey(const PlatformEvent& event) {
    Handler(curEvent, Reference, *Dialog, event);
    Afterwards(0);
}

// A window built from item lists that has the keyboard back puts the focus into the field it had last,
// else into its first field.
void FocusField(WindowReference reference, MyDialogRec* dialog, SInt16 last) {
    if (!dialog || gHasfocusDialog == dialog) return;
    SInt16 item = last;
    MyControlItem* record = item > 0 ? ControlFromItemNum(dialog, item) : nullptr;
    if (!record || !MyControlTakesFocus(record)) {
        item = 0;
        for (const MyControlItem& candidate : dialog->items)
            if (IsEditField(&candidate) && MyControlTakesFocus(&candidate)) {
                item = candidate.itemNumber;
                break;
            }
    }
    if (item > 0) SetMyControlEditFocus(reference, dialog, item, true);
}

template <WindowReference Reference, MyDialogRec** Dialog, SInt16* LastField> void FocusLastField() {
    FocusField(Reference, *Dialog, *LastField);
}

template <WindowReference Reference, MyDialogRec** Dialog> void FocusFirstField() {
    FocusField(Reference, *Dialog, 0);
}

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
    RegisterWindow(edit);

    WindowEntry hide;
    hide.reference = kHideWindowReference;
    hide.window = &myHideWindow;
    hide.device = &myHideDevice;
    hide.open = OpenHideBackgroundWindow;
    hide.close = CloseHideBackgroundWindow;
    hide.amongDocuments = true;
    hide.update = EraseHideWindow;
    RegisterWindow(hide);

    WindowEntry bookmarks;
    bookmarks.reference = kBookmarkWindowReference;
    bookmarks.window = &myBookmarkWindow;
    bookmarks.device = &myBookmarkDevice;
    bookmarks.place = kPlaceBookmark;
    bookmarks.placement = WindowPlacement::kApartWhenShown;
    bookmarks.open = OpenBookmarkWindow;
    bookmarks.close = CloseBookmarkList;
    bookmarks.amongDocuments = true;
    bookmarks.clickNeedsFront = true;
    bookmarks.click = BookmarkListClick;
    bookmarks.update = Drawn<DrawBookmarkWindow>;
    bookmarks.pageKey = BookmarkListPageKey;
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
    RegisterWindow(functions);

    WindowEntry macroMonitor;
    macroMonitor.reference = kMacroMonitorWindowReference;
    macroMonitor.window = &myMacroMonitorWindow;
    macroMonitor.device = &myMacroMonitorDevice;
    macroMonitor.place = kPlaceMacroMonitor;
    macroMonitor.placement = WindowPlacement::kApartWhenShown;
    macroMonitor.keptBySavePoint = true;
    macroMonitor.open = OpenMacroMonitorWindow;
    macroMonitor.close = Closed<CloseMacroMonitorWindow>;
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
    RegisterWindow(merge);

    WindowEntry media;
    media.reference = kMediaQueueWindowReference;
    media.window = &myMediaQueueWindow;
    media.device = &myMediaQueueDevice;
    media.place = kPlaceMediaQueue;
    media.placement = WindowPlacement::kApartWhenShown;
    media.keptBySavePoint = true;
    media.open = OpenMediaQueueWindow;
    media.close = Closed<CloseMediaQueueWindow>;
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
    record.open = OpenRecordWindow;
    record.close = Closed<CloseRecordWindow>;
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
    keyEquivalents.open = OpenKeyEquivWindow;
    keyEquivalents.close = Closed<CloseKeyEquivWindow>;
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
    RegisterWindow(cueLight);

    WindowEntry command;
    command.reference = kCommandWindowReference;
    command.window = &myCommandWindow;
    command.device = &myCommandDevice;
    command.place = kPlaceCommand;
    command.placement = WindowPlacement::kApartWhenShown;
    command.keptBySavePoint = true;
    command.open = OpenCommandWindow;
    command.close = Closed<CloseCommandWindow>;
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
    colours.open = OpenColorChartWindow;
    colours.close = Closed<CloseColorChartWindow>;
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
    RegisterWindow(hypertext);

    WindowEntry mandala;
    mandala.reference = kSpirographWindowReference;
    mandala.window = &mySpirographWindow;
    mandala.device = &mySpirographDevice;
    mandala.place = kPlaceMandala;
    mandala.placement = WindowPlacement::kApartWhenShown;
    mandala.open = OpenSpirographWindow;
    mandala.close = Closed<CloseSpirographWindow>;
    mandala.takesKeys = true;
    mandala.click = SpirographWindowClick;
    mandala.wantsKey = DialogWantsKey<&gSpirographDialog>;
    mandala.key = DialogKey<kSpirographWindowReference, &gSpirographDialog, KeyInSpirographWindow>;
    mandala.update = ErasedDialog<kSpirographWindowReference, &gSpirographDialog>;
    mandala.idle = ExecuteSpirographFreeWheeling;
    mandala.keysBack =
        FocusLastField<kSpirographWindowReference, &gSpirographDialog, &gLastSpirographFocusID>;
    RegisterWindow(mandala);

    WindowEntry dictionary;
    dictionary.reference = kSearchDictWindowReference;
    dictionary.window = &mySearchDictWindow;
    dictionary.device = &mySearchDictDevice;
    dictionary.place = kPlaceSearchDictionary;
    dictionary.placement = WindowPlacement::kApartWhenShown;
    dictionary.keptBySavePoint = true;
    dictionary.open = OpenSearchDictWindow;
    dictionary.close = Closed<CloseSearchDictWindow>;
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
    overlay.open = OpenOverlayWindow;
    overlay.close = Closed<CloseOverlayWindow>;
    overlay.takesKeys = true;
    overlay.click = OverlayWindowClick;
    overlay.wantsKey = DialogWantsKey<&gOverlayDialog>;
    overlay.key = DialogKey<kOverlayWindowReference, &gOverlayDialog, KeyInOverlayWindow>;
    overlay.update = ErasedDialog<kOverlayWindowReference, &gOverlayDialog>;
    overlay.idle = ExecuteOverlayFreeWheeling;
    overlay.keysBack = FocusLastField<kOverlayWindowReference, &gOverlayDialog, &gLastOverlayFocusID>;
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
}

void RunWindowIdleSteps() {
    for (WindowReference reference = kFirstWindowReference; reference <= kLastWindowReference; ++reference) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (entry && entry->idle && GetWindowByReference(reference, true)) entry->idle();
    }
}
