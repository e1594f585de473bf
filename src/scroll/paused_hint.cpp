// The paused note on the prompter: dark words in an amber box, which stands out on a light or a dark
// prompter alike, at the bottom right of the page the talent reads, drawn after everything else of the
// window so that a redraw keeps it. On mirrored, flipped or turned output the note is drawn upright in a
// small world and copied onto the window the way the text is, so that it reads as the text does and stands
// where the page's bottom right corner shows.
#include "scroll/paused_hint.h"

#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "foundation/world_making.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pause.h"
#include "scroll/prompter_compose.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/prompter_calls.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"

#include <algorithm>
#include <utility>

namespace {

constexpr SInt16 kHintTextSize = 20;
constexpr SInt16 kPadding = 10;
constexpr SInt16 kMargin = 12;
constexpr RGBColor kHintBox{0xFFFF, 0xD000, 0x4000};
constexpr RGBColor kHintWords{0, 0, 0};

bool HintWanted() {
    return myScrollWindow && gScrollOn != kScrollOff && gPaused;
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
    SInt16 rotation = gScrollOn ? GetPref(p, kPrefRotation) : 0;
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
    CGrafPtr port = GetWindowPort(myScrollWindow);
    SetPort(port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    const SInt16 mode = GetPortTextMode(port);
    RGBColor foreColor, backColor;
    GetForeColor(&foreColor);
    GetBackColor(&backColor);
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
    Rect box{SInt16(pageHeight - kMargin - height), SInt16(pageWidth - kMargin - width),
             SInt16(pageHeight - kMargin), SInt16(pageWidth - kMargin)};
    // A page narrower than the note shows its beginning.
    if (box.left < kMargin) OffsetRect(&box, SInt16(kMargin - box.left), 0);
    if (box.top < 0) OffsetRect(&box, 0, SInt16(-box.top));
    const Rect shown = PageRectInArea(box, pageWidth, pageHeight, out, area);
    if (!out.Transformed() || !CopyNoteTurned(port, box, shown, words, info)) {
        Rect straight = box;
        OffsetRect(&straight, area.left, area.top);
        PaintNote(straight, words, info);
    }
    RGBForeColor(&foreColor);
    RGBBackColor(&backColor);
    TextFont(font);
    TextSize(size);
    TextFace(face);
    TextMode(mode);
    SetPort(saved);
    gPausedHintRect = shown;
}

void ShowPausedHint() {
    DrawPausedHint();
    if (myScrollWindow && !EmptyRect(&gPausedHintRect))
        QDFlushPortBuffer(GetWindowPort(myScrollWindow), nullptr);
}

void RemovePausedHint() {
    if (EmptyRect(&gPausedHintRect)) return;
    gPausedHintRect = Rect{};
    // Leaving scroll mode draws the whole window afresh anyway.
    if (myScrollWindow && gScrollOn != kScrollOff) UpdateScrollWindow();
}

Rect PausedHintRect() {
    return gPausedHintRect;
}
