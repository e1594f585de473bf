// What a click on each item of the mandala editor does to the mandalas, the help pop-up of an item, and
// the commit of a typed field. Alt (or Shift, where the window manager takes Alt-clicks) applies a slider,
// check box or pop-up to every mandala.
#include "effects/mandala_editor.h"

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
#include "effects/mandala_design.h"
#include "effects/mandala_editor_layout.h"
#include "foundation/click_kinds.h"
#include "foundation/file_dialogs.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/open_purposes.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Turns clicks and typed entries in the mandala editor's window into changes to the mandala
// records. A click is resolved to an item number, optionally through the help pop-up, then
// tracked, and ItemClick hands that number to the first group that claims it: sliders, zoom
// buttons, sections, path items, the list items, and finally a switch. The handlers read the
// control's new state, write it into the addressed records and, where the display depends on it,
// refresh the controls and lay the window out again. The open dialog, the expanded section and the
// current mandala's index are shared globals, so each helper looks them up afresh and copes with
// there being no current mandala where that can happen.
constexpr WindowReference kRef = kSpirographWindowReference;
constexpr SInt16 kHelpMenu = kMandalaEditorHelpMenu, kHelpLines = kMandalaEditorHelpLines;

MyControlItem* Item(SInt16 n) {
    return ControlFromItemNum(gMandalaEditorState.opened.dialog, n);
}

MandalaRec* Current() {
    return SpiroRecord(gCurrentSpirograph);
}

// The records a click addresses: the current one, or every one.
std::vector<MandalaRec*> Addressed(bool all) {
    // The pointers lead into gSpirographData itself, so writes through them reach the real
    // records. Use them before anything adds, removes or moves records. Without `all` and without
    // a current mandala the result is empty, and the callers' loops then do nothing.
    std::vector<MandalaRec*> out;
    if (all) {
        for (MandalaRec& r : gSpirographData)
            out.push_back(&r);
    } else if (MandalaRec* r = Current()) {
        out.push_back(r);
    }
    return out;
}

// The layout has to come first, because the window is then sized to the column it produced.
void Refit() {
    HideShowSpirographControls();
    SpirographWindowBiggerSmaller();
}

// `what` is a sum of the bits listed at SpirographSetValues. For example, 36 is 32 + 4, the
// current mandala's values and the list, and 38 adds 2 for the count.
void Refresh(SInt16 what) {
    ExternalSpirographSetValues(what);
}

// Takes a slider index, not an item number; an index without a table entry changes nothing. The
// same number goes to SetSpirographValue in both its floating and its whole form.
void DoSpiroSliderClick(SInt16 index, SInt32 value, bool all) {
    const SpiroSlider* s = SpiroSliderAt(index);
    if (!s) return;
    for (MandalaRec* r : Addressed(all))
        SetSpirographValue(s->param, s->slot, true, double(value), value, r);
}

void DoSpiroCheckClick(SInt16 item, SInt16 param, SInt16 slot, bool all) {
    MyControlItem* record = Item(item);
    if (!record) return;
    // The box is switched once and its resulting state is written to every addressed record. With
    // `all`, mandalas that differed before therefore end up alike instead of each flipping its own
    // value.
    const SInt16 state = DoMyCheck(kRef, gMandalaEditorState.opened.dialog, record);
    for (MandalaRec* r : Addressed(all))
        SetSpirographValue(param, slot, true, state, state, r);
}

// The pop-up's chosen entry is read from the control's maximum, and a value below 1 counts as no
// choice. Records that already hold the choice are skipped, so choosing the same entry again
// causes no refresh. Pass `fit` when the parameter decides which rows are shown, as the path type
// does.
void DoSpiroPopupClick(SInt16 item, SInt16 param, SInt16 slot, bool all, bool fit) {
    const MyControlItem* record = Item(item);
    if (!record || record->maximum < 1) return;
    bool changed = false;
    for (MandalaRec* r : Addressed(all)) {
        if (GetSpirographLong(param, slot, r) == record->maximum) continue;
        SetSpirographValue(param, slot, true, double(record->maximum), record->maximum, r);
        changed = true;
    }
    if (!changed) return;
    Refresh(36);
    if (fit) Refit();
}

void DoSpiroPopupEndClick(SInt16 item, SInt16 slot, bool all, bool extra) {
    const MyControlItem* record = Item(item);
    const MandalaRec* current = Current();
    if (!record || !current) return;
    const SInt16 choice = SInt16(record->maximum);
    // The starting value is read before the loop, because the current record is itself among those
    // changed. With `all`, every record starts from this one value and so ends up with the same
    // result, whatever it held before.
    const SInt32 from = extra ? SInt32(current->paths[slot].endExtra) : current->paths[slot].endAction;
    bool any = false;
    for (MandalaRec* r : Addressed(all)) {
        const SInt32 start =
            all ? from : (extra ? SInt32(r->paths[slot].endExtra) : r->paths[slot].endAction);
        if (extra) {
            UInt32 value = 0;
            // A choice that sets nothing leaves the record alone, and if that holds for all of
            // them the method returns without marking the document changed.
            if (!SpiroEndExtraChoice(UInt32(start), choice, &value)) continue;
            r->paths[slot].endExtra = value;
        } else {
            SInt32 value = 0;
            if (!SpiroEndActionChoice(start, choice, &value)) continue;
            SetSpirographValue(kSpiroPathEndAction, slot, true, value, value, r);
        }
        any = true;
    }
    if (!any) return;
    // The end extra is stored straight into the record above, without SetSpirographValue, so the
    // loaded state is cleared and the document marked here.
    gSpirographsAsLoaded = false;
    MarkDocumentChanged();
    Refresh(36);
}

// The section's disclosure: one section open at a time.
void ToggleSection(SInt16 section) {
    // Clicking the open section stores 0, which means that none is open; clicking another one
    // replaces it. The keyword text is filled in last, once the layout has opened its section.
    gMandalaEditorState.expandedSection = gMandalaEditorState.expandedSection == section ? 0 : section;
    Refit();
    if (gMandalaEditorState.expandedSection == kSpiroTextSection) ExternalSetCurrentSpiroString();
}

// The numbers are renewed before the refresh so that the list shows the new ones. The layout
// follows because a different mandala may now be current, with path types that need other rows.
void RecordsChanged() {
    RenumberSpirographs();
    Refresh(38);
    Refit();
}

void UseAsBackground() {
    // The old scroll picture and matrix are disposed of before the kind changes, and the live
    // picture is filled only once the new kind is set.
    DisposeScrollPicture();
    DestroyTheMatrix();
    ChangePref(kPrefBackgroundKind, kPictureKindMandala);
    FillEmptyLivePictureRect(PrefChange::kCallerMarks); // the kind's change above marked the record
    // Without a registered prompter window the new background kind still stands; only this pass is
    // skipped. The size passed is the content size the window already has.
    if (RegisteredWindowPtr(kPrompterWindowReference)) {
        Rect content;
        GetWindowBounds(RegisteredWindowPtr(kPrompterWindowReference), kWindowContentRgn, &content);
        ShortNewScrollWindowSize(SInt16(content.right - content.left), SInt16(content.bottom - content.top));
    }
}

void OpenMandalaFile() {
    // Static storage keeps the type list valid even after this method has returned.
    static const OSType kText = FourCC("TEXT");
    gIdflag = kOpenSpiroPurpose;
    OpenFileDialog(0, 1, &kText, nullptr, kOpenSpiroPurpose, nullptr, nullptr, 0);
}

void AddMandala(ListAddition how) {
    if (how == ListAddition::kCopyOfCurrentAtEnd) {
        // This branch needs a current mandala. The record is copied by value because AddSpirograph
        // grows the very collection the original lives in, so a pointer to it might not survive
        // the addition.
        const MandalaRec copy = *Current();
        SpiroClearSelected();
        AddSpirograph(-1, &copy);
        return;
    }
    SpiroClearSelected();
    // Position -1 adds at the end; only kBeforeCurrent uses the current index. The null record
    // asks for a new mandala instead of a copy.
    AddSpirograph(how == ListAddition::kBeforeCurrent ? gCurrentSpirograph : -1, nullptr);
}

// The mandalas' list and the items that manage it, as the overlay editor has them.
constexpr ItemListEditor kMandalaList{
    .reference = kRef,
    .dialog = gMandalaEditorState.opened.dialog,
    .items = {.translucent = kSpiroTranslucentItem,
              .scrollKnife = kSpiroScrollKnifeItem,
              .clearTextBox = kSpiroClearTextBoxItem,
              .open = kSpiroOpenItem,
              .save = kSpiroSaveItem,
              .removeAll = kSpiroRemoveAllItem,
              .placeUp = kSpiroPlaceUpItem,
              .placeDown = kSpiroPlaceDownItem,
              .placeFirst = kSpiroPlaceFirstItem,
              .placeLast = kSpiroPlaceLastItem,
              .add = kSpiroNewItem,
              .insert = kSpiroInsertItem,
              .copy = kSpiroCopyItem,
              .remove = kSpiroRemoveItem,
              .count = kSpiroCountItem,
              .list = kSpiroListItem,
              .showFirst = kSpiroShowAllItem,
              .showLast = kSpiroShowCurrentItem},
    .current = gCurrentSpirograph,
    .showWhat = gMandalaEditorState.showWhat,
    .count = [] { return SInt32(gSpirographData.size()); },
    .hasCurrent = [] { return Current() != nullptr; },
    .translucency = SpiroTranslucency,
    .refresh = Refresh,
    .recordsChanged = RecordsChanged,
    .moved = [] { Refresh(36); },
    .selectionChanged =
        [] {
            // Another current mandala can have other path types, and so other rows in an open path
            // section, hence the new layout. Moving a mandala keeps the same one current, so
            // `moved` above does without it.
            Refresh(32);
            Refit();
        },
    .shownChanged = nullptr,
    .openFile = OpenMandalaFile,
    .saveFile = [] { DoSaveSpiroFile(8); },
    .removeAll = RemoveAllSpirographs,
    .moveCurrent = MoveCurrentSpirograph,
    .add = AddMandala,
    .removeCurrent = [] { RemoveSpirograph(gCurrentSpirograph); },
    .setCount = [](SInt32 count) { SetSpirographCount(count); },
    .setSelected =
        [](SInt32 index, bool selected) {
            // The index must be that of an existing record, since it is used without a range
            // check.
            SetSpirographValue(kSpiroSelected, 0, true, selected, selected, &gSpirographData[size_t(index)]);
        },
};

// A path slot's items: what slot 0's item number the click is on, and which slot.
bool InPathSlot(SInt16 item, SInt16* base, SInt16* slot) {
    // Subtracting a slot's offset must land in slot 0's range, from its label to its repeat zoom
    // button. For instance, kSpiroPathRepeatZoomItem + kSpiroPathItemOffset[1] gives base
    // kSpiroPathRepeatZoomItem and slot 1. The range includes labels, so true does not mean the
    // item has an action. On false, neither output is written.
    for (SInt16 s = 2; s >= 0; --s) {
        const SInt16 b = SInt16(item - kSpiroPathItemOffset[s]);
        if (b >= kSpiroPathLabelItem && b <= kSpiroPathRepeatZoomItem) {
            *base = b;
            *slot = s;
            return true;
        }
    }
    return false;
}

// One switch on slot 0's item numbers serves all three paths. Controls are still addressed by the
// real `item`; `base` only selects the action. False lets ItemClick try its remaining groups.
bool PathItemClick(SInt16 item, bool all) {
    SInt16 base = 0, slot = 0;
    if (!InPathSlot(item, &base, &slot)) return false;
    switch (base) {
    case kSpiroPathTypeItem:
        DoSpiroPopupClick(item, kSpiroPathType, slot, all, true);
        return true;
    case kSpiroPathLineStartItem:
        DoSpiroPopupClick(item, kSpiroLineAnchorSpot, slot, all, false);
        return true;
    case kSpiroPathCornerItem:
        DoSpiroPopupClick(item, kSpiroRectAnchorSpot, slot, all, false);
        return true;
    case kSpiroPathAddItem:
    case kSpiroPathInsertItem:
    case kSpiroPathSelectItem:
        // The choice is stored as the distance from the add item, so add itself is 0.
        // gSpiroSettingNow gets the full item number, which also tells the three paths apart.
        gMandalaEditorState.pathChoice[slot] = SInt16(base - kSpiroPathAddItem);
        DoMyRadio(kRef, gMandalaEditorState.opened.dialog, item);
        gSpiroSettingNow = item;
        Refresh(16);
        return true;
    case kSpiroPathDeleteItem:
        // Points are deleted from the current mandala only, even when `all` is set.
        DeleteSelectedSpirographPathPoints(gCurrentSpirograph, slot);
        Refresh(36);
        return true;
    case kSpiroPathEndItem:
        DoSpiroPopupEndClick(item, slot, all, false);
        return true;
    case kSpiroPathRestartsItem:
        DoSpiroPopupEndClick(item, slot, all, true);
        return true;
    default:
        return false;
    }
}

// The order of the tests matters: path sliders and their zoom buttons lie within the path slots'
// item range, and are taken here before PathItemClick sees them.
void ItemClick(SInt16 item, UInt16 modifiers) {
    const bool all = SpiroAppliesToAll(modifiers);
    const SInt32 count = SInt32(gSpirographData.size());
    if (const SInt16 index = SpiroSliderIndex(item); index >= 0) {
        if (const MyControlItem* r = Item(item)) DoSpiroSliderClick(index, r->value, all);
        return;
    }
    if (const SInt16 index = SpiroZoomButtonSlider(item); index >= 0) {
        const SpiroSlider* s = SpiroSliderAt(index);
        const MandalaRec* r = Current();
        // The zoom window is centred on the mandala's stored value, or on 0 when there is no
        // current mandala.
        const double value = !r         ? 0
                             : s->whole ? GetSpirographLong(s->param, s->slot, r)
                                        : GetSpirographDouble(s->param, s->slot, r);
        SInt32 maximum = 0, minimum = 0;
        DoZoomClick(true, index, value, &maximum, &minimum);
        if (MyControlItem* slider = Item(s->item)) {
            // Only the slider is brought into the new range; the mandala keeps its value. A slider
            // at 500 whose new range is 0 to 100 shows 100, and nothing is written to the record.
            const SInt32 shown = std::clamp<SInt32>(slider->value, minimum, maximum);
            SetMyControlValues(kRef, gMandalaEditorState.opened.dialog, slider, &shown, &maximum, &minimum);
        }
        Refresh(16);
        return;
    }
    if (SpiroIsSection(item)) return ToggleSection(item);
    if (PathItemClick(item, all)) return;
    if (ItemListClick(kMandalaList, item)) return;
    switch (item) {
    case kSpiroUseAsBackgroundItem:
        return UseAsBackground();
    case kSpiroRestartItem:
        for (MandalaRec* r : Addressed(all))
            ResetSpirographCurrents(r, -1, kResetAll);
        return;
    case kSpiroAnimateItem:
        return DoSpiroCheckClick(item, kSpiroAnimationAllowed, 0, all);
    case kSpiroShowAllItem:
    case kSpiroShowSelectedItem:
    case kSpiroShowCurrentItem:
        gMandalaEditorState.showWhat = SInt16(item - kSpiroShowAllItem);
        return Refresh(8);
    case kSpiroShapeItem:
        return DoSpiroPopupClick(item, kSpiroShape, 0, all, false);
    case kSpiroEvenSpaceItem:
        return DoSpiroCheckClick(item, kSpiroEvenSpace, 0, all);
    case kSpiroDotsItem:
        return DoSpiroCheckClick(item, kSpiroConnectPoints, 0, all);
    // kSpiroLinesItem belongs to the compact row that the layout shows while the colour section is
    // closed. Both items set the same parameter in slot 1, as do the paired line colour items
    // below.
    case kSpiroLinesItem:
    case kSpiroColorsLinesItem:
        return DoSpiroCheckClick(item, kSpiroConnectPoints, 1, all);
    case kSpiroPointColorItem:
        return DoSpiroPopupClick(item, kSpiroColorNumber, 0, all, false);
    case kSpiroLineColorItem:
    case kSpiroColorsLineColorItem:
        return DoSpiroPopupClick(item, kSpiroColorNumber, 1, all, false);
    case kSpiroPointAnyColorItem:
    case kSpiroLineAnyColorItem:
    case kSpiroColorsLineAnyColorItem: {
        const SInt16 slot = item == kSpiroPointAnyColorItem ? 0 : 1;
        // Goes by index instead of through Addressed because GetRandomSpiroColor wants the
        // record's position. It is called once for each record, so with `all` the mandalas do not
        // simply share one drawn colour.
        for (SInt32 i = 0; i < count; ++i) {
            if (!all && i != gCurrentSpirograph) continue;
            const SInt16 color = GetRandomSpiroColor(i, slot);
            SetSpirographValue(kSpiroColorNumber, slot, true, color, color, &gSpirographData[size_t(i)]);
        }
        return;
    }
    case kSpiroPointRuleItem:
    case kSpiroLineRuleItem:
        return DoSpiroPopupClick(item, kSpiroColorRule, item == kSpiroPointRuleItem ? 0 : 1, all, false);
    case kSpiroPointSetItem:
    case kSpiroLineSetItem:
        return DoSpiroPopupClick(item, kSpiroColorSet, item == kSpiroPointSetItem ? 0 : 1, all, false);
    case kSpiroPointWowItem:
    case kSpiroLineWowItem:
        return DoSpiroCheckClick(item, kSpiroColorWow, item == kSpiroPointWowItem ? 0 : 1, all);
    case kSpiroRadiiLinkedItem:
        return DoSpiroCheckClick(item, kSpiroRadiusLinked, 0, all);
    case kSpiroSkipLinkedItem:
        return DoSpiroCheckClick(item, kSpiroSkipLinked, 0, all);
    case kDesignCenterItem:
    case kDesignRadiusItem:
    case kDesignOffsetItem:
    case kDesignRotationItem:
        // Clicking the active design item again stores 0 and ends the setting; clicking another
        // one switches to it. The path point choices use the same variable, so only one setting is
        // active at a time.
        gSpiroSettingNow = gSpiroSettingNow == item ? SInt16(0) : item;
        return Refresh(16);
    default:
        return;
    }
}

// The item under a local point that takes clicks: a section by its whole header band.
SInt16 ItemAt(Point point) {
    MyDialogRec* d = gMandalaEditorState.opened.dialog;
    for (SInt16 n = 1; n <= kSpiroLastItem; ++n) {
        const MyControlItem* r = Item(n);
        // Hidden items must be skipped, because the layout leaves them a rectangle that may
        // overlap visible ones. Where hit areas overlap, the lowest item number wins.
        if (!r || (r->kind & (kMyKindHidden | kMyKindDisabled)) || (r->flags & kMyFlagInactive)) continue;
        Rect hit = SpiroIsSection(n) ? r->collapseRect : MyControlHitRect(d, r);
        if (PtInRect(point, &hit)) return n;
    }
    return 0;
}

// The item's help line in a small pop-up at the point, the item framed in red meanwhile; the item when
// the line was chosen, else 0.
SInt16 HelpPopup(SInt16 item, Point point) {
    // The item must have a control record, which holds for anything ItemAt returns. The negative
    // inset makes the frame one pixel larger on each side.
    Rect frame = Item(item)->collapseRect;
    InsetRect(&frame, -1, -1);
    return ItemHelpPopup({kRef, kHelpLines, kHelpMenu, gMandalaEditorState.opened}, item, point, &frame);
}

} // namespace

bool SpiroHelpClick(UInt16 modifiers) {
    return (modifiers & controlKey) != 0;
}

void MouseInSpirographWindow(const EventRecord* event, MyDialogRec* dialog, Point point, SInt16 item) {
    if (!dialog || dialog != gMandalaEditorState.opened.dialog || !gMandalaEditorState.opened.window) return;
    MyDialogLock lock(dialog);
    // Calls without an event take the modifier keys as they are held at this moment, so Alt works
    // for them as well.
    const UInt16 modifiers = event ? event->modifiers : GetCurrentKeyModifiers();
    SetPort(GetWindowPort(gMandalaEditorState.opened.window));
    if (item == 0 && SpiroHelpClick(modifiers)) {
        const SInt16 under = ItemAt(point);
        if (under == 0) return;
        // A chosen help line leaves `item` non-zero, so the block below is skipped and the action
        // runs without tracking. A dismissed pop-up ends the click.
        item = HelpPopup(under, point);
        if (item == 0) return;
    }
    if (item == 0) {
        item = ItemAt(point);
        if (item == 0) return;
        // Section headers act at once; other items act only if tracking reports success.
        if (!SpiroIsSection(item) && !TrackAMyDialogButton(kRef, dialog, gHasfocus, event, Item(item), point))
            return;
    }
    const UInt16 kind = Item(item) ? UInt16(Item(item)->kind & kMyKindMask) : 0;
    // The focus is taken from a field of this dialog before the action runs, since the action may
    // close the section the field stands in. It stays when the click is on the field itself or on
    // another edit field.
    if (gHasfocus && gHasfocusDialog == dialog && gHasfocus != Item(item) && kind != kMyEditText &&
        kind != kMyScrollingEditText)
        SetMyControlEditFocus(kRef, dialog, gHasfocus->itemNumber, false);
    ItemClick(item, modifiers);
}

SInt16 ExecuteSpirographEditControl(MyDialogRec* dialog, SInt16 item) {
    MandalaRec* r = Current();
    // With no dialog or no current mandala nothing is read, yet the result is 1.
    if (!r || !dialog) return 1;
    // A field listed here is read as a whole number from 0 to 32767 and written to slot 0 of its
    // parameter, in the current mandala only; Alt plays no part in typed values.
    const struct {
        SInt16 item, param;
        bool whole;
    } numbers[] = {
        {kSpiroXCenterField, kSpiroXCenter, false},       {kSpiroYCenterField, kSpiroYCenter, false},
        {kSpiroXRadiusField, kSpiroXRadius, false},       {kSpiroYRadiusField, kSpiroYRadius, false},
        {kSpiroOffsetXField, kSpiroOffsetXCenter, false}, {kSpiroOffsetYField, kSpiroOffsetYCenter, false},
        {kSpiroPointsField, kSpiroNumberPoints, true},    {kSpiroSkipField, kSpiroPointsSkipped, true}};
    if (item == kSpiroKeywordTextItem) {
        Handle text = GetNewTextHandleFromEditControl(nullptr, kRef, dialog, kSpiroKeywordTextItem);
        if (!text) return 1;
        // The handle is locked while its raw pointer is in use, so the block cannot move, and it
        // is disposed of here once the text has been taken over. The text can change the records,
        // so they are renumbered, refreshed and laid out again.
        HLock(text);
        SetSpirographFromText(*text, SInt32(GetHandleSize(text)), false);
        HUnlock(text);
        DisposeHandle(text);
        RenumberSpirographs();
        Refresh(38);
        Refit();
        return 1;
    }
    for (const auto& n : numbers) {
        if (n.item != item) continue;
        SInt32 number = 0;
        // An entry that cannot be read leaves the mandala's value as it was, but the field still
        // counts as handled.
        if (GetMyControlEditNum(kRef, dialog, item, 0, 32767, &number) == noErr)
            SetSpirographValue(n.param, 0, true, double(number), number, r);
        return 1;
    }
    if (item == kSpiroRotationField) {
        Fixed degrees = 0;
        if (GetMyControlEditFixed(kRef, dialog, item, 0, 32767, &degrees) == noErr) {
            // Typing 45.5 degrees stores 455. An entry of 400 passes the field's own limit, but
            // the conversion holds it at 3600.
            const SInt32 tenths = SpiroDegreesToTenths(degrees);
            SetSpirographValue(kSpiroStartRotation, 0, true, double(tenths), tenths, r);
        }
        return 1;
    }
    SpiroDebugMessage("this edit control needs attention");
    return 0;
}

void SpiroSliderMoved(SInt16 item, double value) {
    const SInt16 index = SpiroSliderIndex(item);
    if (index < 0) return;
    // The value is rounded to the nearest whole number, halves away from zero, so 12.5 becomes 13.
    // The modifier keys are read on each call, so pressing or releasing Alt during a drag changes
    // which mandalas follow from then on.
    DoSpiroSliderClick(index, SInt32(std::lround(value)), SpiroAppliesToAll(GetCurrentKeyModifiers()));
}

void SpirographWindowClick(const PlatformEvent& event, Point point) {
    if (!gMandalaEditorState.opened.dialog) return;
    EventRecord click = ClickAsControlClick(event);
    // Item 0 asks for the full path: finding the item under the point, the help pop-up and
    // tracking.
    MouseInSpirographWindow(&click, gMandalaEditorState.opened.dialog, point, 0);
}
