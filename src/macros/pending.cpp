// What the macro language's Parts not yet built provide to the rest of the program, in their least form.
// Each definition moves to its own file when its Part is built.
#include "foundation/pending_calls.h"

// ---- Macro commands whose groups are not built yet: each names itself and the macro goes on ----
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
// Finding a style without the dialog.
bool DoPendingTextMacroCommand(SInt16, const MacroSlots&, MacroStruct*) {
    NOTE_PENDING_CALL();
    return true;
}
