// Shape definitions: outlines in percent of a rectangle that the scrolled text is copied through. A shape is
// kept as a definition (two polylines) and made, for one rectangle, into one span and source row per pixel
// row. The blocks are what the shapes preference file and shape files store.
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"
#include "prefs/companion_records.h"

#include <vector>

// The block both forms share, in host order in memory: a 36-byte header and `count` 32-byte entries.
constexpr UInt32 kShapeMagic = 0x53686170; // 'Shap'
constexpr UInt32 kShapeVersion = 0x00010000;
constexpr size_t kShapeMagicAt = 0, kShapeKindAt = 8, kShapeWidthAt = 12;
constexpr size_t kShapeEntriesAt = 36;
// A definition's entry: left x, left y, right x, right y (16.16 percent), then the two selected flags.
constexpr size_t kShapeLeftXAt = 0, kShapeLeftYAt = 4, kShapeRightXAt = 8, kShapeRightYAt = 12;
// A made shape's entry: left x, row, right x, row, and at 24 the source row (a double).
constexpr size_t kMadeLeftAt = 0, kMadeRowAt = 4, kMadeRightAt = 8, kMadeSecondRowAt = 12, kMadeSourceAt = 24;
constexpr SInt32 kShapeFullExtent = 0x00640000; // 100 percent in 16.16
constexpr SInt32 kShapeMinEntries = 2;
enum : UInt32 { kShapeSpecKind = 0, kMadeShapeKind = 1 };

// ---- Definitions ----
// The default: a triangle from a narrow band at the top centre to the full width at the bottom.
void SetDefaultShape(UInt8* spec);
// A new block with its header filled; the entries are left as they come. Null when memory is short.
Handle MakeNewShapeSpec(UInt32 kind, UInt32 width, UInt32 count);
// Checks a stored block and brings it into host order with the version forced: at least one header, 2 to
// 100 entries that the bytes hold, and the magic in either byte order. False (bytes untouched) otherwise.
bool TakeShapeBytes(std::vector<UInt8>& bytes);
// A definition as a file stores it: big-endian, only the entries in use.
std::vector<UInt8> ShapeFileBytes(const UInt8* spec);
SInt32 ShapeEntryCount(const UInt8* block);

// ---- Made shapes ----
// The made shape of the definition (null: a plain widening band) for the rectangle; null when the
// rectangle has no height, the definition fewer than two points, or memory is short.
Handle MakeShapeFromSpec(const UInt8* shapeSpec, const Rect* rect);

// ---- Drawing ----
// Draws the definition's outline, scaled into the rectangle, in a standard colour (409 blue, 341 green).
void DrawShape(const UInt8* spec, const Rect* rect, SInt16 color);
