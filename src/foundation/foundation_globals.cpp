// Definitions of the globals of the foundation, from their list in foundation_globals.def.
#include "foundation/app_paths.h"
#include "foundation/cursors.h"
#include "foundation/dialog_filters.h"
#include "foundation/error_dialog.h"
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/global_lists.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/pending_calls.h"
#include "foundation/popup_items.h"
#include "foundation/program_colors.h"
#include "foundation/resource_chain.h"
#include "foundation/rle_pictures.h"
#include "foundation/syllable_arrays.h"
#include "foundation/three_d_items.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "foundation/word_line_arrays.h"

#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
