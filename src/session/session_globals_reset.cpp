// Putting the globals of the session back to their start values: those of session_globals.def, and the
// script's handles, the made shape, the macro editor's text and the hypertext links.
#include "session/session_globals_reset.h"

#include "foundation/global_lists.h"
#include "session/commands.h"
#include "session/effect_state.h"
#include "session/kept_side_resources.h"
#include "session/macro_state.h"
#include "session/macro_window_settings.h"
#include "session/menu_slots.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/syllable_sync_state.h"
#include "session/text_import.h"
#include "session/text_link_state.h"
#include "session/tool_text_views.h"

#include <string>
#include <vector>

void ResetSessionGlobals() {
    for (Handle* block : {&myTextResource, &myStyle, &specialshapeinfo, &myMacroEditorText, &gHypertextList})
        if (*block) DisposeHandle(*block);
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
