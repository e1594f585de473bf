// Glyphs rasterised once and kept as coverage masks, by face (font, size and style, as the toolkit's raw
// font holds them), glyph and the pen's fraction of a pixel. The toolkit keeps no glyphs above about 64
// pixels and fills their outlines on every drawing; kept here, a line at any size is a copy of known glyphs.
#include "platform/glyph_cache.h"
#include "qt/glyph_cache.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

// Positions of laid-out glyphs are in 64ths of a pixel, so keeping a mask for each 64th gives exactly the
// pixels the toolkit draws at that position.
constexpr int kFractions = 64;
constexpr size_t kDefaultLimit = size_t(24) << 20;

struct Mask {
    int left = 0, top = 0; // of the mask, from the pen's whole pixel
    int width = 0, height = 0;
    UInt64 lastUse = 0;
    std::vector<UInt8> coverage; // width x height; empty for a glyph that inks nothing
};

struct Face {
    QRawFont font;
    std::unordered_map<UInt64, Mask> masks;
};

struct GlyphCache {
    std::vector<Face> faces;
    size_t bytes = 0;
    size_t limit = kDefaultLimit;
    UInt64 clock = 0;
    GlyphCacheCounts counts;
    bool throughToolkit = false;
    QImage scratch; // where a glyph is rasterised before its coverage is kept
};
GlyphCache gGlyphs;

UInt64 KeyOf(quint32 glyph, int fractionX, int fractionY) {
    return UInt64(glyph) | UInt64(fractionX) << 32 | UInt64(fractionY) << 40;
}

Face& FaceOf(const QRawFont& font) {
    for (Face& face : gGlyphs.faces)
        if (face.font == font) return face;
    gGlyphs.faces.push_back(Face{font, {}});
    return gGlyphs.faces.back();
}

// Lets the least recently drawn masks go, down to three quarters of the bound.
void MakeRoom(size_t wanted) {
    GlyphCache& g = gGlyphs;
    if (g.bytes + wanted <= g.limit) return;
    struct Entry {
        UInt64 lastUse;
        Face* face;
        UInt64 key;
        size_t bytes;
    };
    std::vector<Entry> entries;
    for (Face& face : g.faces)
        for (auto& [key, mask] : face.masks)
            entries.push_back(Entry{mask.lastUse, &face, key, mask.coverage.size()});
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    const size_t target = g.limit / 4 * 3;
    for (const Entry& e : entries) {
        if (g.bytes + wanted <= target) break;
        e.face->masks.erase(e.key);
        g.bytes -= e.bytes;
        ++g.counts.dropped;
    }
    std::erase_if(g.faces, [](const Face& face) { return face.masks.empty(); });
}

// The glyph drawn by the toolkit in opaque white over nothing, with its pen at the fraction given; its
// coverage is the alpha, cropped to the pixels it inks.
Mask Rasterise(const QRawFont& font, quint32 glyph, int fractionX, int fractionY) {
    const QRectF box = font.boundingRect(glyph);
    // Room for what the box leaves out: emboldening, slanting and antialiasing.
    const int pad = 4 + int(std::ceil(font.pixelSize() / 8));
    const int left = int(std::floor(box.left())) - pad, top = int(std::floor(box.top())) - pad;
    const int width = int(std::ceil(box.right())) + pad + 1 - left;
    const int height = int(std::ceil(box.bottom())) + pad + 1 - top;
    QImage& scratch = gGlyphs.scratch;
    if (scratch.width() < width || scratch.height() < height)
        scratch = QImage(std::max(width, scratch.width()), std::max(height, scratch.height()),
                         QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QColor(Qt::white));
        QGlyphRun run;
        run.setRawFont(font);
        const QPointF at(0, 0);
        run.setRawData(&glyph, &at, 1);
        painter.drawGlyphRun(
            QPointF(-left + double(fractionX) / kFractions, -top + double(fractionY) / kFractions), run);
    }
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int y = 0; y < height; y++) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < width; x++)
            if (qAlpha(row[x]) != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    Mask mask;
    if (x1 < 0) return mask;
    mask.left = left + x0;
    mask.top = top + y0;
    mask.width = x1 - x0 + 1;
    mask.height = y1 - y0 + 1;
    mask.coverage.resize(size_t(mask.width) * size_t(mask.height));
    for (int y = 0; y < mask.height; y++) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y0 + y)) + x0;
        for (int x = 0; x < mask.width; x++)
            mask.coverage[size_t(y) * size_t(mask.width) + size_t(x)] = UInt8(qAlpha(row[x]));
    }
    return mask;
}

const Mask& MaskOf(Face& face, quint32 glyph, int fractionX, int fractionY) {
    GlyphCache& g = gGlyphs;
    const UInt64 key = KeyOf(glyph, fractionX, fractionY);
    if (auto found = face.masks.find(key); found != face.masks.end()) {
        ++g.counts.hits;
        found->second.lastUse = g.clock;
        return found->second;
    }
    Mask made = Rasterise(face.font, glyph, fractionX, fractionY);
    ++g.counts.rasterised;
    made.lastUse = g.clock;
    const size_t bytes = made.coverage.size();
    // Room is made before the new mask goes in, and may let the face's other masks go but not the face.
    const QRawFont font = face.font;
    MakeRoom(bytes);
    Face& kept = FaceOf(font);
    g.bytes += bytes;
    return kept.masks.insert_or_assign(key, std::move(made)).first->second;
}

// colour (premultiplied) scaled by a coverage, rounded as the toolkit rounds.
inline QRgb Scaled(QRgb color, UInt32 coverage) {
    UInt32 rb = (color & 0xff00ff) * coverage;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    UInt32 ag = ((color >> 8) & 0xff00ff) * coverage;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return rb | ag;
}

inline QRgb Over(QRgb s, QRgb d) {
    return s + Scaled(d, 255 - qAlpha(s));
}

void Blit(QImage& canvas, const Mask& mask, int penX, int penY, QRgb color) {
    const int left = penX + mask.left, top = penY + mask.top;
    const int fromX = std::max(0, -left), toX = std::min(mask.width, canvas.width() - left);
    const int fromY = std::max(0, -top), toY = std::min(mask.height, canvas.height() - top);
    const bool opaque = qAlpha(color) == 255;
    for (int y = fromY; y < toY; y++) {
        const UInt8* coverage = mask.coverage.data() + size_t(y) * size_t(mask.width);
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(top + y)) + left;
        for (int x = fromX; x < toX; x++) {
            const UInt32 c = coverage[x];
            if (c == 0) continue;
            row[x] = c == 255 && opaque ? color : Over(Scaled(color, c), row[x]);
        }
    }
}

// The mask blended into a coverage canvas as Blit blends it over a canvas whose every pixel is pen scaled by
// its byte; false where two glyphs' partial coverages blend to a pixel the pen scaled by its alpha is not.
bool BlitCoverage(UInt8* canvas, int width, int height, const Mask& mask, int penX, int penY, QRgb pen) {
    const int left = penX + mask.left, top = penY + mask.top;
    const int fromX = std::max(0, -left), toX = std::min(mask.width, width - left);
    const int fromY = std::max(0, -top), toY = std::min(mask.height, height - top);
    for (int y = fromY; y < toY; y++) {
        const UInt8* coverage = mask.coverage.data() + size_t(y) * size_t(mask.width);
        UInt8* row = canvas + size_t(top + y) * size_t(width) + left;
        for (int x = fromX; x < toX; x++) {
            const UInt32 c = coverage[x];
            if (c == 0) continue;
            if (c == 255 || row[x] == 0) {
                row[x] = UInt8(c);
                continue;
            }
            const QRgb blended = Over(Scaled(pen, c), Scaled(pen, row[x]));
            if (blended != Scaled(pen, qAlpha(blended))) return false;
            row[x] = UInt8(qAlpha(blended));
        }
    }
    return true;
}

// Where the pen of a glyph at origin + position lands: its whole pixel and the fraction of a pixel, rounded
// to the masks' 64ths.
struct PenAt {
    int x, y, fractionX, fractionY;
};
PenAt PenOf(QPointF origin, QPointF position) {
    const double x = origin.x() + position.x(), y = origin.y() + position.y();
    const double wholeX = std::floor(x), wholeY = std::floor(y);
    PenAt at{int(wholeX), int(wholeY), int(std::lround((x - wholeX) * kFractions)),
             int(std::lround((y - wholeY) * kFractions))};
    if (at.fractionX == kFractions) at.fractionX = 0, ++at.x;
    if (at.fractionY == kFractions) at.fractionY = 0, ++at.y;
    return at;
}

} // namespace

namespace {

// Puts each glyph's kept mask where its pen stands; false as soon as `put` refuses one.
template <typename Put>
bool PutKeptGlyphs(const QRawFont& font, const quint32* glyphs, const QPointF* positions, int count,
                   QPointF origin, Put put) {
    ++gGlyphs.clock;
    Face* face = &FaceOf(font);
    for (int i = 0; i < count; i++) {
        const PenAt at = PenOf(origin, positions[i]);
        const Mask& mask = MaskOf(*face, glyphs[i], at.fractionX, at.fractionY);
        // Making room may have moved the faces.
        face = &FaceOf(font);
        if (!mask.coverage.empty() && !put(mask, at)) return false;
    }
    return true;
}

} // namespace

bool PaintKeptGlyphCoverage(UInt8* coverage, int width, int height, const QRawFont& font,
                            const quint32* glyphs, const QPointF* positions, int count, QPointF origin,
                            QRgb pen) {
    if (gGlyphs.throughToolkit || !font.isValid() || qAlpha(pen) != 255) return false;
    return PutKeptGlyphs(font, glyphs, positions, count, origin, [&](const Mask& mask, const PenAt& at) {
        return BlitCoverage(coverage, width, height, mask, at.x, at.y, pen);
    });
}

bool PaintKeptGlyphs(QImage& canvas, const QRawFont& font, const quint32* glyphs, const QPointF* positions,
                     int count, QPointF origin, QRgb color) {
    if (gGlyphs.throughToolkit || !font.isValid() || canvas.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    return PutKeptGlyphs(font, glyphs, positions, count, origin, [&](const Mask& mask, const PenAt& at) {
        Blit(canvas, mask, at.x, at.y, color);
        return true;
    });
}

GlyphCacheCounts GetGlyphCacheCounts() {
    GlyphCacheCounts counts = gGlyphs.counts;
    counts.bytes = gGlyphs.bytes;
    counts.limit = gGlyphs.limit;
    return counts;
}

void SetGlyphCacheLimit(size_t bytes) {
    gGlyphs.limit = bytes ? bytes : kDefaultLimit;
    MakeRoom(0);
}

void EmptyGlyphCache() {
    gGlyphs.faces = std::vector<Face>();
    gGlyphs.bytes = 0;
    gGlyphs.scratch = QImage();
}

void PaintTextThroughToolkit(bool on) {
    gGlyphs.throughToolkit = on;
}
