// The radial dial that sets a two-dimensional offset (the prompter text's drop shadow, as a share of the
// width of an "A") and the three-position knife switch: drawing, tracking and where the mouse puts them.
#include "controls/custom_control_state.h"
#include "controls/custom_controls.h"
#include "controls/custom_tracking.h"

#include "foundation/popup_items.h"
#include "platform/events.h"
#include "platform/text_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// One unit in 16.16 fixed point.
constexpr double kFixedOne = 65536.0;
constexpr double kLimit = 100.0;
// Side of the square that both round handles fill; the same square is tested for the press.
constexpr SInt16 kHandle = 6;

const RGBColor kBlack{0, 0, 0};
const RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Worked out afresh from the rect by each function that needs it, so drawing and tracking agree
// only if they are given the same rect.
struct Dial {
    double h, v;    // centre
    double outer;   // radius of the rect's circle
    double inner;   // the circle inset 3
    double scale;   // pixels per unit of value
    double pointer; // pointer length at value 100
};

// A rect 100 by 100 gives outer 50, inner 47, pointer 41 and scale 0.41. In an oblong rect the
// shorter side sets the radius.
Dial DialOf(const Rect& r) {
    Dial d;
    d.h = (r.left + r.right) / 2.0;
    d.v = (r.top + r.bottom) / 2.0;
    d.outer = std::min(r.right - r.left, r.bottom - r.top) / 2.0;
    d.inner = d.outer - 3;
    // At least 1, so that scale stays above zero; the mouse's offset is divided by it.
    d.pointer = std::max(d.inner - 6, 1.0);
    d.scale = d.pointer / kLimit;
    return d;
}

double ToUnits(Fixed f) {
    return f / kFixedOne;
}
Fixed ToFixed(double units) {
    return Fixed(std::lround(units * kFixedOne));
}

// Keeps a component on the side of zero it was on, and within the dial's range.
double KeepSide(double now, Fixed before) {
    // From 20, a new value of -5 becomes 0. A component that was exactly 0 has no side and may go
    // either way.
    if (before > 0) now = std::max(now, 0.0);
    if (before < 0) now = std::min(now, 0.0);
    return std::clamp(now, -kLimit, kLimit);
}

Rect HandleAt(double h, double v) {
    const SInt16 left = SInt16(std::lround(h - kHandle / 2.0)), top = SInt16(std::lround(v - kHandle / 2.0));
    return Rect{top, left, SInt16(top + kHandle), SInt16(left + kHandle)};
}

// A zero vector has no direction, so the last angle stands in for it. Vertical values grow
// downwards: 0 across and 100 down is a quarter turn clockwise from the right.
double AngleOf(Fixed h, Fixed v) {
    return (h == 0 && v == 0) ? gLastDialAngle : std::atan2(ToUnits(v), ToUnits(h));
}

// Point takes the vertical coordinate first, the reverse of this function's arguments.
Point Rounded(double h, double v) {
    return Point{SInt16(std::lround(v)), SInt16(std::lround(h))};
}

// Two pixels beyond the tip of a pointer of length 100: 43 from the centre where the inner
// circle's radius is 47.
Point RimPoint(const Dial& d, double angle) {
    return Rounded(d.h + (d.pointer + 2) * std::cos(angle), d.v + (d.pointer + 2) * std::sin(angle));
}

// Whether p lies on the pointer's shaft: within 2 pixels of the line from the centre to the tip.
bool OnShaft(const Dial& d, Point p, Point tip) {
    const double dx = tip.h - d.h, dy = tip.v - d.v, px = p.h - d.h, py = p.v - d.v;
    const double length2 = dx * dx + dy * dy;
    // A pointer shorter than a pixel has no line to hit, and dividing by its length would tell
    // nothing.
    if (length2 < 1.0) return false;
    // The share of the way from centre to tip at which p lies beside the shaft: 0 at the centre, 1
    // at the tip.
    const double along = (px * dx + py * dy) / length2;
    if (along < 0.0 || along > 1.0) return false;
    // The cross product over the length is the distance from the line. With the tip 40 to the
    // right and p at 20 across, 2 down, it is 80 / 40 = 2, which still counts.
    return std::abs(px * dy - py * dx) / std::sqrt(length2) <= 2.0;
}

void Line(double h1, double v1, double h2, double v2) {
    MoveTo(SInt16(std::lround(h1)), SInt16(std::lround(v1)));
    LineTo(SInt16(std::lround(h2)), SInt16(std::lround(v2)));
}

// Two pixels wide around the blade's end. Beyond 10 either way it is 14 high instead of 10, so it
// grows near the contacts.
Rect KnifeHandle(const Rect& r, SInt32 value) {
    const SInt16 h = SInt16((r.left + r.right) / 2 + value);
    const bool far = value > 10 || value < -10;
    return Rect{SInt16(r.top + (far ? 0 : 2)), SInt16(h - 1), SInt16(r.top + (far ? 14 : 12)), SInt16(h + 1)};
}

} // namespace

// In a 100 by 100 rect at the origin, 100 across and 0 down gives 50 + 100 * 0.41 = 91 across and
// 50 down.
Point RadialTipPoint(const Rect* r, Fixed horizontal, Fixed vertical) {
    if (!r) return Point{};
    const Dial d = DialOf(*r);
    return Rounded(d.h + ToUnits(horizontal) * d.scale, d.v + ToUnits(vertical) * d.scale);
}

// The reverse of RadialTipPoint: a mouse 20 pixels right of the centre at scale 0.41 gives about
// 48.8. The old values are read first, as KeepSide needs their signs.
void RadialTipDragValue(const Rect* r, Point mouse, Fixed* horizontal, Fixed* vertical) {
    if (!r || !horizontal || !vertical) return;
    const Dial d = DialOf(*r);
    const double h = KeepSide((mouse.h - d.h) / d.scale, *horizontal);
    const double v = KeepSide((mouse.v - d.v) / d.scale, *vertical);
    // Follows the mouse, not the limited values. At the exact centre there is no direction, so the
    // old angle stays.
    if (mouse.h != d.h || mouse.v != d.v) gLastDialAngle = std::atan2(mouse.v - d.v, mouse.h - d.h);
    *horizontal = ToFixed(h);
    *vertical = ToFixed(v);
}

void RadialRimDragValue(const Rect* r, Point mouse, Fixed* horizontal, Fixed* vertical) {
    if (!r || !horizontal || !vertical) return;
    const Dial d = DialOf(*r);
    if (mouse.h == d.h && mouse.v == d.v) return;
    // The length comes from the old values and the angle from the mouse. A length over 100 is cut
    // when it turns: 100 and 100, about 141 long, becomes 100 and 0 at angle zero, and later calls
    // start from that shorter length.
    const double length = std::hypot(ToUnits(*horizontal), ToUnits(*vertical));
    gLastDialAngle = std::atan2(mouse.v - d.v, mouse.h - d.h);
    *horizontal = ToFixed(std::clamp(length * std::cos(gLastDialAngle), -kLimit, kLimit));
    *vertical = ToFixed(std::clamp(length * std::sin(gLastDialAngle), -kLimit, kLimit));
}

// On the shaft or within the inner circle the pointer goes to the mouse. Between the circles it
// only turns. Further out nothing is written.
bool RadialClickValue(const Rect* r, Point mouse, Fixed* horizontal, Fixed* vertical) {
    if (!r || !horizontal || !vertical) return false;
    const Dial d = DialOf(*r);
    const double dx = mouse.h - d.h, dy = mouse.v - d.v, distance = std::hypot(dx, dy);
    const Point tip = RadialTipPoint(r, *horizontal, *vertical);
    // With inner 47 and scale 0.41 a click at the edge gives about 114.6, beyond the 100 a drag
    // stops at.
    if (OnShaft(d, mouse, tip) || distance <= d.inner) {
        // Taken as pointed at, without the drag's limits: a click can reach the inner circle's edge.
        if (distance > 0) gLastDialAngle = std::atan2(dy, dx);
        *horizontal = ToFixed(dx / d.scale);
        *vertical = ToFixed(dy / d.scale);
        return true;
    }
    if (distance <= d.outer) {
        const double length = std::hypot(ToUnits(*horizontal), ToUnits(*vertical));
        gLastDialAngle = std::atan2(dy, dx);
        *horizontal = ToFixed(length * std::cos(gLastDialAngle));
        *vertical = ToFixed(length * std::sin(gLastDialAngle));
        return true;
    }
    return false;
}

// Only draws: the values and the last angle stay as they are. Port settings changed on the way,
// clip and pen included, are saved first and put back at the end.
void DrawMainRadialControl(WindowRef, const Rect* r, SInt32 value, SInt32 maximum) {
    if (!r) return;
    GrafPtr port;
    GetPort(&port);
    RGBColor savedInk, savedBack;
    GetForeColor(&savedInk);
    GetBackColor(&savedBack);
    PenState pen;
    GetPenState(&pen);
    const SInt16 font = GetPortTextFont(port), size = GetPortTextSize(port), face = GetPortTextFace(port);
    RgnHandle clip = NewRgn();
    GetClip(clip);
    // The shadow letter and the handles can reach past the rect, so drawing is held within it.
    ClipRect(r);
    PenNormal();
    RGBBackColor(&kWhite);
    EraseRect(r);
    const Dial d = DialOf(*r);

    // The sample letter with its shadow where the dial puts it, as far across as the letter is wide at 100.
    TextFont(4);
    TextSize(18);
    TextFace(0);
    const UInt8 letter[] = {1, 'A'};
    FontInfo info;
    GetFontInfo(&info);
    const double width = StringWidth(letter);
    const SInt16 baseH = SInt16(std::lround(d.h - width / 2));
    // Half the difference of ascent and descent puts the letter's middle on the centre: 14 and 4
    // set the baseline 5 below it.
    const SInt16 baseV = SInt16(std::lround(d.v + (info.ascent - info.descent) / 2.0));
    const RGBColor shadow{0x8000, 0x8000, 0x8000}, red{0xDD00, 0, 0};
    RGBForeColor(&shadow);
    MoveTo(SInt16(baseH + std::lround(ToUnits(value) * width / kLimit)),
           SInt16(baseV + std::lround(ToUnits(maximum) * width / kLimit)));
    DrawString(letter);
    // The letter goes on after its shadow and so covers it where they overlap.
    RGBForeColor(&red);
    MoveTo(baseH, baseV);
    DrawString(letter);

    RGBForeColor(&kBlack);
    Rect circle{SInt16(std::lround(d.v - d.outer)), SInt16(std::lround(d.h - d.outer)),
                SInt16(std::lround(d.v + d.outer)), SInt16(std::lround(d.h + d.outer))};
    FrameOval(&circle);
    InsetRect(&circle, 3, 3);
    FrameOval(&circle);

    // With both offsets zero the shaft has no length, but the rim handle still shows the last
    // angle.
    const double angle = AngleOf(value, maximum);
    const Point tip = RadialTipPoint(r, value, maximum);
    // A vector 2 pixels long at right angles to the pointer. The shaft's two lines lie that far to
    // each side, the same 2 pixels OnShaft allows.
    const double nh = -std::sin(angle) * 2, nv = std::cos(angle) * 2;
    const RGBColor blue{0x1800, 0x5C00, 0xD800};
    RGBForeColor(&blue);
    Line(d.h + nh, d.v + nv, tip.h + nh, tip.v + nv);
    Line(d.h - nh, d.v - nv, tip.h - nh, tip.v - nv);
    Rect handle = HandleAt(tip.h, tip.v);
    PaintOval(&handle);
    const Point rim = RimPoint(d, angle);
    handle = HandleAt(rim.h, rim.v);
    RGBForeColor(&kBlack);
    PaintOval(&handle);

    SetClip(clip);
    DisposeRgn(clip);
    TextFont(font);
    TextSize(size);
    TextFace(face);
    SetPenState(&pen);
    RGBForeColor(&savedInk);
    RGBBackColor(&savedBack);
}

// The press decides once what is dragged, the tip, the rim or neither, and that holds until the
// release.
SInt16 TrackMainRadial(WindowRef window, const Rect* r, SInt32* value, SInt32* maximum) {
    if (!r || !value || !maximum) return 0;
    TrackingGuard guard;
    const Dial d = DialOf(*r);
    const Point start = Mouse();
    const Point tip = RadialTipPoint(r, *value, *maximum);
    const Point rim = RimPoint(d, AngleOf(*value, *maximum));
    const Rect tipHandle = HandleAt(tip.h, tip.v), rimHandle = HandleAt(rim.h, rim.v);
    // Where the two handles overlap, the tip takes the press.
    const bool onTip = PtInRect(start, &tipHandle), onRim = !onTip && PtInRect(start, &rimHandle);
    // A click off the handles is settled at once, without waiting for the release. The dial is not
    // redrawn here, so that is left to the caller.
    if (!onTip && !onRim) return RadialClickValue(r, start, value, maximum) ? 1 : 0;
    for (bool held = true; held;) {
        // The mouse is read after the wait, so the last pass takes in the position at the release.
        held = WaitWhileDown(1);
        const Fixed h = *value, v = *maximum;
        if (onTip)
            RadialTipDragValue(r, Mouse(), value, maximum);
        else
            RadialRimDragValue(r, Mouse(), value, maximum);
        // Skips the erase and redraw when nothing moved. The loop still ends here once the button
        // is up, since held is tested next.
        if (*value == h && *maximum == v) continue;
        DrawMainRadialControl(window, r, *value, *maximum);
        FlushCurrentPort();
    }
    return 1;
}

// In a rect from 10 to 70 the centre is 40: a mouse at 47 gives 7, and one at 60 gives 20, held to
// 14.
SInt32 KnifeSwitchValueAt(const Rect* r, Point mouse, SInt32 startValue) {
    if (!r || !PtInRect(mouse, r)) return startValue;
    return std::clamp<SInt32>(mouse.h - (r->left + r->right) / 2, kKnifeLeft, kKnifeRight);
}

void DrawMainKnifeSwitch(WindowRef, const Rect* r, SInt32 value, SInt16 pictureID) {
    if (!r) return;
    RGBColor savedInk;
    GetForeColor(&savedInk);
    value = std::clamp<SInt32>(value, kKnifeLeft, kKnifeRight);
    const SInt16 centre = SInt16((r->left + r->right) / 2);
    if (PicHandle base = GetPicture(pictureID)) {
        DrawPicture(base, r);
    } else {
        // No base picture: a plate with a contact at each end and the hinge in the middle.
        const RGBColor plate{0xEC00, 0xEC00, 0xE400}, edge{0x9000, 0x9000, 0x8800};
        const RGBColor copper{0xB800, 0x7000, 0x3000};
        RGBForeColor(&plate);
        PaintRoundRect(r, 6, 6);
        RGBForeColor(&edge);
        FrameRoundRect(r, 6, 6);
        RGBForeColor(&copper);
        const Rect contacts[] = {
            {SInt16(r->top + 3), SInt16(r->left + 1), SInt16(r->top + 11), SInt16(r->left + 4)},
            {SInt16(r->top + 3), SInt16(r->right - 4), SInt16(r->top + 11), SInt16(r->right - 1)},
            {SInt16(r->top + 4), SInt16(centre - 2), SInt16(r->top + 10), SInt16(centre + 3)},
        };
        for (const Rect& c : contacts)
            PaintRect(&c);
    }
    // The blade: a steel bar between its two edge lines, from the hinge to the handle.
    const RGBColor steel{0xC800, 0xC800, 0xD000};
    RGBForeColor(&steel);
    // The blade may point either way, so its ends are put in order: with centre 40, -14 gives 26
    // to 41 and 14 gives 40 to 55. The extra pixel takes in the end column and keeps the bar from
    // being empty at 0.
    const Rect bar{SInt16(r->top + 4), SInt16(std::min<SInt32>(centre, centre + value)), SInt16(r->top + 10),
                   SInt16(std::max<SInt32>(centre, centre + value) + 1)};
    PaintRect(&bar);
    const RGBColor grey{0x8000, 0x8000, 0x8000};
    RGBForeColor(&grey);
    for (SInt16 row : {SInt16(r->top + 3), SInt16(r->top + 10)}) {
        MoveTo(centre, row);
        LineTo(SInt16(centre + value), row);
    }
    RGBForeColor(&kBlack);
    const Rect handle = KnifeHandle(*r, value);
    PaintRect(&handle);
    RGBForeColor(&savedInk);
}

// Only the picture moves during the drag; *value is written after the release.
SInt16 TrackMainKnifeSwitch(WindowRef window, SInt16, const Rect* r, SInt32* value, SInt16 pictureID) {
    if (!r || !value) return 0;
    TrackingGuard guard;
    const SInt32 start = *value;
    SInt32 shown = start;
    for (bool held = true; held;) {
        held = WaitWhileDown(1);
        // Passing start makes the blade jump back to its first position while the mouse is
        // outside.
        const SInt32 now = KnifeSwitchValueAt(r, Mouse(), start);
        if (now == shown) continue;
        shown = now;
        EraseRect(r);
        DrawMainKnifeSwitch(window, r, shown, pictureID);
        FlushCurrentPort();
    }
    // A release outside cancels the change and answers 0.
    if (!PtInRect(Mouse(), r)) {
        *value = start;
        EraseRect(r);
        DrawMainKnifeSwitch(window, r, start, pictureID);
        return 0;
    }
    *value = shown < 0 ? kKnifeLeft : kKnifeRight;
    // The blade snaps to an end by its sign, 0 going right: -3 becomes -14 and 0 becomes 14.
    EraseRect(r);
    DrawMainKnifeSwitch(window, r, *value, pictureID);
    FlushCurrentPort();
    // Answers 1 only for a change of side, with 0 counted as right. From 14, a release at -3
    // answers 1; from 0, one at 5 stores 14 but answers 0.
    return (*value < 0) != (start < 0) ? 1 : 0;
}
