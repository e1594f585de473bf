// Where a modal question comes up: centred across the operator's screen, unless the program moves it
// elsewhere (clear of what that screen must keep in sight).
#pragma once

#include "platform/geometry.h"

// Given the bounds (global, content only) centred across the operator's screen, the bounds the question
// takes instead.
using ModalDialogPlacer = Rect (*)(const Rect& centred);
// Null keeps every question centred.
void SetModalDialogPlacer(ModalDialogPlacer placer);
