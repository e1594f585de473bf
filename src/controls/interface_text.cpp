/*
 * Measures a string by switching the current port to the interface font, size and plain face, then
 * puts the saved settings back, so a port must be set beforehand.
 */
#include "controls/interface_text.h"

#include "platform/drawing.h"
#include "platform/interface_font.h"
#include "platform/text_drawing.h"

SInt16 InterfaceTextWidth(ConstStr255Param text) {
    GrafPtr current;
    GetPort(&current);
    const SInt16 font = GetPortTextFont(current), size = GetPortTextSize(current);
    const SInt16 face = GetPortTextFace(current);
    TextFont(kInterfaceFont);
    TextSize(kInterfaceTextSize);
    TextFace(0);
    const SInt16 width = StringWidth(text);
    TextFont(font);
    TextSize(size);
    TextFace(face);
    return width;
}
