// ConsistifyMenus: before a menu opens and before a command runs, every menu's enabled items, marks and
// texts are brought into line with the program's state and the modifier keys held; commands whose code is
// not written yet stay greyed.
#include "session/script_document.h"
#include "shell/menus.h"

#include "ebook/ebook_windows.h"
#include "effects/effect_windows.h"
#include "foundation/app_paths.h"
#include "foundation/folder_files.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/window_registry.h"
#include "macros/macro_windows.h"
#include "media/media_windows.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/speech.h"
#include "platform/text_drawing.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/edit_window.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "scroll/undo.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/menu_slots.h"
#include "session/playing_media_state.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "shell/edit_commands.h"
#include "shell/mode_switching.h"
#include "shell/script_documents.h"
#include "shell/shell_side.h"
#include "shell/startup.h"
#include "textengine/text_engine.h"
#include "texttools/help_window.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <vector>

namespace {

constexpr SInt16 kSizeItems[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};

void SetEnabled(MenuRef menu, MenuItemIndex item, bool enabled) {
    if (!menu) return;
    if (enabled)
        EnableMenuItem(menu, item);
    else
        DisableMenuItem(menu, item);
}

void Check(MenuRef menu, MenuItemIndex item, bool checked) {
    if (menu) CheckMenuItem(menu, item, checked);
}

void SetText(MenuRef menu, MenuItemIndex item, SInt16 index) {
    Str255 text;
    if (menu && GetOrvalisString(kProgramTexts, index, text)) SetMenuItemText(menu, item, text);
}

bool PrefSet(PrefShort field) {
    return GetPref(gThePreferences, field) != 0;
}

MenuRef Slot(int slot) {
    return myMenus[size_t(slot)];
}

// Step 1: the undo item and the two save items read differently while shift is held.
void UndoAndSaveItems(bool shift) {
    MenuRef edit = Slot(kEditMenuSlot);
    MenuRef file = Slot(kFileMenuSlot);
    if (!shift) {
        SetText(edit, kUndoItem, kUndoMenuText);
        SetMenuItemModifiers(edit, kUndoItem, kMenuNoModifiers);
        SetEnabled(edit, kUndoItem, gUndoAvailable != 0);
        SetText(file, kSaveItem, kSaveMenuText);
        SetText(file, kSaveSwappedItem, kSaveSwappedMenuText);
        SetMenuItemModifiers(file, kSaveItem, kMenuNoModifiers);
        SetMenuItemModifiers(file, kSaveSwappedItem, kMenuNoModifiers);
        return;
    }
    // The undo item offers to repeat the last command under that command's own name.
    MenuRef last =
        gLasttheMenu == kEditMenuID && gLasttheItem == kUndoItem ? nullptr : MenuResToMenuRef(gLasttheMenu);
    if (last && gLasttheItem > 0) {
        Str255 text;
        GetMenuItemText(last, MenuItemIndex(gLasttheItem), text);
        SetMenuItemText(edit, kUndoItem, text);
        SetEnabled(edit, kUndoItem, true);
    } else {
        SetText(edit, kUndoItem, kRepeatMenuText);
        SetEnabled(edit, kUndoItem, false);
    }
    SetMenuItemModifiers(edit, kUndoItem, kMenuShiftModifier);
    SetText(file, kSaveItem, kSaveInstantlyMenuText);
    SetText(file, kSaveSwappedItem, kSaveSwappedInstantlyMenuText);
    SetMenuItemModifiers(file, kSaveItem, kMenuShiftModifier);
    SetMenuItemModifiers(file, kSaveSwappedItem, kMenuShiftModifier);
}

// The edit items follow the view the commands would act on: cut, copy and clear need a selected range,
// paste and swap something on the clipboard, select all a text.
void EditItems() {
    MenuRef edit = Slot(kEditMenuSlot);
    const WEReference target = EditedTextView();
    bool selected = false;
    for (SInt32 i = 0; target && !selected && i < std::max(WEGetNumberSelections(target), SInt32(1)); ++i) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, i, target);
        selected = start != end;
    }
    const bool canPaste = target && WECanPaste(target);
    const bool hasText = target && WEGetTextLength(target) > 0;
    for (MenuItemIndex item : {kCutItem, kCopyItem, kClearItem})
        SetEnabled(edit, item, selected);
    SetEnabled(edit, kPasteItem, canPaste);
    SetEnabled(edit, kSwapClipboardItem, canPaste);
    const bool listInFront = BookmarkListInFront() != nullptr;
    SetEnabled(edit, kSelectAllItem, hasText || listInFront);
    auto everyItem = [](MenuRef menu, bool enabled) {
        for (MenuItemIndex item = 1; menu && item <= CountMenuItems(menu); ++item)
            SetEnabled(menu, item, enabled);
    };
    everyItem(Slot(kCopySpecialMenuSlot), selected);
    everyItem(Slot(kSelectionMenuSlot), target != nullptr || listInFront);
    everyItem(Slot(kTextTransformsMenuSlot), hasText);
    Check(Slot(kSelectionMenuSlot), kMultipleSelectionsItem, gSelectMultipleMode);
    Check(Slot(kSelectionMenuSlot), kBlockSelectionItem, gSelectBlockMode);
}

bool PrompterInFront() {
    return ScrollWindow() && FrontNonFloatingWindow() == ScrollWindow();
}

void WindowsMenuMarks() {
    MenuRef windows = Slot(kWindowsMenuSlot);
    Check(windows, kCueMarkerItem, PrefSet(kPrefCueMarkerShown));
    Check(windows, kInstructionsItem, HelpShowsInstructions());
    Check(windows, kTabRulerItem, gTabBarShowing);
    Check(windows, kMirrorItem, PrefSet(kPrefMirror));
    Check(windows, kFlipItem, PrefSet(kPrefFlip));
    Check(windows, kWindowsTurnLeftItem, GetPref(gThePreferences, kPrefRotation) == -1);
    Check(windows, kWindowsTurnRightItem, GetPref(gThePreferences, kPrefRotation) == 1);
    // The items of the windows are checked as their rows say, by default while the window is open.
    for (const WindowEntry& entry : gWindowEntries) {
        if (entry.menuItem.menu != kWindowsMenuID) continue;
        const bool open = GetWindowByReference(entry.reference, true) != nullptr;
        Check(windows, MenuItemIndex(entry.menuItem.item), entry.menuChecked ? entry.menuChecked() : open);
    }
}

// Step 11: the font, size, style and colour menus show the format at the start of the selection.
void FormatMarks() {
    if (!ScrollWEHandle) return;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, ScrollWEHandle);
    WERunInfo run;
    WEGetRunInfo(start, &run, ScrollWEHandle);
    const WETextStyle& style = run.style.style;
    if (MenuRef fonts = Slot(kFontMenuSlot)) {
        for (MenuItemIndex item = 1; item <= CountMenuItems(fonts); ++item)
            CheckMenuItem(fonts, item, false);
        Str255 name;
        GetFontName(style.font, name);
        if (SInt16 item = FindNameInMenu(fonts, name)) CheckMenuItem(fonts, MenuItemIndex(item), true);
    }
    if (MenuRef sizes = Slot(kSizeMenuSlot)) {
        for (MenuItemIndex item = 1; item <= std::size(kSizeItems); ++item) {
            CheckMenuItem(sizes, item, kSizeItems[item - 1] == style.size);
            // Outlined: the font's own design at that size, which every scalable family has.
            SetItemStyle(sizes, item, IsFontFamilyInstalled(style.font) ? 8 : 0);
        }
    }
    if (MenuRef styles = Slot(kStyleMenuSlot)) {
        CheckMenuItem(styles, kPlainTextItem, style.face == 0);
        for (MenuItemIndex item = kBoldItem; item <= kExtendedItem; ++item)
            CheckMenuItem(styles, item, style.face & (1 << (item - kBoldItem)));
        FixFormatMenuItems(styles);
    }
    if (MenuRef colors = Slot(kColorMenuSlot)) {
        const SInt16 number = FindColorInClut(&style.color, 0);
        for (MenuItemIndex item = 1; item <= CountMenuItems(colors); ++item)
            CheckMenuItem(colors, item, item == number && item != kOtherColorItem && item != kColorListItem);
    }
}

// Step 14: the macro files of the macro folder, but not the one-letter key macros.
void ListMacroFiles() {
    MenuRef menu = Slot(kMacroFilesMenuSlot);
    if (!menu) return;
    if (CountMenuItems(menu) > kChooseMacroItem)
        DeleteMenuItems(menu, kChooseMacroItem + 1, UInt16(CountMenuItems(menu) - kChooseMacroItem));
    // The folder is listed whether or not the user has made a letter-key macro: those are left out anyway.
    const std::string folder = GetAppPathFolder(kMacroFolderSlot);
    if (folder.empty()) return;
    for (const std::string& name : GetFolderFileNames(folder)) {
        const bool macro = name.size() > 6 && name.compare(name.size() - 6, 6, ".macro") == 0;
        const bool keyMacro = name.size() == 7 && name[0] >= 'a' && name[0] <= 'z' && name[1] == '.';
        if (!macro || keyMacro || !FitsPString(name)) continue;
        Str255 text;
        SetPString(text, name);
        AppendMenuItemText(menu, text);
    }
}

// Step 16: the window list names the prompter and then each open tool window.
void ListOpenWindows() {
    MenuRef menu = Slot(kWindowListMenuSlot);
    gWindowList.fill(nullptr);
    gWindowList[0] = ScrollWindow();
    if (!menu) return;
    if (CountMenuItems(menu) > kWindowListPrompterItem)
        DeleteMenuItems(menu, kWindowListPrompterItem + 1,
                        UInt16(CountMenuItems(menu) - kWindowListPrompterItem));
    // The open windows whose rows give them a name, in the order of their names.
    std::vector<const WindowEntry*> windows;
    for (const WindowEntry& entry : gWindowEntries)
        if (entry.windowListName != 0 && GetWindowByReference(entry.reference, true))
            windows.push_back(&entry);
    std::sort(windows.begin(), windows.end(), [](const WindowEntry* one, const WindowEntry* other) {
        return one->windowListName < other->windowListName;
    });
    size_t next = 1;
    for (const WindowEntry* entry : windows) {
        if (next >= gWindowList.size()) continue;
        Str255 text;
        if (!GetOrvalisString(kWindowNamesList, entry->windowListName, text)) SetPString(text, "?");
        AppendMenuItemText(menu, text);
        gWindowList[next++] = GetWindowByReference(entry->reference, true);
    }
}

} // namespace

void ShellSide::ConsistifyMenus() {
    const bool shift = curEvent.modifiers & shiftKey;
    const bool option = curEvent.modifiers & optionKey;
    const bool editMode = gShow.mode == kScrollOff;
    MenuRef file = Slot(kFileMenuSlot);
    MenuRef edit = Slot(kEditMenuSlot);
    MenuRef scroll = Slot(kScrollMenuSlot);
    MenuRef macro = Slot(kMacroMenuSlot);

    UndoAndSaveItems(shift);

    // Previous and Next Script step through the scripts menu (the music player's tracks while it is in
    // step): each is offered only with a script before or after the current one to go to.
    const SInt32 scripts = gScriptsMenuExists ? CountScriptMenuItems() : 0;
    const bool listed = gDocument.currentScriptItem >= 1 && gDocument.currentScriptItem <= scripts;
    SetEnabled(file, kPreviousScriptItem, gSynciTunes || (listed && gDocument.currentScriptItem > 1));
    SetEnabled(file, kNextScriptItem, gSynciTunes || (listed && gDocument.currentScriptItem < scripts));
    SetEnabled(file, kReturnBookmarkItem, PeekReturnBookmark(nullptr, nullptr, nullptr));

    // The forms of paste are offered out of a show only, every one of them, with something to paste.
    MenuRef paste = Slot(kPasteSpecialMenuSlot);
    if (ScrollWEHandle && myTextResource && editMode) {
        const bool canPaste = WECanPaste(ScrollWEHandle);
        for (MenuItemIndex item = 1; paste && item <= CountMenuItems(paste); ++item)
            SetEnabled(paste, item, canPaste);
        SetEnabled(edit, kTransferItem, true);
    } else if (!editMode) {
        for (MenuItemIndex item = 1; paste && item <= CountMenuItems(paste); ++item)
            SetEnabled(paste, item, false);
    }
    EditItems();

    const WindowPtr front = FrontNonFloatingWindow();
    const bool textInFront =
        (editMode && (front == ScrollWindow() || (RegisteredWindowPtr(kEditWindowReference) &&
                                                  front == RegisteredWindowPtr(kEditWindowReference)))) ||
        (RegisteredWindowPtr(kMacroEditorWindowReference) && KeysWindow() == kMacroEditorWindowReference);
    // During a show the script can be searched: a match comes to the cue (nothing is replaced then). The
    // scroll monitor in front is the operator's view of the same script.
    const bool showInFront =
        front == ScrollWindow() || (RegisteredWindowPtr(kScrollMonitorWindowReference) &&
                                    front == RegisteredWindowPtr(kScrollMonitorWindowReference));
    SetEnabled(edit, kFindReplaceItem, textInFront || (gShow.mode && showInFront));
    SetEnabled(edit, kSpellingItem, textInFront);

    SetEnabled(file, kNewQueueItem, gDocument.isTextFile == kTextDocument);
    SetEnabled(file, kOpenIntoQueueItem, gQueue != nullptr);
    SetEnabled(file, kSaveQueueItem, gQueue != nullptr);

    WindowsMenuMarks();
    SetText(scroll, kMusicItem, gTheMusic && option ? kCloseMusicMenuText : kMusicMenuText);

    SetEnabled(edit, kPreferencesItem, editMode);
    for (MenuItemIndex item = kMirrorItem; item <= kWindowsTurnRightItem; ++item)
        SetEnabled(Slot(kWindowsMenuSlot), item, editMode);
    for (MenuItemIndex item : {kScrollControlItem, kSavePictureSequenceItem, kSaveMovieItem})
        SetEnabled(scroll, item, editMode);

    Check(scroll, kLoopingItem, PrefSet(kPrefLoopingText));
    Check(scroll, kLinkMusicPlayerItem, gSynciTunes);

    // While the script scrolls the Format menus change it whatever window is in front; in edit mode they
    // change it from either of its views, the prompter or the edit window.
    const bool editWindowInFront = EditWEHandle && RegisteredWindowPtr(kEditWindowReference) &&
                                   FrontNonFloatingWindow() == RegisteredWindowPtr(kEditWindowReference);
    const bool formatTarget =
        PrompterInFront() || !editMode || editWindowInFront ||
        (RegisteredWindowPtr(kMacroEditorWindowReference) && KeysWindow() == kMacroEditorWindowReference);
    SetEnabled(Slot(kStyledTextMenuSlot), 0, formatTarget);
    if (formatTarget) SetEnabled(Slot(kFontMenuSlot), 0, true);
    FormatMarks();

    Check(scroll, kEditModeItem, editMode);
    Check(scroll, kScrollItem, gShow.mode == kScrollOn);
    Check(scroll, kScrollEditableItem, gShow.mode == kScrollOnEditable);
    Check(scroll, kSpeakWhileScrollingItem, GetPref(gThePreferences, kPrefSpeakSelections) != 0);

    const bool macroEditorOpen = RegisteredWindowPtr(kMacroEditorWindowReference) != nullptr;
    // Until the editor exists, a macro source opened from the menu is what Compile Macro compiles.
    SetEnabled(macro, kCompileMacroItem, macroEditorOpen || myMacroEditorText != nullptr);
    SetEnabled(macro, kSaveMacroSourceItem, macroEditorOpen);
    SetEnabled(macro, kStopMacrosItem, gMacroRunning > 0);
    SetText(macro, kRunMacroItem, option ? kEditMacroMenuText : kRunMacroMenuText);
    SetText(edit, kTransferItem, option ? kTransferFromEditorMenuText : kTransferToEditorMenuText);
    SetEnabled(edit, kTransferItem, !option || macroEditorOpen);

    ListMacroFiles();
    // Open Recent greys a file that went since the list last changed, and offers to find it.
    AddRecentFilesToMenu();
    for (SInt16 slot = 0; slot < gNumBookmarks && slot < 10; ++slot)
        SetBookmarkMenuItem(GetBookmarkOffset(slot), SInt16(slot + 1), SInt16(curEvent.modifiers));
    ListOpenWindows();
    if (PrefSet(kPrefPlainFontMenus)) CheckFontMenus();

    // Speaking needs a voice; without one the commands are greyed rather than silent. Speaking while
    // scrolling stays offered while it is on, so that it can still be turned off.
    const bool voice = gChan != nullptr && IsSpeechAvailable();
    SetEnabled(scroll, kSpeakItem, voice);
    SetEnabled(scroll, kSpeakWhileScrollingItem,
               voice || GetPref(gThePreferences, kPrefSpeakSelections) != 0);
    DrawMenuBar();
}
