// What the prompter's drawing makes once and uses again on every frame, so that a scroll tick allocates
// nothing: clip regions, the area around the text and the prompter's scroll bar. Windows' code owns them
// for the program's life.
#pragma once

#include "controls/scroll_controls.h"
#include "platform/drawing.h"
#include "platform/geometry.h"

// The region, made on first use.
inline RgnHandle MadeOnce(RgnHandle& region) {
    if (!region) region = NewRgn();
    return region;
}

// The clip kept while the background is drawn unscrolled, and while the window's frame clips a tick.
extern RgnHandle gBackgroundSavedClip;
extern RgnHandle gFrameClipSaved;
// The text layer's area as it is drawn again.
extern RgnHandle gTextLayerArea;
// The area around the text the background is drawn in: the clip, that area, the text's region, and the clip
// and text rectangle it was worked out for.
extern RgnHandle gAroundTextClip;
extern RgnHandle gAroundText;
extern RgnHandle gAroundTextText;
extern RgnHandle gAroundTextClipOf;
extern Rect gAroundTextRectOf;
// The area the prompter's extra rectangles are drawn in, what covers it, and the clip kept meanwhile.
extern RgnHandle gExtraRectsArea;
extern RgnHandle gExtraRectsCovered;
extern RgnHandle gExtraRectsSavedClip;
// The tab ruler's clip and the clip kept while it is drawn.
extern RgnHandle gRulerSavedClip;
extern RgnHandle gRulerClip;

// The prompter's scroll bar, laid out again only when the window's size changes, its thumb as last drawn,
// and whether it is drawn.
extern MyScrollControl gPrompterBar;
extern Rect gPrompterBarThumb;
extern bool gPrompterBarDrawn;
