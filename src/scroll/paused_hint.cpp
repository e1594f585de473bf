// The paused note: a note for the operator, which never covers a word the talent reads. With the scroll
// monitor open the note stands in the monitor's title, on the operator's side, and the talent's page shows
// none. Otherwise it is dark words in an amber box, which stands out on a light or a dark prompter alike, on
// the page the talent reads: at its bottom right when no word stands there, else at the first place up the
// page and then across it clear of the words, and nowhere when the text leaves no such place. The place is
// worked out from the lines the text engine has laid out, and again only when the text or the window has
// moved. It is drawn after everything else of the window so that a redraw keeps it. On mirrored, flipped or
// turned output the note is drawn upright in a small world and copied onto the window the way the text is,
// so that it reads as the text does.
#include "scroll/paused_hint.h"

#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "foundation/world_making.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/edit_window.h"
#include "scroll/note_room.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/prompter_compose.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_monitor_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace {

constexpr SInt16 kHintTextSize = 20;
constexpr SInt16 kPadding = 10;
constexpr SInt16 kMargin = 12;
// The room the note keeps round the talent's words, and the most lines of a page looked at one by one.
constexpr SInt16 kClearance = 6;
constexpr size_t kMostLines = 512;
constexpr RGBColor kHintBox{0xFFFF, 0xD000, 0x4000};
constexpr RGBColor kHintWords{0, 0, 0};

bool Paused() {
    return ScrollWindow() && gShow.mode != kScrollOff && gShow.paused;
}

// The operator's own view of the show holds the note.
bool NoteOnOperatorsSide() {
    return gScrollMonitorState.opened.window != nullptr;
}

bool HintWanted() {
    return Paused() && !NoteOnOperatorsSide();
}

// How the output shows the page: turned a quarter (1 right, -1 left, 0 upright), mirrored, flipped.
struct Output {
    SInt16 rotation = 0;
    bool mirror = false;
    bool flip = false;

    bool Transformed() const { return rotation != 0 || mirror || flip; }
};

Output OutputNow() {
    const PrefsRecord& p = gThePreferences;
    SInt16 rotation = gShow.mode ? GetPref(p, kPrefRotation) : 0;
    if (rotation != 1 && rotation != -1) rotation = 0;
    return Output{rotation, GetPref(p, kPrefMirror) != 0, GetPref(p, kPrefFlip) != 0};
}

// Where a point of the upright page (width by height) shows in the window's area, from its top left: the
// same placing as the copy that turns, mirrors and flips the text.
Point PageToArea(SInt16 x, SInt16 y, SInt16 width, SInt16 height, const Output& out) {
    Point at{};
    if (out.rotation == 1) {
        at.h = SInt16(out.flip ? y : height - y);
        at.v = SInt16(out.mirror ? width - x : x);
    } else if (out.rotation == -1) {
        at.h = SInt16(out.flip ? height - y : y);
        at.v = SInt16(out.mirror ? x : width - x);
    } else {
        at.h = SInt16(out.mirror ? width - x : x);
        at.v = SInt16(out.flip ? height - y : y);
    }
    return at;
}

// A rectangle of the upright page as the output shows it in the window's area.
Rect PageRectInArea(const Rect& r, SInt16 width, SInt16 height, const Output& out, const Rect& area) {
    const Point a = PageToArea(r.left, r.top, width, height, out);
    const Point b = PageToArea(r.right, r.bottom, width, height, out);
    return Rect{SInt16(area.top + std::min(a.v, b.v)), SInt16(area.left + std::min(a.h, b.h)),
                SInt16(area.top + std::max(a.v, b.v)), SInt16(area.left + std::max(a.h, b.h))};
}

// The note's box and words in the current port, with its text settings already made.
void PaintNote(const Rect& box, const Str255 words, const FontInfo& info) {
    RGBForeColor(&kHintBox);
    PaintRoundRect(&box, 12, 12);
    RGBForeColor(&kHintWords);
    FrameRoundRect(&box, 12, 12);
    MoveTo(SInt16(box.left + kPadding), SInt16(box.top + kPadding + info.ascent));
    DrawString(words);
}

void UseNoteText() {
    TextFont(0);
    TextSize(kHintTextSize);
    TextFace(bold);
    TextMode(srcOr);
}

// The note drawn upright in a world of its own size and copied onto the window at dest as the output shows
// it; false when no world could be made.
bool CopyNoteTurned(CGrafPtr port, const Rect& box, const Rect& dest, const Str255 words,
                    const FontInfo& info) {
    const Rect upright = AtOrigin(box);
    GWorldPtr world = NewWorld(upright);
    if (!world) return false;
    CGrafPtr savedWorld;
    GDHandle savedDevice;
    GetGWorld(&savedWorld, &savedDevice);
    SetGWorld(world, nullptr);
    // The world's corners outside the rounded box take the prompter's back colour.
    const RGBColor back = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    RGBBackColor(&back);
    EraseRect(&upright);
    UseNoteText();
    PaintNote(upright, words, info);
    SetGWorld(savedWorld, savedDevice);
    SetPort(port);
    CopyTurnedAsOutput(world, port, upright, dest, true);
    DisposeWorld(&world);
    return true;
}

// Where the upright page's top left stands in the text engine's frame. The text is laid out upright in a
// frame the size of the window's area less the scroll bar, turned with the output: the page is that frame
// less the strip of information the area leaves out.
Point PageOrigin(const Rect& area, SInt16 rotation) {
    Rect frame = GetScrollWindowContent();
    frame.right = SInt16(frame.right - kScrollBarStrip);
    if (rotation == 1) return Point{SInt16(frame.right - area.right), SInt16(area.top - frame.top)};
    if (rotation == -1) return Point{SInt16(area.left - frame.left), SInt16(frame.bottom - area.bottom)};
    return Point{area.top, area.left};
}

bool Blank(UInt8 character) {
    return character <= ' ';
}

// The rectangles the words of the lines shown take on the upright page (pageWidth by pageHeight, its top
// left at `origin` in the text engine's frame), top to bottom. A page of more lines than `boxes` holds has
// the rest of it, from the last line held on, taken whole.
size_t WordsOnPage(WEReference text, Point origin, SInt16 pageWidth, SInt16 pageHeight,
                   std::span<Rect> boxes) {
    SInt32 first = 0, last = 0, firstOffset = 0, lastOffset = 0;
    if (boxes.empty() || WEFindVisibleLines(text, &first, &last, &firstOffset, &lastOffset) != noErr)
        return 0;
    const auto onPage = [&](SInt32 v, SInt32 h) {
        return Point{SInt16(std::clamp<SInt32>(v - origin.v, 0, pageHeight)),
                     SInt16(std::clamp<SInt32>(h - origin.h, 0, pageWidth))};
    };
    size_t count = 0;
    for (SInt32 line = std::max<SInt32>(first, 0); line <= last; ++line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, text);
        SInt32 from = start, to = end - 1;
        while (from <= to && Blank(WEGetChar(from, text)))
            ++from;
        while (to >= from && Blank(WEGetChar(to, text)))
            --to;
        if (to < from) continue;
        LongPoint left{}, right{}, after{};
        SInt16 lineHeight = 0, height = 0;
        WEGetPoint(from, 0, &left, &lineHeight, text);
        WEGetPoint(to, 0, &right, &height, text);
        // The last letter ends where the blank after it begins; one at the very end of a line is taken as
        // wide as the line is high, which no letter is.
        SInt32 rightEdge = right.h + lineHeight;
        if (to + 1 < end) {
            WEGetPoint(to + 1, 0, &after, &height, text);
            if (after.v == right.v) rightEdge = after.h;
        }
        if (count == boxes.size() - 1) {
            const Point top = onPage(left.v, 0);
            boxes[count++] = Rect{top.v, 0, pageHeight, pageWidth};
            break;
        }
        const Point a = onPage(left.v, std::min<SInt32>(left.h, right.h));
        const Point b = onPage(left.v + lineHeight, std::max<SInt32>(rightEdge, left.h));
        if (b.v > a.v && b.h > a.h) boxes[count++] = Rect{a.v, a.h, b.v, b.h};
    }
    return count;
}

// The note's box on the upright page, clear of the talent's words; false when the page has no room. Sought
// again only when the text, its layout, the window or the note has changed since it was last sought.
bool NoteBoxOnPage(const Rect& area, SInt16 rotation, SInt16 pageWidth, SInt16 pageHeight, SInt16 width,
                   SInt16 height, Rect* box) {
    WEReference text = ScrollWEHandle;
    PausedHintPlace place = gPausedHintPlace;
    place.known = true;
    LongRect laidOut{};
    if (text) WEGetDestRect(&laidOut, text);
    place.textTop = laidOut.top;
    place.textLeft = laidOut.left;
    place.textRight = laidOut.right;
    place.textHeight = gScrollTextHeight;
    place.textLength = text ? WEGetTextLength(text) : 0;
    place.textChanges = text ? WEGetModCount(text) : 0;
    place.area = area;
    place.width = width;
    place.height = height;
    place.rotation = rotation;
    if (!(place == gPausedHintPlace)) {
        std::array<Rect, kMostLines> lines;
        const size_t count =
            text ? WordsOnPage(text, PageOrigin(area, rotation), pageWidth, pageHeight, lines) : 0;
        place.found = FindNoteRoom(std::span<const Rect>(lines.data(), count), pageWidth, pageHeight, width,
                                   height, kMargin, kClearance, &place.box);
        gPausedHintPlace = place;
    }
    *box = gPausedHintPlace.box;
    return gPausedHintPlace.found;
}

// The note moves to `now` (empty: it goes): where it stood is drawn again, since a frame of the text need
// not reach the page's margins.
void LeavePlace(const Rect& now) {
    const Rect before = gPausedHintRect;
    gPausedHintRect = now;
    if (!EmptyRect(&before) && !(before == now)) InvalWindowRect(ScrollWindow(), &before);
}

} // namespace

SInt16 PausedHintTextItem(bool exporting, SInt32 delayTicks) {
    // An export waits for Space too, and Escape ends it without a frame written.
    if (exporting) return kExportPausedHintText;
    return delayTicks > 0 ? kGoesOnByItselfHintText : kPausedHintText;
}

void DrawPausedHint() {
    if (!HintWanted()) {
        gPausedHintRect = Rect{};
        return;
    }
    Str255 words;
    if (!GetOrvalisString(kMediaTexts, PausedHintTextItem(gScrollToFile, gDelayScroll), words)) return;
    GrafPtr saved;
    GetPort(&saved);
    CGrafPtr port = GetWindowPort(ScrollWindow());
    SetPort(port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    const SInt16 mode = GetPortTextMode(port);
    RGBColor foreColor, backColor;
    GetForeColor(&foreColor);
    GetBackColor(&backColor);
    // The port's pen and text as they were, whichever way the note ends.
    const auto putBack = [&] {
        RGBForeColor(&foreColor);
        RGBBackColor(&backColor);
        TextFont(font);
        TextSize(size);
        TextFace(face);
        TextMode(mode);
        SetPort(saved);
    };
    UseNoteText();
    FontInfo info{};
    GetFontInfo(&info);
    const Rect area = ScrollWindowFrameClip();
    const Output out = OutputNow();
    // The page the talent reads: the window's area, its sides swapped when the output is turned.
    SInt16 pageWidth = RectWidth(area), pageHeight = RectHeight(area);
    if (out.rotation) std::swap(pageWidth, pageHeight);
    const SInt16 width = SInt16(StringWidth(words) + 2 * kPadding);
    const SInt16 height = SInt16(info.ascent + info.descent + 2 * kPadding);
    Rect box{};
    if (!NoteBoxOnPage(area, out.rotation, pageWidth, pageHeight, width, height, &box)) {
        putBack();
        LeavePlace(Rect{});
        return;
    }
    const Rect shown = PageRectInArea(box, pageWidth, pageHeight, out, area);
    LeavePlace(shown);
    if (!out.Transformed() || !CopyNoteTurned(port, box, shown, words, info)) {
        Rect straight = box;
        OffsetRect(&straight, area.left, area.top);
        PaintNote(straight, words, info);
    }
    putBack();
}

void ShowPausedHint() {
    TitleScrollMonitor();
    DrawPausedHint();
    if (ScrollWindow() && !EmptyRect(&gPausedHintRect))
        QDFlushPortBuffer(GetWindowPort(ScrollWindow()), nullptr);
}

void RemovePausedHint() {
    TitleScrollMonitor();
    if (EmptyRect(&gPausedHintRect)) return;
    gPausedHintRect = Rect{};
    // Leaving scroll mode draws the whole window afresh anyway.
    if (ScrollWindow() && gShow.mode != kScrollOff) UpdateScrollWindow();
}

Rect PausedHintRect() {
    return gPausedHintRect;
}

bool PausedHintWords(Str255 words) {
    words[0] = 0;
    return Paused() && GetOrvalisString(kMediaTexts, PausedHintTextItem(gScrollToFile, gDelayScroll), words);
}
