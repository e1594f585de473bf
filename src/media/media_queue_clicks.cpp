// Clicks in the media queue window: its buttons (add, remove, move up and down, loop, repeat, pause,
// opacity), the progress bar of what plays, and its list, where a double click plays the entry.
#include "media/media_windows.h"

#include "foundation/event_state.h"
#include "foundation/window_references.h"
#include "media/media_list.h"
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
    gMediaQueueHiddenByOpen = true;
    if (StartMediaOpenDialog() == noErr) return;
    gMediaQueueHiddenByOpen = false;
    if (!myMediaQueueWindow) return;
    SelectWindow(myMediaQueueWindow);
    SetPortByReference(kMediaQueueWindowReference);
}

} // namespace

void MediaQueueWindowClick(const PlatformEvent& event, Point point) {
    if (CornerClick(myMediaQueueWindow, point)) return;
    if (Inside(point, gMediaQueueAddRect)) {
        if (Released(gMediaQueueAddRect)) AddToMediaQueue();
    } else if (Inside(point, gMediaQueueRemoveRect)) {
        if (Released(gMediaQueueRemoveRect)) RemoveSelectedRows(MediaQueueListHandle, MediaQueueRows());
    } else if (Inside(point, gMediaQueueUpRect)) {
        if (Released(gMediaQueueUpRect)) MoveSelectedRow(MediaQueueListHandle, -1, MediaQueueRows());
    } else if (Inside(point, gMediaQueueDownRect)) {
        if (Released(gMediaQueueDownRect)) MoveSelectedRow(MediaQueueListHandle, 1, MediaQueueRows());
    } else if (Inside(point, gMediaQueueLoopRect)) {
        if (Released(gMediaQueueLoopRect)) {
            const std::vector<SInt16> rows = SelectedRows(MediaQueueListHandle);
            for (const SInt16 row : rows)
                MarkMediaLooped(row);
            // With no row selected the button loops the entry that plays, whose state it shows then.
            if (rows.empty() && playingMovie) MarkMediaLooped(currentMoviePlaying);
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueRepeatRect)) {
        if (Released(gMediaQueueRepeatRect)) {
            gLoopPlayingMovies = !gLoopPlayingMovies;
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueuePauseRect)) {
        if (Released(gMediaQueuePauseRect)) {
            const SInt16 pause = gPausePlayingMovies ? 0 : 1;
            pauseMovies(pause);
            gPausePlayingMovies = pause != 0;
            DrawMediaQueueButtons();
        }
    } else if (Inside(point, gMediaQueueProgressRect)) {
        // The bar follows the mouse for as long as the button is held.
        const SInt32 span = RectWidth(gMediaQueueProgressRect) - 2;
        if (span > 0)
            SetPlayingMovieTimePercentage(
                std::max(0.0, double(point.h - gMediaQueueProgressRect.left - 1) / span));
        return;
    } else if (Inside(point, gMediaQueueOpacityRect)) {
        if (Released(gMediaQueueOpacityRect)) {
            ToggleOpacity(myMediaQueueWindow, gMediaQueueWinOpacity);
            DrawMediaQueueButtons();
        }
    } else if (MediaQueueListHandle && Inside(point, gMediaQueueListRect)) {
        if (ListClick(MediaQueueListHandle, FormatStyle(kPrefOtherWindowsFormat), event, point)) {
            const SInt16 row = SelectedRow(MediaQueueListHandle);
            if (row >= 0) {
                playThisMovieFromQueue(row);
                PutMediaInQueueList();
            }
        }
    }
    geeMouseIsDown = false;
    GetCurrentMediaQueuePos();
}
