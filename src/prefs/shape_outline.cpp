// A shape definition's outline drawn into a rectangle: down the left side, up the right, closed.
#include "platform/drawing.h"
#include "prefs/host_order.h"
#include "prefs/shape_definitions.h"

namespace {

// Treats each entry of a shape definition as one left and one right point, scaled from the
// definition's full extent to the target rectangle. DrawShape checks the count before indexing
// entries, then traces the points as one pen path through Scaled.
constexpr SInt16 kBlue = 409, kGreen = 341;

// Multiplies in floating point so a large coordinate times the extent cannot overflow, then drops
// the fraction. With origin 10 and extent 200, half of kShapeFullExtent gives 110.
SInt16 Scaled(const UInt8* entry, size_t at, SInt16 origin, SInt32 extent) {
    const double v = double(SInt32(LoadHost32(entry + at))) * extent / double(kShapeFullExtent);
    return SInt16(SInt32(origin) + SInt32(v));
}

} // namespace

void DrawShape(const UInt8* spec, const Rect* rect, SInt16 color) {
    if (!spec || !rect) return;
    const SInt32 count = ShapeEntryCount(spec);
    if (count < 1 || count > kShapeMaxEntries) return;
    RGBColor ink{0, 0, 0};
    if (color == kBlue) ink = RGBColor{0, 0, 0xFFFF};
    if (color == kGreen) ink = RGBColor{0, 0x8000, 0};
    RGBForeColor(&ink);
    const SInt32 width = SInt32(rect->right) - rect->left, height = SInt32(rect->bottom) - rect->top;
    auto entry = [&](SInt32 k) { return spec + kShapeEntriesAt + kShapeEntrySize * size_t(k); };
    auto h = [&](SInt32 k, size_t at) { return Scaled(entry(k), at, rect->left, width); };
    auto v = [&](SInt32 k, size_t at) { return Scaled(entry(k), at, rect->top, height); };
    MoveTo(h(0, kShapeLeftXAt), v(0, kShapeLeftYAt));
    for (SInt32 k = 1; k < count; ++k)
        LineTo(h(k, kShapeLeftXAt), v(k, kShapeLeftYAt));
    // Starting at the last entry joins the two sides at their far end.
    for (SInt32 k = count - 1; k >= 0; --k)
        LineTo(h(k, kShapeRightXAt), v(k, kShapeRightYAt));
    LineTo(h(0, kShapeLeftXAt), v(0, kShapeLeftYAt));
}
