// The mandala records: the table of numbered parameters with their kinds, clamps and linked values, the
// run-time reset, adding, removing and renumbering records, path points and the built-in default mandala.
#include "effects/mandalas.h"
#include "session/prompter_state.h"

#include "effects/effects.h"
#include "foundation/small_math.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <variant>

namespace {

// A stored value that must fit its field's integer type: NaN and values beyond it become the nearest limit.
template <class T> T ClampInt(double v, double lo, double hi) {
    if (std::isnan(v) || v < lo || v > hi) ++gClampedMandalaValues;
    if (std::isnan(v)) return T(lo);
    return T(std::clamp(v, lo, hi));
}
double ClampDouble(double v, double lo, double hi) {
    if (std::isnan(v) || v < lo || v > hi) ++gClampedMandalaValues;
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

SInt16 ColorSlot(SInt16 sub) {
    return sub == 1 ? 1 : 0;
}
SInt16 PathSlot(SInt16 sub) {
    return sub >= 0 && sub <= 2 ? sub : 0;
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

// What a field is read as: a whole number (GetSpirographLong), a decimal one (GetSpirographDouble), or
// neither (the run-time angles, which nothing outside the animation reads or sets).
enum class SpiroRead : UInt8 { Long, Double, Neither };

// Where a field's value is kept in a record, the colour slot or the path slot the caller names.
struct SpiroPlace {
    MandalaRec& r;
    MandalaColorSlot& c;
    MandalaPath& p;
};
using SpiroStore = std::variant<SInt16*, SInt32*, UInt32*, double*>;

// What storing a field changes beside it; old is the field's value before, refresh that the change is the
// user's.
using SpiroFollow = void (*)(const SpiroPlace& at, double old, bool refresh);

enum : UInt8 {
    kFieldNoClamp = 1,         // stored as given (bit sets and the end action)
    kFieldFlag = 2,            // stored as 0 or 1
    kFieldPath = 4,            // a change the user makes rebuilds the slot's path
    kFieldRebuilds = 8,        // a change the user makes rebuilds the figure
    kFieldEditorStays = 16,    // the editor's values are not brought up to date after it
    kFieldLongReadsWhole = 32, // a decimal field GetSpirographLong answers truncated as well
};

// One numbered parameter of a mandala: its name (for the messages about the wrong getter), how it is read,
// where it is stored, the range a stored value is brought within, and what follows a change.
struct SpiroField {
    const char* name;
    SpiroRead read;
    SpiroStore (*store)(const SpiroPlace& at); // null: computed (see the getters and the setter)
    double lo, hi;
    UInt8 flags;
    SpiroFollow follow;
};

constexpr double kShortLo = -32768, kShortHi = 32767;

#define SPIRO_AT(expr) [](const SpiroPlace& at) -> SpiroStore { return &(expr); }

// The fields by parameter number (entry 0 unused). Their order is the numbering of mandalas.h.
const SpiroField kSpiroFields[] = {
    {"", SpiroRead::Neither, nullptr, 0, 0, 0, nullptr},
    {"Circle Number", SpiroRead::Long, SPIRO_AT(at.r.circleNumber), kShortLo, kShortHi, kFieldEditorStays,
     nullptr},
    {"Selected", SpiroRead::Long, SPIRO_AT(at.r.selected), 0, 1, kFieldFlag | kFieldEditorStays, nullptr},
    {"Enabled", SpiroRead::Long, SPIRO_AT(at.r.enabled), kShortLo, kShortHi, kFieldEditorStays, nullptr},
    {"Animation Allowed", SpiroRead::Long, SPIRO_AT(at.r.animationAllowed), kShortLo, kShortHi,
     kFieldRebuilds, nullptr},
    {"Shape", SpiroRead::Long, SPIRO_AT(at.r.shape), 1, 14, kFieldRebuilds | kFieldEditorStays,
     [](const SpiroPlace& at, double, bool) { at.r.currentShape = at.r.shape; }},
    {"Even Space", SpiroRead::Long, SPIRO_AT(at.r.evenSpace), kShortLo, kShortHi, kFieldRebuilds, nullptr},
    {"Connect Points", SpiroRead::Long, SPIRO_AT(at.c.connect), kShortLo, kShortHi, 0, nullptr},
    // Stored through StoreColorNumber: a position in the slot's set.
    {"Color Number", SpiroRead::Long, nullptr, 0, 0, kFieldRebuilds, nullptr},
    {"X Center", SpiroRead::Double, SPIRO_AT(at.r.xCenter), -10000, 10000, kFieldRebuilds,
     [](const SpiroPlace& at, double old, bool refresh) {
         // The offset centre follows within its own limits.
         if (refresh)
             at.r.offsetXCenter = ClampDouble(at.r.offsetXCenter + at.r.xCenter - old, -10000, 10000);
     }},
    {"Y Center", SpiroRead::Double, SPIRO_AT(at.r.yCenter), -10000, 10000, kFieldRebuilds,
     [](const SpiroPlace& at, double old, bool refresh) {
         if (refresh)
             at.r.offsetYCenter = ClampDouble(at.r.offsetYCenter + at.r.yCenter - old, -10000, 10000);
     }},
    {"X Radius", SpiroRead::Double, SPIRO_AT(at.r.xRadius), 1, 10000, kFieldRebuilds,
     [](const SpiroPlace& at, double old, bool refresh) {
         if (refresh && at.r.radiusLinked && old > 0)
             at.r.yRadius = ClampDouble(at.r.yRadius * at.r.xRadius / old, 1, 10000);
     }},
    {"Y Radius", SpiroRead::Double, SPIRO_AT(at.r.yRadius), 1, 10000, kFieldRebuilds,
     [](const SpiroPlace& at, double old, bool refresh) {
         if (refresh && at.r.radiusLinked && old > 0)
             at.r.xRadius = ClampDouble(at.r.xRadius * at.r.yRadius / old, 1, 10000);
     }},
    {"Radius Linked", SpiroRead::Long, SPIRO_AT(at.r.radiusLinked), kShortLo, kShortHi, 0, nullptr},
    {"Offset X Center", SpiroRead::Double, SPIRO_AT(at.r.offsetXCenter), -10000, 10000, kFieldRebuilds,
     nullptr},
    {"Offset Y Center", SpiroRead::Double, SPIRO_AT(at.r.offsetYCenter), -10000, 10000, kFieldRebuilds,
     nullptr},
    {"Number Points", SpiroRead::Long, SPIRO_AT(at.r.numberPoints), 2, kMaxFigurePoints, kFieldRebuilds,
     [](const SpiroPlace& at, double old, bool refresh) {
         at.r.currentPoints = at.r.numberPoints;
         if (refresh && at.r.skipLinked && old > 0) {
             const SInt64 skip = SInt64(at.r.numberPoints) * at.r.pointsSkipped / SInt32(old);
             at.r.pointsSkipped = at.r.currentSkip = ClampInt<SInt32>(double(skip), 0, 1000);
         }
     }},
    {"Points Skipped", SpiroRead::Long, SPIRO_AT(at.r.pointsSkipped), 0, 1000, kFieldRebuilds,
     [](const SpiroPlace& at, double old, bool refresh) {
         at.r.currentSkip = at.r.pointsSkipped;
         if (refresh && at.r.skipLinked && old >= 1) {
             const SInt64 points = SInt64(at.r.pointsSkipped) * at.r.numberPoints / SInt32(old);
             at.r.numberPoints = at.r.currentPoints = ClampInt<SInt32>(double(points), 2, kMaxFigurePoints);
         }
     }},
    {"Skip Linked", SpiroRead::Long, SPIRO_AT(at.r.skipLinked), kShortLo, kShortHi, 0, nullptr},
    {"Start Angle", SpiroRead::Double, SPIRO_AT(at.r.startAngle), 0, 3600, kFieldRebuilds,
     [](const SpiroPlace& at, double, bool refresh) {
         if (refresh) at.r.nowAngle = at.r.startAngle;
     }},
    {"NOWANGLE", SpiroRead::Neither, nullptr, 0, 0, 0, nullptr},
    {"Dif Angle", SpiroRead::Double, SPIRO_AT(at.r.difAngle), 0, 3600, 0, nullptr},
    {"Start Rotation", SpiroRead::Double, SPIRO_AT(at.r.startRotation), 0, 3600,
     kFieldRebuilds | kFieldLongReadsWhole,
     [](const SpiroPlace& at, double, bool refresh) {
         if (refresh) at.r.rotateNow = at.r.startRotation;
     }},
    {"ROTATENOW", SpiroRead::Neither, nullptr, 0, 0, 0, nullptr},
    {"Dif Rotation", SpiroRead::Double, SPIRO_AT(at.r.difRotation), 0, 3600, kFieldLongReadsWhole, nullptr},
    {"Color Rule", SpiroRead::Long, SPIRO_AT(at.c.rule), 1, 5, 0,
     [](const SpiroPlace& at, double, bool) { at.c.direction = at.c.rule == 3 ? -1 : 1; }},
    {"Color Set", SpiroRead::Long, SPIRO_AT(at.c.set), 1, 9, 0,
     [](const SpiroPlace& at, double, bool) {
         const size_t count = SpiroColorSet(at.c.set).size();
         if (at.c.index < 0 || size_t(at.c.index) >= count) at.c.index = 0;
     }},
    {"Color Wow", SpiroRead::Long, SPIRO_AT(at.c.wow), kShortLo, kShortHi, 0, nullptr},
    {"Color Speed", SpiroRead::Double, SPIRO_AT(at.c.speed), 0, 518400, 0,
     [](const SpiroPlace& at, double, bool) { at.c.countdown = at.c.reload = SInt32(at.c.speed); }},
    {"Path Type", SpiroRead::Long, SPIRO_AT(at.p.type), 1, 6, kFieldPath | kFieldRebuilds,
     [](const SpiroPlace& at, double, bool) { at.p.currentType = SInt16(at.p.type); }},
    {"Line Anchor Spot", SpiroRead::Long, SPIRO_AT(at.p.lineAnchor), 1, 2, kFieldPath, nullptr},
    {"Rect Anchor Spot", SpiroRead::Long, SPIRO_AT(at.p.rectAnchor), 1, 8, kFieldPath, nullptr},
    {"Circle Anchor Spot", SpiroRead::Long, SPIRO_AT(at.p.circleAnchor), 0, 360, kFieldPath, nullptr},
    {"Path Circle X Radius", SpiroRead::Double, SPIRO_AT(at.p.circleXRadius), 0, 10000, kFieldPath, nullptr},
    {"Path Circle Y Radius", SpiroRead::Double, SPIRO_AT(at.p.circleYRadius), 0, 10000, kFieldPath, nullptr},
    {"Path Rect Width", SpiroRead::Double, SPIRO_AT(at.p.rectWidth), 0, 10000, kFieldPath, nullptr},
    {"Path Rect Height", SpiroRead::Double, SPIRO_AT(at.p.rectHeight), 0, 10000, kFieldPath, nullptr},
    {"Path Length", SpiroRead::Double, SPIRO_AT(at.p.length), 0, 10000, kFieldPath, nullptr},
    {"Path Density", SpiroRead::Double, SPIRO_AT(at.p.density), 1, 500, kFieldPath,
     [](const SpiroPlace& at, double, bool) { at.p.currentDensity = at.p.density; }},
    {"Path Rotate", SpiroRead::Double, SPIRO_AT(at.p.rotate), 0, 3600, kFieldPath, nullptr},
    // The frequency restarts its countdown and marks the path changed whoever changes it.
    {"Path Frequency", SpiroRead::Long, SPIRO_AT(at.p.frequency), 0, 5184000, 0,
     [](const SpiroPlace& at, double, bool) {
         at.p.frequencyCountdown = at.p.frequencyReload = at.p.frequency;
         MarkPathChanged(at.p);
     }},
    {"Path Distance", SpiroRead::Double, SPIRO_AT(at.p.distance), -500, 500, kFieldPath,
     [](const SpiroPlace& at, double, bool) {
         at.p.currentDistance = std::fabs(at.p.distance);
         at.p.direction = 1;
         at.p.repeatsLeft = at.p.repeatCount;
     }},
    {"Path End Action", SpiroRead::Long, SPIRO_AT(at.p.endAction), 0, 0, kFieldNoClamp | kFieldPath,
     [](const SpiroPlace& at, double, bool) {
         at.p.direction = 1;
         at.p.repeatsLeft = at.p.repeatCount;
     }},
    {"Path End Extra", SpiroRead::Long, SPIRO_AT(at.p.endExtra), 0, 0, kFieldNoClamp | kFieldPath, nullptr},
    {"Path Repeat Count", SpiroRead::Long, SPIRO_AT(at.p.repeatCount), 0, 5184000, kFieldPath,
     [](const SpiroPlace& at, double, bool) { at.p.repeatsLeft = at.p.repeatCount; }},
    // Reads the number of points; the points themselves come through SetSpirographPathPoints.
    {"Path Points", SpiroRead::Long, nullptr, 0, 0, kFieldEditorStays, nullptr},
    // Reads and sets the program colour number of the slot's colour.
    {"Color by Name", SpiroRead::Long, nullptr, 0, 0, kFieldRebuilds, nullptr},
};
static_assert(std::size(kSpiroFields) == kSpiroColorByName + 1);

#undef SPIRO_AT

void NameMessage(const char* form, SInt16 param) {
    char text[96];
    std::snprintf(text, sizeof text, form, kSpiroFields[param].name);
    SpiroDebugMessage(text);
}

double StoredValue(const SpiroStore& store) {
    return std::visit([](auto* value) { return double(*value); }, store);
}

// Brings the value within the field's range (unless it has none) and stores it in the field's type.
void StoreValue(const SpiroField& field, const SpiroStore& store, double v, SInt32 lv) {
    std::visit(
        [&](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, double>)
                *value = ClampDouble(v, field.lo, field.hi);
            else if (field.flags & kFieldFlag)
                *value = T(lv != 0);
            else if (field.flags & kFieldNoClamp)
                *value = T(lv);
            else
                *value = ClampInt<T>(lv, field.lo, field.hi);
        },
        store);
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
    const SpiroField& field = kSpiroFields[param];
    if (field.read == SpiroRead::Neither) {
        NameMessage("Actually, don't call SetSpirographValue for %s", param);
        return 0;
    }
    // The reading only looks: the place is the record's own, taken as changeable for the table's sake.
    MandalaRec& record = const_cast<MandalaRec&>(*r);
    const SpiroPlace at{record, record.colors[ColorSlot(subIndex)], record.paths[PathSlot(subIndex)]};
    if (field.flags & kFieldLongReadsWhole) return SInt32(StoredValue(field.store(at)));
    if (field.read == SpiroRead::Double) {
        NameMessage("Call GetSpirographDouble for %s", param);
        return 0;
    }
    if (field.store) {
        const SpiroStore store = field.store(at);
        // The end extras are a set of bits: read back as they were stored.
        if (const UInt32* const* bits = std::get_if<UInt32*>(&store)) return SInt32(**bits);
        return SInt32(StoredValue(store));
    }
    switch (param) {
    case kSpiroColorNumber:
        // The position the slot draws from, as storing a number makes it: a slot never given one (0) or
        // given one past the end of a set chosen afterwards reads as the nearest position in its set.
        return NumberInSet(at.c.number, at.c.set);
    case kSpiroPathPoints:
        return SInt32(at.p.points.size());
    case kSpiroColorByName: {
        // The colour the slot draws: an index left past the end of its set (the set changed under a running
        // animation, say) draws the set's last colour.
        const std::vector<SpiroColorEntry>& set = SpiroColorSet(at.c.set);
        if (set.empty()) return 0;
        const SInt16 id =
            set[std::clamp<size_t>(size_t(std::max<SInt16>(at.c.index, 0)), 0, set.size() - 1)].colorID;
        return id >= 7 ? id - 3 : id;
    }
    default:
        return 0;
    }
}

double GetSpirographDouble(SInt16 param, SInt16 subIndex, const MandalaRec* r) {
    if (!r || param < 1 || param > kSpiroPathPoints) return 0;
    const SpiroField& field = kSpiroFields[param];
    if (field.read == SpiroRead::Neither) {
        NameMessage("Actually, don't call SetSpirographValue for %s", param);
        return 0;
    }
    if (field.read != SpiroRead::Double) {
        NameMessage("Call GetSpirographLong for %s", param);
        return 0;
    }
    MandalaRec& record = const_cast<MandalaRec&>(*r);
    return StoredValue(field.store(
        SpiroPlace{record, record.colors[ColorSlot(subIndex)], record.paths[PathSlot(subIndex)]}));
}

SInt32 TakeClampedSpirographValueCount() {
    return std::exchange(gClampedMandalaValues, 0);
}

void CountClampedSpirographValue() {
    ++gClampedMandalaValues;
}

void SetSpirographValue(SInt16 param, SInt16 subIndex, bool refresh, double v, SInt32 lv, MandalaRec* r) {
    // A value set to what it already is (an editor's field left as it was shown) is no edit of the script.
    const bool changed = gDocument.changed, asLoaded = gSpirographsAsLoaded;
    MarkDocumentChanged();
    gSpirographsAsLoaded = false;
    if (!r || param < 1 || param > kSpiroColorByName) return;
    const SpiroField& field = kSpiroFields[param];
    if (field.read == SpiroRead::Neither) {
        NameMessage("Actually, don't call SetSpirographValue for %s", param);
        return;
    }
    const SpiroPlace at{*r, r->colors[ColorSlot(subIndex)], r->paths[PathSlot(subIndex)]};
    if (field.store) {
        const SpiroStore store = field.store(at);
        const double old = StoredValue(store);
        StoreValue(field, store, v, lv);
        if (StoredValue(store) == old) {
            SetDocumentChanged(changed);
            gSpirographsAsLoaded = asLoaded;
        }
        if (field.follow) field.follow(at, old, refresh);
    } else if (param == kSpiroColorNumber) {
        StoreColorNumber(at.c, lv);
    } else if (param == kSpiroPathPoints) {
        // The points themselves come through SetSpirographPathPoints; a zero here empties the list.
        if (v == 0 && lv == 0) at.p.points.clear();
    } else if (param == kSpiroColorByName) {
        const SInt16 id = SInt16(lv < 0 ? 0 : lv < 7 ? lv : std::min<SInt32>(lv + 3, 32767));
        SInt32 number = id;
        for (const SpiroColorEntry& entry : SpiroColorSet(at.c.set))
            if (entry.colorID == id) {
                number = entry.position + 1;
                break;
            }
        StoreColorNumber(at.c, number);
    }
    if (!refresh) return;
    if (field.flags & kFieldPath) MarkPathChanged(at.p);
    if (field.flags & kFieldRebuilds) r->recordChanged = true;
    if (!(field.flags & kFieldEditorStays))
        ExternalSpirographSetValues(param == kSpiroAnimationAllowed ? 32 : 36);
}

void SetSpirographPathPoints(MandalaRec* r, SInt16 slot, const PointList& points) {
    MarkDocumentChanged();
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
    const SInt32 clampedBefore = gClampedMandalaValues;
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
    gClampedMandalaValues = clampedBefore;
}

} // namespace

void SetDefaultSpirograph(MandalaRec* r) {
    // A new record's own values are no file's damage.
    const SInt32 clampedBefore = gClampedMandalaValues;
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
    gClampedMandalaValues = clampedBefore;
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
