// Definitions of the globals of the media, from their list in media_globals.def.
#include "foundation/global_lists.h"
#include "foundation/media_movies.h"
#include "media/background_media.h"
#include "media/capture_devices.h"
#include "media/light_trigger.h"
#include "media/live_video_state.h"
#include "media/media_list.h"
#include "media/media_windows.h"
#include "media/music_player_control.h"
#include "media/queue_dialog_state.h"
#include "media/queue_records.h"
#include "media/record_settings.h"
#include "media/record_window.h"
#include "media/recording.h"
#include "media/script_queue.h"
#include "media/scroll_export.h"
#include "media/scroll_export_state.h"

// Defines a variable for each entry in the list by including it with both macros set to the same
// definer.
#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Kept globals are defined like the rest; they differ only in ResetMediaGlobals, where this macro
// expands to nothing and so leaves their values alone.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "media/media_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
