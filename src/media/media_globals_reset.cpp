// Putting the globals of the media back to their start values: those of media_globals.def, and
// what needs more than an assignment.
#include "media/media_globals_reset.h"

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

#include "foundation/global_lists.h"
#include "platform/memory.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

void ResetMediaGlobals() {
    // Open movies are closed before their pointers go back to null (the background movie and music by the
    // session's reset).
    DisposeMediaMovie(myMovie);
    DisposeMediaMovie(gRecordWindowState.movie);
    ResetRecording();
    // The queue dialog's working copy and its sample are blocks of their own.
    for (Handle* block : {&gQueueForDialog, &gSampleQueueText})
        if (*block) DisposeHandle(*block);
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "media/media_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
