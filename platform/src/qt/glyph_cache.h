// Painting glyphs onto a line's canvas from masks rasterised once by the toolkit and kept, so that a line
// at any size is a copy of known glyphs. Private to platform/src/qt.
#pragma once

#include "platform/types.h"

#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRgb>

// Paints count glyphs of font, each at origin + its position, in colour (premultiplied) over the canvas
// (premultiplied ARGB, drawn with no transformation or clip). False, and nothing painted, when the glyphs
// must be drawn by the toolkit instead.
bool PaintKeptGlyphs(QImage& canvas, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
                     int count, QPointF origin, QRgb color);
// Paints count glyphs of font, as PaintKeptGlyphs paints them in the opaque pen over a canvas cleared to
// nothing, into coverage (width x height bytes, a row after the other): each byte the alpha of the pixel the
// canvas would hold, which is then the pen scaled by it. False when the glyphs must be drawn by the toolkit,
// or where overlapping glyphs blend to a pixel that is not the pen scaled by its own alpha; what was painted
// is then not to be used.
bool PaintKeptGlyphCoverage(UInt8* coverage, int width, int height, const QRawFont& font,
                            const quint32* glyphs, const QPointF* positions, int count, QPointF origin,
                            QRgb pen);
