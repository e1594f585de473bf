// Putting the globals of the session back to their start values: those of session_globals.def, and the
// script's handles.
#include "session/session_globals_reset.h"

#include "foundation/global_lists.h"
#include "session/commands.h"
#include "session/kept_side_resources.h"
#include "session/macro_state.h"
#include "session/mark_drag.h"
#include "session/menu_slots.h"
#include "session/overlay_room.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "session/tool_window_opening_state.h"
#include "session/undo_inhibit.h"

#include <string>
#include <vector>

void ResetSessionGlobals() {
    for (Handle* script : {&myTextResource, &myStyle})
        if (*script) DisposeHandle(*script);
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
