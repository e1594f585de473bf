// The star field's pictures: five rows of run-length pictures read once from the star pictures folder and
// kept while the field runs, and the test tool that shows one picture and the standard colours over the
// field so that a picture's colour indexes can be tried out.
#include "effects/effects.h"
#include "effects/star_field.h"

#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/rle_pictures.h"
#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/text_encoding.h"
#include "resource_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The grid of the 256 standard colours: 16 cells of 16 pixels to a row, from (250, 250).
constexpr SInt16 kGridLeft = 250, kGridTop = 250, kGridCell = 16, kGridColumns = 16;
constexpr Rect kGridLegend{506, 250, 570, 506};
// The legend's small sans-serif face, by its font number.
constexpr SInt16 kLegendFont = 3;

std::string StarPictureFolder() {
    std::string folder = GetAppPathFolder(kInstructionsSlot);
    return folder.empty() ? GetAppPathFolder(kApplicationSlot) : folder;
}

// A picture read and checked whole; null, and the name reported once, when it is there but damaged.
Handle ReadCheckedPicture(const std::string& path, const std::string& name) {
    Handle picture = ReadRLEPicture(path);
    if (!picture) return nullptr;
    if (RLEPictureReadsWhole(picture)) return picture;
    DisposeRLEPicture(picture);
    DoErrorMessageText("The star picture \"" + name + "\" is damaged; the pictures after it are not shown.");
    return nullptr;
}

void DrawText(const std::string& text, SInt16 h, SInt16 v) {
    MoveTo(h, v);
    Str255 s;
    SetPString(s, text);
    DrawString(s);
}

// A short diagonal in one corner of a grid cell (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left).
void MarkCell(SInt16 index, int corner) {
    if (index < 0 || index > 255) return;
    const SInt16 left = SInt16(kGridLeft + (index % kGridColumns) * kGridCell);
    const SInt16 top = SInt16(kGridTop + (index / kGridColumns) * kGridCell);
    const SInt16 x = corner == 0 || corner == 3 ? left : SInt16(left + kGridCell - 1);
    const SInt16 y = corner < 2 ? top : SInt16(top + kGridCell - 1);
    const SInt16 dx = corner == 0 || corner == 3 ? 4 : -4, dy = corner < 2 ? 4 : -4;
    MoveTo(x, y);
    LineTo(SInt16(x + dx), SInt16(y + dy));
}

} // namespace

void GetStarPics() {
    const std::string folder = StarPictureFolder();
    if (folder.empty()) return;
    for (SInt16 row = 0; row < kStarPictureRows; ++row) {
        Str255 base;
        if (!GetOrvalisString(kBuiltInPictureNames, SInt16(kFirstStarPictureItem + row), base) ||
            base[0] == 0)
            continue;
        const std::string baseName = MacRomanToUtf8(PStringView(base));
        SInt16 count = 0;
        for (int n = 1; n <= kStarPicturesPerRow; ++n) {
            Handle& slot = gStarPics.pictures[row][n - 1];
            if (!slot) {
                char number[8];
                std::snprintf(number, sizeof number, "%02d", n);
                const std::string name = baseName + number;
                slot = ReadCheckedPicture(folder + name, name);
            }
            if (!slot) break;
            ++count;
        }
        gStarPics.counts[row] = count;
    }
}

void DisposeStarPics() {
    for (auto& row : gStarPics.pictures)
        for (Handle& picture : row) {
            DisposeRLEPicture(picture);
            picture = nullptr;
        }
    std::fill(std::begin(gStarPics.counts), std::end(gStarPics.counts), SInt16(0));
}

SInt16 StarPictureCount(SInt16 row) {
    return row >= 0 && row < kStarPictureRows ? gStarPics.counts[row] : 0;
}

Handle StarPicture(SInt16 row, SInt16 index) {
    if (index < 0 || index >= StarPictureCount(row)) return nullptr;
    return gStarPics.pictures[row][index];
}

void LoadTestPic(ConstStr255Param name) {
    DisposeRLEPicture(gTestStarPic);
    gTestStarPic = nullptr;
    gTestStarName.clear();
    gTestRect = {};
    if (!name || name[0] == 0) return;
    const std::string fileName = MacRomanToUtf8(PStringView(name));
    // The test picture is named by the operator; it may only come from the star pictures folder.
    if (fileName.find('/') != std::string::npos || fileName == "." || fileName == "..") {
        DoErrorMessageText("A star test picture is named without a folder: \"" + fileName + "\".");
        return;
    }
    const std::string folder = StarPictureFolder();
    Handle picture = folder.empty() ? nullptr : ReadRLEPicture(folder + fileName);
    if (!picture) {
        DoErrorMessageText("The star test picture \"" + fileName + "\" could not be read.");
        return;
    }
    if (!RLEPictureReadsWhole(picture)) {
        DisposeRLEPicture(picture);
        DoErrorMessageText("The star test picture \"" + fileName + "\" is damaged.");
        return;
    }
    gTestStarPic = picture;
    gTestStarName = fileName;
    // The picture's bounds from its header, moved 10 pixels in from the field's corner.
    const auto* bytes = reinterpret_cast<const UInt8*>(*picture);
    Rect bounds;
    std::memcpy(&bounds, bytes + kRLEBounds, sizeof bounds);
    OffsetRect(&bounds, SInt16(10 - bounds.left), SInt16(10 - bounds.top));
    gTestRect = bounds;
    gInvisible = 0;
}

void DrawStarColor(SInt16 index) {
    RGBColor color{};
    if (!GetStandardColor(index, &color, false)) return;
    const SInt16 left = SInt16(kGridLeft + (index % kGridColumns) * kGridCell);
    const SInt16 top = SInt16(kGridTop + (index / kGridColumns) * kGridCell);
    const Rect cell{top, left, SInt16(top + kGridCell), SInt16(left + kGridCell)};
    RGBForeColor(&color);
    PaintRect(&cell);
}

void DrawStarTestTool(CGrafPtr port) {
    if (gTestStarPic) DrawRLEN(gTestStarPic, &gTestRect, port);
    if (!gStarsShowColor) return;
    for (SInt16 index = 0; index < 256; ++index)
        DrawStarColor(index);
    const RGBColor black{0, 0, 0}, white{65535, 65535, 65535};
    RGBForeColor(&black);
    PenMode(patXor);
    MarkCell(gInvisible, 0);
    MarkCell(gRemapIndex, 1);
    MarkCell(gRemapColor, 2);
    MarkCell(gClickedOnColor, 3);
    PenMode(patCopy);
    RGBForeColor(&white);
    PaintRect(&kGridLegend);
    RGBForeColor(&black);
    TextFont(kLegendFont);
    TextSize(9);
    TextFace(normal);
    const SInt16 h = SInt16(kGridLegend.left + 4);
    DrawText("invisible = " + std::to_string(gInvisible) + "    " + gTestStarName, h, 520);
    DrawText("remapindex = " + std::to_string(gRemapIndex), h, 536);
    DrawText("remapcolor = " + std::to_string(gRemapColor), h, 552);
    DrawText("clicked on = " + std::to_string(gClickedOnColor), h, 568);
}

SInt16 WhereClickedinStarColor(Point where) {
    if (where.h < kGridLeft || where.v < kGridTop) return -1;
    const int column = (where.h - kGridLeft) / kGridCell, row = (where.v - kGridTop) / kGridCell;
    if (column >= kGridColumns || row >= 256 / kGridColumns) return -1;
    return SInt16(row * kGridColumns + column);
}
