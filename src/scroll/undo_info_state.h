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
    // With the file's identity: the document then held nothing its file did not, so that an Undo putting
    // it back leaves nothing to save.
    bool documentUnchanged = false;
};
extern UndoInfo gUndoKept;
