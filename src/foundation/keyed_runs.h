// The compositor's keyed runs in blocks of pixels: text copied over a picture except where it is within
// the key table's tolerance of the back colour. A vector kernel is chosen once at start-up when the
// processor has one, else the plain loop; both give the same pixels.
#pragma once

#include "platform/types.h"

#include <cstddef>

struct KeyRanges;

// For count pixels of a source row: d[i x step] = s[i] unless s[i] matches the table (with invert, unless
// it does not match), where it takes u[i x step], the pixel under it: the destination's own when u is d,
// or a layer's, so that laying the layer and copying over it is one write. step is 1 or -1.
void KeyedRun(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count, const KeyRanges& ranges,
              bool invert);
// The plain loop, for comparing and for processors without vectors.
void KeyedRunPlain(const UInt32* s, UInt32* d, const UInt32* u, ptrdiff_t step, int count,
                   const KeyRanges& ranges, bool invert);

// A tile of a quarter-turned keyed copy: source pixel (r, c), at source + r x sourceStride + c, lands on
// destination[r x rowStep + c x columnStep], keyed as a run is, with the pixel under it at
// under[r x underRowStep + c x underColumnStep]. Rows go along the destination's lines (rowStep 1 or -1).
struct KeyedTile {
    const UInt32* source;
    ptrdiff_t sourceStride;
    UInt32* destination;
    ptrdiff_t rowStep, columnStep;
    const UInt32* under;
    ptrdiff_t underRowStep, underColumnStep;
    int rows, columns;
};
void KeyedTileTurned(const KeyedTile& tile, const KeyRanges& ranges, bool invert);
void KeyedTileTurnedPlain(const KeyedTile& tile, const KeyRanges& ranges, bool invert);

// "avx2", "vector" or "plain": what the runs and tiles use. Tests and benchmarks may force the plain loops.
const char* KeyedRunKind();
void UsePlainKeyedRuns(bool plain);
// Set while the plain loops are in use.
extern bool gPlainKeyedRuns;
