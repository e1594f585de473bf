// What the prompter, the macros and the document's files read of the script's hypertext links and of its
// text merge, which the text tools write; the prompter's undo keeps and puts back the links.
#pragma once

#include "foundation/record_fields.h"
#include "platform/memory.h"
#include "platform/types.h"

// The script's hypertext links (null when there are none) and their number.
extern Handle gHypertextList;
extern SInt32 gNumHypertext;
// The link last fired on entering the view and on reaching the reading position; -1 tests them afresh.
extern SInt32 gLastScrollToHyper;
extern SInt32 gLastReadPositionHyper;
// Where GetTextMergeText last stopped: the entry and its byte offset, while the list is as it was then.
struct TextMergeWalk {
    Handle list = nullptr;
    Size listSize = -1;
    SInt32 entry = -1;
    Size offset = 0;
};

// The script's merge entries, saved and loaded with its document (gDocument.mergeEntries) and shown in the
// text merge window.
struct TextMergeEntries {
    // Three length-prefixed strings per entry (keyword, replace-with text, prompt); null when empty.
    Handle entries = nullptr;
    SInt32 entryCount = 0;
    TextMergeWalk walk{};

    RESET_FIELDS(entryCount, walk.listSize, walk.entry, walk.offset)
    HELD_FIELDS(entries, walk.list)
};
// Merged texts are underlined.
extern bool gTextMergeUnderline;
// The document's text merge data holds word-swap pairs (tag 'Swap') rather than merge entries.
extern bool gFlagDoWordSwap;
