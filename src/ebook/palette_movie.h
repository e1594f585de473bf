// The movie the format palette's view-media panel plays in its preview: opened and started when a movie
// medium is shown, given time on every tick in the preview's current place, closed when the preview
// changes or the palette closes.
#pragma once

#include "foundation/media_movies.h"

#include "controls/control_records.h"
#include "ebook/format_palette_state.h"

// The preview's movie (null when none) and whether it still plays are fields of the palette's record.

// Opens the movie file and starts it in the preview item (360), whose content it becomes; false (nothing
// open) when it cannot be opened.
bool StartFormatPalMovie(MyDialogHandle dialog, ConstStr255Param name, ConstStr255Param folder);
// Stops and closes the preview's movie; nothing when none is open.
void CloseFormatPalMovie();
// The timer's step while the palette is open: the newest picture of the playing movie drawn where the
// preview item is now, nothing while the item is hidden or scrolled partly out of the palette's column.
// Allocates nothing.
void ContinueFormatPalMovie();
// Where the preview's movie is drawn now (window coordinates); empty while it is not shown.
Rect FormatPalMovieBox(MyDialogHandle dialog);
