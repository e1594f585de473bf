// The scroll monitor: a small window showing the script line for line as the prompter lays it out,
// unmirrored and in its own format, following the prompter's reading position while the text scrolls, with
// an arrow in a column at its left beside the line at the prompter's cue: the line the talent reads.
#include "scroll/edit_window.h"

#include "foundation/program_strings.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/drawing.h"
#include "platform/own_menu_bar.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/cue_marker.h"
#include "scroll/paused_hint.h"
#include "scroll/prompter_side.h"
#include "scroll/prompter_window.h"
#include "scroll/screen_changes.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/handed_files.h"
#include "session/overlay_room.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/show_state.h"
#include "session/tool_window_behind.h"
#include "session/tool_window_opening.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The column at the monitor's left where the arrow stands, and the arrow's height.
constexpr SInt16 kCueColumn = 18;
constexpr SInt16 kArrowHeight = 13;
constexpr RGBColor kArrowColor{0xFFFF, 0, 0};

// A window near the main screen's top-left corner, below the prompter's menu bar (the prompter may show
// it at its top while the menu bar of the desktop is hidden), large enough to read a dozen lines of the
// script at a glance. While the prompter covers the screen its bar is hidden: the monitor still opens below
// the bar as it stands again once full screen ends, at the top of the prompter's own place.
Rect DefaultMonitorPlace() {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    SInt16 below = std::max<SInt16>(SInt16(screen.top + GetMenuBarHeight()), GetMenuBarBottom());
    const Rect prompter = GetWindowPlace(gPositionPreferences, kPlacePrompter);
    if (gShow.fullScreen && !EmptyRect(&prompter) && GetMaxDevice(&prompter) == GetMainDevice())
        below = std::max(below, prompter.top);
    const SInt16 top = SInt16(below + 32);
    return Rect{top, SInt16(screen.left + 10), SInt16(top + 420), SInt16(screen.left + 570)};
}

} // namespace

namespace {

// What waits for the show's end as a line of its own: the notes' " - " before it left off, the first letter a
// capital.
std::string NoteLine(const std::string& notes) {
    std::string line = notes.rfind(" - ", 0) == 0 ? notes.substr(3) : notes;
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z') line[0] = char(line[0] - 'a' + 'A');
    return line;
}

} // namespace

// The monitor's title names the script it shows, so that the operator sees which one is on air.
void TitleScrollMonitor() {
    // Without the monitor the menus' own window says what waits for the show's end: it stands on the
    // operator's screen while the prompter covers the talent's, the prompter's title out of sight there.
    const std::string waiting = gShow.mode ? HandedFilesNote() + HeldMessageNote() : std::string();
    SetMenuBarOwnWindowNote(gScrollMonitorState.opened.window ? std::string() : NoteLine(waiting));
    if (!gScrollMonitorState.opened.window) return;
    Str255 base;
    GetOrvalisString(kWindowNamesList, kScrollMonitorWindowName, base);
    std::string title(PStringView(base));
    const std::string name = Utf8ToMacRoman(gDocument.outName);
    if (!name.empty()) title += " - " + name;
    // While the text waits paused the operator's view says so, in place of a note on the talent's page.
    Str255 note;
    if (PausedHintWords(note)) title += " - " + std::string(PStringView(note));
    // So do the files waiting for the show's end and the message held back until then: on two monitors
    // this is where the operator looks, the prompter's title standing out of sight on the talent's.
    title += Utf8ToMacRoman(waiting);
    Str255 shown;
    SetPString(shown, title.substr(0, 255));
    SetWTitle(gScrollMonitorState.opened.window, shown);
}

namespace {

TextFormatBlock MonitorFormat() {
    return GetPref(gThePreferences, kPrefScrollMonitorFormat);
}

} // namespace

const TextWindowKind kMonitorKind{kScrollMonitorWindowID,
                                  kScrollMonitorWindowReference,
                                  kPlaceScrollMonitor,
                                  DefaultMonitorPlace,
                                  MonitorFormat,
                                  kCueColumn,
                                  false,
                                  false,
                                  true,
                                  false,
                                  false,
                                  true};

namespace {

// The monitor's rows of the line at the prompter's cue, in the monitor's port: empty when the monitor holds
// no such line.
Rect MonitorCueLine() {
    if (!ScrollMonitorWEHandle || !ScrollWEHandle) return Rect{};
    const SInt32 cue = SetRealScrollMonitorPosition(GetScrollCuePositionCharacter(nullptr));
    if (cue < 0 || cue > WEGetTextLength(ScrollMonitorWEHandle)) return Rect{};
    LongPoint place;
    SInt16 height = 0;
    WEGetPoint(cue, 0, &place, &height, ScrollMonitorWEHandle);
    if (height <= 0 || place.v < -32000 || place.v > 32000) return Rect{};
    const Rect& text = gScrollMonitorState.view.textRect;
    return Rect{SInt16(place.v), text.left, SInt16(place.v + height), text.right};
}

// Draws one row of the arrow, from h to h + reach.
void ArrowRow(SInt16 h, SInt16 v, SInt16 reach) {
    MoveTo(h, v);
    LineTo(SInt16(h + reach), v);
}

// The arrow pointing right at the row `middle`, in the column.
void DrawArrowAtLine(const Rect& column, SInt16 middle) {
    const SInt16 half = kArrowHeight / 2, left = SInt16(column.left + 3), width = SInt16(kCueColumn - 6);
    for (SInt16 row = -half; row <= half; ++row)
        ArrowRow(left, SInt16(middle + row), SInt16(width * (half - std::abs(row)) / half));
}

// The arrow at the column's bottom edge pointing down (or at its top edge pointing up), to the line at the
// cue that lies past that edge: a short stem and a head whose point stands 2 pixels inside the edge.
void DrawArrowPastEdge(const Rect& column, bool below) {
    const SInt16 middle = SInt16(column.left + kCueColumn / 2), headRows = kArrowHeight / 2 + 1;
    const SInt16 stemRows = 5, step = below ? SInt16(-1) : SInt16(1);
    const SInt16 tip = below ? SInt16(column.bottom - 3) : SInt16(column.top + 2);
    for (SInt16 row = 0; row < headRows; ++row)
        ArrowRow(SInt16(middle - row), SInt16(tip + step * row), SInt16(2 * row));
    for (SInt16 row = 0; row < stemRows; ++row)
        ArrowRow(SInt16(middle - 1), SInt16(tip + step * (headRows + row)), 2);
}

// Draws the cue column afresh: the arrow, pointing right, at the middle of the line at the cue. The monitor
// keeps the prompter's top line at its own top, so a cue low on a tall prompter can lie past the monitor's
// bottom: the arrow then points down from the column's bottom edge, telling the operator that the talent
// reads further on (and up from its top edge for a line above it).
void DrawMonitorCue() {
    if (!gScrollMonitorState.opened.window) return;
    GrafPtr saved;
    GetPort(&saved);
    SetPort(GetWindowPort(gScrollMonitorState.opened.window));
    const RGBColor back = MonitorFormat().backColor;
    RGBBackColor(&back);
    const Rect& text = gScrollMonitorState.view.textRect;
    const Rect column{text.top, SInt16(text.left - kCueColumn), text.bottom, text.left};
    EraseRect(&column);
    const Rect line = MonitorCueLine();
    if (!EmptyRect(&line) && !EmptyRect(&column)) {
        RGBForeColor(&kArrowColor);
        PenSize(1, 1);
        const SInt16 middle = SInt16((line.top + line.bottom) / 2);
        if (middle >= text.bottom)
            DrawArrowPastEdge(column, true);
        else if (middle < text.top)
            DrawArrowPastEdge(column, false);
        else
            DrawArrowAtLine(column, middle);
        const RGBColor black{0, 0, 0};
        RGBForeColor(&black);
    }
    QDFlushPortBuffer(GetWindowPort(gScrollMonitorState.opened.window), nullptr);
    SetPort(saved);
}

} // namespace

void PrompterSide::OpenScrollMonitorWindow() {
    OpenToolWindow(kScrollMonitorWindowReference);
    // A paused note already on the talent's page goes to the monitor's title.
    if (gScrollMonitorState.opened.window) RemovePausedHint();
}

// Its remembered place. During a full-screen show with a monitor left free, where the menus stand in their
// own window, it is moved to that monitor before it is shown as every tool window is (OpenOnMenusScreen), so
// that it is never drawn, even for a moment, over the talent's lines.
Rect ScrollMonitorPlace(WindowPtr window) {
    return PlaceTextWindow(gScrollMonitorState.view, window);
}

bool SetUpScrollMonitorWindow(WindowPtr) {
    SetUpTextWindow(gScrollMonitorState.view);
    return true;
}

void PrompterSide::CloseScrollMonitorWindow(SInt16 flag) {
    CloseToolWindow(kScrollMonitorWindowReference, flag != 0);
    // What its title said goes to the menus' window.
    TitleScrollMonitor();
}

void TearDownScrollMonitorWindow() {
    TearDownTextWindow(gScrollMonitorState.view);
}

bool PrompterSide::PutScrollMonitorTextInBox() {
    TitleScrollMonitor();
    if (!FillTextWindow(gScrollMonitorState.view, true, gAAAAddedForOverlays)) return false;
    SyncScrollMonitorToScroll();
    UpdateScrollMonitorWindow();
    return true;
}

void UpdateScrollMonitorWindow() {
    UpdateTextWindow(gScrollMonitorState.view);
    DrawMonitorCue();
}

void NewScrollMonitorWindowSize(SInt16, SInt16) {
    NewTextWindowSize(gScrollMonitorState.view);
    SyncScrollMonitorToScroll();
}

void PrompterSide::SetScrollMonitorWindowColor() {
    if (!gScrollMonitorState.opened.window || !ScrollMonitorWEHandle) return;
    NewTextWindowSize(gScrollMonitorState.view);
    if (gShow.mode) SyncScrollMonitorToScroll();
}

SInt32 GetRealScrollMonitorPosition(SInt32 monitorOffset) {
    return ViewToScriptOffset(gScrollMonitorState.view.fakes, monitorOffset);
}

SInt32 SetRealScrollMonitorPosition(SInt32 prompterOffset) {
    return PrompterToMonitorOffset(gScrollMonitorState.view.fakes, gAAAAddedForOverlays, prompterOffset);
}

void ScrollMonitorScrollToCharacter(SInt32 offset, double fraction) {
    TextWindowScrollToCharacter(gScrollMonitorState.view, offset, fraction, false);
}

// Scrolled by the operator, the monitor moves its lines and not the arrow's column: the arrow is drawn
// again for where the line at the cue now stands.
void ScrollMonitorScrollThisMuch(SInt32 pixels) {
    TextWindowScrollThisMuch(gScrollMonitorState.view, pixels, false);
    DrawMonitorCue();
}

// Called on every real move of the prompter: a few line lookups, nothing allocated.
void SyncScrollMonitorToScroll() {
    if (!gScrollMonitorState.opened.window || !ScrollMonitorWEHandle || !ScrollWEHandle) return;
    const SInt32 top = GetScrollZeroPositionCharacter();
    const double fraction = GetScrollZeroPositionInLine(top);
    ScrollMonitorScrollToCharacter(SetRealScrollMonitorPosition(top), fraction);
    DrawMonitorCue();
}

void OpenScrollMonitorIfUsed() {
    if (!GetPref(gThePreferences, kPrefUseScrollMonitor)) return;
    // With the prompter full screen and a monitor left free, the operator's view opens there.
    const bool operatorsMonitor =
        gShow.mode && gShow.fullScreen && OperatorScreen(gShow.fullScreenCovers) != nullptr;
    if (operatorsMonitor) {
        // On the operator's monitor it is made behind the prompter, which keeps the keys the show is paced
        // by.
        OpenToolWindowBehindFront(kScrollMonitorWindowReference);
        if (gScrollMonitorState.opened.window) RemovePausedHint();
    } else {
        OpenScrollMonitorWindow();
    }
    PutScrollMonitorTextInBox();
    // The prompter keeps the keys and the front place while it scrolls.
    if (ScrollWindow()) {
        GiveKeysTo(kPrompterWindowReference);
        SelectWindow(ScrollWindow());
    }
}

void ToggleScrollMonitorShortcut() {
    if (gScrollMonitorState.opened.window) {
        CloseScrollMonitorWindow(0);
        ChangePref(kPrefUseScrollMonitor, 0);
        return;
    }
    // In edit mode too it shows the script as the prompter lays it out, from the prompter's top line.
    ChangePref(kPrefUseScrollMonitor, 1);
    OpenScrollMonitorWindow();
    PutScrollMonitorTextInBox();
}

void ScrollMonitorClick(Point point) {
    if (!gScrollMonitorState.opened.window) return;
    Rect bounds;
    GetPortBounds(GetWindowPort(gScrollMonitorState.opened.window), &bounds);
    if (point.h < bounds.right - 15 || point.v >= bounds.bottom - 15) return;
    TextWindowBarClick(gScrollMonitorState.view, point, VScrollMonitorScrollGlue);
}

void VScrollMonitorScrollGlue(SInt16 newValue, SInt16 oldValue) {
    if (newValue == oldValue) return;
    ScrollMonitorScrollThisMuch(-SInt32((SInt32(newValue) - oldValue) * gScrollMonitorState.view.divisor));
}

TextViewFocus FocusedScriptTextView() {
    const WindowPtr front = FrontNonFloatingWindow();
    if (front && front == gEditWindowState.opened.window && EditWEHandle) return TextViewFocus::kEditWindow;
    if (front && front == gScrollMonitorState.opened.window && ScrollMonitorWEHandle)
        return TextViewFocus::kScrollMonitor;
    if (ScrollWEHandle && (!front || front == ScrollWindow())) return TextViewFocus::kPrompter;
    return TextViewFocus::kNone;
}

WEReference TextViewOfFocus(TextViewFocus focus) {
    switch (focus) {
    case TextViewFocus::kPrompter:
        return ScrollWEHandle;
    case TextViewFocus::kEditWindow:
        return EditWEHandle;
    case TextViewFocus::kScrollMonitor:
        return ScrollMonitorWEHandle;
    default:
        return nullptr;
    }
}
