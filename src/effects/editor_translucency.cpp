// The translucency box of the mandala and overlay editors and its offer to hide the window.
#include "effects/editor_translucency.h"

#include "controls/control_values.h"
#include "foundation/program_strings.h"
#include "resource_names.h"

namespace {

void Title(const EditorTranslucency& box, SInt16 text) {
    Str255 title;
    GetOrvalisString(kProgramTexts, text, title);
    SetMyControlTitle(box.reference, box.dialog, box.item, title);
}

} // namespace

void ClickEditorTranslucency(const EditorTranslucency& box) {
    if (!box.window || !box.dialog) return;
    if (box.wait > 0) {
        box.wait = 0;
        Title(box, kTranslucentTitle);
        ExternalSetMyControlChecked(box.reference, box.dialog, box.item, box.value != 0);
        box.hidden = true;
        HideWindow(box.window);
        return;
    }
    box.value = box.value ? 0 : 1;
    SetWindowAlpha(box.window, box.value ? 0.5f : 1.0f);
    // Switched on, the box asks for the second click unchecked, so that the click checks it as it hides.
    ExternalSetMyControlChecked(box.reference, box.dialog, box.item, false);
    if (!box.value) return;
    Title(box, kClickToHideTitle);
    box.wait = kHideOfferSteps;
}

void StepEditorTranslucency(const EditorTranslucency& box) {
    if (box.wait <= 0) return;
    if (--box.wait > 0 || !box.dialog) return;
    Title(box, kTranslucentTitle);
    ExternalSetMyControlChecked(box.reference, box.dialog, box.item, box.value != 0);
}
