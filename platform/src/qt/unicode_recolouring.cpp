// Recolouring a range of a laid-out paragraph: its runs split and coloured, and a line kept in one colour
// given new pens for the range's columns instead of being painted again.
#include "platform/unicode_layout.h"
#include "qt/unicode_layout_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace unicode_text;

namespace {

bool SameLook(const UnicodeRunStyle& a, const UnicodeRunStyle& b) {
    auto same = [](const RGBColor& x, const RGBColor& y) {
        return x.red == y.red && x.green == y.green && x.blue == y.blue;
    };
    return a.font == b.font && a.face == b.face && a.size == b.size && same(a.color, b.color) &&
           same(a.shadowColor, b.shadowColor) && a.shadowDx == b.shadowDx && a.shadowDy == b.shadowDy &&
           a.shadowBlur == b.shadowBlur && a.strikeCount == b.strikeCount &&
           same(a.strikeColor, b.strikeColor) && a.underlineCount == b.underlineCount &&
           same(a.underlineColor, b.underlineColor) && a.outlineWidth == b.outlineWidth &&
           same(a.outlineColor, b.outlineColor);
}

bool IsBlank(QChar c) {
    return c == QChar(' ') || c == QChar('\t');
}

// A column of the kept line within a pixel of x (from the painted left) that no glyph inks, or -1: the
// glyphs on either side of it cannot share a column.
int EmptyColumnNear(const PaintedLine& painted, qreal x) {
    const int middle = int(std::lround(x));
    for (int column : {middle, middle - 1, middle + 1}) {
        if (column < 0 || column >= painted.width) continue;
        bool empty = true;
        for (int y = 0; empty && y < painted.height; y++)
            empty = (painted.oneColour
                         ? painted.coverage[size_t(y) * size_t(painted.width) + size_t(column)]
                         : qAlpha(painted.pixels[size_t(y) * size_t(painted.width) + size_t(column)])) == 0;
        if (empty) return column;
    }
    return -1;
}

// The columns of a kept line (from its painted left) that hold the glyphs of from..to: out to the middle
// of a blank beside the range, where the ink of a neighbouring glyph cannot reach, to an empty column
// between two glyphs, or to the painted edge at the line's ends. False where the range ends between two
// glyphs that may share a column.
bool InkColumns(const UnicodeParagraph* p, const QTextLine& line, const PaintedLine& painted, SInt32 from,
                SInt32 to, int* left, int* right) {
    const SInt32 lineStart = SInt32(line.textStart()), lineEnd = lineStart + SInt32(line.textLength());
    auto x = [&](SInt32 offset) { return painted.margin + line.cursorToX(offset); };
    // Where the colour changes between offset - 1 and offset, or -1.
    auto split = [&](SInt32 offset) -> qreal {
        if (IsBlank(p->shaped->text[offset - 1])) return (x(offset - 1) + x(offset)) / 2;
        if (IsBlank(p->shaped->text[offset])) return (x(offset) + x(offset + 1)) / 2;
        return EmptyColumnNear(painted, x(offset));
    };
    qreal l = 0, r = painted.width;
    if (from > lineStart && (l = split(from)) < 0) return false;
    if (to < lineEnd && (r = split(to)) < 0) return false;
    *left = std::clamp(int(std::lround(l)), 0, painted.width);
    *right = std::clamp(int(std::lround(r)), *left, painted.width);
    return true;
}

// Gives columns left..right of a kept line in one colour the pen, merging stretches of one pen; false when
// its pens would need more room than they have (the line is then painted again), as growing them would
// allocate while the text scrolls.
bool PenColumns(std::vector<ColumnPen>* pens, int left, int right, QRgb pen) {
    if (left >= right) return true;
    auto firstAfter = [&](int column) {
        return std::upper_bound(pens->begin(), pens->end(), column,
                                [](int c, const ColumnPen& p) { return c < p.left; });
    };
    const QRgb after = std::prev(firstAfter(right))->pen;
    // The stretches that start within left..right give way to the new one and to what follows right.
    auto from = std::lower_bound(pens->begin(), pens->end(), left,
                                 [](const ColumnPen& p, int c) { return p.left < c; });
    const size_t at = size_t(from - pens->begin());
    const size_t removed = size_t(firstAfter(right) - from);
    if (pens->size() - removed + 2 > pens->capacity()) return false;
    pens->erase(from, from + ptrdiff_t(removed));
    pens->insert(pens->begin() + ptrdiff_t(at), {ColumnPen{left, pen}, ColumnPen{right, after}});
    // Neighbours of one pen are one stretch.
    size_t kept = 0;
    for (size_t k = 0; k < pens->size(); k++)
        if (kept == 0 || (*pens)[kept - 1].pen != (*pens)[k].pen) (*pens)[kept++] = (*pens)[k];
    pens->resize(kept);
    return true;
}

std::vector<UnicodeRunStyle> gRecolouredRuns; // kept between calls
} // namespace

bool RecolourUnicodeRange(UnicodeParagraph* p, SInt32 from, SInt32 to, const RGBColor& color) {
    if (IsReleased(p)) return false;
    if (!p->shaped) return true; // nothing laid out yet: nothing to colour
    const SInt32 length = p->shaped->runStarts.empty() ? 0 : p->shaped->runStarts.back();
    from = std::clamp(from, SInt32(0), length);
    to = std::clamp(to, from, length);
    if (from >= to) return true;
    if (HasDrawnEffects(p, from, to)) return false;

    std::vector<UnicodeRunStyle>& runs = gRecolouredRuns;
    runs.clear();
    auto add = [&runs](const UnicodeRunStyle& run, SInt32 units) {
        if (units <= 0) return;
        if (!runs.empty() && SameLook(runs.back(), run)) {
            runs.back().length += units;
            return;
        }
        runs.push_back(run);
        runs.back().length = units;
    };
    for (size_t i = 0; i < p->shaped->runs.size(); i++) {
        const SInt32 s = p->shaped->runStarts[i], e = p->shaped->runStarts[i + 1];
        if (e <= from || s >= to) {
            add(p->shaped->runs[i], e - s);
            continue;
        }
        UnicodeRunStyle coloured = p->shaped->runs[i];
        coloured.color = color;
        add(p->shaped->runs[i], from - s);
        add(coloured, std::min(e, to) - std::max(s, from));
        add(p->shaped->runs[i], e - to);
    }
    if (runs.size() > p->shaped->runs.capacity()) MakeRoomForCharacterColours(p);
    p->shaped->runs.assign(runs.begin(), runs.end());
    p->shaped->runStarts.resize(p->shaped->runs.size() + 1);
    p->shaped->fonts.resize(p->shaped->runs.size());
    SInt32 at = 0;
    for (size_t i = 0; i < p->shaped->runs.size(); i++) {
        p->shaped->runStarts[i] = at;
        p->shaped->fonts[i] = FontOfRun(p->shaped->runs[i]);
        at += p->shaped->runs[i].length;
    }
    p->shaped->runStarts[p->shaped->runs.size()] = at;

    // The kept lines of the range take the colour; where a glyph of the range may share columns with its
    // neighbour's, the line is painted again instead.
    const QRgb pen = PixelFromRGB(color) | 0xff000000u;
    for (PaintedLine& painted : gPaintedLines) {
        if (painted.generation != p->generation || painted.width == 0 || painted.line < 0 ||
            painted.line >= LineCount(p))
            continue;
        const QTextLine line = p->shaped->layout->lineAt(painted.line);
        const SInt32 lineStart = SInt32(line.textStart()), lineEnd = lineStart + SInt32(line.textLength());
        const SInt32 a = std::max(from, lineStart), b = std::min(to, lineEnd);
        if (a >= b) continue;
        int left = 0, right = 0;
        if (!InkColumns(p, line, painted, a, b, &left, &right)) {
            painted.width = painted.height = 0; // painted again when next drawn
            continue;
        }
        if (painted.oneColour) {
            if (!PenColumns(&painted.pens, left, right, pen)) painted.width = painted.height = 0;
            continue;
        }
        for (int y = 0; y < painted.height; y++) {
            QRgb* row = painted.pixels.data() + size_t(y) * size_t(painted.width);
            for (int column = left; column < right; column++)
                if (const UInt32 coverage = qAlpha(row[column]))
                    row[column] = ScaledByCoverage(pen, coverage);
        }
    }
    return true;
}
