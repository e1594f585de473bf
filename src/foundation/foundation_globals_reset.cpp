// Putting the globals of the foundation back to their start values: those of foundation_globals.def, and
// what needs more than an assignment.
#include "foundation/foundation_globals_reset.h"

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
#include "foundation/file_reach_state.h"
#include "foundation/file_type_tables.h"
#include "foundation/folder_files.h"
#include "foundation/format_double_buffers.h"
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
#include "foundation/sound_effects.h"
#include "foundation/sound_effects_state.h"
#include "foundation/syllable_arrays.h"
#include "foundation/text_in_place.h"
#include "foundation/three_d_items.h"
#include "foundation/time_strings.h"
#include "foundation/window_left_for_script.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "foundation/window_slots.h"
#include "foundation/wiring_faults.h"
#include "foundation/word_line_arrays.h"

#include "foundation/global_lists.h"

#include <algorithm>
#include <iterator>
#include <string>

void ResetFoundationGlobals() {
    // The script's measures are the previous script's until disposed: a later script would be paced by them.
    for (Handle* measure : {&myWordLineArray, &mySyllableArray}) {
        if (*measure) DisposeHandle(*measure);
        *measure = nullptr;
    }
    // The sound channels are closed before their slots go back to free.
    ResetSoundEffects();
    // Last, so that nothing above leaves a listed global away from its start value.
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "foundation/foundation_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
