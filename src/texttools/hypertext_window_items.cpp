// The hypertext window's items: what each does when clicked or when a key reaches its fields, the link
// being edited read from and shown in them, and the contextual menu.
#include "controls/control_drawing.h"
#include "controls/control_focus.h"
#include "controls/control_hit.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "foundation/click_kinds.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "macros/macro_dialog.h"
#include "macros/macro_services.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/file_search.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_engine.h"
#include "texttools/find_style.h"
#include "texttools/hypertext.h"
#include "texttools/hypertext_window.h"
#include "texttools/hypertext_window_parts.h"
#include "texttools/text_tool_windows.h"

#include <algorithm>
#include <cstring>
#include <string>

using namespace hypertext_window;

namespace {

// The style button's titles of string list 129: pick the link styles, or they are being picked.
constexpr SInt16 kDoubleClickTicks = 30;

// The file chooser by link type: the open kind, its prompt (an item of the program's texts) and file type.
struct FileKind {
    // A kind of 0 marks a link type that takes no file; ChooseFile tests this field alone before
    // it uses the other two.
    SInt16 kind, prompt;
    OSType type;
};
// Types that share a case open the same chooser, so type 13 gives the same three values as type 4.
// A type not listed falls to the zeros, and ChooseFile then beeps instead of asking.
FileKind FileKindOf(UInt16 type) {
    switch (type) {
    case 1:
        return {-17, 25, FourCC("HTML")};
    case 4:
    case 10:
    case 13:
    case 14:
    case 16:
    case 17:
        return {-18, 25, FourCC("TEXT")};
    case 5:
        return {-19, 3, FourCC("PICT")};
    case 6:
        return {-20, 40, FourCC("MooV")};
    case 7:
        return {-21, 54, FourCC("mp3 ")};
    case 31:
        return {-22, 65, FourCC("OMac")};
    default:
        return {0, 0, 0};
    }
}

// The prompter shows the links as they are now.
void RedrawPrompter() {
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    // The area is only marked for redrawing, so callers can change links and selection first and
    // have the prompter drawn once with the result.
    const Rect content = GetScrollWindowContent();
    InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &content);
}

void ShowNumber(SInt16 item, SInt32 number) {
    if (gHypertextWindowState.opened.dialog)
        SetMyControlEditNum(kReference, gHypertextWindowState.opened.dialog, item, number, kMyEditText);
}

// Shows the stored parameter as it stands in gHypertextWindowState.data. A null or empty handle
// shows as an empty field, which is why the size is settled before the handle is dereferenced.
void ShowParameter() {
    if (!gHypertextWindowState.opened.dialog) return;
    const Size size = gHypertextWindowState.data ? GetHandleSize(gHypertextWindowState.data) : 0;
    SetMyControlEditText(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField,
                         size > 0 ? *gHypertextWindowState.data : "", SInt32(size), kMyEditText);
}

void SelectInPrompter(SInt32 start, SInt32 end) {
    if (!ScrollWEHandle) return;
    // The window's range names its last character, while a selection ends after it. A range of 4
    // to 6 therefore selects from 4 to 7; without the added 1 the last character would be left
    // out.
    WESetSelection(start, end + 1, 0, ScrollWEHandle);
    GetCurrentScrollPos();
    SetScrollWindowScrolls();
}

// A range field read as a number: a refused entry leaves the range as it was.
bool GetHypTextPos(SInt16 item) {
    SInt32 number = 0;
    if (!gHypertextWindowState.opened.dialog ||
        !CheckMyNumericField(kReference, gHypertextWindowState.opened.dialog, item, &number))
        return false;
    (item == kHypertextStartField ? gHypertextWindowState.startPos : gHypertextWindowState.endPos) = number;
    return true;
}

// Looks for a link at the range and makes it current only for relation 2, loading just the parts
// named in mask. Any other relation drops the current link and refreshes the controls, so the
// values being edited are not replaced by those of a link.
void GetAndSetHypertextPosition(SInt32 start, SInt32 end, SInt16 mask) {
    SInt32 first = -1, last = -1;
    const SInt16 relation = FindHypertext(start, end, &first, &last);
    if (relation == 2) {
        SelectHypertext(first, 1, mask);
    } else {
        SelectHypertext(-1, 0, kHyperPartControls);
    }
    // This comes after SelectHypertext so that the prompter ends up showing the range asked for,
    // whichever branch was taken.
    SelectInPrompter(start, end);
}

// One item serves three actions. A click turns translucency on and starts the countdown, a click
// during the countdown hides the windows, and a click after it has run out turns translucency off.
// Turning it off starts no countdown, so the next click cannot hide anything.
void ClickTranslucent() {
    WindowPtr windows[] = {gHypertextWindowState.opened.window, gHypertextWindowState.drawer.window};
    if (gHypertextWindowState.translucency.wait > 0) {
        // A second click while the countdown runs hides both windows.
        gHypertextWindowState.translucency.wait = 0;
        // The countdown is ended and the title put back before the windows go, so
        // ExecuteHypertextFreeWheeling has nothing left to do for them. The on flag stays set, as
        // hiding does not turn translucency off.
        SetTitle(kHypertextTranslucentItem, kTranslucentTitle);
        gHypertextWindowState.translucency.hidden = true;
        for (WindowPtr window : windows)
            if (window) HideWindow(window);
        return;
    }
    gHypertextWindowState.translucency.on = !gHypertextWindowState.translucency.on;
    ExternalSetMyControlChecked(kReference, gHypertextWindowState.opened.dialog, kHypertextTranslucentItem,
                                gHypertextWindowState.translucency.on);
    // The drawer's window may be null when it is closed, so each window is tested before its
    // opacity is changed.
    for (WindowPtr window : windows)
        if (window) SetWindowAlpha(window, gHypertextWindowState.translucency.on ? 0.5f : 1.0f);
    if (gHypertextWindowState.translucency.on) {
        SetTitle(kHypertextTranslucentItem, kClickToHideTitle);
        // ExecuteHypertextFreeWheeling takes 1 off per call: from 30, the 30th call reaches 0 and
        // restores the plain title.
        gHypertextWindowState.translucency.wait = kDoubleClickTicks;
    }
}

// The current link goes first: the drawer's selected rows are removed only when no link is
// current. Both ways give the index of the link to show next.
void DeleteLinks() {
    SInt32 next = -1;
    if (gHypertextWindowState.linkSelected >= 0)
        next = UnsetHypertext(gHypertextWindowState.linkSelected);
    else
        next = RemoveSelectedHypertextRows();
    // Removing links shifts the indexes of those after them, so the list is filled again before
    // next is selected in it.
    PutHypertextInList();
    SelectHypertext(next, 1, kHyperPartsAll);
    RedrawPrompter();
}

void TakeSelectionAsRange() {
    TakePrompterSelection();
    SInt32 first = -1, last = -1;
    const SInt16 relation =
        FindHypertext(gHypertextWindowState.startPos, gHypertextWindowState.endPos, &first, &last);
    if (relation == 2) {
        // Range and selection are left out of the parts because both were just taken from the
        // prompter; the rest comes from the link found.
        SelectHypertext(first, 1,
                        kHyperPartStyles | kHyperPartType | kHyperPartActivation | kHyperPartParameter |
                            kHyperPartControls);
    } else if (relation == 3) {
        // The call with -1 must come before linkSelected is set, or it could undo the choice. The
        // link is made current by its index alone, and the window is then refreshed from its own
        // state, with the range just taken.
        SelectHypertext(-1, 0, 0);
        gHypertextWindowState.linkSelected = first;
        HypertextWindowSetValues();
        SetHypertextNumAndCurrent();
    } else {
        SelectHypertext(-1, 0, kHyperPartControls);
    }
}

// Runs the type and parameter as they stand in the window, so a link can be tried before it is
// saved. The field is read first, or text changed since the last read would be missed.
void TestLink() {
    ReadParameter();
    PutCaretBelowLink(gHypertextWindowState.endPos);
    if (ExecuteThisHyper(SInt16(gHypertextWindowState.linkType), gHypertextWindowState.data) != 0) return;
    // Reached only when the result is 0: the parameter field takes the focus with its whole text
    // selected, so that typing replaces it.
    SetMyControlEditFocus(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField, true);
    const Size size = gHypertextWindowState.data ? GetHandleSize(gHypertextWindowState.data) : 0;
    SetMyControlEditSetPosition(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField, 0,
                                SInt32(size));
}

void ShowAllLinks() {
    if (!ScrollWEHandle || gNumHypertext <= 0) return;
    // Recalculation is held off while the selections are made one by one, and the earlier setting
    // is kept so that it can be put back after the loop.
    const SInt16 recal = WEFeatureFlag(weFInhibitRecal, 1, ScrollWEHandle);
    // The first link passes 0, as a plain selection does in SelectInPrompter, and the later ones
    // pass 1 so that they add to it. Each end is again moved one past the link's last character.
    for (SInt32 n = 0; n < gNumHypertext; ++n)
        if (const HypertextLink* link = HypertextLinkAt(n))
            WEFastSetSelection(link->start, link->end + 1, n == 0 ? 0 : 1, ScrollWEHandle);
    WEFeatureFlag(weFInhibitRecal, recal, ScrollWEHandle);
    RedrawPrompter();
    SetScrollWindowScrolls();
}

void EditParameterInDialog() {
    ReadParameter();
    Str255 text{};
    // The dialog works on a Pascal string, whose length byte holds at most 255, so a parameter of
    // 300 characters is offered as its first 255.
    const Size size =
        gHypertextWindowState.data ? std::min<Size>(GetHandleSize(gHypertextWindowState.data), 255) : 0;
    text[0] = UInt8(size);
    if (size > 0) std::memcpy(text + 1, *gHypertextWindowState.data, size_t(size));
    Str255 message;
    SetPString(message, "The link's parameter:");
    // The dialog edits text in place. Any answer but 1 leaves the field and the stored parameter
    // as they were.
    if (DoMacroDialog(3, message, text, 0, nullptr) != 1) return;
    AddHypertextText(reinterpret_cast<const char*>(text + 1), text[0], 0);
}

void ChooseFile() {
    const FileKind kind = FileKindOf(gHypertextWindowState.linkType);
    if (kind.kind == 0) {
        SysBeep(1);
        return;
    }
    Str255 prompt;
    GetOrvalisString(kProgramTexts, kind.prompt, prompt);
    // A length byte of 0 is an empty Pascal string: no file name is proposed.
    const UInt8 noName[1] = {0};
    // No result is used here. CompleteGettingHypertextFile is the function that puts a file's path
    // into the parameter field.
    GetFileName(prompt, noName, kind.type, kind.kind);
}

SInt16 ItemAt(Point point) {
    return MyControlItemAt(gHypertextWindowState.opened.dialog, point);
}

void FrameItem(SInt16 item, const RGBColor& colour) {
    Rect frame{};
    GetMyControlClickRect(gHypertextWindowState.opened.dialog, item, &frame);
    // The port and its ink colour are both saved and put back, so drawing elsewhere does not pick
    // up the frame's colour.
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(gHypertextWindowState.opened.window));
    RGBColor ink;
    GetForeColor(&ink);
    RGBForeColor(&colour);
    FrameRect(&frame);
    RGBForeColor(&ink);
    // Window drawing is buffered, and the menu starts tracking right after this. Without the flush
    // the frame might not be seen while the menu is open.
    QDFlushPortBuffer(GetWindowPort(gHypertextWindowState.opened.window), nullptr);
    SetPortByReference(saved);
}

// The menu of a control-click or secondary click, with the item under the point framed while it shows.
void ItemMenu(Point where) {
    MenuRef menu = GetMenu(kHypertextContextMenu);
    if (!menu) return;
    const SInt16 item = ItemAt(where);
    if (item) FrameItem(item, RGBColor{0xFFFF, 0, 0});
    // The sides run top, left, bottom, right, giving a box 24 high and 150 wide at the click. A
    // click at v 40, h 100 gives 40, 100, 64, 250.
    Rect at{where.v, where.h, SInt16(where.v + 24), SInt16(where.h + 150)};
    // Starts at 0 so that a menu dismissed without a choice runs nothing in DoHypertextMenuChoice.
    SInt16 choice = 0;
    TrackWindowPopup(gHypertextWindowState.opened.window, &at, 0, &choice, menu);
    DisposeMenu(menu);
    // Redrawing the dialog removes the frame. The dialog is tested again because events handled
    // during the tracking could have closed the window.
    if (item && gHypertextWindowState.opened.dialog)
        UpdateMyDialogWindow(kReference, gHypertextWindowState.opened.dialog, 0);
    DoHypertextMenuChoice(choice);
}

} // namespace

namespace hypertext_window {

// Gives null when the window is closed, so callers that use the record must test it first.
MyControlItem* Item(SInt16 n) {
    return gHypertextWindowState.opened.dialog ? ControlFromItemNum(gHypertextWindowState.opened.dialog, n)
                                               : nullptr;
}

void SetTitle(SInt16 item, SInt16 textIndex) {
    if (!gHypertextWindowState.opened.dialog) return;
    Str255 text;
    GetOrvalisString(kProgramTexts, textIndex, text);
    SetMyControlTitle(kReference, gHypertextWindowState.opened.dialog, item, text);
}

// The parameter field into gHypertextWindowState.data.
void ReadParameter() {
    if (gHypertextWindowState.opened.dialog)
        gHypertextWindowState.data =
            GetNewTextHandleFromEditControl(gHypertextWindowState.data, kReference,
                                            gHypertextWindowState.opened.dialog, kHypertextParameterField);
}

void RedrawSamples() {
    for (SInt16 item : {kHypertextFirstSampleItem, kHypertextSecondSampleItem})
        if (MyControlItem* record = Item(item))
            DrawAMyDialogButton(kReference, gHypertextWindowState.opened.dialog, record, false, false);
}

// The range from the prompter's selection, its last character the end.
void TakePrompterSelection() {
    SInt32 start = 0, end = 0;
    if (ScrollWEHandle) WEGetSelection(&start, &end, 0, ScrollWEHandle);
    gHypertextWindowState.startPos = start;
    // Turns the selection's end into the last character: 10 to 15 becomes 10 to 14. A bare caret
    // at 10 has no last character and stays 10 to 10, which SelectInPrompter would show as one
    // character selected.
    gHypertextWindowState.endPos = end > start ? end - 1 : end;
    SetSampleToRange(gHypertextWindowState.startPos, gHypertextWindowState.endPos);
}

} // namespace hypertext_window

void HypertextWindowSetValues() {
    if (!gHypertextWindowState.opened.dialog) return;
    ShowNumber(kHypertextStartField, gHypertextWindowState.startPos);
    ShowNumber(kHypertextEndField, gHypertextWindowState.endPos);
    SetMyControlPopupChoice(kReference, gHypertextWindowState.opened.dialog, Item(kHypertextTypePopup),
                            SInt16(gHypertextWindowState.linkType));
    // Activation counts from 0 and the popup's items from 1, so activation 0 shows item 1.
    // MouseInHypertextWindow takes the 1 off again when it reads the choice.
    SetMyControlPopupChoice(kReference, gHypertextWindowState.opened.dialog, Item(kHypertextActivationPopup),
                            SInt16(gHypertextWindowState.activation + 1));
    ShowParameter();
    ConsistifyHypertextParameterPopup(1);
    RedrawSamples();
    SetHypertextNumAndCurrent();
    ConsistifyHypertextSaveButton();
}

SInt32 GetHypertextCurrentLinkType() {
    return gHypertextWindowState.linkType;
}

// The type is limited to 0 through kHyperLastType and kept even when the window is closed. Unlike
// a choice in the type popup, this leaves the parameter alone, which AddCommandLineLink needs
// since it puts its text in first.
void SetHypertextCurrentLinkType(SInt32 type) {
    gHypertextWindowState.linkType = UInt16(std::clamp<SInt32>(type, 0, kHyperLastType));
    if (gHypertextWindowState.opened.dialog)
        SetMyControlPopupChoice(kReference, gHypertextWindowState.opened.dialog, Item(kHypertextTypePopup),
                                SInt16(gHypertextWindowState.linkType));
}

void AddCommandLineLink(const char* text, SInt32 length) {
    if (!RegisteredWindowPtr(kHypertextWindowReference)) OpenHypertextWindow();
    if (AddHypertextText(text, length, 0))
        SetHypertextCurrentLinkType(kHyperMacroCommand);
    else
        SysBeep(10);
    // Needed although AddHypertextText has already refreshed the button, because the type was
    // changed after that.
    ConsistifyHypertextSaveButton();
}

bool AddHypertextText(const char* text, SInt32 length, SInt16 mode) {
    if (!gHypertextWindowState.opened.dialog || !text || length < 0) return false;
    SInt32 start = 0, end = 0, total = 0;
    GetMyControlEditPosition(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField,
                             &start, &end);
    char probe[2];
    SInt32 got = 1;
    // One character is asked for only because the call also reports the field's total length,
    // which decides between setting and replacing and gives the place to append.
    GetMyControlEditText(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField, 0, 1,
                         probe, &got, &total);
    if (mode == 0 || (mode == 2 && total == 0)) {
        SetMyControlEditText(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField, text,
                             length, kMyEditText);
    } else if (mode == 1) {
        // Appending replaces 0 characters at the end: in a field of 5 characters the text goes in
        // at 5.
        ReplaceMyControlEditText(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField,
                                 text, length, total, 0, kMyEditText);
    } else {
        // With characters 2 to 6 selected, 4 characters from 2 are replaced. A bare caret replaces
        // none, so the text is inserted there.
        ReplaceMyControlEditText(kReference, gHypertextWindowState.opened.dialog, kHypertextParameterField,
                                 text, length, start, end - start, kMyEditText);
    }
    // The stored parameter is read back from the field, so the two agree before the save button is
    // judged by it.
    ReadParameter();
    ConsistifyHypertextSaveButton();
    return true;
}

// The path that LocateFile found goes in, not the name as given, and it replaces only the field's
// selection. A closed window or empty name gives paramErr, and any failure to locate the file
// gives fnfErr.
OSErr CompleteGettingHypertextFile(const std::string& file) {
    if (!gHypertextWindowState.opened.dialog || file.empty()) return paramErr;
    std::string found;
    if (LocateFile(file, kOpenSearchSlots, found) != noErr) return fnfErr;
    if (!AddHypertextText(found.data(), SInt32(found.size()), 2)) {
        SysBeep(1);
        return paramErr;
    }
    return noErr;
}

void ExecuteHypertextFreeWheeling() {
    // The fade has to step before the returns below, since it runs whether or not a countdown is
    // active.
    StepDrawerFade();
    if (gHypertextWindowState.translucency.wait <= 0) return;
    if (--gHypertextWindowState.translucency.wait > 0) return;
    SetTitle(kHypertextTranslucentItem, kTranslucentTitle);
    ExternalSetMyControlChecked(kReference, gHypertextWindowState.opened.dialog, kHypertextTranslucentItem,
                                gHypertextWindowState.translucency.on);
}

void ExecuteHypertextWindowEditControl(SInt16 item) {
    switch (item) {
    case kHypertextStartField:
    case kHypertextEndField:
        if (!GetHypTextPos(item)) return;
        // The accepted number is written back, so the field shows the value stored and not the
        // characters typed.
        ShowNumber(item, item == kHypertextStartField ? gHypertextWindowState.startPos
                                                      : gHypertextWindowState.endPos);
        SetSampleToRange(gHypertextWindowState.startPos, gHypertextWindowState.endPos);
        RedrawSamples();
        // The mask is 127 without 1 and 2, that is 124: a link found at the new range brings its
        // type, activation and parameter, but neither the range just entered nor its styles.
        GetAndSetHypertextPosition(gHypertextWindowState.startPos, gHypertextWindowState.endPos,
                                   kHyperPartsAll & ~(kHyperPartRange | kHyperPartStyles));
        return;
    case kHypertextParameterField:
        ReadParameter();
        ConsistifyHypertextSaveButton();
        return;
    default:
        DoErrorMessageText("this hypertext edit control needs attention");
        return;
    }
}

// The result is true only when the contextual menu was shown; a handled click also gives false. An
// item of 0 means that the item is still to be found from the point and tracked, while any other
// item is acted on at once.
bool MouseInHypertextWindow(const EventRecord& event, MyDialogHandle dialog, Point point, SInt16 item) {
    if (!dialog || dialog != gHypertextWindowState.opened.dialog) return false;
    if (item == 0 && (event.modifiers & controlKey)) {
        ItemMenu(point);
        return true;
    }
    if (item == 0) {
        item = ItemAt(point);
        MyControlItem* record = Item(item);
        if (!record) return false;
        if (TrackAMyDialogButton(kReference, dialog, gHasfocus, &event, record, point) == 0) return false;
        // Tracking can let other events run, so the dialog is compared again before its items are
        // used.
        if (dialog != gHypertextWindowState.opened.dialog) return false;
    }
    switch (item) {
    case kHypertextCloseItem:
        CloseHypertextWindow(0);
        // Leaves at once, since the window just closed has no save button to refresh.
        return false;
    case kHypertextDrawerItem:
        // A drawer that is fading out does not count as shown, so a click during the fade turns it
        // back.
        if (HypertextDrawerShown())
            FadeOutHypertextDrawer();
        else
            OpenHypertextDrawerWindow();
        break;
    case kHypertextTranslucentItem:
        ClickTranslucent();
        break;
    case kHypertextStartField:
    case kHypertextEndField:
        GetHypTextPos(item);
        break;
    case kHypertextTypePopup: {
        // The earlier type is kept for comparison, so choosing the same type again does not empty
        // the parameter.
        const UInt16 was = gHypertextWindowState.linkType;
        if (const MyControlItem* record = Item(kHypertextTypePopup))
            gHypertextWindowState.linkType = UInt16(std::clamp<SInt32>(record->maximum, 0, kHyperLastType));
        // A parameter written for one kind means nothing to another ("800 600" is no style): the field
        // starts empty, which every kind takes as its own default.
        if (gHypertextWindowState.linkType != was) AddHypertextText("", 0, 0);
        ConsistifyHypertextParameterPopup(1);
        break;
    }
    case kHypertextActivationPopup:
        // The popup's choice is read from the record's maximum. Item 1 becomes activation 0, and a
        // value outside the range is brought to the nearest end.
        if (const MyControlItem* record = Item(kHypertextActivationPopup))
            gHypertextWindowState.activation =
                UInt16(std::clamp<SInt32>(record->maximum - 1, 0, kHyperOnOpen));
        break;
    case kHypertextEditParameterItem:
        EditParameterInDialog();
        break;
    case kHypertextSuggestionPopup:
        if (const MyControlItem* record = Item(kHypertextSuggestionPopup)) {
            MenuRef menu = GetMyControlPopupMenu(kReference, record);
            Str255 text;
            // Item 1 is the popup's resting choice and inserts nothing. The upper test keeps the
            // index within the menu before its text is fetched.
            if (menu && record->maximum > 1 && record->maximum <= CountMenuItems(menu)) {
                GetMenuItemText(menu, MenuItemIndex(record->maximum), text);
                if (!AddHypertextText(reinterpret_cast<const char*>(text + 1), text[0], 2)) SysBeep(1);
            }
            // Going back to item 1 lets the same suggestion be chosen twice in a row.
            SetMyControlPopupChoice(kReference, dialog, Item(kHypertextSuggestionPopup), 1);
        }
        break;
    case kHypertextSaveLinkItem: {
        // The range fields may hold numbers typed without Return, so they are read again here. The
        // old values show whether the sample and the prompter's selection need to follow.
        const SInt32 start = gHypertextWindowState.startPos, end = gHypertextWindowState.endPos;
        GetHypTextPos(kHypertextStartField);
        GetHypTextPos(kHypertextEndField);
        if (start != gHypertextWindowState.startPos || end != gHypertextWindowState.endPos) {
            SetSampleToRange(gHypertextWindowState.startPos, gHypertextWindowState.endPos);
            RedrawSamples();
            SelectInPrompter(gHypertextWindowState.startPos, gHypertextWindowState.endPos);
        }
        // Must come before the save, which stores the window's state and not the text in the
        // field.
        ReadParameter();
        if (SaveHypertextFromWindow()) RedrawPrompter();
        break;
    }
    case kHypertextDeleteItem:
        DeleteLinks();
        break;
    case kHypertextTakeSelectionItem:
        TakeSelectionAsRange();
        break;
    case kHypertextStylesItem:
        // The find-style window picks the two styles in its link-style mode; a second click closes it.
        ToggleFindStyleForHypertext();
        break;
    case kHypertextPreviousItem:
        // Stops at the first link without wrapping round, and does nothing when no link is
        // current.
        if (gHypertextWindowState.linkSelected > 0)
            SelectHypertext(gHypertextWindowState.linkSelected - 1, 1, kHyperPartsAll);
        break;
    case kHypertextNextItem:
        // With no link current the index is -1, so this goes to link 0. Among 5 links it stops at
        // index 4.
        if (gHypertextWindowState.linkSelected + 1 < gNumHypertext)
            SelectHypertext(gHypertextWindowState.linkSelected + 1, 1, kHyperPartsAll);
        break;
    case kHypertextFileItem:
        ChooseFile();
        break;
    case kHypertextTestItem:
        TestLink();
        break;
    case kHypertextShowAllItem:
        ShowAllLinks();
        break;
    default:
        break;
    }
    // The action may have closed the window, so the dialog is tested once more.
    if (gHypertextWindowState.opened.dialog) ConsistifyHypertextSaveButton();
    return false;
}

void KeyInHypertextWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                          const PlatformEvent& key) {
    switch (key.charCode) {
    case kReturnCharCode:
    case kEnterCharCode: {
        const SInt16 focus = GetMyControlKeyFocus(dialog);
        if (focus == kHypertextStartField || focus == kHypertextEndField ||
            focus == kHypertextParameterField) {
            // In these three fields Return carries out the field's action and is not passed on as
            // a character. With the focus elsewhere it goes through like any other key.
            ExecuteHypertextWindowEditControl(focus);
            return;
        }
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        return;
    }
    default:
        KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        // The parameter is read after each key so that the save button can follow the typing. The
        // range fields wait for Return, a click in them or the save button, as a half-typed number
        // is not yet a range.
        if (GetMyControlKeyFocus(dialog) == kHypertextParameterField) ReadParameter();
        ConsistifyHypertextParameterPopup(0);
        ConsistifyHypertextSaveButton();
        return;
    }
}

void DoHypertextMenuChoice(SInt16 choice) {
    if (choice != kHypertextRunMacroItem) return;
    // A file that is there but refused has been reported already.
    if (RunMacroByID(kHypertextPopupMacro) != fnfErr) return;
    Str255 name;
    GetOrvalisString(kStandardMacroNames, kHypertextPopupMacro, name);
    DoErrorMessageText("The macro \"" + std::string(PStringView(name)) + "\" is not in the macros folder.");
}

// Passing item 0 makes MouseInHypertextWindow find the item under the point and track it. Its
// result is not needed here.
void HypertextWindowClick(const PlatformEvent& event, Point point) {
    if (gHypertextWindowState.opened.dialog)
        MouseInHypertextWindow(ClickAsControlClick(event), gHypertextWindowState.opened.dialog, point, 0);
}
