// The pop-ups of a control-click or secondary click: the text pop-up with the clicked window's own items,
// the tab bar's pop-up, and the four window shortcuts (edit window, functions, prompter, scroll monitor).
#include "shell/context_popups.h"
#include "prefs/prefs_changed.h"
#include "session/script_document.h"

#include "resource_names.h"
#include "shell/file_opening.h"
#include "shell/shell_side.h"

#include "foundation/file_dialogs.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/cue_marker.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_windows.h"
#include "scroll/tab_stops.h"
#include "scroll/tool_windows.h"
#include "scroll/window_settings.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "shell/command_parts.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/opened_tool_windows.h"
#include "shell/script_documents.h"
#include "shell/shell_services.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"
#include "texttools/find_replace.h"
#include "texttools/find_style.h"
#include "texttools/search_dictionary.h"
#include "texttools/search_texts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

namespace {

constexpr SInt16 kPopupWidth = 150;
constexpr SInt16 kPopupHeight = 24;
constexpr SInt32 kNotDoneHere = -1;

// Appends an item with the program's text and records the action it stands for.
MenuItemIndex AppendCodedItem(MenuRef menu, SInt16 listId, SInt16 index, SInt16 code) {
    Str255 text;
    GetOrvalisString(listId, index, text);
    if (text[0] == 0) SetPString(text, "?");
    AppendMenuItemText(menu, text);
    const MenuItemIndex item = CountMenuItems(menu);
    if (item < kTextPopupCodes) gInTextPopup[item] = code;
    return item;
}

// Shows a pop-up with its top-left at a point of the window; the item chosen, 0 when none.
MenuItemIndex PopUpAt(WindowPtr window, MenuRef menu, Point point) {
    const Rect place{point.v, point.h, SInt16(point.v + kPopupHeight), SInt16(point.h + kPopupWidth)};
    Point global{place.top, place.left};
    if (window) {
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(GetWindowPort(window));
        LocalToGlobal(&global);
        SetPort(saved);
    }
    return MenuItemIndex(PopUpMenuSelect(menu, global.v, global.h, 0) & 0xFFFF);
}

// The windows whose text has the text pop-up, and how a selection made there is spoken.
struct TextView {
    WindowReference reference;
    WEReference* text;
    SInt16 speakSource;
};

const TextView kTextViews[] = {
    {kPrompterWindowReference, &ScrollWEHandle, kSpeakScript},
    {kEditWindowReference, &EditWEHandle, kSpeakPrompterScript},
    {kMacroEditorWindowReference, &MacroEditWEHandle, kSpeakMacroEditor},
    {kHelpWindowReference, &HelpWEHandle, kSpeakHelp},
};

const TextView* TextViewOf(WindowPtr window) {
    const WindowEntry* entry = RegisteredWindowOf(window);
    if (!entry) return nullptr;
    for (const TextView& view : kTextViews)
        if (view.reference == entry->reference) return &view;
    return nullptr;
}

WEReference TextOf(WindowPtr window) {
    const TextView* view = TextViewOf(window);
    return view ? *view->text : nullptr;
}

// The picture's actions change how the background picture is placed; the prompter is built again around it.
void ChangeBackgroundPicture(SInt16 code) {
    if (gShow.mode) FlipScreenRects(0);
    DisposeScrollPicture();
    const auto flip = [](PrefShort field) { ChangePref(field, GetPref(gThePreferences, field) ? 0 : 1); };
    switch (code) {
    case kPopupTurnPictureLeft:
    case kPopupTurnPictureRight: {
        const SInt16 turn = code == kPopupTurnPictureLeft ? 1 : 2;
        ChangePref(kPrefPictureRotation, GetPref(gThePreferences, kPrefPictureRotation) == turn ? 0 : turn);
        break;
    }
    case kPopupFlipPictureAcross:
        flip(kPrefPictureFlipH);
        break;
    case kPopupFlipPictureUpright:
        flip(kPrefPictureFlipV);
        break;
    default: {
        Str255 prompt;
        GetOrvalisString(kProgramTexts, kBackgroundPicturePrompt, prompt);
        Str255 none = {0};
        GetFileName(prompt, none, kPictureFileType, -1);
        break;
    }
    }
    const Rect content = GetScrollWindowContent();
    ShortNewScrollWindowSize(SInt16(RectWidth(content)), SInt16(RectHeight(content)));
    MarkPrefsChanged();
}

// Extends the window's selection to the click, and speaks it when selections are spoken.
void ExtendSelectionToClick(WindowPtr window, UInt16 modifiers, UInt32 when) {
    const TextView* view = TextViewOf(window);
    const WEReference text = view ? *view->text : nullptr;
    if (!text) return;
    const bool prompter = view->reference == kPrompterWindowReference;
    Point hit = geeMouseDownPosition;
    if (prompter) hit = GetScreenPositionTextPoint(hit);
    WEClick(hit, UInt16(modifiers | shiftKey), when, text);
    if (!GetPref(gThePreferences, kPrefSpeakSelections)) return;
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, text);
    if (start == end) return;
    // The edit window's offsets count its added returns; the script's do not.
    if (view->reference == kEditWindowReference) {
        start = GetRealEditPosition(start);
        end = GetRealEditPosition(end);
    }
    StartSpeakingSelected(start, end, view->speakSource);
}

// The window's selection becomes the find text (an empty one keeps the last), matched exactly, and the
// next match is found without the dialog.
void FindSelection(WindowPtr window) {
    if (const WEReference text = TextOf(window)) {
        SInt32 start = 0;
        SInt32 end = 0;
        WEGetSelection(&start, &end, 0, text);
        if (end > start) {
            const SInt32 length = std::min<SInt32>(end - start, 254);
            std::string found(size_t(length), '\0');
            const Handle whole = WEGetText(text);
            if (whole && start + length <= GetHandleSize(whole))
                std::copy_n(*whole + start, length, found.begin());
            SetFindText(found);
        }
    }
    SetExactFindOptions();
    if (RegisteredWindowPtr(kFindReplaceWindowReference)) CloseFindReplaceWindow(0);
    FindWithoutDialog(&curEvent, window);
}

void RunEditItem(WindowPtr window, SInt16 item, bool option) {
    // A transfer takes its text from the help window when the pop-up was the help window's.
    gForceCommandFromMacro = !window ? 0
                             : item == kTransferItem && window == RegisteredWindowPtr(kHelpWindowReference)
                                 ? kHelpWindowReference
                                 : 1;
    const UInt16 saved = curEvent.modifiers;
    if (option)
        curEvent.modifiers |= optionKey;
    else
        curEvent.modifiers &= UInt16(~optionKey);
    DoCommand(MakeMenuCommand(kEditMenuID, item));
    curEvent.modifiers = saved;
    gForceCommandFromMacro = 0;
}

// The tab pop-up's changes re-lay what shows the stops; a change of the document's own stops marks them
// its own and the script unsaved.
void RelayAfterTabChange(bool custom) {
    if (gEditOn) {
        const Rect content = GetScrollWindowContent();
        NewScrollWindowSize(SInt16(RectWidth(content)), SInt16(RectHeight(content)));
    }
    if (RegisteredWindowPtr(kEditWindowReference)) {
        Rect bounds{};
        GetPortBounds(GetWindowPort(RegisteredWindowPtr(kEditWindowReference)), &bounds);
        NewEditWindowSize(SInt16(RectWidth(bounds)), SInt16(RectHeight(bounds)));
    }
    gWaitingForUpdate = true;
    if (!custom) return;
    SetDocumentTabsCustom(true);
    MarkDocumentChanged();
}

SInt16 FindTabAt(WindowPtr window, Point point) {
    return window == RegisteredWindowPtr(kEditWindowReference) ? FindEditTab(point, nullptr)
                                                               : FindScrollTab(point, nullptr);
}

} // namespace

void ScrollWindowAppendMenuItems(MenuRef menu, Point point) {
    if (!menu) return;
    if (gShow.mode) {
        DeleteMenuItems(menu, 1, CountMenuItems(menu));
        AppendCodedItem(menu, kProgramTexts, kStopScrollingText, kPopupStopScrolling);
        return;
    }
    const MenuItemIndex before = CountMenuItems(menu);
    gMainPopupShowingPicItems =
        GetPref(gThePreferences, kPrefBackgroundKind) == 1 && PtInRect(point, &gPictureRect);
    if (gMainPopupShowingPicItems) {
        for (SInt16 i = 1; i <= 4; ++i)
            AppendCodedItem(menu, kPictureItemsList, i, SInt16(kPopupTurnPictureLeft - 1 + i));
        AppendCodedItem(menu, kProgramTexts, kChoosePictureItemText, kPopupChoosePicture);
        if (const SInt16 turn = GetPref(gThePreferences, kPrefPictureRotation))
            CheckMenuItem(menu, MenuItemIndex(before + turn), true);
        if (GetPref(gThePreferences, kPrefPictureFlipH)) CheckMenuItem(menu, MenuItemIndex(before + 3), true);
        if (GetPref(gThePreferences, kPrefPictureFlipV)) CheckMenuItem(menu, MenuItemIndex(before + 4), true);
    }
    AppendCodedItem(menu, kProgramTexts, kCopyToMacroEditorText, kPopupTransferToMacroEditor);
    if (RegisteredWindowPtr(kSearchDictWindowReference))
        AppendCodedItem(menu, kProgramTexts, kAddToDictionaryText, kPopupScriptWordsToDictionary);
    if (RegisteredWindowPtr(kFindStyleWindowReference))
        AppendCodedItem(menu, kProgramTexts, kFindThisStyleText, kPopupFindStyle);
    const MenuItemIndex hold = AppendCodedItem(menu, kProgramTexts, kHoldOpensMenuText, kPopupHoldOpensMenu);
    CheckMenuItem(menu, hold, GetPref(gThePreferences, kPrefHoldOpensPopup) == 1);
}

MenuRef BuildTextPopup(Point point, WindowPtr window) {
    if (gTextPopupMenuHdl) DisposeMenu(gTextPopupMenuHdl);
    gTextPopupMenuHdl = GetMenu(kTextPopupMenuID);
    std::fill(std::begin(gInTextPopup), std::end(gInTextPopup), SInt16(0));
    for (SInt16 i = 0; i <= kPopupTextOwnItems; ++i)
        gInTextPopup[i] = i;
    if (!gTextPopupMenuHdl) return nullptr;
    if (const WindowEntry* entry = RegisteredWindowOf(window); entry && entry->contextMenu)
        entry->contextMenu(gTextPopupMenuHdl, point);
    return gTextPopupMenuHdl;
}

// The help window's items by what it lists: a word list's paste goes into the list and its words can be
// removed, the spell checker's ignored words can be removed, other texts' words go to the search
// dictionary while it is open; any help text can go into the script or the macro editor.
void HelpWindowAppendMenuItems(MenuRef menu) {
    if (!menu) return;
    if (HelpListsDictionaryWords()) {
        Str255 paste;
        GetOrvalisString(kProgramTexts, kPasteIntoListText, paste);
        SetMenuItemText(menu, kPopupPaste, paste);
    } else if (HelpListsIgnoredWords()) {
        AppendCodedItem(menu, kProgramTexts, kRemoveFromListText, kPopupRemoveFromDictionary);
    } else if (RegisteredWindowPtr(kSearchDictWindowReference)) {
        AppendCodedItem(menu, kProgramTexts, kAddToDictionaryText, kPopupEditWordsToDictionary);
    }
    AppendCodedItem(menu, kProgramTexts, kInsertIntoScriptText, kPopupTransferIntoScript);
    AppendCodedItem(menu, kProgramTexts, kCopyToMacroEditorText, kPopupTransferToMacroEditor);
}

// The edit window adds one item: the script's words to the search dictionary, while that window is open.
void EditWindowAppendMenuItems(MenuRef menu) {
    if (!menu || !RegisteredWindowPtr(kSearchDictWindowReference)) return;
    AppendCodedItem(menu, kProgramTexts, kAddToDictionaryText, kPopupEditWordsToDictionary);
}

// The macro editor's items: its text into the script, and the search dictionary's item while that is open.
void MacroEditorWindowAppendMenuItems(MenuRef menu) {
    if (!menu) return;
    AppendCodedItem(menu, kProgramTexts, kInsertIntoScriptText, kPopupTransferIntoScript);
    if (RegisteredWindowPtr(kSearchDictWindowReference))
        AppendCodedItem(menu, kProgramTexts, kAddToDictionaryText, kPopupEditWordsToDictionary);
}

void DoTextPopupAction(SInt16 code, WindowPtr window, UInt16 modifiers, UInt32 when) {
    switch (code) {
    case kNoPopupAction:
        return;
    case kPopupExtendSelection:
        return ExtendSelectionToClick(window, modifiers, when);
    case kPopupFindSelection:
        return FindSelection(window);
    case kPopupPickUpColor:
        // The colour under the click becomes the last colour chosen.
        if (window) {
            GrafPtr saved = nullptr;
            GetPort(&saved);
            SetPort(GetWindowPort(window));
            GetCPixel(geeMouseDownPosition.h, geeMouseDownPosition.v, &gGotColor);
            SetPort(saved);
        }
        return;
    case kPopupTurnPictureLeft:
    case kPopupTurnPictureRight:
    case kPopupFlipPictureAcross:
    case kPopupFlipPictureUpright:
    case kPopupChoosePicture:
        return ChangeBackgroundPicture(code);
    case kPopupRemoveFromDictionary:
        if (HelpListsDictionaryWords()) RemoveFromDictionary();
        if (HelpListsIgnoredWords()) RemoveFromIgnored();
        return;
    case kPopupEditWordsToDictionary:
    case kPopupScriptWordsToDictionary:
        return CopyScrollWordsToDictionary(window);
    case kPopupFindStyle:
        return ShowStyleOfSelectionInFindStyle();
    case kPopupTransferIntoScript:
        // With option the transfer goes from the macro editor into the script.
        return RunEditItem(window, kTransferItem, true);
    case kPopupTransferToMacroEditor:
        return RunEditItem(window, kTransferItem, false);
    case kPopupStopScrolling:
        return StopScroll();
    case kPopupHoldOpensMenu:
        ChangePref(kPrefHoldOpensPopup, GetPref(gThePreferences, kPrefHoldOpensPopup) ? 0 : 1);
        return;
    default:
        // Cut, copy, paste, clear and any other item of the text's own: the edit menu's item for it.
        return RunEditItem(window, SInt16(code - kPopupCut + kCutItem), (modifiers & optionKey) != 0);
    }
}

void ShellSide::DoTextPopup(Point where, SInt16 modifiers, UInt32 when, WindowPtr window, bool) {
    MenuRef menu = BuildTextPopup(where, window);
    if (!menu) return;
    const MenuItemIndex item = PopUpAt(window, menu, where);
    const SInt16 code = item > 0 && item < kTextPopupCodes ? gInTextPopup[item] : 0;
    DoTextPopupAction(code, window, UInt16(modifiers), when);
}

void ShellSide::RelayAfterTabStops() {
    RelayAfterTabChange(true);
}

void DoTabPopupItem(MenuItemIndex item, Point point, WindowPtr window) {
    if (item >= kLeftTabItem && item <= kDecimalTabItem) {
        gCurrentTabKind = SInt16(item - kLeftTabItem);
        return;
    }
    switch (item) {
    case kAddTabItem:
        if (InsertTab(point) >= 0) RelayAfterTabChange(true);
        return;
    case kDefaultTabsItem: {
        // Back to the default stops; stops of the document's own leave the script unsaved.
        if (gTabList) {
            DisposeHandle(gTabList);
            gTabList = nullptr;
        }
        if (gDocument.tabsAreCustom) {
            SetDocumentTabsCustom(false);
            MarkDocumentChanged();
        }
        RelayAfterTabChange(false);
        return;
    }
    case kRemoveTabItem: {
        const SInt16 tab = FindTabAt(window, point);
        if (tab >= 0 && RemoveTab(tab) >= 0) RelayAfterTabChange(true);
        return;
    }
    case kRemoveAllTabsItem: {
        if (CurrentTabList().count == 0) return;
        TabList none{};
        Handle empty = nullptr;
        if (PtrToHand(&none, &empty, sizeof none) != noErr) return;
        if (gTabList) DisposeHandle(gTabList);
        gTabList = empty;
        RelayAfterTabChange(true);
        return;
    }
    default:
        return;
    }
}

void DoTabPopup(Point where, WindowPtr window) {
    MenuRef menu = GetMenu(kTabPopupMenuID);
    if (!menu) return;
    if (gTextPopupMenuHdl) DisposeMenu(gTextPopupMenuHdl);
    gTextPopupMenuHdl = menu;
    CheckMenuItem(menu, MenuItemIndex(gCurrentTabKind + kLeftTabItem), true);
    DoTabPopupItem(PopUpAt(window, menu, where), where, window);
}

SInt32 DoCmdShiftFunction(char letter) {
    switch (letter) {
    case 'E':
    case 'e':
        ToggleEditWindowShortcut();
        return 0;
    case 'F':
    case 'f':
        if (RegisteredWindowPtr(kFunctionsWindowReference)) {
            CloseFunctionsWindow(0);
        } else {
            {
                // Placed before the command window comes forward.
                const PlacingShownWindows placing;
                OpenFunctionsWindow(true);
            }
            if (RegisteredWindowPtr(kCommandWindowReference))
                SelectWindow(RegisteredWindowPtr(kCommandWindowReference));
        }
        return 0;
    case 'L':
    case 'l':
        if (ScrollWindow()) {
            ShowWindow(ScrollWindow());
            SelectHideOtherWindow(ScrollWindow());
            NoteDocumentBroughtForward(ScrollWindow());
        }
        return 0;
    case 'M':
    case 'm':
        ToggleScrollMonitorShortcut();
        return 0;
    default:
        return kNotDoneHere;
    }
}
