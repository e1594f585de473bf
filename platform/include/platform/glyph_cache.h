// The glyphs kept rasterised for painting text lines: how much they hold and how they are used, their
// bound, and a switch that paints through the toolkit instead, so that the two can be compared.
#pragma once

#include "platform/types.h"

#include <cstddef>

struct GlyphCacheCounts {
    UInt64 hits = 0;       // glyphs copied from a kept mask
    UInt64 rasterised = 0; // glyphs rasterised and kept
    UInt64 dropped = 0;    // masks let go to stay within the bound
    size_t bytes = 0;      // coverage bytes held now
    size_t limit = 0;      // the most coverage bytes held at once
};
GlyphCacheCounts GetGlyphCacheCounts();
// The most coverage bytes kept at once (0: the default, a few megabytes); what is held beyond it goes now.
void SetGlyphCacheLimit(size_t bytes);
// Lets every kept glyph go.
void EmptyGlyphCache();
// While on, lines are painted by the toolkit's own text drawing, glyph by glyph from the outlines where it
// keeps no glyphs of that size; the kept glyphs give the same pixels faster.
void PaintTextThroughToolkit(bool on);
