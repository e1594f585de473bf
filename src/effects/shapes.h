// Shapes: outlines in percent of a rectangle that the scrolled text is copied through: the built-in shapes,
// the user's saved shapes and shape files, by group, ID and name. A definition's blocks, making and drawing
// are prefs/shape_definitions.h; the made shape the text flows in, session/scroll_shape.h.
#pragma once

#include "platform/geometry.h"
#include "platform/menus.h"
#include "prefs/companion_records.h"
#include "prefs/shape_definitions.h"
#include "session/effect_state.h"
#include "session/scroll_shape.h"

#include <span>
#include <string>
#include <vector>

// Groups of shapes: a shape's resource ID is group x 100 + index.
enum : SInt16 { kUserShapesGroup = 10, kShapeFilesGroup = 11 };
// The extension of shape files.
inline constexpr char kShapeFileExtension[] = ".ovshap";

// The current shape (gRecentShape, gShapeName, gShapeChanged) and the made shape the text flows in
// (specialshapeinfo), which others read, are the session's: session/effect_state.h.

// The IDs (or, for shape files, folder indexes) of the group listed last, and the shapes preference file
// while the user's saved shapes are listed (-1 when closed).
extern Handle gShapesList;
extern SInt16 gShapesListGroup;
extern SInt16 gShapesFileRefNum;

// ---- Shapes by group, ID and name ----
// A new definition the caller owns, or null (and an empty name): resource ID group x 100 + index, or
// for the shape files the file of that folder index. `name` may be null.
Handle GetShapeResource(SInt16 group, SInt32 index, StringPtr name);
// A built-in or saved shape by its resource ID, wherever a list stands.
Handle GetShapeByID(ResID id, StringPtr name);
// A saved shape of the shapes preference file by its own ID, whatever list stands; null when missing.
Handle GetSavedShapeByID(ResID id, StringPtr name);
void ReleaseShapeResource(Handle* shape);
// open: lists the group into gShapesList and gNumShapeSamples; not open: closes the shapes preference file.
void GetShapesList(SInt16 group, bool open);
Handle MakeShapeFromID(SInt16 group, SInt32 index, const Rect* rect);
Handle MakeShapeFromName(ConstStr255Param name, const Rect* rect);
// Lists the resources of the type with IDs first..last that exist: an item "name (ID)" for each in the
// menu when given, and the IDs appended to `list` (a new one when null) when makeList. Returns the list.
Handle AddResRangeToMenu(MenuRef menu, ResType type, SInt16 firstItem, Handle list, bool makeList,
                         bool searchAllFiles, bool skipRepeats, SInt16* count, SInt16 firstID, SInt16 lastID);

// ---- The built-in shapes to choose from ----
// Appends the name of each built-in shape to the menu (when given) and its ID to ids, in ID order.
void AddBuiltInShapesToMenu(MenuRef menu, std::vector<ResID>& ids);
// Makes the built-in shape of that ID the current shape (gRecentShape, gShapeName); false when missing.
bool TakeBuiltInShape(ResID id);

// ---- Shape files ----
// The file's shape, checked and in host order; null when missing or unreadable, and a file that is not a
// shape is reported once.
Handle ReadShapeFile(const std::string& path);
// A typed name as a file name: separators, NUL and other control characters taken out.
void CleanShapeName(StringPtr name);
// Writes the definition into the shapes folder as name (+ ".ovshap"), replacing a file of that name
// only once the new one is whole, the old one kept as ".bak" when backups are on. A failed write beeps,
// is reported and answered with its error.
OSErr WriteShapeFile(ConstStr255Param name, const UInt8* spec);
// Asks for the name (prefilled from nameBuffer, which receives it) and writes the shape; userCanceledErr
// when the name was not given.
OSErr SaveShapeByName(StringPtr nameBuffer, const UInt8* spec);
