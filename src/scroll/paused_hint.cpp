// The paused note on the prompter: dark words in an amber box, which stands out on a light or a dark
// prompter alike, at the bottom right of the text's part of the window, drawn after everything else of the
// window so that a redraw keeps it.
#include "scroll/paused_hint.h"

#include "foundation/global_lists.h"
#include "foundation/program_strings.h"
#include "media/media_services.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "scroll/offscreen_worlds.h"
#include "scroll/pause.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/session_globals.h"

#include <algorithm>

namespace {

constexpr SInt16 kHintTextSize = 20;
constexpr SInt16 kPadding = 10;
constexpr SInt16 kMargin = 12;
constexpr RGBColor kHintBox{0xFFFF, 0xD000, 0x4000};
constexpr RGBColor kHintWords{0, 0, 0};

RESETTABLE(Rect, gPausedHintRect, {});

bool HintWanted() {
    return myScrollWindow && gScrollOn != kScrollOff && gPaused;
}

} // namespace

void DrawPausedHint() {
    if (!HintWanted()) {
        gPausedHintRect = Rect{};
        return;
    }
    Str255 words;
    // An export waits for Space too, and Escape ends it without a frame written.
    if (!GetOrvalisString(kMediaTexts, gScrollToFile ? kExportPausedHintText : kPausedHintText, words))
        return;
    GrafPtr saved;
    GetPort(&saved);
    CGrafPtr port = GetWindowPort(myScrollWindow);
    SetPort(port);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    const SInt16 mode = GetPortTextMode(port);
    RGBColor foreColor;
    GetForeColor(&foreColor);
    TextFont(0);
    TextSize(kHintTextSize);
    TextFace(bold);
    TextMode(srcOr);
    FontInfo info{};
    GetFontInfo(&info);
    const Rect area = ScrollWindowFrameClip();
    const SInt16 width = SInt16(StringWidth(words) + 2 * kPadding);
    const SInt16 height = SInt16(info.ascent + info.descent + 2 * kPadding);
    Rect box{SInt16(area.bottom - kMargin - height), SInt16(area.right - kMargin - width),
             SInt16(area.bottom - kMargin), SInt16(area.right - kMargin)};
    // A window narrower than the note shows its beginning.
    if (box.left < area.left + kMargin) OffsetRect(&box, SInt16(area.left + kMargin - box.left), 0);
    box.top = std::max<SInt16>(box.top, area.top);
    RGBForeColor(&kHintBox);
    PaintRoundRect(&box, 12, 12);
    RGBForeColor(&kHintWords);
    FrameRoundRect(&box, 12, 12);
    MoveTo(SInt16(box.left + kPadding), SInt16(box.top + kPadding + info.ascent));
    DrawString(words);
    RGBForeColor(&foreColor);
    TextFont(font);
    TextSize(size);
    TextFace(face);
    TextMode(mode);
    SetPort(saved);
    gPausedHintRect = box;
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
