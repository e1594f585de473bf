// The pieces the tool windows' clicks are made of: the buttons that act on release, the size box, the
// list rows and the text of a window, and the secondary click of a text window.
#include "session/window_clicks.h"

#include "controls/custom_controls.h"
#include "foundation/event_state.h"
#include "foundation/scroll_bar_parts.h"
#include "platform/drawing.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>

using namespace window_clicks;

namespace window_clicks {

Rect BoundsOf(WindowPtr window) {
    Rect bounds{};
    GetPortBounds(GetWindowPort(window), &bounds);
    return bounds;
}

bool InScrollBarColumn(WindowPtr window, Point point) {
    return point.h >= BoundsOf(window).right - kScrollBarWidth;
}

// The size box of a list window belongs to the window's frame: a click that reaches the window there does
// nothing, rather than pressing a button or a list row that reaches into the corner.
bool CornerClick(WindowPtr window, Point point) {
    const Rect bounds = BoundsOf(window);
    return point.h >= bounds.right - kScrollBarWidth && point.v >= bounds.bottom - kScrollBarWidth;
}

bool Inside(Point point, const Rect& r) {
    return PtInRect(point, &r);
}

// The buttons act only when the mouse is let go inside them.
bool Released(const Rect& button) {
    return TrackMainUpDownButton(&button, 0, 0, kButtonPictures, 30, 6, 0) != 0;
}

void ToggleOpacity(WindowPtr window, SInt16& opacity) {
    opacity = opacity == 100 ? 50 : 100;
    SetWindowAlpha(window, float(opacity) / 100.0f);
}

TextStyle FormatStyle(PrefFormat field) {
    const TextFormatBlock format = GetPref(gThePreferences, field);
    return TextStyle{format.font, SInt16(format.face), format.size, format.textColor};
}

// The click goes to the list in the list's own font; true for a double click.
bool ListClick(ListHandle list, const TextStyle& style, const PlatformEvent& event, Point point) {
    SetListFont(LGetPort(list), &style);
    const bool twice = LClick(point, event.modifiers, event.clickCount, list);
    RestoreFont();
    return twice;
}

SInt16 SelectedRow(ListHandle list) {
    SInt16 row = -1;
    if (list && !GetListChoice(&row, list)) row = -1;
    return row;
}

std::vector<SInt16> SelectedRows(ListHandle list) {
    std::vector<SInt16> rows;
    Cell cell{0, 0};
    while (list && LGetSelect(true, &cell, list)) {
        if (rows.empty() || rows.back() != cell.v) rows.push_back(cell.v);
        cell = Cell{SInt16(cell.v + 1), 0};
    }
    return rows;
}

void SelectOnly(ListHandle list, SInt16 row) {
    for (const SInt16 selected : SelectedRows(list))
        for (SInt16 column = 0; column < LCountColumns(list); ++column)
            LSetSelect(false, Cell{selected, column}, list);
    SetListChoice(row, list);
}

SInt16 VisibleRows(ListHandle list) {
    const Point cell = LGetCellSize(list);
    return cell.v > 0 ? SInt16(std::max(1, RectHeight(LGetView(list)) / cell.v)) : SInt16(1);
}

std::string SelectedText(WEReference text) {
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, text);
    std::string chosen;
    for (SInt32 offset = start; offset < end; ++offset)
        chosen += char(WEGetChar(offset, text));
    return chosen;
}

std::string WholeText(WEReference text) {
    std::string all;
    const SInt32 length = WEGetTextLength(text);
    all.reserve(size_t(std::max<SInt32>(length, 0)));
    for (SInt32 offset = 0; offset < length; ++offset)
        all += char(WEGetChar(offset, text));
    return all;
}

SInt32 TextOffsetAt(Point point, const Rect& view, WEReference text) {
    if (!text || !Inside(point, view)) return -1;
    const LongPoint at{point.v - view.top, point.h - view.left};
    return WEGetOffset(&at, nullptr, text);
}

void SpeakSelectionWhenAsked(WEReference text, SInt16 source) {
    if (!GetPref(gThePreferences, kPrefSpeakSelections)) return;
    SInt32 start = 0;
    SInt32 end = 0;
    WEGetSelection(&start, &end, 0, text);
    if (start != end) StartSpeakingSelected(start, end, source);
}

// A control or secondary click in a text window: with the hand tool on, the text is dragged; when it did
// not move (or without the hand tool) the text pop-up opens.
void SecondaryTextClick(const PlatformEvent& event, Point point, WindowPtr window,
                        bool (*drag)(Point, bool)) {
    if (GetPref(gThePreferences, kPrefAllowHandTool) && drag(point, true)) return;
    DoTextPopup(point, SInt16(event.modifiers), geeMouseDownTime, window, geeMouseIsDown);
}

} // namespace window_clicks

void RemoveSelectedRows(ListHandle list, const ListRowOperations& rows) {
    const std::vector<SInt16> selected = SelectedRows(list);
    if (selected.empty()) return;
    const SInt16 top = LTopRow(list);
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        rows.remove(*row);
    if (rows.finishRemoving) rows.finishRemoving();
    rows.refill();
    const SInt16 count = LCountRows(list);
    if (count <= 0) return;
    const SInt16 chosen = std::min<SInt16>(selected.front(), SInt16(count - 1));
    SelectOnly(list, chosen);
    LScroll(SInt16(top - LTopRow(list)), list);
    const SInt16 shown = LTopRow(list);
    if (chosen < shown || chosen >= shown + VisibleRows(list)) LScroll(SInt16(chosen - shown), list);
}

void MoveSelectedRow(ListHandle list, SInt16 direction, const ListRowOperations& rows) {
    const SInt16 row = SelectedRow(list);
    if (row < 0) return;
    const SInt16 other = SInt16(row + (direction < 0 ? -1 : 1));
    if (other < 0 || other >= LCountRows(list)) return;
    if (!rows.swap(row, other)) return;
    rows.refill();
    SelectOnly(list, other);
}
