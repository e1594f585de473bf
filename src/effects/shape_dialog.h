// The shape dialog: its sample shapes and the shape being edited, stepped and moved by its arrow buttons.
#pragma once

#include "platform/dialogs.h"
#include "prefs/companion_records.h"

extern DialogPtr gShapeDialog;
// The shape being edited (null while none), its selected points and the rectangle it is drawn in.
extern Ptr gsaveshapespec;
extern SInt32 gNumPointsSelected;
extern Rect gRectFromCaller;
// The sample group (1 to 11) and the first sample variant shown, of gNumShapeSamples.
extern SInt16 gSampleID;
extern SInt32 gSampleVariant;
extern SInt32 gNumShapeSamples;
extern Str255 gnewname;
extern SInt32 gShapeChangedFlag;
// The editor's own state beside gsaveshapespec: the undo store, the fitted editing area and the tools.
extern UInt8 gundosaveshapespec[kShapeRecordMaxSize];
extern SInt32 gUndoNumPointsSelected;
extern Str255 gundonewname;
extern bool gShapeUndoValid;
extern Rect gShapeRect;
extern Rect gShapeItemRect;
extern SInt16 gShapeToolModeRadio;
extern SInt16 gShapeObjectKind;
extern SInt16 gShapeAddPoints;
extern SInt16 gShapeDrawMode;
extern SInt16 gShapeShowCoordsCheck;
extern SInt16 gShapeSelectOnlyCheck;

void ChangeSampleShapes(SInt16 group, SInt32 variant);
// Moves the (selected) points by dx, dy within the shape area; the number of points moved.
SInt32 MoveShapePoints(Ptr spec, const Rect* rect, SInt16 dx, SInt16 dy, SInt32 onlySelected,
                       SInt16 mirrored);
// Counts a change of the working shape: the first appends the modified mark to name; check puts the
// definition back in order; the name and point count are shown and the editing area redrawn.
void RegisterShapeChanged(SInt32* changeCounter, StringPtr name, SInt32 value, SInt16 check);
void SelectNextShapePoints(Ptr spec);
void SelectPreviousShapePoints(Ptr spec);
void DrawShapeUserItem(DialogPtr dialog, SInt16 item);

// Runs the shape dialog on the definition (a 3,236-byte block) for a target of the rectangle's proportions:
// 1 after OK, the definition and gShapeName replaced; 0 after Cancel, or when no dialog could be made.
SInt16 DoShapeSelectDialog(UInt8* spec, const Rect* target);

// Redraws the dialog's items and its picture buttons in their states, its port current.
void UpdateShapeDialog();
