// The mandala records: the numbered parameters with their clamps and linked values, the run-time reset,
// adding, removing and renumbering records, path points and the built-in default mandala.
#include "effects/mandalas.h"

#include "effects/effects.h"
#include "foundation/global_lists.h"
#include "foundation/small_math.h"
#include "scroll/background_picture.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

RESETTABLE(std::string, gLastSpiroDebugMessage, {});

// The parameters' names, for the messages about the wrong getter.
constexpr const char* kParamNames[] = {"",
                                       "Circle Number",
                                       "Selected",
                                       "Enabled",
                                       "Animation Allowed",
                                       "Shape",
                                       "Even Space",
                                       "Connect Points",
                                       "Color Number",
                                       "X Center",
                                       "Y Center",
                                       "X Radius",
                                       "Y Radius",
                                       "Radius Linked",
                                       "Offset X Center",
                                       "Offset Y Center",
                                       "Number Points",
                                       "Points Skipped",
                                       "Skip Linked",
                                       "Start Angle",
                                       "NOWANGLE",
                                       "Dif Angle",
                                       "Start Rotation",
                                       "ROTATENOW",
                                       "Dif Rotation",
                                       "Color Rule",
                                       "Color Set",
                                       "Color Wow",
                                       "Color Speed",
                                       "Path Type",
                                       "Line Anchor Spot",
                                       "Rect Anchor Spot",
                                       "Circle Anchor Spot",
                                       "Path Circle X Radius",
                                       "Path Circle Y Radius",
                                       "Path Rect Width",
                                       "Path Rect Height",
                                       "Path Length",
                                       "Path Density",
                                       "Path Rotate",
                                       "Path Frequency",
                                       "Path Distance",
                                       "Path End Action",
                                       "Path End Extra",
                                       "Path Repeat Count",
                                       "Path Points",
                                       "Color by Name"};

bool HeldAsDouble(SInt16 param) {
    switch (param) {
    case kSpiroXCenter:
    case kSpiroYCenter:
    case kSpiroXRadius:
    case kSpiroYRadius:
    case kSpiroOffsetXCenter:
    case kSpiroOffsetYCenter:
    case kSpiroStartAngle:
    case kSpiroDifAngle:
    case kSpiroStartRotation:
    case kSpiroDifRotation:
    case kSpiroColorSpeed:
    case kSpiroPathDistance:
        return true;
    default:
        return param >= kSpiroPathCircleXRadius && param <= kSpiroPathRotate;
    }
}

SInt16 ColorSlot(SInt16 sub) {
    return sub == 1 ? 1 : 0;
}
SInt16 PathSlot(SInt16 sub) {
    return sub >= 0 && sub <= 2 ? sub : 0;
}

void NameMessage(const char* form, SInt16 param) {
    char text[96];
    std::snprintf(text, sizeof text, form, kParamNames[param]);
    SpiroDebugMessage(text);
}

// Values brought within their field's range since the count was last taken: a file that needed any is
// damaged, and its reader says so.
RESETTABLE(SInt32, clampedValues, 0);

// A stored value that must fit its field's integer type: NaN and values beyond it become the nearest limit.
template <class T> T ClampInt(double v, double lo, double hi) {
    if (std::isnan(v) || v < lo || v > hi) ++clampedValues;
    if (std::isnan(v)) return T(lo);
    return T(std::clamp(v, lo, hi));
}
double ClampDouble(double v, double lo, double hi) {
    if (std::isnan(v) || v < lo || v > hi) ++clampedValues;
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

void MarkPathChanged(MandalaPath& path) {
    path.changed = true;
}

// A colour number held to the positions of a set (at least one).
SInt16 NumberInSet(SInt32 value, SInt16 set) {
    return ClampInt<SInt16>(value, 1, double(std::max<size_t>(1, SpiroColorSet(set).size())));
}

// The colour number of a slot, as id 8 stores it: a position in the slot's set, so that the colour index
// always names an entry (or the first, for a set without colours).
void StoreColorNumber(MandalaColorSlot& slot, SInt32 value) {
    const SInt16 number = NumberInSet(value, slot.set);
    slot.number = number;
    slot.index = SInt16(std::max(0, number - 1));
    slot.position = number;
}

} // namespace

void SpiroDebugMessage(const char* message) {
    gLastSpiroDebugMessage = message;
}

const std::string& LastSpiroDebugMessage() {
    return gLastSpiroDebugMessage;
}

MandalaRec* SpiroRecord(SInt32 index) {
    if (index < 0 || index >= SInt32(gSpirographData.size())) return nullptr;
    return &gSpirographData[size_t(index)];
}

SInt32 GetSpirographLong(SInt16 param, SInt16 subIndex, const MandalaRec* r) {
    if (!r || param < 1 || param > kSpiroColorByName) return 0;
    if (param == kSpiroNowAngle || param == kSpiroRotateNow) {
        NameMessage("Actually, don't call SetSpirographValue for %s", param);
        return 0;
    }
    if (param == kSpiroStartRotation) return SInt32(r->startRotation);
    if (param == kSpiroDifRotation) return SInt32(r->difRotation);
    if (HeldAsDouble(param)) {
        NameMessage("Call GetSpirographDouble for %s", param);
        return 0;
    }
    const MandalaColorSlot& c = r->colors[ColorSlot(subIndex)];
    const MandalaPath& p = r->paths[PathSlot(subIndex)];
    switch (param) {
    case kSpiroCircleNumber:
        return r->circleNumber;
    case kSpiroSelected:
        return r->selected;
    case kSpiroEnabled:
        return r->enabled;
    case kSpiroAnimationAllowed:
        return r->animationAllowed;
    case kSpiroShape:
        return r->shape;
    case kSpiroEvenSpace:
        return r->evenSpace;
    case kSpiroConnectPoints:
        return c.connect;
    case kSpiroColorNumber:
        // The position the slot draws from, as storing a number makes it: a slot never given one (0) or
        // given one past the end of a set chosen afterwards reads as the nearest position in its set.
        return NumberInSet(c.number, c.set);
    case kSpiroRadiusLinked:
        return r->radiusLinked;
    case kSpiroNumberPoints:
        return r->numberPoints;
    case kSpiroPointsSkipped:
        return r->pointsSkipped;
    case kSpiroSkipLinked:
        return r->skipLinked;
    case kSpiroColorRule:
        return c.rule;
    case kSpiroColorSet:
        return c.set;
    case kSpiroColorWow:
        return c.wow;
    case kSpiroPathType:
        return p.type;
    case kSpiroLineAnchorSpot:
        return p.lineAnchor;
    case kSpiroRectAnchorSpot:
        return p.rectAnchor;
    case kSpiroCircleAnchorSpot:
        return p.circleAnchor;
    case kSpiroPathFrequency:
        return p.frequency;
    case kSpiroPathEndAction:
        return p.endAction;
    case kSpiroPathEndExtra:
        return SInt32(p.endExtra);
    case kSpiroPathRepeatCount:
        return p.repeatCount;
    case kSpiroPathPoints:
        return SInt32(p.points.size());
    case kSpiroColorByName: {
        // The colour the slot draws: an index left past the end of its set (the set changed under a running
        // animation, say) draws the set's last colour.
        const std::vector<SpiroColorEntry>& set = SpiroColorSet(c.set);
        if (set.empty()) return 0;
        const SInt16 id =
            set[std::clamp<size_t>(size_t(std::max<SInt16>(c.index, 0)), 0, set.size() - 1)].colorID;
        return id >= 7 ? id - 3 : id;
    }
    default:
        return 0;
    }
}

double GetSpirographDouble(SInt16 param, SInt16 subIndex, const MandalaRec* r) {
    if (!r || param < 1 || param > kSpiroPathPoints) return 0;
    if (param == kSpiroNowAngle || param == kSpiroRotateNow) {
        NameMessage("Actually, don't call SetSpirographValue for %s", param);
        return 0;
    }
    if (!HeldAsDouble(param)) {
        NameMessage("Call GetSpirographLong for %s", param);
        return 0;
    }
    const MandalaColorSlot& c = r->colors[ColorSlot(subIndex)];
    const MandalaPath& p = r->paths[PathSlot(subIndex)];
    switch (param) {
    case kSpiroXCenter:
        return r->xCenter;
    case kSpiroYCenter:
        return r->yCenter;
    case kSpiroXRadius:
        return r->xRadius;
    case kSpiroYRadius:
        return r->yRadius;
    case kSpiroOffsetXCenter:
        return r->offsetXCenter;
    case kSpiroOffsetYCenter:
        return r->offsetYCenter;
    case kSpiroStartAngle:
        return r->startAngle;
    case kSpiroDifAngle:
        return r->difAngle;
    case kSpiroStartRotation:
        return r->startRotation;
    case kSpiroDifRotation:
        return r->difRotation;
    case kSpiroColorSpeed:
        return c.speed;
    case kSpiroPathCircleXRadius:
        return p.circleXRadius;
    case kSpiroPathCircleYRadius:
        return p.circleYRadius;
    case kSpiroPathRectWidth:
        return p.rectWidth;
    case kSpiroPathRectHeight:
        return p.rectHeight;
    case kSpiroPathLength:
        return p.length;
    case kSpiroPathDensity:
        return p.density;
    case kSpiroPathRotate:
        return p.rotate;
    case kSpiroPathDistance:
        return p.distance;
    default:
        return 0;
    }
}

SInt32 TakeClampedSpirographValueCount() {
    return std::exchange(clampedValues, 0);
}

void CountClampedSpirographValue() {
    ++clampedValues;
}

void SetSpirographValue(SInt16 param, SInt16 subIndex, bool refresh, double v, SInt32 lv, MandalaRec* r) {
    gDontQuitWithoutSaving = true;
    gSpirographsAsLoaded = false;
    if (!r || param < 1 || param > kSpiroColorByName) return;
    MandalaColorSlot& c = r->colors[ColorSlot(subIndex)];
    MandalaPath& p = r->paths[PathSlot(subIndex)];
    bool pathChange = false;
    switch (param) {
    case kSpiroCircleNumber:
        r->circleNumber = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroSelected:
        r->selected = lv != 0;
        break;
    case kSpiroEnabled:
        r->enabled = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroAnimationAllowed:
        r->animationAllowed = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroShape:
        r->shape = r->currentShape = ClampInt<SInt16>(lv, 1, 14);
        break;
    case kSpiroEvenSpace:
        r->evenSpace = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroConnectPoints:
        c.connect = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroColorNumber:
        StoreColorNumber(c, lv);
        break;
    case kSpiroXCenter:
    case kSpiroYCenter: {
        double& center = param == kSpiroXCenter ? r->xCenter : r->yCenter;
        double& offset = param == kSpiroXCenter ? r->offsetXCenter : r->offsetYCenter;
        const double old = center;
        center = ClampDouble(v, -10000, 10000);
        // The offset centre follows within its own limits.
        if (refresh) offset = ClampDouble(offset + center - old, -10000, 10000);
        break;
    }
    case kSpiroXRadius:
    case kSpiroYRadius: {
        double& radius = param == kSpiroXRadius ? r->xRadius : r->yRadius;
        double& other = param == kSpiroXRadius ? r->yRadius : r->xRadius;
        const double old = radius;
        radius = ClampDouble(v, 1, 10000);
        if (refresh && r->radiusLinked && old > 0) other = ClampDouble(other * radius / old, 1, 10000);
        break;
    }
    case kSpiroRadiusLinked:
        r->radiusLinked = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroOffsetXCenter:
        r->offsetXCenter = ClampDouble(v, -10000, 10000);
        break;
    case kSpiroOffsetYCenter:
        r->offsetYCenter = ClampDouble(v, -10000, 10000);
        break;
    case kSpiroNumberPoints: {
        const SInt32 old = r->numberPoints;
        r->numberPoints = r->currentPoints = ClampInt<SInt32>(lv, 2, kMaxFigurePoints);
        if (refresh && r->skipLinked && old > 0) {
            const SInt64 skip = SInt64(r->numberPoints) * r->pointsSkipped / old;
            r->pointsSkipped = r->currentSkip = ClampInt<SInt32>(double(skip), 0, 1000);
        }
        break;
    }
    case kSpiroPointsSkipped: {
        const SInt32 old = r->pointsSkipped;
        r->pointsSkipped = r->currentSkip = ClampInt<SInt32>(lv, 0, 1000);
        if (refresh && r->skipLinked && old >= 1) {
            const SInt64 points = SInt64(r->pointsSkipped) * r->numberPoints / old;
            r->numberPoints = r->currentPoints = ClampInt<SInt32>(double(points), 2, kMaxFigurePoints);
        }
        break;
    }
    case kSpiroSkipLinked:
        r->skipLinked = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroStartAngle:
        r->startAngle = ClampDouble(v, 0, 3600);
        if (refresh) r->nowAngle = r->startAngle;
        break;
    case kSpiroNowAngle:
    case kSpiroRotateNow:
        NameMessage("Actually, don't call SetSpirographValue for %s", param);
        return;
    case kSpiroDifAngle:
        r->difAngle = ClampDouble(v, 0, 3600);
        break;
    case kSpiroStartRotation:
        r->startRotation = ClampDouble(v, 0, 3600);
        if (refresh) r->rotateNow = r->startRotation;
        break;
    case kSpiroDifRotation:
        r->difRotation = ClampDouble(v, 0, 3600);
        break;
    case kSpiroColorRule:
        c.rule = ClampInt<SInt16>(lv, 1, 5);
        c.direction = c.rule == 3 ? -1 : 1;
        break;
    case kSpiroColorSet: {
        c.set = ClampInt<SInt16>(lv, 1, 9);
        const size_t count = SpiroColorSet(c.set).size();
        if (c.index < 0 || size_t(c.index) >= count) c.index = 0;
        break;
    }
    case kSpiroColorWow:
        c.wow = ClampInt<SInt16>(lv, -32768, 32767);
        break;
    case kSpiroColorSpeed:
        c.speed = ClampDouble(v, 0, 518400);
        c.countdown = c.reload = SInt32(c.speed);
        break;
    case kSpiroPathType:
        p.type = p.currentType = ClampInt<SInt16>(lv, 1, 6);
        pathChange = true;
        break;
    case kSpiroLineAnchorSpot:
        p.lineAnchor = ClampInt<SInt32>(lv, 1, 2);
        pathChange = true;
        break;
    case kSpiroRectAnchorSpot:
        p.rectAnchor = ClampInt<SInt32>(lv, 1, 8);
        pathChange = true;
        break;
    case kSpiroCircleAnchorSpot:
        p.circleAnchor = ClampInt<SInt32>(lv, 0, 360);
        pathChange = true;
        break;
    case kSpiroPathCircleXRadius:
        p.circleXRadius = ClampDouble(v, 0, 10000);
        pathChange = true;
        break;
    case kSpiroPathCircleYRadius:
        p.circleYRadius = ClampDouble(v, 0, 10000);
        pathChange = true;
        break;
    case kSpiroPathRectWidth:
        p.rectWidth = ClampDouble(v, 0, 10000);
        pathChange = true;
        break;
    case kSpiroPathRectHeight:
        p.rectHeight = ClampDouble(v, 0, 10000);
        pathChange = true;
        break;
    case kSpiroPathLength:
        p.length = ClampDouble(v, 0, 10000);
        pathChange = true;
        break;
    case kSpiroPathDensity:
        p.density = p.currentDensity = ClampDouble(v, 1, 500);
        pathChange = true;
        break;
    case kSpiroPathRotate:
        p.rotate = ClampDouble(v, 0, 3600);
        pathChange = true;
        break;
    case kSpiroPathFrequency:
        p.frequency = ClampInt<SInt32>(lv, 0, 5184000);
        p.frequencyCountdown = p.frequencyReload = p.frequency;
        MarkPathChanged(p);
        break;
    case kSpiroPathDistance:
        p.distance = ClampDouble(v, -500, 500);
        p.currentDistance = std::fabs(p.distance);
        p.direction = 1;
        p.repeatsLeft = p.repeatCount;
        pathChange = true;
        break;
    case kSpiroPathEndAction:
        p.endAction = lv;
        p.direction = 1;
        p.repeatsLeft = p.repeatCount;
        pathChange = true;
        break;
    case kSpiroPathEndExtra:
        p.endExtra = UInt32(lv);
        pathChange = true;
        break;
    case kSpiroPathRepeatCount:
        p.repeatCount = p.repeatsLeft = ClampInt<SInt32>(lv, 0, 5184000);
        pathChange = true;
        break;
    case kSpiroPathPoints:
        // The points themselves come through SetSpirographPathPoints; a zero here empties the list.
        if (v == 0 && lv == 0) p.points.clear();
        break;
    case kSpiroColorByName: {
        const SInt16 id = SInt16(lv < 0 ? 0 : lv < 7 ? lv : std::min<SInt32>(lv + 3, 32767));
        const std::vector<SpiroColorEntry>& set = SpiroColorSet(c.set);
        SInt32 number = id;
        for (const SpiroColorEntry& entry : set)
            if (entry.colorID == id) {
                number = entry.position + 1;
                break;
            }
        StoreColorNumber(c, number);
        break;
    }
    default:
        break;
    }
    if (pathChange && refresh) MarkPathChanged(p);
    if (!refresh) return;
    switch (param) {
    case kSpiroAnimationAllowed:
    case kSpiroShape:
    case kSpiroEvenSpace:
    case kSpiroColorNumber:
    case kSpiroXCenter:
    case kSpiroYCenter:
    case kSpiroXRadius:
    case kSpiroYRadius:
    case kSpiroOffsetXCenter:
    case kSpiroOffsetYCenter:
    case kSpiroNumberPoints:
    case kSpiroPointsSkipped:
    case kSpiroStartAngle:
    case kSpiroStartRotation:
    case kSpiroPathType:
    case kSpiroColorByName:
        r->recordChanged = true;
        break;
    default:
        break;
    }
    switch (param) {
    case kSpiroCircleNumber:
    case kSpiroSelected:
    case kSpiroEnabled:
    case kSpiroShape:
    case kSpiroPathPoints:
        break;
    default:
        ExternalSpirographSetValues(param == kSpiroAnimationAllowed ? 32 : 36);
    }
}

void SetSpirographPathPoints(MandalaRec* r, SInt16 slot, const PointList& points) {
    gDontQuitWithoutSaving = true;
    gSpirographsAsLoaded = false;
    if (!r || slot < 0 || slot > 2) return;
    PointList& list = r->paths[slot].points;
    list.assign(points.begin(), points.begin() + std::min(points.size(), kMaxPathPoints));
}

void ResetSpirographCurrents(MandalaRec* r, SInt16 pathSlot, SInt16 what) {
    if (!r) return;
    for (SInt16 s = 0; s < 3; ++s) {
        if (pathSlot != -1 && pathSlot != s) continue;
        if (!(what & (kResetPath0 << s))) continue;
        MandalaPath& p = r->paths[s];
        p.currentType = SInt16(p.type);
        p.progress = 0;
        p.currentDistance = std::fabs(p.distance);
        p.direction = 1;
        p.repeatsLeft = p.repeatCount;
        p.currentDensity = p.density;
        p.frequencyCountdown = p.frequencyReload = p.frequency;
    }
    r->currentShape = r->shape;
    if (what & kResetColors)
        for (MandalaColorSlot& c : r->colors) {
            c.position = c.number;
            c.index = SInt16(std::max(0, c.number - 1));
            c.direction = c.rule == 3 ? -1 : 1;
            c.countdown = c.reload = SInt32(c.speed);
        }
    if (what & kResetPoints) {
        r->currentPoints = r->numberPoints;
        r->currentSkip = r->pointsSkipped;
        r->nowAngle = r->startAngle;
        r->rotateNow = r->startRotation;
    }
}

namespace {

void SetRandomSpirograph(MandalaRec* r, SInt32 index) {
    // A new record's own values are no file's damage.
    const SInt32 clampedBefore = clampedValues;
    const SInt32 w = std::max(1, gPictureRect.right - gPictureRect.left);
    const SInt32 h = std::max(1, gPictureRect.bottom - gPictureRect.top);
    auto set = [r](SInt16 param, SInt16 sub, double v) {
        SetSpirographValue(param, sub, false, v, SInt32(v), r);
    };
    set(kSpiroCircleNumber, 0, index + 1);
    set(kSpiroSelected, 0, 1);
    set(kSpiroEnabled, 0, 1);
    set(kSpiroAnimationAllowed, 0, 1);
    set(kSpiroShape, 0, rnd(14) + 1);
    set(kSpiroEvenSpace, 0, rnd(2));
    if (rnd(10) > 7) {
        set(kSpiroConnectPoints, 0, rnd(10) <= 4 ? 1 : 0);
        set(kSpiroConnectPoints, 1, 1);
    } else {
        set(kSpiroConnectPoints, 0, 1);
        set(kSpiroConnectPoints, 1, 0);
    }
    for (SInt16 slot = 0; slot < 2; ++slot) {
        set(kSpiroColorSet, slot, 1);
        set(kSpiroColorNumber, slot, GetRandomSpiroColor(-1, slot));
        set(kSpiroColorRule, slot, 1);
    }
    set(kSpiroXCenter, 0, rnd(w));
    set(kSpiroYCenter, 0, rnd(h));
    set(kSpiroXRadius, 0, rnd(w) * 0.6);
    set(kSpiroYRadius, 0, rnd(h) * 0.6);
    set(kSpiroOffsetXCenter, 0, r->xCenter);
    set(kSpiroOffsetYCenter, 0, r->yCenter);
    set(kSpiroNumberPoints, 0, rnd(385) + 15);
    set(kSpiroPointsSkipped, 0, rnd(r->numberPoints) + 1);
    set(kSpiroDifAngle, 0, rnd(100) / 10.0 - 5);
    set(kSpiroStartRotation, 0, rnd(360));
    set(kSpiroDifRotation, 0, rnd(100) / 10.0 - 5);
    for (SInt16 s = 0; s < 3; ++s) {
        set(kSpiroPathType, s, rnd(4) + 1);
        set(kSpiroLineAnchorSpot, s, 1);
        set(kSpiroRectAnchorSpot, s, 1);
        set(kSpiroCircleAnchorSpot, s, 0);
        for (SInt16 param :
             {kSpiroPathCircleXRadius, kSpiroPathCircleYRadius, kSpiroPathRectWidth, kSpiroPathRectHeight})
            set(param, s, 15);
        set(kSpiroPathLength, s, rnd(100) + 100);
        set(kSpiroPathDensity, s, 50);
        set(kSpiroPathRotate, s, rnd(90));
        set(kSpiroPathFrequency, s, 1);
        set(kSpiroPathDistance, s, rnd(3));
        set(kSpiroPathEndAction, s, rnd(2));
    }
    r->recordChanged = true;
    clampedValues = clampedBefore;
}

} // namespace

void SetDefaultSpirograph(MandalaRec* r) {
    // A new record's own values are no file's damage.
    const SInt32 clampedBefore = clampedValues;
    *r = MandalaRec{};
    auto set = [r](SInt16 param, SInt16 sub, double v) {
        SetSpirographValue(param, sub, false, v, SInt32(v), r);
    };
    for (SInt16 param :
         {kSpiroCircleNumber, kSpiroSelected, kSpiroEnabled, kSpiroAnimationAllowed, kSpiroShape})
        set(param, 0, 1);
    for (SInt16 slot = 0; slot < 2; ++slot) {
        set(kSpiroConnectPoints, slot, 1);
        set(kSpiroColorSet, slot, 1);
        set(kSpiroColorNumber, slot, slot == 0 ? 4 : 2);
        set(kSpiroColorRule, slot, 1);
    }
    set(kSpiroXCenter, 0, 350);
    set(kSpiroYCenter, 0, 350);
    set(kSpiroXRadius, 0, 340);
    set(kSpiroYRadius, 0, 340);
    set(kSpiroRadiusLinked, 0, 1);
    set(kSpiroOffsetXCenter, 0, 300);
    set(kSpiroOffsetYCenter, 0, 250);
    set(kSpiroNumberPoints, 0, 120);
    set(kSpiroPointsSkipped, 0, 49);
    for (SInt16 s = 0; s < 3; ++s) {
        for (SInt16 param : {kSpiroPathType, kSpiroLineAnchorSpot, kSpiroRectAnchorSpot, kSpiroPathFrequency,
                             kSpiroPathDistance, kSpiroPathEndAction, kSpiroPathEndExtra})
            set(param, s, 1);
        for (SInt16 param :
             {kSpiroPathCircleXRadius, kSpiroPathCircleYRadius, kSpiroPathRectWidth, kSpiroPathRectHeight})
            set(param, s, 10);
        set(kSpiroPathLength, s, 100);
        set(kSpiroPathDensity, s, 50);
    }
    r->recordChanged = true;
    clampedValues = clampedBefore;
}

SInt32 AddSpirograph(SInt32 insertAt, const MandalaRec* copyFrom) {
    if (SInt32(gSpirographData.size()) >= kMaxSpirographs) {
        SpiroDebugMessage("Mandala not allocated in AddSpirograph");
        return -1;
    }
    gSpirographsAsLoaded = false;
    const bool hadRecords = !gSpirographData.empty();
    const SInt32 index = insertAt >= 0 && insertAt < SInt32(gSpirographData.size())
                             ? insertAt
                             : SInt32(gSpirographData.size());
    MandalaRec record;
    if (copyFrom) {
        // Every point list is copied with the record, so each list keeps one owner.
        record = *copyFrom;
        record.circleNumber = SInt16(index + 1);
        record.recordChanged = false;
        record.figure.assign(size_t(std::clamp<SInt32>(record.numberPoints, 2, kMaxFigurePoints)),
                             PathPoint{});
    } else {
        SetRandomSpirograph(&record, index);
    }
    if (hadRecords)
        for (MandalaPath& p : record.paths)
            p.changed = p.distanceStale = true;
    ResetSpirographCurrents(&record, -1, kResetAll);
    gSpirographData.insert(gSpirographData.begin() + index, std::move(record));
    gCurrentSpirograph = index;
    return index;
}

void RemoveSpirograph(SInt32 index) {
    const SInt32 count = SInt32(gSpirographData.size());
    if (count == 0) return;
    if (index < 0 || index >= count) index = count - 1;
    gSpirographsAsLoaded = false;
    gSpirographData.erase(gSpirographData.begin() + index);
    if (index < count - 1 && index > 0) --gCurrentSpirograph;
    gCurrentSpirograph = std::min(gCurrentSpirograph, SInt32(gSpirographData.size()) - 1);
}

void RemoveAllSpirographs() {
    gSpirographData.clear();
    gCurrentSpirograph = -1;
}

void RenumberSpirographs() {
    for (size_t i = 0; i < gSpirographData.size(); ++i)
        SetSpirographValue(kSpiroCircleNumber, 0, true, double(i + 1), SInt32(i + 1), &gSpirographData[i]);
}

void SpiroClearSelected() {
    for (MandalaRec& r : gSpirographData)
        SetSpirographValue(kSpiroSelected, 0, false, 0, 0, &r);
}

void AddSpirographPathPoint(MandalaRec* r, SInt16 slot, double x, double y) {
    if (!r || slot < 0 || slot > 2) return;
    gSpirographsAsLoaded = false;
    PointList& list = r->paths[slot].points;
    if (list.empty()) list.push_back(PathPoint{});
    if (list.size() >= kMaxPathPoints) return;
    const PathPoint& last = list.back();
    if (last.x == x && last.y == y) return;
    list.push_back(PathPoint{x, y, 0});
}

void DeleteAllSpirographPathPoints(MandalaRec* r, SInt16 slot) {
    if (!r || slot < 0 || slot > 2) return;
    gSpirographsAsLoaded = false;
    r->paths[slot].points.clear();
}
