// Putting the globals of the macro language back to their start values: those of macros_globals.def, and
// what needs more than an assignment.
#include "macros/macros_globals_reset.h"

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

#include "foundation/global_lists.h"
#include "platform/memory.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

void ResetMacroGlobals() {
    // The running macros and the stand-alone record own their records and compiled data.
    for (MacroStruct*& slot : gTheMacros) {
        DisposeMacroStruct(slot);
        slot = nullptr;
    }
    DisposeMacroStruct(mySimpleMacro);
    mySimpleMacro = nullptr;
    DisposeMacroTables();
    if (gKeyEquivWindowState.text) DisposeHandle(gKeyEquivWindowState.text);
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "macros/macros_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
