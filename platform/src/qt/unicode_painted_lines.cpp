// The lines kept painted for later frames: their slots, used least recently first out, within a room of
// pixels, and the one canvas lines are painted in with the pens it draws with most.
#include "platform/unicode_layout.h"
#include "qt/unicode_layout_internal.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <vector>

using namespace unicode_text;

namespace unicode_text {

constexpr size_t kLeastKeptPixels = size_t(1920) * 1080;
constexpr size_t kMostPaintedLines = 1024;
std::vector<PaintedLine> gPaintedLines;
size_t gPaintedLinesRoom = kLeastKeptPixels;
UInt64 gLayoutGeneration = 0;
UInt64 gPaintClock = 0;
UInt64 gLinesPainted = 0;

// The line's memory, in pixels of four bytes.
size_t HeldPixels(const PaintedLine& entry) {
    return entry.pixels.capacity() + (entry.coverage.capacity() + 3) / 4;
}

size_t KeptPixels() {
    size_t pixels = 0;
    for (const PaintedLine& entry : gPaintedLines)
        pixels += HeldPixels(entry);
    return pixels;
}

// Lets the least recently drawn lines' buffers go until the kept lines fit in their room; keep stays.
void TrimPaintedLines(const PaintedLine* keep) {
    size_t pixels = KeptPixels();
    while (pixels > gPaintedLinesRoom) {
        PaintedLine* oldest = nullptr;
        for (PaintedLine& entry : gPaintedLines)
            if (&entry != keep && HeldPixels(entry) > 0 && (!oldest || entry.lastUse < oldest->lastUse))
                oldest = &entry;
        if (!oldest) return;
        pixels -= HeldPixels(*oldest);
        *oldest = PaintedLine{};
    }
}

// The cached line (painted when its size is not 0), or a slot taken for it: a new one while the kept lines
// have room, else the least recently used one, whose buffer is reused.
PaintedLine& PaintedLineSlot(UInt64 generation, SInt32 line) {
    // Slots never move, so a line found stays where it is while it is painted.
    if (gPaintedLines.capacity() < kMostPaintedLines) gPaintedLines.reserve(kMostPaintedLines);
    ++gPaintClock;
    PaintedLine* oldest = nullptr;
    PaintedLine* empty = nullptr;
    size_t pixels = 0;
    for (PaintedLine& entry : gPaintedLines) {
        if (entry.generation == generation && entry.line == line) {
            entry.lastUse = gPaintClock;
            return entry;
        }
        pixels += HeldPixels(entry);
        if (!empty && HeldPixels(entry) == 0) empty = &entry;
        if (!oldest || entry.lastUse < oldest->lastUse) oldest = &entry;
    }
    if (pixels < gPaintedLinesRoom) {
        if (empty) {
            oldest = empty;
        } else if (gPaintedLines.size() < kMostPaintedLines) {
            gPaintedLines.emplace_back();
            oldest = &gPaintedLines.back();
        }
    }
    oldest->generation = generation;
    oldest->line = line;
    oldest->lastUse = gPaintClock;
    oldest->width = oldest->height = 0;
    oldest->glyphs.valid = false;
    oldest->paintedBefore = false;
    return *oldest;
}

LineCanvas gCanvas;

QPainter& CanvasOfSize(int width, int height) {
    if (!gCanvas.painter || gCanvas.image.width() < width || gCanvas.image.height() < height) {
        delete gCanvas.painter;
        gCanvas.painter = nullptr;
        // Grown with room to spare, so that a slightly longer line does not make it again.
        const int w = std::max(width + width / 4, gCanvas.image.width());
        const int h = std::max(height + height / 4, gCanvas.image.height());
        gCanvas.image = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
        gCanvas.painter = new QPainter(&gCanvas.image);
        gCanvas.painter->setRenderHint(QPainter::Antialiasing, true);
    }
    for (int y = 0; y < height; y++) {
        QRgb* row = reinterpret_cast<QRgb*>(gCanvas.image.scanLine(y));
        std::fill(row, row + width, QRgb(0));
    }
    return *gCanvas.painter;
}

// Pens of the colours drawn most, made once: a painter given a colour makes a new pen each time.
const QPen& PenOf(QRgb rgb) {
    struct Kept {
        QRgb rgb = 0;
        QPen pen;
    };
    // Enough for the speed reader's fades, a colour a character on each side of the reading words, in the
    // words' colours as they change along the text.
    constexpr int kKeptPens = 256;
    static Kept kept[kKeptPens];
    static int next = 0;
    for (const Kept& k : kept)
        if (k.rgb == rgb && k.pen.style() != Qt::NoPen) return k.pen;
    Kept& k = kept[next];
    next = (next + 1) % kKeptPens;
    k.rgb = rgb;
    k.pen = QPen(QColor::fromRgb(rgb));
    return k.pen;
}

} // namespace unicode_text

void SetPaintedLinesRoom(UInt64 pixels) {
    const size_t room = std::max<size_t>(kLeastKeptPixels, size_t(pixels));
    if (room == gPaintedLinesRoom) return;
    gPaintedLinesRoom = room;
    TrimPaintedLines(nullptr);
}

UInt64 PaintedLinesPixels() {
    return KeptPixels();
}
