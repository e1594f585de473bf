// The text windows beside the prompter, edit window and scroll monitor alike: opening, filling with the
// script (with returns added where the prompter wraps), measuring, scrolling and drawing.
#include "scroll/text_window.h"

#include "foundation/screen_rects.h"
#include "foundation/scroll_bar_parts.h"
#include "foundation/wheel_handler.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/text_drawing.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/edit_window_state.h"
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"
#include "scroll/script_pictures.h"
#include "scroll/scroll_engine.h"
#include "scroll/tab_ruler.h"
#include "scroll/tab_stops.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_scroll_bars.h"
#include "textengine/custom_hooks.h"
#include "textengine/style_scrap.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The tab ruler's 16 rows and the row below it that keeps the text off its base line.
constexpr SInt16 kTabBarHeight = 16, kTabBarRoom = 17;
// Text taller than this would overflow the 32-bit arithmetic of positions.
constexpr SInt32 kTallestText = 0x3FFFFFFF;

// Runs with the window's port current and puts the caller's port back.
class InTextWindow {
  public:
    // The window pointer is copied here, so the destructor flushes the same window's port even if
    // *tw.window changes meanwhile. With no window open the current port is left as it is, and the
    // destructor only sets it again.
    explicit InTextWindow(const TextWindow& tw) : window_(*tw.window) {
        GetPort(&saved_);
        if (window_) SetPort(GetWindowPort(window_));
    }
    // Drawing into a window's port is buffered, so the flush puts it on screen before the caller's
    // port returns. Guards may nest: each one restores the port it found.
    ~InTextWindow() {
        if (window_) QDFlushPortBuffer(GetWindowPort(window_), nullptr);
        SetPort(saved_);
    }
    // A copy would put the saved port back a second time, while the other guard's drawing might
    // still be under way.
    InTextWindow(const InTextWindow&) = delete;
    InTextWindow& operator=(const InTextWindow&) = delete;

  private:
    WindowPtr window_;
    GrafPtr saved_ = nullptr;
};

// The window's port in its own coordinates, or an all-zero rectangle while no window is open.
Rect PortBounds(const TextWindow& tw) {
    Rect bounds{};
    if (*tw.window) GetPortBounds(GetWindowPort(*tw.window), &bounds);
    return bounds;
}

// Gives the whole text one format by pasting a style scrap of a single run over it, then leaves
// the selection at the start. If the scrap can't be allocated, the text keeps its styles and only
// the selection changes.
void ApplyFormat(TextWindow& tw) {
    WEReference we = *tw.text;
    const TextFormatBlock format = tw.kind->format();
    const SInt32 length = WEGetTextLength(we);
    if (Handle scrap = MakeFormatScrap(format)) {
        WESetSelection(0, length, 0, we);
        WEPasteStylesOnly(scrap, we, 0, length);
        DisposeHandle(scrap);
    }
    WESetSelection(0, 0, 0, we);
}

// Where the prompter's lines start, in its text's offsets.
std::vector<SInt32> PrompterLineStarts() {
    std::vector<SInt32> starts;
    if (!ScrollWEHandle) return starts;
    const SInt32 lines = WECountLines(ScrollWEHandle);
    starts.reserve(size_t(lines > 0 ? lines : 0));
    for (SInt32 line = 0; line < lines; ++line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, ScrollWEHandle);
        starts.push_back(start);
    }
    return starts;
}

} // namespace

// One run in a format over the whole text, as a style scrap.
Handle MakeFormatScrap(const TextFormatBlock& format) {
    // The scrap is a 16-bit run count followed by that many elements; here the count is 1, so the
    // element begins at byte 2. The caller owns the handle and disposes of it, as ApplyFormat
    // does.
    Handle scrap = NewHandleClear(Size(2 + kStyleScrapElementSize));
    if (!scrap) return nullptr;
    StyleScrapElement element;
    element.record.style.font = format.font;
    element.record.style.face = format.face;
    element.record.style.size = format.size;
    element.record.style.color = format.textColor;
    const SInt16 count = 1;
    BlockMove(&count, *scrap, 2);
    WriteStyleScrapElement(reinterpret_cast<UInt8*>(*scrap) + 2, element);
    return scrap;
}

// The window, device and text view pointers are not touched, so this serves both a window just
// opened and one being closed. The view has to be disposed of separately, as TearDownTextWindow
// does first.
void ResetTextWindow(TextWindow& tw) {
    tw.textRect = Rect{};
    tw.currentPos = tw.textHeight = tw.textRectHeight = tw.extraHeight = 0;
    tw.singleSpace = tw.pixelSpace = 0;
    tw.pageScrollSize = 0;
    // Positions are divided by this to get bar values, so its resting value is 1, not 0.
    tw.divisor = 1;
    tw.bar = ScrollBarValues{};
    tw.barControl = MyScrollControl{};
    tw.fakes.clear();
    tw.holdsScript = false;
    tw.savePositionCount = 0;
    tw.savedOffset = 0;
    // A position save still pending is dropped here along with the region it owned; the count set
    // to 0 above makes a later restore only beep.
    if (tw.savedClip) DisposeRgn(tw.savedClip);
    tw.savedClip = nullptr;
    if (tw.kind && tw.kind->tabBar) gEditWindowState.tabBarRect = Rect{};
}

Rect PlaceTextWindow(const TextWindow& tw, WindowPtr window) {
    const auto slot = WindowPlace(tw.kind->placeSlot);
    Rect place = GetWindowPlace(gPositionPreferences, slot);
    if (EmptyRect(&place) || !IsRectWithinADeviceRect(&place)) {
        place = tw.kind->defaultPlace();
        SetWindowPlace(gPositionPreferences, slot, place);
        MarkPlacesChanged();
    }
    if (tw.kind->floatsOverPrompter) SetWindowKeptAboveOwner(window, true);
    return PlaceWindowInsideScreens(window, place);
}

// Expects *tw.window to be set already, since both the background colour and the new view go into
// that window's port.
void SetUpTextWindow(TextWindow& tw) {
    ResetTextWindow(tw);
    {
        InTextWindow port(tw);
        const RGBColor back = tw.kind->format().backColor;
        RGBBackColor(&back);
    }
    CreateTextWindowBox(tw);
}

void TearDownTextWindow(TextWindow& tw) {
    if (*tw.text) WEDispose(*tw.text);
    *tw.text = nullptr;
    ResetTextWindow(tw);
}

bool OpenTextWindow(TextWindow& tw) {
    // A window already open is only brought to the front; its text and position stay as they are.
    if (*tw.window) {
        SelectWindow(*tw.window);
        return true;
    }
    WindowPtr window = GetNewCWindow(tw.kind->windowID, nullptr, kFirstWindowOfClass);
    if (!window) return false;
    SetWRefCon(window, tw.kind->reference);
    const Rect place = PlaceTextWindow(tw, window);
    *tw.window = window;
    *tw.device = GetMaxDevice(&place);
    // The window and device had to be stored first, because the setup reaches the window through
    // tw. The window is shown only at the end, once it has its place, its background and its view.
    SetUpTextWindow(tw);
    InstallWindowHandlers(window);
    // The window reference travels as the handler's user data, which lets one wheel handler serve
    // several windows.
    if (tw.kind->wheel)
        InstallWindowEventHandler(window, GetMouseWheelHandler(),
                                  reinterpret_cast<void*>(std::intptr_t(tw.kind->reference)));
    OpenOnMenusScreen(window);
    ShowWindow(window);
    return true;
}

// The text view goes before the window whose port it draws in. With alreadyGone the window has
// been disposed of elsewhere, so only the pointers are cleared.
void CloseTextWindow(TextWindow& tw, bool alreadyGone) {
    TearDownTextWindow(tw);
    if (*tw.window && !alreadyGone) DisposeWindow(*tw.window);
    *tw.window = nullptr;
    *tw.device = nullptr;
    // Moves the current port to the prompter, so that it is not left on the window just closed.
    if (ScrollWindow()) SetPort(GetWindowPort(ScrollWindow()));
}

bool CreateTextWindowBox(TextWindow& tw) {
    if (!*tw.window) return false;
    InTextWindow port(tw);
    // The old view is let go of and its pointer cleared before the text rect is worked out.
    // SetTextWindowTextRect then only stores the rectangle and returns, instead of laying out a
    // view about to be replaced.
    if (*tw.text) WEDispose(*tw.text);
    *tw.text = nullptr;
    tw.holdsScript = false;
    SetTextWindowTextRect(tw);
    const TextFormatBlock format = tw.kind->format();
    // The port takes the text format before the view is made in it.
    TextFont(format.font);
    TextFace(format.face);
    TextSize(format.size);
    RGBForeColor(&format.textColor);
    LongRect dest;
    // Destination and view rectangles start out equal, which puts the first line at the top of the
    // text rect, the place that currentPos 0 stands for.
    WERectToLongRect(&tw.textRect, &dest);
    WEReference we = nullptr;
    if (WENew(&dest, &dest, 0, &we) != noErr) return false;
    *tw.text = we;
    WEFeatureFlag(weFAutoScroll, 1, we);
    if (tw.kind->editable) {
        WEFeatureFlag(weFMonoStyled, 1, we);
        if (gEditOn) WEActivate(we);
    }
    return true;
}

bool FillTextWindow(TextWindow& tw, bool breakLikePrompter, std::span<const OverlayInsertion> overlays) {
    WEReference we = *tw.text;
    if (!we) return false;
    InTextWindow port(tw);
    // currentPos is zero or negative, so scrolling by its opposite brings the old text back to its
    // start before the new text replaces it.
    WEScroll(0, -tw.currentPos, we);
    tw.currentPos = 0;
    tw.fakes.clear();
    // Set again only at the very end, so each early return below leaves the view marked as not
    // holding the script.
    tw.holdsScript = false;
    // The edit window shows the script; the monitor shows what the prompter shows (capitals, looping
    // lines and all), so that its lines and offsets are the prompter's.
    Handle source =
        tw.kind->alwaysBreakLikePrompter && ScrollWEHandle ? WEGetText(ScrollWEHandle) : myTextResource;
    // With no script the view is given an empty text and the result is false. The handle is
    // disposed of here only when the view refused it.
    if (!source) {
        Handle empty = NewHandle(0);
        if (empty && WEUseText(empty, we, false) != noErr) DisposeHandle(empty);
        return false;
    }
    const Size sourceLength =
        source == myTextResource ? GetHandleSize(source) : WEGetTextLength(ScrollWEHandle);
    const std::span<const UInt8> scriptBytes(reinterpret_cast<const UInt8*>(*source), size_t(sourceLength));
    if (breakLikePrompter) {
        WEInstallCrOnlyHook(we);
        // The prompter's line starts fit only a text the same as its own.
        if (ScrollWEHandle && WEGetTextLength(ScrollWEHandle) == sourceLength)
            tw.fakes = PlanFakeReturns(scriptBytes, PrompterLineStarts());
    } else {
        WERemoveCrOnlyHook(we);
    }
    // The view's text is made whole, with its returns, before the view takes it: one layout, not one per
    // added return.
    std::vector<UInt8> bytes;
    bytes.reserve(scriptBytes.size() + tw.fakes.size());
    size_t next = 0;
    // The offsets in fakes count positions in the view, added returns included, so they are
    // compared with the bytes written so far. With a fake at 3, three script bytes are copied, a
    // return becomes byte 3 and the fourth script byte lands at 4. The inner loop allows for
    // returns in a row, such as 3 and 4.
    for (size_t i = 0; i < scriptBytes.size(); ++i) {
        while (next < tw.fakes.size() && size_t(tw.fakes[next]) == bytes.size()) {
            bytes.push_back(13);
            ++next;
        }
        bytes.push_back(scriptBytes[i]);
    }
    // Characters the prompter holds only to make room for overlay pictures are left out of the view.
    for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
        const SInt32 from = ScriptToViewOffset(tw.fakes, overlay->offset);
        if (from < 0 || size_t(from) >= bytes.size()) continue;
        const size_t to = std::min(bytes.size(), size_t(from) + size_t(std::max<SInt32>(overlay->count, 0)));
        bytes.erase(bytes.begin() + from, bytes.begin() + SInt32(to));
    }
    Handle text = nullptr;
    if (PtrToHand(bytes.data(), &text, Size(bytes.size())) != noErr || !text) return false;
    // The view keeps this handle when the call succeeds, so it is disposed of only on failure.
    if (WEUseText(text, we, false) != noErr) {
        DisposeHandle(text);
        tw.fakes.clear();
        return false;
    }
    // The script's pictures stand in the view's lines where they stand in the prompter's.
    GiveViewPictureRooms(we, tw.fakes, source != myTextResource);
    SetTextWindowSpacing(tw);
    ApplyFormat(tw);
    SetTextWindowSpacing(tw);
    const SInt16 justification = tw.kind->alwaysBreakLikePrompter
                                     ? GetPref(gThePreferences, kPrefPrompterFormat).justification
                                     : tw.kind->format().justification;
    // The lines are worked out next: measuring them now would lay the whole text out as its one line.
    const SInt16 recal = WEFeatureFlag(weFInhibitRecal, 1, we);
    WESetAlignment(SInt8(justification), we);
    WEFeatureFlag(weFInhibitRecal, recal, we);
    // Order matters from here: the line breaks are computed, the heights are measured from them,
    // the bar takes its range from the heights, and the position is read last, against those
    // limits.
    WECalText(we);
    TextWindowRecalText(tw);
    SetTextWindowScrolls(tw);
    GetTextWindowPos(tw, tw.kind->editable);
    tw.holdsScript = true;
    return true;
}

// Works out the text rect from the port, leaving out the scroll bar's column, the left inset and,
// while it shows, the tab ruler's rows. An existing view is then laid out again to the new width.
void SetTextWindowTextRect(TextWindow& tw) {
    Rect r = PortBounds(tw);
    r.right = SInt16(r.right - (kScrollBarWidth + 1));
    r.left = SInt16(r.left + tw.kind->leftInset);
    if (tw.kind->tabBar && gTabBarShowing) r.top = SInt16(r.top + kTabBarRoom);
    tw.textRect = r;
    WEReference we = *tw.text;
    if (!we) return;
    LongRect rect;
    WERectToLongRect(&r, &rect);
    LongRect dest;
    WEGetDestRect(&dest, we);
    // The dest keeps its vertical place: the text stays where it was scrolled to.
    const SInt32 shift = dest.top - rect.top;
    WESetViewRect(&rect, we);
    dest = rect;
    WEOffsetLongRect(&dest, 0, shift);
    WESetDestRect(&dest, we);
    // A new width can move every line break, so the lines come first, then the heights, the bar's
    // range and the position. An editable window may be pulled back here if the text became
    // shorter.
    WECalText(we);
    TextWindowRecalText(tw);
    SetTextWindowScrolls(tw);
    GetTextWindowPos(tw, tw.kind->editable);
    if (*tw.window) InvalWindowRect(*tw.window, &r);
}

void SetTextWindowSpacing(TextWindow& tw) {
    if (!*tw.window) return;
    InTextWindow port(tw);
    const TextFormatBlock format = tw.kind->format();
    TextFont(format.font);
    TextFace(format.face);
    TextSize(format.size);
    FontInfo info{};
    GetFontInfo(&info);
    // The port is left with font 0 at 12 points, plain, once the text font has been measured.
    TextFont(0);
    TextSize(12);
    TextFace(0);
    const SInt32 percent = tw.kind->spacingFromFormat ? format.lineSpacing : 100;
    tw.singleSpace = SInt16(info.ascent + info.descent + info.leading);
    // A font line of 20 pixels at 150 percent gives 20 * 150 / 100 = 30. The figure holds until
    // TextWindowRecalText finds a laid-out line to measure.
    tw.pixelSpace = SInt16(tw.singleSpace * percent / 100);
    if (*tw.text) WESetSpacing(percent, *tw.text);
}

void TextWindowRecalText(TextWindow& tw) {
    WEReference we = *tw.text;
    if (!we) return;
    const SInt32 lines = WECountLines(we);
    tw.textHeight = lines > 0 ? WEGetHeight(0, lines, we) : 0;
    const SInt32 first = lines > 0 ? WEGetHeight(0, 1, we) : 0;
    // The height of the first laid-out line replaces the font's estimate in both fields, so page
    // scrolling and ScrollToCharacter work with what the view really uses. An empty text keeps the
    // estimate.
    if (first > 0) tw.pixelSpace = tw.singleSpace = SInt16(first);
    const Rect bounds = PortBounds(tw);
    tw.textRectHeight = bounds.bottom - bounds.top;
    // Measured against the whole port, not the text rect: a text of 900 pixels in a port of 400
    // can move 500, while one of 300 gives -100, which other methods read as shorter than the
    // window.
    tw.extraHeight = tw.textHeight - tw.textRectHeight;
    if (tw.textHeight > kTallestText) DoAbout(kTextTooTallNotice);
}

void SetTextWindowScrolls(TextWindow& tw) {
    if (tw.extraHeight > 0) {
        tw.bar.minimum = 0;
        // The bar values are 16-bit while positions are 32-bit, so the maximum is adjusted to fit
        // and divisor records the scale. At a divisor of 2, a currentPos of -600 becomes a value
        // of 300.
        tw.bar.maximum = GetScrollAdjustedValues(tw.extraHeight, &tw.divisor);
        tw.bar.value = SInt16(-tw.currentPos / tw.divisor);
        // A page is one line less than the text rect's height, so a line from the old page stays
        // in sight on the new one.
        tw.pageScrollSize = RectHeight(tw.textRect) - tw.pixelSpace;
        tw.bar.reference = SInt32(tw.pageScrollSize / tw.divisor);
    } else {
        tw.bar = ScrollBarValues{};
        tw.divisor = 1;
    }
    DrawTextWindowScrollBar(tw);
}

// The view's destination rectangle is the authority here: currentPos is its top relative to the
// text rect's top, whatever moved the text.
void GetTextWindowPos(TextWindow& tw, bool pullBack) {
    WEReference we = *tw.text;
    if (!we) {
        tw.currentPos = 0;
        return;
    }
    LongRect dest;
    WEGetDestRect(&dest, we);
    tw.currentPos = dest.top - tw.textRect.top;
    // How far the text stands beyond its last allowed position. With extraHeight 300 and
    // currentPos -350 this is 50, and scrolling by 50 leaves -300. A negative extraHeight counts
    // as 0, so a short text returns to its start.
    const SInt32 past = -tw.currentPos - std::max<SInt32>(tw.extraHeight, 0);
    if (pullBack && tw.currentPos != 0 && past > 0) {
        InTextWindow port(tw);
        WEScroll(0, past, we);
        WEGetDestRect(&dest, we);
        tw.currentPos = dest.top - tw.textRect.top;
    }
    if (tw.extraHeight > 0) tw.bar.value = SInt16(-tw.currentPos / tw.divisor);
}

void TextWindowScrollThisMuch(TextWindow& tw, SInt32 pixels, bool clamp) {
    WEReference we = *tw.text;
    if (!we) return;
    if (clamp) {
        // A text shorter than the window does not move at all when clamped.
        if (tw.extraHeight < 0) return;
        // With extraHeight 300 and currentPos -280, a request for -50 would reach -330, so it is
        // cut to -20. Going back, the next test stops at 280, which is exactly the start.
        if (pixels < 0 && tw.currentPos + pixels < -tw.extraHeight) pixels = -tw.extraHeight - tw.currentPos;
        if (pixels > 0 && pixels > -tw.currentPos) pixels = -tw.currentPos;
    }
    if (pixels == 0) return;
    {
        InTextWindow port(tw);
        WEScroll(0, pixels, we);
    }
    tw.currentPos += pixels;
    tw.bar.value = SInt16(-tw.currentPos / tw.divisor);
    DrawTextWindowScrollBar(tw);
}

void TextWindowScrollToCharacter(TextWindow& tw, SInt32 offset, double fraction, bool fromTop) {
    WEReference we = *tw.text;
    // A negative offset is ignored, as is a call without a view or a window.
    if (!we || offset < 0 || !*tw.window) return;
    {
        InTextWindow port(tw);
        if (fromTop) {
            WEScroll(0, -tw.currentPos, we);
            tw.currentPos = 0;
        }
        LongPoint point;
        SInt16 lineHeight = 0;
        // The point is in window coordinates and already includes the present scroll, so the
        // distance worked out below is relative and needs no currentPos.
        WEGetPoint(offset, 0, &point, &lineHeight, we);
        // The line's bottom one line below the text rect's top, raised by the fraction of the line.
        const SInt32 by =
            tw.pixelSpace - (point.v + lineHeight - tw.textRect.top) - SInt32(lineHeight * fraction);
        if (by != 0) WEScroll(0, by, we);
    }
    // The scroll above is not clamped, and without pull-back a line near the end may still come to
    // the top, leaving empty room below the text.
    GetTextWindowPos(tw, false);
    DrawTextWindowScrollBar(tw);
}

SInt32 TextWindowZeroPositionCharacter(const TextWindow& tw) {
    return TextWindowMiddleCharacter(tw, tw.textRect.top);
}

SInt32 TextWindowMiddleCharacter(const TextWindow& tw, SInt16 v) {
    if (!*tw.text) return 0;
    // LongPoint takes the vertical coordinate first, as Point and Rect do.
    const LongPoint point{v, tw.textRect.left};
    SInt8 edge = 0;
    return WEGetOffset(&point, &edge, *tw.text);
}

Rect TextWindowScrollBarRect(const TextWindow& tw) {
    Rect bounds = PortBounds(tw);
    bounds.left = SInt16(bounds.right - kScrollBarWidth);
    bounds.bottom = SInt16(bounds.bottom - kScrollBarWidth);
    return bounds;
}

void DrawTextWindowScrollBar(TextWindow& tw) {
    if (!*tw.window) return;
    const Rect place = TextWindowScrollBarRect(tw);
    // A window too low for three scroll bar widths gets no bar drawn.
    if (place.bottom - place.top < 3 * kScrollBarWidth) return;
    MyScrollControl& bar = tw.barControl;
    // The control is placed again only when its rectangle or window changed; other redraws just
    // update its values.
    if (!EqualRect(&place, &bar.bar) || bar.window != *tw.window) {
        bar.window = *tw.window;
        PlaceMyScrollControl(&bar, place);
    }
    bar.minimum = 0;
    // This control works in doubles and takes plain pixels, unlike tw.bar, whose 16-bit values are
    // scaled by divisor.
    bar.maximum = tw.extraHeight > 0 ? double(tw.extraHeight) : 0.0;
    bar.value = -double(tw.currentPos);
    RecalMyScrollControl(&bar, false, kScrollBarNormal, nullptr);
    UpdateMyScrollControl(&bar, kScrollBarNormal);
}

void UpdateTextWindow(TextWindow& tw) {
    if (!*tw.window) return;
    InTextWindow port(tw);
    const RGBColor back = tw.kind->format().backColor;
    RGBBackColor(&back);
    const Rect bounds = PortBounds(tw);
    // The strip along the bottom and the room beside the text.
    Rect strip = bounds;
    strip.top = SInt16(bounds.bottom - kScrollBarWidth);
    EraseRect(&strip);
    Rect side = bounds;
    side.right = tw.textRect.left;
    EraseRect(&side);
    // Without the tab ruler the text rect starts at the port's top, so this rectangle is empty and
    // erases nothing.
    Rect above = bounds;
    above.right = SInt16(bounds.right - (kScrollBarWidth + 1));
    above.bottom = tw.textRect.top;
    EraseRect(&above);
    if (*tw.text) WEUpdate(nullptr, *tw.text);
    DrawTextWindowScrollBar(tw);
    if (tw.kind->tabBar) {
        // The shared rectangle is refreshed at each update, so it follows resizes and becomes
        // empty when the tab bar is hidden.
        gEditWindowState.tabBarRect = TextWindowTabBarRect(tw);
        if (!EmptyRect(&gEditWindowState.tabBarRect))
            DrawTabRuler(gEditWindowState.tabBarRect, tw.textRect.right);
    }
}

void SaveTextWindowPositionAndReset(TextWindow& tw) {
    if (!*tw.window || tw.savePositionCount != 0) return SysBeep(10);
    tw.savePositionCount = 1;
    {
        InTextWindow port(tw);
        // The clip is emptied before anything scrolls, so neither this jump to the start nor the
        // layout done until the restore shows. If no region could be allocated, savedClip stays
        // null and the restore opens the clip to the whole port instead.
        tw.savedClip = NewRgn();
        if (tw.savedClip) GetClip(tw.savedClip);
        const Rect nothing{};
        ClipRect(&nothing);
    }
    // Read before the scroll below, after which it would give the first character of the text.
    tw.savedOffset = TextWindowZeroPositionCharacter(tw);
    if (*tw.text) {
        InTextWindow port(tw);
        WEScroll(0, -tw.currentPos, *tw.text);
    }
    tw.currentPos = 0;
}

void RestoreTextWindowPosition(TextWindow& tw) {
    if (tw.savePositionCount != 1) return SysBeep(10);
    tw.savePositionCount = 0;
    if (!*tw.window) return; // closed meanwhile: its port and clip went with it
    // The clip is still empty at this point, so the way back is not drawn; UpdateTextWindow paints
    // the result once at the end.
    TextWindowScrollToCharacter(tw, tw.savedOffset, 0, true);
    {
        InTextWindow port(tw);
        if (tw.savedClip) {
            SetClip(tw.savedClip);
            DisposeRgn(tw.savedClip);
        } else {
            const Rect bounds = PortBounds(tw);
            ClipRect(&bounds);
        }
        tw.savedClip = nullptr;
        // A text shorter than the window leaves rows below it that the redraw does not cover.
        if (tw.extraHeight < 0) {
            const Rect bounds = PortBounds(tw);
            EraseRect(&bounds);
        }
    }
    UpdateTextWindow(tw);
}

Rect TextWindowTabBarRect(const TextWindow& tw) {
    // The sides come from textRect, so SetTextWindowTextRect must have run for the present window
    // size.
    if (!tw.kind->tabBar || !gTabBarShowing || !*tw.window) return Rect{};
    const Rect bounds = PortBounds(tw);
    return Rect{bounds.top, tw.textRect.left, SInt16(bounds.top + kTabBarHeight), tw.textRect.right};
}

void NewTextWindowSize(TextWindow& tw) {
    if (!*tw.window) return;
    // The character is noted while the old layout still stands, because the pixel position means
    // nothing once the lines wrap to a new width.
    const SInt32 top = TextWindowZeroPositionCharacter(tw);
    if (*tw.text) {
        InTextWindow port(tw);
        WEScroll(0, -tw.currentPos, *tw.text);
        tw.currentPos = 0;
    }
    // A blank control no longer matches its rectangle, which makes DrawTextWindowScrollBar place
    // it afresh.
    tw.barControl = MyScrollControl{};
    CreateTextWindowBox(tw);
    FillTextWindow(tw, tw.kind->alwaysBreakLikePrompter ||
                           GetPref(gThePreferences, kPrefEditFollowsPrompterLines) != 0);
    // The refilled view already stands at its start, so there is no need to scroll there first.
    TextWindowScrollToCharacter(tw, top, 0, false);
    UpdateTextWindow(tw);
}

void KeepFakeReturnsInStep(TextWindow& tw) {
    WEReference we = *tw.text;
    if (!we || !ScrollWEHandle || gScrollingInAllCAPS) return;
    Handle view = WEGetText(we);
    Handle script = WEGetText(ScrollWEHandle);
    if (!view || !script) return;
    // These spans point straight into the two handles' blocks, so no call that can move memory may
    // come between here and their last use.
    const std::span<const UInt8> viewBytes(reinterpret_cast<const UInt8*>(*view),
                                           size_t(WEGetTextLength(we)));
    const std::span<const UInt8> scriptBytes(reinterpret_cast<const UInt8*>(*script),
                                             size_t(WEGetTextLength(ScrollWEHandle)));
    // The list is right when it names as many returns as the view has to spare, each on a return.
    bool inStep = viewBytes.size() == scriptBytes.size() + tw.fakes.size();
    for (size_t i = 0; inStep && i < tw.fakes.size(); ++i)
        inStep = tw.fakes[i] >= 0 && size_t(tw.fakes[i]) < viewBytes.size() &&
                 viewBytes[size_t(tw.fakes[i])] == 13 && (i == 0 || tw.fakes[i] > tw.fakes[i - 1]);
    if (inStep) return;
    FindFakeReturns(viewBytes, scriptBytes, &tw.fakes);
}
