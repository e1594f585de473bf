// Putting the globals of the session back to their start values: those of session_globals.def, and the
// script's handles, the loaded script queue, the background movie and music, the made shape, the macro
// editor's text and the hypertext links.
#include "session/session_globals_reset.h"

#include "foundation/global_lists.h"
#include "foundation/media_movies.h"
#include "session/commands.h"
#include "session/effect_state.h"
#include "session/kept_side_resources.h"
#include "session/live_capture_state.h"
#include "session/live_document.h"
#include "session/live_show.h"
#include "session/macro_state.h"
#include "session/macro_window_settings.h"
#include "session/mark_drag.h"
#include "session/menu_slots.h"
#include "session/overlay_room.h"
#include "session/playing_media_state.h"
#include "session/prompter_state.h"
#include "session/script_queue_state.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/syllable_sync_state.h"
#include "session/text_import.h"
#include "session/text_link_state.h"
#include "session/tool_text_views.h"
#include "session/tool_window_opening_state.h"
#include "session/undo_inhibit.h"

#include <string>
#include <vector>

void ResetSessionGlobals() {
    for (Handle* block : {&myTextResource, &myStyle, &gQueue, &specialshapeinfo, &myMacroEditorText,
                          &gHypertextList, &gLiveDocument.mergeEntries.entries})
        if (*block) DisposeHandle(*block);
    // The background movie and music are closed before their pointers go back to null.
    if (gTheMusic != gTheMovie) DisposeMediaMovie(gTheMusic);
    DisposeMediaMovie(gTheMovie);
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
