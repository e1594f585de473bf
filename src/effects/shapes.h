// Shapes: outlines in percent of a rectangle that the scrolled text is copied through. A shape is kept as a
// definition (two polylines) and made, for one rectangle, into one span and source row per pixel row.
#pragma once

#include "platform/geometry.h"
#include "platform/menus.h"
#include "prefs/companion_records.h"
#include "session/effect_state.h"

#include <span>
#include <string>
#include <vector>

// The block both forms share, in host order in memory: a 36-byte header and `count` 32-byte entries.
constexpr UInt32 kShapeMagic = 0x53686170; // 'Shap'
constexpr UInt32 kShapeVersion = 0x00010000;
constexpr size_t kShapeMagicAt = 0, kShapeKindAt = 8, kShapeWidthAt = 12;
constexpr size_t kShapeEntriesAt = 36;
// A definition's entry: left x, left y, right x, right y (16.16 percent), then the two selected flags.
constexpr size_t kShapeLeftXAt = 0, kShapeLeftYAt = 4, kShapeRightXAt = 8, kShapeRightYAt = 12;
// A made shape's entry: left x, row, right x, row, and at 24 the source row (a double).
constexpr size_t kMadeLeftAt = 0, kMadeRowAt = 4, kMadeRightAt = 8, kMadeSecondRowAt = 12, kMadeSourceAt = 24;
constexpr SInt32 kShapeFullExtent = 0x00640000; // 100 percent in 16.16
constexpr SInt32 kShapeMinEntries = 2;
enum : UInt32 { kShapeSpecKind = 0, kMadeShapeKind = 1 };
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

// ---- Definitions ----
// The default: a triangle from a narrow band at the top centre to the full width at the bottom.
void SetDefaultShape(UInt8* spec);
// A new block with its header filled; the entries are left as they come. Null when memory is short.
Handle MakeNewShapeSpec(UInt32 kind, UInt32 width, UInt32 count);
// Checks a stored block and brings it into host order with the version forced: at least one header, 2 to
// 100 entries that the bytes hold, and the magic in either byte order. False (bytes untouched) otherwise.
bool TakeShapeBytes(std::vector<UInt8>& bytes);
// A definition as a file stores it: big-endian, only the entries in use.
std::vector<UInt8> ShapeFileBytes(const UInt8* spec);
SInt32 ShapeEntryCount(const UInt8* block);

// ---- Made shapes ----
// The made shape of the definition (null: a plain widening band) for the rectangle; null when the
// rectangle has no height, the definition fewer than two points, or memory is short.
Handle MakeShapeFromSpec(const UInt8* shapeSpec, const Rect* rect);
// Remakes specialshapeinfo from gRecentShape when it was made for a rectangle of another height.
void CheckShapeInfoSize(const Rect* rect);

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
// Makes specialshapeinfo afresh from gRecentShape for the rectangle.
void RemakeScrollShape(const Rect* rect);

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

// ---- Drawing ----
// Draws the definition's outline, scaled into the rectangle, in a standard colour (409 blue, 341 green).
void DrawShape(const UInt8* spec, const Rect* rect, SInt16 color);
