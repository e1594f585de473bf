// What the prompter, the macros and the document's files read of the script's hypertext links and of its
// text merge, which the text tools write; the prompter's undo keeps and puts back the links.
#pragma once

#include "platform/types.h"

// The script's hypertext links (null when there are none) and their number.
extern Handle gHypertextList;
extern SInt32 gNumHypertext;
// The link last fired on entering the view and on reaching the reading position; -1 tests them afresh.
extern SInt32 gLastScrollToHyper;
extern SInt32 gLastReadPositionHyper;
// Merged texts are underlined.
extern bool gTextMergeUnderline;
// The document's text merge data holds word-swap pairs (tag 'Swap') rather than merge entries.
extern bool gFlagDoWordSwap;
