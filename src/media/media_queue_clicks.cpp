// Clicks in the media queue window: its buttons (add, remove, move up and down, loop, repeat, pause,
// opacity), the progress bar of what plays, and its list, where a double click plays the entry.
#include "media/media_windows.h"

#include "foundation/event_state.h"
#include "foundation/window_references.h"
#include "media/media_list.h"
#include "media/media_queue_window_state.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "session/playing_media_state.h"
#include "session/shell_calls.h"
#include "session/window_clicks.h"

#include <algorithm>
#include <vector>

using namespace window_clicks;

namespace {

const ListRowOperations& MediaQueueRows() {
    static const ListRowOperations rows{MarkMediaInvalid, SwapMediaQueueText, PutMediaInQueueList,
                                        RemoveInvalidMedia};
    return rows;
}

// The add button offers movies and sounds; the window steps aside for the dialog and comes back when there
// is no dialog to wait for.
void AddToMediaQueue() {
    gMediaQueueWindowState.hiddenByOpen = true;
    if (StartMediaOpenDialog() == noErr) return;
    gMediaQueueWindowState.hiddenByOpen = false;
    if (!gMediaQueueWindowState.opened.window) return;
    SelectWindow(gMediaQueueWindowState.opened.window);
    SetPortByReference(kMediaQueueWindowReference);
}

} // namespace

void MediaQueueWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(gMediaQueueWindowState.opened.window, point)) return;
    if (Inside(point, gMediaQueueWindowState.addRect)) {
        if (Released(gMediaQueueWindowState.addRect)) AddToMediaQueue();
    } else if (Inside(point, gMediaQueueWindowState.removeRect)) {
        if (Released(gMediaQueueWindowState.removeRect))
            RemoveSelectedRows(gMediaQueueWindowState.list, MediaQueueRows());
    } else if (Inside(point, gMediaQueueWindowState.upRect)) {
        if (Released(gMediaQueueWindowState.upRect))
            MoveSelectedRow(gMediaQueueWindowState.list, -1, MediaQueueRows());
    } else if (Inside(point, gMediaQueueWindowState.downRect)) {
        if (Released(gMediaQueueWindowState.downRect))
            MoveSelectedRow(gMediaQueueWindowState.list, 1, MediaQueueRows());
    } else if (Inside(point, gMediaQueueWindowState.loopRect)) {
        if (Released(gMediaQueueWindowState.loopRect)) {
            const std::vector<SInt16> rows = SelectedRows(gMediaQueueWindowState.list);
            for (const SInt16 row : rows)
                MarkMediaLooped(row);
            // With no row selected the button loops the entry that plays, whose state it shows then.
            if (rows.empty() && playingMovie) MarkMediaLooped(currentMoviePlaying);
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueWindowState.repeatRect)) {
        if (Released(gMediaQueueWindowState.repeatRect)) {
            gLoopPlayingMovies = !gLoopPlayingMovies;
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueWindowState.pauseRect)) {
        if (Released(gMediaQueueWindowState.pauseRect)) {
            const SInt16 pause = gPausePlayingMovies ? 0 : 1;
            pauseMovies(pause);
            gPausePlayingMovies = pause != 0;
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueWindowState.progressRect)) {
        // The bar follows the mouse for as long as the button is held.
        const SInt32 span = RectWidth(gMediaQueueWindowState.progressRect) - 2;
        if (span > 0)
            SetPlayingMovieTimePercentage(
                std::max(0.0, double(point.h - gMediaQueueWindowState.progressRect.left - 1) / span));
        return;
    } else if (Inside(point, gMediaQueueWindowState.opacityRect)) {
        if (Released(gMediaQueueWindowState.opacityRect)) {
            ToggleOpacity(gMediaQueueWindowState.opened.window, gMediaQueueWindowState.opacity);
            DrawMediaQueueButtons();
        }
    } else if (gMediaQueueWindowState.list && Inside(point, gMediaQueueWindowState.listRect)) {
        if (ListClick(gMediaQueueWindowState.list, FormatStyle(kPrefOtherWindowsFormat), event, point)) {
            const SInt16 row = SelectedRow(gMediaQueueWindowState.list);
            if (row >= 0) {
                playThisMovieFromQueue(row);
                PutMediaInQueueList();
            }
        }
    }
    geeMouseIsDown = false;
    GetCurrentMediaQueuePos();
}
