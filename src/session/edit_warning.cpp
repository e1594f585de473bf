// A confirmation asked in its own dialog, or answered by the running macro where the question is not about
// the operator's own work.
#include "session/edit_warning.h"

#include "foundation/dialog_filters.h"
#include "foundation/modal_run.h"
#include "session/preset_answers.h"

namespace {

enum : SInt16 { kOkItem = 1, kCancelItem = 2 };

} // namespace

bool DoEditCustomWarning(SInt16 dialogID, bool keepByDefault) {
    if (const SInt16 preset = PresetAnswerFor(dialogID); preset != 0) return preset == kOkItem;
    ModalRun run(dialogID, keepByDefault ? SpecialFilter : nullptr);
    DialogPtr dialog = run.Dialog();
    if (!dialog) return false;
    // The dialog's own key table (Command-S) is looked at first; Return and Escape then go to the default
    // and cancel items as the dialog knows them.
    if (keepByDefault) SetDialogDefaultItem(dialog, kCancelItem);
    run.Show();
    for (;;) {
        const SInt16 item = run.Next();
        if (item == kOkItem) return true;
        if (item == kCancelItem) return false;
    }
}
