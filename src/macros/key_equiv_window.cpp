// The key equivalents window: the key card read from its support file, laid out in columns of rows,
// dragged by hand with momentum that carries it on after the release, moved by the wheel, and its menu.
#include "macros/key_equiv_window_state.h"
#include "macros/key_equivalents.h"

#include "foundation/app_paths.h"
#include "foundation/click_kinds.h"
#include "foundation/event_state.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/text_search.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "platform/clock.h"
#include "platform/color_picker.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/text_drawing.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/text_import.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <string>

namespace {

// Left clear on all four sides of the card; the column width takes it off twice, once for each
// side.
constexpr SInt16 kInset = 8;
constexpr SInt16 kMinColumn = 160, kMaxColumn = 350;
constexpr SInt16 kCharacterWidth = 6;
constexpr SInt16 kBaseline = 10;
constexpr SInt16 kMonaco = 4, kCardTextSize = 10, kUnderline = 4;
// These match the size that DefaultKeyEquivPlace spells out in its own numbers (955 - 100 and 707
// - 100), so a change here needs the same change there.
constexpr SInt16 kFullWidth = 855, kFullHeight = 607;

constexpr RGBColor kDefaultListColor{0, 0, 0};
constexpr RGBColor kDefaultTitleColor{0, 0, 65535};
constexpr RGBColor kDefaultBackColor{58000, 58000, 65535};

bool SameColor(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Makes the window's port current for one scope. On leaving, the drawing is flushed while the
// window's port is still current, and then the port found at the start is put back, even if the
// window has gone by then.
class InKeyEquivPort {
  public:
    InKeyEquivPort() : saved_(GetPortReference()) { SetPortByReference(kKeyEquivWindowReference); }
    ~InKeyEquivPort() {
        if (gKeyEquivWindowState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gKeyEquivWindowState.opened.window), nullptr);
        SetPortByReference(saved_);
    }
    // A copy would flush and put the saved port back a second time.
    InKeyEquivPort(const InKeyEquivPort&) = delete;
    InKeyEquivPort& operator=(const InKeyEquivPort&) = delete;

  private:
    WindowReference saved_;
};

// An empty rectangle while the window is closed.
Rect WindowBounds() {
    Rect bounds{};
    if (gKeyEquivWindowState.opened.window)
        GetPortBounds(GetWindowPort(gKeyEquivWindowState.opened.window), &bounds);
    return bounds;
}

// 855 by 607 a little in from the main screen's top-left corner, below the menu bar.

// The key card is a support file beside the program, named by the program's file names.
void LoadKeyCard() {
    // The text is read once and then kept. After a failed read the handle stays null, so the next
    // drawing tries again.
    if (gKeyEquivWindowState.text) return;
    Str255 name;
    if (!GetOrvalisString(kHelpTexts, kKeyEquivFileItem, name)) return;
    const std::string path = PathInFolder(GetAppPathFolder(kInstructionsSlot), name);
    if (!path.empty()) gKeyEquivWindowState.text = GetAndProcessText(path);
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The visitor that LayOutKeyCard calls for each row. It sets both face and colour every time,
// because the row before may have been a title. MoveTo sets the text's baseline, hence the step
// down from the top of the box.
void DrawRow(const KeyCardRow& row, void*) {
    TextFace(row.title ? kUnderline : 0);
    RGBForeColor(row.title ? &gKeyEquivTitleColor : &gKeyEquivListColor);
    MoveTo(row.box.left, SInt16(row.box.top + kBaseline));
    DrawText(row.text, 0, row.length);
}

// Draws into whatever port is current, so callers set up an InKeyEquivPort first. The bounds serve
// only for their size: they are moved to 0, 0, the corner the card is laid out from.
void DrawKeyCard(const Rect* given) {
    LoadKeyCard();
    Rect bounds = given ? *given : WindowBounds();
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    RGBColor savedFore, savedBack;
    GetForeColor(&savedFore);
    GetBackColor(&savedBack);
    // PaintRect fills with the foreground colour, so the card's background colour is set as the
    // foreground here.
    RGBForeColor(&gKeyEquivBackColor);
    PaintRect(&bounds);
    TextFont(kMonaco);
    TextSize(kCardTextSize);
    if (gKeyEquivWindowState.text) {
        // The layout works on a bare pointer into the handle's block, which must not move
        // meanwhile. The handle's earlier state is put back afterwards instead of a plain unlock,
        // so a handle that was already locked stays locked.
        const SInt8 state = HGetState(gKeyEquivWindowState.text);
        HLock(gKeyEquivWindowState.text);
        LayOutKeyCard(*gKeyEquivWindowState.text, GetHandleSize(gKeyEquivWindowState.text), bounds, DrawRow,
                      nullptr);
        HSetState(gKeyEquivWindowState.text, state);
    }
    // The last row drawn may have been an underlined title.
    TextFace(0);
    RGBForeColor(&savedFore);
    RGBBackColor(&savedBack);
}

void ResetPosition() {
    gKeyEquivWindowState.offsetX = gKeyEquivWindowState.offsetY = 0;
    gKeyEquivWindowState.momentumX = gKeyEquivWindowState.momentumY = 0;
}

// Chooses one of the card's colours; on OK it is kept in the preferences too.
void ChooseColor(RGBColor& color, PrefColor field, Point where, SInt16 item) {
    Str255 prompt;
    // The picker gets an empty prompt if the menu can't be loaded.
    prompt[0] = 0;
    if (MenuRef menu = GetMenu(kKeyEquivMenuID)) {
        GetMenuItemText(menu, MenuItemIndex(item), prompt);
        DisposeMenu(menu);
    }
    RGBColor chosen = color;
    // On cancel neither the colour nor the preference changes, since the picker writes to the
    // copy.
    if (!PickColor(where, prompt, &color, &chosen)) return;
    color = chosen;
    ChangePref(field, chosen);
    DrawKeyEquivWindow(nullptr, true);
}

// For momentum other than 0 only: 3 becomes 2 and -3 becomes -2, but 0 would become 1.
// StepKeyEquivMomentum tests for 0 first.
SInt16 StepTowardZero(SInt16 momentum) {
    return SInt16(momentum > 0 ? momentum - 1 : momentum + 1);
}

} // namespace

// A third of the width inside the insets, kept from 160 to 350. A window 855 wide gives (855 - 16)
// / 3 = 279; one 300 wide would give 94 and so gets 160, and its further columns are reached by
// dragging.
SInt16 KeyEquivColumnWidth(const Rect& bounds) {
    const SInt32 width = SInt32(bounds.right - bounds.left) - 2 * kInset;
    return SInt16(std::clamp<SInt32>(width / 3, kMinColumn, kMaxColumn));
}

// Walks the text and hands the visitor one row at a time, filling a column downwards before
// starting the next to its right. The rows point into the text itself and aren't ended by a zero,
// so a visitor must go by their length and the text must stay in place during the call.
void LayOutKeyCard(const char* text, Size length, const Rect& bounds, KeyCardRowVisitor visitor,
                   void* context) {
    if (!text || length <= 0 || !visitor) return;
    Rect inset = bounds;
    InsetRect(&inset, kInset, kInset);
    const SInt16 column = KeyEquivColumnWidth(bounds);
    // A column of 279 holds 46 characters of 6 pixels.
    const SInt16 perRow = SInt16(column / kCharacterWidth);
    Rect box{inset.top, inset.left, SInt16(inset.top + kKeyCardRowHeight), SInt16(inset.left + column)};
    OffsetRect(&box, gKeyEquivWindowState.offsetX, gKeyEquivWindowState.offsetY);
    // Both limits carry the vertical offset, as the box does, so scrolling moves the card as a
    // whole and doesn't change which row falls in which column.
    const SInt32 columnTop = box.top;
    const SInt32 columnBottom = SInt32(inset.bottom) + gKeyEquivWindowState.offsetY;
    const auto nextRow = [&] {
        OffsetRect(&box, 0, kKeyCardRowHeight);
        // A row that wouldn't fit whole goes to the top of the next column; columnTop - box.top is
        // negative here and takes the box back up.
        if (box.bottom > columnBottom) {
            OffsetRect(&box, column, SInt16(columnTop - box.top));
        }
    };

    Size at = 0;
    // The first line is the card's own heading, not shown.
    while (at < length && !IsLineEnd(text[at]))
        ++at;
    // A return followed by a line feed is one line end. Counted as two, it would add an empty line
    // and turn the line after it into a title.
    if (at < length && text[at] == '\r' && at + 1 < length && text[at + 1] == '\n') ++at;
    if (at < length) ++at;
    // The first line after the heading counts as following an empty one, so it is a title if it
    // holds text.
    bool afterEmpty = true;
    // Columns only move right: once one starts past the window's right edge nothing more shows.
    while (at < length && box.left < bounds.right) {
        Size end = at;
        while (end < length && !IsLineEnd(text[end]))
            ++end;
        // A title is a line with text straight after an empty line.
        const bool title = afterEmpty && end > at;
        afterEmpty = end == at;
        // A long line goes on over as many rows as it needs; the rows after the first continue it.
        Size start = at;
        bool first = true;
        // The body runs at least once, so an empty line still takes up a row, of length 0.
        do {
            // BreakLine takes a 16-bit length, so a longer rest is offered in pieces of at most
            // 65535.
            const UInt16 left = UInt16(std::min<Size>(end - start, 0xFFFF));
            UInt16 take = BreakLine(text + start, left, UInt16(std::max<SInt16>(perRow, 1)));
            // Without this a break of 0 characters would leave start where it is and repeat the
            // same piece.
            if (take == 0) take = left;
            visitor(KeyCardRow{text + start, SInt16(take), title && first, box}, context);
            nextRow();
            start += take;
            first = false;
        } while (start < end && box.left < bounds.right);
        at = end;
        if (at < length && text[at] == '\r' && at + 1 < length && text[at + 1] == '\n') ++at;
        if (at < length) ++at;
    }
}

// Axis 0 moves the card vertically, any other horizontally. The delta is taken off: an offset of
// 20 and a delta of 50 give -30, which shifts the card up. The sum is done in 32 bits and limited
// before it goes back into 16, so a large delta can't wrap round to the other side.
void SetKeyEquivOffsets(SInt16 axis, SInt32 delta) {
    SInt16& offset = axis == 0 ? gKeyEquivWindowState.offsetY : gKeyEquivWindowState.offsetX;
    offset = SInt16(std::clamp<SInt32>(offset - delta, -0x7FFF, 0x7FFF));
}

// Without force an unchanged size draws nothing, so callers that changed the offsets or the
// colours must pass true.
void DrawKeyEquivWindow(const Rect* bounds, bool force) {
    if (!gKeyEquivWindowState.opened.window) return;
    const Rect size = bounds ? *bounds : WindowBounds();
    const SInt16 width = SInt16(size.right - size.left), height = SInt16(size.bottom - size.top);
    if (!force && width == gKeyEquivWindowState.lastWidth && height == gKeyEquivWindowState.lastHeight)
        return;
    gKeyEquivWindowState.lastWidth = width;
    gKeyEquivWindowState.lastHeight = height;
    InKeyEquivPort port;
    DrawKeyCard(bounds);
}

// Draws even at an unchanged size, and notes the size so that an unforced DrawKeyEquivWindow after
// it doesn't repeat the work.
void UpdateKeyEquivWindow() {
    if (!gKeyEquivWindowState.opened.window) return;
    const Rect bounds = WindowBounds();
    gKeyEquivWindowState.lastWidth = SInt16(bounds.right - bounds.left);
    gKeyEquivWindowState.lastHeight = SInt16(bounds.bottom - bounds.top);
    InKeyEquivPort port;
    DrawKeyCard(nullptr);
}

// Each step moves the card by the momentum and then shrinks that by 1: a momentum of -10 moves it
// 10, 9, 8 and so on down to 1, 55 pixels in all. Momentum has the opposite sign to the movement
// it causes.
bool StepKeyEquivMomentum() {
    bool moved = false;
    if (gKeyEquivWindowState.momentumX != 0) {
        gKeyEquivWindowState.offsetX = SInt16(gKeyEquivWindowState.offsetX - gKeyEquivWindowState.momentumX);
        gKeyEquivWindowState.momentumX = StepTowardZero(gKeyEquivWindowState.momentumX);
        moved = true;
    }
    if (gKeyEquivWindowState.momentumY != 0) {
        gKeyEquivWindowState.offsetY = SInt16(gKeyEquivWindowState.offsetY - gKeyEquivWindowState.momentumY);
        gKeyEquivWindowState.momentumY = StepTowardZero(gKeyEquivWindowState.momentumY);
        moved = true;
    }
    return moved;
}

void ExecuteKeyEquivFreeWheeling() {
    if (gKeyEquivWindowState.momentumX == 0 && gKeyEquivWindowState.momentumY == 0) return;
    const UInt32 now = TickCount();
    // The signed difference stays right when the tick count wraps: due at 0xFFFFFFFE and now at 2
    // gives 4, so the step is due.
    if (SInt32(now - gKeyEquivWindowState.momentumTime) < 0) return;
    if (StepKeyEquivMomentum()) DrawKeyEquivWindow(nullptr, true);
    // Counted from now, not from the time that was due, so a late call makes one step and doesn't
    // catch up on missed ones.
    gKeyEquivWindowState.momentumTime = now + kKeyEquivMomentumTicks;
}

void TakeKeyEquivSettings(const PrefsRecord& p) {
    gKeyEquivWindowState.scrollDir = GetPref(p, kPrefKeyEquivScrollDir);
}

void MouseInKeyEquivWindow(WindowPtr window, Point where) {
    if (!window || window != gKeyEquivWindowState.opened.window) return;
    // A press stops a card that is still gliding.
    gKeyEquivWindowState.momentumX = gKeyEquivWindowState.momentumY = 0;
    // The mouse is sampled once a tick; a tick without movement counts as a movement of 0, so that a
    // mouse held still before the release leaves momentum and one let go while moving evenly does not.
    Point last = where;
    SInt16 lastH = 0, lastV = 0, beforeH = 0, beforeV = 0;
    UInt32 sampled = TickCount();
    UInt32 lastMove = sampled;
    {
        // GetMouse answers in the coordinates of the current port, so the window's port has to
        // stay set for the whole drag.
        InKeyEquivPort port;
        while (StillDown()) {
            const UInt32 now = TickCount();
            // One sample a tick: the two last movements are compared below and must cover equal
            // times.
            if (now == sampled) continue;
            sampled = now;
            Point mouse{};
            GetMouse(&mouse);
            beforeH = lastH;
            beforeV = lastV;
            lastH = SInt16(mouse.h - last.h);
            lastV = SInt16(mouse.v - last.v);
            last = mouse;
            // A still tick has already been noted as the last movement, but there is nothing to
            // redraw.
            if (lastH == 0 && lastV == 0) continue;
            lastMove = now;
            gKeyEquivWindowState.offsetX = SInt16(gKeyEquivWindowState.offsetX + lastH);
            gKeyEquivWindowState.offsetY = SInt16(gKeyEquivWindowState.offsetY + lastV);
            DrawKeyCard(nullptr);
            // The port object flushes only at the end of its scope; without this the card might
            // not be seen to move during the drag.
            QDFlushPortBuffer(GetWindowPort(window), nullptr);
        }
    }
    // The difference of the last two samples: 10 pixels and then 0 give -10, which
    // StepKeyEquivMomentum turns into further movement the same way. Two still ticks give 0 and
    // the card stays put.
    gKeyEquivWindowState.momentumX = SInt16(lastH - beforeH);
    gKeyEquivWindowState.momentumY = SInt16(lastV - beforeV);
    gKeyEquivWindowState.momentumTime = lastMove + kKeyEquivMomentumTicks;
    // The loop above has already waited for the release.
    geeMouseIsDown = false;
}

// The point is in screen coordinates and serves to place the colour picker.
void DoKeyEquivMenuItem(SInt16 item, Point where) {
    switch (item) {
    case kKeyEquivHomeItem:
        ResetPosition();
        DrawKeyEquivWindow(nullptr, true);
        break;
    case kKeyEquivFullSizeItem:
        ResetPosition();
        if (gKeyEquivWindowState.opened.window)
            SizeWindow(gKeyEquivWindowState.opened.window, kFullWidth, kFullHeight, true);
        DrawKeyEquivWindow(nullptr, true);
        break;
    case kKeyEquivListColorItem:
        ChooseColor(gKeyEquivListColor, kPrefKeyEquivListColor, where, item);
        break;
    case kKeyEquivTitleColorItem:
        ChooseColor(gKeyEquivTitleColor, kPrefKeyEquivTitleColor, where, item);
        break;
    case kKeyEquivBackColorItem:
        ChooseColor(gKeyEquivBackColor, kPrefKeyEquivBackColor, where, item);
        break;
    case kKeyEquivTranslucentItem:
        // Kept in the window's state only, while the wheel's direction below also goes to the
        // preferences.
        gKeyEquivWindowState.opacity = gKeyEquivWindowState.opacity == 100 ? 50 : 100;
        if (gKeyEquivWindowState.opened.window)
            SetWindowAlpha(gKeyEquivWindowState.opened.window, float(gKeyEquivWindowState.opacity) / 100.0f);
        break;
    case kKeyEquivWheelItem:
        gKeyEquivWindowState.scrollDir = gKeyEquivWindowState.scrollDir == 1 ? -1 : 1;
        ChangePref(kPrefKeyEquivScrollDir, gKeyEquivWindowState.scrollDir);
        break;
    default:
        break;
    }
}

void DoKeyEquivPopup(Point where) {
    if (!gKeyEquivWindowState.opened.window) return;
    MenuRef menu = GetMenu(kKeyEquivMenuID);
    if (!menu) return;
    CheckMenuItem(menu, kKeyEquivTranslucentItem, gKeyEquivWindowState.opacity != 100);
    Point at = where;
    {
        InKeyEquivPort port;
        LocalToGlobal(&at);
    }
    // The call takes the top before the left.
    const SInt32 choice = PopUpMenuSelect(menu, at.v, at.h, 1);
    DisposeMenu(menu);
    // The item is in the low half of the answer; 0 means nothing was chosen.
    if (choice != 0) DoKeyEquivMenuItem(SInt16(choice & 0xFFFF), at);
}

void OpenKeyEquivWindow() {
    OpenToolWindow(kKeyEquivWindowReference);
}

Rect DefaultKeyEquivPlace(WindowPtr) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const SInt16 base = SInt16(screen.top + GetMenuBarHeight());
    // In the order top, left, bottom, right. With the screen at 0 and a menu bar of 20, the window
    // runs from 120 to 727 down and from 100 to 955 across.
    return Rect{SInt16(base + 100), SInt16(screen.left + 100), SInt16(base + 707), SInt16(screen.left + 955)};
}

bool SetUpKeyEquivWindow(WindowPtr) {
    // Text the colour of its background could not be read: such a choice is undone here.
    if (SameColor(gKeyEquivListColor, gKeyEquivBackColor)) {
        // All three go back together, so the defaults are used as a set; the preferences aren't
        // written here.
        gKeyEquivListColor = kDefaultListColor;
        gKeyEquivTitleColor = kDefaultTitleColor;
        gKeyEquivBackColor = kDefaultBackColor;
    }
    return true;
}

void CloseKeyEquivWindow(SInt16 alreadyGone) {
    CloseToolWindow(kKeyEquivWindowReference, alreadyGone != 0);
}

// Nothing to adjust: each drawing lays the card out afresh from the port's bounds.
void NewKeyEquivWindowSize(SInt16, SInt16) {}

EventHandlerProc GetKeyEquivMouseWheelHandler() {
    return KeyEquivMouseWheelHandler;
}

OSStatus KeyEquivMouseWheelHandler(const PlatformEvent& event, void*) {
    // Installed for every event of its window; only the wheel counts as input here.
    if (event.kind != EventKind::MouseWheel) return eventNotHandledErr;
    gNothingHappened = 0;
    // The wheel counts lines; the card moves a row of its text for each.
    SetKeyEquivOffsets(event.wheelAxis,
                       event.wheelDelta * kKeyCardRowHeight * gKeyEquivWindowState.scrollDir);
    // Forced, because only the offset changed and not the size.
    DrawKeyEquivWindow(nullptr, true);
    return noErr;
}

void KeyEquivWindowClick(const PlatformEvent& event, Point point) {
    if (SecondaryClick(event))
        DoKeyEquivPopup(point);
    else
        MouseInKeyEquivWindow(event.window, point);
}
