// The view-media panel's movie preview: the movie plays where the preview item is now, so that it follows
// the palette's column as it scrolls and leaves off drawing while its panel is collapsed.
#include "ebook/palette_movie.h"

#include "controls/control_previews.h"
#include "controls/control_values.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "foundation/media_movies.h"
#include "foundation/rect_fitting.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/playing_media_opening.h"

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
// The palette's column: below its 16-pixel title row and left of its 9-pixel scroll bar.
constexpr SInt16 kColumnTop = 16, kColumnRightMargin = 9;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.top >= outer.top && inner.left >= outer.left && inner.bottom <= outer.bottom &&
           inner.right <= outer.right;
}

} // namespace

Rect FormatPalMovieBox(MyDialogHandle dialog) {
    const MyControlItem* record = ControlFromItemNum(dialog, kPalViewMediaPreviewItem);
    if (!gFormatPaletteState.previewMovie || !record || (record->kind & kMyKindHidden) ||
        (record->flags & kMyFlagInactive))
        return Rect{};
    Rect place{};
    GetMyControlPosition(dialog, kPalViewMediaPreviewItem, &place, true);
    Rect column = dialog->bounds;
    column.top = SInt16(column.top + kColumnTop);
    column.right = SInt16(column.right - kColumnRightMargin);
    // Drawn only where the whole preview shows: the pictures are not clipped to the column.
    if (EmptyRect(&place) || !Inside(place, column)) return Rect{};
    Rect box = GetMovieNaturalBounds(gFormatPaletteState.previewMovie);
    if (EmptyRect(&box)) return place;
    FitRectToRect(&box, &place, 0, kFitCentred);
    return box;
}

bool StartFormatPalMovie(MyDialogHandle dialog, ConstStr255Param name, ConstStr255Param folder) {
    CloseFormatPalMovie();
    if (!dialog || !gFormatPaletteState.opened.window) return false;
    Movie movie = GetTheMovie(name, folder, GetWindowPort(gFormatPaletteState.opened.window), false);
    if (!movie) return false;
    Rect place{};
    GetMyControlPosition(dialog, kPalViewMediaPreviewItem, &place, true);
    StartTheMovie(movie, GetWindowPort(gFormatPaletteState.opened.window), false, &place);
    gFormatPaletteState.previewMovie = movie;
    gFormatPaletteState.previewMoviePlaying = true;
    movie->box = FormatPalMovieBox(dialog);
    return true;
}

void CloseFormatPalMovie() {
    if (!gFormatPaletteState.previewMovie) return;
    StopMovie(gFormatPaletteState.previewMovie);
    CloseTheMovie(gFormatPaletteState.previewMovie);
    gFormatPaletteState.previewMovie = nullptr;
    gFormatPaletteState.previewMoviePlaying = false;
}

void ContinueFormatPalMovie() {
    Movie movie = gFormatPaletteState.previewMovie;
    if (!movie || !gFormatPaletteState.previewMoviePlaying || !gFormatPaletteState.opened.window ||
        !gFormatPaletteState.opened.dialog)
        return;
    if (IsMovieDone(movie)) {
        // The last picture stays in the preview; a movie that broke off says so once.
        gFormatPaletteState.previewMoviePlaying = false;
        if (MovieFailed(movie)) ReportUnplayableMedia(movie->path);
        return;
    }
    // A hidden palette shows nothing; the movie plays on and shows again with the palette.
    movie->box = gFormatPaletteState.translucency.hidden
                     ? Rect{}
                     : FormatPalMovieBox(gFormatPaletteState.opened.dialog);
    MoviesTask(movie, GetWindowPort(gFormatPaletteState.opened.window));
}
