// The format palette's media: menus of built-in media, media files, book media, shapes and page elements,
// the mapping between the palette's media choices and the book's media kinds, and the media lists with
// their strips of preview pictures, whose previews are made three at once and then one per timer tick.
#pragma once

#include "controls/control_records.h"
#include "ebook/ebook.h"
#include "ebook/format_palette_state.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/types.h"

#include <string>

// ---- Media kinds and the palette's choices ----
// Choice group 1 (the background popup: 1 picture, 3 movie) and group 2 (a media kind itself).
SInt32 GetRealMediaType(SInt16 group, SInt32 choice);
SInt32 GetOriginalMediaType(SInt16 group, SInt32 kind);

// ---- Menus: each appends items after the menu's last and numbers them in a code list ----
// Every item of the string list; their number, or 0 after a report when the list is missing.
SInt16 AddStringsToMenu(MenuRef menu, SInt16 listID);
// The built-in entries of a media kind (5, 12, 13, 15, 18) up to the first empty one, coded 1, 2, ...
// With keepCodes the codes go onto codes (a new list when null), which is returned; else null.
Handle AddBuiltInTypesToMenu(MenuRef menu, SInt32 kind, SInt16 firstItem, Handle codes, bool keepCodes,
                             SInt32 ignored, SInt16* countOut);
// The files of the folder of slot folderSlot that belong to the kind (type code 65535: any picture, movie
// or sound), in folder order, between double quotes when quoted; coded by their running number from 1.
Handle AddMediaFilesToMenu(MenuRef menu, SInt32 kind, SInt16 firstItem, Handle codes, bool keepCodes,
                           SInt32 ignored, SInt16* countOut, SInt16 folderSlot, bool quoted);
// One item per medium of that kind in the book: its index, or its name when it has one.
SInt16 AddMediaToMenu(MenuRef menu, eBookRecord book, eBookMediaKind kind);
// Entry index of a code list (32-bit entries); 0 past its end.
SInt32 GetMediaCode(Handle codes, SInt32 index);

// ---- Page elements ----
// Its own name, else the template element's name for IDs below 33, else the ID in decimal.
void GetElementName(eBookElement element, StringPtr nameOut);
// Empties the menu and lists the page's elements from the top layer down; a broken chain ends the walk
// and is reported once.
void FillElementsMenu(MenuRef menu, eBookPage page);
void FillElementsPopup(MyDialogHandle dialog, eBookPage page, SInt16 item);
void ChangeElementsPopupItemName(eBookElement element, MenuRef menu);

// ---- Shapes ----
// Shape codes: group in the high 16 bits, ID (group x 100 + index) in the low. Groups 1 to 9 are the
// program's shapes, 10 those of the shapes preference file, 11 the shape files of the shapes folder, whose
// index is the file's place in the folder listing less one.
constexpr SInt32 MakeShapeCode(SInt16 group, SInt32 id) {
    return (SInt32(group) << 16) + id;
}
// Builds (or appends to) the shape names menu and returns the codes.
Handle GetFormatPalShapesList(SInt16* countOut, MenuRef* menu);
// A new list with one shape definition per code (null for one that cannot be read).
Handle GetFormatPalShapePtrs(Handle codes, SInt16 count);
Handle GetSingleShape(SInt32 code);
void DisposeFormatPalShapePtrs(Handle* shapes);

// ---- Preview pictures: each a new picture or null ----
PicHandle GetTheFormatPalColoringBookPicture(ConstStr255Param name, ConstStr255Param folderPath);
PicHandle GetTheFormatPalMoviePicture(ConstStr255Param name, ConstStr255Param folderPath,
                                      const Rect* rect = nullptr);
PicHandle GetTheFormatPalPhysicsDevicePicture(SInt32 device, SInt32 ignored, const Rect* rect);
PicHandle GetTheFormatPalLiveVideoPicture(ConstStr255Param name, SInt32, SInt32, const Rect* rect);
PicHandle GetTheFormatPalWidgetPicture(SInt32 widget, SInt32 ignored, const Rect* rect);
PicHandle GetTheFormatPalAnimationPicture(ConstStr255Param name, SInt32, SInt32, const Rect* rect);

// ---- Media lists and their strips ----
enum : SInt16 { kBackgroundMediaMode = 1, kAddMediaMode = 2 };
// The kinds of the background lists: pictures and movies.
enum : SInt32 { kBackgroundPictureList = 1, kBackgroundMovieList = 3 };
// Empties (or makes) the names menu and fills it; returns a new code list and its count.
Handle GetFormatPalMediaList(SInt16* count, MenuRef* menu, SInt32 kind, SInt16 folderSlot, SInt16 mode);
// A new preview list of count entries with the first three made; the rest are left to the idle step.
Handle GetFormatPalMediaPtrs(Handle list, MenuRef menu, SInt16 count, SInt32 kind, const Rect* frame,
                             SInt16 mode);
// Makes the entry's preview at once: 1 when it made (or tried) one, 0 when there is no list or the entry
// is made, -1 without a menu.
SInt16 GetThisFormatPalMediaPtr(Handle previews, Handle list, MenuRef menu, SInt32 index, SInt32 kind,
                                const Rect* frame, SInt16 mode);
// Rebuilds the background list and strip after the background kind changed.
void ChangeFormatPalMediaList(MyDialogHandle dialog);
// Builds the shape list and fills the shape strip with one cell per shape.
void SetUpFormatPalShapeStrip(MyDialogHandle dialog);
// Rebuilds the add-media list and strip for the selected media kind.
void ChangeFormatPalAddMediaList(MyDialogHandle dialog);
// The palette's idle step, every tick while it is open: the strips slide, one finished preview of each
// list being filled is taken in, and the translucency delay runs down.
void ExecuteShapesFreeWheeling(MyDialogHandle dialog);
// Disposes of every media list, preview and names menu and stops the previews being made.
void DisposeFormatPalMediaLists();
// The preview picture of a background strip entry (null when none), for the strip and the recent items.
PicHandle GetFormatPalBackgroundPreview(SInt32 entry);
// The folder slot the background movies or pictures are listed from: the one chosen, else the program's.
SInt16 GetFormatPalBackgroundFolderSlot(bool movies);

// ---- Clicks on the strips ----
// The special panel's shape strip and recent shapes (174-181), background strip and recent files
// (186-193), its open-as-document button (195) and folder pop-up (198); false for other items.
bool FormatPalStripClick(MyDialogHandle dialog, SInt16 item);
// A media folder slot that has no folder yet: the media folders dialog is offered, and what it sets kept.
void AskForMediaFoldersWhenMissing(SInt16 slot);
// The palette's user items: recent shapes (176-181, 395-400) and recent background files (188-193).
void DrawFormatPalUserItemCallback(MyControlItem* record, bool pressed, const Rect* rect);

// ---- The add-media state (the media kind shown and, per kind, the entry chosen and the folder) ----
// Per kind: the choice of the variant pop-up (the value given to the media constructor as its key), the
// strip entry selected and the folder slot listed. Then the strip's count and the medium chosen for adding.
struct AddMediaSelector {
    SInt16 kind = 0;
    SInt16 choice[kMediaKindCount] = {1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 3, 1, 3, 1, 0, 0, 0};
    SInt16 selected[kMediaKindCount] = {};
    SInt16 folder[kMediaKindCount] = {11, 5, 4, 4, 10, 10, 9, 9, 4, 1, 5, 1, 0, 0, 0, 0, 0, 0, 0};
    SInt16 count = 0;
    Str255 name{};
    Str255 fileName{};
    Str255 folderPath{};
};
// ---- The view-media state: the kind shown, whether the preview may show, whether the selected spoken
// text was spoken already, per kind the medium selected, and the number of media of the kind shown. Laid
// out without padding, so that two records with the same fields hold the same bytes ----
struct ViewMediaSelector {
    SInt16 kind = 0;
    SInt16 show = 0;
    SInt16 spoken = 0;
    SInt16 selected[kMediaKindCount] = {};
    SInt32 count = 0;
};
static_assert(sizeof(ViewMediaSelector) == 48);
// How far a list's previews are made: MediaStripFill (format_palette_state.h). The palette's background
// media lists and shapes are fields of its record.

extern AddMediaSelector gAddMediaSelector;
extern ViewMediaSelector gViewMediaSelector;
extern Handle gAddMediaList, gAddMediaPtrs;
extern MenuRef gAddMediaNamesMenu;
extern MediaStripFill gAddMediaFill;

// The path of the background file the special panel opens as the document; the open command reads it
// through gGlobalSpecPtr, so it outlasts the call that asks for the command.
extern std::string gBackgroundFileToOpen;
