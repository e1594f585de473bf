// What the shape dialog's files share: the filter's answers beyond its items (which are named in the
// dialog's item list), the samples shown, the information text, and the drag in the editing area, which
// follows the mouse events of one press from down to up.
#pragma once

#include "effects/shape_dialog.h"
#include "effects/shape_editing.h"
#include "platform/events.h"
#include "platform/geometry.h"
#include "resource_names.h"

#include <vector>

constexpr SInt16 kShapeLastItem = kShapeBarItem;
// What the filter answers beyond the items: a delete-click on a sample, a double click on a point.
constexpr SInt16 kShapeDeleteSampleOffset = 100;
constexpr SInt16 kShapeTypedPointItem = 206;
constexpr SInt16 kShapeSampleCount = 8;

// The samples of the group shown, loaded by ChangeSampleShapes.
extern Handle shapesamples[kShapeSampleCount];
extern Str255 samplenames[kShapeSampleCount];
// The information box's text and the Save button's title (84 save, 85 save as a file).
extern Str255 gUserShapeInfoText;
extern SInt16 gShapeCurrentPictureMessage;
// The working copy the editor changes, and the caller's shape and name to go back to.
extern UInt8 gWorkingShape[kShapeRecordMaxSize];
extern UInt8 gShapeDialogShapeAtOpening[kShapeRecordMaxSize];
extern Str255 gShapeDialogNameAtOpening;
// The rectangles of the points drawn and of the labels placed in the last drawing pass.
extern std::vector<Rect> gShapePointRects;
extern std::vector<Rect> gShapeLabelRects;

// The editing area's drag during one press.
enum class DragState { Idle, Banding, Moving, Pushing };
struct AreaDrag {
    DragState state = DragState::Idle;
    SInt16 object = kObjectRectangle;
    bool extend = false;
    Point start{}, last{};
};
extern AreaDrag gShapeAreaDrag;
// The previous press in the editing area, for telling a double click.
extern UInt32 gShapeLastClickTick;
extern Point gShapeLastClickPoint;

// ---- Drawing ----
void DrawShapeSample(DialogPtr dialog, SInt16 item);
void DrawShapeSamples(DialogPtr dialog);
void DrawShapesBar(DialogPtr dialog, SInt16 item);
void DrawUserInfo(DialogPtr dialog, SInt16 item);
// The item's help (STR# 133) into the information box.
void ChangeUserInfo(SInt16 item);
// The picture buttons, pressed where their tool is the one chosen.
void DrawShapeToolButton(DialogPtr dialog, SInt16 item);
void DrawShapeToolButtons(DialogPtr dialog);
void ShowShapeName(ConstStr255Param name, SInt32 count);
// The rectangle of the target's proportions fitted into bounds.
void GetShapeRect(const Rect* bounds, Rect* result);

// ---- The editing area ----
// Whether Alt or its stand-in Shift is held (a window manager may take Alt with a press for itself).
bool ShapeAltHeld(UInt16 modifiers);
// The press in the editing area, one call per mouse event: down, each movement while held, up. The down
// answers kShapeTypedPointItem for a double click on a point, else kShapeAreaItem.
SInt16 ShapeAreaMouseDown(Point where, UInt16 modifiers, bool doubleClick);
void ShapeAreaMouseMoved(Point where, UInt16 modifiers);
void ShapeAreaMouseUp(Point where, UInt16 modifiers);
// Where the last press in the editing area began.
Point ShapeLastPressPoint();
bool FilterShapeSelect(DialogPtr dialog, EventRecord* event, SInt16* itemHit);

// Removes the user's saved shape shown at index of the group's list, and shows the samples again.
OSErr DeleteSampleShape(SInt16 group, SInt32 index);
// The Save button's title as Alt (or Shift) is held or not.
void SetShapeSaveTitleFor(UInt16 modifiers);

// ---- Points typed ----
// Asks for the position of the point nearest to where (closer than 8 pixels) and sets it; false when
// there is no such point or the dialog was cancelled.
bool TypeShapePointPosition(Point where);
// Reads a typed percentage: false (with a beep) for one below 0 or above 100.
bool ReadShapePercent(ConstStr255Param text, SInt32* value);
