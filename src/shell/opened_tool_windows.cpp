// Placing the tool windows a command opens, and keeping the edit window in front of the prompter.
#include "shell/opened_tool_windows.h"

#include "foundation/usable_areas.h"
#include "foundation/window_placement.h"
#include "foundation/window_registry.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/own_menu_bar.h"
#include "platform/screens.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_window_spots.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/show_state.h"
#include "textengine/text_engine.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The smallest frame the edit window is made to stand clear of the talent's lines.
constexpr int kLeastEditWidth = 320;
constexpr int kLeastEditHeight = 200;

WindowPtr ShownWindow(WindowReference reference) {
    WindowPtr window = GetWindowByReference(reference, true);
    return window && IsWindowVisible(window) ? window : nullptr;
}

Rect FrameOf(WindowPtr window) {
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    const Rect m = GetWindowFrameMargins(window);
    return Rect{SInt16(content.top - m.top), SInt16(content.left - m.left), SInt16(content.bottom + m.bottom),
                SInt16(content.right + m.right)};
}

long Overlap(const Rect& a, const Rect& b) {
    const long w = std::min<int>(a.right, b.right) - std::max<int>(a.left, b.left);
    const long h = std::min<int>(a.bottom, b.bottom) - std::max<int>(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The usable area the frame overlaps most, the first one when it overlaps none. While the prompter covers
// the talent's screen and the menus stand in their own window on another, the operator's, every window
// opens on the operator's: the area of the menus' screen, below them.
Rect AreaOf(WindowPtr window, const Rect& frame) {
    const std::vector<Rect> areas = UsableAreasFor(window);
    if (areas.empty()) return frame;
    Rect menus{};
    if (gShow.fullScreen && GetMenuBarOwnWindowFrame(&menus)) {
        const Rect screen = GetDeviceBounds(GetMaxDevice(&menus));
        for (const Rect& area : areas)
            if (Overlap(area, screen) > 0) return area;
    }
    const Rect* best = &areas.front();
    long most = 0;
    for (const Rect& area : areas)
        if (const long shared = Overlap(frame, area); shared > most) {
            most = shared;
            best = &area;
        }
    return *best;
}

// The columns the prompter's lines take, from the view's left edge: those shown and two screens more.
bool WordColumns(int* from, int* to) {
    WEReference text = ScrollWEHandle;
    if (!text) return false;
    SInt32 firstLine = 0, lastLine = 0, firstOffset = 0, lastOffset = 0;
    if (WEFindVisibleLines(text, &firstLine, &lastLine, &firstOffset, &lastOffset) != noErr) return false;
    const SInt32 lines = WECountLines(text);
    lastLine = std::min<SInt32>(lines - 1, lastLine + 2 * (lastLine - firstLine + 1));
    LongRect view{};
    WEGetViewRect(&view, text);
    bool any = false;
    for (SInt32 line = std::max<SInt32>(0, firstLine); line <= lastLine; ++line) {
        SInt32 start = 0, end = 0;
        WEGetLineRange(line, &start, &end, text);
        if (end <= start) continue;
        LongPoint left{}, right{};
        SInt16 height = 0;
        WEGetPoint(start, 0, &left, &height, text);
        WEGetPoint(end - 1, 0, &right, &height, text);
        const int a = int(std::min(left.h, right.h) - view.left),
                  b = int(std::max(left.h, right.h) - view.left);
        if (b <= a) continue;
        *from = any ? std::min(*from, a) : a;
        *to = any ? std::max(*to, b) : b;
        any = true;
    }
    return any;
}

// Whether the edit window is the document the user works in and stands shown.
bool EditWindowInFront() {
    return RegisteredWindowPtr(kEditWindowReference) &&
           gDocumentInFront == RegisteredWindowPtr(kEditWindowReference) &&
           IsWindowVisible(RegisteredWindowPtr(kEditWindowReference)) && ScrollWindow();
}

// The selected words of the prompter's script where they show on the screen (global coordinates): from the
// first selected character's line to the last one's, the whole width of the text between two lines; empty
// without a selection, while it lies out of sight, and while the script is prompted.
Rect SelectionOnScreen() {
    WEReference text = ScrollWEHandle;
    if (!text || !ScrollWindow() || gShow.mode != kScrollOff || !IsWindowVisible(ScrollWindow())) return {};
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, text);
    if (end <= start) return {};
    LongPoint first{}, last{};
    SInt16 firstHeight = 0, lastHeight = 0;
    WEGetPoint(start, 0, &first, &firstHeight, text);
    WEGetPoint(end - 1, 0, &last, &lastHeight, text);
    LongRect view{};
    WEGetViewRect(&view, text);
    const bool oneLine = first.v == last.v;
    const long left = oneLine ? std::min(first.h, last.h) : view.left;
    // The last character's right side: a character's width past its left.
    const long right = oneLine ? std::max(first.h, last.h) + std::max<int>(lastHeight / 2, 1) : view.right;
    const long top = std::max<long>(first.v, view.top);
    const long bottom = std::min<long>(last.v + lastHeight, view.bottom);
    if (bottom <= top || right <= left) return {};
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    const auto side = [](long v) { return SInt16(std::clamp<long>(v, -32000, 32000)); };
    return Rect{side(content.top + top), side(content.left + left), side(content.top + bottom),
                side(content.left + right)};
}

// The row of the cue on the screen (global coordinates).
int CueRowOnScreen() {
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    const bool flipped = GetPref(gThePreferences, kPrefFlip) != 0;
    return content.top + (flipped ? gScrollTextRect.bottom - GetCueScrollRectPosition()
                                  : gScrollTextRect.top + GetCueScrollRectPosition());
}

// The line at the cue, within the talent's lines (words): the band two lines high from a line before the
// cue's row (after it when the output is flipped), where it may stand, which a window never covers; empty
// while the output is turned.
Rect CueLineIn(const Rect& words) {
    if (EmptyRect(&words) || GetPref(gThePreferences, kPrefRotation) != 0) return {};
    const int line = std::max<int>(gScrollPixelSpace, 1);
    const int cue = CueRowOnScreen();
    Rect band = words;
    if (GetPref(gThePreferences, kPrefFlip) != 0) {
        band.bottom = SInt16(std::clamp<int>(cue + line, words.top, words.bottom));
        band.top = SInt16(std::max<int>(words.top, band.bottom - 2 * line));
    } else {
        band.top = SInt16(std::clamp<int>(cue - line, words.top, words.bottom));
        band.bottom = SInt16(std::min<int>(words.bottom, band.top + 2 * line));
    }
    return band.bottom > band.top ? band : Rect{};
}

bool OverAnother(const Rect& frame, const std::vector<Rect>& others) {
    return std::any_of(others.begin(), others.end(),
                       [&](const Rect& other) { return Overlap(frame, other) > 0; });
}

} // namespace

Rect PrompterWordsOnScreen() {
    if (!ScrollWindow() || gShow.mode == kScrollOff || !IsWindowVisible(ScrollWindow())) return {};
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    Rect words = gScrollTextRect;
    int from = 0, to = 0;
    if (GetPref(gThePreferences, kPrefRotation) == 0 && WordColumns(&from, &to)) {
        const bool mirrored = GetPref(gThePreferences, kPrefMirror) != 0;
        const int left = mirrored ? gScrollTextRect.right - to : gScrollTextRect.left + from;
        const int right = mirrored ? gScrollTextRect.right - from : gScrollTextRect.left + to;
        words.left = SInt16(std::clamp<int>(left, gScrollTextRect.left, gScrollTextRect.right));
        words.right = SInt16(std::clamp<int>(right, gScrollTextRect.left, gScrollTextRect.right));
    }
    OffsetRect(&words, content.left, content.top);
    return words;
}

Rect PrompterWordsFromCueOnScreen() {
    Rect words = PrompterWordsOnScreen();
    if (EmptyRect(&words) || GetPref(gThePreferences, kPrefRotation) != 0) return words;
    // The line at the cue may stand a whole line above the cue's row (below it when the output is flipped).
    const int line = std::max<int>(gScrollPixelSpace, 1);
    const bool flipped = GetPref(gThePreferences, kPrefFlip) != 0;
    const int cue = CueRowOnScreen();
    if (flipped)
        words.bottom = SInt16(std::clamp<int>(cue + line, words.top, words.bottom));
    else
        words.top = SInt16(std::clamp<int>(cue - line, words.top, words.bottom));
    return words;
}

namespace {

// The frames of the shown tool windows but `window`, the front one first.
std::vector<Rect> OtherToolWindowFrames(WindowPtr window) {
    std::vector<Rect> others;
    for (WindowPtr other = GetNextWindow(nullptr); other; other = GetNextWindow(other)) {
        if (other == window || !IsWindowVisible(other)) continue;
        const WindowEntry* entry = RegisteredWindowOf(other);
        if (entry && entry->placement != WindowPlacement::kAsOpened) others.push_back(FrameOf(other));
    }
    return others;
}

// The prompter's title bar and the menu bar below it, which the operator reaches for (global coordinates):
// empty while the prompter shows neither (full screen) or is hidden.
Rect PrompterBarsOnScreen() {
    if (!ScrollWindow() || !IsWindowVisible(ScrollWindow())) return {};
    Rect content{};
    GetWindowBounds(ScrollWindow(), kWindowContentRgn, &content);
    const Rect frame = FrameOf(ScrollWindow());
    if (content.top <= frame.top) return {};
    return Rect{frame.top, frame.left, content.top, frame.right};
}

// The frame a window standing at `frame` takes in the area, clear of the talent's lines (words, those still
// to be read fromCue, the line at the cue cueLine) and of the other windows where the area has room: see
// ChooseToolWindowFrame. With mayShrink it may be made smaller (no smaller than the least edit window
// size); titleBar is the height of its title bar.
Rect FrameClearOfLines(const Rect& frame, const std::vector<Rect>& others, const Rect& area,
                       const Rect& words, const Rect& fromCue, const Rect& cueLine, bool mayShrink,
                       bool anySize, int titleBar) {
    Rect chosen = mayShrink ? ChooseToolWindowFrame(frame, others, area, words, kLeastEditWidth,
                                                    kLeastEditHeight, fromCue)
                            : ChooseToolWindowFrame(frame, others, area, words, fromCue);
    // No room clear of the lines still to be read: the window stands where it covers none of the line at
    // the cue and no other window but for its title bar over another's edge, and the least of the lines;
    // a window whose contents take any size (the edit window, the scroll monitor, the colour chart) there
    // at no more than half the area across and a third of it down, leaving room for the others.
    if (!EmptyRect(&cueLine) && Overlap(chosen, fromCue) > 0) {
        Point size{SInt16(chosen.bottom - chosen.top), SInt16(chosen.right - chosen.left)};
        if (mayShrink || anySize) {
            size.v = SInt16(std::max<int>(std::min<int>(size.v, (area.bottom - area.top) / 3),
                                          std::min<int>(size.v, kLeastEditHeight)));
            size.h = SInt16(std::max<int>(std::min<int>(size.h, (area.right - area.left) / 2),
                                          std::min<int>(size.h, kLeastEditWidth)));
        }
        if (const std::optional<Rect> place = LastResortFrame(size, others, area, fromCue, cueLine, titleBar,
                                                              Point{chosen.top, chosen.left}))
            chosen = *place;
    }
    return chosen;
}

// The height allowed for a question's title bar, and the thickness for its other borders (a window manager
// may give a window a grip along its bottom), which the window manager adds once it is shown: the question
// is placed by its whole frame, so that its bottom border does not reach over a window below it.
constexpr int kQuestionTitleBar = 30;
constexpr int kQuestionBorder = 8;

} // namespace

Rect PlaceQuestion(const Rect& centred) {
    const Rect words = PrompterWordsOnScreen();
    if (EmptyRect(&words)) return centred;
    const Rect fromCue = PrompterWordsFromCueOnScreen();
    const Rect frame{SInt16(centred.top - kQuestionTitleBar), SInt16(centred.left - kQuestionBorder),
                     SInt16(centred.bottom + kQuestionBorder), SInt16(centred.right + kQuestionBorder)};
    const std::vector<Rect> others = OtherToolWindowFrames(nullptr);
    const Rect area = AreaOf(nullptr, frame);
    const Rect chosen = FrameClearOfLines(frame, others, area, words, fromCue, CueLineIn(fromCue), false,
                                          false, kQuestionTitleBar);
    return Rect{SInt16(chosen.top + kQuestionTitleBar), SInt16(chosen.left + kQuestionBorder),
                SInt16(chosen.bottom - kQuestionBorder), SInt16(chosen.right - kQuestionBorder)};
}

void PlaceShownToolWindows(const WindowReference* shown, size_t count) {
    std::vector<WindowPtr> opened;
    for (size_t n = 0; n < count; ++n)
        if (WindowPtr window = ShownWindow(shown[n])) opened.push_back(window);
    if (opened.empty()) return;
    // The edit window the user worked in comes back in front of the prompter the menu bar brought forward.
    if (EditWindowInFront()) SelectWindow(RegisteredWindowPtr(kEditWindowReference));
    const Rect words = PrompterWordsOnScreen();
    const Rect fromCue = PrompterWordsFromCueOnScreen();
    const Rect selected = SelectionOnScreen();
    const Rect cueLine = CueLineIn(fromCue);
    bool keepPrompter = false;
    const Rect bars = PrompterBarsOnScreen();
    Rect menus{};
    const bool menusApart = GetMenuBarOwnWindowFrame(&menus);
    for (WindowPtr window : opened) {
        // A window stands clear of the prompter's title and menu bar, and of the menus' own window, as of
        // another window where there is room.
        std::vector<Rect> others = OtherToolWindowFrames(window);
        if (!EmptyRect(&bars)) others.push_back(bars);
        if (menusApart) others.push_back(menus);
        const Rect frame = FrameOf(window);
        const Rect area = AreaOf(window, frame);
        // The edit window, a second view of the script, may be made smaller to stand clear of the talent's
        // lines, and so may the scroll monitor, the operator's view of the same lines; a tool window keeps
        // the size its contents are laid out for.
        const bool mayShrink = window == RegisteredWindowPtr(kEditWindowReference) ||
                               window == RegisteredWindowPtr(kScrollMonitorWindowReference);
        Rect chosen = FrameClearOfLines(frame, others, area, words, fromCue, cueLine, mayShrink,
                                        window == RegisteredWindowPtr(kColorChartWindowReference),
                                        GetWindowFrameMargins(window).top);
        // While the script is edited, a window opens over neither the words selected in it nor another tool
        // window where the screen has room: the hypertext window, made for the selected words, stands beside
        // them (below them, else as near as there is room), any other at the clear place nearest the right
        // side of the screen at the height it opened at.
        if (EmptyRect(&words)) {
            const bool forWords = !EmptyRect(&selected) && RegisteredWindowOf(window) &&
                                  RegisteredWindowOf(window)->reference == kHypertextWindowReference;
            if (Overlap(chosen, selected) > 0 || OverAnother(chosen, others)) {
                // Any other window goes toward the right side, away from where the script's lines begin.
                const Point near = forWords
                                       ? Point{SInt16(selected.bottom + kClearOfTextGap), selected.left}
                                       : Point{chosen.top, SInt16(area.right - (chosen.right - chosen.left))};
                if (const std::optional<Rect> clear = NearestClearFrame(chosen, others, area, selected, near))
                    chosen = *clear;
            }
        }
        if (chosen.top != frame.top || chosen.left != frame.left || chosen.bottom != frame.bottom ||
            chosen.right != frame.right) {
            const Rect m = GetWindowFrameMargins(window);
            const Rect content{SInt16(chosen.top + m.top), SInt16(chosen.left + m.left),
                               SInt16(chosen.bottom - m.bottom), SInt16(chosen.right - m.right)};
            const Rect placed = PlaceWindowInsideScreens(window, content);
            // Its remembered place is where it now stands, which the end of scrolling puts it back at.
            const WindowEntry* entry = RegisteredWindowOf(window);
            if (entry && entry->place != 0) {
                SetWindowPlace(gPositionPreferences, WindowPlace(entry->place), placed);
                MarkPlacesChanged();
            }
        }
        // The scroll monitor on the operator's monitor is a view of the show: the keys stay with the prompter
        // full screen on the talent's, which they pace.
        if (gShow.mode != kScrollOff && gShow.fullScreen &&
            window == RegisteredWindowPtr(kScrollMonitorWindowReference))
            keepPrompter = ScrollWindow() != nullptr;
        else
            SelectWindow(window);
    }
    if (keepPrompter) {
        GiveKeysTo(kPrompterWindowReference);
        SelectWindow(ScrollWindow());
    }
}

void NoteDocumentActivated(WindowPtr window) {
    if (!window || (window != ScrollWindow() && window != RegisteredWindowPtr(kEditWindowReference))) return;
    if (window == ScrollWindow()) {
        Point mouse{};
        GetGlobalMouse(&mouse);
        if (IsPointOnMenuBar(mouse)) return;
    }
    gDocumentInFront = window;
}

// The window manager raised the prompter at the press on its menu bar: the edit window the user works in goes
// back in front of it, with the keys unless the press opened a menu (which has them until it closes, and
// hands them back to the edit window then). Only a real press does this: the prompter raised by the keyboard
// while the pointer rests on the bar keeps the front.
void MenuBarPressed() {
    if (!EditWindowInFront()) return;
    if (IsMenuBarMenuOpen()) {
        gEditWindowBackAfterMenu = true;
        if (FrontNonFloatingWindow() != RegisteredWindowPtr(kEditWindowReference))
            BringToFront(RegisteredWindowPtr(kEditWindowReference));
    } else if (FrontNonFloatingWindow() != RegisteredWindowPtr(kEditWindowReference)) {
        SelectWindow(RegisteredWindowPtr(kEditWindowReference));
    }
}

// The menu a press on the bar opened over the edit window has closed, and the command chosen from it (if
// any) has run. The window manager gave the prompter the keys at the press and raises it as the menu lets
// go of them: the edit window takes both back, unless the command brought another window forward (the
// prompter for a show, a tool window, the prompter by Windows > Prompter) or closed the edit window.
void MenuBarMenuClosed() {
    const bool back = gEditWindowBackAfterMenu;
    gEditWindowBackAfterMenu = false;
    if (back && EditWindowInFront() && FrontWindow() == RegisteredWindowPtr(kEditWindowReference))
        SelectWindow(RegisteredWindowPtr(kEditWindowReference));
}

void NoteDocumentBroughtForward(WindowPtr window) {
    if (window && (window == ScrollWindow() || window == RegisteredWindowPtr(kEditWindowReference)))
        gDocumentInFront = window;
}
