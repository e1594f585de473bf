// Definitions of the session's globals.
#include "session/session_globals.h"

#include "foundation/global_lists.h"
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
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/script_queue_state.h"
#include "session/scroll_to_file.h"
#include "session/shell_calls.h"
#include "session/syllable_sync_state.h"
#include "session/text_import.h"
#include "session/text_link_state.h"
#include "session/tool_text_views.h"
#include "session/tool_window_opening_state.h"
#include "session/undo_inhibit.h"

#include <array>
#include <string>
#include <vector>

// The globals of the list in session_globals.def.
#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Here an entry listed as KEPT_GLOBAL is defined exactly like one listed as GLOBAL. The two differ
// only in ResetSessionGlobals, which includes the same list with KEPT_GLOBAL expanding to nothing,
// so kept entries hold their value through a reset. Moving an entry from one macro to the other
// therefore changes what a reset does to it, not its definition.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "session/session_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
