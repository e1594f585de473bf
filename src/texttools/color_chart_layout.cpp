// The colour chart's grid (how many swatches across and down, and where each lies), its ramps and the
// texts of its readout and menu title.
#include "texttools/color_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Works out the chart's grid from the port size and the number of records, and walks its cells in
// one fixed order that the hit test shares. The other functions turn a cell index into a colour ID
// or a ramp colour and format colours as text. Nothing here keeps state between calls except
// ColorChartCells, which holds a reference to its grid, so the grid must outlive it.
ColorChartGrid LayOutColorChart(SInt16 width, SInt16 height, SInt32 records) {
    ColorChartGrid grid;
    grid.width = width;
    grid.height = height;
    grid.records = records;
    if (width <= 0 || height <= 0 || records <= 0) return grid;
    // As many columns as keep the swatches near square, then rows enough for every record.
    SInt32 columns = SInt32(std::sqrt(double(records) / (double(height) / double(width))));
    columns = std::max<SInt32>(1, std::min<SInt32>(columns, records));
    SInt32 rows = records / columns;
    if (rows * columns < records) ++rows;
    grid.columns = SInt16(columns);
    grid.rows = SInt16(rows);
    // Steps stay fractional while swatches are whole pixels: 250 records in 400 by 300 give 18
    // columns and 14 rows, with steps of 22.22 and 21.43 but swatches of 22 by 21.
    grid.stepX = double(width) / columns;
    grid.stepY = double(height) / rows;
    grid.swatchWidth = SInt16(width / columns);
    grid.swatchHeight = SInt16(height / rows);
    return grid;
}

Rect ColorChartCells::Next() {
    const SInt16 left = SInt16(x_), top = SInt16(y_);
    const Rect cell{top, left, SInt16(top + grid_.swatchHeight), SInt16(left + grid_.swatchWidth)};
    x_ += grid_.stepX;
    // The small margins keep a row from losing its last cell to rounding.
    if (x_ + grid_.stepX + 0.05 >= grid_.width + 0.1) {
        x_ = 0;
        y_ += grid_.stepY;
    }
    return cell;
}

SInt32 ColorChartCellAt(const ColorChartGrid& grid, Point point) {
    ColorChartCells cells(grid);
    for (SInt32 k = 0; k < grid.records; ++k) {
        const Rect cell = cells.Next();
        if (point.h >= cell.left && point.h < cell.right && point.v >= cell.top && point.v < cell.bottom)
            return k;
    }
    return -1;
}

// Six low IDs plus those from 10 to the last index make four fewer than the entries: 256 entries
// give 252 colours, the last being index 251, ID 255.
SInt16 ChartColorCount(SInt32 tableEntries) {
    return SInt16(std::clamp<SInt32>(tableEntries - 4, 0, 0x7FFF));
}

SInt16 ChartColorID(SInt16 index) {
    return SInt16(index < 6 ? index + 1 : index + 4);
}

HSLColor ColorChartRampColor(SInt16 view, const HSLColor& base, SInt32 cell) {
    HSLColor hsl = base;
    // The component wraps at 16 bits: cell 780 gives 65520 and cell 781 gives 68.
    const auto value = UInt16((cell * kChartRampStep) & 0xFFFF);
    if (view == kChartLightnessRamp)
        hsl.lightness = value;
    else if (view == kChartSaturationRamp)
        hsl.saturation = value;
    else if (view == kChartHueRamp)
        hsl.hue = value;
    return hsl;
}

HSLColor DraggedRampColor(SInt16 view, const HSLColor& start, SInt16 dh, SInt16 dv) {
    // Each ramp keeps its own component and lets the drag move the other two, wrapping at 16 bits.
    const auto moved = [](UInt16 from, SInt32 by) { return UInt16((SInt32(from) + by) & 0xFFFF); };
    HSLColor hsl = start;
    if (view == kChartLightnessRamp) {
        // Saturation moves by 10 a pixel here, against 84 for the other drags, so it can be set
        // more finely.
        hsl.saturation = moved(start.saturation, dv * 10);
        hsl.hue = moved(start.hue, dh * kChartRampStep);
    } else if (view == kChartSaturationRamp) {
        hsl.lightness = moved(start.lightness, dv * kChartRampStep);
        hsl.hue = moved(start.hue, dh * kChartRampStep);
    } else if (view == kChartHueRamp) {
        hsl.saturation = moved(start.saturation, dv * kChartRampStep);
        hsl.lightness = moved(start.lightness, dh * kChartRampStep);
    }
    return hsl;
}

// The 16-bit components are cut to their high bytes, so 65535 reads as 255; RampReadoutText keeps
// all 16 bits, where neighbouring cells differ by only 84.
std::string ColorReadoutText(const std::string& name, SInt16 id, const RGBColor& rgb, bool showHSL) {
    char values[48];
    if (showHSL) {
        const HSLColor hsl = RGB2HSL(rgb);
        std::snprintf(values, sizeof values, " hsl(%d,%d,%d)", hsl.hue >> 8, hsl.saturation >> 8,
                      hsl.lightness >> 8);
    } else {
        std::snprintf(values, sizeof values, " rgb(%d,%d,%d)", rgb.red >> 8, rgb.green >> 8, rgb.blue >> 8);
    }
    return name + "-" + std::to_string(id) + values;
}

std::string RampReadoutText(const HSLColor& hsl, bool showHSL) {
    char text[48];
    if (showHSL) {
        std::snprintf(text, sizeof text, " hsl(%u,%u,%u)", unsigned(hsl.hue), unsigned(hsl.saturation),
                      unsigned(hsl.lightness));
    } else {
        const RGBColor rgb = HSL2RGB(hsl);
        std::snprintf(text, sizeof text, " rgb(%u,%u,%u)", unsigned(rgb.red), unsigned(rgb.green),
                      unsigned(rgb.blue));
    }
    return text;
}

std::string ColorChartMenuTitle(const std::string& name, const RGBColor& rgb) {
    return name + " (" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + ")";
}
