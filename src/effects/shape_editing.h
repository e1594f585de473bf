// Editing a shape definition point by point: selecting, moving, adding and removing points, pushing the
// outline against a drawn object, rounding corners, mirroring and aligning, with one level of undo.
#pragma once

#include "effects/shape_dialog.h"
#include "platform/geometry.h"

// A point is (entry index, side): side 0 the left point of the entry, side 1 the right one.
enum : SInt16 { kShapeLeftSide = 0, kShapeRightSide = 1 };
// What a drawn object is, and how the outline is pushed against it.
enum : SInt16 {
    kObjectPointMark = 0,
    kObjectRectangle = 1,
    kObjectOval = 2,
    kObjectLine = 3,
    kObjectMove = 4
};
enum : SInt16 { kPushSnap = 1, kPushGrow = 2, kPushNarrow = 3 };
// Two percent in the definition's units: the closest new points come to existing ones.
constexpr SInt32 kShapePointSpacing = 131072;

// ---- Accessors ----
SInt32 GetShapeLeftPosition(const UInt8* spec, SInt32 index, SInt16 side);
SInt32 GetShapeTopPosition(const UInt8* spec, SInt32 index, SInt16 side);
void SetShapeLeftPosition(UInt8* spec, SInt32 index, SInt16 side, SInt32 value);
void SetShapeTopPosition(UInt8* spec, SInt32 index, SInt16 side, SInt32 value);
UInt32 GetShapePointFlags(const UInt8* spec, SInt32 index, SInt16 side);
void SetShapePointFlagsSelected(UInt8* spec, SInt32 index, SInt16 side, bool on);
void ToggleShapePointFlagsSelected(UInt8* spec, SInt32 index, SInt16 side);
bool IsShapePointSelected(const UInt8* spec, SInt32 index, SInt16 side);
// The number of selected points, counted afresh; each operation leaves gNumPointsSelected at it.
SInt32 CountSelectedShapePoints(const UInt8* spec);
void ClearShapeSelectionPoints(UInt8* spec);
// The entry with the smallest left (right) y among the first n, ignoring y = -1; -1 when none.
SInt32 SmallestLeft(const UInt8* spec, SInt32 n);
SInt32 SmallestRight(const UInt8* spec, SInt32 n);

// ---- Selecting ----
// The point nearest to a pixel position of the editing area, its distance and side; -1 when none.
SInt32 FindClosestPoint(const UInt8* spec, const Rect* rect, Point where, SInt32* distance, SInt16* side);
// Selects (toggle: flips) the point clicked when it lies closer than 8 pixels; 1 when one was.
SInt32 SetShapePointByClickPosition(UInt8* spec, const Rect* rect, Point where, bool toggle);
// Selects the points inside a drawn object (pixels of rect); the number selected.
SInt32 SetShapePointByShape(UInt8* spec, const Rect* rect, const Rect* object, SInt16 kind);
// The x of a drawn object's left (side 0) or right edge at y, all in the definition's units; -1 when the
// object has no edge there.
SInt32 GetObjectSide(SInt32 y, SInt32 x1, SInt32 y1, SInt32 x2, SInt32 y2, SInt16 kind, SInt16 side);
// Pushes or snaps the outline against a drawn object (pixels of rect), adding points along it when asked;
// the number of coordinates changed and points added.
SInt32 MovePointsAroundObject(UInt8* spec, const Rect* rect, const Rect* object, SInt16 kind, bool addPoints,
                              SInt16 mode, bool rightToLeft);

// ---- Adding and removing ----
// Inserts a point on one side at index, moving that side's later points down one entry; the caller
// raises the count. 0 when refused (a full definition or an index out of range).
SInt32 AddPoint(UInt8* spec, SInt32 index, SInt32 x, SInt32 y, SInt16 side);
// As AddPoint, the point lying at y on the segment from point index - 1 to point index.
SInt32 AddPointOnLine(UInt8* spec, SInt32 index, SInt32 y, SInt16 side);
// Adds a point pair in y order on each side (an x of -1: on the existing outline); beeps when full.
SInt32 AddShapePoint(UInt8* spec, SInt32 lx, SInt32 ly, SInt32 rx, SInt32 ry);
// Removes entry index (both points); never the first or last entry, never below two entries.
SInt32 SubtractShapePoint(UInt8* spec, SInt32 index);
// Removes the inner entries (onlySelected: those with a selected point); the number removed.
SInt32 ShapeRemovePoints(UInt8* spec, SInt32 onlySelected);

// ---- Shaping ----
SInt32 ShapeSmoothCorner(UInt8* spec);
SInt32 MakeSmoothCorner(UInt8* spec, SInt32 first, SInt32 last, SInt16 side);
SInt32 ShapeVerticalSymmetry(UInt8* spec, SInt32 onlySelected);
SInt32 ShapeHorizontalSymmetry(UInt8* spec, SInt32 onlySelected);
SInt32 ShapeAlignVertically(UInt8* spec, SInt32 onlySelected);
// Left points in ascending y, right points likewise (each with its selection), left x never right of the
// right x in an entry, the first entry at 0 and the last at 100 percent.
void ShapeSanityCheck(UInt8* spec);

// ---- Undo ----
void SaveShapeUndoInfo();
// Puts back what SaveShapeUndoInfo kept, once; false when there was nothing to put back.
bool RestoreShapeUndoInfo();

// ---- Texts of the editor ----
// "number-x%,y%" with two decimals: left points are numbered from 1, right points from 101.
void GetPointNameString(SInt32 number, SInt32 x, SInt32 y, StringPtr buffer);
// The mouse position in percent of rect: "x%,y%" with two decimals.
void GetClickPosString(const Rect* rect, Point where, StringPtr buffer);
// The samples bar's thumb for the first shown of count shapes, in a bar of that width: its left offset
// and width; false when the group fits in the eight boxes and no thumb is drawn.
bool ShapesBarThumb(SInt32 first, SInt32 count, SInt32 width, SInt32* left, SInt32* thumbWidth);
