// The colour chart window: opening and closing it, drawing the swatches or a ramp, its clicks, the
// command-drag of a ramp and the readout of the colour under the mouse.
#include "texttools/color_chart.h"

#include "foundation/click_kinds.h"
#include "foundation/color_table_loading.h"
#include "foundation/event_state.h"
#include "foundation/program_colors.h"
#include "foundation/screen_rects.h"
#include "foundation/string_drawing.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/mark_drag.h"
#include "session/prompter_calls.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"
#include "texttools/color_chart_window_state.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>

// Draws the colour chart into its tool window and answers the mouse over it. Clicks and mouse
// moves find their cell by laying the grid out from the port's size, just as drawing does, so the
// two agree without a stored map. Everything works from gColorChartWindowState: wantOrder holds
// the order asked for, and the next draw brings the list of records into line with it before
// painting. The list is raw memory in a handle, and its record count is its size divided by the
// record size checked here.
static_assert(sizeof(ColorChartEntry) == 12);

namespace {

// Draws with the chart's port current and puts the caller's port back.
class InColorChart {
  public:
    // The member is initialised before the body runs, so it holds the caller's port and not the
    // chart's.
    InColorChart() : saved_(GetPortReference()) { SetPortByReference(kColorChartWindowReference); }
    ~InColorChart() { SetPortByReference(saved_); }
    // A copy would put the saved port back a second time, at a moment the caller does not expect.
    InColorChart(const InColorChart&) = delete;
    InColorChart& operator=(const InColorChart&) = delete;

  private:
    WindowReference saved_;
};

// A missing table counts as no colours, so callers need no test of their own.
SInt16 ChartColorsInTable() {
    Handle table = GetMyColorPalette();
    return table ? ChartColorCount(ColorTableEntryCount(table)) : SInt16(0);
}

// The list holds one record per chart colour and a spare; it is made again (and sorted again) when the
// colour table no longer matches it.
ColorChartEntry* ChartList(SInt16 colors) {
    // Ten colours want 11 records of 12 bytes, 132 in all. The byte size alone tells whether the
    // list still fits the table.
    const Size wanted = Size(colors + 1) * Size(sizeof(ColorChartEntry));
    if (gColorChartWindowState.list && GetHandleSize(gColorChartWindowState.list) != wanted) {
        DisposeHandle(gColorChartWindowState.list);
        gColorChartWindowState.list = nullptr;
    }
    if (!gColorChartWindowState.list) {
        gColorChartWindowState.list = NewHandleClear(wanted);
        if (!gColorChartWindowState.list) return nullptr;
        // The new records are all zero. This value differs from the order asked for, which makes
        // the next comparison in UpdateColorChartWindow sort them.
        gColorChartWindowState.currentOrder = kChartSortAgain;
    }
    return reinterpret_cast<ColorChartEntry*>(*gColorChartWindowState.list);
}

// Lays out one cell more than there are colours, for the spare record. With no window open the
// port counts as 0 by 0.
ColorChartGrid ChartGrid(SInt16 colors) {
    Rect port{};
    if (gColorChartWindowState.opened.window)
        GetPortBounds(GetWindowPort(gColorChartWindowState.opened.window), &port);
    return LayOutColorChart(RectWidth(port), RectHeight(port), SInt32(colors) + 1);
}

bool IsRampView() {
    return gColorChartWindowState.showing >= kChartLightnessRamp &&
           gColorChartWindowState.showing <= kChartHueRamp;
}

// Reads currentOrder, so the caller must set it to the wanted order first. The shuffles return
// early because they need no colour values.
void SortChartList(ColorChartEntry* list, SInt16 colors) {
    if (gColorChartWindowState.currentOrder == kChartShuffledOrder ||
        gColorChartWindowState.currentOrder == kChartReshuffledOrder) {
        ShuffleColorChart(list, colors);
        return;
    }
    const std::vector<ChartColor> chart = ProgramChartColors();
    // Never passes more colours than the list was sized for, even if the table gives more when
    // read again.
    SortColorChart(std::span<const ChartColor>(chart.data(), std::min<size_t>(chart.size(), size_t(colors))),
                   gColorChartWindowState.currentOrder, gColorChartWindowState.firstColor, list);
}

// The colour ID under a point of the window, 0 for none (the gaps, the spare record, no window).
SInt16 ColorIDAt(Point point, SInt32* cellOut = nullptr) {
    const SInt16 colors = ChartColorsInTable();
    const SInt32 cell = ColorChartCellAt(ChartGrid(colors), point);
    // Handed out before the checks below, so a caller can tell a point outside the cells from a
    // cell that has no colour.
    if (cellOut) *cellOut = cell;
    if (cell < 0 || cell >= colors || !gColorChartWindowState.list) return 0;
    // The list may date from an earlier draw and a smaller table, so the cell is also checked
    // against the records it really holds.
    const Size records = GetHandleSize(gColorChartWindowState.list) / Size(sizeof(ColorChartEntry));
    if (cell >= records) return 0;
    return reinterpret_cast<const ColorChartEntry*>(*gColorChartWindowState.list)[cell].colorID;
}

void DrawReadout(const std::string& text) {
    if (!gColorChartWindowState.opened.window) return;
    InColorChart port;
    Rect bounds;
    GetPortBounds(GetWindowPort(gColorChartWindowState.opened.window), &bounds);
    const SInt16 w = RectWidth(bounds), h = RectHeight(bounds);
    // A strip of 250 by 15 at the bottom right. In a port 800 wide and 600 high it runs from 534
    // to 784 across and from 583 to 598 down.
    const Rect box{SInt16(h - 17), SInt16(w - 266), SInt16(h - 2), SInt16(w - 16)};
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    TextFont(4);
    TextSize(10);
    TextFace(0);
    // Clears the text before it, which may have been longer than the new one.
    EraseRect(&box);
    Str255 string;
    SetPString(string, text);
    DrawStringInBox(&box, string, kAlignRight, 100, false);
    QDFlushPortBuffer(GetWindowPort(gColorChartWindowState.opened.window), nullptr);
}

void DragRamp(Point start) {
    // The mouse is read in the chart's own coordinates.
    InColorChart port;
    // Each step works from this starting colour and the whole distance from the press, so rounding
    // does not build up during a long drag. A press at 100, 100 with the mouse now at 130, 90
    // gives 30 across and -10 down.
    const HSLColor from = gColorChartWindowState.hslColor;
    HeyImMovingAUnit = true;
    Point last = start;
    while (StillDown()) {
        Point mouse;
        GetMouse(&mouse);
        if (mouse == last) {
            // Waits one tick while the mouse rests, so the loop does not spin.
            Delay(1, nullptr);
            continue;
        }
        last = mouse;
        gColorChartWindowState.hslColor = DraggedRampColor(
            gColorChartWindowState.showing, from, SInt16(mouse.h - start.h), SInt16(mouse.v - start.v));
        // Forced, because the window's size has not changed and an unforced draw would return at
        // once.
        DrawColorChartWindow(nullptr, true);
        if (GetCurrentKeyModifiers() & optionKey) ShowColorName(mouse);
        if (gColorChartWindowState.opened.window)
            QDFlushPortBuffer(GetWindowPort(gColorChartWindowState.opened.window), nullptr);
    }
    HeyImMovingAUnit = false;
}

} // namespace

// Draws into whichever port is current; DrawColorChartWindow makes that the chart's before
// calling.
void UpdateColorChartWindow() {
    if (!gColorChartWindowState.opened.window) return;
    const SInt16 colors = ChartColorsInTable();
    // Comes before the order is compared, since making the list again resets currentOrder.
    ColorChartEntry* list = ChartList(colors);
    if (!list) return;
    const ColorChartGrid grid = ChartGrid(colors);
    gColorChartWindowState.columns = grid.columns;
    gColorChartWindowState.rows = grid.rows;
    gColorChartWindowState.swatchWidth = grid.swatchWidth;
    gColorChartWindowState.swatchHeight = grid.swatchHeight;
    if (gColorChartWindowState.wantOrder != gColorChartWindowState.currentOrder) {
        gColorChartWindowState.currentOrder = gColorChartWindowState.wantOrder;
        // A value outside the orders is noted as current but leaves the records as they were.
        if (gColorChartWindowState.currentOrder >= kChartTableOrder &&
            gColorChartWindowState.currentOrder <= kChartReshuffledOrder) {
            SortChartList(list, colors);
            list = reinterpret_cast<ColorChartEntry*>(*gColorChartWindowState.list);
        }
    }
    const RGBColor black{0, 0, 0};
    const bool ramp = IsRampView();
    ColorChartCells cells(grid);
    for (SInt16 k = 0; k < colors; ++k) {
        // Next hands out the cells in sequence, so it must be called once for each k, whatever is
        // then drawn there.
        const Rect cell = cells.Next();
        RGBColor rgb;
        if (ramp) {
            rgb = HSL2RGB(
                ColorChartRampColor(gColorChartWindowState.showing, gColorChartWindowState.hslColor, k));
            RGBForeColor(&rgb);
            PaintRect(&cell);
        } else {
            list[k].swatch = cell;
            if (GetOVColor(list[k].colorID, &rgb, 0)) {
                RGBForeColor(&rgb);
                PaintRect(&cell);
            } else {
                // A colour the table cannot give is crossed out.
                RGBForeColor(&black);
                MoveTo(cell.left, cell.top);
                // The pen hangs below and to the right of its point, so the line stops one short:
                // a cell from 10 to 30 ends at 29.
                LineTo(SInt16(cell.right - 1), SInt16(cell.bottom - 1));
                MoveTo(cell.left, SInt16(cell.bottom - 1));
                LineTo(SInt16(cell.right - 1), cell.top);
            }
        }
        // Both branches can leave another colour set, and the frame must be black.
        RGBForeColor(&black);
        FrameRect(&cell);
    }
}

void DrawColorChartWindow(const Rect* bounds, bool force) {
    if (!gColorChartWindowState.opened.window) return;
    Rect now;
    GetPortBounds(GetWindowPort(gColorChartWindowState.opened.window), &now);
    // The bounds given serve just to decide whether to redraw; the grid is laid out from the
    // window's port.
    if (bounds) now = *bounds;
    if (!force && now == gColorChartWindowState.drawnBounds) return;
    gColorChartWindowState.drawnBounds = now;
    InColorChart port;
    UpdateColorChartWindow();
    QDFlushPortBuffer(GetWindowPort(gColorChartWindowState.opened.window), nullptr);
}

// Needs no work, because each draw lays the grid out again from the port's current size.
void NewColorChartWindowSize(SInt16, SInt16) {}

void ReshuffleColorChart() {
    if (!gColorChartWindowState.opened.window || gColorChartWindowState.wantOrder != kChartReshuffledOrder)
        return;
    // Makes the two orders differ again; otherwise the draw would find the list already in the
    // reshuffled order and keep it.
    gColorChartWindowState.currentOrder = kChartSortAgain;
    DrawColorChartWindow(nullptr, true);
}

void ShowColorName(Point point) {
    if (!gColorChartWindowState.opened.window) return;
    SInt32 cell = -1;
    const SInt16 id = ColorIDAt(point, &cell);
    if (IsRampView()) {
        // In a ramp lastColorShown holds a cell number, while among the swatches it holds a colour
        // ID. Either way, a mouse resting on the same place does not redraw the readout.
        if (cell < 0 || cell >= ChartColorsInTable() || cell == gColorChartWindowState.lastColorShown) return;
        gColorChartWindowState.lastColorShown = SInt16(cell);
        DrawReadout(RampReadoutText(
            ColorChartRampColor(gColorChartWindowState.showing, gColorChartWindowState.hslColor, cell),
            gColorChartWindowState.showHSL != 0));
        return;
    }
    RGBColor rgb;
    // A gap or an unreadable colour leaves the last readout standing.
    if (id <= 0 || id == gColorChartWindowState.lastColorShown || !GetOVColor(id, &rgb, 0)) return;
    gColorChartWindowState.lastColorShown = id;
    DrawReadout(ColorReadoutText(ColorChartName(id), id, rgb, gColorChartWindowState.showHSL != 0));
}

// The chart's swatches are clicked, never carried off, so a swatch drag that ends leaves only the chart to
// be drawn again without its feedback.
void FinishMovingColorSwatch(Point) {
    DrawColorChartWindow(nullptr, true);
}

void ColorPrompterSelection(SInt16 colorID) {
    // The value from before is put back after the command, so a macro in progress finds it
    // unchanged. The colour ID serves as the item number in the colour menu.
    const SInt32 saved = gForceCommandFromMacro;
    gForceCommandFromMacro = kPrompterWindowReference;
    DoCommand(MakeMenuCommand(kColorMenuID, colorID));
    gForceCommandFromMacro = saved;
}

void MouseInColorChartWindow(UInt16 modifiers, SInt16 button, Point point) {
    if (!gColorChartWindowState.opened.window) return;
    // Tested first, so a command-press on a ramp drags it whatever else is held. Among the
    // swatches the command key changes nothing, and the click goes on to the tests below.
    if ((modifiers & cmdKey) && IsRampView()) {
        DragRamp(point);
        return;
    }
    SInt32 cell = -1;
    const SInt16 id = ColorIDAt(point, &cell);
    RGBColor rgb;
    const bool hasColor = id > 0 && GetOVColor(id, &rgb, 0);
    const bool secondary = (button & 2) != 0;
    if ((modifiers & controlKey) || secondary) {
        // The popup opens over a gap as well, with -1 standing for no colour.
        DoColorChartPopup(hasColor ? id : SInt16(-1), point);
        return;
    }
    if (hasColor) {
        ColorPrompterSelection(id);
        return;
    }
    // Reached just when no colour was hit, so an option-click on a swatch still picks its colour.
    // The spare cell does not switch the readout either, as its number is not negative.
    if ((modifiers & optionKey) && cell < 0) {
        gColorChartWindowState.showHSL = gColorChartWindowState.showHSL ? 0 : 1;
        // No colour has ID 0, so the next move over the same swatch writes the readout again in
        // the new mode.
        gColorChartWindowState.lastColorShown = 0;
    }
}

void OpenColorChartWindow() {
    OpenToolWindow(kColorChartWindowReference);
}

bool ColorChartReady() {
    // The result is ignored: without a table the chart still opens, with no swatches to draw.
    GetMyColorPalette();
    return true;
}

Rect DefaultColorChartPlace(WindowPtr window) {
    const Rect screen = GetDeviceBounds(GetMainDevice());
    const SInt16 left = SInt16(screen.left + 100), top = SInt16(DefaultToolWindowTop(window) + 100);
    // The fields run top, left, bottom, right, for a window 783 wide and 530 high. A left of 100
    // and a top of 144 give a right of 883 and a bottom of 674.
    return Rect{top, left, SInt16(top + 530), SInt16(left + 783)};
}

bool SetUpColorChartWindow(WindowPtr) {
    // Forgets the colour read out before, so pointing at that same swatch in the new window shows
    // it again.
    gColorChartWindowState.lastColorShown = 0;
    return true;
}

void CloseColorChartWindow(SInt16 alreadyGone) {
    CloseToolWindow(kColorChartWindowReference, alreadyGone != 0);
}

void ColorChartWindowClick(const PlatformEvent& event, Point point) {
    // The 2 sets the bit that MouseInColorChartWindow tests for a secondary click; 1 leaves it
    // clear.
    MouseInColorChartWindow(curEvent.modifiers, SInt16(SecondaryClick(event) ? 2 : 1), point);
}
