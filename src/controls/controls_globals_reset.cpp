// Putting the globals of the tool windows' controls back to their start values: those of
// controls_globals.def.
#include "controls/controls_globals_reset.h"

#include "controls/control_records.h"
#include "controls/custom_control_state.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_control_state.h"
#include "controls/window_callback_tables.h"

#include "foundation/global_lists.h"

void ResetControlsGlobals() {
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "controls/controls_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
