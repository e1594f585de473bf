// The shape dialog: a working copy of the caller's shape edited in a large area, eight samples of a group
// to start from, saving among the user's shapes or as a shape file, and OK handing the shape back.
#include "effects/shape_dialog.h"

#include "effects/shape_dialog_parts.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "foundation/dialog_filters.h"
#include "foundation/event_state.h"
#include "foundation/program_strings.h"
#include "foundation/three_d_items.h"
#include "foundation/unused_ids.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/host_order.h"
#include "prefs/prefs_file.h"
#include "resource_names.h"
#include "session/prompter_calls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Handed to GetUnusedId with the list of the user's group when a shape is saved, so the ID comes
// from the IDs already in that list and this starting number.
constexpr SInt16 kFirstUserShapeID = 1000;
// The first and last group ChangeSampleShapes accepts. A number outside them is brought to the
// nearer end, so group 0 shows group 1 and group 12 shows group 11.
constexpr SInt16 kFirstGroup = 1, kLastGroup = 11;

// DoShapeSelectDialog points gsaveshapespec at gWorkingShape and CloseShapeDialog sets it to null.
// While the dialog runs, this and gWorkingShape are therefore the same bytes, and a change through
// one is seen through the other.
UInt8* Working() {
    return reinterpret_cast<UInt8*>(gsaveshapespec);
}

// Counts 0 when no shape is being edited, so the name line can be refreshed without testing for a
// shape first.
SInt32 WorkingCount() {
    return gsaveshapespec ? ShapeEntryCount(Working()) : 0;
}

// Runs before another stretch of samples is loaded and when the dialog closes. A length byte of 0
// makes the name an empty Pascal string.
void FreeSamples() {
    for (SInt16 i = 0; i < kShapeSampleCount; ++i) {
        ReleaseShapeResource(&shapesamples[i]);
        samplenames[i][0] = 0;
    }
}

// The name without the modified mark the first change appended.
void NameWithoutMark(ConstStr255Param name, StringPtr out) {
    // Only the tail of the name is compared: with a name of 10 bytes and a mark of 2, bytes 8 and
    // 9 must match and 8 bytes are kept. An empty mark matches nothing, and a name without the
    // mark comes out unchanged.
    Str255 mark;
    GetOrvalisString(kProgramTexts, kShapeChangedMark, mark);
    std::string text(PStringView(name));
    const std::string_view m = PStringView(mark);
    if (!m.empty() && text.size() >= m.size() && text.compare(text.size() - m.size(), m.size(), m) == 0)
        text.resize(text.size() - m.size());
    SetPString(out, text);
}

// A definition from a stored block, into the working copy with nothing selected.
void TakeIntoWorking(Handle shape, ConstStr255Param name) {
    // The undo copy is taken before the working bytes are overwritten, so choosing a sample or
    // reverting can itself be undone.
    SaveShapeUndoInfo();
    // The stored block may be shorter or longer than a full record. The copy stops at the record
    // size, and the clearing before it leaves zeros behind a short block instead of the tail of
    // the previous shape.
    const size_t size = std::min<size_t>(size_t(GetHandleSize(shape)), kShapeRecordMaxSize);
    std::memset(gWorkingShape, 0, sizeof gWorkingShape);
    std::memcpy(gWorkingShape, *shape, size);
    ClearShapeSelectionPoints(gWorkingShape);
    CopyPString(name, gnewname);
    // The name just taken carries no mark from this dialog. With the count back at 0, the next
    // RegisterShapeChanged appends the mark once.
    gShapeChangedFlag = 0;
    ShowShapeName(gnewname, WorkingCount());
    if (gShapeDialog) DrawShapeUserItem(gShapeDialog, kShapeAreaItem);
}

// Stores the working copy among the user's saved shapes under a name asked for, with a new ID.
bool SaveAmongUserShapes() {
    // GetFontSetName receives the name without its mark in the same buffer that is stored under
    // later. When it answers false, nothing has been written and the changed state stays as it
    // was.
    Str255 name;
    NameWithoutMark(gnewname, name);
    if (!GetFontSetName(name, kSaveShapeDialogID)) return false;
    // The list has to be filled before GetUnusedId reads it. The call with false ends what the
    // call with true began, but the list itself can still be read afterwards, as DeleteSampleShape
    // does.
    GetShapesList(kUserShapesGroup, true);
    const SInt16 id = GetUnusedId(gShapesList, kFirstUserShapeID);
    GetShapesList(kUserShapesGroup, false);
    // DoPutPreferences takes its file and resource ID from these globals. They are turned to the
    // shapes file for this one call and put back before the result is looked at, so a failed save
    // also leaves later preference writes going to the usual file.
    gPrefsFileNameID = kShapesFileNameItem;
    gPrefResourceID = id;
    const Boolean savedMake = gMakeIfDontExist;
    gMakeIfDontExist = true;
    const OSErr err = DoPutPreferences(gWorkingShape, kPrefsKindShape, name);
    gMakeIfDontExist = savedMake;
    gPrefsFileNameID = kPrefsFileNameItem;
    gPrefResourceID = kPrefsResourceID;
    if (err != noErr) {
        SysBeep(1);
        return false;
    }
    // Reached only after a successful write. After a failure the working name keeps its mark, and
    // SaveWorkingShape returns before clearing the changed count.
    CopyPString(name, gnewname);
    // The shown group's list is rebuilt, and its samples when they are the saved shapes.
    ChangeSampleShapes(gSampleID, gSampleVariant);
    return true;
}

// Both ways of saving end alike: the stored name, now without the mark, becomes the working name
// and the changed count returns to 0. An early return leaves name and count alone, so the shape
// still shows as changed.
void SaveWorkingShape(bool asFile) {
    if (asFile) {
        Str255 name;
        NameWithoutMark(gnewname, name);
        if (SaveShapeByName(name, gWorkingShape) != noErr) return;
        CopyPString(name, gnewname);
        // The shown samples are reloaded only if they are the shape files, since a new file alters
        // no other group's list.
        if (gSampleID == kShapeFilesGroup) ChangeSampleShapes(gSampleID, gSampleVariant);
    } else if (!SaveAmongUserShapes()) {
        return;
    }
    gShapeChangedFlag = 0;
    ShowShapeName(gnewname, WorkingCount());
}

void AskToDeleteSample(DialogPtr dialog, SInt16 sample) {
    // Deleting is offered for the user's own saved shapes alone, and only for a box that holds
    // one.
    if (gSampleID != kUserShapesGroup || !shapesamples[sample]) {
        SysBeep(1);
        return;
    }
    MenuRef menu = GetMenu(kSavedShapeMenu);
    if (!menu) return;
    // GetMouse answers in the current port's local coordinates while PopUpMenuSelect wants global
    // ones, and it takes the vertical coordinate first.
    Point at;
    GetMouse(&at);
    LocalToGlobal(&at);
    const SInt32 choice = PopUpMenuSelect(menu, at.v, at.h, 1);
    DisposeMenu(menu);
    GetDialogRefandSetPort(dialog);
    // PopUpMenuSelect gives the menu's ID in the high word and the item in the low word, with 0
    // there when nothing was chosen. The box number becomes an index in the whole list: box 3 with
    // the first shown sample at 16 is sample 19.
    if ((choice & 0xFFFF) == 1) DeleteSampleShape(kUserShapesGroup, gSampleVariant + sample);
}

// The edits of the buttons beside the area: each answers what it changed.
SInt32 RunEditButton(SInt16 item) {
    UInt8* spec = Working();
    const SInt32 only = gNumPointsSelected;
    switch (item) {
    case kShapeMirrorSidesItem:
        return ShapeHorizontalSymmetry(spec, only);
    case kShapeMirrorTopBottomItem:
        return ShapeVerticalSymmetry(spec, only);
    case kShapeAlignItem:
        return ShapeAlignVertically(spec, only);
    case kShapeRoundItem:
        return ShapeSmoothCorner(spec);
    case kShapeRemoveItem:
        return ShapeRemovePoints(spec, only);
    default:
        return 0;
    }
}

void SetToolControls(DialogPtr dialog) {
    SetDialogItemValue(dialog, kShapeShowCoordsItem, gShapeShowCoordsCheck ? 1 : 0);
    SetDialogItemValue(dialog, kShapeSelectedOnlyItem, gShapeSelectOnlyCheck ? 1 : 0);
    // Both radios are derived from one value, 1 for select and 2 for push, so they cannot both be
    // on.
    SetDialogItemValue(dialog, kShapeSelectRadio, gShapeToolModeRadio == 1 ? 1 : 0);
    SetDialogItemValue(dialog, kShapePushRadio, gShapeToolModeRadio == 2 ? 1 : 0);
}

void SetSaveTitle(DialogPtr dialog, SInt16 message) {
    // Remembered so that SetShapeSaveTitleFor can tell whether the button already carries the
    // wanted title.
    gShapeCurrentPictureMessage = message;
    Str255 title;
    if (GetOrvalisString(kProgramTexts, message, title)) SetDialogItemText(dialog, kShapeSaveItem, title);
}

// One item chosen in the modal loop; true when the dialog closes.
bool HandleShapeItem(DialogPtr dialog, SInt16 item) {
    // True ends the loop in DoShapeSelectDialog, which then looks at the item itself to tell OK
    // from Cancel. False keeps the dialog running after the item has been dealt with.
    switch (item) {
    case kShapeOKItem:
    case kShapeCancelItem:
        return true;
    case kShapeUndoItem:
        // When there is nothing to restore, the name and the area are left without a redraw.
        if (RestoreShapeUndoInfo()) {
            ShowShapeName(gnewname, WorkingCount());
            DrawShapeUserItem(dialog, kShapeAreaItem);
        }
        return false;
    case kShapeRevertItem: {
        // TakeIntoWorking expects a handle, so the bytes kept at opening are wrapped in a
        // temporary one. It copies them, which is why the handle can be disposed straight after.
        // Without memory the working shape stays as it is.
        Handle shape = NewHandle(Size(sizeof gShapeDialogShapeAtOpening));
        if (!shape) return false;
        std::memcpy(*shape, gShapeDialogShapeAtOpening, sizeof gShapeDialogShapeAtOpening);
        TakeIntoWorking(shape, gShapeDialogNameAtOpening);
        DisposeHandle(shape);
        return false;
    }
    case kShapeSaveItem:
        // The modifier keys are read as the click is handled: with Alt held the shape goes to a
        // file, otherwise among the user's shapes.
        SaveWorkingShape(ShapeAltHeld(GetCurrentKeyModifiers()));
        return false;
    case kShapeShowCoordsItem:
        gShapeShowCoordsCheck = !gShapeShowCoordsCheck;
        SetToolControls(dialog);
        DrawShapeUserItem(dialog, kShapeAreaItem);
        return false;
    case kShapeSelectedOnlyItem:
        gShapeSelectOnlyCheck = !gShapeSelectOnlyCheck;
        SetToolControls(dialog);
        DrawShapeUserItem(dialog, kShapeAreaItem);
        return false;
    case kShapeSelectRadio:
    case kShapePushRadio:
        // Gives 1 for the select radio and 2 for the push radio, the values SetToolControls
        // compares with. The push radio's item number must therefore directly follow the select
        // radio's.
        gShapeToolModeRadio = SInt16(item - kShapeSelectRadio + 1);
        SetToolControls(dialog);
        return false;
    case kShapeMirrorSidesItem:
    case kShapeMirrorTopBottomItem:
    case kShapeAlignItem:
    case kShapeRoundItem:
    case kShapeRemoveItem:
        // An edit that altered nothing neither counts as a change nor marks the name, but the area
        // is still redrawn.
        if (RunEditButton(item) > 0) RegisterShapeChanged(&gShapeChangedFlag, gnewname, WorkingCount(), 1);
        DrawShapeUserItem(dialog, kShapeAreaItem);
        return false;
    case kShapeTypedPointItem: {
        TypeShapePointPosition(ShapeLastPressPoint());
        return false;
    }
    default:
        break;
    }
    if (item >= kShapeFirstSampleItem && item <= kShapeLastSampleItem) {
        const SInt16 sample = SInt16(item - kShapeFirstSampleItem);
        // An empty box is ignored. A filled one is copied, so later edits do not touch the loaded
        // sample.
        if (shapesamples[sample]) TakeIntoWorking(shapesamples[sample], samplenames[sample]);
    } else if (item >= kShapeFirstSampleItem + kShapeDeleteSampleOffset &&
               item <= kShapeLastSampleItem + kShapeDeleteSampleOffset) {
        // A request to delete arrives as the sample's item number raised by
        // kShapeDeleteSampleOffset. Taking off the offset and the first sample's number gives the
        // box, so the first sample item plus the offset plus 2 is box 2.
        AskToDeleteSample(dialog, SInt16(item - kShapeDeleteSampleOffset - kShapeFirstSampleItem));
    }
    return false;
}

// The dialog goes before the samples because its boxes draw from them. Clearing gShapeDialog lets
// DoShapeSelectDialog open again and makes the drawing routines that test it return early. The
// group and first sample are kept, so the next opening shows the same place.
void CloseShapeDialog() {
    if (gShapeDialog) DisposeDialog(gShapeDialog);
    gShapeDialog = nullptr;
    FreeSamples();
    gsaveshapespec = nullptr;
    gShapeUndoValid = false;
    if (gShapesList) DisposeHandle(gShapesList);
    gShapesList = nullptr;
    gNumShapeSamples = 0;
    GetShapesList(kUserShapesGroup, false);
}

} // namespace

void ChangeSampleShapes(SInt16 group, SInt32 first) {
    FreeSamples();
    gSampleID = std::clamp<SInt16>(group, kFirstGroup, kLastGroup);
    if (gShapesList) DisposeHandle(gShapesList);
    gShapesList = nullptr;
    GetShapesList(gSampleID, true);
    // Keeps the boxes filled where the list allows it. With 8 boxes and 20 samples, a wish for 15
    // becomes 12; with 5 samples the upper limit is -3 and the outer max makes it 0.
    gSampleVariant = std::max<SInt32>(0, std::min<SInt32>(first, gNumShapeSamples - kShapeSampleCount));
    for (SInt16 i = 0; i < kShapeSampleCount && gSampleVariant + i < gNumShapeSamples; ++i)
        shapesamples[i] = GetShapeResource(gSampleID, gSampleVariant + i, samplenames[i]);
    if (gSampleID == kUserShapesGroup) GetShapesList(kUserShapesGroup, false);
    // The list and the samples are settled by now; without a dialog there is nothing to redraw.
    if (!gShapeDialog) return;
    Str255 groupName;
    GetOrvalisString(kShapeGroupNames, gSampleID, groupName);
    SetDialogItemText(gShapeDialog, kShapeGroupNameItem, groupName);
    DrawShapeSamples(gShapeDialog);
    DrawShapesBar(gShapeDialog, kShapeBarItem);
}

OSErr DeleteSampleShape(SInt16 group, SInt32 index) {
    if (group != kUserShapesGroup) return paramErr;
    // A list already built for this group is used again, so the index refers to the same order the
    // boxes were filled from.
    if (!gShapesList || gShapesListGroup != group) GetShapesList(group, true);
    GetShapesList(kUserShapesGroup, false);
    // The index has to lie within the list before an ID is read from it.
    if (!gShapesList || index < 0 || index >= gNumShapeSamples) return resNotFound;
    ResID id = 0;
    // The list is a packed array of IDs: with 2-byte IDs, index 3 is read from offset 6.
    std::memcpy(&id, *gShapesList + sizeof id * size_t(index), sizeof id);
    gPrefsFileNameID = kShapesFileNameItem;
    const OSErr err = DoRemovePreferences(id, kPrefsKindShape);
    gPrefsFileNameID = kPrefsFileNameItem;
    // Runs after a failed removal too. The clamping there moves the view when the list has shrunk:
    // with 9 samples shown from 1, deleting one leaves 8 and the view starts at 0.
    ChangeSampleShapes(gSampleID, gSampleVariant);
    return err;
}

void RegisterShapeChanged(SInt32* changeCounter, StringPtr name, SInt32, SInt16 check) {
    // The count is tested before it is raised, so only the first change since opening, saving or
    // taking a shape appends the mark. The name is extended in place, so it needs the full room of
    // a Str255.
    if (changeCounter && *changeCounter == 0 && name) {
        Str255 mark;
        GetOrvalisString(kProgramTexts, kShapeChangedMark, mark);
        // A Pascal string holds at most 255 bytes. A name of 254 with a mark of 2 stays unmarked,
        // though the change is still counted.
        if (name[0] + mark[0] <= 255) {
            std::memcpy(name + 1 + name[0], mark + 1, mark[0]);
            name[0] = UInt8(name[0] + mark[0]);
        }
    }
    if (changeCounter) ++*changeCounter;
    if (check && gsaveshapespec) ShapeSanityCheck(Working());
    // Counted after the check, so the number fits the definition as the check left it.
    gNumPointsSelected = CountSelectedShapePoints(Working());
    if (name) ShowShapeName(name, WorkingCount());
    if (gShapeDialog) DrawShapeUserItem(gShapeDialog, kShapeAreaItem);
}

// Accepts a percentage from 0 to 100 with trailing blanks and one percent sign, and leaves the
// value untouched on failure. Stored as 16.16 fixed point, 12.5 becomes 12.5 * 65536 = 819200.
bool ReadShapePercent(ConstStr255Param text, SInt32* value) {
    std::string s(PStringView(text));
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (!s.empty() && s.back() == '%') s.pop_back();
    // Read as a number first, so that a huge one cannot wrap into range on the way to 16.16.
    char* end = nullptr;
    const double percent = s.empty() ? -1 : std::strtod(s.c_str(), &end);
    // The empty case comes first because end is still null then. Text left over after the number
    // fails, and isfinite is needed because strtod also reads "nan", which would pass both range
    // comparisons.
    if (s.empty() || *end != '\0' || !std::isfinite(percent) || percent < 0 || percent > 100) {
        SysBeep(1);
        return false;
    }
    *value = std::min<SInt32>(kShapeFullExtent, SInt32(std::lround(percent * 65536.0)));
    return true;
}

bool TypeShapePointPosition(Point where) {
    UInt8* spec = Working();
    if (!spec) return false;
    SInt32 distance = 0;
    SInt16 side = 0;
    const SInt32 index = FindClosestPoint(spec, &gShapeRect, where, &distance, &side);
    // A press must fall near a point: a distance of 7 is accepted, 8 is not.
    if (index < 0 || distance >= 8) return false;
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kPointPositionDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SysBeep(1);
        return false;
    }
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kStdOkItemIndex);
    SetDialogCancelItem(dialog, kStdCancelItemIndex);
    // Turns 16.16 back into text with three decimals, so 819200 shows as 12.500.
    auto show = [&](SInt16 item, SInt32 v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", double(v) / 65536.0);
        Str255 p;
        SetPString(p, text);
        SetDialogItemText(dialog, item, p);
    };
    show(kPointPositionXItem, GetShapeLeftPosition(spec, index, side));
    show(kPointPositionYItem, GetShapeTopPosition(spec, index, side));
    SelectDialogItemText(dialog, kPointPositionXItem, 0, 255);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    DrawDialog(dialog);
    // A counter and not a flag, since this dialog runs inside the shape dialog, which has raised
    // it already.
    ++gInModal;
    SInt32 x = 0, y = 0;
    bool accepted = false;
    for (;;) {
        SInt16 item = 0;
        ModalDialog(StandardFilter, &item);
        if (item == kStdCancelItemIndex) break;
        // Clicks and typing in the fields come back as other items and just continue the loop.
        if (item != kStdOkItemIndex) continue;
        // A value out of range beeps and is selected for typing again; the dialog stays.
        Str255 text;
        GetDialogItemText(dialog, kPointPositionXItem, text);
        if (!ReadShapePercent(text, &x)) {
            SelectDialogItemText(dialog, kPointPositionXItem, 0, 255);
            continue;
        }
        GetDialogItemText(dialog, kPointPositionYItem, text);
        if (!ReadShapePercent(text, &y)) {
            SelectDialogItemText(dialog, kPointPositionYItem, 0, 255);
            continue;
        }
        // Reached when both fields are valid. Until then the shape is untouched, so a good X with
        // a bad Y changes nothing.
        accepted = true;
        break;
    }
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    if (!accepted) return false;
    // One undo copy before both setters lets a single Undo bring back the two coordinates
    // together.
    SaveShapeUndoInfo();
    SetShapeLeftPosition(spec, index, side, x);
    SetShapeTopPosition(spec, index, side, y);
    RegisterShapeChanged(&gShapeChangedFlag, gnewname, WorkingCount(), 1);
    return true;
}

SInt16 DoShapeSelectDialog(UInt8* spec, const Rect* target) {
    // The editor keeps its state in globals, so a second dialog is refused while one is open.
    if (!spec || !target || gShapeDialog) return 0;
    const WindowReference saved = GetPortReference();
    DialogPtr dialog = GetNewDialog(kShapeDialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) {
        SysBeep(1);
        return 0;
    }
    // Set this early because ShowShapeName and ChangeSampleShapes fill in dialog items only when
    // it is there.
    gShapeDialog = dialog;
    SetWRefCon(GetDialogWindow(dialog), kShapeDialogID);
    GetDialogRefandSetPort(dialog);
    SetDialogDefaultItem(dialog, kShapeOKItem);
    SetDialogCancelItem(dialog, kShapeCancelItem);

    // Must be set before GetShapeRect below, which takes the proportions of the editing area from
    // it.
    gRectFromCaller = *target;
    // Copies whole records, so the caller's block must have the full record size even when its
    // shape has few points.
    std::memcpy(gShapeDialogShapeAtOpening, spec, sizeof gShapeDialogShapeAtOpening);
    CopyPString(gShapeName, gShapeDialogNameAtOpening);
    std::memcpy(gWorkingShape, spec, sizeof gWorkingShape);
    // The version is written into the working copy alone. The copy for Revert keeps the caller's
    // bytes, and the caller receives the new version only through OK.
    StoreHost32(gWorkingShape + kShapeVersionAt, kShapeVersion);
    gsaveshapespec = reinterpret_cast<Ptr>(gWorkingShape);
    ClearShapeSelectionPoints(gWorkingShape);
    CopyPString(gShapeName, gnewname);
    gShapeUndoValid = false;
    gShapeChangedFlag = 0;
    gShapeItemRect = GetDialogItemRect(dialog, kShapeAreaItem);
    // Fits the area once before anything is drawn, so gShapeRect is already valid for the first
    // use.
    GetShapeRect(&gShapeItemRect, &gShapeRect);

    SetDialogItemUserProc(dialog, kShapeAreaItem, DrawShapeUserItem);
    for (SInt16 item = kShapeFirstSampleItem; item <= kShapeLastSampleItem; ++item)
        SetDialogItemUserProc(dialog, item, DrawShapeSample);
    SetDialogItemUserProc(dialog, kShapeInfoItem, DrawUserInfo);
    SetDialogItemUserProc(dialog, kShapeBarItem, DrawShapesBar);
    SetDialogItemUserProc(dialog, kShapeFirstSeparatorItem, Draw3DHorizontalLine);
    SetDialogItemUserProc(dialog, kShapeLastSeparatorItem, Draw3DHorizontalLine);
    for (SInt16 item :
         {kShapeGroupBackItem, kShapeGroupForwardItem, kShapeSamplesBackItem, kShapeSamplesForwardItem,
          kShapeAddPointsItem, kShapePreviousPointItem, kShapeNextPointItem, kShapeMirroredMoveItem})
        SetDialogItemUserProc(dialog, item, DrawShapeToolButton);
    // This loop and the next rely on the item numbers of each range running without gaps.
    for (SInt16 item = kShapeFirstMoveItem; item <= kShapeLastMoveItem; ++item)
        SetDialogItemUserProc(dialog, item, DrawShapeToolButton);
    for (SInt16 item = kShapeFirstObjectItem; item <= kShapeLastModeItem; ++item)
        SetDialogItemUserProc(dialog, item, DrawShapeToolButton);

    ChangeSampleShapes(gSampleID, gSampleVariant);
    ShowShapeName(gnewname, WorkingCount());
    ChangeUserInfo(kShapeOKItem);
    SetToolControls(dialog);
    SetSaveTitle(dialog, kShapeSaveTitle);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    DrawDialog(dialog);

    ++gInModal;
    SInt16 item = 0;
    do {
        item = 0;
        ModalDialog(FilterShapeSelect, &item);
        // Handling an item may draw or open another dialog, so the port is set to this one first.
        GetDialogRefandSetPort(dialog);
    } while (!HandleShapeItem(dialog, item));
    --gInModal;

    const bool accepted = item == kShapeOKItem;
    if (accepted) {
        // The selection belongs to editing, so it is cleared before the shape goes back to the
        // caller. The name is returned as it stands, with the mark if the shape was changed since
        // it was last saved.
        ClearShapeSelectionPoints(gWorkingShape);
        std::memcpy(spec, gWorkingShape, kShapeRecordMaxSize);
        CopyPString(gnewname, gShapeName);
    }
    CloseShapeDialog();
    // The caller's port comes back after the dialog is gone, whether the shape was accepted or
    // not.
    SetPortByReference(saved);
    return accepted ? 1 : 0;
}

void SetShapeSaveTitleFor(UInt16 modifiers) {
    if (!gShapeDialog) return;
    const SInt16 message = ShapeAltHeld(modifiers) ? kShapeSaveAsFileTitle : kShapeSaveTitle;
    // Setting the title only when it differs spares the button a redraw at each call with the same
    // modifiers.
    if (message != gShapeCurrentPictureMessage) SetSaveTitle(gShapeDialog, message);
}
