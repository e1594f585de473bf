// The steps the rows of the window table share: drawing a window's content, opening and closing a tool
// window from its row, and the keys and focus of the windows built from item lists.
#pragma once

#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "foundation/event_state.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "session/tool_window_opening.h"

#include <algorithm>

// ---- Drawing ----

void EraseContent(WindowPtr window);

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
template <auto* Translucent> float HalfWhenTranslucent() {
    return *Translucent ? 0.5f : 1.0f;
}

// The window's opacity setting, in per cent.
template <SInt16* Percent> float OpacityPercent() {
    return float(std::clamp<SInt16>(*Percent, 0, 100)) / 100.0f;
}

// A window that draws in its update steps is drawn whole once shown.
void InvalidatedWhole(WindowPtr window);

// A window built from item lists draws every item once shown.
template <WindowReference Reference, MyDialogRec** Dialog> void DialogDrawn(WindowPtr) {
    UpdateMyDialogWindow(Reference, *Dialog, 0);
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

// A window built from item lists uses a key while one of its items holds the focus: a text field every
// key a field uses, another control (a button, a list) the plain keys only.
template <MyDialogRec** Dialog> bool DialogWantsKey(const PlatformEvent& event) {
    if (!*Dialog || gHasfocusDialog != *Dialog || !gHasfocus) return false;
    if (!IsFieldKey(event)) return false;
    return IsEditField(gHasfocus) || !(event.modifiers & cmdKey);
}

using DialogKeyHandler = void (*)(const EventRecord&, WindowReference, MyDialogRec*, const PlatformEvent&);

void NoAfterwards(SInt16);

template <WindowReference Reference, MyDialogRec** Dialog, DialogKeyHandler Handler,
          void (*Afterwards)(SInt16) = NoAfterwards>
void DialogKey(const PlatformEvent& event) {
    Handler(curEvent, Reference, *Dialog, event);
    Afterwards(0);
}

// A window built from item lists that has the keyboard back puts the focus into the field it had last,
// else into its first field.
void FocusField(WindowReference reference, MyDialogRec* dialog, SInt16 last);

template <WindowReference Reference, MyDialogRec** Dialog, SInt16* LastField> void FocusLastField() {
    FocusField(Reference, *Dialog, *LastField);
}

template <WindowReference Reference, MyDialogRec** Dialog> void FocusFirstField() {
    FocusField(Reference, *Dialog, 0);
}
