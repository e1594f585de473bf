// The format palette's media lists and their strips of preview pictures: the background pictures or movies
// (strip 186) and the media to add to the book (strip 349). A list makes its first three previews when it
// is built; the idle step hands the rest to the platform's preview worker one at a time and takes in at
// most one finished preview per list and tick, so a large folder never holds up the timer.
#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/sliding_pictures.h"
#include "controls/window_callbacks.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_media.h"
#include "ebook/palette_previews.h"
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/program_strings.h"
#include "foundation/string_drawing.h"
#include "platform/memory.h"
#include "platform/preview_pictures.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/shape_definitions.h"
#include "resource_names.h"

#include <algorithm>
#include <cstring>

namespace {

// Lists media by name in a menu, keeps preview handles in an array that runs parallel to the menu
// items, and feeds sliding strips that draw from both. A rebuild stops the running fill, removes
// the strip, frees the old list and previews, lists the media, makes the first previews and adds
// the strip back. What remains to be made is noted in a fill, one for the backgrounds and one for
// the media to add, which the idle step carries on. The drawing callbacks read the shared palette
// state directly, so array, menu and count must change together.
constexpr WindowReference kPalette = kFormatPalWindowReference;
// Previews made before the list is returned; a list no longer than this never starts a fill.
constexpr SInt32 kMadeAtOnce = 3;
// These number the background kinds, apart from the media kinds below: movies are 3 here but are
// read as media kind 4, and pictures are 1 here but media kind 0.
constexpr SInt32 kBackgroundMovies = 3, kBackgroundPictures = 1;
constexpr SInt32 kMovieMedia = 4, kShapeMedia = 14;
constexpr SInt16 kMoviesSupportSlot = 15, kPicturesSupportSlot = 17;
constexpr SInt16 kShapeColor = 409;

// The array stores no count, so its length follows from its size: 80 bytes of 8-byte handles are
// 10 entries. A null array counts 0, so the bounds checks below turn down any index.
SInt32 PreviewCount(Handle previews) {
    return previews ? SInt32(GetHandleSize(previews) / Size(sizeof(PicHandle))) : 0;
}

// Null stands for an index outside the array as well as for an entry with no preview yet; callers
// that must tell them apart check the index first. The picture stays the array's.
PicHandle PreviewAt(Handle previews, SInt32 index) {
    if (index < 0 || index >= PreviewCount(previews)) return nullptr;
    PicHandle picture = nullptr;
    std::memcpy(&picture, *previews + size_t(index) * sizeof picture, sizeof picture);
    return picture;
}

// The array takes over the picture. One that has no entry to go to is disposed here, so the caller
// never has to free it. An old picture in the entry is overwritten without being freed, so store
// only into an empty entry.
void SetPreviewAt(Handle previews, SInt32 index, PicHandle picture) {
    if (index < 0 || index >= PreviewCount(previews)) {
        if (picture) DisposeHandle(picture);
        return;
    }
    std::memcpy(*previews + size_t(index) * sizeof picture, &picture, sizeof picture);
}

// The pictures go before the array that holds their handles, and the caller's pointer is cleared
// so that a second call does nothing. The shape definitions of the media to add pass through here
// too, as their array has the same layout.
void DisposePreviews(Handle* previews) {
    if (!previews || !*previews) return;
    for (SInt32 i = 0; i < PreviewCount(*previews); ++i)
        if (PicHandle picture = PreviewAt(*previews, i)) DisposeHandle(picture);
    DisposeHandle(*previews);
    *previews = nullptr;
}

// Pass a null menu to keep the names menu: the next listing empties and refills it instead of
// making another.
void DisposeList(Handle* list, Handle* previews, MenuRef* menu) {
    if (*list) DisposeHandle(*list);
    *list = nullptr;
    DisposePreviews(previews);
    if (menu && *menu) {
        DisposeMenu(*menu);
        *menu = nullptr;
    }
}

// Resetting the whole record clears the frame, the position and the reported mark along with the
// ticket, so the next list starts afresh and may report an unreadable file of its own. The ticket
// is cancelled first because its number is lost with the reset.
void StopFill(MediaStripFill& fill) {
    if (fill.ticket) CancelPreviewPicture(fill.ticket);
    fill = MediaStripFill{};
}

// The folder the background pictures or movies are listed from: the one chosen for them, else the
// program's own pictures or movies folder among the user's media.
SInt16 BackgroundFolderSlot(bool movies) {
    // A chosen slot without a folder path counts as no choice, and the program's own folder steps
    // in.
    const SInt16 chosen = movies ? gFormatPaletteState.moviesFolder : gFormatPaletteState.picturesFolder;
    if (!GetAppPathFolder(chosen).empty()) return chosen;
    return movies ? kMoviesSupportSlot : kPicturesSupportSlot;
}

// The media kind an entry of a list of this mode is made as, and the folder slot it is listed from.
void EntrySource(SInt32 kind, SInt16 mode, SInt32* mediaKind, SInt16* folderSlot) {
    if (mode == kBackgroundMediaMode) {
        const bool movies = kind == kBackgroundMovies;
        *mediaKind = movies ? kMovieMedia : 0;
        *folderSlot = BackgroundFolderSlot(movies);
        return;
    }
    *mediaKind = mode == kAddMediaMode ? kind : 0;
    // The clamp keeps an unexpected kind from reading outside the table of folders.
    const SInt32 selector = std::clamp<SInt32>(*mediaKind, 0, kMediaKindCount - 1);
    *folderSlot = gAddMediaSelector.folder[selector];
}

// Finds an entry's file by the text of its menu item, so the menu must still be the one the list
// was built with, in the same order. False means that the kind has no preview to make.
bool PlanEntry(MenuRef menu, SInt32 index, SInt32 kind, const Rect* frame, SInt16 mode,
               FormatPalPreviewPlan* plan) {
    Str255 name;
    // Entries count from 0 but menu items from 1, so entry 0 is read from item 1.
    GetMenuItemText(menu, MenuItemIndex(index + 1), name);
    SInt32 mediaKind = 0;
    SInt16 slot = 0;
    EntrySource(kind, mode, &mediaKind, &slot);
    return PlanFormatPalPreview(mediaKind, name, GetAppPathFolder(slot), index, frame, plan);
}

void ReportUnreadable(MenuRef menu, SInt32 index) {
    Str255 name;
    GetMenuItemText(menu, MenuItemIndex(index + 1), name);
    DoErrorMessageText("No preview could be made of \"" + std::string(PStringView(name)) +
                       "\": it is not a picture or movie that can be read. A stand-in picture shows it.");
}

// Does nothing without a dialog or an open palette window, so previews can go on filling while the
// palette is closed. The flush brings the drawing to the screen at once instead of at the next
// event.
void RedrawStrip(MyDialogHandle dialog, SInt16 item) {
    if (!dialog || !gFormatPaletteState.opened.window) return;
    MyDialogLock lock(dialog);
    DrawAMyDialogButton(kPalette, dialog, ControlFromItemNum(dialog, item), false, false);
    QDFlushPortBuffer(GetWindowPort(gFormatPaletteState.opened.window), nullptr);
}

// Only a preview that shows in the strip's view is worth drawing.
void RedrawStripEntry(MyDialogHandle dialog, SInt16 item, SInt32 index) {
    const MySlidingStrip* strip = dialog ? GetMyScrollingPicturesItem(kPalette, dialog, item) : nullptr;
    if (strip && index >= strip->firstVisible && index <= strip->lastVisible) RedrawStrip(dialog, item);
}

// One step of a list's previews: entries already made are passed over; the next missing one is asked of
// the worker, and once it is made it is stored (a placeholder and one report for a file that gives none).
void StepFill(MediaStripFill& fill, Handle previews, MenuRef menu, SInt32 count, SInt32 kind, SInt16 mode,
              MyDialogHandle dialog, SInt16 strip) {
    // Cleared when the list is finished, stopped or short enough to have been made at once; the
    // idle step then costs nothing here.
    if (!fill.needMore) return;
    // The smaller of the two counts is used, so a missing array gives 0 and ends the fill below.
    count = std::min(count, PreviewCount(previews));
    // An entry may have been made out of turn by GetThisFormatPalMediaPtr, so filled ones are
    // skipped instead of being made again.
    while (fill.next < count && PreviewAt(previews, fill.next))
        ++fill.next;
    if (fill.next >= count || !menu) {
        StopFill(fill);
        return;
    }
    // The plan is worked out anew on each step, as the fill keeps just the position, the frame and
    // the ticket.
    FormatPalPreviewPlan plan;
    const bool planned = PlanEntry(menu, fill.next, kind, &fill.frame, mode, &plan);
    if (!planned) {
        // A kind without previews: the entry stays empty and this tick's work is done.
        if (++fill.next >= count) StopFill(fill);
        return;
    }
    if (!fill.ticket) fill.ticket = QueuePreviewPicture(plan.path, plan.source, plan.width, plan.height);
    PicHandle picture = nullptr;
    OSErr result = noErr;
    // While the worker is still busy the ticket is kept, and the next tick asks again without
    // waiting.
    if (!TakeFinishedPreview(fill.ticket, &picture, &result)) return;
    fill.ticket = 0;
    if (!picture) {
        // One report per list is enough: a folder full of unreadable files would otherwise raise a
        // message for each of them.
        if (!fill.reported) {
            fill.reported = true;
            ReportUnreadable(menu, fill.next);
        }
        if (!plan.placeholder.empty())
            MakePreviewPicture(plan.placeholder, PreviewSource::kPicture, plan.width, plan.height, &picture);
    }
    // If the placeholder could not be made either, a null is stored and the position still moves
    // on, so the fill does not try the same file for ever. Such an entry is drawn as its name.
    SetPreviewAt(previews, fill.next, picture);
    RedrawStripEntry(dialog, strip, fill.next);
    if (++fill.next >= count) {
        StopFill(fill);
        return;
    }
    // The worker starts on the next one now, so that it is ready by a later tick.
    FormatPalPreviewPlan next;
    if (PlanEntry(menu, fill.next, kind, &fill.frame, mode, &next) && !PreviewAt(previews, fill.next))
        fill.ticket = QueuePreviewPicture(next.path, next.source, next.width, next.height);
}

bool BackgroundIsMovies() {
    return gFormatPaletteState.backgroundKind == kBackgroundMovies;
}

// The strip's cell: as high as the strip and as wide as high.
Rect StripCell(MyDialogHandle dialog, SInt16 item) {
    const MyControlItem* record = ControlFromItemNum(dialog, item);
    Rect cell = record ? record->rect : Rect{};
    cell.right = SInt16(cell.left + (cell.bottom - cell.top));
    return cell;
}

// An entry without a preview shows its name instead, so a strip can be used while its previews are
// still being made.
void DrawEntry(Handle previews, MenuRef menu, SInt16 entry, const Rect* cell) {
    if (!cell) return;
    if (PicHandle picture = PreviewAt(previews, entry)) {
        Rect bounds{};
        QDGetPictureBounds(picture, &bounds);
        const SInt32 w = std::max<SInt32>(bounds.right - bounds.left, 1);
        const SInt32 h = std::max<SInt32>(bounds.bottom - bounds.top, 1);
        // One pixel is left free on each side, so a 48 by 48 cell has 46 by 46 for the picture.
        const SInt32 cw = cell->right - cell->left - 2, ch = cell->bottom - cell->top - 2;
        // Fitted into the cell with its proportions, centred.
        const SInt32 fw = w * ch > h * cw ? cw : w * ch / h;
        // Comparing the cross products finds the side that limits the size without dividing. A 200
        // by 100 picture in 46 by 46 gives 9200 > 4600, so the width is the limit: 46 wide and 100
        // * 46 / 200 = 23 high.
        const SInt32 fh = w * ch > h * cw ? h * cw / w : ch;
        // Half of the space left over goes before the picture: with 23 of 46 rows used, the top
        // lies 1 + 11 pixels below the cell's.
        const SInt16 left = SInt16(cell->left + 1 + (cw - fw) / 2),
                     top = SInt16(cell->top + 1 + (ch - fh) / 2);
        const Rect place{top, left, SInt16(top + fh), SInt16(left + fw)};
        DrawPicture(picture, &place);
        return;
    }
    if (!menu || entry >= CountMenuItems(menu)) return;
    Str255 name;
    GetMenuItemText(menu, MenuItemIndex(entry + 1), name);
    DrawStringInBox(cell, name, 2, 100, true);
}

// Looks up the kind at each drawing, so whoever changes the background kind must call
// ChangeFormatPalMediaList before the strip is drawn again, or the entries come from the other
// list.
void DrawBackgroundEntry(SInt16 entry, const Rect* cell, bool) {
    if (BackgroundIsMovies())
        DrawEntry(gFormatPaletteState.moviePreviews, gFormatPaletteState.movieNamesMenu, entry, cell);
    else
        DrawEntry(gFormatPaletteState.picturePreviews, gFormatPaletteState.pictureNamesMenu, entry, cell);
}

// A shape's outline drawn into its cell, blue as the palette draws shapes.
void DrawShapeEntry(SInt16 entry, const Rect* cell, bool) {
    // The strip may ask for an entry after the shapes were freed or listed anew, so the index is
    // checked against the present count before the array is read.
    if (!cell || !gFormatPaletteState.shapeDefinitions || entry < 0 ||
        entry >= gFormatPaletteState.shapeCount)
        return;
    Handle shape = nullptr;
    std::memcpy(&shape, *gFormatPaletteState.shapeDefinitions + size_t(entry) * sizeof shape, sizeof shape);
    if (!shape) return;
    Rect inner = *cell;
    InsetRect(&inner, 3, 3);
    DrawShape(reinterpret_cast<const UInt8*>(*shape), &inner, kShapeColor);
}

void DrawAddMediaEntry(SInt16 entry, const Rect* cell, bool) {
    if (gAddMediaSelector.kind != kShapeMedia) {
        DrawEntry(gAddMediaPtrs, gAddMediaNamesMenu, entry, cell);
        return;
    }
    // For shapes the same array holds definitions instead of pictures, and they must not reach
    // DrawPicture. Hence the test of the kind above.
    Handle shape = PreviewAt(gAddMediaPtrs, entry);
    if (!cell || !shape || !*shape) return;
    Rect inner = *cell;
    InsetRect(&inner, 3, 3);
    DrawShape(reinterpret_cast<const UInt8*>(*shape), &inner, kShapeColor);
}

// The drawer is registered under one number for window and item: the reference in the high 16
// bits, the item in the low. With a reference of 2, item 186 would give 0x200BA.
SInt32 StripID(SInt16 item) {
    return (SInt32(kPalette) << 16) | item;
}

} // namespace

// Fills the menu with the names and returns the matching codes, which the caller must dispose of.
// Null with a count of 0 means that nothing was found or that no menu pointer was given.
Handle GetFormatPalMediaList(SInt16* count, MenuRef* menu, SInt32 kind, SInt16 folderSlot, SInt16 mode) {
    // Zeroed before any return, so a failed listing cannot leave the count of the previous one.
    if (count) *count = 0;
    if (!menu) return nullptr;
    // A menu that exists is emptied and used again; without this the new names would follow the
    // old ones and no longer match the entries.
    if (*menu)
        DeleteMenuItems(*menu, 1, CountMenuItems(*menu));
    else
        CreateNewMenu(mode == kBackgroundMediaMode
                          ? (kind == kBackgroundMovies ? kPalMovieNamesMenu : kPalPictureNamesMenu)
                          : kPalMediaMenu,
                      0, menu);
    SInt16 found = 0;
    Handle codes = nullptr;
    if (mode == kBackgroundMediaMode) {
        const SInt32 type = kind == kBackgroundMovies ? kMovieMedia : kind == kBackgroundPictures ? 0 : 65535;
        codes = AddMediaFilesToMenu(*menu, type, 0, nullptr, true, 0, &found, folderSlot, false);
    } else if (kind == 5 || kind == 12 || kind == 13 || kind == 15 || kind == 18) {
        codes = AddBuiltInTypesToMenu(*menu, kind, 0, nullptr, true, 0, &found);
    } else if (kind == kShapeMedia) {
        codes = GetFormatPalShapesList(&found, menu);
    } else if (kind >= 0 && kind < kMediaKindCount) {
        codes = AddMediaFilesToMenu(*menu, mode == kAddMediaMode ? kind : 0, 0, nullptr, true, 0, &found,
                                    folderSlot, false);
    }
    // An empty listing may still have brought a handle back. It is freed here, so callers need to
    // handle only null or a list with entries.
    if (!codes || found <= 0) {
        if (codes) DisposeHandle(codes);
        return nullptr;
    }
    if (count) *count = found;
    return codes;
}

// Makes the first previews itself and leaves a note in the fill for the rest. A list of 10 gets
// entries 0 to 2 here and a fill that starts at 3; a list of 3 gets no fill.
Handle GetFormatPalMediaPtrs(Handle, MenuRef menu, SInt16 count, SInt32 kind, const Rect* frame,
                             SInt16 mode) {
    if (count <= 0) return nullptr;
    // Cleared memory matters: a null entry is what marks a preview as still to be made.
    Handle previews = NewHandleClear(Size(count) * Size(sizeof(PicHandle)));
    if (!previews) return nullptr;
    MediaStripFill& fill = mode == kBackgroundMediaMode ? gFormatPaletteState.mediaFill : gAddMediaFill;
    // A fill left from the former list would otherwise put its pictures into the new array.
    StopFill(fill);
    for (SInt32 index = 0; index < std::min<SInt32>(count, kMadeAtOnce) && menu; ++index) {
        FormatPalPreviewPlan plan;
        if (!PlanEntry(menu, index, kind, frame, mode, &plan)) continue;
        OSErr result = noErr;
        SetPreviewAt(previews, index, MakeFormatPalPreview(plan, &result));
        if (result != noErr && !fill.reported) {
            // The mark stays in the fill, so the idle step does not report a second file of the
            // same list.
            fill.reported = true;
            ReportUnreadable(menu, index);
        }
    }
    if (count > kMadeAtOnce) {
        fill.needMore = true;
        fill.next = kMadeAtOnce;
        // The frame is copied because the caller's rectangle is often a local that is gone by the
        // next tick.
        fill.frame = frame ? *frame : Rect{};
    }
    return previews;
}

// Makes one preview out of turn and waits for it. Returns 0 if the index is outside the array or
// the preview exists, -1 without a menu, and 1 after the attempt, even when the entry stayed
// empty.
SInt16 GetThisFormatPalMediaPtr(Handle previews, Handle, MenuRef menu, SInt32 index, SInt32 kind,
                                const Rect* frame, SInt16 mode) {
    if (!previews || index < 0 || index >= PreviewCount(previews) || PreviewAt(previews, index)) return 0;
    if (!menu) return -1;
    FormatPalPreviewPlan plan;
    if (PlanEntry(menu, index, kind, frame, mode, &plan))
        SetPreviewAt(previews, index, MakeFormatPalPreview(plan));
    return 1;
}

// Rebuilds the list of the current background kind and leaves the other kind's list as it is.
// Without a dialog the data is still built, for a 48 by 48 cell, and the strip is left out.
void ChangeFormatPalMediaList(MyDialogHandle dialog) {
    // Both kinds share one fill, which does not record whose it is, so it must stop before the
    // arrays below are freed or exchanged.
    StopFill(gFormatPaletteState.mediaFill);
    if (dialog) RemoveMyScrollingPicturesItem(kPalette, dialog, kPalBackgroundStripItem, -1, -1, false);
    const bool movies = BackgroundIsMovies();
    // References, so the same steps below write back to whichever set belongs to the kind.
    Handle& list = movies ? gFormatPaletteState.movieList : gFormatPaletteState.pictureList;
    Handle& previews = movies ? gFormatPaletteState.moviePreviews : gFormatPaletteState.picturePreviews;
    MenuRef& menu = movies ? gFormatPaletteState.movieNamesMenu : gFormatPaletteState.pictureNamesMenu;
    SInt16& count = movies ? gFormatPaletteState.movieCount : gFormatPaletteState.pictureCount;
    const SInt32 kind = movies ? kBackgroundMovies : kBackgroundPictures;
    if (list) DisposeHandle(list);
    list = nullptr;
    DisposePreviews(&previews);
    list = GetFormatPalMediaList(&count, &menu, kind, BackgroundFolderSlot(movies), kBackgroundMediaMode);
    const Rect cell = dialog ? StripCell(dialog, kPalBackgroundStripItem) : Rect{0, 0, 48, 48};
    previews = GetFormatPalMediaPtrs(list, menu, count, kind, &cell, kBackgroundMediaMode);
    if (!dialog) return;
    SetMyStripEntryDrawer(StripID(kPalBackgroundStripItem), DrawBackgroundEntry);
    // An empty list adds no strip, but the redraw below still clears away the old one.
    if (count > 0) AddMyScrollingPicturesItem(kPalette, dialog, kPalBackgroundStripItem, &cell, count, false);
    RedrawStrip(dialog, kPalBackgroundStripItem);
}

// Shapes are read in full here and need no fill. The old definitions, codes and menu names go
// first, since the new list replaces the handles that lead to them.
void SetUpFormatPalShapeStrip(MyDialogHandle dialog) {
    DisposeFormatPalShapePtrs(&gFormatPaletteState.shapeDefinitions);
    if (gFormatPaletteState.shapeList) DisposeHandle(gFormatPaletteState.shapeList);
    if (gFormatPaletteState.shapeNamesMenu)
        DeleteMenuItems(gFormatPaletteState.shapeNamesMenu, 1,
                        CountMenuItems(gFormatPaletteState.shapeNamesMenu));
    gFormatPaletteState.shapeList =
        GetFormatPalShapesList(&gFormatPaletteState.shapeCount, &gFormatPaletteState.shapeNamesMenu);
    gFormatPaletteState.shapeDefinitions =
        GetFormatPalShapePtrs(gFormatPaletteState.shapeList, gFormatPaletteState.shapeCount);
    if (!dialog) return;
    RemoveMyScrollingPicturesItem(kPalette, dialog, kPalShapeStripItem, -1, -1, false);
    SetMyStripEntryDrawer(StripID(kPalShapeStripItem), DrawShapeEntry);
    const Rect cell = StripCell(dialog, kPalShapeStripItem);
    if (gFormatPaletteState.shapeCount > 0)
        AddMyScrollingPicturesItem(kPalette, dialog, kPalShapeStripItem, &cell,
                                   gFormatPaletteState.shapeCount, false);
    RedrawStrip(dialog, kPalShapeStripItem);
}

void ChangeFormatPalAddMediaList(MyDialogHandle dialog) {
    // For shapes no new fill is started below, so without this stop an old one would go on and
    // store pictures among the definitions.
    StopFill(gAddMediaFill);
    if (dialog) RemoveMyScrollingPicturesItem(kPalette, dialog, kPalAddMediaStripItem, -1, -1, false);
    // The menu is kept, and GetFormatPalMediaList empties it for the new names.
    DisposeList(&gAddMediaList, &gAddMediaPtrs, nullptr);
    AddMediaSelector& selector = gAddMediaSelector;
    const SInt32 kind = std::clamp<SInt32>(selector.kind, 0, kMediaKindCount - 1);
    gAddMediaList = GetFormatPalMediaList(&selector.count, &gAddMediaNamesMenu, kind, selector.folder[kind],
                                          kAddMediaMode);
    const Rect cell = dialog ? StripCell(dialog, kPalAddMediaStripItem) : Rect{0, 0, 48, 48};
    // Shapes have no pictures to read: their previews are their definitions, drawn as outlines.
    if (kind == kShapeMedia)
        gAddMediaPtrs = GetFormatPalShapePtrs(gAddMediaList, selector.count);
    else
        gAddMediaPtrs = GetFormatPalMediaPtrs(gAddMediaList, gAddMediaNamesMenu, selector.count, kind, &cell,
                                              kAddMediaMode);
    // The selection is remembered per kind and may point past the end when the folder now holds
    // fewer files; it then falls back to the first entry.
    if (selector.selected[kind] >= selector.count) selector.selected[kind] = 0;
    if (!dialog) return;
    SetMyStripEntryDrawer(StripID(kPalAddMediaStripItem), DrawAddMediaEntry);
    if (selector.count > 0) {
        AddMyScrollingPicturesItem(kPalette, dialog, kPalAddMediaStripItem, &cell, selector.count, false);
        SelectThisSlidingPictureControl(kPalette, dialog, kPalAddMediaStripItem, selector.selected[kind]);
    }
    RedrawStrip(dialog, kPalAddMediaStripItem);
    // The entry selected becomes the medium to add, as if it had been clicked.
    MouseInFormatPalWindow(nullptr, dialog, Point{}, kPalAddMediaStripItem);
}

// The idle step, called again and again while the program runs. Both fills advance even without a
// dialog; just the scrolling and the redrawing need one.
void ExecuteShapesFreeWheeling(MyDialogHandle dialog) {
    if (dialog)
        for (SInt16 strip : {kPalShapeStripItem, kPalBackgroundStripItem, kPalAddMediaStripItem})
            ScrollThisSlidingPictureControl(kPalette, dialog, strip, 0);
    const bool movies = BackgroundIsMovies();
    StepFill(gFormatPaletteState.mediaFill,
             movies ? gFormatPaletteState.moviePreviews : gFormatPaletteState.picturePreviews,
             movies ? gFormatPaletteState.movieNamesMenu : gFormatPaletteState.pictureNamesMenu,
             movies ? gFormatPaletteState.movieCount : gFormatPaletteState.pictureCount,
             movies ? kBackgroundMovies : kBackgroundPictures, kBackgroundMediaMode, dialog,
             kPalBackgroundStripItem);
    StepFill(gAddMediaFill, gAddMediaPtrs, gAddMediaNamesMenu, gAddMediaSelector.count,
             gAddMediaSelector.kind, kAddMediaMode, dialog, kPalAddMediaStripItem);
    // The offer to hide the palette runs out: the box shows the translucency again, under its own title.
    if (gFormatPaletteState.translucency.wait > 0 && --gFormatPaletteState.translucency.wait == 0 && dialog) {
        // The wait drops by one per call, with or without a dialog: a wait of 3 ends on the third
        // call, and at 0 the first test keeps this from running again.
        ExternalSetMyControlChecked(kPalette, dialog, kPalTranslucentItem,
                                    gFormatPaletteState.translucency.on != 0);
        Str255 title;
        if (GetOrvalisString(kProgramTexts, kTranslucentTitle, title))
            SetMyControlTitle(kPalette, dialog, kPalTranslucentItem, title);
    }
}

// Frees everything the strips draw from, menus included. The fills stop first, because a later
// idle step would otherwise go on with arrays that are gone.
void DisposeFormatPalMediaLists() {
    StopFill(gFormatPaletteState.mediaFill);
    StopFill(gAddMediaFill);
    DisposeList(&gFormatPaletteState.pictureList, &gFormatPaletteState.picturePreviews,
                &gFormatPaletteState.pictureNamesMenu);
    DisposeList(&gFormatPaletteState.movieList, &gFormatPaletteState.moviePreviews,
                &gFormatPaletteState.movieNamesMenu);
    DisposeList(&gAddMediaList, &gAddMediaPtrs, &gAddMediaNamesMenu);
    DisposeFormatPalShapePtrs(&gFormatPaletteState.shapeDefinitions);
    if (gFormatPaletteState.shapeList) DisposeHandle(gFormatPaletteState.shapeList);
    gFormatPaletteState.shapeList = nullptr;
    if (gFormatPaletteState.shapeNamesMenu) DisposeMenu(gFormatPaletteState.shapeNamesMenu);
    gFormatPaletteState.shapeNamesMenu = nullptr;
    // Counts of 0 make later steps and drawing calls treat the lists as empty. The selection and
    // folders of the media to add are kept for the next listing.
    gFormatPaletteState.pictureCount = gFormatPaletteState.movieCount = gFormatPaletteState.shapeCount = 0;
    gAddMediaSelector.count = 0;
}

SInt16 GetFormatPalBackgroundFolderSlot(bool movies) {
    return BackgroundFolderSlot(movies);
}

// Null while the preview is not made yet or if the entry is outside the list. The picture still
// belongs to the list and goes with its next rebuild, so the caller must not dispose of it or keep
// it.
PicHandle GetFormatPalBackgroundPreview(SInt32 entry) {
    return PreviewAt(BackgroundIsMovies() ? gFormatPaletteState.moviePreviews
                                          : gFormatPaletteState.picturePreviews,
                     entry);
}
