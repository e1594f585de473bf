// Definitions of the globals of the scroll engine, from their list in scroll_globals.def.
#include "foundation/global_lists.h"
#include "scroll/background_picture.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/display_modes.h"
#include "scroll/edit_window.h"
#include "scroll/nonverbal_window.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/rubber_band.h"
#include "scroll/script_measures.h"
#include "scroll/scroll_control.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_step_drawing.h"
#include "scroll/style_code_dialog.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "scroll/text_sorting.h"
#include "scroll/tool_windows.h"
#include "scroll/toolbar_window.h"
#include "scroll/undo.h"

// Turns each entry of the shared list into a variable definition, so this one source file gives
// the listed globals their storage. The headers included above come first because the entries need
// their types. The macros are undefined after the list, leaving the names free.
#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Expands just as GLOBAL does: a kept global needs storage too, and differs only in the reset,
// which skips it.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "scroll/scroll_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
