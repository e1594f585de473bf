// Design mode of the mandala editor: clicks and drags in the prompter picture that shape the current
// mandala, and the edits of a path slot's points (entry 0 is the anchor and is never touched).
#pragma once

#include "platform/geometry.h"
#include "platform/types.h"
#include "resource_names.h"

// The modifier keys of the press that started the running drag.
extern SInt16 thismodifiers;

// The path slot (0-2) of a point-edit radio item, -1 for any other item.
SInt16 SpiroDesignSlot(SInt16 item);
// A movement of the mouse while the press that started a design drag is held: the design action again at
// the new point (relative to the picture), with the press's modifier keys.
void SpiroDesignMouseDragged(Point where);

// Path-point edits of a record's path slot; each does nothing for an index that names no record. The
// offset is relative to the slot's anchor.
void SelectPathPoint(SInt32 index, SInt16 slot, Point offset, SInt16 modifiers);
void InsertSpirographPathPoint(SInt32 index, SInt16 slot, Point offset);
// Removes the selected points; with none selected, asks whether to delete the whole path.
void DeleteSelectedSpirographPathPoints(SInt32 index, SInt16 slot);
