// The format palette's state, in one record owned by the ebook: its window and item records, its Translucent
// box, the panel and event it shows, its background media lists (pictures, movies) and shapes with their
// preview pictures, and the movie its view-media preview plays. Its row in the window table names it
// (WindowEntry::state); the rest of the program reads and writes its fields.
#pragma once

#include "foundation/media_movies.h"
#include "foundation/opened_window.h"
#include "foundation/record_fields.h"
#include "foundation/window_translucency.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/types.h"
#include "platform/windows.h"

struct MyDialogRec;

// How far a list's previews are made: the preview being made on the worker (0: none), the next entry, the
// frame, more to make, and whether an undecodable file was reported. Laid out without padding, so that
// two records with the same fields hold the same bytes.
struct MediaStripFill {
    UInt32 ticket = 0;
    SInt32 next = 0;
    Rect frame{};
    SInt16 needMore = 0;
    SInt16 reported = 0;
};
static_assert(sizeof(MediaStripFill) == 20);

struct FormatPaletteState {
    // The window and what it is drawn on, null while it is closed: the code that opens the window closes
    // them, so a reset leaves them.
    OpenedDialogWindow opened;
    // The field that had the keyboard last, given back when the window comes forward.
    SInt16 lastFocus = 0;
    // The Translucent box, open (1), the event number (1 to 6) its events and actions panels show, and
    // which background files its special panel lists and remembers (1 pictures, 3 movies).
    Translucency translucency{};
    SInt16 showingEZ = 0;
    SInt16 eventShown = 0;
    SInt16 backgroundKind = 1;
    // The background media lists (pictures, movies): code list, preview pictures, names menu and count;
    // the folder slots listed, and how far the previews are made.
    Handle pictureList = nullptr;
    Handle picturePreviews = nullptr;
    MenuRef pictureNamesMenu = nullptr;
    SInt16 pictureCount = 0;
    Handle movieList = nullptr;
    Handle moviePreviews = nullptr;
    MenuRef movieNamesMenu = nullptr;
    SInt16 movieCount = 0;
    SInt16 picturesFolder = 21;
    SInt16 moviesFolder = 20;
    MediaStripFill mediaFill{};
    // The shapes: codes, names menu, count and one definition per code.
    Handle shapeList = nullptr;
    MenuRef shapeNamesMenu = nullptr;
    SInt16 shapeCount = 0;
    Handle shapeDefinitions = nullptr;
    // The preview's movie (null when none) and whether it still plays.
    Movie previewMovie = nullptr;
    Boolean previewMoviePlaying = 0;

    // Back to its start, the window it has open kept.
    void ResetTo(const FormatPaletteState& start) { ResetKeepingOpened(*this, start); }

    RESET_FIELDS(lastFocus, translucency, showingEZ, eventShown, backgroundKind, pictureCount, movieCount,
                 picturesFolder, moviesFolder, mediaFill, shapeCount, previewMoviePlaying)
    HELD_FIELDS(opened, pictureList, picturePreviews, pictureNamesMenu, movieList, moviePreviews,
                movieNamesMenu, shapeList, shapeNamesMenu, shapeDefinitions, previewMovie)
};

// The one record, defined from its folder's list (ebook_globals.def).
extern FormatPaletteState gFormatPaletteState;
