// Presses in the shape dialog: the editing area's drag, a state machine fed the mouse events of one press
// (rubber-banding an object, moving the selected points, pushing the outline with the point mark), the
// tool and arrow buttons followed while held, and the filter that routes every event of the dialog.
#include "effects/shape_dialog_parts.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "foundation/arrow_codes.h"
#include "foundation/arrow_functions.h"
#include "foundation/cursors.h"
#include "foundation/dialog_filters.h"
#include "foundation/three_d_items.h"
#include "foundation/window_references.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/windows.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The shape being edited as raw bytes. It is null while no shape is loaded, so callers test the
// result or gsaveshapespec before going through it.
UInt8* Working() {
    return reinterpret_cast<UInt8*>(gsaveshapespec);
}

// Reads as 0 without a loaded shape, so change reports can ask for the count without a test of
// their own.
SInt32 WorkingCount() {
    return gsaveshapespec ? ShapeEntryCount(Working()) : 0;
}

// The object spanned from the press to the mouse: a line keeps its ends in drag order, the others are
// ordered and, while Alt (or Shift in push mode) is held, kept square.
Rect ObjectRect(Point to, UInt16 modifiers) {
    // The press point stays fixed, and only the copy of the mouse point is adjusted below.
    const Point from = gShapeAreaDrag.start;
    if (gShapeAreaDrag.object == kObjectLine) return Rect{from.v, from.h, to.v, to.h};
    // Shift squares the object only in push mode, because in the other mode a Shift press already
    // means adding to the selection.
    const bool square = (modifiers & optionKey) || (gShapeToolModeRadio == 2 && (modifiers & shiftKey));
    if (square) {
        // The longer side wins and each axis keeps its drag direction. From h 100, v 50 to h 80, v
        // 90 the distances are 20 and 40, so the side is 40 and the far corner becomes h 60, v 90.
        const SInt16 side = SInt16(std::max(std::abs(to.h - from.h), std::abs(to.v - from.v)));
        to.h = SInt16(from.h + (to.h < from.h ? -side : side));
        to.v = SInt16(from.v + (to.v < from.v ? -side : side));
    }
    return Rect{std::min(from.v, to.v), std::min(from.h, to.h), std::max(from.v, to.v),
                std::max(from.h, to.h)};
}

// Draws the rubber band for the current drag object. It changes no points; those are dealt with
// when the button is released.
void DrawBand(const Rect& band) {
    if (!gShapeDialog) return;
    // Redrawing the whole area first paints over the band of the previous move, so bands don't
    // pile up.
    DrawShapeUserItem(gShapeDialog, kShapeAreaItem);
    const WindowReference saved = GetPortReference();
    GetDialogRefandSetPort(gShapeDialog);
    const Rect area = GetDialogItemRect(gShapeDialog, kShapeAreaItem);
    // The mouse may leave the area during a drag, and the clip keeps the band off the neighbouring
    // dialog items.
    ClipRect(&area);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    if (gShapeAreaDrag.object == kObjectOval) {
        FrameOval(&band);
    } else if (gShapeAreaDrag.object == kObjectLine) {
        MoveTo(band.left, band.top);
        LineTo(band.right, band.bottom);
    } else {
        FrameRect(&band);
    }
    // The clip is opened again before the port is given back, or later drawing in this dialog
    // would stay confined to the area.
    const Rect everything{-32767, -32767, 32767, 32767};
    ClipRect(&everything);
    QDFlushPortBuffer(GetDialogPort(gShapeDialog), nullptr);
    SetPortByReference(saved);
}

// Pushes the outline with a one by one pixel rectangle at the mouse, and reports a change only
// when the call returns more than 0.
void PushAgainstPoint(Point where) {
    const Rect mark{where.v, where.h, SInt16(where.v + 1), SInt16(where.h + 1)};
    if (MovePointsAroundObject(Working(), &gShapeRect, &mark, kObjectPointMark, gShapeAddPoints != 0,
                               gShapeDrawMode, false) > 0)
        RegisterShapeChanged(&gShapeChangedFlag, gnewname, WorkingCount(), 1);
}

// Tells which items are pressed through PressPictureButton; a press on another item goes on to the
// program's filter.
bool IsPictureButton(SInt16 item) {
    return (item >= kShapeGroupBackItem && item <= kShapeSamplesForwardItem) ||
           (item >= kShapeFirstMoveItem && item <= kShapeLastMoveItem) ||
           (item >= kShapeFirstObjectItem && item <= kShapeLastModeItem) || item == kShapePreviousPointItem ||
           item == kShapeNextPointItem || item == kShapeMirroredMoveItem;
}

// The step code of an arrow button, 0 for the tool buttons.
UInt16 StepCodeOf(SInt16 item) {
    // The codes are computed from the item's offset in its range, so items and arrow codes must
    // keep the same order. The third move item, for example, gives kArrowShapeMoveUp + 2.
    if (item >= kShapeGroupBackItem && item <= kShapeSamplesForwardItem)
        return UInt16(kArrowShapeGroupBack + item - kShapeGroupBackItem);
    if (item >= kShapeFirstMoveItem && item <= kShapeLastMoveItem)
        return UInt16(kArrowShapeMoveUp + item - kShapeFirstMoveItem);
    if (item == kShapePreviousPointItem) return kArrowShapePreviousPoint;
    if (item == kShapeNextPointItem) return kArrowShapeNextPoint;
    if (item == kShapeMirroredMoveItem) return kArrowShapeMirroredMoveRight;
    return 0;
}

// Follows one button until release. Arrow buttons have a step code and act while held; tool
// buttons have none and change a setting only after tracking succeeds.
void PressPictureButton(DialogPtr dialog, SInt16 item) {
    if (const UInt16 code = StepCodeOf(item)) {
        // Moving points can be undone as one step per press.
        if ((item >= kShapeFirstMoveItem && item <= kShapeLastMoveItem) || item == kShapeMirroredMoveItem)
            SaveShapeUndoInfo();
        TrackUserSpecialWithFunction(dialog, item, code);
        DrawShapeToolButton(dialog, item);
        return;
    }
    // When tracking reports no hit, the button is just redrawn and the current tool stays chosen.
    if (!TrackUserSpecial(dialog, item)) {
        DrawShapeToolButton(dialog, item);
        return;
    }
    if (item <= kShapeLastObjectItem)
        gShapeObjectKind = SInt16(item - kShapeFirstObjectItem);
    else if (item == kShapeAddPointsItem)
        gShapeAddPoints = gShapeAddPoints ? 0 : 1;
    else
        gShapeDrawMode = SInt16(item - kShapeAddPointsItem);
    // All the tool buttons are redrawn, since choosing one also changes how the previously chosen
    // one looks.
    DrawShapeToolButtons(dialog);
}

// Where items overlap, the lowest item number wins; 0 means the point lies on none.
SInt16 ItemUnder(DialogPtr dialog, Point local) {
    for (SInt16 item = 1; item <= kShapeLastItem; ++item) {
        const Rect r = GetDialogItemRect(dialog, item);
        if (PtInRect(local, &r)) return item;
    }
    return 0;
}

// Command or Control. On a sample this asks for deletion, while in the editing area it turns the
// press into a move of the selected points.
bool DeleteClick(UInt16 modifiers) {
    return (modifiers & (cmdKey | controlKey)) != 0;
}

} // namespace

// Stays valid after the release, because the drag record is reset only by the next press.
Point ShapeLastPressPoint() {
    return gShapeAreaDrag.start;
}

bool ShapeAltHeld(UInt16 modifiers) {
    return (modifiers & (optionKey | shiftKey)) != 0;
}

// Starts a press in the editing area and picks the state that the move and release handlers go by.
// Returns the item to report: the typed-point item for a double click near a point, otherwise the
// area itself.
SInt16 ShapeAreaMouseDown(Point where, UInt16 modifiers, bool doubleClick) {
    gShapeAreaDrag = AreaDrag{};
    if (!gsaveshapespec) return kShapeAreaItem;
    // Ctrl (or the platform's control key) makes this press move the selected points.
    gShapeAreaDrag.object = DeleteClick(modifiers) ? SInt16(kObjectMove) : gShapeObjectKind;
    // Shift is remembered from the press, so letting go of it during the drag doesn't change
    // whether the selection is extended.
    gShapeAreaDrag.extend = (modifiers & shiftKey) != 0;
    gShapeAreaDrag.start = gShapeAreaDrag.last = where;
    const bool push = gShapeToolModeRadio == 2;
    switch (gShapeAreaDrag.object) {
    case kObjectRectangle:
    case kObjectOval:
    case kObjectLine:
        gShapeAreaDrag.state = DragState::Banding;
        break;
    case kObjectMove:
        // Saved once here and not on each move, so that the whole drag is undone as one step.
        SaveShapeUndoInfo();
        gShapeAreaDrag.state = DragState::Moving;
        break;
    default:
        if (push) {
            SaveShapeUndoInfo();
            gShapeAreaDrag.state = DragState::Pushing;
            // Pushes at once, so that a click without any movement also has its effect.
            PushAgainstPoint(where);
            break;
        }
        if (doubleClick) {
            SInt32 distance = 0;
            SInt16 side = 0;
            // A point must be less than 8 away: 7 opens the typed entry, 8 counts as an ordinary
            // click.
            if (FindClosestPoint(Working(), &gShapeRect, where, &distance, &side) >= 0 && distance < 8)
                return kShapeTypedPointItem;
        }
        if (!gShapeAreaDrag.extend) ClearShapeSelectionPoints(Working());
        SetShapePointByClickPosition(Working(), &gShapeRect, where, gShapeAreaDrag.extend);
        if (gShapeDialog) DrawShapeUserItem(gShapeDialog, kShapeAreaItem);
        break;
    }
    return kShapeAreaItem;
}

// Takes one mouse position of the running press. Call it between ShapeAreaMouseDown and
// ShapeAreaMouseUp, with coordinates local to the dialog.
void ShapeAreaMouseMoved(Point where, UInt16 modifiers) {
    // The filter polls continually, so a resting mouse would otherwise redraw the band on every
    // turn.
    if (where == gShapeAreaDrag.last) return;
    switch (gShapeAreaDrag.state) {
    case DragState::Banding:
        DrawBand(ObjectRect(where, modifiers));
        break;
    case DragState::Moving: {
        // Measured from the last position, not from the press, because the points have already
        // followed the earlier moves. Going from 100 to 103 to 105 gives steps of 3 and 2.
        const SInt16 dx = SInt16(where.h - gShapeAreaDrag.last.h),
                     dy = SInt16(where.v - gShapeAreaDrag.last.v);
        if (MoveShapePoints(gsaveshapespec, &gShapeRect, dx, dy, gNumPointsSelected, 0) > 0)
            RegisterShapeChanged(&gShapeChangedFlag, gnewname, WorkingCount(), 0);
        break;
    }
    case DragState::Pushing:
        PushAgainstPoint(where);
        break;
    case DragState::Idle:
        break;
    }
    gShapeAreaDrag.last = where;
}

// Ends the press: a band pushes the outline in push mode and selects points otherwise, and a move
// is followed by a sanity check of the shape.
void ShapeAreaMouseUp(Point where, UInt16 modifiers) {
    // Handles the last stretch of movement first, while the state still says what kind of drag it
    // is.
    ShapeAreaMouseMoved(where, modifiers);
    const DragState state = gShapeAreaDrag.state;
    gShapeAreaDrag.state = DragState::Idle;
    UInt8* spec = Working();
    if (!spec) return;
    if (state == DragState::Banding) {
        const Rect object = ObjectRect(where, modifiers);
        if (gShapeToolModeRadio == 2) {
            SaveShapeUndoInfo();
            // Taken from the raw points, since ObjectRect sorts the corners of rectangles and
            // ovals and so loses the drag direction.
            const bool rightToLeft = where.h < gShapeAreaDrag.start.h;
            if (MovePointsAroundObject(spec, &gShapeRect, &object, gShapeAreaDrag.object,
                                       gShapeAddPoints != 0, gShapeDrawMode, rightToLeft) > 0)
                RegisterShapeChanged(&gShapeChangedFlag, gnewname, WorkingCount(), 1);
        } else {
            if (!gShapeAreaDrag.extend) ClearShapeSelectionPoints(spec);
            SetShapePointByShape(spec, &gShapeRect, &object, gShapeAreaDrag.object);
        }
    } else if (state == DragState::Moving) {
        ShapeSanityCheck(spec);
    }
    // Recounted after every kind of press, as the next move passes this number to MoveShapePoints.
    gNumPointsSelected = CountSelectedShapePoints(spec);
    if (gShapeDialog) DrawShapeUserItem(gShapeDialog, kShapeAreaItem);
}

// Events other than presses update the title, position text and cursor and then go to
// ProgramFilter. A press in the area is followed here until release, so the dialog's loop sees no
// part of the drag.
bool FilterShapeSelect(DialogPtr dialog, EventRecord* event, SInt16* itemHit) {
    GetDialogRefandSetPort(dialog);
    Point local = event->where;
    GlobalToLocal(&local);
    const Rect area = GetDialogItemRect(dialog, kShapeAreaItem);
    if (event->what != mouseDown) {
        SetShapeSaveTitleFor(event->modifiers);
        if (PtInRect(local, &gShapeRect)) {
            Str255 position;
            GetClickPosString(&gShapeRect, local, position);
            // Redrawn only when the text differs, as this runs for every event that isn't a press.
            if (PStringView(position) != PStringView(gUserShapeInfoText)) {
                CopyPString(position, gUserShapeInfoText);
                DrawUserInfo(dialog, kShapeInfoItem);
            }
        }
        SInt16 cursor = kArrowCursor;
        if (PtInRect(local, &area))
            cursor = gShapeObjectKind == kObjectMove ? kMoveObjectCursor
                     : gShapeToolModeRadio == 1      ? kSelectCursor
                                                     : kPushCursor;
        SetThisCursor(cursor);
        return ProgramFilter(dialog, event, itemHit);
    }

    const SInt16 item = ItemUnder(dialog, local);
    if (item > 0 && item != kShapeAreaItem) ChangeUserInfo(item);
    // A double click needs both closeness in time and a distance of at most 2 pixels on each axis.
    const bool doubleClick = TickCount() - gShapeLastClickTick <= GetDblTime() &&
                             std::abs(local.h - gShapeLastClickPoint.h) <= 2 &&
                             std::abs(local.v - gShapeLastClickPoint.v) <= 2;
    gShapeLastClickTick = TickCount();
    gShapeLastClickPoint = local;

    if (item != kShapeAreaItem) {
        // A sample clicked with Command or Control is reported under a shifted item number, which
        // tells the loop to delete instead of choose.
        if (item >= kShapeFirstSampleItem && item <= kShapeLastSampleItem && DeleteClick(event->modifiers)) {
            *itemHit = SInt16(item + kShapeDeleteSampleOffset);
            return true;
        }
        if (IsPictureButton(item)) {
            PressPictureButton(dialog, item);
            *itemHit = 0;
            return true;
        }
        return ProgramFilter(dialog, event, itemHit);
    }
    *itemHit = ShapeAreaMouseDown(local, event->modifiers, doubleClick);
    if (*itemHit == kShapeTypedPointItem) {
        // Forgets this click, so that a third quick one doesn't count as another double click.
        gShapeLastClickTick = 0;
        return true;
    }
    Point mouse = local;
    while (StillDown()) {
        // GetMouse answers in the coordinates of the current port, so the dialog's port is set
        // anew on each turn.
        GetDialogRefandSetPort(dialog);
        GetMouse(&mouse);
        ShapeAreaMouseMoved(mouse, GetCurrentKeyModifiers());
        Delay(1, nullptr);
    }
    GetDialogRefandSetPort(dialog);
    GetMouse(&mouse);
    ShapeAreaMouseUp(mouse, GetCurrentKeyModifiers());
    // The press is done with: nothing further for the loop to do with it.
    *itemHit = 0;
    return true;
}
