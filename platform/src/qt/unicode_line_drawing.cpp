// Drawing a paragraph's lines: glyphs, shadows and rules painted once on the canvas, kept, and blended onto
// ports from then on.
#include "platform/unicode_layout.h"
#include "qt/glyph_cache.h"
#include "qt/pixel_vectors.h"
#include "qt/port_internal.h"
#include "qt/shape_fill.h"
#include "qt/unicode_layout_internal.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace unicode_text;

// Draws a glyph run in a colour: over the line's canvas from the kept glyphs where it can (canvas not
// null), else through the painter.
static void DrawGlyphs(QPainter& painter, QImage* canvas, const QGlyphRun& glyphs, QPointF at,
                       const QColor& color) {
    const QGlyphRun::GlyphRunFlags flags = glyphs.flags();
    const bool decorated = flags.testFlag(QGlyphRun::Overline) || flags.testFlag(QGlyphRun::Underline) ||
                           flags.testFlag(QGlyphRun::StrikeOut);
    if (canvas && !decorated) {
        const QList<quint32> indexes = glyphs.glyphIndexes();
        const QList<QPointF> positions = glyphs.positions();
        if (PaintKeptGlyphs(*canvas, glyphs.rawFont(), indexes.constData(), positions.constData(),
                            int(std::min(indexes.size(), positions.size())), at, qPremultiply(color.rgba())))
            return;
    }
    painter.setPen(color);
    painter.drawGlyphRun(at, glyphs);
}

// A shadow's blur is approximated by stacking faint copies over a disc of the blur radius.
static void DrawShadow(QPainter& painter, QImage* canvas, const QGlyphRun& glyphs, QPointF at,
                       const UnicodeRunStyle& run) {
    QColor color = ColorOf(run.shadowColor);
    const QPointF shifted = at + QPointF(run.shadowDx, run.shadowDy);
    if (run.shadowBlur <= 0) {
        DrawGlyphs(painter, canvas, glyphs, shifted, color);
        return;
    }
    const int radius = std::min<int>(run.shadowBlur, 8);
    int copies = 0;
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (dx * dx + dy * dy <= radius * radius) copies++;
    color.setAlphaF(std::min(1.0f, 2.5f / float(copies)));
    for (int dy = -radius; dy <= radius; dy++)
        for (int dx = -radius; dx <= radius; dx++)
            if (dx * dx + dy * dy <= radius * radius)
                DrawGlyphs(painter, canvas, glyphs, shifted + QPointF(dx, dy), color);
}

// The outline is the glyphs painted solid at sixteen points round each of two circles, of its width and of
// half of it, under the glyphs: close enough to a disc for letters, and a few dozen copies at most.
static void DrawOutline(QPainter& painter, QImage* canvas, const QGlyphRun& glyphs, QPointF at,
                        const UnicodeRunStyle& run) {
    const QColor color = ColorOf(run.outlineColor);
    const int radius = std::min<int>(run.outlineWidth, 8);
    std::array<QPoint, 32> offsets{};
    size_t count = 0;
    for (const int r : {radius, (radius + 1) / 2})
        for (int k = 0; k < 16; k++) {
            const double angle = k * 3.14159265358979 / 8;
            const QPoint offset(int(std::lround(r * std::cos(angle))), int(std::lround(r * std::sin(angle))));
            if (std::find(offsets.begin(), offsets.begin() + long(count), offset) ==
                offsets.begin() + long(count))
                offsets[count++] = offset;
        }
    for (size_t i = 0; i < count; i++)
        DrawGlyphs(painter, canvas, glyphs, at + QPointF(offsets[i]), color);
}

// Whether the run has effects drawn here rather than by the glyphs alone.
static bool DrawnByUs(const UnicodeRunStyle& run) {
    return (run.face & (dropShadow | underline | strikeOut)) || run.outlineWidth > 0;
}

// count lines of the given thickness, one above the other, the first with its top at y.
static void DrawRules(QPainter& painter, qreal left, qreal right, qreal y, qreal thickness, SInt16 count,
                      const RGBColor& color) {
    const QColor c = ColorOf(color);
    for (SInt16 k = 0; k < std::max<SInt16>(count, 1); k++)
        painter.fillRect(QRectF(left, std::round(y + k * 2 * thickness), right - left, thickness), c);
}

// Draws glyphs first..first + count of the kept glyphs, all of one face, in the pen's colour.
static void DrawKeptGlyphSlice(QPainter& painter, QImage* canvas, LineGlyphs& kept, QPointF origin,
                               SInt32 first, SInt32 count, QRgb color) {
    QGlyphRun& run = kept.faces[kept.face[size_t(first)]];
    if (canvas && PaintKeptGlyphs(*canvas, run.rawFont(), &kept.indexes[size_t(first)],
                                  &kept.positions[size_t(first)], int(count), origin, color))
        return;
    run.setRawData(&kept.indexes[size_t(first)], &kept.positions[size_t(first)], int(count));
    painter.drawGlyphRun(origin, run);
}

// Calls slice(first, count) for each stretch of one face of the kept glyphs of the line's characters
// from..to (offsets from the line's start), in the order they are drawn.
template <typename Slice>
static void ForEachKeptSlice(const LineGlyphs& kept, SInt32 from, SInt32 to, Slice slice) {
    if (const SInt32 shared = kept.shared[size_t(from)]; shared >= 0) slice(shared, 1);
    const SInt32 last = kept.firstGlyph[size_t(to)];
    for (SInt32 g = kept.firstGlyph[size_t(from)]; g < last;) {
        SInt32 end = g + 1;
        while (end < last && kept.face[size_t(end)] == kept.face[size_t(g)])
            end++;
        slice(g, end - g);
        g = end;
    }
}

// Draws the kept glyphs of the line's characters from..to (offsets from the line's start).
static void DrawKeptGlyphs(QPainter& painter, QImage* canvas, LineGlyphs& kept, QPointF origin, SInt32 from,
                           SInt32 to, QRgb color) {
    ForEachKeptSlice(kept, from, to, [&](SInt32 first, SInt32 count) {
        DrawKeptGlyphSlice(painter, canvas, kept, origin, first, count, color);
    });
}

bool unicode_text::HasDrawnEffects(const UnicodeParagraph* p, SInt32 from, SInt32 to) {
    for (size_t i = 0; i < p->shaped->runs.size(); i++)
        if (p->shaped->runStarts[i] < to && p->shaped->runStarts[i + 1] > from &&
            DrawnByUs(p->shaped->runs[i]))
            return true;
    return false;
}

// Takes each character's glyphs of the line, as the layout gives them for that character alone.
static void KeepLineGlyphs(QTextLine& line, LineGlyphs* kept) {
    const SInt32 lineStart = SInt32(line.textStart()), count = SInt32(line.textLength());
    kept->indexes.clear();
    kept->positions.clear();
    kept->face.clear();
    kept->faces.clear();
    kept->firstGlyph.assign(size_t(count) + 1, 0);
    kept->shared.assign(size_t(count) + 1, -1);
    SInt32 previous = 0; // the previous character's first glyph
    for (SInt32 c = 0; c < count; c++) {
        const SInt32 first = SInt32(kept->indexes.size());
        kept->firstGlyph[size_t(c)] = first;
        for (const QGlyphRun& run : line.glyphRuns(lineStart + c, 1)) {
            size_t face = 0;
            while (face < kept->faces.size() && !(kept->faces[face].rawFont() == run.rawFont() &&
                                                  kept->faces[face].flags() == run.flags()))
                face++;
            if (face == kept->faces.size()) {
                if (face > 255) return; // more fonts on one line than kept: painted the layout's way
                QGlyphRun made;
                made.setRawFont(run.rawFont());
                made.setFlags(run.flags());
                kept->faces.push_back(made);
            }
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype k = 0; k < indexes.size() && k < positions.size(); k++) {
                // The glyph of a cluster that began at an earlier character is that character's.
                auto same = [&](SInt32 g) {
                    return kept->indexes[size_t(g)] == indexes[k] &&
                           kept->positions[size_t(g)] == positions[k] && kept->face[size_t(g)] == face;
                };
                SInt32 match = -1;
                if (c > 0) {
                    if (const SInt32 s = kept->shared[size_t(c) - 1]; s >= 0 && same(s)) match = s;
                    for (SInt32 g = previous; match < 0 && g < first; g++)
                        if (same(g)) match = g;
                }
                if (match >= 0) {
                    if (kept->shared[size_t(c)] < 0) kept->shared[size_t(c)] = match;
                    continue;
                }
                kept->indexes.push_back(indexes[k]);
                kept->positions.push_back(positions[k]);
                kept->face.push_back(UInt8(face));
            }
        }
        previous = first;
    }
    kept->firstGlyph[size_t(count)] = SInt32(kept->indexes.size());
    kept->valid = true;
}

// Paints a line's glyphs and effects with its left at h and its baseline at v; from the line's kept glyphs
// when it has them. Over a canvas (the painter's image, neither turned nor clipped) the glyphs are copied
// from the kept glyph masks.
static void PaintLine(QPainter& painter, const UnicodeParagraph* p, QTextLine& line, qreal h, qreal v,
                      LineGlyphs* kept = nullptr, QImage* canvas = nullptr) {
    const SInt32 lineStart = SInt32(line.textStart()), lineEnd = lineStart + SInt32(line.textLength());
    line.cursorToX(lineStart); // settles justification before glyph positions are read
    const QPointF origin(h, v - line.ascent());
    if (p->shaped->runs.size() == 1 && !DrawnByUs(p->shaped->runs[0])) {
        const QRgb color = PixelFromRGB(p->shaped->runs[0].color);
        // A line painted again (its colours changed back to one) draws the glyphs it kept: asking the
        // layout for its glyph runs makes them afresh.
        if (canvas && kept && kept->valid && lineEnd > lineStart) {
            painter.setPen(PenOf(color));
            DrawKeptGlyphs(painter, canvas, *kept, origin, 0, lineEnd - lineStart, color);
            return;
        }
        if (canvas) {
            for (const QGlyphRun& g : line.glyphRuns())
                DrawGlyphs(painter, canvas, g, origin, QColor::fromRgb(color));
            return;
        }
        painter.setPen(PenOf(color));
        line.draw(&painter, origin);
        return;
    }
    if (kept && kept->valid && !HasDrawnEffects(p, lineStart, lineEnd)) {
        for (size_t i = 0; i < p->shaped->runs.size(); i++) {
            const SInt32 from = std::max(p->shaped->runStarts[i], lineStart);
            const SInt32 to = std::min(p->shaped->runStarts[i + 1], lineEnd);
            if (from >= to) continue;
            const QRgb color = PixelFromRGB(p->shaped->runs[i].color);
            painter.setPen(PenOf(color));
            DrawKeptGlyphs(painter, canvas, *kept, origin, from - lineStart, to - lineStart, color);
        }
        return;
    }
    // Outlines go under every glyph of the line, the next run's as well.
    for (size_t i = 0; i < p->shaped->runs.size(); i++) {
        const SInt32 from = std::max(p->shaped->runStarts[i], lineStart),
                     to = std::min(p->shaped->runStarts[i + 1], lineEnd);
        if (from >= to || p->shaped->runs[i].outlineWidth <= 0) continue;
        for (const QGlyphRun& g : line.glyphRuns(from, to - from))
            DrawOutline(painter, canvas, g, origin, p->shaped->runs[i]);
    }
    for (size_t i = 0; i < p->shaped->runs.size(); i++) {
        const SInt32 from = std::max(p->shaped->runStarts[i], lineStart),
                     to = std::min(p->shaped->runStarts[i + 1], lineEnd);
        if (from >= to) continue;
        const UnicodeRunStyle& run = p->shaped->runs[i];
        const QList<QGlyphRun> glyphs = line.glyphRuns(from, to - from);
        if (run.face & dropShadow)
            for (const QGlyphRun& g : glyphs)
                DrawShadow(painter, canvas, g, origin, run);
        const QRgb color = PixelFromRGB(run.color);
        painter.setPen(PenOf(color));
        for (const QGlyphRun& g : glyphs)
            if (!canvas ||
                !PaintKeptGlyphs(*canvas, g.rawFont(), g.glyphIndexes().constData(),
                                 g.positions().constData(), int(g.glyphIndexes().size()), origin, color))
                painter.drawGlyphRun(origin, g);
        if (!(run.face & (underline | strikeOut))) continue;
        const QFontMetricsF metrics(p->shaped->fonts[i]);
        const qreal left = h + line.cursorToX(from), right = h + line.cursorToX(to);
        const qreal thickness = std::max<qreal>(1.0, std::round(metrics.lineWidth()));
        if (run.face & underline)
            DrawRules(painter, left, right, v + std::max<qreal>(1.0, std::round(metrics.underlinePos())),
                      thickness, run.underlineCount, run.underlineColor);
        if (run.face & strikeOut) {
            const qreal span = (2 * std::max<SInt16>(run.strikeCount, 1) - 1) * thickness;
            DrawRules(painter, left, right, v - std::round(metrics.strikeOutPos()) - span / 2, thickness,
                      run.strikeCount, run.strikeColor);
        }
    }
}

// Where lines in one colour are painted: a byte of coverage a pixel, a quarter of the canvas's pixels.
static std::vector<UInt8> gCoverageCanvas;

// Paints the line as PaintLine paints it over a cleared canvas, as coverage into gCoverageCanvas (width x
// height, cleared here) when every glyph it draws is in one pen, which is then color. False when the line
// must be painted over the canvas: it has more than one colour or drawn effects, glyphs the toolkit draws
// itself, or glyphs that overlap where their blend is not the pen scaled by its alpha.
static bool PaintLineCoverage(const UnicodeParagraph* p, QTextLine& line, qreal h, qreal v,
                              const LineGlyphs& kept, int width, int height, QRgb* color) {
    const ShapedParagraph& shaped = *p->shaped;
    const SInt32 lineStart = SInt32(line.textStart()), lineEnd = lineStart + SInt32(line.textLength());
    const bool single = shaped.runs.size() == 1;
    // The runs the line draws, each from..to within it: a paragraph of one run draws it whatever the line.
    auto drawn = [&](size_t i, SInt32* from, SInt32* to) {
        *from = std::max(shaped.runStarts[i], lineStart);
        *to = std::min(shaped.runStarts[i + 1], lineEnd);
        return single || *from < *to;
    };
    QRgb pen = 0;
    for (size_t i = 0; i < shaped.runs.size(); i++) {
        SInt32 from = 0, to = 0;
        if (!drawn(i, &from, &to)) continue;
        if (DrawnByUs(shaped.runs[i])) return false;
        const QRgb runPen = PixelFromRGB(shaped.runs[i].color);
        if (pen && runPen != pen) return false;
        pen = runPen;
    }
    *color = pen;
    gCoverageCanvas.assign(size_t(width) * size_t(height), 0);
    line.cursorToX(lineStart); // settles justification before glyph positions are read
    const QPointF origin(h, v - line.ascent());
    auto paint = [&](const QRawFont& font, const quint32* glyphs, const QPointF* positions, int count) {
        return PaintKeptGlyphCoverage(gCoverageCanvas.data(), width, height, font, glyphs, positions, count,
                                      origin, pen);
    };
    auto paintKept = [&](SInt32 from, SInt32 to) {
        bool painted = true;
        ForEachKeptSlice(kept, from, to, [&](SInt32 first, SInt32 count) {
            const QGlyphRun& face = kept.faces[kept.face[size_t(first)]];
            painted = painted && paint(face.rawFont(), &kept.indexes[size_t(first)],
                                       &kept.positions[size_t(first)], int(count));
        });
        return painted;
    };
    if (single && kept.valid && lineEnd > lineStart) return paintKept(0, lineEnd - lineStart);
    if (single) {
        for (const QGlyphRun& g : line.glyphRuns()) {
            const QGlyphRun::GlyphRunFlags flags = g.flags();
            if (flags.testFlag(QGlyphRun::Overline) || flags.testFlag(QGlyphRun::Underline) ||
                flags.testFlag(QGlyphRun::StrikeOut))
                return false;
            const QList<quint32> indexes = g.glyphIndexes();
            const QList<QPointF> positions = g.positions();
            if (!paint(g.rawFont(), indexes.constData(), positions.constData(),
                       int(std::min(indexes.size(), positions.size()))))
                return false;
        }
        return true;
    }
    for (size_t i = 0; i < shaped.runs.size(); i++) {
        SInt32 from = 0, to = 0;
        if (!drawn(i, &from, &to)) continue;
        if (kept.valid) {
            if (!paintKept(from - lineStart, to - lineStart)) return false;
            continue;
        }
        for (const QGlyphRun& g : line.glyphRuns(from, to - from)) {
            const QList<quint32> indexes = g.glyphIndexes();
            const QList<QPointF> positions = g.positions();
            if (!paint(g.rawFont(), indexes.constData(), positions.constData(), int(indexes.size())))
                return false;
        }
    }
    return true;
}

// Whether any of count bytes is not 0, eight at a time.
static bool AnyInk(const UInt8* bytes, int count) {
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        UInt64 eight = 0;
        std::memcpy(&eight, bytes + x, 8);
        if (eight) return true;
    }
    for (; x < count; x++)
        if (bytes[x]) return true;
    return false;
}

// How far a line's blurred shadows and outlines reach beyond its glyph box; 0 when it has none.
static int BlurMargin(const UnicodeParagraph* p, const QTextLine& line) {
    const SInt32 lineStart = SInt32(line.textStart()), lineEnd = lineStart + SInt32(line.textLength());
    int margin = 0;
    for (size_t i = 0; i < p->shaped->runs.size(); i++) {
        const UnicodeRunStyle& run = p->shaped->runs[i];
        if (p->shaped->runStarts[i] >= lineEnd || p->shaped->runStarts[i + 1] <= lineStart) continue;
        if (run.outlineWidth > 0) margin = std::max(margin, std::min<int>(run.outlineWidth, 8) + 4);
        if (!(run.face & dropShadow) || run.shadowBlur <= 0) continue;
        const int reach = std::min<int>(run.shadowBlur, 8) + int(std::ceil(std::abs(run.shadowDx))) +
                          int(std::ceil(std::abs(run.shadowDy))) + 4;
        margin = std::max(margin, reach);
    }
    return margin;
}

// Four pixels each scaled by its own coverage (0-255), as ScaledByCoverage scales one.
static inline Pixels4 ScaledByCoverage4(Pixels4 pixels, Pixels4 coverage) {
    Pixels4 rb = (pixels & 0xff00ffu) * coverage;
    rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    Pixels4 ag = ((pixels >> 8) & 0xff00ffu) * coverage;
    ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return rb | ag;
}

// Blends the opaque pen, scaled by four columns' coverage, over four pixels as BlendOver blends each:
// coverage 255 gives the pen and 0 leaves the pixel as it is (its alpha too), with no branch.
static inline void BlendCoverage4(QRgb* to, const UInt8* coverage, QRgb pen, bool opaque) {
    const Pixels4 c = {coverage[0], coverage[1], coverage[2], coverage[3]};
    const Pixels4 pens = {pen, pen, pen, pen};
    Pixels4 blended = ScaledByCoverage4(pens, c) + ScaledByCoverage4(LoadPixels4(to), 255u - c);
    if (opaque) blended |= reinterpret_cast<Pixels4>(c != 0u) & 0xff000000u;
    StorePixels4(to, blended);
}

// Copies the painted line's pixels that lie in the port's drawable area, its top-left at (left, top) in
// local coordinates, over what the port holds.
static void BlendPaintedLine(GrafPort* port, const DrawableArea& area, const PaintedLine& painted, int left,
                             int top) {
    const QRect box(left, top, painted.width, painted.height);
    const QRect image = LocalImageRect(port);
    const bool opaque = port->image.format() == QImage::Format_RGB32;
    area.ForEachPiece(box & image, [&](const QRect& piece) {
        for (int y = piece.top(); y <= piece.bottom(); y++) {
            const size_t row = size_t(y - top) * size_t(painted.width) + size_t(piece.left() - left);
            auto* to = reinterpret_cast<QRgb*>(port->image.scanLine(y - port->origin.v)) +
                       (piece.left() - port->origin.h);
            if (!painted.oneColour) {
                const QRgb* from = painted.pixels.data() + row;
                for (int x = 0; x < piece.width(); x++) {
                    const QRgb s = from[x];
                    if (qAlpha(s) == 0) continue;
                    to[x] = qAlpha(s) == 255 ? s : BlendOver(s, to[x]);
                    if (opaque) to[x] |= 0xff000000u;
                }
                continue;
            }
            // The pens change at their columns: each stretch is blended in its own, eight columns at a
            // time, passing over bare ones.
            const UInt8* from = painted.coverage.data() + row;
            int x = 0;
            for (size_t k = 0; k < painted.pens.size() && x < piece.width(); k++) {
                const int next = k + 1 < painted.pens.size()
                                     ? painted.pens[k + 1].left - (piece.left() - left)
                                     : piece.width();
                const QRgb pen = painted.pens[k].pen;
                const int end = std::min(next, piece.width());
                for (; x + 8 <= end; x += 8) {
                    UInt64 eight = 0;
                    std::memcpy(&eight, from + x, 8);
                    if (eight == 0) continue;
                    BlendCoverage4(to + x, from + x, pen, opaque);
                    BlendCoverage4(to + x + 4, from + x + 4, pen, opaque);
                }
                for (; x < end; x++) {
                    const UInt32 coverage = from[x];
                    if (coverage == 0) continue;
                    to[x] = coverage == 255 ? pen : BlendOver(ScaledByCoverage(pen, coverage), to[x]);
                    if (opaque) to[x] |= 0xff000000u;
                }
            }
        }
    });
}

// The most pixels a line keeps painted for later frames: a full-HD screen's worth.
constexpr size_t kMaxKeptLinePixels = size_t(1920) * 1080;

// Keeps rows first..last of the canvas as coverage and one pen when every pixel is the pen of the first
// opaque one scaled by its own alpha; false (and nothing kept) for any other line.
static bool KeepCoverage(PaintedLine* painted, int first, int last) {
    const int width = painted->width;
    QRgb pen = 0;
    for (int y = first; y < last && !pen; y++) {
        const auto* row = reinterpret_cast<const QRgb*>(gCanvas.image.constScanLine(y));
        for (int x = 0; x < width && !pen; x++)
            if (qAlpha(row[x]) == 255) pen = row[x];
    }
    if (!pen && first < last) return false;
    std::array<QRgb, 256> scaled;
    for (UInt32 coverage = 0; coverage < 256; coverage++)
        scaled[coverage] = coverage ? ScaledByCoverage(pen, coverage) : 0;
    painted->coverage.resize(size_t(width) * size_t(last - first));
    for (int y = first; y < last; y++) {
        const auto* row = reinterpret_cast<const QRgb*>(gCanvas.image.constScanLine(y));
        UInt8* to = painted->coverage.data() + size_t(y - first) * size_t(width);
        for (int x = 0; x < width; x++) {
            const QRgb pixel = row[x];
            const UInt32 coverage = qAlpha(pixel);
            if (pixel != scaled[coverage]) return false;
            to[x] = UInt8(coverage);
        }
    }
    if (painted->pens.capacity() < kColumnPensRoom) painted->pens.reserve(kColumnPensRoom);
    painted->pens.assign(1, ColumnPen{0, pen | 0xff000000u});
    return true;
}

// Keeps the coverage painted in gCoverageCanvas (width wide) as the line's, with its one pen; false when it
// holds ink but no pixel the pen covers whole, which KeepCoverage would not keep either.
static bool KeepPaintedCoverage(PaintedLine* painted, int height, QRgb color) {
    const int width = painted->width;
    const UInt8* canvas = gCoverageCanvas.data();
    int first = 0, last = height;
    while (first < last && !AnyInk(canvas + size_t(first) * size_t(width), width))
        first++;
    while (last > first && !AnyInk(canvas + size_t(last - 1) * size_t(width), width))
        last--;
    const size_t from = size_t(first) * size_t(width), to = size_t(last) * size_t(width);
    if (first < last && !std::memchr(canvas + from, 255, to - from)) return false;
    painted->height = last - first;
    painted->inkTop = first;
    painted->oneColour = true;
    painted->pixels = std::vector<QRgb>();
    painted->coverage.assign(canvas + from, canvas + to);
    if (painted->pens.capacity() < kColumnPensRoom) painted->pens.reserve(kColumnPensRoom);
    painted->pens.assign(1, ColumnPen{0, (first < last ? color : 0) | 0xff000000u});
    return true;
}

// The line painted and kept, found or painted now; null for a line too big to keep. A line painted ahead
// of the view keeps its glyphs at once, as does every line while colours a character may come; others
// keep them when they are painted a second time (their colours changed), so that a line drawn once, as
// every line after an edit is, asks the layout for its glyphs once.
static PaintedLine* KeptLine(const UnicodeParagraph* p, SInt32 lineIndex, QTextLine& line,
                             bool ahead = false) {
    const int ascent = int(std::ceil(line.ascent()));
    PaintedLine& painted = PaintedLineSlot(p->generation, lineIndex);
    if (painted.width != 0) return &painted;
    // Room for glyphs that reach past their advance (italics, accents) and for blurred shadows.
    const int margin = std::max(BlurMargin(p, line), int(std::ceil(line.height() / 4)) + 2);
    const int width = int(std::ceil(std::max(line.naturalTextWidth(),
                                             line.cursorToX(line.textStart() + line.textLength())))) +
                      2 * margin;
    const int height = ascent + int(std::ceil(line.descent())) + 2 * margin;
    if (size_t(width) * size_t(height) > kMaxKeptLinePixels) {
        painted.line = -1; // the slot goes back to whoever needs it next
        return nullptr;
    }
    // Glyphs are kept for lines that may be painted again in other colours: painting them again then asks
    // the layout for nothing. A line in one colour is painted as its coverage alone where it can be.
    const SInt32 lineStart = SInt32(line.textStart()), lineEnd = lineStart + SInt32(line.textLength());
    if (!painted.glyphs.valid && (ahead || painted.paintedBefore || gRoomForCharacterColours) &&
        lineEnd > lineStart && !HasDrawnEffects(p, lineStart, lineEnd))
        KeepLineGlyphs(line, &painted.glyphs);
    ++gLinesPainted;
    painted.paintedBefore = true;
    painted.margin = margin;
    QRgb color = 0;
    if (!gRoomForCharacterColours) {
        painted.width = width;
        if (PaintLineCoverage(p, line, margin, margin + ascent, painted.glyphs, width, height, &color) &&
            KeepPaintedCoverage(&painted, height, color)) {
            TrimPaintedLines(&painted);
            return &painted;
        }
        painted.width = 0;
    }
    QPainter& canvas = CanvasOfSize(width, height);
    PaintLine(canvas, p, line, margin, margin + ascent, &painted.glyphs, &gCanvas.image);
    // Only the rows between the first and the last inked one are kept: the margins above and below the
    // glyphs, and the leading, are transparent, and were a third of what a screen of kept lines held.
    auto inked = [&](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(gCanvas.image.constScanLine(y));
        return std::any_of(row, row + width, [](QRgb pixel) { return pixel != 0; });
    };
    int first = 0, last = height;
    while (first < last && !inked(first))
        first++;
    while (last > first && !inked(last - 1))
        last--;
    painted.width = width;
    painted.height = last - first;
    painted.inkTop = first;
    painted.margin = margin;
    // A line in one colour keeps its coverage, unless the speed reader is about to colour it a character
    // at a time.
    painted.oneColour = !gRoomForCharacterColours && KeepCoverage(&painted, first, last);
    if (painted.oneColour) {
        painted.pixels = std::vector<QRgb>();
    } else {
        painted.coverage = std::vector<UInt8>();
        painted.pixels.resize(size_t(width) * size_t(painted.height));
        for (int y = first; y < last; y++) {
            const auto* row = reinterpret_cast<const QRgb*>(gCanvas.image.constScanLine(y));
            std::copy(row, row + width, painted.pixels.data() + size_t(y - first) * size_t(width));
        }
    }
    TrimPaintedLines(&painted);
    return &painted;
}

UInt64 UnicodeLinesPainted() {
    return gLinesPainted;
}

void KeepRoomForCharacterColours(bool on) {
    gRoomForCharacterColours = on;
}

void PaintUnicodeLineAhead(const UnicodeParagraph* p, SInt32 lineIndex) {
    if (lineIndex < 0 || lineIndex >= LineCount(p)) return;
    // A line about to be shown may be coloured a character at a time (the speed reader's fades): its
    // paragraph makes room for those runs now rather than while the text scrolls.
    MakeRoomForCharacterColours(const_cast<UnicodeParagraph*>(p));
    QTextLine line = p->shaped->layout->lineAt(lineIndex);
    KeptLine(p, lineIndex, line, true);
}

void DrawUnicodeLine(const UnicodeParagraph* p, SInt32 lineIndex, SInt32 h, SInt32 v) {
    if (lineIndex < 0 || lineIndex >= LineCount(p)) return;
    GrafPort* port = CurrentPort();
    const DrawableArea area(port);
    if (area.IsEmpty() || port->image.isNull()) return;
    QTextLine line = p->shaped->layout->lineAt(lineIndex);
    const int ascent = int(std::ceil(line.ascent()));
    PaintedLine* kept = KeptLine(p, lineIndex, line);
    if (!kept) {
        // A line too big to keep (a long unbroken line in a huge size) is painted straight into the
        // port each time instead of holding gigabytes for it.
        ++gLinesPainted;
        QPainter painter(&port->image);
        painter.translate(-port->origin.h, -port->origin.v);
        painter.setClipRegion(area.ToRegion());
        PaintLine(painter, p, line, h, v);
        return;
    }
    const PaintedLine& painted = *kept;
    const int left = h - painted.margin, top = v - ascent - painted.margin + painted.inkTop;
    if (painted.height == 0) return; // nothing inked: a blank line
    const QImage::Format format = port->image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) {
        BlendPaintedLine(port, area, painted, left, top);
        return;
    }
    // Other pixel formats are blended by the toolkit, from the line's pixels.
    static std::vector<QRgb> expanded;
    const QRgb* pixels = painted.pixels.data();
    if (painted.oneColour) {
        expanded.resize(size_t(painted.width) * size_t(painted.height));
        for (int y = 0; y < painted.height; y++)
            for (int x = 0; x < painted.width; x++)
                expanded[size_t(y) * size_t(painted.width) + size_t(x)] =
                    KeptPixel(painted, PenOfColumn(painted, x), x, y);
        pixels = expanded.data();
    }
    const QImage image(reinterpret_cast<const uchar*>(pixels), painted.width, painted.height,
                       QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&port->image);
    painter.translate(-port->origin.h, -port->origin.v);
    painter.setClipRegion(area.ToRegion());
    painter.drawImage(QPoint(left, top), image);
}
