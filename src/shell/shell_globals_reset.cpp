// Putting the globals of the shell back to their start values: those of shell_globals.def, and
// what needs more than an assignment.
#include "shell/shell_globals_reset.h"

#include "foundation/file_dialogs.h"
#include "scroll/offscreen_worlds.h"
#include "session/commands.h"
#include "session/session_globals.h"
#include "session/text_import.h"
#include "shell/changed_on_disk.h"
#include "shell/command_parts.h"
#include "shell/context_popups.h"
#include "shell/deferred_command_state.h"
#include "shell/desktop_events.h"
#include "shell/desktop_handlers_state.h"
#include "shell/dialog_start_folder.h"
#include "shell/dropped_files_state.h"
#include "shell/edit_commands.h"
#include "shell/event_handlers.h"
#include "shell/format_commands_state.h"
#include "shell/frame_clock.h"
#include "shell/frame_clock_state.h"
#include "shell/held_queue_scripts.h"
#include "shell/input_dispatch.h"
#include "shell/loop_timer.h"
#include "shell/loop_timer_state.h"
#include "shell/menu_bar_state.h"
#include "shell/menus.h"
#include "shell/mode_switching.h"
#include "shell/opened_tool_windows.h"
#include "shell/periodic_timer.h"
#include "shell/periodic_timer_state.h"
#include "shell/preferences_dialog.h"
#include "shell/preferences_dialog_state.h"
#include "shell/prefs_dialog_items.h"
#include "shell/printing.h"
#include "shell/reentry_guards.h"
#include "shell/script_document_load_state.h"
#include "shell/script_document_parts.h"
#include "shell/script_documents.h"
#include "shell/scroll_bar_tracking.h"
#include "shell/scroll_tick.h"
#include "shell/scroll_tick_state.h"
#include "shell/shell_services.h"
#include "shell/startup.h"
#include "shell/startup_state.h"
#include "textengine/text_effect_globals.h"

#include "foundation/global_lists.h"

#include <algorithm>
#include <iterator>
#include <string>

// Globals that no header of the subsystem declares.
extern SInt32 thisloop;
extern SInt32 gThisTick;
extern SInt32 gLoopCount;
extern SInt32 gTickCounter;

void ResetShellGlobals() {
    FreeScrollBackups();
    ForgetFrameTicks();
    if (gTextPopupMenuHdl) DisposeMenu(gTextPopupMenuHdl);
    Close_Printing();
    gPrefsWorking = gDefaultPreferences;
    ResetPrefsChoices();
    // Last, so that nothing above leaves a listed global away from its start value.
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "shell/shell_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
