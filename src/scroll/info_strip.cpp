// Drawing the prompter's information strip with live values: the fields are drawn upright in a small
// world and turned, mirrored and flipped onto the window as the output is.
#include "scroll/info_strip.h"

#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/screen_rects.h"
#include "foundation/time_strings.h"
#include "foundation/world_making.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/label_font.h"
#include "scroll/pacing.h"
#include "scroll/pause.h"
#include "scroll/prompter_compose.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "session/handed_files.h"
#include "session/script_document.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void Append(Str255 out, const UInt8* text, size_t length) {
    const size_t room = 255 - out[0];
    length = std::min(length, room);
    std::memcpy(out + 1 + out[0], text, length);
    out[0] = UInt8(out[0] + length);
}

void AppendItem(Str255 out, SInt16 item) {
    Str255 text;
    GetOrvalisString(kProgramTexts, item, text);
    Append(out, text + 1, text[0]);
}

void AppendNumber(Str255 out, SInt32 n) {
    Str255 text;
    NumToString(n, text);
    Append(out, text + 1, text[0]);
}

// "<label><duration>", the duration in seconds rounded up from ticks, as a person reads it.
void AppendSeconds(Str255 out, SInt16 label, SInt32 ticks) {
    AppendItem(out, label);
    Str255 second, plural;
    GetOrvalisString(kProgramTexts, 15, second);
    GetOrvalisString(kProgramTexts, 16, plural);
    const std::string text = DurationText(SInt32((SInt64(std::max<SInt32>(ticks, 0)) + 59) / 60),
                                          PStringView(second), PStringView(plural));
    Append(out, reinterpret_cast<const UInt8*>(text.data()), text.size());
}

// The size of the picture the talent sees: the prompter's content as far as it lies on its screen (a
// full-screen prompter reaches past the screen's edge by its hidden scroll bar).
void PictureSize(SInt32* width, SInt32* height) {
    const Rect content = GetScrollWindowContent();
    *width = content.right - content.left;
    *height = content.bottom - content.top;
    Rect global{};
    if (!ScrollWindow() || GetWindowBounds(ScrollWindow(), kWindowContentRgn, &global) != noErr) return;
    Rect shown{};
    if (!IsRectWithinADeviceRect(&global, &shown) || EmptyRect(&shown)) return;
    *width = std::min<SInt32>(*width, shown.right - shown.left);
    *height = std::min<SInt32>(*height, shown.bottom - shown.top);
}

// While the scroll is written to a file: "  Saving <file>: <seconds> s", the time the file holds so far.
void AppendExportProgress(Str255 out) {
    static constexpr char kSaving[] = "  Saving ";
    Append(out, reinterpret_cast<const UInt8*>(kSaving), sizeof kSaving - 1);
    Append(out, reinterpret_cast<const UInt8*>(gScrollToFileName.data()), gScrollToFileName.size());
    Append(out, reinterpret_cast<const UInt8*>(": "), 2);
    AppendNumber(out, gExportTicksMoved / 60);
    Append(out, reinterpret_cast<const UInt8*>(" s"), 2);
}

bool Scrolling() {
    return gShow.mode == kScrollOn || gShow.mode == kScrollOnEditable;
}

const Rect* FieldRect(SInt16 field) {
    const Rect* rects[] = {&gInfoSizeRect, &gInfoStartRect, &gInfoFinishRect, &gInfoTimerRect,
                           &gInfoModeRect, &gInfoPauseRect, &gInfoEndRect};
    return rects[field];
}

// The strip's fields drawn in the strip at `strip` (the field rectangles are laid out from the strip's
// own top-left corner).
void DrawFields(const Rect& strip, bool showSize, bool showTimes) {
    const SInt16 dh = strip.left, dv = strip.top;
    for (SInt16 field = kInfoSize; field <= kInfoEnd; ++field) {
        if (field == kInfoSize && !showSize) continue;
        if ((field == kInfoStart || field == kInfoFinish || field == kInfoTimer) && !showTimes) continue;
        Rect r = *FieldRect(field);
        if (EmptyRect(&r)) continue;
        OffsetRect(&r, dh, dv);
        Str255 text;
        GetInfoFieldText(field, text);
        MoveTo(SInt16(r.left + 5), SInt16(r.bottom - 3));
        DrawString(text);
        if (field == kInfoMode) {
            // The direction the text moves: the arrow's head at the bottom when going back.
            const SInt16 x = SInt16(r.left + 5 + StringWidth(text) + 5);
            const SInt16 top = SInt16(r.top + 2), bottom = SInt16(r.bottom - 2);
            const bool back = GetPref(gThePreferences, kPrefScrollDirection) < 0;
            const SInt16 head = back ? bottom : top, toward = SInt16(back ? -3 : 3);
            MoveTo(x, bottom);
            LineTo(x, top);
            MoveTo(SInt16(x - 3), SInt16(head + toward));
            LineTo(x, head);
            LineTo(SInt16(x + 3), SInt16(head + toward));
        }
    }
}

void DrawStrip(const Rect& strip, SInt16 kind, bool showSize, bool showTimes) {
    const RGBColor black{0, 0, 0};
    const RGBColor back = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    RGBBackColor(&back);
    EraseRect(&strip);
    RGBForeColor(&black);
    FrameRect(&strip);
    const RGBColor text = GetPref(gThePreferences, kPrefPrompterFormat).textColor;
    RGBForeColor(&text);
    if (kind == 2) {
        SInt32 offset = 0, length = 0;
        if (GetInfoThumb(strip.right - strip.left - 2, &offset, &length)) {
            const Rect thumb{SInt16(strip.top + 1), SInt16(strip.left + 1 + offset), SInt16(strip.bottom - 1),
                             SInt16(strip.left + 1 + offset + length)};
            PaintRect(&thumb);
        }
    } else if (kind == 3) {
        MoveTo(strip.left, strip.top);
        LineTo(SInt16(strip.right - 1), SInt16(strip.bottom - 1));
    } else if (kind == 1) {
        const SmallLabelFont labels;
        DrawFields(strip, showSize, showTimes);
    }
    RGBForeColor(&black);
}

// What the strip's changing fields read now, with the direction the text moves: drawn again when it differs.
void StripReading(Str255 out) {
    out[0] = 0;
    for (SInt16 field : {kInfoStart, kInfoFinish, kInfoTimer, kInfoMode, kInfoPause}) {
        Str255 text;
        GetInfoFieldText(field, text);
        Append(out, text + 1, text[0]);
        Append(out, reinterpret_cast<const UInt8*>("|"), 1);
    }
    Append(out,
           reinterpret_cast<const UInt8*>(GetPref(gThePreferences, kPrefScrollDirection) < 0 ? "v" : "^"), 1);
}

// The output is mirrored, flipped or turned only while the text scrolls; in edit mode the prompter, and
// the strip with it, read upright.
bool OutputTransformed() {
    const PrefsRecord& p = gThePreferences;
    return gShow.mode != kScrollOff &&
           (GetPref(p, kPrefMirror) || GetPref(p, kPrefFlip) || GetPref(p, kPrefRotation));
}

} // namespace

SInt32 GetScrollTicksLeft(SInt16) {
    const double pace = gAverageScrollDistance;
    if (!std::isfinite(pace) || pace <= 0) return -1;
    const SInt64 remaining = GetPref(gThePreferences, kPrefScrollDirection) >= 1
                                 ? SInt64(std::trunc(gScrollCurrentPos)) + gScrollExtraHeight
                                 : -SInt64(std::trunc(gScrollCurrentPos));
    // The delay is already in ticks; only the distance is turned into ticks at the pace.
    const double ticks = double(std::max<SInt64>(remaining, 0)) / pace + std::max<SInt32>(gDelayScroll, 0);
    return ticks >= 0x7FFFFFFF ? -1 : SInt32(ticks);
}

SInt32 GetScrollTicksPassed() {
    return Scrolling() ? SInt32(std::min<UInt32>(gTicksTextMoved, 0x7FFFFFFF)) : 0;
}

bool TextMoves() {
    return Scrolling() && !IsPaused() && gDelayScroll <= 0 && !gTextStandsAtEnd;
}

void CountTextMovingTicks(UInt32 now) {
    if (TextMoves()) gTicksTextMoved += now - gTextMovingClock;
    gTextMovingClock = now;
}

void RestartTextMovingCount(UInt32 now) {
    gTicksTextMoved = 0;
    gTextMovingClock = now;
    gTextStandsAtEnd = false;
}

void NoteTextAtEnd(bool atEnd) {
    gTextStandsAtEnd = atEnd;
}

void GetInfoFieldText(SInt16 field, Str255 out) {
    out[0] = 0;
    switch (field) {
    case kInfoSize: {
        SInt32 width = 0, height = 0;
        PictureSize(&width, &height);
        AppendNumber(out, width);
        AppendItem(out, 13);
        AppendNumber(out, height);
        break;
    }
    case kInfoStart:
        AppendSeconds(out, 14, std::max<SInt32>(gDelayScroll, 0));
        break;
    case kInfoFinish: {
        // Going back, the text comes to its top (item 216), not to its end.
        const SInt16 label = GetPref(gThePreferences, kPrefScrollDirection) < 0 ? 216 : 17;
        if (const SInt32 ticks = GetScrollTicksLeft(0); ticks >= 0) {
            AppendSeconds(out, label, ticks);
        } else {
            AppendItem(out, label);
            Append(out, reinterpret_cast<const UInt8*>("--"), 2);
        }
        break;
    }
    case kInfoTimer:
        AppendSeconds(out, 38, GetScrollTicksPassed());
        break;
    case kInfoMode:
        AppendItem(out, gShow.mode == kScrollOn ? 19 : gShow.mode == kScrollOnEditable ? 170 : 18);
        break;
    case kInfoPause:
        // Paused or running is a state of scrolling: editing shows neither.
        // Running only while the text moves: held at a bookmark, waiting to start or standing at its end,
        // it is paused.
        if (Scrolling()) AppendItem(out, TextMoves() ? 21 : 20);
        break;
    case kInfoEnd:
        Append(out, reinterpret_cast<const UInt8*>(gDocument.fileName.data()), gDocument.fileName.size());
        if (gScrollToFile && !gComposingExportFrame) AppendExportProgress(out);
        if (Scrolling() && !gComposingExportFrame) {
            const std::string waiting = HandedFilesNote() + HeldMessageNote();
            Append(out, reinterpret_cast<const UInt8*>(waiting.data()), waiting.size());
        }
        break;
    default:
        break;
    }
}

bool GetInfoThumb(SInt32 bar, SInt32* offset, SInt32* length) {
    if (bar <= 0 || gScrollExtraHeight <= 0) return false;
    const SInt32 thumb = SInt32(std::max<SInt64>(SInt64(bar) * bar / gScrollExtraHeight, 10));
    if (thumb >= bar) return false;
    const SInt64 travelled =
        std::clamp<SInt64>(-SInt64(std::trunc(gScrollCurrentPos)), 0, gScrollExtraHeight);
    *offset = SInt32(travelled * (bar - thumb) / gScrollExtraHeight);
    *length = thumb;
    return true;
}

bool InfoStripOutOfDate() {
    Str255 now;
    StripReading(now);
    return std::memcmp(now, gInfoStripDrawn, size_t(now[0]) + 1) != 0;
}

void RedrawInfoStripWhenChanged() {
    // The position bar and the line have no words to fall behind; an export's frames carry their own strip.
    if (!ScrollWindow() || EmptyRect(&gInfoRect) || gComposingExportFrame ||
        GetPref(gThePreferences, kPrefShowInformation) != 1)
        return;
    if (InfoStripOutOfDate()) DrawInfoRect(1, 1, GetPref(gThePreferences, kPrefInfoShowsTimes));
}

void PrompterSide::UpdateInfoRect(SInt16 kind, SInt16 showSize, SInt32 showTimes) {
    if (kind == 0 || EmptyRect(&gInfoRect)) return;
    StripReading(gInfoStripDrawn);
    GrafPtr port;
    GetPort(&port);
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    GWorldPtr world = nullptr;
    const SInt16 rotation = gShow.mode ? GetPref(gThePreferences, kPrefRotation) : 0;
    const Rect upright = RotateRect(nullptr, AtOrigin(gInfoRect), rotation, 1);
    if (OutputTransformed()) world = NewWorld(upright);
    if (world) {
        CGrafPtr savedWorld;
        GDHandle savedDevice;
        GetGWorld(&savedWorld, &savedDevice);
        SetGWorld(world, nullptr);
        DrawStrip(upright, kind, showSize != 0, showTimes != 0);
        SetGWorld(savedWorld, savedDevice);
        SetPort(port);
        CopyTurnedAsOutput(world, port, upright, gInfoRect, true);
        DisposeWorld(&world);
    } else {
        DrawStrip(gInfoRect, kind, showSize != 0, showTimes != 0);
    }
    RGBForeColor(&fore);
    const RGBColor prompterBack = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    RGBBackColor(world ? &prompterBack : &back);
}

void DrawInfoRect(SInt16 kind, SInt16 showSize, SInt32 showTimes) {
    if (!ScrollWindow() || kind == 0) return;
    GrafPtr saved;
    GetPort(&saved);
    CGrafPtr windowPort = GetWindowPort(ScrollWindow());
    SetPort(windowPort);
    UpdateInfoRect(kind, showSize, showTimes);
    QDFlushPortBuffer(windowPort, nullptr);
    SetPort(saved);
}
