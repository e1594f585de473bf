// Definitions of the globals of the foundation, from their list in foundation_globals.def.
#include "foundation/app_paths.h"
#include "foundation/arrow_functions.h"
#include "foundation/character_classes.h"
#include "foundation/cursors.h"
#include "foundation/dialog_filter_state.h"
#include "foundation/dialog_filters.h"
#include "foundation/drawing_environment_state.h"
#include "foundation/error_dialog.h"
#include "foundation/error_message_state.h"
#include "foundation/event_state.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/file_type_tables.h"
#include "foundation/folder_files.h"
#include "foundation/format_double_buffers.h"
#include "foundation/global_lists.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/keyed_runs.h"
#include "foundation/keyword_dictionary_state.h"
#include "foundation/list_font_state.h"
#include "foundation/media_folders_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/my_delay.h"
#include "foundation/offscreen_copy_runs.h"
#include "foundation/pending_calls.h"
#include "foundation/popup_items.h"
#include "foundation/program_color_tables.h"
#include "foundation/program_colors.h"
#include "foundation/rainbow_color_state.h"
#include "foundation/resource_chain.h"
#include "foundation/rle_pictures.h"
#include "foundation/small_math.h"
#include "foundation/sound_effects_state.h"
#include "foundation/syllable_arrays.h"
#include "foundation/text_in_place.h"
#include "foundation/three_d_items.h"
#include "foundation/time_strings.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "foundation/window_slots.h"
#include "foundation/word_line_arrays.h"

#include <deque>
#include <string>
#include <vector>

// Expands the list of globals into their definitions, one variable with its start value per entry.
// ResetFoundationGlobals includes the same list with other macros, so definition and reset take
// their start values from one place. The headers included above have to supply the types the
// entries use, so a new entry with a new type needs its header both here and in the reset's file.
#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Kept entries are defined just like the others; the difference lies in the reset, where this
// macro expands to nothing. The variadic form lets a start value with commas, such as {1, 2}, pass
// through whole.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
