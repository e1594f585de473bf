// The queue dialog: edits a working copy of the script queue (its scripts, their order and the settings of
// each), saves it to a file, and hands it to the shell on OK.
#include "media/queue_records.h"

#include "media/queue_dialog_state.h"

#include "foundation/dialog_filters.h"
#include "foundation/dialog_items.h"
#include "foundation/file_dialogs.h"
#include "foundation/list_items.h"
#include "foundation/number_text.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "media/media_windows.h"
#include "media/script_queue.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/preference_sets.h"
#include "resource_names.h"
#include "session/menu_slots.h"
#include "session/open_purposes.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr SInt16 kChoosePrompt = kOpenIntoQueuePrompt;
constexpr SInt16 kReplaceElement = 1, kInsertElement = 2;

// The check boxes and the element settings they show.
struct FlagBox {
    SInt16 item;
    QueueFlag flag;
};
constexpr FlagBox kFlagBoxes[] = {
    {kQueueApplySetItem, QueueFlag::ApplySet},   {kQueueWaitItem, QueueFlag::WaitBefore},
    {kQueuePauseItem, QueueFlag::PauseAtEnd},    {kQueueGoOnItem, QueueFlag::GoOn},
    {kQueueAutoStartItem, QueueFlag::AutoStart}, {kQueueMarkedItem, QueueFlag::Marked},
};
// The items of the selected script: hidden, with its sample and the sample's label, while none is.
constexpr SInt16 kElementItems[] = {
    kQueueChooseItem, kQueueElementNoteItem, kQueueApplySetItem,   kQueueSetPopupItem, kQueueWaitItem,
    kQueuePauseItem,  kQueueGoOnItem,        kQueueAutoStartItem,  kQueueMarkedItem,   kQueueUpItem,
    kQueueDownItem,   kQueueSampleItem,      kQueueSampleLabelItem};

void ShowItemText(DialogPtr dialog, SInt16 item, const std::string& utf8) {
    Str255 text;
    SetPString(text, Utf8ToMacRoman(utf8));
    SetDialogItemText(dialog, item, text);
}

std::string ItemText(DialogPtr dialog, SInt16 item) {
    Str255 text;
    GetDialogItemText(dialog, item, text);
    return MacRomanToUtf8(PStringView(text));
}

std::string ProgramText(SInt16 item) {
    Str255 text;
    GetOrvalisString(kProgramTexts, item, text);
    return MacRomanToUtf8(PStringView(text));
}

std::string UntitledName(const char* ending) {
    return ProgramText(kUntitledNameItem) + ending;
}

SInt32 Count() {
    return GetQueueElementCount(gQueueForDialog);
}

bool HasSelection() {
    return gQueueDialogCurrent >= 0 && gQueueDialogCurrent < Count();
}

void ShowItem(DialogPtr dialog, SInt16 item, bool shown) {
    if (shown)
        ShowDialogItem(dialog, item);
    else
        HideDialogItem(dialog, item);
}

std::string RowText(SInt32 index) {
    const std::string note = GetQueueText(gQueueForDialog, index, QueueText::Note);
    const std::string name = GetQueueElementName(gQueueForDialog, index);
    return note.empty() ? name : name + " -> " + note;
}

void SetRow(SInt32 index) {
    Str255 text;
    SetPString(text, Utf8ToMacRoman(RowText(index)));
    SetListRow(text, SInt16(index), 0, gQueueDialogList);
}

// The value field of a wait or pause: shown with the value when it is not 0.
void ShowValue(DialogPtr dialog, SInt16 item, UInt16 value) {
    ShowItem(dialog, item, value != 0);
    ShowItemText(dialog, item, value != 0 ? std::to_string(value) : std::string());
}

void UpdateSetsChoice(const std::string& name) {
    gQueueSetsChoice = 0;
    if (!gQueueSetsMenu) return;
    Str255 wanted;
    SetPString(wanted, Utf8ToMacRoman(name));
    for (MenuItemIndex item = 1; item <= CountMenuItems(gQueueSetsMenu); ++item) {
        Str255 text;
        GetMenuItemText(gQueueSetsMenu, item, text);
        if (text[0] == wanted[0] && std::memcmp(text + 1, wanted + 1, text[0]) == 0)
            gQueueSetsChoice = SInt16(item);
    }
}

// Reads a wait or pause field: true with the value for a whole number from 0 to 65535 (an empty field
// keeps the value it had).
bool ReadSeconds(DialogPtr dialog, SInt16 item, UInt16 current, UInt16* value) {
    const std::string text = ItemText(dialog, item);
    if (text.empty()) {
        *value = current;
        return true;
    }
    if (text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const SInt32 number = StringToNum(text);
    if (number > 65535) return false;
    *value = UInt16(number);
    return true;
}

// Takes what was typed into the note and value fields into the working copy. A value that is not a
// whole number is refused: its text is selected, the dialog beeps and false is returned.
bool TakeTypedFields(DialogPtr dialog) {
    const std::string note = ItemText(dialog, kQueueNoteItem);
    if (note != GetQueueNote(gQueueForDialog)) {
        SetQueueNote(gQueueForDialog, note);
        squeuechanged = true;
    }
    if (!HasSelection()) return true;
    const SInt32 at = gQueueDialogCurrent;
    const std::string elementNote = ItemText(dialog, kQueueElementNoteItem);
    if (elementNote != GetQueueText(gQueueForDialog, at, QueueText::Note)) {
        SetQueueText(gQueueForDialog, at, QueueText::Note, elementNote);
        SetRow(at);
        squeuechanged = true;
    }
    const struct {
        SInt16 item;
        QueueFlag flag;
        UInt16* remembered;
    } values[] = {{kQueueWaitValueItem, QueueFlag::WaitBefore, &grememberbeginningtime},
                  {kQueuePauseValueItem, QueueFlag::PauseAtEnd, &grememberendtime}};
    for (const auto& v : values) {
        if (!IsDialogItemVisible(dialog, v.item)) continue;
        const UInt16 current = GetQueueFlag(gQueueForDialog, at, v.flag);
        UInt16 value = 0;
        if (!ReadSeconds(dialog, v.item, current, &value)) {
            SelectDialogItemText(dialog, v.item, 0, 32767);
            SysBeep(1);
            return false;
        }
        if (value != current) {
            SetQueueFlag(gQueueForDialog, at, v.flag, value);
            squeuechanged = true;
        }
        if (value != 0) *v.remembered = value;
    }
    return true;
}

void SetAddTitle(DialogPtr dialog, bool selected) {
    Str255 title;
    GetOrvalisString(kProgramTexts, selected ? kInsertScriptTitle : kAddScriptTitle, title);
    SetDialogItemText(dialog, kQueueAddItem, title);
}

// ---- Drawing of the user items ----

void DrawListItem(DialogPtr, SInt16) {
    DrawList(gQueueDialogList, nullptr);
}

void DrawSetsPopup(DialogPtr dialog, SInt16 item) {
    Rect r = GetDialogItemRect(dialog, item);
    EraseRect(&r);
    FrameRect(&r);
    Str255 text = {0};
    if (gQueueSetsMenu && gQueueSetsChoice > 0)
        GetMenuItemText(gQueueSetsMenu, MenuItemIndex(gQueueSetsChoice), text);
    // A name longer than the box shows its beginning and an ellipsis, clear of the mark.
    const SInt16 room = SInt16(r.right - r.left - 6 - 20);
    if (StringWidth(text) > room) {
        while (text[0] > 0 && StringWidth(text) + CharWidth(0xC9) > room)
            --text[0];
        text[++text[0]] = UInt8(0xC9);
    }
    MoveTo(SInt16(r.left + 6), SInt16(r.bottom - 5));
    DrawString(text);
    // The pop-up's mark: a small triangle pointing down at the right.
    const SInt16 x = SInt16(r.right - 14), y = SInt16(r.top + (r.bottom - r.top) / 2 - 2);
    for (SInt16 row = 0; row < 4; ++row) {
        MoveTo(SInt16(x + row), SInt16(y + row));
        LineTo(SInt16(x + 8 - row), SInt16(y + row));
    }
}

// The sample: the first characters of the selected script, wrapped to the box, clipped to it.
void DrawSampleBox(DialogPtr dialog, SInt16 item) {
    Rect r = GetDialogItemRect(dialog, item);
    EraseRect(&r);
    FrameRect(&r);
    InsetRect(&r, 1, 1);
    if (!gSampleQueueText) return;
    const char* text = *gSampleQueueText;
    const size_t size = size_t(GetHandleSize(gSampleQueueText));
    const size_t length = std::find(text, text + size, '\0') - text;
    RgnHandle saved = NewRgn();
    GetClip(saved);
    ClipRect(&r);
    FontInfo info{};
    GetFontInfo(&info);
    const SInt16 lineHeight = SInt16(info.ascent + info.descent + info.leading);
    const SInt16 width = SInt16(r.right - r.left - 4);
    SInt16 baseline = SInt16(r.top + info.ascent + 1);
    size_t start = 0;
    while (start < length && baseline - info.ascent < r.bottom) {
        size_t end = start, lastBreak = start;
        while (end < length && text[end] != '\r' && text[end] != '\n' &&
               TextWidth(text, SInt16(start), SInt16(end - start + 1)) <= width) {
            if (text[end] == ' ') lastBreak = end + 1;
            ++end;
        }
        if (end < length && text[end] != '\r' && text[end] != '\n' && lastBreak > start) end = lastBreak;
        if (end == start && end < length && text[end] != '\r' && text[end] != '\n') ++end;
        MoveTo(SInt16(r.left + 2), baseline);
        DrawText(text, SInt16(start), SInt16(end - start));
        start = end;
        if (start < length && (text[start] == '\r' || text[start] == '\n')) ++start;
        baseline = SInt16(baseline + lineHeight);
    }
    SetClip(saved);
    DisposeRgn(saved);
}

// ---- Selection ----

void SelectRow(SInt32 index, SInt32 count) {
    if (!gQueueDialogList) return;
    for (SInt16 row = 0; row < SInt16(count); ++row)
        LSetSelect(false, Cell{row, 0}, gQueueDialogList);
    if (index < 0 || index >= count) return;
    LSetSelect(true, Cell{SInt16(index), 0}, gQueueDialogList);
    const SInt16 top = LTopRow(gQueueDialogList);
    const Point cell = LGetCellSize(gQueueDialogList);
    const Rect view = LGetView(gQueueDialogList);
    const SInt16 visible = cell.v > 0 ? SInt16((view.bottom - view.top) / cell.v) : 1;
    if (index < top)
        LScroll(SInt16(index - top), gQueueDialogList);
    else if (visible > 0 && index >= top + visible)
        LScroll(SInt16(index - top - visible + 1), gQueueDialogList);
}

// The selection moves: what was typed goes with the old one, and the new one's fields are shown.
void Select(DialogPtr dialog, SInt32 index) {
    gQueueDialogCurrent = index;
    FillQueueItemFields(index, Count());
    if (HasSelection()) {
        if (UInt16 wait = GetQueueFlag(gQueueForDialog, index, QueueFlag::WaitBefore))
            grememberbeginningtime = wait;
        if (UInt16 pause = GetQueueFlag(gQueueForDialog, index, QueueFlag::PauseAtEnd))
            grememberendtime = pause;
    }
    DrawDialog(dialog);
}

void ClickInList(DialogPtr dialog) {
    if (!gQueueDialogList) return;
    GetDialogRefandSetPort(dialog);
    Point local = gQueueDialogClickAt;
    GlobalToLocal(&local);
    LClick(local, gQueueDialogModifiers, 1, gQueueDialogList);
    SInt16 row = -1;
    GetListChoice(&row, gQueueDialogList);
    Select(dialog, row);
}

bool SetsOffered() {
    return gQueueSetsMenu && CountMenuItems(gQueueSetsMenu) > 0;
}

// The set the selected script takes becomes item `item` of the pop-up.
void TakeSetChoice(SInt16 item) {
    gQueueSetsChoice = item;
    Str255 text;
    GetMenuItemText(gQueueSetsMenu, MenuItemIndex(item), text);
    SetQueueText(gQueueForDialog, gQueueDialogCurrent, QueueText::SetName, MacRomanToUtf8(PStringView(text)));
    squeuechanged = true;
}

// "Use the settings set" can be ticked only with a set to use; a box ticked before (by a queue naming a set
// no longer there) can still be cleared.
void EnableApplySetBox(DialogPtr dialog) {
    const bool ticked = GetDialogItemValue(dialog, kQueueApplySetItem) != 0;
    HiliteDialogItem(dialog, kQueueApplySetItem, SetsOffered() || ticked ? 0 : 255);
}

void ChooseSet(DialogPtr dialog) {
    if (!SetsOffered()) {
        SysBeep(1);
        return;
    }
    const Rect r = GetDialogItemRect(dialog, kQueueSetPopupItem);
    Point at{r.top, r.left};
    GetDialogRefandSetPort(dialog);
    LocalToGlobal(&at);
    const SInt32 choice =
        PopUpMenuSelect(gQueueSetsMenu, at.v, at.h, MenuItemIndex(std::max<SInt16>(gQueueSetsChoice, 1)));
    const SInt16 item = SInt16(choice & 0xFFFF);
    if (item <= 0 || item == gQueueSetsChoice) return;
    TakeSetChoice(item);
}

void ToggleFlag(DialogPtr dialog, SInt16 item) {
    const SInt32 at = gQueueDialogCurrent;
    for (const FlagBox& box : kFlagBoxes) {
        if (box.item != item) continue;
        const bool on = GetDialogItemValue(dialog, item) == 0;
        if (on && item == kQueueApplySetItem && !SetsOffered()) {
            SysBeep(1);
            return;
        }
        SetDialogItemValue(dialog, item, on ? 1 : 0);
        UInt16 value = on ? 1 : 0;
        if (item == kQueueWaitItem || item == kQueuePauseItem) {
            const SInt16 field = item == kQueueWaitItem ? kQueueWaitValueItem : kQueuePauseValueItem;
            const UInt16 remembered = item == kQueueWaitItem ? grememberbeginningtime : grememberendtime;
            // A ticked box offers the last wait or pause used; an unticked one clears it.
            value = on ? std::max<UInt16>(remembered, 1) : 0;
            ShowValue(dialog, field, value);
            if (on) SelectDialogItemText(dialog, field, 0, 32767);
        }
        if (item == kQueueApplySetItem) {
            // A ticked box stands beside a set: the first offered when none was chosen yet.
            if (on && gQueueSetsChoice <= 0) TakeSetChoice(1);
            ShowItem(dialog, kQueueSetPopupItem, on);
            EnableApplySetBox(dialog);
        }
        SetQueueFlag(gQueueForDialog, at, box.flag, value);
        squeuechanged = true;
    }
}

void MoveSelected(DialogPtr dialog, SInt32 step) {
    const SInt32 count = Count();
    const SInt32 other = gQueueDialogCurrent + step;
    if (count < 2 || !SwapQueueListItems(gQueueForDialog, gQueueDialogCurrent, other)) return;
    gQueueOnAir = OnAirAfterSwap(gQueueOnAir, gQueueDialogCurrent, other);
    gQueueDialogCurrent = other;
    squeuechanged = true;
    FillQueueList(gQueueForDialog);
    Select(dialog, other);
}

void RemoveSelected(DialogPtr dialog) {
    if (!DeleteFromQueueList(gQueueForDialog, gQueueDialogCurrent)) return;
    gQueueOnAir = OnAirAfterRemove(gQueueOnAir, gQueueDialogCurrent);
    squeuechanged = true;
    const SInt32 count = Count();
    // The selection keeps its place, or moves to the new last script when it was the last.
    const SInt32 next = count == 0 ? -1 : std::min(gQueueDialogCurrent, count - 1);
    gQueueDialogCurrent = next;
    FillQueueList(gQueueForDialog);
    Select(dialog, next);
}

void StartChoosing(SInt16 flag) {
    gQueueOpenFlag = flag;
    InitCursor();
    StartTextOpenDialog(kChoosePrompt, kOpenQueueElement);
}

// The sets a script may take: the user's own, then the built-in ones as the Built-in Settings menu lists
// them (the settings at start-up first).
void MakeSetsMenu() {
    if (CreateNewMenu(kQueueSetsMenuID, 0, &gQueueSetsMenu) != noErr) gQueueSetsMenu = nullptr;
    if (!gQueueSetsMenu) return;
    std::vector<PreferenceSetEntry> sets;
    ListPreferenceSets(sets);
    for (const PreferenceSetEntry& set : sets) {
        Str255 text;
        SetPString(text, set.name);
        AppendMenuItemText(gQueueSetsMenu, text);
    }
    MenuRef builtIn = GetProgramMenu(kBuiltInSetsMenuSlot);
    for (MenuItemIndex item = 1; builtIn && item <= CountMenuItems(builtIn); ++item) {
        Str255 text;
        GetMenuItemText(builtIn, item, text);
        if (text[0] > 0) AppendMenuItemText(gQueueSetsMenu, text);
    }
}

// The element of the working copy that names the open script's file; -1 when none does or the script has
// no file yet.
SInt32 ElementOfOpenScript() {
    if (gDocument.outName.empty() || gOutPath.empty()) return -1;
    namespace fs = std::filesystem;
    const fs::path open = (fs::path(gOutPath) / gDocument.outName).lexically_normal();
    for (SInt32 index = 0; index < Count(); ++index) {
        const fs::path element = (fs::path(GetQueueElementFolder(gQueueForDialog, index)) /
                                  GetQueueElementName(gQueueForDialog, index))
                                     .lexically_normal();
        std::error_code error;
        if (element == open || fs::equivalent(element, open, error)) return index;
    }
    return -1;
}

// The script that stays on air once the queue is taken: the one on air in the queue before, else the open
// script when its text has unsaved changes and its file is in the queue (read again from the file, the
// changes would be lost); -1 when a script is to be loaded.
SInt32 ScriptKeptOnAir() {
    if (gQueueOnAir >= 0) return gQueueOnAir;
    if (gQueueOnAir == -1 && gDocument.changed) return ElementOfOpenScript();
    return -1;
}

// The dialog takes the working copy to the shell: the scripts menu follows it and the script on air stays
// on air where it now stands, the prompter keeping its place. Only when it was taken out of the queue (or
// none was on air) is a script loaded: the one now at its place, or the first.
void AcceptQueue(SInt32 formerSelected) {
    if (!gQueue) gQueue = CreateNewQueue(0);
    if (!gQueue || !CopyQueue(gQueueForDialog, gQueue)) return;
    if (squeuechanged) gQueueIsDirty = true;
    if (const SInt32 kept = ScriptKeptOnAir(); kept >= 0 && KeepScriptOnAir(kept)) {
        CreateWindowName(0);
        return;
    }
    if (!SetScriptMenu(true) || CountScriptMenuItems() < 1) {
        SetDocumentCurrentScriptItem(-1);
        return;
    }
    SInt16 item = SInt16(formerSelected);
    if (item < 1 || item > CountScriptMenuItems())
        item = gQueueOnAir == kOffTheQueue ? CountScriptMenuItems() : 1;
    SetDocumentCurrentScriptItem(item);
    // The script loaded takes the settings set its element asks for, as one chosen from the scripts menu.
    RegisterQueueElement(item - 1);
    ShowText(item);
    CheckScriptMenuItem(item);
    SetDocumentCurrentScript(GetScriptMenuItemText(item));
    EnableWhenSelect();
}

bool FilterDoQueue(DialogPtr dialog, EventRecord* event, SInt16* itemHit) {
    if (event->what == mouseDown) {
        gQueueDialogClickAt = event->where;
        gQueueDialogModifiers = event->modifiers;
    }
    // The save button is hidden: Return and Enter take the queue as OK does.
    if (event->what == keyDown || event->what == autoKey) {
        const char c = char(event->message & charCodeMask);
        if (c == kReturnCharCode || c == kEnterCharCode) {
            *itemHit = kQueueOkItem;
            return true;
        }
    }
    return StandardFilter(dialog, event, itemHit);
}

// Runs one item; true when the dialog ends.
bool HandleItem(DialogPtr dialog, SInt16 item) {
    const bool selected = HasSelection();
    switch (item) {
    case kQueueSaveItem:
        if (TakeTypedFields(dialog)) DoSaveQueue(2);
        return false;
    case kQueueCancelItem:
        return true;
    case kQueueOkItem:
        if (!TakeTypedFields(dialog)) return false;
        // A script loaded in place of the open one asks about its unsaved changes first; a cancel keeps
        // the dialog open with the queue as edited.
        if (Count() > 0 && ScriptKeptOnAir() < 0 && !ReadyToReplaceText()) return false;
        AcceptQueue(gQueueDialogHadQueue ? gDocument.currentScriptItem : 1);
        return true;
    case kQueueChooseItem:
        if (selected && TakeTypedFields(dialog)) StartChoosing(kReplaceElement);
        return false;
    case kQueueAddItem:
        if (TakeTypedFields(dialog)) StartChoosing(kInsertElement);
        return false;
    case kQueueSetPopupItem:
        if (selected) ChooseSet(dialog);
        DrawDialog(dialog);
        return false;
    case kQueueUpItem:
    case kQueueDownItem:
        if (selected && TakeTypedFields(dialog)) MoveSelected(dialog, item == kQueueUpItem ? -1 : 1);
        return false;
    case kQueueRemoveItem:
        if (selected) RemoveSelected(dialog);
        return false;
    case kQueueListItem:
        if (TakeTypedFields(dialog)) ClickInList(dialog);
        return false;
    default:
        if (selected) ToggleFlag(dialog, item);
        DrawDialog(dialog);
        return false;
    }
}

void CloseQueueDialog(DialogPtr dialog) {
    if (gSampleQueueText) DisposeHandle(gSampleQueueText);
    gSampleQueueText = nullptr;
    if (gQueueSetsMenu) DisposeMenu(gQueueSetsMenu);
    gQueueSetsMenu = nullptr;
    if (gQueueDialogList) LDispose(gQueueDialogList);
    gQueueDialogList = nullptr;
    gQueueDialog = nullptr;
    DisposeDialog(dialog);
    if (gQueueForDialog) DisposeHandle(gQueueForDialog);
    gQueueForDialog = nullptr;
}

} // namespace

void FillQueueList(Handle queue) {
    if (!gQueueDialogList) return;
    LDelRow(0, 0, gQueueDialogList);
    const SInt32 count = GetQueueElementCount(queue);
    for (SInt32 index = 0; index < count; ++index) {
        Str255 text;
        SetPString(text, Utf8ToMacRoman(RowText(index)));
        AddToList(text, gQueueDialogList);
    }
    SelectRow(gQueueDialogCurrent, count);
}

bool InsertQueueDialogElement(const std::string& name, const std::string& folder) {
    const SInt32 count = Count();
    // After the current element, so that scripts added one after another keep the order they were added
    // in; at the end when none is current.
    const SInt32 at =
        gQueueDialogCurrent >= 0 && gQueueDialogCurrent < count ? gQueueDialogCurrent + 1 : count;
    if (AddToQueueList(gQueueForDialog, at < count ? at : -1) != noErr) return false;
    gQueueOnAir = OnAirAfterInsert(gQueueOnAir, at);
    gQueueDialogCurrent = at;
    SetQueueElementFile(gQueueForDialog, at, name, folder);
    FillQueueList(gQueueForDialog);
    FillQueueItemFields(at, Count());
    squeuechanged = true;
    return true;
}

void ChangeQueueList(Handle queue, SInt32 index) {
    if (gQueueDialogList && index >= 0 && index < GetQueueElementCount(queue)) SetRow(index);
}

void FillQueueItemFields(SInt32 index, SInt32 count) {
    DialogPtr dialog = gQueueDialog;
    if (!dialog) return;
    const bool selected = index >= 0 && index < count;
    for (SInt16 item : kElementItems)
        ShowItem(dialog, item, selected);
    SetAddTitle(dialog, selected);
    if (!selected) {
        ShowItemText(dialog, kQueueElementNameItem, "");
        ShowItemText(dialog, kQueueElementNoteItem, "");
        for (const FlagBox& box : kFlagBoxes)
            SetDialogItemValue(dialog, box.item, 0);
        ShowItem(dialog, kQueueWaitValueItem, false);
        ShowItem(dialog, kQueuePauseValueItem, false);
        gQueueSetsChoice = 0;
        SelectRow(-1, count);
        if (gSampleQueueText) DisposeHandle(gSampleQueueText);
        gSampleQueueText = nullptr;
        return;
    }
    const std::string name = GetQueueElementName(gQueueForDialog, index);
    ShowItemText(dialog, kQueueElementNameItem, name.empty() ? UntitledName(".text") : name);
    ShowItemText(dialog, kQueueElementNoteItem, GetQueueText(gQueueForDialog, index, QueueText::Note));
    for (const FlagBox& box : kFlagBoxes)
        SetDialogItemValue(dialog, box.item, GetQueueFlag(gQueueForDialog, index, box.flag) != 0 ? 1 : 0);
    ShowValue(dialog, kQueueWaitValueItem, GetQueueFlag(gQueueForDialog, index, QueueFlag::WaitBefore));
    ShowValue(dialog, kQueuePauseValueItem, GetQueueFlag(gQueueForDialog, index, QueueFlag::PauseAtEnd));
    ShowItem(dialog, kQueueSetPopupItem, GetQueueFlag(gQueueForDialog, index, QueueFlag::ApplySet) != 0);
    UpdateSetsChoice(GetQueueText(gQueueForDialog, index, QueueText::SetName));
    EnableApplySetBox(dialog);
    SelectRow(index, count);
    // The sample: the script's start, looked for in its folder and then in the queue's.
    const std::string queueFolder = GetQueueFolder(gQueueForDialog);
    bool inQueueFolder = false;
    GetSampleQueueText(name, GetQueueElementFolder(gQueueForDialog, index), queueFolder, false,
                       &inQueueFolder);
    if (inQueueFolder) SetQueueElementFile(gQueueForDialog, index, name, queueFolder);
}

// After a file was chosen for an element: its fields and sample are shown again.
void DrawQueueSample(DialogPtr dialog, SInt16) {
    if (!dialog || dialog != gQueueDialog) return;
    FillQueueItemFields(gQueueDialogCurrent, Count());
    DrawDialog(dialog);
}

void DoQueueDialog() {
    if (gQueueDialog) return;
    gQueueForDialog = CreateNewQueue(0);
    if (!gQueueForDialog || (gQueue && !CopyQueue(gQueue, gQueueForDialog))) {
        if (gQueueForDialog) DisposeHandle(gQueueForDialog);
        gQueueForDialog = nullptr;
        SysBeep(10);
        return;
    }
    squeuechanged = false;
    gQueueOnAir = gQueue && gDocument.currentScriptItem >= 1 && gDocument.currentScriptItem <= Count()
                      ? gDocument.currentScriptItem - 1
                      : -1;
    gQueueDialogHadQueue = gQueue != nullptr;
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(kQueueDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        DisposeHandle(gQueueForDialog);
        gQueueForDialog = nullptr;
        return;
    }
    gQueueDialog = dialog;
    SetWRefCon(GetDialogWindow(dialog), kQueueDialogID);
    GetDialogRefandSetPort(dialog);
    MakeSetsMenu();
    gQueueDialogList = Vert1List(dialog, kQueueListItem);
    if (gQueueDialogList) LSetSelFlags(lOnlyOne, gQueueDialogList);
    SetDialogItemUserProc(dialog, kQueueListItem, DrawListItem);
    SetDialogItemUserProc(dialog, kQueueSetPopupItem, DrawSetsPopup);
    SetDialogItemUserProc(dialog, kQueueSampleItem, DrawSampleBox);
    for (SInt16 item = kQueueFirstLineItem; item <= kQueueLastLineItem; ++item)
        SetDialogItemUserProc(dialog, item, LineItem);

    if (GetQueueFileName(gQueueForDialog).empty())
        SetQueueFileName(gQueueForDialog, UntitledName(".queue"), std::string());
    ShowItemText(dialog, kQueueNameItem, GetQueueFileName(gQueueForDialog));
    ShowItemText(dialog, kQueueNoteItem, GetQueueNote(gQueueForDialog));
    const SInt32 count = Count();
    SInt32 first = -1;
    if (count > 0) {
        first = GetQueueOpeningIndex(gQueueForDialog);
        if (first < 0 || first >= count) first = 0;
    }
    gQueueDialogCurrent = first;
    FillQueueList(gQueueForDialog);
    if (gQueueDialogList) LSetDrawingMode(true, gQueueDialogList);
    FillQueueItemFields(first, count);

    HideDialogItem(dialog, kQueueSaveItem);
    SetDialogDefaultItem(dialog, kQueueOkItem);
    SetDialogCancelItem(dialog, kQueueCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    DrawDialog(dialog);
    ++gInModal;
    for (bool done = false; !done;) {
        SInt16 item = 0;
        MovableDialog(FilterDoQueue, &item);
        GetDialogRefandSetPort(dialog);
        done = HandleItem(dialog, item);
    }
    --gInModal;
    CloseQueueDialog(dialog);
    SetPortByReference(saved);
}
