// The nonverbal-cue window: a short text of cues for the speaker in its own format, which can sit over the
// prompter's top edge (its bottom edge when the output is flipped), as wide as the prompter and as high as
// its text, and is mirrored, flipped and turned with the prompter's output.
#pragma once

#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "session/prompter_calls.h"

extern GrafPtr myNonverbalWindowAlias;
extern Rect gNonverbalBoxRect;
extern SInt16 gNonverbalSingleSpace;
extern SInt16 gNonverbalPixelSpace;
extern double gNonverbalCurrentPos;
extern bool gNonverbalHasntMoved;

void NewNonverbalWindowSize(SInt16 ignored);
void MoveNonverbalToDisplayPosition(bool show);
bool CreateNonverbalTextBox();
// A key typed into the window's text at its selection, shown at once (through the mirrored copy when
// there is one).
void TypeIntoNonverbalText(SInt16 key, UInt16 modifiers);
double GetCurrentNonverbalPos();
void CreateOffscreenNonverbalWindows();
void DestroyOffscreenNonverbalWindows();
void CheckNonverbalOffscreenSizes();
