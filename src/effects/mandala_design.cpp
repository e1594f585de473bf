// Shaping the current mandala with the mouse in the prompter picture while the editor's design mode is
// on: placing the centres, sizing the radii, turning the start rotation, and editing the path points.
#include "effects/mandala_design.h"

#include "effects/effects.h"
#include "effects/mandala_editor.h"
#include "effects/mandala_geometry.h"
#include "effects/mandalas.h"
#include "platform/events.h"
#include "session/edit_warning.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <cmath>
#include <cstdlib>

namespace {

// The limit itself is outside: a point exactly 10 away is not hit.
constexpr double kSelectDistance = 10.0;

// Which path slot an item of the design toggles and point-edit radios addresses, and what it does.
enum class DesignAction { None, Center, Radius, Offset, Rotation, AddPoint, InsertPoint, SelectPoint };

// The slot counts only for the three point actions; the other entries carry 0 as a filler.
struct DesignItem {
    SInt16 item;
    DesignAction action;
    SInt16 slot;
};

// The point items of slots 1 and 2 are found by adding that slot's item offset to the number used
// for slot 0.
constexpr DesignItem kDesignItems[] = {
    {kDesignCenterItem, DesignAction::Center, 0},
    {kDesignRadiusItem, DesignAction::Radius, 0},
    {kDesignOffsetItem, DesignAction::Offset, 0},
    {kDesignRotationItem, DesignAction::Rotation, 0},
    {kSpiroPathAddItem, DesignAction::AddPoint, 0},
    {kSpiroPathAddItem + kSpiroPathItemOffset[1], DesignAction::AddPoint, 1},
    {kSpiroPathAddItem + kSpiroPathItemOffset[2], DesignAction::AddPoint, 2},
    {kSpiroPathInsertItem, DesignAction::InsertPoint, 0},
    {kSpiroPathInsertItem + kSpiroPathItemOffset[1], DesignAction::InsertPoint, 1},
    {kSpiroPathInsertItem + kSpiroPathItemOffset[2], DesignAction::InsertPoint, 2},
    {kSpiroPathSelectItem, DesignAction::SelectPoint, 0},
    {kSpiroPathSelectItem + kSpiroPathItemOffset[1], DesignAction::SelectPoint, 1},
    {kSpiroPathSelectItem + kSpiroPathItemOffset[2], DesignAction::SelectPoint, 2},
};

const DesignItem* FindDesignItem(SInt16 item) {
    for (const DesignItem& d : kDesignItems)
        if (d.item == item) return &d;
    return nullptr;
}

// A path slot's points of a record, or null when the record or slot is not there.
MandalaPath* PathOf(SInt32 index, SInt16 slot) {
    MandalaRec* record = SpiroRecord(index);
    if (!record || slot < 0 || slot > 2) return nullptr;
    return &record->paths[slot];
}

// The path points changed: the motion path is rebuilt, and the script holds an edit to save.
void PathEdited(MandalaPath& path) {
    path.changed = true;
    gSpirographsAsLoaded = false;
    MarkDocumentChanged();
}

// The anchor a path slot's points are offsets from: the centre for slots 0 and 1, the offset centre for 2.
Point OffsetFromAnchor(const MandalaRec& record, SInt16 slot, Point where) {
    const double ax = slot == 2 ? record.offsetXCenter : record.xCenter;
    const double ay = slot == 2 ? record.offsetYCenter : record.yCenter;
    // The anchor loses its fraction before the subtraction, so offsets are whole numbers: a centre
    // at 200.7 and a click at 250 give 50. Point takes v first, then h.
    return Point{SInt16(where.v - SInt16(std::trunc(ay))), SInt16(where.h - SInt16(std::trunc(ax)))};
}

} // namespace

// Relies on the order of DesignAction: the actions with a slot stand from AddPoint to the end, so
// a new action without one belongs before AddPoint. Toggles and unknown items give -1.
SInt16 SpiroDesignSlot(SInt16 item) {
    const DesignItem* d = FindDesignItem(item);
    return d && d->action >= DesignAction::AddPoint ? d->slot : SInt16(-1);
}

// Carries out the action of the item held in gSpiroSettingNow at the given place. Presses and
// drags both come through here, so a drag repeats the action at each new place.
void PerformSpiroMouseClick(Point where, SInt16 modifiers) {
    gPerformingSpiroDesign = true;
    // A drag passes -1, which leaves the modifiers of the last real click in force.
    if (modifiers != -1) thismodifiers = modifiers;
    MandalaRec* record = SpiroRecord(gCurrentSpirograph);
    const DesignItem* d = FindDesignItem(gSpiroSettingNow);
    // Clearing the flag here makes SpiroDesignMouseDragged ignore the drags that follow.
    if (!d || !record) {
        gPerformingSpiroDesign = false;
        return;
    }
    const double h = where.h, v = where.v;
    switch (d->action) {
    case DesignAction::Center:
        SetSpirographValue(kSpiroXCenter, 0, true, h, 0, record);
        SetSpirographValue(kSpiroYCenter, 0, true, v, 0, record);
        break;
    case DesignAction::Radius:
        // The two radii are taken separately, each as the distance along its own axis: with the
        // centre at 200, 150, a click at 260, 120 gives an x radius of 60 and a y radius of 30.
        SetSpirographValue(kSpiroXRadius, 0, true, std::fabs(std::trunc(record->xCenter - h)), 0, record);
        SetSpirographValue(kSpiroYRadius, 0, true, std::fabs(std::trunc(record->yCenter - v)), 0, record);
        break;
    case DesignAction::Offset:
        SetSpirographValue(kSpiroOffsetXCenter, 0, true, h, 0, record);
        SetSpirographValue(kSpiroOffsetYCenter, 0, true, v, 0, record);
        break;
    case DesignAction::Rotation: {
        double distance = 0;
        const double angle = GetPointToPointAngle(record->xCenter, record->yCenter, h, v, &distance);
        // Radians become tenths of a degree, so a quarter turn is stored as about 900.
        SetSpirographValue(kSpiroStartRotation, 0, true, angle * 57.2957795130823 * 10, 0, record);
        break;
    }
    case DesignAction::AddPoint: {
        const Point offset = OffsetFromAnchor(*record, d->slot, where);
        // The count is compared afterwards so that a call that adds no point does not mark the
        // script as edited.
        const size_t before = record->paths[d->slot].points.size();
        AddSpirographPathPoint(record, d->slot, offset.h, offset.v);
        if (record->paths[d->slot].points.size() != before) PathEdited(record->paths[d->slot]);
        break;
    }
    case DesignAction::InsertPoint:
        // InsertSpirographPathPoint marks the edit itself, so nothing is marked here.
        InsertSpirographPathPoint(gCurrentSpirograph, d->slot, OffsetFromAnchor(*record, d->slot, where));
        break;
    case DesignAction::SelectPoint:
        SelectPathPoint(gCurrentSpirograph, d->slot, OffsetFromAnchor(*record, d->slot, where),
                        thismodifiers);
        break;
    case DesignAction::None:
        gPerformingSpiroDesign = false;
        break;
    }
    ExternalSpirographSetValues(32);
}

void SpiroDesignMouseDragged(Point where) {
    if (gPerformingSpiroDesign) PerformSpiroMouseClick(where, -1);
}

// Finds the point nearest to the offset within the select distance. A plain click selects it
// alone; with shift it is toggled and the others keep their state. Selecting does not mark the
// script as changed.
void SelectPathPoint(SInt32 index, SInt16 slot, Point offset, SInt16 modifiers) {
    MandalaPath* path = PathOf(index, slot);
    if (!path) return;
    const bool shift = (UInt16(modifiers) & shiftKey) != 0;
    PointList& points = path->points;
    size_t nearest = 0;
    double best = kSelectDistance;
    // Point 0 is left out here and in the other selection loops, which lets index 0 stand for
    // "none" below.
    for (size_t i = 1; i < points.size(); ++i) {
        // This happens before it is known whether a point is hit, so a plain click on an empty
        // spot clears the selection.
        if (!shift) points[i].selected = 0;
        const double distance = std::hypot(points[i].x - offset.h, points[i].y - offset.v);
        // With equal distances the earlier point wins.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest == 0) return;
    points[nearest].selected = shift ? SInt16(!points[nearest].selected) : SInt16(1);
}

// Puts the point in front of the first selected one; with no selection it is added through
// AddSpirographPathPoint instead.
void InsertSpirographPathPoint(SInt32 index, SInt16 slot, Point offset) {
    MandalaPath* path = PathOf(index, slot);
    if (!path) return;
    PointList& points = path->points;
    size_t j = 0;
    for (size_t i = 1; i < points.size() && j == 0; ++i)
        if (points[i].selected) j = i;
    if (j == 0) {
        const size_t before = points.size();
        AddSpirographPathPoint(SpiroRecord(index), slot, offset.h, offset.v);
        if (points.size() != before) PathEdited(*path);
        return;
    }
    // A point that would coincide with either of its new neighbours is refused, and the path stays
    // unmarked.
    const auto same = [&](const PathPoint& p) { return p.x == offset.h && p.y == offset.v; };
    if (same(points[j - 1]) || same(points[j])) return;
    if (points.size() >= kMaxPathPoints) return;
    // The selected point moves up one place: with point 2 selected, the new point becomes 2 and
    // the selected one 3. The next insertion therefore lands between these two.
    points.insert(points.begin() + std::ptrdiff_t(j), PathPoint{double(offset.h), double(offset.v), 0});
    PathEdited(*path);
}

// Removes the selected points and moves the selection to a remaining neighbour, so that repeated
// deletes walk back along the path.
void DeleteSelectedSpirographPathPoints(SInt32 index, SInt16 slot) {
    MandalaPath* path = PathOf(index, slot);
    if (!path) return;
    PointList& points = path->points;
    // With fewer than three points the whole path goes without a question, whatever is selected.
    // This also keeps an empty list away from the size() - 1 below.
    if (points.size() < 3) {
        points.clear();
        PathEdited(*path);
        return;
    }
    size_t removed = 0, highest = 0;
    // Running downwards keeps the indices still to be visited valid after each erase. Stopping at
    // 1 also keeps the unsigned index from wrapping below zero.
    for (size_t i = points.size() - 1; i >= 1; --i) {
        if (!points[i].selected) continue;
        if (removed == 0) highest = i;
        points.erase(points.begin() + std::ptrdiff_t(i));
        ++removed;
    }
    if (removed == 0) {
        // Nothing selected means the whole path; that is asked first, since it cannot be undone.
        if (!DoEditCustomWarning(kDeletePathDialog)) return;
        points.clear();
        PathEdited(*path);
        return;
    }
    // This is the last kept point before the highest removed one. With 2 and 4 removed from points
    // 0 to 5, 4 - 2 gives index 2, which now holds the former point 3. A result of 0 leaves
    // nothing selected.
    size_t next = highest - removed;
    if (next > points.size() - 1) next = points.size() - 1;
    if (next != 0) points[next].selected = 1;
    PathEdited(*path);
}

// Shifts the selected points by one unit in each given direction, or all points but point 0 when
// none is selected. Opposite directions cancel out.
void MoveSelectedSpirographPathPoints(SInt16 slot, bool left, bool up, bool right, bool down) {
    MandalaPath* path = PathOf(gCurrentSpirograph, slot);
    if (!path || path->points.size() < 2) return;
    PointList& points = path->points;
    bool any = false;
    // Must be known before the first point moves, since it decides whether unselected points are
    // skipped.
    for (size_t i = 1; i < points.size(); ++i)
        any = any || points[i].selected;
    for (size_t i = 1; i < points.size(); ++i) {
        if (any && !points[i].selected) continue;
        if (left) points[i].x -= 1;
        if (up) points[i].y -= 1;
        if (right) points[i].x += 1;
        if (down) points[i].y += 1;
    }
    PathEdited(*path);
}
