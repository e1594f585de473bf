// The font of the tool windows' own items (labels, buttons, check boxes, fields and lists): the program's
// interface font, the one its dialogs show, at a size read at a glance.
#pragma once

#include "platform/text_drawing.h"

constexpr SInt16 kInterfaceFont = systemFont;
constexpr SInt16 kInterfaceTextSize = 11;
