// The macro monitor window: the twenty slots as list rows, the strip with the selected macro's next
// command, the button bar, opening, placing, resizing and closing. Its clicks are taken with the program's
// other mouse-downs; the runtime re-texts the rows as macros start, step and finish.
#include "macros/macro_monitor.h"

#include "controls/custom_controls.h"
#include "foundation/list_items.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/time_strings.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_monitor_state.h"
#include "macros/macro_runtime.h"
#include "macros/macro_services.h"
#include "macros/macro_windows.h"
#include "macros/timed_macros.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "session/macro_state.h"
#include "session/menu_slots.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Shows the macro slots as list rows and keeps the strip and buttons below in step with the
// selected row. Rows are written from gTheMacros as text that starts with the slot number, and a
// row is turned back into its macro by reading that number. The list, rectangles, button states
// and next lines live in gMacroMonitorState, which drawing, selection and resizing share. The list
// has to be made before the rows are filled, and making it also lays out the strip and buttons.
// Drawing goes through a scoped port switch, so these functions can call one another freely.
constexpr SInt16 kBelowList = 32;
// Taken out of kBelowList: 16 for the strip leaves 32 - 16 = 16 for the button bar, so changing
// either value also changes the bar's height.
constexpr SInt16 kStripHeight = 16;
constexpr SInt16 kScrollStrip = 15;

// Draws with the monitor's port current, shows what was drawn and puts the caller's port back.
class InMonitorWindow {
  public:
    // Each object keeps the port it found, so nested ones unwind in order: an inner one puts back
    // the monitor's port, the outermost the caller's.
    InMonitorWindow() : saved_(GetPortReference()) { SetPortByReference(kMacroMonitorWindowReference); }
    ~InMonitorWindow() {
        // The flush needs a window; with none open only the port is put back.
        if (gMacroMonitorState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gMacroMonitorState.opened.window), nullptr);
        SetPortByReference(saved_);
    }
    InMonitorWindow(const InMonitorWindow&) = delete;
    InMonitorWindow& operator=(const InMonitorWindow&) = delete;

  private:
    WindowReference saved_;
};

// The list's own format: the plain default list font.
class InListFont {
  public:
    // Needs a list, so callers test for one first. Declared after InMonitorWindow, it is destroyed
    // before it, and the font is restored while the monitor's port is still current.
    InListFont() { SetListFont(LGetPort(gMacroMonitorState.list), nullptr); }
    ~InListFont() { RestoreFont(); }
    InListFont(const InListFont&) = delete;
    InListFont& operator=(const InListFont&) = delete;
};

// A text that can't be fetched becomes an empty string, so callers can join the result without a
// test.
std::string ProgramText(SInt16 item) {
    Str255 text;
    if (!GetOrvalisString(kProgramTexts, item, text)) return {};
    return std::string(PStringView(text));
}

// 356 by 270 near the left of the main screen, below the menu bar.

Rect ContentBounds() {
    // Stays an empty rectangle while the window is closed.
    Rect bounds{};
    if (gMacroMonitorState.opened.window)
        GetPortBounds(GetWindowPort(gMacroMonitorState.opened.window), &bounds);
    return bounds;
}

bool AnyRowHoldsAMacro() {
    for (SInt16 row = 0; row < kMacroSlots; ++row)
        if (MonitorListToMacro(row)) return true;
    return false;
}

void DeselectAll() {
    Cell cell{0, 0};
    // LGetSelect moves cell on to the next selected one at or after it, so stepping one row past
    // each cleared cell walks the whole column once. A null list ends the loop at once.
    while (gMacroMonitorState.list && LGetSelect(true, &cell, gMacroMonitorState.list)) {
        LSetSelect(false, cell, gMacroMonitorState.list);
        ++cell.v;
    }
}

// The pause button offers what the selected macro's state calls for: to resume a paused one.
SInt16 PauseStateOfSelection() {
    // With nothing selected the row is -1, which MonitorListToMacro turns into null, so the answer
    // is 0 and the button offers to pause.
    const MacroStruct* macro = MonitorListToMacro(WhichMacroMonitorCellSelected());
    return macro && macro->pause != 0 ? 1 : 0;
}

void FollowSelectionWithPauseButton() {
    const SInt16 state = PauseStateOfSelection();
    // Redraws only on a change, so the frequent row updates don't make the button flicker.
    if (state == gMacroMonitorState.pauseUnpause) return;
    gMacroMonitorState.pauseUnpause = state;
    UpdateMacroPauseButton();
}

void DrawPushButton(const Rect& r, SInt16 title) {
    MainUpDownButton(&r, kBookmarkButtonTitles, title, 0, kButtonPush);
}

void DrawInspectButton() {
    MainUpDownButton(&gMacroMonitorState.inspectRect, kInspectUpPicture, kInspectDownPicture,
                     SInt16(gMacroMonitorState.inspectOn ? 1 : 0), kButtonPictures);
}

} // namespace

std::string GetNextMacroTimeString() {
    // Both 0 and kNoTimedMacro mean that nothing is waiting.
    if (gNextTimedMacroTime == 0 || gNextTimedMacroTime == kNoTimedMacro)
        return ProgramText(kNoTimedMacroText);
    const MacroDate due = DateOfSeconds(gNextTimedMacroTime);
    Str255 time;
    // The remainder is the seconds since midnight: 90061 leaves 3661, which is 1 hour, 1 minute
    // and 1 second into the day.
    SecondsToTimeString(SInt32(gNextTimedMacroTime % 86400), time);
    // The day as the year, month and day, which reads the same wherever the operator is.
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", int(due.year), int(due.month), int(due.day));
    return ProgramText(kNextTimedMacroText) + std::string(PStringView(gTimedMacroName)) + " " + day + " " +
           std::string(PStringView(time));
}

std::string MacroMonitorRowText(SInt16 slot, const MacroStruct* macro, UInt32 now) {
    // The number has to come first, for empty slots too, because MonitorListToMacro reads it back
    // from the cell.
    std::string text = std::to_string(slot);
    if (!macro || !macro->inUse) return text + " ---";
    const auto* name = reinterpret_cast<const char*>(macro->name + 1);
    text += ' ';
    // The name is a Pascal string, its length in byte 0 and its text from byte 1. The cap keeps a
    // length byte that is too large from reading past the field.
    text.append(name, std::min<size_t>(macro->name[0], kMacroNameSize32 - 1));
    if (macro->running) text += ProgramText(kMacroRunningText);
    if (macro->waiting) {
        // The times are unsigned, so a moment already past must give 0 here; subtracting would
        // wrap to a huge count. With waitUntil 1010 and now 1000 the row shows 10.
        const UInt32 left = macro->waitUntil > now ? macro->waitUntil - now : 0;
        text += ProgramText(kMacroWaitingText) + std::to_string(left);
    }
    // Slot 0 can be awaited, so -1 is the value for none.
    if (macro->awaitedSlot != -1)
        text += ProgramText(kMacroAwaitingText) + std::to_string(macro->awaitedSlot);
    if (macro->burst) text += ProgramText(kMacroBurstText);
    if (macro->pause != 0) text += ProgramText(kMacroPausedText);
    return text;
}

// Works from listRect alone, which must be set first. For a list 356 wide and 238 high at 0,0,
// right is 341, the strip spans 238 to 254 and the bar 254 to 270. The buttons then stand from 256
// to 269, with kill at 272 to 332, pause at 202 to 262, step at 132 to 192 and auto-pause at 59 to
// 122.
void GetMacroMonitorRects() {
    const SInt16 listBottom = gMacroMonitorState.listRect.bottom, left = gMacroMonitorState.listRect.left;
    const SInt16 right = SInt16(gMacroMonitorState.listRect.right - kScrollStrip);
    gMacroMonitorState.macroInfoRect = Rect{listBottom, left, SInt16(listBottom + kStripHeight), right};
    const SInt16 barTop = SInt16(listBottom + kStripHeight);
    gMacroMonitorState.extraRect = Rect{barTop, left, SInt16(barTop + kBelowList - kStripHeight), right};
    const SInt16 top = SInt16(barTop + 2), bottom = SInt16(barTop + 15);
    // Both distances are measured leftward from the right edge, so these buttons keep their places
    // relative to it when the window is resized.
    const auto button = [&](SInt16 fromLeft, SInt16 fromRight) {
        return Rect{top, SInt16(right - fromLeft), bottom, SInt16(right - fromRight)};
    };
    gMacroMonitorState.killRect = button(69, 9);
    gMacroMonitorState.pauseRect = button(139, 79);
    gMacroMonitorState.stepRect = button(209, 149);
    gMacroMonitorState.autoPauseRect = button(282, 219);
    gMacroMonitorState.opacityRect = Rect{top, SInt16(left + 1), bottom, SInt16(left + 14)};
    // In a narrow window the opacity button gives way, moving left of the auto-pause button.
    if (gMacroMonitorState.opacityRect.right >= gMacroMonitorState.autoPauseRect.left)
        OffsetRect(&gMacroMonitorState.opacityRect,
                   SInt16(gMacroMonitorState.opacityRect.left - gMacroMonitorState.autoPauseRect.right), 0);
    const Rect& strip = gMacroMonitorState.macroInfoRect;
    gMacroMonitorState.inspectRect =
        Rect{SInt16(strip.top + 1), SInt16(strip.left + 1), SInt16(strip.top + 15), SInt16(strip.left + 15)};
}

// Disposes of any list already there, so it also serves a resize. The new list has no rows,
// selection or scroll position; PutMacrosInList fills it, and a caller that wants the rest kept
// must save it beforehand.
void CreateMacroMonitorList() {
    if (!gMacroMonitorState.opened.window) return;
    if (gMacroMonitorState.list) LDispose(gMacroMonitorState.list);
    gMacroMonitorState.list = nullptr;
    gMacroMonitorState.listRect = ContentBounds();
    gMacroMonitorState.listRect.bottom = SInt16(gMacroMonitorState.listRect.bottom - kBelowList);
    gMacroMonitorState.list =
        NewV1List(0, &gMacroMonitorState.listRect, GetWindowPort(gMacroMonitorState.opened.window), nullptr);
    if (gMacroMonitorState.list) LSetSelFlags(lOnlyOne | lNoNilHilite, gMacroMonitorState.list);
    GetMacroMonitorRects();
}

// Rows and slots share one numbering: the row index is written as the slot number. A row outside
// the list is ignored.
void SetMacroMonitorListText(const MacroStruct* macro, SInt16 row) {
    if (!gMacroMonitorState.list || row < 0 || row >= LCountRows(gMacroMonitorState.list)) return;
    const std::string text = MacroMonitorRowText(row, macro, MacroClockNow());
    Str255 cell;
    SetPString(cell, text);
    SetListRow(cell, row, 0, gMacroMonitorState.list);
}

void PutMacrosInList() {
    if (!gMacroMonitorState.list) return;
    InMonitorWindow port;
    InListFont font;
    // Read before the rows go, since deleting them loses the selection.
    const SInt16 selected = WhichMacroMonitorCellSelected();
    // Drawing is off while the rows are replaced, so the list appears once, complete, at LUpdate.
    LSetDrawingMode(false, gMacroMonitorState.list);
    // A count of 0 deletes all rows.
    LDelRow(0, 0, gMacroMonitorState.list);
    LAddRow(kMacroSlots, 0, gMacroMonitorState.list);
    for (SInt16 slot = 0; slot < kMacroSlots; ++slot)
        SetMacroMonitorListText(gTheMacros[slot], slot);
    LSetDrawingMode(true, gMacroMonitorState.list);
    if (selected >= 0) LSetSelect(true, Cell{selected, 0}, gMacroMonitorState.list);
    LUpdate(gMacroMonitorState.list);
    gMacroMonitorState.pauseUnpause = PauseStateOfSelection();
}

// The argument is ignored and all rows are written again. Each row's macro is found through the
// number in its old text, and a slot no longer in use gives null, which turns the row into an
// empty one.
void ChangeMacrosListText(SInt16) {
    if (!gMacroMonitorState.opened.window || !gMacroMonitorState.list) return;
    {
        InMonitorWindow port;
        InListFont font;
        LSetDrawingMode(false, gMacroMonitorState.list);
        for (SInt16 row = 0; row < LCountRows(gMacroMonitorState.list) && row < kMacroSlots; ++row)
            SetMacroMonitorListText(MonitorListToMacro(row), row);
        // With no macro left in any row a selection would point at nothing, and clearing it lets
        // the strip show the next timed macro.
        if (!AnyRowHoldsAMacro()) DeselectAll();
        LSetDrawingMode(true, gMacroMonitorState.list);
        LUpdate(gMacroMonitorState.list);
    }
    // The button keeps offering what the selected macro needs, whatever changed its state.
    FollowSelectionWithPauseButton();
    // With no macro running, the strip is refreshed here from the selection or the timed macros.
    if (gMacroRunning == 0) UpdateMacroExecutingInfo(-1);
}

MacroStruct* MonitorListToMacro(SInt16 row) {
    if (!gMacroMonitorState.list || row < 0 || row >= kMacroSlots ||
        row >= LCountRows(gMacroMonitorState.list))
        return nullptr;
    Str255 text;
    GetListRow(text, row, gMacroMonitorState.list);
    const std::string cell(PStringView(text));
    // The first character must be a digit, because strtol gives 0 for text without a number and
    // that would pass for slot 0.
    if (cell.empty() || cell[0] < '0' || cell[0] > '9') return nullptr;
    // Reading stops at the blank after the number, so "7 Chase" gives 7 and "12 ---" gives 12,
    // whose slot is then tested for use.
    const long slot = std::strtol(cell.c_str(), nullptr, 10);
    if (slot < 0 || slot >= kMacroSlots) return nullptr;
    MacroStruct* macro = gTheMacros[slot];
    return macro && macro->inUse ? macro : nullptr;
}

void SelectMacro(SInt16 row) {
    if (!gMacroMonitorState.list) return;
    // The old selection is cleared before the range test, so a row of -1 simply deselects.
    DeselectAll();
    if (row < 0 || row >= LCountRows(gMacroMonitorState.list)) return;
    LSetSelect(true, Cell{row, 0}, gMacroMonitorState.list);
    const Point cellSize = LGetCellSize(gMacroMonitorState.list);
    const Rect view = LGetView(gMacroMonitorState.list);
    // Counts whole rows only, at least 1, and a cell height of 0 doesn't divide.
    const SInt16 visible = cellSize.v > 0 ? SInt16(std::max(1, (view.bottom - view.top) / cellSize.v)) : 1;
    const SInt16 top = LTopRow(gMacroMonitorState.list);
    if (row < top)
        MacroMonitorScrollThisMuch(SInt16(row - top));
    else if (row >= top + visible)
        MacroMonitorScrollThisMuch(SInt16(row - (top + visible) + 1));
    else if (gMacroMonitorState.opened.window) {
        InMonitorWindow port;
        InListFont font;
        LUpdate(gMacroMonitorState.list);
    }
    // Stores the state only; the button is drawn by UpdateMacroPauseButton or
    // DrawMacroMonitorButtons.
    gMacroMonitorState.pauseUnpause = PauseStateOfSelection();
}

SInt16 WhichMacroMonitorCellSelected() {
    if (!gMacroMonitorState.opened.window || !gMacroMonitorState.list) return -1;
    SInt16 row = -1;
    return GetListChoice(&row, gMacroMonitorState.list) ? row : SInt16(-1);
}

bool ThisIsMacroSelected(SInt16 slot) {
    return slot >= 0 && WhichMacroMonitorCellSelected() == slot;
}

void MacroMonitorScrollThisMuch(SInt16 rows) {
    if (!gMacroMonitorState.list) return;
    InMonitorWindow port;
    InListFont font;
    LScroll(rows, gMacroMonitorState.list);
    LUpdate(gMacroMonitorState.list);
}

// Doesn't erase, so UpdateMacroExecutingInfo clears the strip first. A negative row means the
// selected one; if none is selected it stays -1 and the timed macro's text is drawn.
void DrawMacroExecutingInfo(SInt16 row) {
    if (!gMacroMonitorState.opened.window) return;
    if (row < 0) row = WhichMacroMonitorCellSelected();
    InMonitorWindow port;
    const Rect& strip = gMacroMonitorState.macroInfoRect;
    FrameRect(&strip);
    RgnHandle saved = NewRgn();
    GetClip(saved);
    // A long command must not run out over the rest of the window; the caller's clip is put back
    // at the end.
    ClipRect(&strip);
    std::string text;
    if (row >= 0 && row < kMacroSlots) {
        text.assign(PStringView(gMacroMonitorState.nextLines[row]));
        // The command's text ends its line with a return, which is not drawn.
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
    } else {
        text = GetNextMacroTimeString();
    }
    TextFont(3);
    TextFace(0);
    TextSize(9);
    // Starts 18 in from the left, clear of the inspect button, which ends at 15.
    MoveTo(SInt16(strip.left + 18), SInt16(strip.bottom - 3));
    // DrawText takes a 16-bit count, so the length is capped before the cast.
    DrawText(text.data(), 0, SInt16(std::min<size_t>(text.size(), 0x7FFF)));
    SetClip(saved);
    DisposeRgn(saved);
}

void UpdateMacroExecutingInfo(SInt16 row) {
    if (!gMacroMonitorState.opened.window) return;
    InMonitorWindow port;
    EraseRect(&gMacroMonitorState.macroInfoRect);
    DrawMacroExecutingInfo(row);
    // The inspect button lies inside the strip and was erased with it, so it is drawn again last.
    DrawInspectButton();
}

void UpdateMacroPauseButton() {
    if (!gMacroMonitorState.opened.window) return;
    InMonitorWindow port;
    EraseRect(&gMacroMonitorState.pauseRect);
    DrawPushButton(gMacroMonitorState.pauseRect,
                   SInt16(kMacroPauseTitle + (gMacroMonitorState.pauseUnpause ? 1 : 0)));
}

void UpdateMacroMonitorOpacityButton() {
    if (!gMacroMonitorState.opened.window) return;
    InMonitorWindow port;
    EraseRect(&gMacroMonitorState.opacityRect);
    // Shown pressed at 99 per cent or less, up at full opacity.
    MainUpDownButton(&gMacroMonitorState.opacityRect, kOpacityUpPicture, kOpacityDownPicture,
                     SInt16(gMacroMonitorState.opacity <= 99 ? 1 : 0), kButtonPictures);
}

void DrawMacroMonitorButtons() {
    if (!gMacroMonitorState.opened.window) return;
    InMonitorWindow port;
    // Clears the bar, where all these buttons but the inspect button stand; that one is in the
    // strip.
    EraseRect(&gMacroMonitorState.extraRect);
    DrawPushButton(gMacroMonitorState.killRect, kMacroKillTitle);
    DrawPushButton(gMacroMonitorState.pauseRect,
                   SInt16(kMacroPauseTitle + (gMacroMonitorState.pauseUnpause ? 1 : 0)));
    DrawPushButton(gMacroMonitorState.stepRect, kMacroStepTitle);
    MainUpDownButton(&gMacroMonitorState.autoPauseRect, kAutoPauseUpPicture, kAutoPauseDownPicture,
                     SInt16(gMacroMonitorState.autoPauseOn ? 1 : 0), kButtonPictures);
    UpdateMacroMonitorOpacityButton();
    DrawInspectButton();
}

void UpdateMacroMonitorWindow() {
    if (!gMacroMonitorState.opened.window) return;
    InMonitorWindow port;
    if (gMacroMonitorState.list) {
        // The block ends the list font before the buttons are drawn.
        InListFont font;
        LUpdate(gMacroMonitorState.list);
    }
    DrawMacroMonitorButtons();
    UpdateMacroExecutingInfo(-1);
}

void OpenMacroMonitorWindow() {
    OpenToolWindow(kMacroMonitorWindowReference);
}

Rect DefaultMacroMonitorPlace(WindowPtr) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    // Measured from below the menu bar: with the screen's top at 0 and a bar 22 high, the window
    // spans 64 to 334.
    const SInt16 base = SInt16(screen.top + GetMenuBarHeight());
    return Rect{SInt16(base + 42), SInt16(screen.left + 20), SInt16(base + 312), SInt16(screen.left + 376)};
}

// opened.window must already be set, or no list is made and there are no rows to fill.
bool SetUpMacroMonitorWindow(WindowPtr) {
    CreateMacroMonitorList();
    PutMacrosInList();
    gMacroMonitorState.pauseUnpause = 0;
    return true;
}

void MacroMonitorWindowShown(WindowPtr window) {
    const Rect all = ContentBounds();
    InvalWindowRect(window, &all);
    if (MenuRef macro = GetProgramMenu(kMacroMenuSlot)) CheckMenuItem(macro, kMacroMonitorMenuItem, true);
}

void CloseMacroMonitorWindow(SInt16 alreadyGone) {
    CloseToolWindow(kMacroMonitorWindowReference, alreadyGone != 0);
}

void TearDownMacroMonitorWindow() {
    if (gMacroMonitorState.list) LDispose(gMacroMonitorState.list);
    // Null makes later calls such as PutMacrosInList return early and keeps the list from being
    // disposed of twice.
    gMacroMonitorState.list = nullptr;
    if (MenuRef macro = GetProgramMenu(kMacroMenuSlot)) CheckMenuItem(macro, kMacroMonitorMenuItem, false);
}

void NewMacroMonitorWindowSize(SInt16, SInt16) {
    if (!gMacroMonitorState.opened.window) return;
    {
        InMonitorWindow port;
        // The old places are erased first, because CreateMacroMonitorList moves both rectangles to
        // fit the new size.
        EraseRect(&gMacroMonitorState.extraRect);
        EraseRect(&gMacroMonitorState.macroInfoRect);
    }
    // The list is made again at the new size, keeping its top row and selection.
    const SInt16 top = gMacroMonitorState.list ? LTopRow(gMacroMonitorState.list) : SInt16(0);
    const SInt16 selected = WhichMacroMonitorCellSelected();
    CreateMacroMonitorList();
    PutMacrosInList();
    if (top > 0) MacroMonitorScrollThisMuch(top);
    // Comes after the scroll, so it moves the list further only if the selected row is out of view
    // at the new height.
    if (selected >= 0) SelectMacro(selected);
    const Rect all = ContentBounds();
    InvalWindowRect(gMacroMonitorState.opened.window, &all);
    gWaitingForUpdate = true;
}
