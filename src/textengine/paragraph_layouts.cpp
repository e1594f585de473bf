// The paragraph layouts behind a record's Unicode data: finding paragraph bounds, following insertions,
// deletions and style changes, and laying out stale paragraphs on demand.
#include "textengine/paragraph_layouts.h"

#include "textengine/text_effects.h"

#include "foundation/error_dialog.h"
#include "platform/memory.h"
#include "platform/text_encoding.h"
#include "textengine/text_effect_globals.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// A paragraph of the text, or a piece of a long one: a paragraph of more than gLongestLayoutPiece units is
// laid out a piece at a time, each cut at the start of one of the paragraph's lines, so that an edit lays out
// again only the pieces around it and a first screen only the pieces it shows.
struct Paragraph {
    SInt32 start = 0;
    SInt32 length = 0; // its carriage return included
    UnicodeParagraph* layout = nullptr;
    bool stale = true;
    bool cut = false; // a piece that ends at a line start inside its paragraph, the next piece going on
};

// A layout style set over a text range, over the style of the record's runs there.
struct StyleOverride {
    SInt32 start = 0;
    SInt32 end = 0;
    UnicodeRunStyle style;
};

constexpr size_t kShapedParagraphs = 2048;
// In a script of more paragraphs, those laid out only to find their lines (as the whole script is broken
// into lines) are let go to their lines once this many more have been: the ones about to be drawn (the
// first screen, the paragraph just typed) stay laid out until they are, while the thousands far from the
// view do not hold their glyphs.
constexpr size_t kBrieflyShaped = 64;

struct ParagraphCache {
    std::vector<Paragraph> paragraphs;    // cover the text in order
    std::vector<StyleOverride> overrides; // later ones win
    // Text range whose paragraph bounds must be found again (-1 when none).
    SInt32 rescanStart = -1;
    SInt32 rescanEnd = -1;
    // What the paragraphs were laid out with.
    UnicodeLayoutOptions options;
    UnicodeTab tabs[kMaxTabStops] = {};
    std::vector<UnicodeRunStyle> runs;    // reused for every paragraph
    std::vector<SInt32> cuts;             // reused for every paragraph
    std::vector<UInt16> units;            // the text being laid out in UTF-16, reused for every paragraph
    std::vector<UnicodeParagraph*> spare; // layouts of merged-away paragraphs, reused
    // The paragraphs last asked for whole (to measure or draw), kept laid out; the others keep only their
    // lines, so that a long script holds little more than its text.
    std::array<UnicodeParagraph*, kShapedParagraphs> shaped{};
    size_t nextShaped = 0;
    std::array<UnicodeParagraph*, kBrieflyShaped> brief{};
    size_t nextBrief = 0;
};

ParagraphCache* CacheOf(const WERec& r) {
    return r.atsuInfo ? static_cast<ParagraphCache*>((*r.atsuInfo)->layout) : nullptr;
}

SInt32 EndOf(const Paragraph& p) {
    return p.start + p.length;
}

// The paragraph that holds offset; the text's end belongs to the last one.
size_t IndexAt(const ParagraphCache& c, SInt32 offset) {
    auto found = std::upper_bound(c.paragraphs.begin(), c.paragraphs.end(), offset,
                                  [](SInt32 value, const Paragraph& p) { return value < p.start; });
    return size_t(std::max<ptrdiff_t>(0, (found - c.paragraphs.begin()) - 1));
}

void AddRescan(ParagraphCache& c, SInt32 start, SInt32 end) {
    c.rescanStart = c.rescanStart < 0 ? start : std::min(c.rescanStart, start);
    c.rescanEnd = std::max(c.rescanEnd, end);
}

void Recycle(ParagraphCache& c, Paragraph& p) {
    if (p.layout) c.spare.push_back(p.layout);
    p.layout = nullptr;
}

// Finds the paragraph bounds again over the paragraphs that the rescan range touches.
void Rescan(ParagraphCache& c, const WERec& r) {
    if (c.rescanStart < 0) return;
    size_t first = 0, last = 0;
    SInt32 begin = 0, end = r.textLength;
    if (!c.paragraphs.empty()) {
        first = IndexAt(c, c.rescanStart);
        last = IndexAt(c, c.rescanEnd);
        // A changed piece moves the cuts after it, and may pull text onto the last line of the piece before.
        if (first > 0 && c.paragraphs[first - 1].cut) first--;
        while (last + 1 < c.paragraphs.size() && c.paragraphs[last].cut)
            last++;
        begin = c.paragraphs[first].start;
        end = EndOf(c.paragraphs[last]);
        for (size_t i = first; i <= last; i++)
            Recycle(c, c.paragraphs[i]);
        c.paragraphs.erase(c.paragraphs.begin() + ptrdiff_t(first),
                           c.paragraphs.begin() + ptrdiff_t(last) + 1);
    }
    // The returns are counted first, so that the paragraphs of a long text are made in place at once.
    const UInt8* text = TextOf(r);
    const auto nextReturn = [&](SInt32 at) {
        const void* cr = std::memchr(text + at, 13, size_t(end - at));
        return cr ? SInt32(static_cast<const UInt8*>(cr) - text) + 1 : end;
    };
    size_t count = 0;
    for (SInt32 at = begin; at < end; at = nextReturn(at))
        count++;
    const auto place = c.paragraphs.insert(c.paragraphs.begin() + ptrdiff_t(first), count, Paragraph{});
    auto p = place;
    for (SInt32 at = begin; at < end; ++p) {
        const SInt32 next = nextReturn(at);
        *p = Paragraph{at, next - at, nullptr, true};
        at = next;
    }
    c.rescanStart = c.rescanEnd = -1;
}

// The options every paragraph is laid out with; a change makes them all stale.
void SyncOptions(ParagraphCache& c, const WERec& r) {
    UnicodeLayoutOptions options;
    options.lineWidth = BreaksOnlyAtReturns(r) ? 0 : r.destRect.right - r.destRect.left;
    options.justify = r.alignment == 2;
    UnicodeTab tabs[kMaxTabStops];
    options.tabCount = GetUnicodeTabs(tabs);
    bool same = options.lineWidth == c.options.lineWidth && options.justify == c.options.justify &&
                options.tabCount == c.options.tabCount;
    for (SInt32 i = 0; same && i < options.tabCount; i++)
        same = tabs[i].position == c.tabs[i].position && tabs[i].kind == c.tabs[i].kind;
    if (same) return;
    std::copy(tabs, tabs + options.tabCount, c.tabs);
    options.tabs = c.tabs;
    c.options = options;
    // Pieces were cut at lines of the old width: their paragraphs are found again whole.
    if (std::any_of(c.paragraphs.begin(), c.paragraphs.end(), [](const Paragraph& p) { return p.cut; })) {
        AddRescan(c, 0, r.textLength);
        Rescan(c, r);
    }
    for (Paragraph& p : c.paragraphs)
        p.stale = true;
}

// The end of the paragraph that the piece at index begins or goes on with.
SInt32 ParagraphEndFrom(const ParagraphCache& c, size_t index) {
    while (index + 1 < c.paragraphs.size() && c.paragraphs[index].cut)
        index++;
    return EndOf(c.paragraphs[index]);
}

// Lays out length units of the text from p's start in the record's styles (and the set styles over them).
void LayOutText(ParagraphCache& c, const WERec& r, Paragraph& p, SInt32 length,
                const UnicodeLayoutOptions& options) {
    c.runs.clear();
    const WERunRec* runs = RunsOf(r);
    const WEStyleEntry* styles = StylesOf(r);
    const SInt32 end = p.start + length;
    // Style changes inside the paragraph: run starts and the bounds of set styles.
    std::vector<SInt32>& cuts = c.cuts;
    cuts.assign({p.start, end});
    for (SInt32 i = _WEOffsetToRun(r, p.start) + 1; i < r.runCount && runs[i].start < end; i++)
        cuts.push_back(runs[i].start);
    for (const StyleOverride& o : c.overrides)
        for (SInt32 at : {o.start, o.end})
            if (at > p.start && at < end) cuts.push_back(at);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (size_t k = 0; k + 1 < cuts.size(); k++) {
        const SInt32 from = cuts[k], to = cuts[k + 1];
        if (to <= from) continue;
        auto over = std::find_if(c.overrides.rbegin(), c.overrides.rend(),
                                 [&](const StyleOverride& o) { return o.start <= from && to <= o.end; });
        c.runs.emplace_back();
        if (over != c.overrides.rend()) {
            c.runs.back() = over->style;
            c.runs.back().length = to - from;
        } else {
            FillUnicodeRunStyle(styles[runs[_WEOffsetToRun(r, from)].styleIndex].record.style, to - from,
                                &c.runs.back());
        }
    }
    if (c.runs.empty()) {
        c.runs.emplace_back();
        FillUnicodeRunStyle(styles[runs[_WEOffsetToRun(r, p.start)].styleIndex].record.style, 0,
                            &c.runs.back());
    }
    if (gOutlinedText && &RecordOf(gOutlinedText) == &r)
        for (UnicodeRunStyle& run : c.runs)
            OutlineRun(&run, gOutlineKey);
    if (!p.layout) {
        if (!c.spare.empty()) {
            p.layout = c.spare.back();
            c.spare.pop_back();
        } else {
            p.layout = NewUnicodeParagraph();
        }
    }
    // The units are made from the record's bytes as each paragraph is laid out: a long script is not
    // converted whole when it opens, only what is laid out (the layout copies them).
    c.units.resize(size_t(std::max<SInt32>(length, 0)));
    const UInt8* bytes = TextOf(r) + p.start;
    for (SInt32 i = 0; i < length; i++)
        c.units[size_t(i)] = bytes[i] < 0x80 ? UInt16(bytes[i]) : UInt16(MacRomanToUnicode(bytes[i]));
    LayOutUnicodeParagraph(p.layout, c.units.data(), length, c.runs.data(), SInt32(c.runs.size()), options);
    p.stale = false;
}

// Lays out the paragraph at index, or its next piece when it is long: the piece is cut at the end of the
// last line the layout is sure of, and the rest of the paragraph follows it as a piece still to lay out.
void LayOut(ParagraphCache& c, const WERec& r, size_t index) {
    const UInt8* text = TextOf(r);
    Paragraph& p = c.paragraphs[index];
    const SInt32 paragraphEnd = ParagraphEndFrom(c, index);
    SInt32 length = paragraphEnd - p.start;
    if (length > 0 && text[p.start + length - 1] == 13) length--; // the return ends the paragraph, unseen
    SInt32 pieceEnd = paragraphEnd;
    // A piece keeps all its lines but the last two: lines too long to leave a line in a piece make it
    // longer, rather than have the whole paragraph laid out at once.
    for (SInt64 units = std::max<SInt32>(gLongestLayoutPiece, 64);
         c.options.lineWidth > 0 && length > units + units / 2; units *= 4) {
        UnicodeLayoutOptions options = c.options;
        options.continues = true;
        LayOutText(c, r, p, SInt32(units), options);
        UnicodeLineInfo last;
        GetUnicodeLine(p.layout, CountUnicodeLines(p.layout) - 1, &last);
        if (last.start + last.length < units) {
            pieceEnd = p.start + last.start + last.length;
            break;
        }
    }
    // A paragraph short enough, or of lines too long to leave one behind in a piece, is laid out whole.
    if (pieceEnd == paragraphEnd) LayOutText(c, r, p, length, c.options);
    if (p.cut == (pieceEnd < paragraphEnd) && EndOf(p) == pieceEnd) return;
    // The cut moved (or came or went): the pieces after it go, and the rest of the paragraph is one piece.
    size_t after = index + 1;
    while (after < c.paragraphs.size() && c.paragraphs[after].start < paragraphEnd)
        Recycle(c, c.paragraphs[after++]);
    c.paragraphs.erase(c.paragraphs.begin() + ptrdiff_t(index) + 1, c.paragraphs.begin() + ptrdiff_t(after));
    Paragraph& piece = c.paragraphs[index];
    piece.length = pieceEnd - piece.start;
    piece.cut = pieceEnd < paragraphEnd;
    if (piece.cut)
        c.paragraphs.insert(c.paragraphs.begin() + ptrdiff_t(index) + 1,
                            Paragraph{pieceEnd, paragraphEnd - pieceEnd, nullptr, true, false});
}

bool IsKeptShaped(const ParagraphCache& c, const UnicodeParagraph* layout) {
    return std::find(c.shaped.begin(), c.shaped.end(), layout) != c.shaped.end();
}

// Keeps layout among the paragraphs laid out whole, letting the longest kept one go to its lines.
void KeepShaped(ParagraphCache& c, UnicodeParagraph* layout) {
    if (c.shaped[(c.nextShaped + kShapedParagraphs - 1) % kShapedParagraphs] == layout) return;
    if (IsKeptShaped(c, layout)) return;
    std::replace(c.brief.begin(), c.brief.end(), layout, static_cast<UnicodeParagraph*>(nullptr));
    UnicodeParagraph*& slot = c.shaped[c.nextShaped];
    c.nextShaped = (c.nextShaped + 1) % kShapedParagraphs;
    if (slot) ReleaseUnicodeLayout(slot);
    slot = layout;
}

// Keeps layout, laid out for its lines only, among the few that stay laid out a while, letting the longest
// kept one go to its lines.
void KeepBriefly(ParagraphCache& c, UnicodeParagraph* layout) {
    if (std::find(c.brief.begin(), c.brief.end(), layout) != c.brief.end()) return;
    UnicodeParagraph*& slot = c.brief[c.nextBrief];
    c.nextBrief = (c.nextBrief + 1) % kBrieflyShaped;
    if (slot && !IsKeptShaped(c, slot)) ReleaseUnicodeLayout(slot);
    slot = layout;
}

// The paragraph holding offset, bounds and options brought up to date and laid out; whole (to measure
// positions or draw) or, when only its lines are asked for, as it is. A script of up to kShapedParagraphs
// paragraphs stays laid out whole, so that scrolling through it lays nothing out again; a longer one keeps
// laid out whole the paragraphs last drawn or measured.
Paragraph* ReadyParagraphAt(WERec& r, SInt32 offset, bool whole = true) {
    ParagraphCache* c = CacheOf(r);
    if (!c) return nullptr;
    Rescan(*c, r);
    SyncOptions(*c, r);
    if (c->paragraphs.empty()) return nullptr;
    // The pieces of a long paragraph are laid out in order, each from where the one before was cut.
    for (size_t index = IndexAt(*c, offset);; index++) {
        Paragraph* p = &c->paragraphs[index];
        const bool layOut = p->stale || (whole && IsUnicodeLayoutReleased(p->layout));
        if (layOut) LayOut(*c, r, index);
        p = &c->paragraphs[index];
        const bool passed = p->cut && offset >= EndOf(*p);
        if (!passed &&
            (whole || (layOut && (c->paragraphs.size() <= kShapedParagraphs || IsKeptShaped(*c, p->layout)))))
            KeepShaped(*c, p->layout);
        else if (layOut)
            KeepBriefly(*c, p->layout);
        if (!passed || index + 1 >= c->paragraphs.size()) return p;
    }
}

void DisposeCache(ParagraphCache* c) {
    if (!c) return;
    for (Paragraph& p : c->paragraphs)
        DisposeUnicodeParagraph(p.layout);
    for (UnicodeParagraph* layout : c->spare)
        DisposeUnicodeParagraph(layout);
    delete c;
}

} // namespace

bool BreaksOnlyAtReturns(const WERec& r) {
    return r.hooks[kWEHookLineBreak] == reinterpret_cast<WEHookProc>(&_WENoWrapLineBreak);
}

bool FindUnicodeLine(WERec& r, SInt32 offset, UnicodeLineRef* ref, bool whole) {
    const Paragraph* p = ReadyParagraphAt(r, offset, whole);
    if (!p) return false;
    ref->layout = p->layout;
    ref->paragraphStart = p->start;
    ref->line = UnicodeLineOfOffset(p->layout, offset - p->start);
    return true;
}

SInt32 UnicodeLineLength(WERec& r, SInt32 lineStart) {
    const Paragraph* p = ReadyParagraphAt(r, lineStart, false);
    if (!p) return 0;
    const SInt32 line = UnicodeLineOfOffset(p->layout, lineStart - p->start);
    if (line == CountUnicodeLines(p->layout) - 1) return EndOf(*p) - lineStart;
    UnicodeLineInfo info;
    GetUnicodeLine(p->layout, line, &info);
    return p->start + info.start + info.length - lineStart;
}

ATSUInfoRec** CreateATSUInfo(void*, void*, WEReference we) {
    WERec& r = RecordOf(we);
    DisposeATSUDataForMe(we);
    Handle h = NewHandleClear(sizeof(ATSUInfoRec));
    if (!h) return nullptr;
    ATSUInfoRec& info = *reinterpret_cast<ATSUInfoRec*>(*h);
    auto* cache = new ParagraphCache;
    cache->options.lineWidth = -1; // nothing laid out yet
    AddRescan(*cache, 0, r.textLength);
    info.layout = cache;
    r.atsuInfo = reinterpret_cast<ATSUInfoRec**>(h);
    return r.atsuInfo;
}

// The text moved or changed as a whole: every paragraph is found and laid out again.
ATSUInfoRec** NewLayoutFormat(UInt16*, SInt32, WEReference we) {
    WERec& r = RecordOf(we);
    ParagraphCache* c = CacheOf(r);
    if (!c) return nullptr;
    c->overrides.clear(); // every style comes from the record again
    for (Paragraph& p : c->paragraphs)
        p.stale = true;
    AddRescan(*c, 0, r.textLength);
    return r.atsuInfo;
}

// Width, alignment and tab changes are noticed when a paragraph is next asked for.
ATSUInfoRec** NewLayoutBreaks(WEReference we) {
    WERec& r = RecordOf(we);
    if (ParagraphCache* c = CacheOf(r)) SyncOptions(*c, r);
    return r.atsuInfo;
}

// Takes the set styles off [start, end).
static void RemoveOverrides(ParagraphCache& c, SInt32 start, SInt32 end) {
    std::vector<StyleOverride> kept;
    for (const StyleOverride& o : c.overrides) {
        if (o.end <= start || o.start >= end) {
            kept.push_back(o);
            continue;
        }
        if (o.start < start) kept.push_back(StyleOverride{o.start, start, o.style});
        if (o.end > end) kept.push_back(StyleOverride{end, o.end, o.style});
    }
    c.overrides.swap(kept);
}

static void MarkStale(ParagraphCache& c, const WERec& r, SInt32 start, SInt32 end) {
    Rescan(c, r);
    // A change inside a long paragraph's pieces may move every cut after it: the paragraph is found again.
    for (size_t i = IndexAt(c, start); i < c.paragraphs.size() && c.paragraphs[i].start <= end; i++)
        if (c.paragraphs[i].cut || (i > 0 && c.paragraphs[i - 1].cut)) {
            AddRescan(c, start, end);
            Rescan(c, r);
            break;
        }
    for (size_t i = IndexAt(c, start); i < c.paragraphs.size() && c.paragraphs[i].start < end; i++)
        c.paragraphs[i].stale = true;
}

// A colour set over start..end goes straight into the laid-out paragraphs there, which keep their glyphs
// where they are: highlighting a word as the text scrolls lays nothing out again. False (nothing changed)
// where a set style lies over the range and the whole way is needed.
static bool RecolourParagraphs(ParagraphCache& c, const WERec& r, SInt32 start, SInt32 end,
                               const RGBColor& color) {
    for (const StyleOverride& o : c.overrides)
        if (o.start < end && o.end > start) return false;
    Rescan(c, r);
    for (size_t i = IndexAt(c, start); i < c.paragraphs.size() && c.paragraphs[i].start < end; i++) {
        Paragraph& p = c.paragraphs[i];
        // A paragraph waiting for layout, or holding only its lines, takes the colour from the record's
        // runs when it is laid out.
        if (p.stale) continue;
        if (!p.layout || !RecolourUnicodeRange(p.layout, start - p.start, end - p.start, color))
            p.stale = true;
    }
    return true;
}

void WESetOutlinedText(WEReference we, const RGBColor* key) {
    const WEReference was = gOutlinedText;
    const RGBColor before = gOutlineKey;
    gOutlinedText = key ? we : nullptr;
    if (key) gOutlineKey = *key;
    // The key counts by its high bytes, as the copy that keys on it reads them.
    const bool sameKey = (before.red >> 8) == (gOutlineKey.red >> 8) &&
                         (before.green >> 8) == (gOutlineKey.green >> 8) &&
                         (before.blue >> 8) == (gOutlineKey.blue >> 8);
    if (was == gOutlinedText && (!was || sameKey)) return;
    for (WEReference view : {was, gOutlinedText}) {
        if (!view) continue;
        WERec& r = RecordOf(view);
        ParagraphCache* c = CacheOf(r);
        if (c && !c->paragraphs.empty()) MarkStale(*c, r, 0, r.textLength + 1);
    }
}

void SetLayoutRunStyle(SInt32 start, SInt32 end, UInt16 mode, const WETextStyle* style, WEReference we) {
    WERec& r = RecordOf(we);
    ParagraphCache* c = CacheOf(r);
    if (!c) return;
    if (start < end) {
        if (mode == weDoColor && !c->paragraphs.empty() &&
            RecolourParagraphs(*c, r, start, end, style->color))
            return;
        // Paragraphs read their styles from the record's runs when laid out again.
        RemoveOverrides(*c, start, end);
        if (!c->paragraphs.empty()) MarkStale(*c, r, start, end);
        return;
    }
    // A style set at the caret waits in the record's typing style, which the typed text takes into the
    // record's runs; the layout reads those like any other, so what it draws is what the text holds. A
    // layout style kept apart from the record would follow neither the face mask nor the caret's moves.
    ClearATSUNullStyle(we);
}

void SetLayoutRunWithThisStyle(SInt32 start, SInt32 end, const UnicodeRunStyle* style, WEReference we) {
    WERec& r = RecordOf(we);
    ParagraphCache* c = CacheOf(r);
    if (!c || !style || start >= end) return;
    RemoveOverrides(*c, start, end);
    c->overrides.push_back(StyleOverride{start, end, *style});
    if (!c->paragraphs.empty()) MarkStale(*c, r, start, end);
}

void ClearATSUNullStyle(WEReference we) {
    WERec& r = RecordOf(we);
    if (!r.atsuInfo) return;
    delete (*r.atsuInfo)->nullStyle;
    (*r.atsuInfo)->nullStyle = nullptr;
}

void ATSUTextInserted(void* layout, SInt32 offset, SInt32 length) {
    auto* c = static_cast<ParagraphCache*>(layout);
    if (!c || length <= 0) return;
    if (c->rescanStart > offset) c->rescanStart += length;
    if (c->rescanEnd >= offset) c->rescanEnd += length;
    // Text typed at the end of a set style joins it, as it joins the run before it.
    for (StyleOverride& o : c->overrides) {
        if (o.start >= offset && o.start > 0) o.start += length;
        if (o.end >= offset) o.end += length;
    }
    if (c->paragraphs.empty()) {
        c->paragraphs.push_back(Paragraph{0, length, nullptr, true});
    } else {
        const size_t i = IndexAt(*c, offset);
        c->paragraphs[i].length += length;
        c->paragraphs[i].stale = true;
        for (size_t k = i + 1; k < c->paragraphs.size(); k++)
            c->paragraphs[k].start += length;
    }
    AddRescan(*c, offset, offset + length);
}

void ATSUTextDeleted(void* layout, SInt32 offset, SInt32 length) {
    auto* c = static_cast<ParagraphCache*>(layout);
    if (!c || length <= 0 || c->paragraphs.empty()) return;
    auto shift = [&](SInt32& at) { at = at >= offset + length ? at - length : std::min(at, offset); };
    if (c->rescanStart >= 0) {
        shift(c->rescanStart);
        shift(c->rescanEnd);
    }
    for (StyleOverride& o : c->overrides) {
        shift(o.start);
        shift(o.end);
    }
    std::erase_if(c->overrides, [](const StyleOverride& o) { return o.end <= o.start; });
    const size_t first = IndexAt(*c, offset), last = IndexAt(*c, offset + length);
    Paragraph& merged = c->paragraphs[first];
    merged.length = EndOf(c->paragraphs[last]) - merged.start - length;
    merged.stale = true;
    merged.cut = c->paragraphs[last].cut;
    for (size_t k = first + 1; k <= last; k++)
        Recycle(*c, c->paragraphs[k]);
    c->paragraphs.erase(c->paragraphs.begin() + ptrdiff_t(first) + 1,
                        c->paragraphs.begin() + ptrdiff_t(last) + 1);
    for (size_t k = first + 1; k < c->paragraphs.size(); k++)
        c->paragraphs[k].start -= length;
    AddRescan(*c, offset, offset);
}

void ATSUTextReplaced(void* layout, const WEReplacement* replacements, SInt32 count) {
    auto* c = static_cast<ParagraphCache*>(layout);
    if (!c || count <= 0) return;
    const SInt32 first = replacements[0].start, last = replacements[count - 1].end;
    SInt32 delta = 0;
    for (SInt32 i = 0; i < count; i++) {
        const WEReplacement& k = replacements[i];
        // The set styles follow each edit as a deletion and an insertion in its place.
        if (!c->overrides.empty()) {
            const SInt32 at = k.start + delta, removed = k.end - k.start;
            for (StyleOverride& o : c->overrides) {
                for (SInt32* edge : {&o.start, &o.end})
                    *edge = *edge >= at + removed ? *edge - removed : std::min(*edge, at);
                if (k.length > 0) {
                    if (o.start >= at && o.start > 0) o.start += k.length;
                    if (o.end >= at) o.end += k.length;
                }
            }
            std::erase_if(c->overrides, [](const StyleOverride& o) { return o.end <= o.start; });
        }
        delta += k.length - (k.end - k.start);
    }
    // Offsets from before the edits: unmoved before the first, moved by all of them after the last, and
    // within the edited stretch wherever they fall.
    const auto moved = [&](SInt32 at, bool high) {
        if (at <= first) return at;
        if (at >= last) return at + delta;
        return high ? last + delta : first;
    };
    if (c->rescanStart >= 0) {
        c->rescanStart = moved(c->rescanStart, false);
        c->rescanEnd = moved(c->rescanEnd, true);
    }
    if (!c->paragraphs.empty()) {
        // The paragraphs the edited stretch touches become one, found again and laid out anew.
        const size_t from = IndexAt(*c, first), to = IndexAt(*c, last);
        Paragraph& merged = c->paragraphs[from];
        merged.length = EndOf(c->paragraphs[to]) + delta - merged.start;
        merged.stale = true;
        merged.cut = c->paragraphs[to].cut;
        for (size_t k = from + 1; k <= to; k++)
            Recycle(*c, c->paragraphs[k]);
        c->paragraphs.erase(c->paragraphs.begin() + ptrdiff_t(from) + 1,
                            c->paragraphs.begin() + ptrdiff_t(to) + 1);
        for (size_t k = from + 1; k < c->paragraphs.size(); k++)
            c->paragraphs[k].start += delta;
    }
    AddRescan(*c, first, last + delta);
}

void DisposeATSUDataForMe(WEReference we) {
    WERec& r = RecordOf(we);
    if (!r.atsuInfo) return;
    ClearATSUNullStyle(we);
    DisposeCache(CacheOf(r));
    DisposeHandle(reinterpret_cast<Handle>(r.atsuInfo));
    r.atsuInfo = nullptr;
}
