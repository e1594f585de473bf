// What a click on each item of the overlay editor does to the overlays, the help pop-up of an item, the
// commit of a typed field and the percentage sliders.
#include "effects/overlay_editor.h"

#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "effects/editor_parts.h"
#include "effects/editor_translucency.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/item_list_editor.h"
#include "effects/mandalas.h"
#include "effects/overlay_design.h"
#include "effects/overlay_editor_state.h"
#include "foundation/click_kinds.h"
#include "foundation/color_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/open_purposes.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Turns an editor item number into a change of the current overlay and then brings the controls
// and the prompter up to date. A click enters through MouseInOverlayWindow, which finds and tracks
// the item and hands it to ItemClick; that tries the colour rows first, then the shared list
// editor, then the items peculiar to overlays. Typed numbers and slider movements have their own
// entries, ExecuteOverlayEditControl and OverlaySliderMoved. They all work on gOverlayList,
// gCurrentOverlay and gOverlayEditorState, so the record is looked up afresh by index for each
// action. Refresh masks are sums of the bits listed at OverlaySetValues.
constexpr WindowReference kRef = kOverlayWindowReference;
constexpr SInt16 kHelpMenu = kOverlayEditorHelpMenu, kHelpLines = kOverlayEditorHelpLines;

MyControlItem* Item(SInt16 n) {
    return ControlFromItemNum(gOverlayEditorState.opened.dialog, n);
}

OverlayRec* Current() {
    return OverlayAt(gCurrentOverlay);
}

void Refresh(SInt16 what) {
    ExternalOverlaySetValues(what);
}

// The overlays were added, removed, moved or counted anew.
void RecordsChanged(SInt16 what) {
    // Numbers are renewed before the controls are refreshed, so that the refresh shows the new
    // ones. The table below passes 230 (128 + 64 + 32 + 4 + 2) when overlays come or go, and 36
    // (32 + 4) when one only changes place, since the count and the current overlay's settings
    // then stay as they were.
    RenumberOverlays();
    Refresh(what);
    HideShowOverlayControls();
    ResetScreenIfScrolling();
}

void OpenDialogFor(SInt16 purpose, SInt16 typeCount, const OSType* types) {
    // The purpose goes both into gIdflag and into the dialog call; keep the two equal.
    gIdflag = purpose;
    OpenFileDialog(0, typeCount, types, nullptr, purpose, nullptr, nullptr, 0);
}

void SwitchOverlays() {
    const bool on = DoMyCheck(kRef, gOverlayEditorState.opened.dialog, Item(kOverlaysOnItem)) != 0;
    ChangePref(kPrefOverlaysOn, on ? 1 : 0);
    ResetScreenIfScrolling();
}

// An overlay the user adds is meant to be seen: overlays are turned on with it, as opening a file of them
// does, and the editor's check box shows it.
void ShowAddedOverlays() {
    // Does nothing when overlays are on already, so neither the preference nor the check box is
    // touched again.
    if (GetPref(gThePreferences, kPrefOverlaysOn)) return;
    ChangePref(kPrefOverlaysOn, 1);
    ExternalSetMyControlChecked(kRef, gOverlayEditorState.opened.dialog, kOverlaysOnItem, true);
}

// A pop-up's new choice for a field of the current overlay, when it differs.
void PopupField(SInt16 item, OverlayParam id, SInt16 code) {
    // A pop-up's choice is read from the control's maximum, counted from 1; below 1 means nothing
    // is chosen. Choosing the value the record already holds stops here, which spares a needless
    // change. The field stores the menu number itself, unlike the effect pop-up, which subtracts
    // 1.
    const MyControlItem* r = Item(item);
    OverlayRec* record = Current();
    if (!r || !record || r->maximum < 1 || GetOverlayValue(id, 0, record) == r->maximum) return;
    SetOverlayValue(id, 0, code, r->maximum, record);
}

// The record is checked before DoMyCheck, so without a current overlay the box does not change
// either. The state DoMyCheck returns is what gets stored.
void CheckField(SInt16 item, OverlayParam id) {
    OverlayRec* record = Current();
    if (!record) return;
    const SInt16 state = DoMyCheck(kRef, gOverlayEditorState.opened.dialog, Item(item));
    SetOverlayValue(id, 0, 68, state, record);
}

// Sets the chosen radio button first and then stores the value the caller worked out from the
// item; without a current overlay neither happens.
void RadioField(SInt16 item, OverlayParam id, SInt32 value) {
    OverlayRec* record = Current();
    if (!record) return;
    DoMyRadio(kRef, gOverlayEditorState.opened.dialog, item);
    SetOverlayValue(id, 0, 68, value, record);
}

void OpenOverlayFile() {
    // Static, so the pointer handed to the file dialog stays valid after this function returns.
    static const OSType kText = FourCC("TEXT");
    OpenDialogFor(kOpenOverlayFilePurpose, 1, &kText);
}

void AddOverlayTo(ListAddition how) {
    // Needs a current overlay: Current() is dereferenced unchecked. The record is copied by value
    // before the selection is cleared and the list grows, so AddOverlay never reads from a place
    // in the list it is changing.
    if (how == ListAddition::kCopyOfCurrentAtEnd) {
        const OverlayRec copy = *Current();
        OverlayClearSelected();
        AddOverlay(SInt32(gOverlayList.size()), &copy);
    } else {
        OverlayClearSelected();
        // Inserting passes the current index, so the new overlay takes that place; otherwise the
        // list's size is passed, which appends.
        AddOverlay(how == ListAddition::kBeforeCurrent ? gCurrentOverlay : SInt32(gOverlayList.size()),
                   nullptr);
    }
    ShowAddedOverlays();
}

// The overlays' list and the items that manage it, as the mandala editor has them; a change the prompter
// shows is redrawn at once while it scrolls.
constexpr ItemListEditor kOverlayList{
    .reference = kRef,
    .dialog = gOverlayEditorState.opened.dialog,
    .items = {.translucent = kOverlayTranslucentItem,
              .scrollKnife = kOverlayScrollKnifeItem,
              .clearTextBox = kOverlayClearTextBoxItem,
              .open = kOverlayOpenItem,
              .save = kOverlaySaveItem,
              .removeAll = kOverlayRemoveAllItem,
              .placeUp = kOverlayPlaceUpItem,
              .placeDown = kOverlayPlaceDownItem,
              .placeFirst = kOverlayPlaceFirstItem,
              .placeLast = kOverlayPlaceLastItem,
              .add = kOverlayNewItem,
              .insert = kOverlayInsertItem,
              .copy = kOverlayCopyItem,
              .remove = kOverlayRemoveItem,
              .count = kOverlayCountItem,
              .list = kOverlayListItem,
              .showFirst = kOverlayShowAllItem,
              .showLast = kOverlayShowNoneItem},
    .current = gCurrentOverlay,
    .showWhat = gOverlayEditorState.showWhat,
    .count = [] { return SInt32(gOverlayList.size()); },
    .hasCurrent = [] { return Current() != nullptr; },
    .translucency = OverlayTranslucency,
    .refresh = Refresh,
    .recordsChanged = [] { RecordsChanged(230); },
    .moved = [] { RecordsChanged(36); },
    .selectionChanged =
        [] {
            // 224 is 128 + 64 + 32: effects, place, and layer and number, the parts that show the
            // current overlay. The list's own bit, 4, is not among them.
            Refresh(224);
            HideShowOverlayControls();
            ResetScreenIfScrolling();
        },
    .shownChanged = ResetScreenIfScrolling,
    .openFile = OpenOverlayFile,
    .saveFile = [] { DoSaveOverlayFile(9); },
    .removeAll = RemoveAllOverlays,
    .moveCurrent = MoveCurrentOverlay,
    .add = AddOverlayTo,
    .removeCurrent = [] { RemoveOverlay(gCurrentOverlay); },
    .setCount = SetOverlayCount,
    .setSelected =
        [](SInt32 index, bool selected) {
            // The index is used unchecked, so it must lie inside gOverlayList.
            SetOverlayValue(kOvSelected, 0, 0, selected, &gOverlayList[size_t(index)]);
        },
};

void ToggleSetting(SInt16 item) {
    // The setting is the item number itself, and a second click on the same item puts it back to
    // 0. PerformOverlayMouseClick compares it with the design items to decide whether a click in
    // the prompter places the overlay or picks a slot's colour. With one variable for all of them,
    // turning one on turns the previous one off.
    gOverlaySettingNow = gOverlaySettingNow == item ? SInt16(0) : item;
    Refresh(16);
}

// The effect slot row buttons: turn slots off from one on, or turn the next one on.
void SlotButton(SInt16 slot, bool add) {
    OverlayRec* record = Current();
    if (!record) return;
    if (add) {
        // Turns on only the slot directly after this row, and only if it exists and is off, so
        // slots are filled in order.
        if (slot + 1 < kOverlaySlotCount && !record->slots[slot + 1].active)
            SetOverlayValue(kOvSlotActive, SInt16(slot + 1), 0, 1, record);
    } else {
        // Later slots go off together with this one, because ActiveOverlaySlotRows counts active
        // slots from slot 0 and a gap would hide the rows behind it. Turning off slot 1 leaves
        // slot 0 alone active.
        for (SInt16 s = slot; s < kOverlaySlotCount; ++s)
            SetOverlayValue(kOvSlotActive, s, 0, 0, record);
        // With slot 0 off no slot is left, so the effect falls back to 1, one of the two that use
        // no slots.
        if (slot == 0) SetOverlayValue(kOvEffect, 0, 0, 1, record);
    }
    Refresh(132);
    HideShowOverlayControls();
    ResetScreenIfScrolling();
}

void SwatchClick(SInt16 slot) {
    OverlayRec* record = Current();
    if (!record) return;
    // The dialog edits a copy, so cancelling leaves the slot's colour as it was.
    RGBColor color = record->slots[slot].color;
    if (!GetColorDialog(0, &color)) return;
    SetOverlaySlotColor(record, slot, color);
    Refresh(132);
    ResetScreenIfScrolling();
}

bool SlotRowClick(SInt16 item) {
    if (item < kOverlaySlotOffItem || item > kOverlayLastSlotPickItem) return false;
    // Rows are ten items apart, so the division gives the slot and the remainder names the
    // matching item of the first row. An item 23 past kOverlaySlotOffItem gives slot 2 and the
    // base item 3 past it. This holds only while the four rows keep the same layout.
    const SInt16 slot = SInt16((item - kOverlaySlotOffItem) / kOverlaySlotRowItems),
                 base = SInt16((item - kOverlaySlotOffItem) % kOverlaySlotRowItems + kOverlaySlotOffItem);
    switch (base) {
    case kOverlaySlotOffItem:
        SlotButton(slot, false);
        return true;
    case kOverlaySlotAddItem:
        // The last row has no slot after it; its click still counts as handled.
        if (slot < 3) SlotButton(slot, true);
        return true;
    case kOverlaySlotSwatchItem:
        SwatchClick(slot);
        return true;
    case kOverlaySlotAmountItem:
        // The slider's value is already in the control by now, so it is passed on by the same path
        // as a movement.
        if (const MyControlItem* r = Item(item)) OverlaySliderMoved(item, r->value);
        return true;
    case kOverlaySlotPickItem:
        ToggleSetting(item);
        return true;
    default:
        // Clicks on the row's typed fields are taken here without any action, as their values
        // arrive through ExecuteOverlayEditControl. Other items in the range go on to the list
        // editor and the switch in ItemClick.
        return base >= kOverlaySlotRedItem && base <= kOverlaySlotAmountTextItem;
    }
}

void ItemClick(SInt16 item) {
    // The order matters: whichever handler returns true ends the click, and the switch below sees
    // only what both declined.
    if (SlotRowClick(item)) return;
    OverlayRec* record = Current();
    if (ItemListClick(kOverlayList, item)) return;
    switch (item) {
    case kOverlaysOnItem:
        return SwitchOverlays();
    case kOverlayPictureItem:
        if (record) {
            gIdflag = kOpenOverlayPicturePurpose;
            OpenFileDialog(0, 0, nullptr, nullptr, kOpenOverlayPicturePurpose, nullptr, nullptr, 0);
        }
        return;
    case kOverlayKeepProportionsItem:
        gOverlayEditorState.linked =
            DoMyCheck(kRef, gOverlayEditorState.opened.dialog, Item(kOverlayKeepProportionsItem)) != 0;
        return;
    case kOverlayReloadItem:
        if (record) SetOverlayValue(kOvReloadPicture, 0, 64, 0, nullptr);
        return;
    case kOverlayLayerItem:
        return PopupField(kOverlayLayerItem, kOvLayer, 36);
    case kOverlayNumberItem:
        // The pop-up's entry is an overlay number from 1. The list is renumbered and redrawn only
        // if a swap took place.
        if (const MyControlItem* r = Item(kOverlayNumberItem); r && SwapCurrentOverlayWith(r->maximum))
            RecordsChanged(36);
        return;
    case kOverlayAtPositionItem:
    case kOverlayWithTextItem:
        // PlaceOverlay reads 0 as the record's own x and y, and 1 as the place of the character at
        // textOffset.
        return RadioField(item, kOvPositionKind, item == kOverlayAtPositionItem ? 0 : 1);
    case kOverlayDesignPosition:
        return ToggleSetting(item);
    case kOverlayAlignLeftItem:
    case kOverlayAlignCentreItem:
    case kOverlayAlignRightItem:
    case kOverlayAlignFullItem:
        // The four items must be numbered in a row, in the order PlaceOverlay reads alignment: 0
        // left, 1 centred, 2 at the right edge, 3 at the record's own horizontal place.
        return RadioField(item, kOvAlignment, item - kOverlayAlignLeftItem);
    case kOverlayScrollsWithTextItem:
        return CheckField(kOverlayScrollsWithTextItem, kOvScrollsWithText);
    case kOverlayTextFlowsAroundItem:
        return CheckField(kOverlayTextFlowsAroundItem, kOvTextFlowsAround);
    case kOverlayFlowNowItem:
        SetOverlayValue(kOvRestartScroll, 0, 0, 0, nullptr);
        return;
    case kOverlayEffectItem:
        if (const MyControlItem* r = Item(kOverlayEffectItem); r && record && r->maximum >= 1) {
            // Menu entries count from 1 and effects from 0: the third entry gives effect 2, which
            // makes slot 0 active when none is. The rows are then shown or hidden to match.
            ChooseOverlayEffect(record, r->maximum - 1);
            HideShowOverlayControls();
        }
        return;
    default:
        return;
    }
}

// The item under a local point that takes clicks.
SInt16 ItemAt(Point point) {
    // Items are tried in number order and the first hit wins where rectangles overlap. Hidden,
    // disabled and inactive items are passed over, and 0 means no item.
    for (SInt16 n = 1; n <= kOverlayLastItem; ++n) {
        const MyControlItem* r = Item(n);
        if (!r || (r->kind & (kMyKindHidden | kMyKindDisabled)) || (r->flags & kMyFlagInactive)) continue;
        Rect hit = MyControlHitRect(gOverlayEditorState.opened.dialog, r);
        if (PtInRect(point, &hit)) return n;
    }
    return 0;
}

// The item's help line in a small pop-up at the point; the item when the line was chosen, else 0.
SInt16 HelpPopup(SInt16 item, Point point) {
    return ItemHelpPopup({kRef, kHelpLines, kHelpMenu, gOverlayEditorState.opened}, item, point, nullptr);
}

// The field's text as a whole number (a fraction cut off); false when it holds none.
bool ReadFieldNumber(MyDialogRec* dialog, SInt16 item, SInt32* number) {
    char buffer[64];
    SInt32 length = SInt32(sizeof buffer), total = 0;
    if (GetMyControlEditText(kRef, dialog, item, 0, 32767, buffer, &length, &total) != noErr) return false;
    // The length is clamped to the buffer, so a longer reported length cannot read past it.
    std::string text(buffer, size_t(std::clamp<SInt32>(length, 0, SInt32(sizeof buffer))));
    // Cutting at the point comes first: " +12.7 " becomes " +12", then "12". ".5" leaves nothing
    // and is refused, while "-0.5" leaves "-0" and reads as 0.
    text = text.substr(0, text.find('.'));
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    text = text.substr(first, last - first + 1);
    // from_chars accepts neither leading blanks nor a plus sign, hence the trimming above and this
    // step.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value at 0, so the sign in the text picks the limit. A number
    // that fits 64 bits but not 32, such as 3000000000, is brought to 2147483647 by the clamp
    // further down.
    if (error == std::errc::result_out_of_range) {
        value = text[0] == '-' ? -2147483647LL - 1 : 2147483647LL;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    *number = SInt32(std::clamp<long long>(value, -2147483647LL - 1, 2147483647LL));
    return true;
}

} // namespace

void MouseInOverlayWindow(const EventRecord* event, MyDialogRec* dialog, Point point, SInt16 item) {
    // Only the open editor's own dialog is served; a call for any other does nothing.
    if (!dialog || dialog != gOverlayEditorState.opened.dialog || !gOverlayEditorState.opened.window) return;
    MyDialogLock lock(dialog);
    const UInt16 modifiers = event ? event->modifiers : GetCurrentKeyModifiers();
    SetPort(GetWindowPort(gOverlayEditorState.opened.window));
    // With the control key held, the click opens the item's help instead. If its line is chosen,
    // item becomes non-zero, so the tracking below is skipped and the action runs at once.
    if (item == 0 && (modifiers & controlKey)) {
        const SInt16 under = ItemAt(point);
        if (under == 0) return;
        item = HelpPopup(under, point);
        if (item == 0) return;
    }
    if (item == 0) {
        item = ItemAt(point);
        if (item == 0) return;
        // Tracking that ends without a hit leaves everything unchanged.
        if (!TrackAMyDialogButton(kRef, dialog, gHasfocus, event, Item(item), point)) return;
    }
    if (item > kOverlayLastItem) return;
    const UInt16 kind = Item(item) ? UInt16(Item(item)->kind & kMyKindMask) : 0;
    // Focus is taken from the active field before the action runs, unless the click is on that
    // field or on another edit field.
    if (gHasfocus && gHasfocusDialog == dialog && gHasfocus != Item(item) && kind != kMyEditText)
        SetMyControlEditFocus(kRef, dialog, gHasfocus->itemNumber, false);
    ItemClick(item);
    // ExecuteOverlayEditControl refreshes without the list bit and sets this flag instead; the
    // list is brought up to date here, after the click's own action.
    if (gOverlayEditorState.listAfterClick) Refresh(4);
}

SInt16 ExecuteOverlayEditControl(MyDialogRec* dialog, SInt16 item) {
    OverlayRec* r = Current();
    if (!r || !dialog) return 1;
    SInt32 number = 0;
    // 0 tells the caller that the text could not be read, and the record stays untouched.
    if (!ReadFieldNumber(dialog, item, &number)) return 0;
    switch (item) {
    case kOverlayWidthItem:
    case kOverlayHeightItem:
        // A size below 1 is refused, which also counts as not read.
        if (!CommitOverlaySize(r, item == kOverlayWidthItem, number, gOverlayEditorState.linked)) return 0;
        Refresh(64);
        ResetScreenIfScrolling();
        break;
    case kOverlayXItem:
        SetOverlayValue(kOvX, 0, 64, number, r);
        break;
    case kOverlayYItem:
        SetOverlayValue(kOvY, 0, 64, number, r);
        break;
    case kOverlayTextOffsetItem:
        // The 1 is also what a placing click and the left and right steps pass for this field; the
        // up and down steps pass 0 and keep to the record's columnOffset.
        SetOverlayValue(kOvTextOffset, 1, 64, number, r);
        break;
    default:
        const SInt16 inRow =
            SInt16((item - kOverlaySlotOffItem) % kOverlaySlotRowItems + kOverlaySlotOffItem);
        // The outer range runs across whole rows, buttons and sliders included, so the position
        // within the row must also lie between red and blue. The distance from red is the
        // component: 0 red, 1 green, 2 blue.
        if (item >= kOverlaySlotRedItem && item <= kOverlayLastSlotBlueItem && inRow >= kOverlaySlotRedItem &&
            inRow <= kOverlaySlotBlueItem) {
            SetOverlaySlotComponent(r, SInt16((item - kOverlaySlotOffItem) / kOverlaySlotRowItems),
                                    SInt16(inRow - kOverlaySlotRedItem), number);
            Refresh(128);
            ResetScreenIfScrolling();
            break;
        }
        SpiroDebugMessage("this overlay edit control needs attention");
        return 0;
    }
    gOverlayEditorState.listAfterClick = true;
    return 1;
}

void OverlaySliderMoved(SInt16 item, SInt32 value) {
    OverlayRec* r = Current();
    // Only the sliders pass: they lie ten items apart, so the distance from the first must be a
    // multiple of ten. The slider 20 items on belongs to slot 2.
    if (!r || item < kOverlaySlotAmountItem || item > kOverlayLastSlotAmountItem ||
        (item - kOverlaySlotAmountItem) % kOverlaySlotRowItems != 0)
        return;
    SetOverlayValue(kOvSlotPercent, SInt16((item - kOverlaySlotAmountItem) / kOverlaySlotRowItems), 132,
                    value, r);
}

void OverlayWindowClick(const PlatformEvent& event, Point point) {
    if (!gOverlayEditorState.opened.dialog) return;
    // Item 0 is passed on, so the item is found from the point and the press is tracked.
    EventRecord click = ClickAsControlClick(event);
    MouseInOverlayWindow(&click, gOverlayEditorState.opened.dialog, point, 0);
}
