// Picture overlays: the records, their numbered parameters with typed setters, the keyword text form of
// documents and ".text" files, and the placing, drawing and text flow around the pictures.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"
#include "textengine/text_engine_types.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One colour-key slot as the pixel compositor reads it (20 bytes each, four in a row).
struct OverlayEffectSlot {
    OSType tag = FourCC("Over");
    SInt32 active = 0;
    SInt32 kind = 1;
    RGBColor color{65535, 65535, 65535};
    SInt16 percent = 10;
};
static_assert(sizeof(OverlayEffectSlot) == 20 && offsetof(OverlayEffectSlot, color) == 12 &&
              offsetof(OverlayEffectSlot, percent) == 18);
inline constexpr SInt16 kOverlaySlotCount = 4;

struct OverlayRec {
    SInt32 layer = 1;
    SInt32 number = 1;
    SInt32 positionKind = 0;
    SInt32 x = 5;
    SInt32 y = 5;
    SInt32 textOffset = 0;
    SInt32 columnOffset = 0;
    SInt32 alignment = 3;
    SInt32 scrollsWithText = 1;
    SInt32 textFlowsAround = 0;
    SInt32 effect = 1;
    OverlayEffectSlot slots[kOverlaySlotCount];
    SInt32 selected = 1;
    LongRect pictureRect{};
    SInt32 spare = 0;
    GWorldPtr picture = nullptr; // owned: disposed with the record or when the picture is replaced
    std::string pictureName;     // Mac Roman: a file name or a whole path
};

// The numbered parameters: fields 1 to 22, actions 23 to 29.
enum OverlayParam : SInt16 {
    kOvLayer = 1,
    kOvNumber = 2,
    kOvPictureName = 3,
    kOvPositionKind = 4,
    kOvX = 5,
    kOvY = 6,
    kOvTextOffset = 7,
    kOvAlignment = 8,
    kOvScrollsWithText = 9,
    kOvTextFlowsAround = 10,
    kOvEffect = 11,
    kOvSlotTag = 12,
    kOvSlotActive = 13,
    kOvSlotKind = 14,
    kOvSlotColor = 15,
    kOvSlotPercent = 16,
    kOvSelected = 17,
    kOvPictureRect = 18,
    kOvSpare = 19,
    kOvPictureWorld = 20,
    kOvWidth = 21,
    kOvHeight = 22,
    kOvMakeCurrent = 23,
    kOvAddNew = 24,
    kOvRemoveCurrent = 25,
    kOvTurnOn = 26,
    kOvTurnOff = 27,
    kOvReloadPicture = 28,
    kOvRestartScroll = 29,
};

// Pictures are never made wider or taller than this, whatever a file asks.
inline constexpr SInt32 kOverlayMaxPictureSide = 16384;
// Positions stay within this distance of the origin, so that placing never overflows.
inline constexpr SInt32 kOverlayMaxPosition = 1 << 24;

// All overlays, in order of their numbers (record i has number i + 1), and the current one (-1 none).
extern std::vector<OverlayRec> gOverlayList;
extern SInt32 gCurrentOverlay;
// The name of the last overlay file opened or saved (UTF-8).
extern std::string gOverlayTextName;
// Which overlays are drawn is the editor's (overlay_editor_state.h).
// Where each overlay's picture lies in script coordinates (horizontal as in the window, vertical from the
// top of the script), one per overlay in overlay order; its storage is kept between passes.
extern std::vector<LongRect> gOverlayRectangleList;

// The record at index, or null.
OverlayRec* OverlayAt(SInt32 index);

// A numeric field (ids 1, 2, 4 to 14, 16, 17, 19, 21, 22; id 7 with a non-zero sub-index the column
// offset; sub-index the slot for 12 to 16); 0 for anything else and for no record.
SInt32 GetOverlayValue(OverlayParam id, SInt16 sub, const OverlayRec* record);
// Sets a numeric field, clamped to what it may hold (a width or height of 0 or less is refused), or
// performs an action (23 to 29; the record is then ignored). Marks the document changed; a non-zero
// whatChanged refreshes the editor and redraws the prompter when scrolling.
void SetOverlayValue(OverlayParam id, SInt16 sub, SInt16 whatChanged, SInt32 value, OverlayRec* record);
// The fields that are not numbers.
void SetOverlayPictureName(OverlayRec* record, std::string_view name);
void SetOverlaySlotColor(OverlayRec* record, SInt16 slot, const RGBColor& color);
void SetOverlayPictureRect(OverlayRec* record, const LongRect& rect);

// Makes an overlay (a default one, or a copy of `copyFrom`) at `insertAt` (appended when not below the
// count), reads its picture unless told not to and makes it current; the new count.
SInt32 AddOverlay(SInt32 insertAt, const OverlayRec* copyFrom, bool readPicture = true);
// Removes overlay index; the current overlay steps back and is selected. Nothing for a bad index.
void RemoveOverlay(SInt32 index);
void RemoveAllOverlays();
void RenumberOverlays();
void OverlayClearSelected();

// The default picture's name (Mac Roman).
std::string GetDefaultOverlayPictureName();
// Reads the picture (a name or path, a Mac colon path falling back to its file name) into a new world,
// scaled to *rect when that is not empty (sides clamped first), else at its own size; null on failure
// (beeps). *rect becomes the world's rectangle.
GWorldPtr OpenOverlayPicture(std::string_view name, const std::string& folder, LongRect* rect);
// Reads the record's picture afresh (scaled to its rectangle when scaled) and keeps it.
void ReloadOverlayPicture(OverlayRec* record, bool scaled);

void TurnOfOffOverlays(SInt16 on);

// ---- The keyword text form ----

// One keyword of the overlay keyword table, in host order.
struct OverlayKeyword {
    std::string longWord;
    std::string shortWord;
    SInt16 firstParam = 0;
    SInt32 value = 0;
    SInt32 kind = 0;
    SInt16 secondParam = 0;
};
// Entry index of the table, read from gOverlayKeywords; false when there is none.
bool OverlayKeywordAt(SInt32 index, OverlayKeyword* keyword);

// One overlay as keyword text: short or long keywords, the whole picture name or its file name only. No
// length limit. Empty when the keyword table is missing.
std::string GetStringFromOverlay(const OverlayRec& record, bool shortKeywords, bool fileNameOnly);
// Reads keyword text into the overlays (a new overlay when appending to existing ones). False when the
// text was damaged (an unknown keyword or a missing number): what was read before stays. A picture name
// with folders in it must lead inside `home` (the folder the text came from; null for the script's
// folder) or the program's own folders: one leading elsewhere keeps only its file name and goes into
// *refused when that is empty (when refused is null, the error reporter says so at once).
bool SetOverlayFromTextHandle(std::span<const UInt8> text, bool append, const std::string* home = nullptr,
                              std::string* refused = nullptr);
// The message for a picture name SetOverlayFromTextHandle refused, read from the file or document named
// `where` (empty: not named). Mac Roman.
std::string RefusedOverlayPictureMessage(const std::string& name, const std::string& where);
// The blocks of an overlay file: the first 8 bytes are the separator; each block runs to the next one.
std::vector<std::span<const UInt8>> SplitOverlayBlocks(std::span<const UInt8> file);
// All overlays as an overlay file stores them.
std::vector<UInt8> OverlayFileBytes();
// Reads the blocks of an overlay file into the overlays; false when a block was damaged (reported by the
// caller). A file shorter than 8 bytes holds none.
bool ReadOverlayFileBytes(std::span<const UInt8> file, const std::string* home = nullptr,
                          std::string* refused = nullptr);

// ---- Placing and drawing ----

// Where the overlay lies in script coordinates for a text area and scroll position.
LongRect PlaceOverlay(const OverlayRec& record, const Rect& textArea, double scrollPosition);
void GetOverlayRectangles();
