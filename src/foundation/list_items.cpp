// Lists in dialogs and windows, in a text style set around each call and undone after.
#include "foundation/list_items.h"

#include "foundation/list_font_state.h"
#include "platform/interface_font.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"

#include <algorithm>

namespace {

// Wraps the platform's list calls so that creating and drawing a list happen under a temporary
// text style. Creation and DrawList each pair SetListFont with RestoreFont, sharing one saved port
// state and a nesting counter, so every exit past SetListFont must reach RestoreFont. The style is
// set before LNew because a zero cell size makes it measure cells from the port's font. The row
// and cell helpers work directly on the list handle and leave that state alone.
ListHandle NewList(SInt16 columns, SInt16 rows, const Rect* rectangle, CGrafPtr port,
                   const TextStyle* style) {
    SetListFont(port, style);
    Rect view = *rectangle;
    view.right = SInt16(view.right - 15);
    const Rect data{0, 0, std::max<SInt16>(rows, 0), columns};
    ListHandle list = LNew(&view, &data, Point{}, port, false, true);
    LSetSelFlags(lNoNilHilite, list);
    RestoreFont();
    return list;
}

} // namespace

void SetListFont(CGrafPtr port, const TextStyle* style) {
    // Only the outermost call acts: a nested one just raises the counter, and its port and style
    // are ignored.
    if (++gListFontCounter != 1) return;
    GetGWorld(&gSavedListFont.previousPort, &gSavedListFont.previousDevice);
    gSavedListFont.port = port ? port : gSavedListFont.previousPort;
    // The port becomes current first, since the pen, colour and text calls below act on the
    // current port.
    SetGWorld(gSavedListFont.port, nullptr);
    GetPenState(&gSavedListFont.pen);
    gSavedListFont.face = SInt16(GetPortTextFace(gSavedListFont.port) & 0xFF);
    gSavedListFont.size = GetPortTextSize(gSavedListFont.port);
    gSavedListFont.font = GetPortTextFont(gSavedListFont.port);
    GetForeColor(&gSavedListFont.color);
    if (!style) {
        TextFace(0);
        TextFont(kInterfaceFont);
        TextSize(kInterfaceTextSize);
        return;
    }
    TextFace(style->tsFace);
    TextFont(style->tsFont == 0 ? 4 : style->tsFont);
    TextSize(style->tsSize);
    RGBForeColor(&style->tsColor);
}

void RestoreFont() {
    if (gListFontCounter <= 0) return;
    // With two calls open, the first restore takes the counter from 2 to 1 and changes nothing.
    if (--gListFontCounter != 0) return;
    SetGWorld(gSavedListFont.port, nullptr);
    SetPenState(&gSavedListFont.pen);
    RGBForeColor(&gSavedListFont.color);
    TextFace(gSavedListFont.face);
    TextSize(gSavedListFont.size);
    TextFont(gSavedListFont.font);
    SetGWorld(gSavedListFont.previousPort, gSavedListFont.previousDevice);
}

SInt16 ListFontDepth() {
    return gListFontCounter;
}

ListHandle NewV1List(SInt16 rows, const Rect* rectangle, CGrafPtr port, const TextStyle* style) {
    return NewList(1, rows, rectangle, port, style);
}

ListHandle NewV3List(SInt16 rows, const Rect* rectangle, CGrafPtr port, const TextStyle* style) {
    return NewList(3, rows, rectangle, port, style);
}

ListHandle Vert1List(DialogPtr dialog, SInt16 item) {
    const Rect r = GetDialogItemRect(dialog, item);
    ListHandle list = NewList(1, 0, &r, GetDialogPort(dialog), nullptr);
    const Rect view = LGetView(list);
    // Cells take the width left after the scroll bar: a 200-pixel item gives 185.
    LSetCellWidth(SInt16(view.right - view.left), list);
    return list;
}

void DrawList(ListHandle list, const TextStyle* style) {
    if (!list) return;
    SetListFont(LGetPort(list), style);
    Rect frame = LGetView(list);
    InsetRect(&frame, -1, -1);
    FrameRect(&frame);
    LUpdate(list);
    RestoreFont();
}

void AddToList(ConstStr255Param text, ListHandle list) {
    // Row 32767 lies past the end, so the row is appended; the returned number says where it
    // landed.
    const SInt16 row = LAddRow(1, 32767, list);
    LSetCell(text + 1, text[0], Cell{row, 0}, list);
}

void RemoveFromList(SInt16 row, ListHandle list) {
    LDelRow(1, row, list);
}

void SetListRow(ConstStr255Param text, SInt16 row, SInt16 column, ListHandle list) {
    LSetCell(text + 1, text[0], Cell{row, column}, list);
}

void GetListRow(StringPtr buffer, SInt16 row, ListHandle list) {
    // Goes in as the room available and comes back as the length copied, so buffer needs 256
    // bytes.
    SInt16 length = 255;
    LGetCell(buffer + 1, &length, Cell{row, 0}, list);
    buffer[0] = UInt8(length);
}

void SetListChoice(SInt16 row, ListHandle list) {
    LSetSelect(true, Cell{row, 0}, list);
}

bool GetListChoice(SInt16* row, ListHandle list) {
    // The search starts at this cell and moves it to the selected one found.
    Cell cell{0, 0};
    if (LGetSelect(true, &cell, list)) {
        *row = cell.v;
        return true;
    }
    *row = -1;
    return false;
}
