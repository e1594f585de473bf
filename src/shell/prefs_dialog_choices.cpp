// The preferences dialog's choices that reach beyond plain fields: the chime sounds and cue markers listed
// from the program's resources, the screen saver, the scrolling shape, the background kind with its file,
// the falling characters, the screen size while scrolling, the automatic file, the shape and folder dialogs.
#include "effects/shape_dialog.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/dialog_items.h"
#include "foundation/file_dialogs.h"
#include "foundation/folder_files.h"
#include "foundation/media_folders_dialog.h"
#include "foundation/media_movies.h"
#include "foundation/program_strings.h"
#include "foundation/sound_effects.h"
#include "media/live_capture.h"
#include "platform/color_icons.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/display_modes.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_windows.h"
#include "session/live_capture_state.h"
#include "session/menu_slots.h"
#include "session/playing_media_opening.h"
#include "session/prompter_calls.h"
#include "shell/menus.h"
#include "shell/preferences_dialog.h"
#include "shell/preferences_dialog_state.h"
#include "shell/prefs_dialog_items.h"

#include <cstring>
#include <vector>

namespace {

constexpr OSType kPictureType = 0x50494354; // 'PICT'
constexpr OSType kMovieType = 0x4D6F6F56;   // 'MooV'
// Each is passed as the last argument of GetFileName, and so tells a background picture or movie
// from the automatic file.
constexpr SInt16 kOpenPrefsPicture = -1, kOpenAutoFile = -14;
constexpr SInt16 kScreenSaverCount = 4;

// The built-in shapes are listed after "Rectangle" and "Shape" in the scrolling shape menu.
constexpr SInt16 kFirstBuiltInShapeChoice = 3;

// Appends one item per resource of the type, named as the resource, and keeps their IDs.
void FillFromResources(MenuRef menu, ResType type, std::vector<SInt16>& ids) {
    // The menu and the ID list grow in step, so item n stands for ids[n - 1]. A resource that
    // cannot be fetched is left out of both; adding it to only one would shift each later choice
    // to the wrong resource.
    ids.clear();
    for (SInt16 index = 1; index <= CountResources(type); ++index) {
        Handle h = GetIndResource(type, index);
        if (!h) continue;
        ResID id = 0;
        ResType kind = 0;
        Str255 name = {0};
        GetResInfo(h, &id, &kind, name);
        // A resource without a name is listed by its number, so ID 200 appears as "200", and that
        // text is what gets stored as its name when it is chosen.
        if (name[0] == 0) NumToString(id, name);
        AppendMenuItemText(menu, name);
        ids.push_back(id);
    }
}

// The item naming the stored resource: by its name first, else by its ID.
SInt16 ItemOfResource(MenuRef menu, const std::vector<SInt16>& ids, ConstStr255Param name, SInt16 id) {
    if (!menu) return 0;
    // The name goes first, so a stored choice is still found when its resource has another ID. The
    // ID decides only when no name is stored or the menu does not have it.
    if (name[0] > 0)
        if (const SInt16 byName = FindNameInMenu(menu, name)) return byName;
    // With the IDs 200 and 201 listed, a stored 201 matches at i = 1 and gives item 2. Zero means
    // that nothing in the menu matches.
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return SInt16(i + 1);
    return 0;
}

// Reads the working settings afresh at each call, so code that has just stored a new kind gets the
// new one from here on.
SInt16 Kind() {
    return GetPref(gPrefsWorking, kPrefBackgroundKind);
}

// The screen the prompter scrolls on.
GDHandle ScrollDevice() {
    // Falls back to the main screen while the prompter has no screen of its own.
    return ScrollScreen() ? ScrollScreen() : GetMainDevice();
}

// Fills five values in the order width, height, depth, refresh rate, options. PrefsChoiceShown
// compares them as one block with a screen list entry, and ChoosePrefsChoice stores them in the
// same order, so the three places must change together. The caller's array needs room for all
// five.
void WorkingScreenMode(SInt32* values) {
    const PrefLong fields[5] = {kPrefScreenWidth, kPrefScreenHeight, kPrefScreenDepth, kPrefScreenRefreshRate,
                                kPrefDisplayOptions};
    for (int i = 0; i < 5; ++i)
        values[i] = GetPref(gPrefsWorking, fields[i]);
}

void SwitchScreenToWorkingMode() {
    SInt32 values[5];
    WorkingScreenMode(values);
    // Without a stored width and height there is nothing to switch to: the screen stays as it is
    // and the flag stays unset, so Cancel has nothing to undo.
    if (values[0] <= 0 || values[1] <= 0) return;
    ChangeScreenResolution(ScrollDevice(), values, kModeSwitchAgain);
    gDialogSwitchedScreen = true;
}

// Restores the screen only if this dialog switched it and a mode is still set. The flag is cleared
// either way, so a second call does nothing.
void PutBackScreen() {
    if (gDialogSwitchedScreen && ScreenModeIsSet())
        ChangeScreenResolution(ScrollDevice(), nullptr, kModeRestore);
    gDialogSwitchedScreen = false;
}

// The file chooser for the background kind: a picture or a movie.
void AskForBackgroundFile() {
    // The prompt and the file type both follow the kind, so the working kind must be stored before
    // this is called.
    Str255 prompt;
    GetOrvalisString(kProgramTexts,
                     Kind() == kPictureKindMovie ? kBackgroundMoviePrompt : kBackgroundPicturePrompt, prompt);
    const Str255 noName = {0};
    GetFileName(prompt, noName, Kind() == kPictureKindMovie ? kMovieType : kPictureType, kOpenPrefsPicture);
}

// The picture's own size, the movie's or the live video's; an empty rectangle when there is none.
Rect NaturalBounds() {
    Rect bounds{};
    if (Kind() == kPictureKindMovie) {
        Str255 name, folder;
        GetPrefString(gPrefsWorking, kPrefMovieFileName, name);
        GetPrefString(gPrefsWorking, kPrefMovieFolder, folder);
        // The movie is opened only to be measured and is closed again at once. If it cannot be
        // opened, the bounds stay empty and the caller changes nothing.
        if (Movie movie = GetTheMovie(name, folder, nullptr, false)) {
            bounds = GetMovieNaturalBounds(movie);
            CloseTheMovie(movie);
        }
    } else if (Kind() == kPictureKindLiveVideo) {
        if (gVideoChannel) bounds = GetVideoSourceBounds(gVideoChannel);
    } else if (gPreviewPicture) {
        QDGetPictureBounds(gPreviewPicture, &bounds);
    }
    return bounds;
}

// The picture rectangle takes the source's own size where it stands; the picture is then placed by it.
void FitPictureRectToSource(DialogPtr dialog) {
    const Rect natural = NaturalBounds();
    if (EmptyRect(&natural)) return;
    // Top and left stay and the other two sides move. A rectangle at top 10, left 20 with a source
    // 320 wide and 240 high gets bottom 250 and right 340.
    Rect r = GetPref(gPrefsWorking, kPrefPictureRect);
    r.bottom = SInt16(r.top + RectHeight(natural));
    r.right = SInt16(r.left + RectWidth(natural));
    SetPref(gPrefsWorking, kPrefPictureRect, r);
    SetPref(gPrefsWorking, kPrefPicturePosition, -1);
    // The rectangle has changed beneath the dialog's controls, so they are set again from the
    // working settings.
    SetPrefsControls(dialog);
}

// The kind-dependent check box: the stars' warp, the movie's sound, or the picture's crop.
struct KindCheck {
    // One check box stands for a different setting with each kind. The offset says where the
    // setting lies in the record and isLong whether it is read and written as a PrefLong or a
    // PrefShort; the two must agree with the field, or the wrong width is accessed.
    const char* title;
    bool isLong;
    UInt16 offset;
};
// Kinds other than stars and movie, the plain ones included, get the picture's crop.
KindCheck KindCheckOf(SInt16 kind) {
    if (kind == kPictureKindStars) return {"Warp the stars", true, kPrefStarWarp.offset};
    if (kind == kPictureKindMovie) return {"Play the movie's sound", true, kPrefMovieSound.offset};
    return {"Crop the picture", false, kPrefCropPicture.offset};
}
bool KindCheckValue(const KindCheck& c) {
    return c.isLong ? GetPref(gPrefsWorking, PrefLong{c.offset}) != 0
                    : GetPref(gPrefsWorking, PrefShort{c.offset}) != 0;
}

// Despite its name, the entry at kRecentCurrentFolderAt holds the file's name here;
// CompleteGettingAutoFile puts the folder in the one at kRecentSecondFolderAt.
void ShowAutoFileName(DialogPtr dialog) {
    Str255 name;
    GetRecentFolder(gRecentWorking, kRecentCurrentFolderAt, name);
    if (name[0] == 0) SetPString(name, "No automatic file");
    SetDialogItemText(dialog, kAutoFileNameItem, name);
}

std::string PrefPath(PrefString field) {
    Str255 text;
    GetPrefString(gPrefsWorking, field, text);
    return MacRomanToUtf8(PStringView(text));
}

// A path the field can hold (Mac Roman, at most 255 bytes); false and nothing changed otherwise.
bool SetPrefPath(PrefString field, const std::string& utf8) {
    if (!FitsPString(utf8)) return false;
    Str255 text;
    SetPString(text, Utf8ToMacRoman(utf8));
    SetPrefString(gPrefsWorking, field, text);
    return true;
}

// The folder keeps its closing slash: "/Shows/intro.txt" gives "/Shows/" and "intro.txt". Without
// a slash the folder is empty, and a path that ends in one gives an empty name, which both callers
// refuse.
void SplitPath(const std::string& file, std::string* folder, std::string* name) {
    const size_t slash = file.find_last_of('/');
    *folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    *name = slash == std::string::npos ? file : file.substr(slash + 1);
}

// Frees what the dialog's choices hold and clears each handle after it, so calling this again is
// harmless. The size count goes to zero with its list, which keeps PrefsChoiceShown from searching
// a list that is gone.
void FreeChoiceState() {
    if (gPreviewPicture) DisposeHandle(reinterpret_cast<Handle>(gPreviewPicture));
    gPreviewPicture = nullptr;
    if (gScreenSizeList) DisposeHandle(gScreenSizeList);
    gScreenSizeList = nullptr;
    gScreenSizeCount = 0;
    gChimeSoundIDs.clear();
    gCueIconIDs.clear();
    gBuiltInShapeIDs.clear();
    gDialogChoseShape = false;
}

// The rectangle the text scrolls in, as the shape is made for it.
Rect ShapeBox(const PrefsRecord& p) {
    // The record is a parameter because choices in the dialog use the working rectangle, while
    // Cancel needs the live one. An empty rectangle in the settings gives way to the one the text
    // scrolls in now.
    Rect box = GetPref(p, kPrefTextBoxRect);
    if (EmptyRect(&box)) box = gScrollTextRect;
    return box;
}

} // namespace

// Takes the starting state that Cancel returns to. The working settings must already be copied, as
// DoPreferences does, because the preview at the end is built from them. The current shape lies
// outside the settings record, so its data, name and changed flag are saved here one by one.
void OpenPrefsChoices() {
    std::memcpy(&gRecentWorking, &gRecentPreferences, sizeof gRecentWorking);
    gDialogSwitchedScreen = false;
    gCaptureRanAtOpening = gLiveCaptureRunning;
    std::memcpy(gPrefsShapeAtOpening, gRecentShape, sizeof gPrefsShapeAtOpening);
    CopyPString(gShapeName, gPrefsShapeNameAtOpening);
    gShapeChangedAtOpening = gShapeChanged;
    gDialogChoseShape = false;
    RebuildPrefsPreview();
}

// Must run before DoPreferences stores the settings, since that step writes out
// gRecentPreferences, which is brought up to date here. Only the automatic file's four entries are
// copied, so the rest of that record keeps what it holds.
void ClosePrefsChoices(bool accepted) {
    if (accepted) {
        // The automatic file's entry and the dialog's two folder settings.
        for (UInt16 offset : {kRecentFolderSetting1At, kRecentFolderSetting2At})
            SetRecentShort(gRecentPreferences, offset, GetRecentShort(gRecentWorking, offset));
        for (UInt16 offset : {kRecentCurrentFolderAt, kRecentSecondFolderAt}) {
            Str255 text;
            GetRecentFolder(gRecentWorking, offset, text);
            SetRecentFolder(gRecentPreferences, offset, text);
        }
        // Once accepted, the screen keeps the size chosen: the flag is dropped without restoring
        // anything.
        gDialogSwitchedScreen = false;
    } else {
        PutBackScreen();
        // The current shape was changed directly while the dialog was open, so dropping the
        // working settings does not undo it. Data, name and flag go back together, and the shape
        // is then remade for the live settings' rectangle, because the working one has been given
        // up.
        if (gDialogChoseShape) {
            std::memcpy(gRecentShape, gPrefsShapeAtOpening, sizeof gPrefsShapeAtOpening);
            CopyPString(gPrefsShapeNameAtOpening, gShapeName);
            gShapeChanged = gShapeChangedAtOpening;
            if (specialshapeinfo) {
                const Rect box = ShapeBox(gThePreferences);
                RemakeScrollShape(&box);
            }
        }
    }
    // This holds for OK and Use as well as Cancel: a capture begun for the dialog's sample does
    // not outlive the dialog.
    if (gLiveCaptureRunning && !gCaptureRanAtOpening) StopLiveCapture();
    // Comes last because it clears gDialogChoseShape, which the Cancel branch above still has to
    // read.
    FreeChoiceState();
}

// Forgets the dialog's state without undoing anything: the screen, the current shape and a running
// capture stay as they are. Use ClosePrefsChoices to end a dialog that has been open.
void ResetPrefsChoices() {
    gDialogSwitchedScreen = false;
    gCaptureRanAtOpening = false;
    FreeChoiceState();
    std::memset(&gRecentWorking, 0, sizeof gRecentWorking);
}

// Can be called again for the same menu. The shapes are added only while the menu has exactly its
// two fixed items, and the other menus are filled only while empty, so no entry is listed twice.
void FillPrefsChoiceMenu(SInt16 menuID, MenuRef menu) {
    // The shape menu starts with its two fixed items; the built-in shapes follow them.
    if (menu && menuID == kScrollingShapeMenuID && CountMenuItems(menu) == kFirstBuiltInShapeChoice - 1)
        AddBuiltInShapesToMenu(menu, gBuiltInShapeIDs);
    if (!menu || CountMenuItems(menu) > 0) return;
    if (menuID == kChimeMenuID) FillFromResources(menu, FourCC("snd "), gChimeSoundIDs);
    if (menuID == kCueMarkerMenuID) FillFromResources(menu, FourCC("cicn"), gCueIconIDs);
    if (menuID == kScreenSizeMenuID) {
        // The list and the menu items are made together, since item n is later looked up as entry
        // n - 1. The old list is freed before its handle is replaced.
        if (gScreenSizeList) DisposeHandle(gScreenSizeList);
        gScreenSizeList = AddScreenSizesToMenu(menu, ScrollDevice(), 0, nullptr, true, &gScreenSizeCount);
    }
}

// Gives the menu item that matches the working settings, counted from 1. Zero means the pop-up
// belongs here but no item matches; no value at all means the item is not one of these pop-ups.
std::optional<SInt16> PrefsChoiceShown(SInt16 item) {
    const PrefsRecord& p = gPrefsWorking;
    switch (item) {
    case kCueIconItem: {
        Str255 name;
        GetPrefString(p, kPrefCueMarkerName, name);
        return ItemOfResource(PrefsPopupMenu(item), gCueIconIDs, name, GetPref(p, kPrefCueMarkerIconID));
    }
    case kChimeItem: {
        Str255 name;
        GetPrefString(p, kPrefChimeName, name);
        return ItemOfResource(PrefsPopupMenu(item), gChimeSoundIDs, name, GetPref(p, kPrefChimeSound));
    }
    case kScreenSaverItem: {
        const SInt16 v = GetPref(p, kPrefOwnScreenSaver);
        return v >= 1 && v <= kScreenSaverCount ? v : SInt16(0);
    }
    case kShapeItem: {
        if (!GetPref(p, kPrefTextFlowsInShape)) return SInt16(1);
        // A built-in shape is shown by its name while it is the current shape.
        MenuRef menu = PrefsPopupMenu(item);
        // The built-in shape at index i is item 3 + i, so the second one is item 4. With no menu,
        // no shape name or no match, the answer falls through to the general "Shape" item.
        for (size_t i = 0; menu && gShapeName[0] > 0 && i < gBuiltInShapeIDs.size(); ++i) {
            Str255 text;
            GetMenuItemText(menu, MenuItemIndex(kFirstBuiltInShapeChoice + SInt16(i)), text);
            if (PStringView(text) == PStringView(gShapeName)) return SInt16(kFirstBuiltInShapeChoice + i);
        }
        return SInt16(2);
    }
    case kBackgroundKindItem: {
        const SInt16 v = Kind();
        // Kinds count from 0 and menu items from 1, so kind 0 is item 1. The falling options below
        // are shifted in the same way, and ChoosePrefsChoice takes the 1 off again.
        return v >= 0 && v <= kPictureKindMandala ? SInt16(v + 1) : SInt16(0);
    }
    case kFallingOption1Item:
        return SInt16(GetPref(p, kPrefFallingOption1) + 1);
    case kFallingOption2Item:
        return SInt16(GetPref(p, kPrefFallingOption2) + 1);
    case kScreenSizeItem: {
        SInt32 want[5];
        WorkingScreenMode(want);
        for (SInt16 i = 0; i < gScreenSizeCount; ++i) {
            SInt32 mode = 0, have[5] = {};
            if (!GetWidthHeightFromScreenSizeList(gScreenSizeList, i, &mode, &have[0], &have[1], &have[2],
                                                  &have[3], &have[4]))
                break;
            // All five values must agree, so the same width and height at another refresh rate or
            // depth is a different item.
            if (std::memcmp(want, have, sizeof want) == 0) return SInt16(i + 1);
        }
        return SInt16(0);
    }
    default:
        return std::nullopt;
    }
}

// Carries out a pop-up choice, with the choice counted from 1 as in the menu. True means the item
// belongs here, even when the choice was out of range and nothing changed; false is returned only
// for items this function does not know.
bool ChoosePrefsChoice(DialogPtr dialog, SInt16 item, SInt16 choice) {
    PrefsRecord& p = gPrefsWorking;
    MenuRef menu = PrefsPopupMenu(item);
    // An array parameter is really a pointer, so this fills the caller's own buffer. Without a
    // menu the name comes back empty.
    auto chosenName = [&](Str255 name) {
        name[0] = 0;
        if (menu) GetMenuItemText(menu, MenuItemIndex(choice), name);
    };
    switch (item) {
    case kCueIconItem: {
        if (choice < 1 || size_t(choice) > gCueIconIDs.size()) return true;
        Str255 name;
        chosenName(name);
        // Shortening the length byte cuts the name: one of 40 characters is stored as its first
        // 31. If the menu search then misses it, ItemOfResource can still find the marker by its
        // ID.
        if (name[0] > 31) name[0] = 31;
        SetPref(p, kPrefCueMarkerIconID, gCueIconIDs[size_t(choice - 1)]);
        SetPrefString(p, kPrefCueMarkerName, name);
        RedrawPrefsItem(dialog, kCueSampleItem);
        return true;
    }
    case kChimeItem: {
        if (choice < 1 || size_t(choice) > gChimeSoundIDs.size()) return true;
        Str255 name;
        chosenName(name);
        const SInt16 id = gChimeSoundIDs[size_t(choice - 1)];
        SetPref(p, kPrefChimeSound, id);
        SetPrefString(p, kPrefChimeName, name);
        // The chime is played as soon as it is picked, though the choice has reached only the
        // working settings.
        PlaySnd(id, 1);
        return true;
    }
    case kScreenSaverItem:
        if (choice >= 1 && choice <= kScreenSaverCount) SetPref(p, kPrefOwnScreenSaver, choice);
        return true;
    case kShapeItem: {
        // For items 1 and 2 the subtraction goes below zero and wraps to a huge number, so builtIn
        // counts only when choice is above 2. Item 4 gives 1, the second built-in shape.
        const size_t builtIn = size_t(choice - kFirstBuiltInShapeChoice);
        if (choice < 1 || (choice > 2 && builtIn >= gBuiltInShapeIDs.size())) return true;
        // A built-in shape chosen by its ID becomes the current shape.
        if (choice >= kFirstBuiltInShapeChoice) {
            // If the shape cannot be taken, the setting and the flag stay untouched. Once it is
            // taken, the flag is what makes Cancel bring the earlier shape back.
            if (!TakeBuiltInShape(gBuiltInShapeIDs[builtIn])) return true;
            gDialogChoseShape = true;
        }
        // Item 1, the plain rectangle, switches the shape off, and the other items switch it on.
        // Only then is there a shape to remake.
        SetPref(p, kPrefTextFlowsInShape, SInt16(choice > 1 ? 1 : 0));
        if (choice > 1) {
            // The shape is made again for the rectangle the text scrolls in.
            const Rect box = ShapeBox(p);
            RemakeScrollShape(&box);
        }
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    }
    case kBackgroundKindItem:
        if (choice < 1 || choice > kPictureKindMandala + 1) return true;
        // Stored first because the steps below ask Kind() for the file prompt, the capture, the
        // preview and the controls. The kind therefore stays chosen whatever comes of the file
        // chooser.
        SetPref(p, kPrefBackgroundKind, SInt16(choice - 1));
        if (const Rect before = GetPref(p, kPrefPictureRect); EmptyRect(&before)) {
            FillEmptyPictureRect(p);
            const Rect filled = GetPref(p, kPrefPictureRect);
            // The two arrays run in the same order, top, left, bottom, right, and are paired by
            // index. Writing the sides out keeps the edit fields in agreement with the rectangle
            // just filled in.
            const SInt16 fields[] = {kPictureTopItem, kPictureLeftItem, kPictureBottomItem,
                                     kPictureRightItem};
            const SInt16 sides[] = {filled.top, filled.left, filled.bottom, filled.right};
            for (size_t i = 0; i < std::size(fields); ++i)
                IntSetDlgEditValue(dialog, fields[i], sides[i]);
        }
        if (Kind() == kPictureKindFile || Kind() == kPictureKindMovie) AskForBackgroundFile();
        // Live video shows in the screen sample while the dialog is open; another kind ends a capture
        // the dialog started.
        if (Kind() == kPictureKindLiveVideo && !gLiveCaptureRunning)
            StartLiveCapture(0, 0);
        else if (Kind() != kPictureKindLiveVideo && gLiveCaptureRunning && !gCaptureRanAtOpening)
            StopLiveCapture();
        // For a kind that is not a picture file, this is what drops the old preview picture.
        RebuildPrefsPreview();
        SetPrefsChoiceControls(dialog);
        ShowHidePrefControls(dialog);
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    case kFallingOption1Item:
        if (choice >= 1) SetPref(p, kPrefFallingOption1, SInt32(choice - 1));
        return true;
    case kFallingOption2Item:
        if (choice >= 1) SetPref(p, kPrefFallingOption2, SInt32(choice - 1));
        return true;
    case kScreenSizeItem: {
        SInt32 mode = 0, values[5] = {};
        // The choice is tested before the list is asked, so entry -1 is never requested. A failed
        // lookup leaves the stored size alone.
        if (choice < 1 ||
            !GetWidthHeightFromScreenSizeList(gScreenSizeList, SInt16(choice - 1), &mode, &values[0],
                                              &values[1], &values[2], &values[3], &values[4]))
            return true;
        const PrefLong fields[5] = {kPrefScreenWidth, kPrefScreenHeight, kPrefScreenDepth,
                                    kPrefScreenRefreshRate, kPrefDisplayOptions};
        for (int i = 0; i < 5; ++i)
            SetPref(p, fields[i], values[i]);
        // With the screen-size setting off, the choice is only stored; the screen changes when the
        // setting is switched on.
        if (GetPref(p, kPrefSetScreenSize)) SwitchScreenToWorkingMode();
        return true;
    }
    default:
        return false;
    }
}

// Answers clicks on the plain buttons and check boxes of these choices. As in ChoosePrefsChoice,
// true means the item was dealt with here and false that it is unknown.
bool HandlePrefsChoiceItem(DialogPtr dialog, SInt16 item) {
    PrefsRecord& p = gPrefsWorking;
    switch (item) {
    case kKindCheckItem: {
        const KindCheck c = KindCheckOf(Kind());
        // The new state comes from the stored setting, not from what the check box shows; the
        // setting is written first and the control then follows it.
        const bool on = !KindCheckValue(c);
        if (c.isLong)
            SetPref(p, PrefLong{c.offset}, on ? 1 : 0);
        else
            SetPref(p, PrefShort{c.offset}, SInt16(on ? 1 : 0));
        SetDialogItemValue(dialog, item, on ? 1 : 0);
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    }
    case kChooseBackgroundItem:
        // With the option key the picture rectangle takes the source's own size; else another file, or
        // for live video the capture's settings.
        if (GetCurrentKeyModifiers() & optionKey)
            FitPictureRectToSource(dialog);
        else if (Kind() == kPictureKindFile || Kind() == kPictureKindMovie)
            AskForBackgroundFile();
        else if (Kind() == kPictureKindLiveVideo)
            GetLiveCaptureSettings();
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    case kShapeDialogItem: {
        // The shape chosen becomes the scrolled text's shape; Cancel of this dialog puts the old one back.
        const Rect box = ShapeBox(p);
        if (DoShapeSelectDialog(gRecentShape, &box)) {
            gDialogChoseShape = true;
            gShapeChanged = true;
            SetPref(p, kPrefTextFlowsInShape, 1);
            RemakeScrollShape(&box);
            RedrawPrefsItem(dialog, kShapeItem);
        }
        RedrawPrefsItem(dialog, kScreenSampleItem);
        return true;
    }
    case kFoldersDialogItem: {
        std::string music = PrefPath(kPrefMusicFolder), pictures = PrefPath(kPrefPicturesFolder),
                    movies = PrefPath(kPrefMoviesFolder);
        if (GetNewPathsDialog(music, pictures, movies)) {
            // Each path is stored on its own: one too long for its field keeps its old folder
            // while the others still change. The live folders follow only after OK or Use, through
            // ApplyMediaFolders.
            SetPrefPath(kPrefMusicFolder, music);
            SetPrefPath(kPrefPicturesFolder, pictures);
            SetPrefPath(kPrefMoviesFolder, movies);
        }
        return true;
    }
    case kChooseAutoFileItem: {
        Str255 prompt;
        GetOrvalisString(kProgramTexts, kScriptPrompt, prompt);
        const Str255 noName = {0};
        GetFileName(prompt, noName, 0, kOpenAutoFile);
        return true;
    }
    case kClearAutoFileItem: {
        const Str255 empty = {0};
        // Empties the working copy alone. The record in use changes only when ClosePrefsChoices is
        // told the dialog was accepted.
        SetRecentFolder(gRecentWorking, kRecentCurrentFolderAt, empty);
        SetRecentFolder(gRecentWorking, kRecentSecondFolderAt, empty);
        SetRecentShort(gRecentWorking, kRecentFolderSetting1At, 0);
        SetRecentShort(gRecentWorking, kRecentFolderSetting2At, 0);
        ShowAutoFileName(dialog);
        return true;
    }
    case kSetScreenSizeItem: {
        // The screen takes the size at once, and gives it back when the setting is switched off.
        const bool on = GetPref(p, kPrefSetScreenSize) == 0;
        SetPref(p, kPrefSetScreenSize, on ? 1 : 0);
        SetDialogItemValue(dialog, item, on ? 1 : 0);
        ShowHidePrefControls(dialog);
        // If no size has been stored yet, switching on leaves the screen alone until one is picked
        // from the size menu.
        if (on)
            SwitchScreenToWorkingMode();
        else
            PutBackScreen();
        return true;
    }
    default:
        return false;
    }
}

// Also called from the dialog's event filter whenever the option key changes on the special pane,
// so it reads the key's state itself each time.
void SetPrefsChoiceControls(DialogPtr dialog) {
    const KindCheck c = KindCheckOf(Kind());
    Str255 title;
    SetPString(title, c.title);
    SetDialogItemText(dialog, kKindCheckItem, title);
    SetDialogItemValue(dialog, kKindCheckItem, KindCheckValue(c) ? 1 : 0);
    // Only the movie kind has titles of its own; the button has the picture's wording for the
    // others.
    const bool movie = Kind() == kPictureKindMovie;
    const bool fit = (GetCurrentKeyModifiers() & optionKey) != 0;
    // When the text cannot be found, the button keeps its present title; otherwise it would be
    // given the check box title still in the buffer.
    if (GetOrvalisString(kProgramTexts,
                         fit ? (movie ? kFitMovieTitle : kFitPictureTitle)
                             : (movie ? kChooseMovieTitle : kChoosePictureTitle),
                         title))
        SetDialogItemText(dialog, kChooseBackgroundItem, title);
    ShowAutoFileName(dialog);
}

// The picture still belongs to this code. Callers must not dispose of it or keep it, because the
// next rebuild or the closing of the dialog frees it.
PicHandle PrefsPreviewPicture() {
    return gPreviewPicture;
}

void RebuildPrefsPreview() {
    // The old picture goes before any test, so each early return leaves no preview rather than an
    // outdated one.
    if (gPreviewPicture) DisposeHandle(reinterpret_cast<Handle>(gPreviewPicture));
    gPreviewPicture = nullptr;
    const PrefsRecord& p = gPrefsWorking;
    if (Kind() != kPictureKindFile) return;
    Str255 name, folder;
    GetPrefString(p, kPrefPictureFileName, name);
    GetPrefString(p, kPrefPictureFolder, folder);
    if (name[0] == 0) return;
    Boolean inAlternate = false;
    // Rotation and flips are handed over when the picture is fetched, so a change to one of them
    // shows only after another rebuild.
    gPreviewPicture = GetThePicture(name, folder, nullptr, &inAlternate, GetPref(p, kPrefPictureRotation),
                                    GetPref(p, kPrefPictureFlipH), GetPref(p, kPrefPictureFlipV));
}

void DrawCueMarkSample(DialogPtr dialog, SInt16 item) {
    const Rect r = GetDialogItemRect(dialog, item);
    // Erasing comes first, so a marker whose icon cannot be loaded leaves an empty box and not the
    // previous icon.
    EraseRect(&r);
    CIconHandle icon = GetCIcon(GetPref(gPrefsWorking, kPrefCueMarkerIconID));
    if (!icon) return;
    Rect bounds{};
    GetCIconBounds(icon, &bounds);
    // Centres the icon by halving the spare room: in an item 40 wide at left 100, an icon 32 wide
    // starts at 104.
    const SInt16 h = SInt16(r.left + (RectWidth(r) - RectWidth(bounds)) / 2);
    const SInt16 v = SInt16(r.top + (RectHeight(r) - RectHeight(bounds)) / 2);
    const Rect at{v, h, SInt16(v + RectHeight(bounds)), SInt16(h + RectWidth(bounds))};
    PlotCIcon(&at, icon);
    DisposeCIcon(icon);
}

// The open dialog's answer for the automatic file: its name and folder are kept until OK or Use.
OSErr CompleteGettingAutoFile(const std::string& file) {
    // gRecentWorking belongs to the open dialog, so an answer without one is refused.
    if (!gPrefsDialog) return paramErr;
    std::string folder, name;
    SplitPath(file, &folder, &name);
    // Name and folder are both checked before either is stored, so a refused file leaves the
    // earlier entry whole.
    if (name.empty() || !FitsPString(name) || !FitsPString(folder)) return bdNamErr;
    Str255 text;
    SetPString(text, Utf8ToMacRoman(name));
    SetRecentFolder(gRecentWorking, kRecentCurrentFolderAt, text);
    SetPString(text, Utf8ToMacRoman(folder));
    SetRecentFolder(gRecentWorking, kRecentSecondFolderAt, text);
    SetRecentShort(gRecentWorking, kRecentFolderSetting1At, 1);
    SetRecentShort(gRecentWorking, kRecentFolderSetting2At, 0);
    ShowAutoFileName(gPrefsDialog);
    return noErr;
}

// The open dialog's answer for the background: the movie's file for the movie kind, else the picture's;
// the preview is made again from it.
OSErr CompleteGettingPrefPicture(const std::string& file) {
    if (!gPrefsDialog) return paramErr;
    std::string folder, name;
    SplitPath(file, &folder, &name);
    const bool movie = Kind() == kPictureKindMovie;
    if (name.empty() || !FitsPString(name) || !FitsPString(folder)) return bdNamErr;
    // The results need no check here, because both texts were found to fit just above.
    SetPrefPath(movie ? kPrefMovieFileName : kPrefPictureFileName, name);
    SetPrefPath(movie ? kPrefMovieFolder : kPrefPictureFolder, folder);
    RebuildPrefsPreview();
    RedrawPrefsItem(gPrefsDialog, kScreenSampleItem);
    return noErr;
}
