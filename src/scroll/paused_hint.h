// The note while the scroll waits paused, saying so and naming the key that goes on. The talent reads the
// text; the note is for the operator: in the scroll monitor's title while that is open, else drawn upright on
// the prompter where it covers nothing of the page, and never into the frames an export writes.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

// Draws the note into the prompter window when the scroll is on and paused (the caller shows the
// window); forgets it otherwise.
void DrawPausedHint();
// The same, shown on the window at once: the scroll has just paused.
void ShowPausedHint();
// The scroll goes on or stops: a note drawn is taken off by drawing the prompter again.
void RemovePausedHint();
// Which of the media texts the note says: an export waits for Space or Escape; a pause that ends by itself
// (`delayTicks` still to wait, as at a bookmark or before a delayed start) says that the text goes on alone;
// any other pause waits for Space.
SInt16 PausedHintTextItem(bool exporting, SInt32 delayTicks);
// Where the note stands in the window; empty while none is drawn.
Rect PausedHintRect();
// The note's words while the scroll is paused, for the operator's own view of the show to show; false (and
// no words) while the text moves or no scroll is on.
bool PausedHintWords(Str255 words);

// Where the note stands on the window while it is drawn; empty when none is.
extern Rect gPausedHintRect;

// The note's place on the upright page and what it was worked out from: where the text engine had the text,
// its height and its count of changes, the window's area, the note's size and the output's turn. The place
// is sought again only when one of these has changed, never for a frame that shows the same page.
struct PausedHintPlace {
    bool known = false;
    SInt32 textTop = 0, textLeft = 0, textRight = 0, textHeight = 0, textLength = 0;
    UInt32 textChanges = 0;
    Rect area{};
    SInt16 width = 0, height = 0, rotation = 0;
    // Whether the page has room clear of its words, and the note's box there.
    bool found = false;
    Rect box{};

    bool operator==(const PausedHintPlace&) const = default;
};
extern PausedHintPlace gPausedHintPlace;
