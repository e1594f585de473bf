// Definitions of the globals of the tool windows' controls, from their list in controls_globals.def.
#include "controls/control_records.h"
#include "controls/custom_control_state.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_control_state.h"
#include "controls/window_callback_tables.h"
#include "foundation/global_lists.h"

#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "controls/controls_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
