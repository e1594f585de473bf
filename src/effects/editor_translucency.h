// The translucency box that the mandala and overlay editors share: a click makes the window half transparent
// and for a moment offers to hide it; a second click within that moment hides the window.
#pragma once

#include "controls/control_records.h"
#include "foundation/window_references.h"
#include "platform/windows.h"

// The idle steps that the offer to hide stays up.
constexpr SInt16 kHideOfferSteps = 30;

// One editor's box and the state it keeps: translucency on (1) or off (0) and whether the second click hid
// the window outlive the window; wait counts the idle steps left of the offer.
struct EditorTranslucency {
    WindowReference reference;
    WindowPtr window;
    MyDialogRec* dialog;
    SInt16 item;
    bool& value;
    SInt32& wait;
    bool& hidden;
};

void ClickEditorTranslucency(const EditorTranslucency& box);
// The editor's idle step: when the offer runs out the box shows the translucency again.
void StepEditorTranslucency(const EditorTranslucency& box);
