// The rows of recent values beside the format palette's pop-ups: fonts, sizes, spacings, shapes,
// rectangles, colours and media files, each list kept newest first, and their text on the palette's items.
#pragma once

#include "controls/control_records.h"
#include "platform/drawing.h"
#include "platform/types.h"

// Every entry starts with its age: 0 for the newest value, count - 1 for the oldest.
struct RecentLongEntry {
    SInt32 age = 0;
    SInt32 value = 0;
};
struct RecentColorEntry {
    SInt32 age = 0;
    RGBColor color{};
};
struct RecentRectEntry {
    SInt32 age = 0;
    Rect rect{};
};
struct RecentFontEntry {
    SInt32 age = 0;
    Str255 name{};
};
struct RecentFileEntry {
    SInt32 age = 0;
    Handle preview = nullptr; // a copy of the file's preview picture, owned by the entry
    Str255 name{};
    Str255 path{};
};

constexpr int kRecentGroups = 31;

// The palette's recent lists, one per setting; a group (the bit of ConsistifyRecentItems' mask) shows one
// list or two. They last from start-up to quit and are never saved.
struct FMRecentItems {
    RecentFontEntry charFonts[4];
    RecentLongEntry charSizes[8];
    RecentColorEntry textColors[8];
    RecentColorEntry shadowColors[8];
    RecentColorEntry underlineColors[8];
    RecentColorEntry strikeColors[8];
    RecentColorEntry backColors[8];
    RecentColorEntry rectBackColors[8];
    RecentLongEntry spacings[6];
    RecentColorEntry hideColors[8];
    RecentColorEntry highlightColors[8];
    RecentLongEntry textShapes[6];
    RecentFileEntry pictures[6];
    RecentFileEntry movies[6];
    RecentRectEntry textRects[2];
    RecentRectEntry pictureRects[2];
    RecentColorEntry pageColors[8];
    RecentLongEntry pageShapes[6];
    RecentRectEntry elementRects[2];
    RecentColorEntry elementColors[8];
    RecentFontEntry widgetFonts[4];
    RecentLongEntry widgetSizes[8];
    RecentColorEntry widgetColors1[8];
    RecentColorEntry widgetColors2[8];
    RecentColorEntry widgetColors3[8];
    RecentColorEntry widgetColors4[8];
    RecentLongEntry widgetSpacings[6];
    RecentColorEntry widgetColors5[8];
    RecentColorEntry effectColors[8];
    RecentLongEntry actionElements[4];
    RecentFontEntry actionFonts[4];
    RecentLongEntry actionSizes[8];
    RecentColorEntry actionColors1[8];
    RecentColorEntry actionColors2[8];
};
extern FMRecentItems gFMRecentItems;

// The lists with the contents every run starts with (no previews).
FMRecentItems RecentItemsAtStart();
// Back to the contents every run starts with, releasing the previews the file entries hold.
void ResetRecentItems();

// Records a value in a list of count entries: a new value takes the oldest entry's place, a known one
// becomes the newest and nothing is lost. With sort the entries then stand in order of age.
void AddToRecentLongs(RecentLongEntry* list, SInt16 count, Boolean sort, SInt32 value);
void AddToRecentColors(RecentColorEntry* list, SInt16 count, Boolean sort, const RGBColor& color);
void AddToRecentRects(RecentRectEntry* list, SInt16 count, Boolean sort, const Rect& rect);
// Names compare as the desktop's language does.
void AddToRecentFonts(RecentFontEntry* list, SInt16 count, Boolean sort, ConstStr255Param name);
// A file is known by its name and folder together; a new one keeps a copy of preview (null: none).
void AddToRecentFPFiles(RecentFileEntry* list, SInt16 count, Boolean sort, Handle preview,
                        ConstStr255Param name, ConstStr255Param path);

// "top,left,height,width".
void RectToCommaedText(const Rect& rect, StringPtr text);

// Writes the lists of the groups whose bits are set into the palette's items; a group whose panel is
// collapsed takes its values without drawing. Nothing while the palette is closed.
void ConsistifyRecentItems(MyDialogHandle dialog, SInt32 mask);

// The header of the panel that shows a group, and the group that shows an item (-1 for none).
SInt16 RecentGroupHeader(int group);
int RecentGroupOfItem(SInt16 item);
