// Clicks on the special panel's strips and what goes with them: a shape of the shape strip or of the
// recent shapes becomes the text's shape, a file of the background strip or of the recent files becomes the
// background picture or movie, the shown file opens as a document, and the folder pop-up lists another
// folder. Also the drawing of the palette's recent shapes and recent files.
#include "controls/control_values.h"
#include "controls/list_controls.h"
#include "controls/sliding_pictures.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_media.h"
#include "ebook/palette_refreshers.h"
#include "ebook/recent_items.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_types.h"
#include "foundation/media_folders_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/string_drawing.h"
#include "media/playing_media.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/macro_state.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Turns a click on one of the special panel's items into a change of preferences and prompter
// state, and draws the boxes of recent choices. FormatPalStripClick sends strip and recent clicks
// alike to ShapeChosen or BackgroundFileChosen, so both routes record the choice, update the
// prompter and refresh the palette in the same way. Shapes are passed around as zero-based
// positions in the palette's shape list, files as Mac Roman name and folder. The background kind
// in gFormatPaletteState decides whether the file items mean movies or pictures.
constexpr WindowReference kPalette = kFormatPalWindowReference;
constexpr SInt32 kBackgroundMovies = 3;
constexpr SInt16 kShapeColor = 409;

// Any kind other than movies counts as pictures for clicks; DrawRecentFile is stricter and draws
// nothing for a kind it does not know.
bool ShowingMovies() {
    return gFormatPaletteState.backgroundKind == kBackgroundMovies;
}

// Preferences hold Mac Roman Pascal strings, while the path functions here work on UTF-8.
std::string PrefText(PrefString field) {
    Str255 text;
    GetPrefString(gThePreferences, field, text);
    return MacRomanToUtf8(PStringView(text));
}

// The rectangle the text's shape is made for: the prompter's text rectangle, else the one scrolled in.
Rect ShapeRect() {
    Rect rect = GetPref(gThePreferences, kPrefTextBoxRect);
    if (EmptyRect(&rect)) GetWindowRectIfScrolling(&rect);
    return rect;
}

// Entry number of the palette's shape list becomes the shape the text flows in.
void ShapeChosen(MyDialogHandle dialog, SInt32 number) {
    // The number may come from a recent entry recorded for a longer list, so it is checked against
    // the current count before anything changes.
    if (number < 0 || number >= gFormatPaletteState.shapeCount) return;
    AddToRecentLongs(gFMRecentItems.textShapes, 6, 1, number);
    ConsistifyRecentItems(dialog, 1 << 10);
    ReleaseShapeResource(&specialshapeinfo);
    Handle shape = nullptr;
    // The array must reach past the wanted entry: with 8-byte handles, number 4 needs at least 40
    // bytes. Otherwise shape stays null and the block below is skipped.
    if (gFormatPaletteState.shapeDefinitions &&
        GetHandleSize(gFormatPaletteState.shapeDefinitions) >= Size((number + 1) * sizeof shape))
        std::memcpy(&shape, *gFormatPaletteState.shapeDefinitions + size_t(number) * sizeof shape,
                    sizeof shape);
    if (shape && *shape) {
        // The copy is cut to the fixed buffer, and the buffer is cleared first so that a short
        // shape does not keep the tail of a longer one before it.
        const Size size = std::min<Size>(GetHandleSize(shape), Size(sizeof gRecentShape));
        std::memset(gRecentShape, 0, sizeof gRecentShape);
        std::memcpy(gRecentShape, *shape, size_t(size));
        gShapeChanged = true;
        // The shape is stored either way, but the scrolling shape is remade only while the text
        // flows in one.
        if (GetPref(gThePreferences, kPrefTextFlowsInShape)) {
            const Rect rect = ShapeRect();
            RemakeScrollShape(&rect);
        }
        ResetScreenIfScrolling();
        // Menu items count from 1, so list entry 0 has its name in item 1. Without a matching item
        // the stored name stays as it was.
        if (gFormatPaletteState.shapeNamesMenu &&
            number < CountMenuItems(gFormatPaletteState.shapeNamesMenu)) {
            Str255 name;
            GetMenuItemText(gFormatPaletteState.shapeNamesMenu, MenuItemIndex(number + 1), name);
            CopyPString(name, gShapeName);
            ChangePref(kPrefShapeName, name);
        }
    }
    // Outside the test, so the panel is refreshed even when no shape could be found.
    ConsistifyFormatSpecial(dialog, 2);
}

// A background file (Mac Roman name and folder) becomes the one the preferences name and is remembered with
// its preview, and the prompter shows it. A file that has gone changes nothing, so the background and the
// preferences stay as they were rather than naming a file that cannot be shown.
void BackgroundFileChosen(MyDialogHandle dialog, ConstStr255Param name, ConstStr255Param folder,
                          Handle preview) {
    // The strip and the recent boxes both end here. The work goes in order: check the file, set
    // the preferences, record the choice, drop the old background, then lay out and redraw the
    // prompter.
    if (!name || name[0] == 0) return;
    const std::string path =
        JoinMediaPath(MacRomanToUtf8(PStringView(folder)), MacRomanToUtf8(PStringView(name)));
    if (!FileExists(path)) return;
    const bool movies = ShowingMovies();
    ChangePref(movies ? kPrefMovieFileName : kPrefPictureFileName, name);
    ChangePref(movies ? kPrefMovieFolder : kPrefPictureFolder, folder);
    RecentFileEntry* recent = movies ? gFMRecentItems.movies : gFMRecentItems.pictures;
    AddToRecentFPFiles(recent, 6, 1, preview, name, folder);
    // Each recent list has its own bit: 10 for the text shapes in ShapeChosen, 11 for pictures, 12
    // for movies.
    ConsistifyRecentItems(dialog, movies ? 1 << 12 : 1 << 11);
    if (movies) {
        // The background loaded before is let go ahead of the redraw; otherwise the prompter would
        // still hold the old movie or picture while the preferences name the new one.
        gTheMovie = CloseTheMovie(gTheMovie);
        FixMovieBounds();
    } else {
        DisposeScrollPicture();
    }
    const Rect content = GetScrollWindowContent();
    // The window keeps its size; passing its present content size makes the layout run again for
    // the new background.
    NewScrollWindowSize(RectWidth(content), RectHeight(content));
    RedrawPrompterForNewPrefs();
    ConsistifyFormatSpecial(dialog, 8);
}

void StripFileChosen(MyDialogHandle dialog) {
    const SInt32 entry = GetMyControlScrollingPicsCurrentValue(kPalette, dialog, kPalBackgroundStripItem);
    const bool movies = ShowingMovies();
    const SInt16 count = movies ? gFormatPaletteState.movieCount : gFormatPaletteState.pictureCount;
    MenuRef names = movies ? gFormatPaletteState.movieNamesMenu : gFormatPaletteState.pictureNamesMenu;
    // The strip's value is a zero-based entry, so a negative one means there is nothing to take.
    // The name is then read from item entry + 1.
    if (entry < 0 || entry >= count || !names) return;
    Str255 name, folder;
    GetMenuItemText(names, MenuItemIndex(entry + 1), name);
    // The folder is converted to Mac Roman because BackgroundFileChosen stores it in the
    // preferences in that form, and turns it back to UTF-8 to test the file.
    SetPString(folder, Utf8ToMacRoman(GetAppPathFolder(GetFormatPalBackgroundFolderSlot(movies))));
    BackgroundFileChosen(dialog, name, folder, GetFormatPalBackgroundPreview(entry));
}

// The item must lie in the recent file range, which FormatPalStripClick checks before calling. A
// box not yet filled has an empty name and is ignored.
void RecentFileChosen(MyDialogHandle dialog, SInt16 item) {
    const RecentFileEntry* list = ShowingMovies() ? gFMRecentItems.movies : gFMRecentItems.pictures;
    // A copy: recording the file again reorders the list it stands in.
    RecentFileEntry entry = list[item - kPalFirstRecentFileItem];
    if (entry.name[0] == 0) return;
    BackgroundFileChosen(dialog, entry.name, entry.path, entry.preview);
}

// The background file shown opens as the prompter's document.
void OpenShownFile() {
    const bool movies = ShowingMovies();
    Str255 name;
    GetPrefString(gThePreferences, movies ? kPrefMovieFileName : kPrefPictureFileName, name);
    if (name[0] == 0) return;
    // Kept in a global because its address goes into gGlobalSpecPtr, which stays set after this
    // function returns when DoCommand gives a nonzero result. A local string would be gone by
    // then.
    gBackgroundFileToOpen = JoinMediaPath(PrefText(movies ? kPrefMovieFolder : kPrefPictureFolder),
                                          MacRomanToUtf8(PStringView(name)));
    if (!FileExists(gBackgroundFileToOpen)) return;
    gGlobalSpecPtr = &gBackgroundFileToOpen;
    gIdflag = 0;
    // A picture, movie or sound opened as the document leaves the script's save question to its own time.
    if (IsSoundFile(name) || IsMovieFile(name, false) || IsPictureFile(name)) gDontCheckSaveStatus = true;
    gForceCommandFromMacro = kPrompterWindowReference;
    // On zero the file pointer and the forced window are cleared at once. On any other result they
    // stay set for the open still to come, and the two flags below are raised.
    if (DoCommand(MakeMenuCommand(kFileMenuID, kOpenItem)) == 0) {
        gNeedOpenModalDialog = false;
        gForceCommandFromMacro = 0;
        gGlobalSpecPtr = nullptr;
        gIdflag = 0;
    } else {
        gNeedOpenModalDialog = true;
        gForceBreakUpReset = true;
    }
    // Reset on both outcomes, so the exception does not carry over to a later document.
    gDontCheckSaveStatus = false;
}

void BackgroundFolderChosen(MyDialogHandle dialog) {
    // Popup items count from 1 and slots from 0: item 1 is slot 0, and a result of 0 becomes -1,
    // which fails the range test and leaves the folder unchanged.
    const SInt16 slot = SInt16(DoMyPopup(kPalette, dialog, kPalBackgroundFolderItem) - 1);
    if (slot >= 0 && slot < kAppPathSlotCount) {
        (ShowingMovies() ? gFormatPaletteState.moviesFolder : gFormatPaletteState.picturesFolder) = slot;
        AskForMediaFoldersWhenMissing(slot);
    }
    // Comes after the folder is stored and possibly asked for, so the list is rebuilt with the new
    // choice in place. It also runs when no valid slot was chosen.
    ChangeFormatPalMediaList(dialog);
    ConsistifyFormatSpecial(dialog, 8);
}

// The eight colours of the old drawing model, for the recent shapes whose shape is not in the list.
const RGBColor kEightColors[8] = {{0, 0, 0},
                                  {0xFC00, 0xF37D, 0x052F},
                                  {0xF2D7, 0x0856, 0x84EC},
                                  {0xDD6B, 0x08C2, 0x06A2},
                                  {0x0241, 0xAB54, 0xEAFF},
                                  {0x0000, 0x8000, 0x11B0},
                                  {0x0000, 0x0000, 0xD400},
                                  {0xFFFF, 0xFFFF, 0xFFFF}};

// Serves both recent shape lists: first is the item number of the list's first box, so item -
// first is the index. The caller must pass an item from that list's range.
void DrawRecentShape(SInt16 item, const RecentLongEntry* list, SInt16 first, const Rect* rect, bool pressed) {
    if (!gFormatPaletteState.shapeDefinitions) return;
    const SInt32 number = list[item - first].value;
    if (number < 0 || number >= gFormatPaletteState.shapeCount) return;
    Handle shape = nullptr;
    if (GetHandleSize(gFormatPaletteState.shapeDefinitions) >= Size((number + 1) * sizeof shape))
        std::memcpy(&shape, *gFormatPaletteState.shapeDefinitions + size_t(number) * sizeof shape,
                    sizeof shape);
    Rect inner = *rect;
    // The insets add up. In a box 20 wide, 1 to 19 is erased and the shape is drawn from 3 to 17,
    // which leaves room for the pressed frame at 1.
    InsetRect(&inner, 1, 1);
    EraseRect(&inner);
    if (shape && *shape) {
        InsetRect(&inner, 2, 2);
        DrawShape(reinterpret_cast<const UInt8*>(*shape), &inner, kShapeColor);
    } else {
        // The colour depends on the item number, so neighbouring boxes differ: item 42 takes entry
        // 2, item 43 entry 3.
        RGBForeColor(&kEightColors[item % 8]);
        PaintRect(&inner);
    }
    if (pressed) {
        Rect frame = *rect;
        InsetRect(&frame, 1, 1);
        RGBForeColor(&kEightColors[3]);
        FrameRect(&frame);
    }
    // The foreground colour belongs to the port and outlasts this call, so it is set back to black
    // for whatever is drawn next.
    RGBForeColor(&kEightColors[0]);
}

void DrawRecentFile(SInt16 item, const Rect* rect) {
    const bool movies = gFormatPaletteState.backgroundKind == kBackgroundMovies;
    if (!movies && gFormatPaletteState.backgroundKind != 1) return;
    const RecentFileEntry& entry =
        (movies ? gFMRecentItems.movies : gFMRecentItems.pictures)[item - kPalFirstRecentFileItem];
    Rect inner = *rect;
    InsetRect(&inner, 1, 1);
    EraseRect(&inner);
    // A preview fills the box by itself. Without one the file's name is written instead, and an
    // entry with neither leaves the box erased.
    if (entry.preview && *entry.preview) {
        PicHandle picture = reinterpret_cast<PicHandle>(entry.preview);
        DrawPicture(picture, &inner);
        return;
    }
    if (entry.name[0]) DrawStringInBox(&inner, entry.name, 2, 100, true);
}

} // namespace

// Does nothing for a slot that already has a path. For an empty one, a single dialog asks for the
// music, picture and movie folders together, whichever of them was missing.
void AskForMediaFoldersWhenMissing(SInt16 slot) {
    if (slot < 0 || slot >= kAppPathSlotCount || !gOVPaths[slot].empty()) return;
    std::string music = PrefText(kPrefMusicFolder), pictures = PrefText(kPrefPicturesFolder),
                movies = PrefText(kPrefMoviesFolder);
    // The dialog starts from the stored folders and works on these local copies, so when it
    // returns false the preferences and paths are untouched.
    if (!GetNewPathsDialog(music, pictures, movies)) return;
    MarkPrefsChanged();
    ChangeMoviePath(movies);
    ChangeMusicPath(music);
    ChangePicturePath(pictures);
}

// True means the item belongs to this code, even if the click changed nothing, such as one on an
// empty recent box. False leaves the item to the caller.
bool FormatPalStripClick(MyDialogHandle dialog, SInt16 item) {
    if (!dialog) return false;
    if (item == kPalShapeStripItem) {
        ShapeChosen(dialog, GetMyControlScrollingPicsCurrentValue(kPalette, dialog, kPalShapeStripItem));
        return true;
    }
    if (item >= kPalFirstRecentTextShapeItem && item <= kPalLastRecentTextShapeItem) {
        // The entry's value is a list position like the strip's own, so it can go straight to
        // ShapeChosen, which checks its range.
        ShapeChosen(dialog, gFMRecentItems.textShapes[item - kPalFirstRecentTextShapeItem].value);
        return true;
    }
    if (item == kPalBackgroundStripItem) {
        StripFileChosen(dialog);
        return true;
    }
    if (item >= kPalFirstRecentFileItem && item <= kPalLastRecentFileItem) {
        RecentFileChosen(dialog, item);
        return true;
    }
    if (item == kPalOpenShownFileItem) {
        OpenShownFile();
        return true;
    }
    if (item == kPalBackgroundFolderItem) {
        BackgroundFolderChosen(dialog);
        return true;
    }
    return false;
}

// Picks the list by the item's number range. Text shapes and page shapes share one drawing routine
// and differ only in list and first item; the pressed state shows on shapes but not on files.
void DrawFormatPalUserItemCallback(MyControlItem* record, bool pressed, const Rect* rect) {
    if (!record || !rect) return;
    const SInt16 item = record->itemNumber;
    if (item >= kPalFirstRecentTextShapeItem && item <= kPalLastRecentTextShapeItem)
        DrawRecentShape(item, gFMRecentItems.textShapes, kPalFirstRecentTextShapeItem, rect, pressed);
    else if (item >= kPalFirstRecentShapeItem && item <= kPalLastRecentShapeItem)
        DrawRecentShape(item, gFMRecentItems.pageShapes, kPalFirstRecentShapeItem, rect, pressed);
    else if (item >= kPalFirstRecentFileItem && item <= kPalLastRecentFileItem)
        DrawRecentFile(item, rect);
}
