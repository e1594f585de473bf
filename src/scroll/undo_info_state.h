// What the last edit kept so that Undo can put it back: the text, bookmarks, links, the file's identity
// and the places.
#pragma once

#include "scroll/state_copies.h"

struct UndoInfo {
    KeptText text;
    KeptBookmarks bookmarks;
    KeptLinks links;
    KeptFileIdentity identity;
    KeptPlaces places;
};
extern UndoInfo gUndoKept;
