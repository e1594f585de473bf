// The colour chart window: every colour of the program colour table as a grid of swatches in one of
// eight orders, or a ramp of one colour's lightness, saturation or hue; a click colours the prompter's
// selection and its menu sets the colour as one of the program's colour settings.
#pragma once

#include "foundation/hsl_colors.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/types.h"
#include "texttools/color_chart_window_state.h"

#include <span>
#include <string>
#include <vector>

// One record of the chart list: its place in the list, the colour ID it shows, and the swatch it was
// last drawn in.
struct ColorChartEntry {
    SInt16 position = 0;
    SInt16 colorID = 0;
    Rect swatch{};
};

// Orders of the named colours, and the ramp views (the record's wantOrder; item value + 1 of the orders
// menu).
enum : SInt16 {
    kChartTableOrder = 0,
    kChartNameOrder = 1,
    kChartHueOrder = 2,
    kChartSaturationOrder = 3,
    kChartLightnessOrder = 4,
    kChartNearestOrder = 5,
    kChartShuffledOrder = 6,
    kChartReshuffledOrder = 7, // anew at every cycle of the timer's slots
    kChartLightnessRamp = 8,
    kChartSaturationRamp = 9,
    kChartHueRamp = 10,
    kChartSortAgain = -1, // the record's currentOrder: sort on the next draw
};
// Each ramp cell steps its component by this much.
constexpr SInt32 kChartRampStep = 84;

// The window's list, order, view and grid are fields of its record (color_chart_window_state.h).

// ---- The grid: the same in drawing and every hit test ----
struct ColorChartGrid {
    SInt16 width = 0, height = 0; // the window's port
    SInt32 records = 0;           // cells laid out
    SInt16 columns = 0, rows = 0; // gColorChartWindowState.columns, gColorChartWindowState.rows
    SInt16 swatchWidth = 0;       // gColorChartWindowState.swatchWidth
    SInt16 swatchHeight = 0;      // gColorChartWindowState.swatchHeight
    double stepX = 0, stepY = 0;  // from one cell to the next
};
ColorChartGrid LayOutColorChart(SInt16 width, SInt16 height, SInt32 records);
// Visits the cells row by row; each call gives the next cell's rectangle.
class ColorChartCells {
  public:
    explicit ColorChartCells(const ColorChartGrid& grid) : grid_(grid) {}
    Rect Next();

  private:
    const ColorChartGrid& grid_;
    double x_ = 0, y_ = 0;
};
// The cell under the point, or -1.
SInt32 ColorChartCellAt(const ColorChartGrid& grid, Point point);

// ---- The chart's colours ----
// The chart shows IDs 1-6 and 10 up to the table's last index (7, 8 and 9 are no colours of their own).
SInt16 ChartColorCount(SInt32 tableEntries);
SInt16 ChartColorID(SInt16 index);
// What an order sorts by, one per chart colour in table order.
struct ChartColor {
    SInt16 id = 0;
    RGBColor rgb{};
    HSLColor hsl{};
    std::string name;
};
// The colours of the program colour table with their names (string list 1001).
std::vector<ChartColor> ProgramChartColors();
// The colour name of an ID ("" when it has none).
std::string ColorChartName(SInt16 id);

// Fills list[0..colors.size()) in the order (0-5): positions and colour IDs. Names and HSL values are
// sorted stably, so equal keys keep table order and every colour is placed once.
void SortColorChart(std::span<const ChartColor> colors, SInt16 order, SInt16 firstColor,
                    ColorChartEntry* list);
// Shuffles the IDs of list[0..count) in place (each chart ID once): no allocation.
void ShuffleColorChart(ColorChartEntry* list, SInt16 count);

// ---- The readout and the ramps ----
// The colour of ramp cell k in a ramp view.
HSLColor ColorChartRampColor(SInt16 view, const HSLColor& base, SInt32 cell);
// The ramp's colour after a command-drag of dh, dv pixels from `start`.
HSLColor DraggedRampColor(SInt16 view, const HSLColor& start, SInt16 dh, SInt16 dv);
// The readout of a named colour: name "-" ID, then " hsl(h,s,l)" or " rgb(r,g,b)", high bytes.
std::string ColorReadoutText(const std::string& name, SInt16 id, const RGBColor& rgb, bool showHSL);
// The readout of a ramp cell: " hsl(" or " rgb(" with the 16-bit values.
std::string RampReadoutText(const HSLColor& hsl, bool showHSL);
// The contextual menu's title for a colour: name " (" red ", " green ", " blue ")".
std::string ColorChartMenuTitle(const std::string& name, const RGBColor& rgb);

// ---- The window ----
void DrawColorChartWindow(const Rect* bounds, bool force);
void MouseInColorChartWindow(UInt16 modifiers, SInt16 button, Point point);
// A click in the window: the secondary click is button 2.
void ColorChartWindowClick(const PlatformEvent& event, Point point);
void ShowColorName(Point point);
void DoColorChartPopup(SInt16 colorID, Point point);
// Carries out a choice of the contextual menu (menuID 390 or 217) for the colour (-1 none).
void DoColorChartMenuChoice(SInt16 menuID, SInt16 item, SInt16 colorID);
// Colours the prompter's selected text as the colour menu would, with the prompter as its target.
void ColorPrompterSelection(SInt16 colorID);
// The order-7 reshuffle, from the timer's slot.
void ReshuffleColorChart();
// A colour picked from a window (a macro's pick): it becomes the ramp's colour, and an open chart shows
// its ramp (the lightness ramp unless a ramp shows already).
void ShowPickedColorInChart(const RGBColor& rgb);

// ---- The window as the menus and the prompter reach it ----
void OpenColorChartWindow();
// The colour chart's own steps in its opening (session/tool_window_opening.h).
bool ColorChartReady();
Rect DefaultColorChartPlace(WindowPtr window);
bool SetUpColorChartWindow(WindowPtr window);
// Ends the move of a colour chart swatch, dropping it at the point of the prompter.
void FinishMovingColorSwatch(Point where);
