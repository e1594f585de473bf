// The toolbar window: its place, the grid of its buttons, drawing them, and what each button does.
#include "scroll/toolbar_window.h"
#include "prefs/prefs_changed.h"

#include "controls/custom_controls.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "foundation/screen_rects.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "macros/macro_running.h"
#include "macros/macro_services.h"
#include "platform/drawing.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/pause.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "scroll/scroll_position.h"
#include "scroll/scroll_windows.h"
#include "scroll/tool_windows.h"
#include "session/commands.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Runs a small window of picture buttons from one shared state, gToolbarWindowState. Opening goes
// through OpenToolWindow; the setup step counts the buttons in gToolbarButtonList and lays out a
// grid from the window's content size, and drawing and hit testing both read that stored grid, so
// what is seen and what is clicked agree. A click is turned into a button index, tracked until
// release and then acted on by that index. The count must be set before the grid is laid out, and
// the grid is cleared again at teardown.
constexpr Size kEntrySize = 6;
constexpr SInt16 kToolbarHeight = 24, kToolbarWidth = 373;
constexpr SInt16 kOpenMacroFlag = -6;

// Reads the third of an entry's three 16-bit values, so index 2 reads value 8. Without a list, or
// with an index outside the counted buttons, it gives 0. The handle is dereferenced afresh on each
// call, because a handle's block may move between calls.
SInt16 ButtonPicture(SInt16 index) {
    if (!gToolbarButtonList || index < 0 || index >= gToolbarWindowState.buttonCount) return 0;
    return reinterpret_cast<const SInt16*>(*gToolbarButtonList)[index * 3 + 2];
}

// Makes the toolbar's port current for one scope and puts the previous port back at its end. It
// can't be copied, since a second copy would restore the port twice.
class InToolbarPort {
  public:
    InToolbarPort() : saved_(GetPortReference()) { SetPortByReference(kToolbarWindowReference); }
    ~InToolbarPort() {
        // The drawing is flushed while the toolbar still has its window; the test skips the flush
        // when there is none, and the old port is restored either way.
        if (gToolbarWindowState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gToolbarWindowState.opened.window), nullptr);
        SetPortByReference(saved_);
    }
    InToolbarPort(const InToolbarPort&) = delete;
    InToolbarPort& operator=(const InToolbarPort&) = delete;

  private:
    WindowReference saved_;
};

void RunToolbarMacro(SInt16 index) {
    Str255 name;
    // Macro buttons count from kFirstMacroButton and their names from kFirstToolbarMacro, so
    // button 8 takes the first toolbar name and button 9 the one after it.
    GetOrvalisString(kStandardMacroNames, SInt16(index - kFirstMacroButton + kFirstToolbarMacro), name);
    const std::string macro(PStringView(name));
    const std::string file = GetAppPathFolder(kMacroFolderSlot) + macro;
    // An empty name has its own test because the path would then be just the folder, which could
    // exist. Either failure shows a message with the name between two texts and runs nothing.
    if (macro.empty() || !FileExists(file)) {
        Str255 before, after;
        GetOrvalisString(kProgramTexts, kMacroMissingBefore, before);
        GetOrvalisString(kProgramTexts, kMacroMissingAfter, after);
        const std::string text = std::string(PStringView(before)) + macro + std::string(PStringView(after));
        DoErrorMessageText(text.c_str());
        return;
    }
    // Both flags are set before the macro starts; gIdflag holds its value only for the length of
    // the DoRunMacro call.
    gIdflag = kOpenMacroFlag;
    gRunMacroOnOpen = true;
    DoRunMacro(file, 0, 0);
    gIdflag = 0;
}

bool IsMacroButton(SInt16 index) {
    return index >= kFirstMacroButton && index <= kLastMacroButton;
}

// A button that cannot act shows its picture washed out with the window's white, half the pixels.
void GreyButton(const Rect& cell) {
    // Pen and both colours are saved here and put back at the end, so the next button is drawn
    // with the port as it was.
    PenState pen;
    GetPenState(&pen);
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    PenPat(&kGrayPattern);
    // patBic paints the background colour where the pattern is black and leaves the other pixels
    // alone, which is why the background must be white first.
    PenMode(patBic);
    PaintRect(&cell);
    SetPenState(&pen);
    RGBForeColor(&fore);
    RGBBackColor(&back);
}

} // namespace

bool ToolbarButtonEnabled(SInt16 index) {
    return !IsMacroButton(index) || CanRunMacros();
}

ToolbarGrid LayOutToolbar(SInt16 width, SInt16 height, SInt16 count) {
    ToolbarGrid grid;
    if (count <= 0 || width <= 0 || height <= 0) return grid;
    // As many a row as the window's proportions allow, never none; rows enough for every button.
    const long long fit = (long long)width * count / height;
    // Clamped in the wide type before narrowing to SInt16. The lower limit of 1 also keeps the
    // divisions below from dividing by zero. For 15 buttons in 373 by 24, fit is 233, so all 15 go
    // in one row.
    grid.perRow = SInt16(std::clamp<long long>(fit, 1, count));
    // Rounds up, so a partly filled last row still counts: 15 buttons at 4 a row give 4 rows.
    grid.rows = SInt16((count + grid.perRow - 1) / grid.perRow);
    grid.size = SInt16(width / grid.perRow);
    // The row height replaces the column width unless it comes to zero: 373 by 24 with 15 buttons
    // in one row gives cells of 24.
    if (height / grid.rows != 0) grid.size = SInt16(height / grid.rows);
    return grid;
}

Rect ToolbarCell(const ToolbarGrid& grid, SInt16 column, SInt16 row) {
    // With a size of 24, column 1 of row 0 starts at 24 and its cell runs from 26 to 46 across and
    // from 2 to 22 down.
    const SInt16 left = SInt16(column * grid.size), top = SInt16(row * grid.size);
    return Rect{SInt16(top + 2), SInt16(left + 2), SInt16(top + grid.size - 2), SInt16(left + grid.size - 2)};
}

SInt16 ToolbarButtonAt(const ToolbarGrid& grid, SInt16 count, Point point) {
    // Negative coordinates are refused before dividing, since -5 / 24 is 0 and would count as the
    // first column.
    if (grid.size <= 0 || point.h < 0 || point.v < 0) return -1;
    const SInt16 column = SInt16(point.h / grid.size), row = SInt16(point.v / grid.size);
    if (column >= grid.perRow || row >= grid.rows) return -1;
    const Rect cell = ToolbarCell(grid, column, row);
    // The division finds the square, this test the button within it: with a size of 24, h 25 falls
    // in column 1 but left of its cell at 26, so it hits nothing.
    if (!PtInRect(point, &cell)) return -1;
    const SInt16 index = SInt16(row * grid.perRow + column);
    return index < count ? index : SInt16(-1);
}

bool CreateToolbarList() {
    // Cleared first, so that a failure leaves no grid from an earlier layout behind.
    gToolbarWindowState.grid = ToolbarGrid{};
    if (!gToolbarButtonList || !gToolbarWindowState.opened.window || gToolbarWindowState.buttonCount <= 0)
        return false;
    Rect content{};
    GetPortBounds(GetWindowPort(gToolbarWindowState.opened.window), &content);
    gToolbarWindowState.grid =
        LayOutToolbar(RectWidth(content), RectHeight(content), gToolbarWindowState.buttonCount);
    gToolbarWindowState.horizontalCount = gToolbarWindowState.grid.perRow;
    gToolbarWindowState.verticalCount = gToolbarWindowState.grid.rows;
    gToolbarWindowState.buttonSize = gToolbarWindowState.grid.size;
    return gToolbarWindowState.grid.size > 0;
}

void DrawToolbarButtons() {
    if (!gToolbarWindowState.opened.window || gToolbarWindowState.grid.size <= 0) return;
    for (SInt16 row = 0; row < gToolbarWindowState.grid.rows; ++row)
        for (SInt16 column = 0; column < gToolbarWindowState.grid.perRow; ++column) {
            const SInt16 index = SInt16(row * gToolbarWindowState.grid.perRow + column);
            // Indexes only grow along the rows, so the first one past the count ends the whole
            // drawing.
            if (index >= gToolbarWindowState.buttonCount) return;
            const Rect cell = ToolbarCell(gToolbarWindowState.grid, column, row);
            const SInt16 picture = ButtonPicture(index);
            MainUpDownButton(&cell, picture, picture + 1, 0, kButtonPictures);
            // Greying works on the pixels already there, so it has to follow the picture.
            if (!ToolbarButtonEnabled(index)) GreyButton(cell);
        }
}

void UpdateToolbarWindow() {
    if (!gToolbarWindowState.opened.window) return;
    InToolbarPort port;
    DrawToolbarButtons();
}

// An open toolbar is left where it stands among the windows.
void OpenToolbarWindow() {
    if (gToolbarWindowState.opened.window) return;
    OpenToolWindow(kToolbarWindowReference);
}

// Its remembered corner at the toolbar's one size when that lies on a screen, else a row below the menu bar
// at the main screen's left (remembered only once it moves).
Rect ToolbarPlace(WindowPtr window) {
    Rect place = GetWindowPlace(gPositionPreferences, kPlaceToolbar);
    if (!EmptyRect(&place) && IsRectWithinADeviceRect(&place)) {
        // Only the remembered corner is kept; bottom and right are worked out again from the fixed
        // height and width.
        place.bottom = SInt16(place.top + kToolbarHeight);
        place.right = SInt16(place.left + kToolbarWidth);
    } else {
        const Rect screen = GetDeviceBounds(GetMainDevice());
        const SInt16 top = DefaultToolWindowTop(window);
        place = Rect{top, SInt16(screen.left + 15), SInt16(top + kToolbarHeight),
                     SInt16(screen.left + kToolbarWidth)};
        MarkPlacesChanged();
    }
    return PlaceWindowInsideScreens(window, place);
}

bool SetUpToolbarWindow(WindowPtr) {
    // A list of 90 bytes holds 15 entries of 6; a missing list counts as none. This must come
    // before CreateToolbarList, which reads the count. The result is true even when no grid could
    // be laid out.
    gToolbarWindowState.buttonCount =
        gToolbarButtonList ? SInt16(GetHandleSize(gToolbarButtonList) / kEntrySize) : SInt16(0);
    CreateToolbarList();
    return true;
}

void CloseToolbarWindow(SInt16 alreadyGone) {
    CloseToolWindow(kToolbarWindowReference, alreadyGone != 0);
}

void TearDownToolbarWindow() {
    gToolbarWindowState.grid = ToolbarGrid{};
}

// The grid stays as it was laid out at opening; the window is only drawn again.
void NewToolbarWindowSize(SInt16, SInt16) {
    if (!gToolbarWindowState.opened.window) return;
    InToolbarPort port;
    gWaitingForUpdate = true;
}

void MouseInToolbar(Point point) {
    const SInt16 index = ToolbarButtonAt(gToolbarWindowState.grid, gToolbarWindowState.buttonCount, point);
    if (index < 0 || !ToolbarButtonEnabled(index)) return;
    // Undoes row * perRow + column from the hit test. perRow can't be zero here, because a valid
    // index needs a column below it.
    const SInt16 column = SInt16(index % gToolbarWindowState.grid.perRow),
                 row = SInt16(index / gToolbarWindowState.grid.perRow);
    const Rect cell = ToolbarCell(gToolbarWindowState.grid, column, row);
    const SInt16 picture = ButtonPicture(index);
    bool released = false;
    {
        // The port is held only while the button is tracked, so the previous one is current again
        // before the action runs.
        InToolbarPort port;
        released = TrackMainUpDownButton(&cell, picture, picture + 1, kButtonPictures, 60, 20, 0) != 0;
    }
    if (!released) return;
    DoToolButtonAction(index);
    // Drawn again because an action may change which buttons can act; if the action closed the
    // window, this does nothing.
    UpdateToolbarWindow();
}

void DoToolButtonAction(SInt16 index) {
    // Tested here as well as in MouseInToolbar, so a direct call can't run a disabled button
    // either.
    if (!ToolbarButtonEnabled(index)) return;
    switch (index) {
    case kEditButton:
        if (!gEditOn) StartEdit();
        return;
    case kScrollButton:
        if (gShow.mode != kScrollOn) StartScroll(1);
        return;
    case kPauseButton:
        // The music player is not driven from here until it can be; outside scrolling the button rests.
        if (!gShow.mode) return;
        IsPaused() ? PauseOff(0) : PauseOn();
        return;
    case kReverseButton:
        // Any stored direction other than -1 turns into -1, and -1 turns into 1.
        SetScrollAmount(65535, GetPref(gThePreferences, kPrefScrollDirection) == -1 ? 1 : -1);
        MarkPrefsChanged();
        UpdateInfoRect(GetPref(gThePreferences, kPrefShowInformation), 1,
                       GetPref(gThePreferences, kPrefInfoShowsTimes));
        return;
    case kFasterButton:
        DoScrollFaster();
        return;
    case kSlowerButton:
        DoScrollSlower();
        return;
    case kTopButton:
        // The move is relative: at position 812.6 it is -812. Dropping the fraction keeps it from
        // going past the top.
        ScrollScrollThisMuch(-SInt32(std::trunc(gScrollCurrentPos)), 0);
        return;
    case kOpenButton:
        if (gDocument.changed) gNeedToCheckText = true;
        if (gQueueIsDirty) gNeedToCheckQueue = true;
        // A flag already set earlier counts too. While either is set, the Open command's menu and
        // item are recorded and nothing is opened here; DoOpen is reached only with both clear.
        if (gNeedToCheckText || gNeedToCheckQueue) {
            gSavedMid = kFileMenuID;
            gSavedMitem = kOpenItem;
            gSaveAutoDialogAnswer = 0;
            return;
        }
        DoOpen(std::string());
        return;
    default:
        if (IsMacroButton(index)) RunToolbarMacro(index);
        return;
    }
}
