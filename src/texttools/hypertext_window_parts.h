// What the hypertext window's files share: its items' small setters, the link's parameter read from its
// field, the style samples redrawn, the prompter's selection taken as the link's range, and the drawer's
// fade stepped once a tick.
#pragma once

#include "controls/control_records.h"
#include "foundation/window_references.h"
#include "platform/types.h"
#include "texttools/hypertext_window_state.h"

namespace hypertext_window {

constexpr WindowReference kReference = kHypertextWindowReference;

// An item of the open window; null when the window is closed.
MyControlItem* Item(SInt16 n);
// An item's title from the program's texts.
void SetTitle(SInt16 item, SInt16 textIndex);
// The parameter field into gHypertextWindowState.data.
void ReadParameter();
void RedrawSamples();
// The range from the prompter's selection, its last character the end.
void TakePrompterSelection();
// One timer tick of the drawer's fade in or out; a faded-out drawer closes.
void StepDrawerFade();

} // namespace hypertext_window

// The drawer's fade and what the suggestions were last made for are fields of the window's record
// (hypertext_window_state.h: gHypertextWindowState.drawerFade, gHypertextWindowState.suggestionsBuiltFor,
// gHypertextWindowState.suggestionsToken).
