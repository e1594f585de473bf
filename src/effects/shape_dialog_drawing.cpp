// Drawing the shape dialog: the editing area with the outline, its points and their labels, the sample
// boxes and their bar, the information box, the name, and the symbols of the tool buttons.
#include "effects/shape_dialog_parts.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "foundation/program_strings.h"
#include "foundation/rect_fitting.h"
#include "foundation/string_drawing.h"
#include "foundation/three_d_items.h"
#include "foundation/window_references.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "resource_names.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Classic QuickDraw colour numbers, unlike the RGB values below. DrawShape gets green for the
// shape being edited and blue for the samples.
constexpr SInt16 kBlue = 409, kGreen = 341;
constexpr SInt16 kPointCountItem = 114;
constexpr SInt16 kLabelHeight = 12, kLabelFontSize = 9;
// Limits how many placed labels are remembered. Past it a label is still placed and drawn, but
// later ones no longer avoid it.
constexpr size_t kMostLabels = 200;
const RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF}, kBlack{0, 0, 0}, kGrey{20480, 20480, 20480};
const RGBColor kRed{0xDD00, 0x0800, 0x0600}, kLabelBlue{0, 0, 0xD400}, kYellow{0xC000, 0xA000, 0};

// Saves the port, pen, colours and clip, sets the dialog's port, and puts them back when done.
class DialogDrawing {
  public:
    // The caller's port is noted in the initialiser list, before the switch. Colours, pen and clip
    // are read after it, because they belong to the dialog's port. If no region could be made, the
    // clip is neither saved nor restored.
    explicit DialogDrawing(DialogPtr dialog) : saved_(GetPortReference()), clip_(NewRgn()) {
        GetDialogRefandSetPort(dialog);
        GetForeColor(&fore_);
        GetBackColor(&back_);
        GetPenState(&pen_);
        if (clip_) GetClip(clip_);
    }
    // Undoes the constructor in reverse: the dialog port's own state is put back while that port
    // is still current, and the caller's port comes last.
    ~DialogDrawing() {
        // What was drawn shows now, also between events.
        GrafPtr port = nullptr;
        GetPort(&port);
        QDFlushPortBuffer(port, nullptr);
        if (clip_) {
            SetClip(clip_);
            DisposeRgn(clip_);
        }
        SetPenState(&pen_);
        RGBForeColor(&fore_);
        RGBBackColor(&back_);
        SetPortByReference(saved_);
    }
    // A copy would dispose the same region a second time, so copying is ruled out.
    DialogDrawing(const DialogDrawing&) = delete;
    DialogDrawing& operator=(const DialogDrawing&) = delete;

  private:
    WindowReference saved_;
    RgnHandle clip_;
    RGBColor fore_, back_;
    PenState pen_;
};

// EraseRect fills with the background colour, so white is set first. Both colours stay changed
// afterwards; the DialogDrawing around the call restores them.
void ErasedFrame(const Rect& r) {
    RGBBackColor(&kWhite);
    EraseRect(&r);
    RGBForeColor(&kBlack);
    FrameRect(&r);
}

// Touching edges do not count: a rectangle ending at 10 and another starting at 10 are apart.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The place must keep 3 pixels from the edges: in bounds from 0 to 200 a label may reach from 3 to
// 197. Labels placed earlier are always avoided, points only when asked.
bool IsEmptyRect(const Rect& r, const Rect& bounds, bool avoidPoints) {
    if (r.left < bounds.left + 3 || r.right > bounds.right - 3 || r.top < bounds.top + 3 ||
        r.bottom > bounds.bottom - 3)
        return false;
    for (const Rect& label : gShapeLabelRects)
        if (Overlaps(r, label)) return false;
    if (avoidPoints)
        for (const Rect& point : gShapePointRects)
            if (Overlaps(r, point)) return false;
    return true;
}

// A free place for a label of the size near the point: above it, then below, sliding away from the point
// and then sideways (left for left points, right for right points); first clear of points and labels,
// then of labels only. Recorded as a placed label.
Rect GetEmptyNameRect(SInt16 side, const Rect& point, SInt16 width, SInt16 height, const Rect& bounds) {
    // The sign sends labels of left points to the left and those of right points to the right, 10
    // pixels a step.
    const SInt16 across = side == kShapeLeftSide ? -10 : 10;
    for (bool avoidPoints : {true, false}) {
        for (bool above : {true, false}) {
            for (SInt32 shift = 0; std::abs(shift) < bounds.right - bounds.left; shift += across) {
                Rect r;
                // With the point's left edge at 100, a right point tries 95, 105, 115 and a left
                // point 95, 85, 75. The search in this direction ends once the label would lie
                // wholly outside the area.
                const SInt32 left = point.left - 5 + shift;
                if (left + width < bounds.left || left > bounds.right) break;
                // Near the area's sides the label starts inside it.
                r.left = SInt16(std::clamp<SInt32>(left, bounds.left + 3,
                                                   std::max(bounds.left + 3, bounds.right - 3 - width)));
                r.right = SInt16(r.left + width);
                for (SInt32 slide = 0; slide < bounds.bottom - bounds.top; slide += 2) {
                    // With a point whose top is 100 and a height of 12, the first place above runs
                    // from 85 to 97, the next from 83 to 95.
                    r.top = above ? SInt16(point.top - 3 - height - slide) : SInt16(point.bottom + 3 + slide);
                    r.bottom = SInt16(r.top + height);
                    // Sliding further only leads further out, so the next sideways step is tried.
                    if (r.top < bounds.top || r.bottom > bounds.bottom) break;
                    if (IsEmptyRect(r, bounds, avoidPoints)) {
                        if (gShapeLabelRects.size() < kMostLabels) gShapeLabelRects.push_back(r);
                        return r;
                    }
                }
            }
        }
    }
    // Nothing was free even with points allowed underneath: the label goes right above the point,
    // over whatever is there, and is not recorded.
    return Rect{SInt16(point.top - 3 - height), SInt16(point.left - 5), SInt16(point.top - 3),
                SInt16(point.left - 5 + width)};
}

// A connector between the facing sides of the point and its label, or their middles where they overlap.
void ConnectTheDots(const Rect& point, const Rect& label) {
    // Works on one axis at a time. A point from 10 to 16 and a label from 30 to 60 are joined from
    // 16 to 30. If the label runs from 5 to 45 they overlap, and the middles 13 and 25 are used.
    auto facing = [](SInt16 aLow, SInt16 aHigh, SInt16 bLow, SInt16 bHigh, SInt16* a, SInt16* b) {
        if (aHigh <= bLow) {
            *a = aHigh, *b = bLow;
        } else if (bHigh <= aLow) {
            *a = aLow, *b = bHigh;
        } else {
            *a = SInt16((aLow + aHigh) / 2), *b = SInt16((bLow + bHigh) / 2);
        }
    };
    SInt16 h1, h2, v1, v2;
    facing(point.left, point.right, label.left, label.right, &h1, &h2);
    facing(point.top, point.bottom, label.top, label.bottom, &v1, &v2);
    MoveTo(h1, v1);
    LineTo(h2, v2);
}

// Works in passes: all points are measured and recorded, then painted, then labelled. The first
// label can thus avoid points that come later in the list, and no point is painted over a label.
void DrawShapePoints(const UInt8* spec, const Rect& rect, const Rect& bounds) {
    gShapePointRects.clear();
    gShapeLabelRects.clear();
    // Keeps a count outside the allowed range from leading the loop past the entries.
    const SInt32 n = std::clamp<SInt32>(ShapeEntryCount(spec), 0, kShapeMaxEntries);
    // Pixels per unit on each axis: in a rectangle 200 wide, half the full extent lands 100 pixels
    // from its left edge.
    const double kx = double(rect.right - rect.left) / kShapeFullExtent;
    const double ky = double(rect.bottom - rect.top) / kShapeFullExtent;
    struct Drawn {
        SInt32 number, x, y;
        SInt16 side;
        Rect r;
        bool selected;
    };
    std::vector<Drawn> drawn;
    for (SInt32 i = 0; i < n; ++i) {
        for (SInt16 side : {kShapeLeftSide, kShapeRightSide}) {
            const SInt32 x = GetShapeLeftPosition(spec, i, side), y = GetShapeTopPosition(spec, i, side);
            const SInt16 h = SInt16(rect.left + std::trunc(x * kx)),
                         v = SInt16(rect.top + std::trunc(y * ky));
            const bool selected = IsShapePointSelected(spec, i, side);
            // A selected point is drawn 12 pixels across, others 6. The larger box also keeps
            // labels further away.
            const SInt16 half = selected ? 6 : 3;
            const Rect r{SInt16(v - half), SInt16(h - half), SInt16(v + half), SInt16(h + half)};
            gShapePointRects.push_back(r);
            // Left points are numbered from 1 and right points from 101, so entry 0 gives points 1
            // and 101.
            drawn.push_back({side == kShapeLeftSide ? i + 1 : i + 101, x, y, side, r, selected});
        }
    }
    RGBForeColor(&kRed);
    for (const Drawn& d : drawn)
        PaintOval(&d.r);
    // The points and their rectangles are complete here; what follows concerns the labels alone.
    if (!gShapeShowCoordsCheck) return;
    TextFont(0);
    TextFace(0);
    TextSize(kLabelFontSize);
    // Read after the font and size are set, because the descent used for the baseline depends on
    // them.
    FontInfo font;
    GetFontInfo(&font);
    for (const Drawn& d : drawn) {
        if (gShapeSelectOnlyCheck && !d.selected) continue;
        Str255 label;
        GetPointNameString(d.number, d.x, d.y, label);
        // The 4 extra pixels leave 2 on either side, matching the 2 added to the left edge when
        // the text is drawn.
        const SInt16 width = SInt16(StringWidth(label) + 4);
        const Rect place = GetEmptyNameRect(d.side, d.r, width, kLabelHeight, bounds);
        RGBForeColor(&kLabelBlue);
        // DrawString starts at the baseline: with the label's bottom at 97 and a descent of 2 it
        // lies at 94.
        MoveTo(SInt16(place.left + 2), SInt16(place.bottom - font.descent - 1));
        DrawString(label);
        RGBForeColor(&kYellow);
        ConnectTheDots(d.r, place);
    }
}

// The direction may have any length but must not be 0, 0, since it is divided by its length.
// Vertical coordinates grow downwards, so a dy of -1 points up.
void DrawArrow(const Rect& r, int dx, int dy) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    // Half the shorter side less a margin of 5, but at least 3: a button of 30 by 20 gives 5, and
    // the shaft runs 5 pixels either way from the centre.
    const double length = std::max(3.0, std::min(r.right - r.left, r.bottom - r.top) / 2.0 - 5);
    const double norm = std::hypot(dx, dy);
    const double ux = dx / norm, uy = dy / norm;
    const SInt16 tipH = SInt16(std::lround(cx + ux * length)), tipV = SInt16(std::lround(cy + uy * length));
    PenSize(2, 2);
    MoveTo(SInt16(std::lround(cx - ux * length)), SInt16(std::lround(cy - uy * length)));
    LineTo(tipH, tipV);
    const double head = length * 0.8;
    // Turning the direction by 135 degrees either way gives two strokes that run back from the tip
    // at 45 degrees to the shaft. At a length of 5 they are 4 long.
    for (double turn : {0.75 * M_PI, -0.75 * M_PI}) {
        const double hx = ux * std::cos(turn) - uy * std::sin(turn),
                     hy = ux * std::sin(turn) + uy * std::cos(turn);
        MoveTo(tipH, tipV);
        LineTo(SInt16(std::lround(tipH + hx * head)), SInt16(std::lround(tipV + hy * head)));
    }
    // Later frames and lines of the same drawing expect a pen of one pixel.
    PenSize(1, 1);
}

// Font and size are set before measuring, as both the width and the metrics follow from them.
void DrawCentredText(const Rect& r, const char* text) {
    Str255 s;
    SetPString(s, text);
    TextFont(0);
    TextFace(0);
    TextSize(11);
    FontInfo font;
    GetFontInfo(&font);
    // The baseline lies below the middle by half of ascent less descent: between 0 and 20, with an
    // ascent of 10 and a descent of 2, it is at 14.
    MoveTo(SInt16((r.left + r.right - StringWidth(s)) / 2),
           SInt16((r.top + r.bottom + font.ascent - font.descent) / 2));
    DrawString(s);
}

// The object buttons exclude one another, since they compare with one value counted from the first
// object item. The modes likewise share one value, but it is counted from the Add Points item, so
// 0 presses none of them.
bool ToolPressed(SInt16 item) {
    if (item >= kShapeFirstObjectItem && item <= kShapeLastObjectItem)
        return gShapeObjectKind == item - kShapeFirstObjectItem;
    if (item == kShapeAddPointsItem) return gShapeAddPoints != 0;
    if (item >= kShapeFirstModeItem && item <= kShapeLastModeItem)
        return gShapeDrawMode == item - kShapeAddPointsItem;
    return false;
}

} // namespace

void GetShapeRect(const Rect* bounds, Rect* result) {
    *result = gRectFromCaller;
    // An empty or reversed target has no proportions to keep, so a square stands in for it.
    if (result->right <= result->left || result->bottom <= result->top) *result = Rect{0, 0, 100, 100};
    FitRectToRect(result, bounds, 0, 4);
}

void DrawShapeUserItem(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    DialogDrawing drawing(dialog);
    const Rect r = GetDialogItemRect(dialog, item);
    ErasedFrame(r);
    ClipRect(&r);
    // The fitted area is stored again at each drawing, so that a press on a point is looked up in
    // the rectangle the point was drawn in.
    GetShapeRect(&r, &gShapeRect);
    RGBForeColor(&kGrey);
    FrameRect(&gShapeRect);
    const UInt8* spec = reinterpret_cast<const UInt8*>(gsaveshapespec);
    // Without a shape the erased box and the grey frame are still drawn.
    if (!spec) return;
    DrawShape(spec, &gShapeRect, kGreen);
    // Labels may use the whole item box, not just the fitted rectangle inside it.
    DrawShapePoints(spec, gShapeRect, r);
}

void DrawShapeSample(DialogPtr dialog, SInt16 item) {
    // The item number becomes an index into the samples below, so numbers outside the range are
    // turned away first.
    if (!dialog || item < kShapeFirstSampleItem || item > kShapeLastSampleItem) return;
    DialogDrawing drawing(dialog);
    const Rect r = GetDialogItemRect(dialog, item);
    ErasedFrame(r);
    ClipRect(&r);
    Rect fitted;
    Rect inner = r;
    InsetRect(&inner, 3, 3);
    // Samples are fitted to the caller's target like the large area, so a sample shows the
    // proportions it would have there.
    GetShapeRect(&inner, &fitted);
    RGBForeColor(&kGrey);
    FrameRect(&fitted);
    // A box beyond the end of the list has no sample and keeps its empty frame.
    if (Handle sample = shapesamples[item - kShapeFirstSampleItem])
        DrawShape(reinterpret_cast<const UInt8*>(*sample), &fitted, kBlue);
}

void DrawShapeSamples(DialogPtr dialog) {
    for (SInt16 item = kShapeFirstSampleItem; item <= kShapeLastSampleItem; ++item)
        DrawShapeSample(dialog, item);
}

void DrawShapesBar(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    DialogDrawing drawing(dialog);
    const Rect r = GetDialogItemRect(dialog, item);
    ErasedFrame(r);
    SInt32 left = 0, width = 0;
    // With no thumb to show, the bar is left as an erased frame.
    if (!ShapesBarThumb(gSampleVariant, gNumShapeSamples, r.right - r.left, &left, &width)) return;
    ClipRect(&r);
    // The thumb's position is relative to the bar, so the bar's left edge is added; it is 4 pixels
    // high, one below the top edge.
    const Rect thumb{SInt16(r.top + 1), SInt16(r.left + left), SInt16(r.top + 5),
                     SInt16(r.left + left + width)};
    RGBForeColor(&kRed);
    PaintRect(&thumb);
}

void DrawUserInfo(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    DialogDrawing drawing(dialog);
    const Rect r = GetDialogItemRect(dialog, item);
    ErasedFrame(r);
    Rect inner = r;
    InsetRect(&inner, 4, 4);
    // The text is laid out in the inset box, while the clip at the full box keeps overlong text
    // off the neighbouring items.
    ClipRect(&r);
    TextFont(0);
    TextFace(0);
    TextSize(11);
    DrawStringInBox(&inner, gUserShapeInfoText, kAlignCentre, 100, true);
}

void ChangeUserInfo(SInt16 item) {
    Str255 text;
    GetOrvalisString(kShapeDialogHelp, item, text);
    // Asking again for the text already shown draws nothing, so repeated calls do not make the box
    // flicker.
    if (PStringView(text) == PStringView(gUserShapeInfoText)) return;
    CopyPString(text, gUserShapeInfoText);
    if (gShapeDialog) DrawUserInfo(gShapeDialog, kShapeInfoItem);
}

void DrawShapeToolButton(DialogPtr dialog, SInt16 item) {
    if (!dialog) return;
    // The button's face is drawn first, pressed or normal, and the symbol goes on top of it.
    DrawUserSpecial(dialog, item, ToolPressed(item) ? kSpecialPressed : kSpecialNormal);
    DialogDrawing drawing(dialog);
    Rect r = GetDialogItemRect(dialog, item);
    InsetRect(&r, 2, 2);
    RGBForeColor(&kBlack);
    // Directions clockwise from straight up: the first move item points up and the third, 1, 0,
    // points right. The move items must stay eight in this order, since their number is the index.
    static constexpr int kMoves[8][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                         {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
    if (item >= kShapeFirstMoveItem && item <= kShapeLastMoveItem) {
        DrawArrow(r, kMoves[item - kShapeFirstMoveItem][0], kMoves[item - kShapeFirstMoveItem][1]);
        return;
    }
    Rect mark = r;
    // Comes on top of the inset of 2, so the rectangle, oval and line symbols stay 10 pixels from
    // the sides and 8 from the top and bottom.
    InsetRect(&mark, 8, 6);
    switch (item) {
    case kShapeGroupBackItem:
    case kShapeSamplesBackItem:
    case kShapePreviousPointItem:
        DrawArrow(r, -1, 0);
        break;
    case kShapeGroupForwardItem:
    case kShapeSamplesForwardItem:
    case kShapeNextPointItem:
        DrawArrow(r, 1, 0);
        break;
    case kShapeFirstObjectItem: {
        const SInt16 h = SInt16((r.left + r.right) / 2), v = SInt16((r.top + r.bottom) / 2);
        const Rect dot{SInt16(v - 3), SInt16(h - 3), SInt16(v + 3), SInt16(h + 3)};
        PaintOval(&dot);
        break;
    }
    case kShapeFirstObjectItem + 1:
        FrameRect(&mark);
        break;
    case kShapeFirstObjectItem + 2:
        FrameOval(&mark);
        break;
    case kShapeFirstObjectItem + 3:
        MoveTo(mark.left, mark.bottom);
        LineTo(mark.right, mark.top);
        break;
    case kShapeLastObjectItem:
        DrawCentredText(r, "Move");
        break;
    case kShapeAddPointsItem:
        DrawCentredText(r, "Add Points");
        break;
    case kShapeFirstModeItem:
        DrawCentredText(r, "Snap");
        break;
    case kShapeFirstModeItem + 1:
        DrawCentredText(r, "Grow");
        break;
    case kShapeLastModeItem:
        DrawCentredText(r, "Narrow");
        break;
    case kShapeMirroredMoveItem:
        DrawCentredText(r, "< Mirror >");
        break;
    default:
        break;
    }
}

void DrawShapeToolButtons(DialogPtr dialog) {
    // Takes one unbroken run of item numbers, the same range that DoShapeSelectDialog gives this
    // drawing routine to.
    for (SInt16 item = kShapeFirstObjectItem; item <= kShapeLastModeItem; ++item)
        DrawShapeToolButton(dialog, item);
}

void ShowShapeName(ConstStr255Param name, SInt32 count) {
    if (!gShapeDialog) return;
    Str255 words;
    GetOrvalisString(kProgramTexts, kPointCountItem, words);
    // Each entry of the shape holds a point on either side: the editor shows both.
    Str255 text;
    // The entry count is doubled, so a shape of 6 entries is shown with 12 points.
    SetPString(text,
               std::string(PStringView(name)) + std::string(PStringView(words)) + std::to_string(2 * count));
    SetDialogItemText(gShapeDialog, kShapeNameItem, text);
}

void UpdateShapeDialog() {
    // DrawDialog also calls the drawing routines set for the user items, so the area, samples and
    // tool buttons are redrawn from the current globals.
    if (gShapeDialog) DrawDialog(gShapeDialog);
}
