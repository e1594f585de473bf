// The filler runs the text flow puts into the prompter's text to make room for overlay pictures: kept in
// step with edits, and taken out of every text that goes back into the script.
#pragma once

#include "platform/memory.h"
#include "platform/types.h"

#include <span>
#include <vector>

// Characters the prompter's text holds and the script does not (room made for an overlay picture): where
// they went in, how many, and where they stood in the monitor's text as it was filled.
struct OverlayInsertion {
    SInt32 offset = 0;
    SInt32 count = 0;
    SInt32 working = 0;
};

// Records count filler characters put in at offset of the prompter's text (whose runs are disjoint and
// ascending, in its current offsets): the runs after it move on, and a run it touches grows.
void AddOverlayInsertion(std::vector<OverlayInsertion>& runs, SInt32 offset, SInt32 count);
// Follows an edit of the prompter's text that is not the text flow's own: delta characters inserted at
// offset (delta > 0) or the range offset .. offset - delta deleted (delta < 0). Text typed inside a run
// splits it; deleted filler leaves its run.
void ShiftOverlayInsertions(std::vector<OverlayInsertion>& runs, SInt32 offset, SInt32 delta);
// Takes the runs out of the text in place; the new length.
SInt32 RemoveOverlayInsertions(std::span<const OverlayInsertion> runs, UInt8* text, SInt32 length);
// Takes the runs out of a style scrap of that text: the runs after each move back, and a style run that
// lay wholly in filler goes.
void RemoveOverlayInsertionsFromStyles(std::span<const OverlayInsertion> runs, Handle scrap);
