// Definitions of the globals of the macro language, from their list in macros_globals.def.
#include "foundation/global_lists.h"
#include "macros/builtin_value_state.h"
#include "macros/command_usage.h"
#include "macros/command_window.h"
#include "macros/command_window_state.h"
#include "macros/functions_list.h"
#include "macros/functions_window.h"
#include "macros/functions_window_state.h"
#include "macros/key_equiv_window_state.h"
#include "macros/key_equivalents.h"
#include "macros/macro_compiler.h"
#include "macros/macro_dialog.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_editor.h"
#include "macros/macro_editor_state.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_params.h"
#include "macros/macro_records.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_tables.h"
#include "macros/macro_windows.h"
#include "macros/media_commands.h"
#include "macros/param_tables.h"
#include "macros/stranger_writes.h"

// Each entry of macros_globals.def becomes a definition here, while ResetMacroGlobals expands the
// same list into resets, so the two cannot drift apart. The variadic form lets an entry's type or
// start value contain commas.
#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Defined just like the others; the difference shows only in ResetMacroGlobals, where this macro
// expands to nothing and the list pass skips the entry.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "macros/macros_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
