// Painting glyphs onto a line's canvas from masks rasterised once by the toolkit and kept, so that a line
// at any size is a copy of known glyphs. Private to platform/src/qt.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRgb>

// Paints count glyphs of font, each at origin + its position, in colour (premultiplied) over the canvas
// (premultiplied ARGB, drawn with no transformation or clip). False, and nothing painted, when the glyphs
// must be drawn by the toolkit instead.
bool PaintKeptGlyphs(QImage& canvas, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
                     int count, QPointF origin, QRgb color);
