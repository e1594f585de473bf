// Putting the globals of the scroll engine back to their start values: those of scroll_globals.def, and
// what needs more than an assignment.
#include "scroll/scroll_globals_reset.h"
#include "scroll/bookmark_list_window.h"
#include "scroll/bouncing_ball.h"
#include "scroll/bouncing_ball_state.h"
#include "scroll/scroll_state_snapshot.h"
#include "scroll/style_code_dialog.h"
#include "session/mark_drag.h"

#include "scroll/background_picture.h"
#include "scroll/bookmark_stacks_state.h"
#include "scroll/bookmarks.h"
#include "scroll/cue_marker.h"
#include "scroll/cue_worlds.h"
#include "scroll/display_modes.h"
#include "scroll/doc_resource_header.h"
#include "scroll/drawing_scratch.h"
#include "scroll/edit_window.h"
#include "scroll/highlight_state.h"
#include "scroll/info_strip.h"
#include "scroll/mark_character_state.h"
#include "scroll/nonverbal_window.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pacing.h"
#include "scroll/pacing_internal.h"
#include "scroll/pause.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/rubber_band.h"
#include "scroll/screen_changes.h"
#include "scroll/script_from_prompter.h"
#include "scroll/script_measures.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_control.h"
#include "scroll/scroll_dialogs.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_step_drawing.h"
#include "scroll/scroll_windows.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "scroll/text_format_dialogs.h"
#include "scroll/text_sorting.h"
#include "scroll/text_window.h"
#include "scroll/tool_windows.h"
#include "scroll/toolbar_window.h"
#include "scroll/undo.h"
#include "scroll/undo_info_state.h"

#include "foundation/global_lists.h"
#include "platform/memory.h"

#include <algorithm>
#include <iterator>
#include <string>

// Puts the scroll engine back to its start state in stages. State that needs its own routine is
// cleared first, then the two text windows' numbers, then the memory behind three handles, and
// finally the listed globals are assigned their start values. The handles have to be freed while
// their variables still hold them, so the list comes after.
void ResetScrollGlobals() {
    ForgetComposedFrame();
    PrompterSide::ClearScrollState();
    ForgetSpecialAnswers();
    ForgetScreenMode();
    ResetPacingCaches();
    ForgetScriptCountInPieces();
    ResetTextWindow(gEditWindowState.view);
    // Needed beside the list: the monitor record's own ResetTo does nothing, so that its window
    // and view outlive a reset, and the view's numbers go back only through this call.
    ResetTextWindow(gScrollMonitorState.view);
    // Overwriting a handle variable would leak its block, so each is disposed here; a null one is
    // skipped. The loop leaves the variables holding the old handles, so nothing may use them
    // until they are set again.
    for (Handle* owned : {&gBookmarkList, &gBookmarkNames, &gMovingTabsList})
        if (*owned) DisposeHandle(*owned);
            // Last, so that nothing above leaves a listed global away from its start value.
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
// Expands to nothing, so entries marked this way keep their current values through a reset. It
// still has to be defined, or those entries would not compile.
#define KEPT_GLOBAL(...)
#include "scroll/scroll_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
