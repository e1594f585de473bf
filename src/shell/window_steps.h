// The steps the rows of the window table share: drawing a window's content, opening and closing a tool
// window from its row, and the keys and focus of the windows built from item lists.
#pragma once

#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "foundation/event_state.h"
#include "foundation/record_fields.h"
#include "foundation/window_registry.h"
#include "foundation/window_translucency.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "session/tool_window_keys.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

// ---- Drawing ----

void EraseContent(WindowPtr window);

template <void (*Draw)()> void Erased(WindowPtr window) {
    EraseContent(window);
    Draw();
}

template <void (*Draw)()> void Drawn(WindowPtr) {
    Draw();
}

// The windows built from item lists are drawn whole: every item, over an erased content. The records of
// their controls are found through their rows.
void ErasedDialogOf(WindowReference reference, WindowPtr window);
template <WindowReference Reference> void ErasedDialog(WindowPtr window) {
    ErasedDialogOf(Reference, window);
}

// ---- Opening and closing from the rows ----

// A window's own closer, taking whether the desktop has taken the window already, run as the window
// closes from the program.
template <void (*Close)(SInt16)> void Closed() {
    Close(0);
}

template <WindowReference Reference> void OpenedByRow() {
    OpenToolWindow(Reference);
}

template <WindowReference Reference> void ClosedByRow() {
    CloseToolWindow(Reference);
}

// Half see-through while the window's Translucent box is checked.
inline float HalfWhen(const Translucency& record) {
    return record.on ? 0.5f : 1.0f;
}

// The window's opacity setting, in per cent.
inline float FromPercent(SInt16 percent) {
    return float(std::clamp<SInt16>(percent, 0, 100)) / 100.0f;
}

// A window that draws in its update steps is drawn whole once shown.
void InvalidatedWhole(WindowPtr window);

// A window built from item lists draws every item once shown.
void DialogDrawnOf(WindowReference reference);
template <WindowReference Reference> void DialogDrawn(WindowPtr) {
    DialogDrawnOf(Reference);
}

// The kinds of place a tool window opens at. Its remembered rectangle when it still lies on a screen,
// else its default place (remembered then).
OpeningPlace RememberedElse(Rect (*byDefault)(WindowPtr));
// Its remembered corner at its own size (of its window, or of its item list) when that lies on a screen,
// else its default place (centred on the main screen when it has none); the place it gets is remembered.
OpeningPlace CornerElse(Rect (*byDefault)(WindowPtr), bool sizeOfItemList);
// A place of the window's own, remembered as its step says.
OpeningPlace OwnPlace(Rect (*own)(WindowPtr));

// ---- Keys ----

bool IsEditField(const MyControlItem* record);

using DialogKeyHandler = void (*)(const EventRecord&, WindowReference, MyDialogRec*, const PlatformEvent&);

void NoAfterwards(SInt16);

// A window built from item lists that has the keyboard back puts the focus into the field it had last,
// else into its first field.
void FocusField(WindowReference reference, MyDialogRec* dialog, SInt16 last);

// The keys of a window built from item lists, found by its reference: its row names where its controls'
// record and the field it had last are kept (the registry's own for a window added since, which has no
// variables). It uses a key while one of its items holds the focus: a text field every key a field uses,
// another control (a button, a list) the plain keys only.
MyDialogRec* RowDialog(WindowReference reference);
bool RowDialogWantsKey(WindowReference reference, const PlatformEvent& event);
// Back in front, the field it had last (its row's lastFocus), else its first field, has the keys.
void FocusRowField(WindowReference reference);

template <WindowReference Reference> bool RowWantsKey(const PlatformEvent& event) {
    return RowDialogWantsKey(Reference, event);
}

// Tab and Shift+Tab are the step every such window shares: they move among its fields whatever its own
// step does with the other keys.
template <WindowReference Reference, DialogKeyHandler Handler, void (*Afterwards)(SInt16) = NoAfterwards>
void RowKey(const PlatformEvent& event) {
    if (!ToolWindowMoveKey(Reference, RowDialog(Reference), event))
        Handler(curEvent, Reference, RowDialog(Reference), event);
    Afterwards(0);
}

template <WindowReference Reference> void RowKeysBack() {
    FocusRowField(Reference);
}

// ---- Rows from the defaults they share ----

// The row of a tool window as most are: made from its 'WIND' resource, remembered at its place, shown
// apart from the others, opened and closed from its row, opened by a macro's OpenWindow (when it has a
// macro number), kept open or closed by a macro's save point, closed by Escape when the text is not
// scrolling (the keys then go back to the window used before, the prompter at last), and closed with the
// document. A row states what differs from this. Its window, screen, controls and focus are the registry's
// own unless it names its record (below).
template <WindowReference Reference> WindowEntry ToolWindow(UInt16 place, SInt16 resource) {
    WindowEntry row;
    row.reference = Reference;
    row.place = place;
    row.placement = WindowPlacement::kApartWhenShown;
    row.keptBySavePoint = true;
    row.macroOpens = true;
    row.open = OpenedByRow<Reference>;
    row.close = ClosedByRow<Reference>;
    row.opening.resource = resource;
    row.closedWithDocument = true;
    row.closedByEscape = true;
    return row;
}

// A tool window whose controls are made from an item list: as ToolWindow. It takes no keys.
template <WindowReference Reference>
WindowEntry DialogToolWindow(UInt16 place, SInt16 resource, SInt16 itemList) {
    WindowEntry row = ToolWindow<Reference>(place, resource);
    row.opening.firstItemList = row.opening.lastItemList = itemList;
    return row;
}

// The same whose fields take the keys: Key gets each key its focused item uses but Tab and Shift+Tab,
// which move among the fields (Afterwards follows it), and when the window comes forward again the field
// it had last has them back.
template <WindowReference Reference, DialogKeyHandler Key, void (*Afterwards)(SInt16) = NoAfterwards>
WindowEntry DialogToolWindow(UInt16 place, SInt16 resource, SInt16 itemList) {
    WindowEntry row = DialogToolWindow<Reference>(place, resource, itemList);
    row.takesKeys = true;
    row.wantsKey = RowWantsKey<Reference>;
    row.key = RowKey<Reference, Key, Afterwards>;
    row.keysBack = RowKeysBack<Reference>;
    return row;
}

// ---- Rows taken from the window's state record ----

// A window whose feature keeps its state in one record (a global, named as the template's argument) has a
// row that names the record and takes from it what it holds: the window, its screen and its controls'
// records while it is open (`opened`), the item that had the keyboard last (`lastFocus`), how opaque it
// opens, by its opacity in per cent (`opacity`) or its Translucent box (`translucency`), and the flag
// that box hides it by.
template <auto& Record>
concept StateRecord = std::is_class_v<std::remove_reference_t<decltype(Record)>>;

// A window's record names each of its fields in its two lists (foundation/record_fields.h), so that the
// test of the resets finds what its reset puts back and what it keeps.
template <auto& Record>
concept ListsItsFields = requires {
    Record.ResetFields([](auto&...) {});
};
template <auto& Record> constexpr void RequireListedFields() {
    static_assert(ListsItsFields<Record>, "a window's state record names its fields in RESET_FIELDS(...) "
                                          "and HELD_FIELDS(...) (foundation/record_fields.h)");
}

template <auto& Record> float OpacityOfRecord() {
    if constexpr (requires { Record.opacity; })
        return FromPercent(Record.opacity);
    else
        return HalfWhen(Record.translucency);
}

// The record names no field nearly as a row takes one by its name, which would then be left unwired.
template <class Record> constexpr bool TakenFieldsSpeltRight() {
    std::string_view names;
    if constexpr (requires { Record::kResetFieldNames; }) names = Record::kResetFieldNames;
    std::string_view held;
    if constexpr (requires { Record::kHeldFieldNames; }) held = Record::kHeldFieldNames;
    for (std::string_view taken : {"opened", "lastFocus", "opacity", "translucency"})
        if (NamesNearMiss(names, taken) || NamesNearMiss(held, taken)) return false;
    return true;
}

template <auto& Record>
requires StateRecord<Record> WindowEntry TakenFromRecord(WindowEntry row) {
    RequireListedFields<Record>();
    static_assert(TakenFieldsSpeltRight<std::remove_cvref_t<decltype(Record)>>(),
                  "the window's record names a field nearly as opened, lastFocus, opacity or translucency");
    row.state = WindowStateRecord::Of(Record);
    if constexpr (requires { Record.opened.window; }) {
        row.window = &Record.opened.window;
        row.device = &Record.opened.device;
    }
    if constexpr (requires { Record.opened.dialog; }) row.dialog = &Record.opened.dialog;
    if constexpr (requires { Record.lastFocus; }) row.lastFocus = &Record.lastFocus;
    if constexpr (
        requires { Record.opacity; } || requires { Record.translucency; })
        row.opening.opacity = OpacityOfRecord<Record>;
    if constexpr (requires { Record.translucency.hidden; }) row.opening.hidden = &Record.translucency.hidden;
    return row;
}

// A window of the program's own, not opened from its row: its reference and what its record holds.
template <WindowReference Reference, auto& Record>
requires StateRecord<Record> WindowEntry WindowOfRecord() {
    WindowEntry row;
    row.reference = Reference;
    return TakenFromRecord<Record>(row);
}

// A second window kept in another window's record (the hypertext window's drawer): the record, and its
// member holding the window and its screen. The row names the whole record, which closes with its window.
template <WindowReference Reference, auto& Record, auto Part>
requires StateRecord<Record> WindowEntry WindowOfRecordPart() {
    RequireListedFields<Record>();
    WindowEntry row;
    row.reference = Reference;
    row.state = WindowStateRecord::Of(Record);
    row.window = &(Record.*Part).window;
    row.device = &(Record.*Part).device;
    return row;
}

template <WindowReference Reference, auto& Record>
requires StateRecord<Record> WindowEntry ToolWindow(UInt16 place, SInt16 resource) {
    return TakenFromRecord<Record>(ToolWindow<Reference>(place, resource));
}

template <WindowReference Reference, auto& Record>
requires StateRecord<Record> WindowEntry DialogToolWindow(UInt16 place, SInt16 resource, SInt16 itemList) {
    return TakenFromRecord<Record>(DialogToolWindow<Reference>(place, resource, itemList));
}

template <WindowReference Reference, auto& Record, DialogKeyHandler Key,
          void (*Afterwards)(SInt16) = NoAfterwards>
requires StateRecord<Record> WindowEntry DialogToolWindow(UInt16 place, SInt16 resource, SInt16 itemList) {
    return TakenFromRecord<Record>(DialogToolWindow<Reference, Key, Afterwards>(place, resource, itemList));
}
