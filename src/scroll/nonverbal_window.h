// The nonverbal-cue window: a short text of cues for the speaker in its own format, which can sit over the
// prompter's top edge (its bottom edge when the output is flipped; the other edge where that would cover the
// line being read), as wide as the prompter and as high as its text, and is mirrored, flipped and turned with
// the prompter's output.
#pragma once

#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "scroll/nonverbal_window_state.h"
#include "session/prompter_calls.h"

void NewNonverbalWindowSize(SInt16 ignored);
void MoveNonverbalToDisplayPosition(bool show);
// Whether the window has moved to its display place since it opened.
bool NonverbalWindowAtDisplayPlace();
bool CreateNonverbalTextBox();
// A key typed into the window's text at its selection, shown at once (through the mirrored copy when
// there is one).
void TypeIntoNonverbalText(SInt16 key, UInt16 modifiers);
double GetCurrentNonverbalPos();
void CreateOffscreenNonverbalWindows();
void DestroyOffscreenNonverbalWindows();
void CheckNonverbalOffscreenSizes();
