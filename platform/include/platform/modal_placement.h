// Where a modal question comes up: centred across the operator's screen, unless the program moves it
// elsewhere (clear of what that screen must keep in sight).
#pragma once

#include "platform/geometry.h"

// Given the bounds (global, content only) centred across the operator's screen, the bounds the question
// takes instead.
using ModalDialogPlacer = Rect (*)(const Rect& centred);
// Null keeps every question centred.
void SetModalDialogPlacer(ModalDialogPlacer placer);
// While set, the operator's screen is the screen with these bounds (global), whichever screen the menus stand
// on: a show on two monitors that has ended leaves its questions on the screen the operator used during it,
// the menus gone back to the prompter on the talent's. Empty, or no screen with these bounds: not set.
void SetOperatorScreenBounds(const Rect& screen);
