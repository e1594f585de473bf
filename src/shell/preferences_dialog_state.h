// What the preferences dialog keeps while it runs.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/types.h"
#include "prefs/companion_records.h"

#include <vector>

// Where the last press in the dialog was, in its port: a drag starts there, wherever the mouse is now.
extern Point gPrefsPressedAt;
// The option key was down at the dialog's last event.
extern bool gPrefsOptionWasDown;
// The resource IDs behind the items of the sound and cue marker menus, in item order.
extern std::vector<SInt16> gChimeSoundIDs;
extern std::vector<SInt16> gCueIconIDs;
// The built-in shapes listed in the scrolling shape menu, and the shape that was current when the dialog
// opened, put back when the dialog is cancelled.
extern std::vector<ResID> gBuiltInShapeIDs;
extern UInt8 gPrefsShapeAtOpening[kShapeRecordMaxSize];
extern Str255 gPrefsShapeNameAtOpening;
extern bool gShapeChangedAtOpening;
extern bool gDialogChoseShape;
// The screen's display modes behind the items of the screen-size menu.
extern Handle gScreenSizeList;
extern SInt16 gScreenSizeCount;
// The automatic file being edited (the last-file entry of the recent-files record).
extern RecentPrefsRecord gRecentWorking;
// The dialog switched the screen to the size chosen; it is put back unless the change is accepted.
extern bool gDialogSwitchedScreen;
extern PicHandle gPreviewPicture;
// The live video capture ran when the dialog opened; one the dialog started is stopped when it closes.
extern bool gCaptureRanAtOpening;
// The reading width's pop-up, taken from the program's menus when the dialog's pop-ups are made.
extern MenuRef gReadingWidthMenu;
