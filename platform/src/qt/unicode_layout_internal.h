// What the files of the paragraph layout share: a paragraph's layout and lines, the fonts of its runs, and
// the lines kept painted for later frames with the canvas they are painted in.
#pragma once

#include "platform/unicode_layout.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

// What a laid-out paragraph holds besides its lines: made when it is laid out and gone when it is released,
// so that a long script's released paragraphs hold only their lines. Even an empty layout holds its engine,
// a quarter of a kilobyte.
struct ShapedParagraph {
    std::optional<QTextLayout> layout;
    QString text;
    std::vector<UnicodeRunStyle> runs;
    std::vector<SInt32> runStarts; // runs.size() + 1 entries
    std::vector<QFont> fonts;
    QList<QTextLayout::FormatRange> formats;
    QList<QTextOption::Tab> tabs;
};

// A paragraph's lines. Most paragraphs have one, kept in place: a long script's thousands of paragraphs
// then hold no block of their own for them.
class ParagraphLines {
  public:
    size_t size() const { return size_t(count_); }
    bool empty() const { return count_ == 0; }
    const UnicodeLineInfo* begin() const { return count_ > 1 ? many_.data() : &one_; }
    const UnicodeLineInfo* end() const { return begin() + count_; }
    const UnicodeLineInfo& operator[](size_t i) const { return begin()[i]; }
    // Keeps the room of a paragraph of many lines for its next layout.
    void clear() {
        many_.clear();
        count_ = 0;
    }
    void push_back(const UnicodeLineInfo& line) {
        if (count_ == 0) {
            one_ = line;
        } else {
            if (count_ == 1) many_.push_back(one_);
            many_.push_back(line);
        }
        count_++;
    }
    // Leaves out the lines after the first count (one line at least stays).
    void Keep(size_t count) {
        if (count == 0 || count >= size_t(count_)) return;
        if (count == 1) one_ = many_[0];
        many_.resize(count == 1 ? 0 : count);
        count_ = SInt32(count);
    }

  private:
    UnicodeLineInfo one_;
    SInt32 count_ = 0;
    std::vector<UnicodeLineInfo> many_;
};

struct UnicodeParagraph {
    std::unique_ptr<ShapedParagraph> shaped; // null before the first layout and once released
    ParagraphLines lines;
    // New for every layout, so painted lines of an older one are never reused; 0 before the first.
    UInt64 generation = 0;
};

namespace unicode_text {

// Runs a paragraph has room for beyond its own, for colouring ranges of it.
constexpr size_t kRecolourRoom = 4;
// Paragraphs about to be shown get room for a colour a character (KeepRoomForCharacterColours).
extern bool gRoomForCharacterColours;

// Only the lines are kept.
inline bool IsReleased(const UnicodeParagraph* p) {
    return p->generation != 0 && !p->shaped;
}

// The lines of the paragraph's layout; none once it is released.
inline int LineCount(const UnicodeParagraph* p) {
    return p->shaped && p->shaped->layout ? p->shaped->layout->lineCount() : 0;
}

QColor ColorOf(const RGBColor& c);
// The font of a run, without the strike lines and extra underlines that are drawn by us.
QFont FontOfRun(const UnicodeRunStyle& run);
// Room for a colour a character, at once, while the speed reader fades the text.
void MakeRoomForCharacterColours(UnicodeParagraph* p);
// Whether a run of from..to draws more than its glyphs: shadows and rules whose colours may follow the
// text's.
bool HasDrawnEffects(const UnicodeParagraph* p, SInt32 from, SInt32 to);

// Every drawn line is painted once, off to the side, and blended onto ports from then on: scrolling
// exposes a line a few rows at a time, and each exposure then costs a copy of those rows and no painter,
// no clip and no glyph runs made afresh. The most recently used lines are kept, enough for a screenful, so
// that memory stays bounded however long the text.
// A kept line's glyphs by character, taken when the line is first painted, so that painting it again in
// other colours draws slices of them instead of asking the layout for glyph runs (which allocates). The
// glyphs are in the line's logical order; a character's glyphs are those from its first glyph to the next
// character's, and a glyph a character shares with the one before it (a ligature) is listed once.
struct LineGlyphs {
    bool valid = false;
    std::vector<quint32> indexes;
    std::vector<QPointF> positions;
    std::vector<UInt8> face;        // per glyph: its entry in faces
    std::vector<SInt32> firstGlyph; // per character, and one past the last
    std::vector<SInt32> shared;     // per character: the glyph it shares with the one before it, or -1
    std::vector<QGlyphRun> faces;   // one per font and flags, drawn with its data pointed at a slice
};

// From column left on (to the next entry's), the ink of a kept line in one colour has this pen.
struct ColumnPen {
    int left = 0;
    QRgb pen = 0; // opaque
};
// Colour changes a line in one colour keeps without painting it again: enough for a highlighted word or two.
constexpr size_t kColumnPensRoom = 16;

// A line painted in one colour over nothing holds, in each pixel, the colour scaled by the glyph's coverage,
// rounded as the toolkit rounds its text (ScaledByCoverage): such a line keeps only the coverage, a quarter
// of the pixels' size, and the pens of its columns. Any other line keeps its pixels.
struct PaintedLine {
    UInt64 generation = 0;
    SInt32 line = -1;
    UInt64 lastUse = 0;
    int width = 0;
    int height = 0;              // the rows kept: those from inkTop that any glyph or shadow inks
    int inkTop = 0;              // the first kept row, from the top of the painted box
    int margin = 0;              // room around the line's box for glyphs and shadows that reach past it
    bool oneColour = false;      // coverage and pens hold the line, else pixels
    bool paintedBefore = false;  // painted once in this slot: painted again, it keeps its glyphs
    std::vector<QRgb> pixels;    // premultiplied, width x height; the buffer is kept for the next line
    std::vector<UInt8> coverage; // width x height
    std::vector<ColumnPen> pens; // from column 0 on, ascending
    LineGlyphs glyphs;
};

// The line's memory, in pixels of four bytes.
size_t HeldPixels(const PaintedLine& entry);

// s scaled by a coverage (0-255), rounded as the toolkit rounds its text.
inline QRgb ScaledByCoverage(QRgb opaque, UInt32 coverage) {
    UInt32 rb = (opaque & 0xff00ff) * coverage;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    UInt32 ag = ((opaque >> 8) & 0xff00ff) * coverage;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return rb | ag;
}

// The premultiplied pixel of a kept line, from the top-left of its kept rows.
inline QRgb KeptPixel(const PaintedLine& painted, const QRgb* pen, int x, int y) {
    const size_t at = size_t(y) * size_t(painted.width) + size_t(x);
    if (!painted.oneColour) return painted.pixels[at];
    const UInt32 coverage = painted.coverage[at];
    return coverage == 255 ? *pen : coverage ? ScaledByCoverage(*pen, coverage) : 0;
}

// The pen of a column of a kept line in one colour.
inline const QRgb* PenOfColumn(const PaintedLine& painted, int column) {
    const QRgb* pen = &painted.pens.front().pen;
    for (const ColumnPen& p : painted.pens) {
        if (p.left > column) break;
        pen = &p.pen;
    }
    return pen;
}
// The kept lines' pixel buffers hold at most a room of pixels together, as much as the lines in and around
// the view asked for last (SetPaintedLinesRoom: the prompter asks for its view and the lines painted ahead
// of it while it scrolls) and never less than a full-HD screen, so that their memory follows the window, not
// the text; the least recently drawn lines go first.
extern std::vector<PaintedLine> gPaintedLines;
extern size_t gPaintedLinesRoom;
extern UInt64 gLayoutGeneration;
extern UInt64 gLinesPainted;

size_t KeptPixels();
// Lets the least recently drawn lines' buffers go until the kept lines fit in their room; keep stays.
void TrimPaintedLines(const PaintedLine* keep);
// The cached line (painted when its size is not 0), or a slot taken for it: a new one while the kept lines
// have room, else the least recently used one, whose buffer is reused.
PaintedLine& PaintedLineSlot(UInt64 generation, SInt32 line);

// The one image lines are painted in, with a painter that stays open on it: opening a painter, setting
// its clip and making pens cost heap blocks every time.
struct LineCanvas {
    QImage image;
    QPainter* painter = nullptr;
};
extern LineCanvas gCanvas;

// The canvas cleared over width x height, grown when it is smaller.
QPainter& CanvasOfSize(int width, int height);
// Pens of the colours drawn most, made once: a painter given a colour makes a new pen each time.
const QPen& PenOf(QRgb rgb);

// s over d, both premultiplied (an opaque destination stays opaque), rounded as the toolkit rounds.
inline QRgb BlendOver(QRgb s, QRgb d) {
    const UInt32 a = 255 - qAlpha(s);
    UInt32 rb = (d & 0xff00ff) * a;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    UInt32 ag = ((d >> 8) & 0xff00ff) * a;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return s + (rb | ag);
}

} // namespace unicode_text
