// Paragraph layout on the toolkit's text layout: one QTextLayout per paragraph answers line breaking,
// measuring, hit testing and drawing, so carets and selections sit on the glyphs that are drawn.
#include "platform/unicode_layout.h"

#include "platform/glyph_cache.h"
#include "qt/event_internal.h"
#include "qt/font_registry.h"
#include "qt/glyph_cache.h"
#include "qt/port_internal.h"
#include "qt/unicode_layout_internal.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace unicode_text;

// Wide enough for any line the program lays out; stands for "no wrapping".
static constexpr qreal kUnboundedWidth = 4.0e6;
// Runs a paragraph about to be shown has room for at most, one a character: two fades and the words
// between them.
static constexpr SInt32 kFadeRunRoom = 160;

bool unicode_text::gRoomForCharacterColours = false;

QColor unicode_text::ColorOf(const RGBColor& c) {
    return QColor::fromRgb(PixelFromRGB(c));
}

UnicodeParagraph* NewUnicodeParagraph() {
    return new UnicodeParagraph;
}

void DisposeUnicodeParagraph(UnicodeParagraph* paragraph) {
    // Its kept lines would never be drawn again: their memory goes with it, not when the room runs out.
    if (paragraph && paragraph->generation != 0)
        for (PaintedLine& entry : gPaintedLines)
            if (entry.generation == paragraph->generation) entry = PaintedLine{};
    delete paragraph;
}

static QTextOption::TabType TabTypeOf(SInt16 kind) {
    switch (kind) {
    case kTabCentre:
        return QTextOption::CenterTab;
    case kTabRight:
        return QTextOption::RightTab;
    case kTabDecimal:
        return QTextOption::DelimiterTab;
    default:
        return QTextOption::LeftTab;
    }
}

// The strike lines and extra underlines are drawn by us in their own colours, so the font carries neither.
// The few fonts a script uses are made once and shared by all its paragraphs.
namespace {
struct MadeFont {
    SInt16 font = 0, face = -1, size = 0;
    QFont made;
};
MadeFont gMadeFonts[8];
int gNextMadeFont = 0;
} // namespace

QFont unicode_text::FontOfRun(const UnicodeRunStyle& run) {
    auto& fonts = gMadeFonts;
    int& next = gNextMadeFont;
    const SInt16 face = SInt16(run.face & ~(strikeOut | underline));
    for (const MadeFont& m : fonts)
        if (m.face == face && m.font == run.font && m.size == run.size) return m.made;
    MadeFont& m = fonts[next];
    next = (next + 1) % 8;
    m.made = MakeFont(run.font, face, run.size);
    m.made.setKerning(true);
    m.font = run.font;
    m.face = face;
    m.size = run.size;
    return m.made;
}

void ReleasePaintedLines() {
    delete gCanvas.painter;
    gCanvas = LineCanvas{};
    gPaintedLines = std::vector<PaintedLine>();
    // Fonts belong to the toolkit, which is about to go.
    EmptyGlyphCache();
    for (MadeFont& m : gMadeFonts)
        m = MadeFont{};
}

void unicode_text::MakeRoomForCharacterColours(UnicodeParagraph* p) {
    if (!gRoomForCharacterColours) return;
    const size_t room = p->shaped->runs.size() +
                        size_t(std::min<SInt32>(SInt32(p->shaped->text.size()), kFadeRunRoom)) +
                        kRecolourRoom;
    if (p->shaped->runs.capacity() >= room) return;
    p->shaped->runs.reserve(room);
    p->shaped->runStarts.reserve(room + 1);
    p->shaped->fonts.reserve(room);
}

// Breaking at word boundaries reads a word whole before it weighs whether the word fits on the line, and a
// word too long for a line is then broken anywhere: each line cut from a long word read all the rest of it
// again, and a paragraph with no break opportunity took time growing with the square of its length. So a
// line that starts with a long word is first broken anywhere at a little more than its width: when that
// ends inside the word, the word cannot fit, and the line is broken anywhere at its width, where breaking
// at word boundaries puts it too, without reading the rest of the word.
namespace {
// Shorter first words are left to breaking at word boundaries alone.
constexpr SInt32 kLongWord = 64;
UInt64 gBreakingReads = 0;

bool IsBreakableBlank(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Where breaking at word boundaries weighs whether a line is full: at each break opportunity, breakable
// blank, unit after a tab, and the paragraph's end. Asked in order along the paragraph.
class WordEnds {
  public:
    WordEnds(const QString& text, bool wraps) : text_(text), length_(SInt32(text.size())) {
        // Break opportunities are found only where a long word may be.
        SInt32 stretch = 0;
        if (!wraps) return;
        for (SInt32 i = 0; i < length_ && !hasLongWords_; i++) {
            stretch = IsBlankEnd(i) ? 0 : stretch + 1;
            hasLongWords_ = stretch > kLongWord;
        }
        if (!hasLongWords_) return;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
            opportunities_.push_back(SInt32(at));
    }
    bool HasLongWords() const { return hasLongWords_; }
    // The first word end after offset.
    SInt32 After(SInt32 offset) {
        while (nextOpportunity_ < opportunities_.size() && opportunities_[nextOpportunity_] <= offset)
            nextOpportunity_++;
        const SInt32 opportunity =
            nextOpportunity_ < opportunities_.size() ? opportunities_[nextOpportunity_] : length_;
        return std::min(opportunity, BlankEndAfter(offset));
    }
    // The first blank, unit after a tab or the end after offset: how far breaking at word boundaries reads
    // the word after a line ending at offset, at most.
    SInt32 BlankEndAfter(SInt32 offset) {
        if (nextBlank_ <= offset) {
            nextBlank_ = offset + 1;
            while (nextBlank_ < length_ && !IsBlankEnd(nextBlank_))
                nextBlank_++;
        }
        return std::min(nextBlank_, length_);
    }

  private:
    bool IsBlankEnd(SInt32 i) const {
        return IsBreakableBlank(text_[i]) || (i > 0 && text_[i - 1] == QChar('\t'));
    }
    const QString& text_;
    const SInt32 length_;
    bool hasLongWords_ = false;
    std::vector<SInt32> opportunities_;
    size_t nextOpportunity_ = 0;
    SInt32 nextBlank_ = 0;
};

SInt32 EndOf(const QTextLine& line) {
    return SInt32(line.textStart() + line.textLength());
}

// Fills the line from its start at width, as breaking at word boundaries (else anywhere) does.
void BreakLine(QTextLayout& layout, QTextLine& line, qreal width, qreal slack, WordEnds& ends) {
    const SInt32 start = SInt32(line.textStart());
    if (ends.HasLongWords() && ends.After(start) - start > kLongWord) {
        QTextOption anywhere = layout.textOption();
        const QTextOption option = anywhere;
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(anywhere);
        line.setLineWidth(width + slack);
        gBreakingReads += UInt64(EndOf(line) - start + 1);
        const bool tooLong = EndOf(line) < ends.After(start);
        if (tooLong) {
            line.setLineWidth(width);
            gBreakingReads += UInt64(EndOf(line) - start + 1);
        }
        layout.setTextOption(option);
        if (tooLong) return;
    }
    line.setLineWidth(width);
    gBreakingReads += UInt64(ends.BlankEndAfter(EndOf(line)) - start);
}
} // namespace

UInt64 UnicodeBreakingReads() {
    return gBreakingReads;
}

SInt32 LayOutUnicodeParagraph(UnicodeParagraph* p, const UInt16* text, SInt32 length,
                              const UnicodeRunStyle* runs, SInt32 runCount,
                              const UnicodeLayoutOptions& options) {
    if (!p->shaped) p->shaped = std::make_unique<ShapedParagraph>();
    p->shaped->text = QString::fromUtf16(reinterpret_cast<const char16_t*>(text), length);
    // Room for a highlighted range's runs (one run split in three), so that colouring one allocates nothing.
    const size_t room = size_t(runCount) + kRecolourRoom;
    p->shaped->runs.reserve(room);
    p->shaped->runStarts.reserve(room + 1);
    p->shaped->fonts.reserve(room);
    p->shaped->runs.assign(runs, runs + runCount);
    p->shaped->runStarts.resize(size_t(runCount) + 1);
    p->shaped->fonts.resize(size_t(runCount));
    p->shaped->formats.clear();
    // The formats carry fonts only, a range for each stretch of one font: runs that differ only in colour
    // are shaped as one, so that colouring a word never moves a glyph. Colours are the pens' when drawn.
    SInt32 at = 0;
    for (SInt32 i = 0; i < runCount; i++) {
        p->shaped->runStarts[size_t(i)] = at;
        p->shaped->fonts[size_t(i)] = FontOfRun(runs[i]);
        if (i > 0 && p->shaped->fonts[size_t(i)] == p->shaped->fonts[size_t(i) - 1]) {
            p->shaped->formats.last().length += runs[i].length;
        } else {
            QTextLayout::FormatRange range;
            range.start = at;
            range.length = runs[i].length;
            range.format.setFont(p->shaped->fonts[size_t(i)]);
            p->shaped->formats.append(range);
        }
        at += runs[i].length;
    }
    p->shaped->runStarts[size_t(runCount)] = at;

    QTextOption option;
    const bool unbounded = options.lineWidth <= 0;
    option.setWrapMode(unbounded ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(options.justify && !unbounded ? Qt::AlignJustify : Qt::AlignLeft);
    // Every paragraph of a text has the same tab stops: they share one list, where a list of their own
    // held half a kilobyte in each of a long script's paragraphs.
    static QList<QTextOption::Tab> sharedTabs;
    auto tabAt = [&](SInt32 i) {
        QTextOption::Tab tab(options.tabs[i].position, TabTypeOf(options.tabs[i].kind));
        if (options.tabs[i].kind == kTabDecimal) tab.delimiter = QChar('.');
        return tab;
    };
    bool sameTabs = sharedTabs.size() == options.tabCount;
    for (SInt32 i = 0; sameTabs && i < options.tabCount; i++)
        sameTabs = sharedTabs[i] == tabAt(i);
    if (!sameTabs) {
        QList<QTextOption::Tab> made;
        made.reserve(options.tabCount);
        for (SInt32 i = 0; i < options.tabCount; i++)
            made.append(tabAt(i));
        sharedTabs = made;
    }
    p->shaped->tabs = sharedTabs;
    option.setTabs(p->shaped->tabs);

    if (!p->shaped->layout) p->shaped->layout.emplace();
    p->shaped->layout->clearLayout();
    p->shaped->layout->setText(p->shaped->text);
    p->shaped->layout->setFont(runCount > 0 ? p->shaped->fonts[0] : MakeFont(0, 0, 12));
    p->shaped->layout->setTextOption(option);
    // One font needs no formats: the layout's font is the run's, and the colour is the pen's when drawn.
    // A layout without formats draws without making fonts and pens for every item.
    if (p->shaped->formats.size() > 1)
        p->shaped->layout->setFormats(p->shaped->formats);
    else
        p->shaped->layout->clearFormats();
    p->shaped->layout->beginLayout();
    p->lines.clear();
    const qreal width = unbounded ? kUnboundedWidth : qreal(options.lineWidth);
    // More than any glyph reaches past its advance: a word wider than the line by this much cannot fit.
    SInt16 largest = 12; // what a size of 0 stands for
    for (SInt32 i = 0; i < runCount; i++)
        largest = std::max(largest, runs[i].size);
    const qreal slack = 2.0 * largest + 16;
    WordEnds ends(p->shaped->text, !unbounded);
    for (;;) {
        QTextLine line = p->shaped->layout->createLine();
        if (!line.isValid()) break;
        if (unbounded) {
            line.setLineWidth(width);
            gBreakingReads += UInt64(line.textLength());
        } else {
            BreakLine(*p->shaped->layout, line, width, slack, ends);
        }
        line.setPosition(QPointF(0, 0)); // vertical placement is the engine's
        p->lines.push_back(UnicodeLineInfo{SInt32(line.textStart()), SInt32(line.textLength()),
                                           SInt32(std::ceil(line.naturalTextWidth() - 0.01))});
    }
    p->shaped->layout->endLayout();
    // A line's break reads the word after it, which the cut text may have shortened: the last line and the
    // one before it may end elsewhere in the whole paragraph, the lines before them cannot.
    if (options.continues && p->lines.size() > 2) p->lines.Keep(p->lines.size() - 2);
    if (p->lines.empty()) p->lines.push_back(UnicodeLineInfo{});
    p->generation = ++gLayoutGeneration;
    return SInt32(p->lines.size());
}

// A cleared layout would keep the capacity of its line and glyph arrays, and an empty one its engine; the
// runs, their fonts and the tabs are set afresh when the paragraph is laid out again.
void ReleaseUnicodeLayout(UnicodeParagraph* p) {
    p->shaped.reset();
}

bool IsUnicodeLayoutReleased(const UnicodeParagraph* p) {
    return IsReleased(p);
}

SInt32 CountUnicodeLines(const UnicodeParagraph* p) {
    return SInt32(p->lines.size());
}

void GetUnicodeLine(const UnicodeParagraph* p, SInt32 line, UnicodeLineInfo* info) {
    *info = p->lines[size_t(std::clamp<SInt32>(line, 0, SInt32(p->lines.size()) - 1))];
}

SInt32 UnicodeLineOfOffset(const UnicodeParagraph* p, SInt32 offset) {
    auto found = std::upper_bound(p->lines.begin(), p->lines.end(), offset,
                                  [](SInt32 value, const UnicodeLineInfo& l) { return value < l.start; });
    return std::max<SInt32>(0, SInt32(found - p->lines.begin()) - 1);
}

SInt32 UnicodeOffsetToX(const UnicodeParagraph* p, SInt32 offset) {
    if (LineCount(p) == 0) return 0;
    QTextLine line = p->shaped->layout->lineAt(UnicodeLineOfOffset(p, offset));
    return SInt32(std::lround(line.cursorToX(std::clamp<SInt32>(offset, 0, SInt32(p->shaped->text.size())))));
}

SInt32 UnicodeXToOffset(const UnicodeParagraph* p, SInt32 line, SInt32 x, bool* leading) {
    *leading = true;
    if (LineCount(p) == 0) return 0;
    QTextLine tl = p->shaped->layout->lineAt(std::clamp<SInt32>(line, 0, LineCount(p) - 1));
    const SInt32 offset = tl.xToCursor(x, QTextLine::CursorOnCharacter);
    const SInt32 nearest = tl.xToCursor(x, QTextLine::CursorBetweenCharacters);
    if (nearest > offset) *leading = false;
    return offset;
}

SInt32 UnicodeNaturalWidth(const UnicodeParagraph* p) {
    SInt32 widest = 0;
    for (const UnicodeLineInfo& l : p->lines)
        widest = std::max(widest, l.width);
    return widest;
}
