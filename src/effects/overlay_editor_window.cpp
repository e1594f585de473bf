// The overlay editor window: opening and placing it, giving its items their kinds, showing the overlays
// and the current one in its controls, making the effect slot rows active, and closing it.
#include "effects/overlay_editor.h"

#include "controls/control_drawing.h"
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "controls/window_callbacks.h"
#include "effects/editor_lists.h"
#include "effects/editor_parts.h"
#include "effects/editor_translucency.h"
#include "effects/editor_window_place.h"
#include "effects/effect_keywords.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/overlay_design.h"
#include "effects/overlay_editor_state.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <string>

namespace {

// Fills the editor's dialog from the overlay records and passes edits on. SetUpOverlayWindow
// installs the callbacks, saves the item rectangles, sets the item kinds and fills in the values;
// later refreshes go through OverlaySetValues, whose bits choose the groups to show.
// HideShowOverlayControls greys the slot rows not in use and ends in OverlayWindowBiggerSmaller,
// which fits the window to its last item and redraws it. Typed and dragged values leave through
// ExecuteOverlayEditControl and OverlaySliderMoved. Everything here works on the dialog held in
// gOverlayEditorState and on the overlay at gCurrentOverlay.
constexpr WindowReference kRef = kOverlayWindowReference;
constexpr SInt16 kDefaultWidth = 220;
// The last colour row has no rule under it.
constexpr SInt16 kSeparators[] = {kOverlayPictureRuleItem,
                                  kOverlaySizeRuleItem,
                                  kOverlayShowRuleItem,
                                  kOverlayPlaceRuleItem,
                                  kOverlayArrowsRuleItem,
                                  kOverlayWithTextRuleItem,
                                  kOverlayAlignRuleItem,
                                  kOverlayScrollsRuleItem,
                                  kOverlayEffectRuleItem,
                                  kOverlaySlotRuleItem,
                                  kOverlaySlotRuleItem + kOverlaySlotRowItems,
                                  kOverlaySlotRuleItem + 2 * kOverlaySlotRowItems};

MyDialogRec* Dialog() {
    return gOverlayEditorState.opened.dialog;
}

MyControlItem* Item(SInt16 n) {
    return ControlFromItemNum(gOverlayEditorState.opened.dialog, n);
}

void SetKind(SInt16 n, UInt16 kind) {
    SetMyControlKind(kRef, Dialog(), n, kind, 0);
}

// A picture item keeps its picture number in value and the pressed one in maximum, so these fields
// are not a range here.
void SetPictures(SInt16 n, UInt16 kind, SInt32 picture, SInt32 pressed) {
    SetKind(n, kind);
    if (MyControlItem* r = Item(n)) {
        r->value = picture;
        r->maximum = pressed;
    }
}

void Popup(SInt16 n, SInt16 menu) {
    SetKind(n, kMyPopup);
    SetMyControlPopupMenu(kRef, Item(n), menu);
}

void ShowChoice(SInt16 n, SInt32 choice) {
    SetMyControlPopupChoice(kRef, Dialog(), Item(n), SInt16(choice));
}

void Check(SInt16 n, bool on) {
    ExternalSetMyControlChecked(kRef, Dialog(), n, on);
}

// An edit field shows the number unless the user is typing in it.
void ShowNumber(SInt16 n, SInt32 number) {
    if (gHasfocus != Item(n)) SetMyControlEditNum(kRef, Dialog(), n, number, kMyEditText);
}

// The colour travels in the number fields: red in value, green in maximum, blue in minimum.
// Nothing here asks for a redraw.
void ShowSwatch(SInt16 n, const RGBColor& color) {
    if (MyControlItem* r = Item(n)) {
        r->value = color.red;
        r->maximum = color.green;
        r->minimum = color.blue;
    }
}

// Each item gets its kind before the menu, values or pictures that belong to that kind.
void InitializeOverlayButtons() {
    MyDialogRec* d = Dialog();
    MyDialogLock lock(d);
    SetKind(kOverlayScrollKnifeItem, kMyKnifeSwitch);
    Popup(kOverlayCountItem, kOverlayListMenu);
    Popup(kOverlayEffectItem, kOverlayEffectMenu);
    SetKind(kOverlayListItem, kMyList);
    Popup(kOverlayLayerItem, kOverlayLayerMenu);
    Popup(kOverlayNumberItem, kOverlayNumberMenu);
    for (SInt16 slot = 0; slot < kOverlaySlotCount; ++slot) {
        // An item of a later row is the first row's item plus the row stride, so every row must
        // list its items in the same order.
        const SInt16 k = SInt16(kOverlaySlotRowItems * slot);
        SetKind(SInt16(kOverlaySlotAmountItem + k), kMySlider);
        const SInt32 value = 0, maximum = 100, minimum = 0;
        SetMyControlValues(kRef, d, Item(SInt16(kOverlaySlotAmountItem + k)), &value, &maximum, &minimum);
        SetPictures(SInt16(kOverlaySlotOffItem + k), kMyPictureButton, kOverlayRemovePicture,
                    kOverlayRemovePicture + 1);
        // Only the first three rows get an add button.
        if (slot < 3)
            SetPictures(SInt16(kOverlaySlotAddItem + k), kMyPictureButton, kOverlayAddPicture,
                        kOverlayAddPicture + 1);
        SetKind(SInt16(kOverlaySlotSwatchItem + k), kMyColorSwatch);
        ShowSwatch(SInt16(kOverlaySlotSwatchItem + k), RGBColor{65535, 65535, 65535});
        SetPictures(SInt16(kOverlaySlotPickItem + k), kMyPictureCheckBox, kOverlayDesignPicture,
                    kOverlayDesignPicture + 1);
    }
    // The arrow steps: up, left, down, right, as the arrow action reads them.
    SetPictures(kOverlayMoveUpItem, kMyPictureButton, kMoveUpPicture, kMoveUpPicture + 1);
    SetPictures(kOverlayMoveLeftItem, kMyPictureButton, kMoveLeftPicture, kMoveLeftPicture + 1);
    SetPictures(kOverlayMoveDownItem, kMyPictureButton, kMoveDownPicture, kMoveDownPicture + 1);
    SetPictures(kOverlayMoveRightItem, kMyPictureButton, kMoveRightPicture, kMoveRightPicture + 1);
    // The radio ids 1, 2 and 3 keep three groups apart: which overlays show, how the overlay is
    // placed, and its alignment. The loops need the items of a group to have consecutive numbers.
    for (SInt16 n = kOverlayShowAllItem; n <= kOverlayShowNoneItem; ++n)
        SetMyControlRadioid(kRef, Item(n), 1);
    for (SInt16 n : {kOverlayAtPositionItem, kOverlayWithTextItem})
        SetMyControlRadioid(kRef, Item(n), 2);
    for (SInt16 n = kOverlayAlignLeftItem; n <= kOverlayAlignFullItem; ++n)
        SetMyControlRadioid(kRef, Item(n), 3);
    for (SInt16 n : kSeparators) {
        SetKind(n, kMyColorBox);
        if (MyControlItem* r = Item(n)) r->value = r->maximum = r->minimum = 0xB000;
    }
    SetPictures(kOverlayDesignPosition, kMyPictureCheckBox, kOverlayDesignPicture, kOverlayDesignPicture + 1);
    SetPictures(kOverlayKeepProportionsItem, kMyPictureCheckBox, kOverlayLinkedPicture,
                kOverlayLinkedPicture + 1);
}

// The list takes its height for the count and what stands below it moves along; true when anything moved.
bool FitListToCount() {
    MyDialogRec* d = Dialog();
    // Until the window is set up there are no saved rectangles to lay out from, and nothing is
    // moved.
    if (gOverlayEditorState.listRects.size() < size_t(kOverlayLastItem)) return false;
    // The layout starts from the saved rectangles, not the present ones, so going from three
    // overlays to five and back ends where it began instead of adding up shifts.
    const std::vector<Rect> column = WithListHeight(gOverlayEditorState.listRects, kOverlayListItem,
                                                    EditorListHeight(gOverlayList.size()));
    bool moved = false;
    // Item numbers start at 1 and the column at 0, so item n is compared with entry n - 1. Items
    // already in place are skipped, which keeps the result false when the height did not change.
    for (SInt16 n = 1; n <= SInt16(column.size()); ++n) {
        const MyControlItem* r = Item(n);
        if (!r || EqualRect(&r->rect, &column[size_t(n - 1)])) continue;
        MoveMyControl(kRef, d, n, column[size_t(n - 1)], false, false);
        moved = true;
    }
    return moved;
}

void ShowList() {
    MyDialogRec* d = Dialog();
    // A list made anew at its new size scrolls to the top: the height comes before the rows.
    if (FitListToCount()) OverlayWindowBiggerSmaller();
    // The rows are removed and added again in the order of gOverlayList, so row i stands for
    // record i. The selection below depends on that.
    DeleteItemFromMyControlList(kRef, d, kOverlayListItem, 0, 0);
    for (const OverlayRec& r : gOverlayList) {
        Str255 row;
        SetPString(row, GetStringFromOverlay(r, true, true));
        AddItemToMyControlList(kRef, d, kOverlayListItem, row);
    }
    // Selecting waits until all rows are in.
    for (size_t i = 0; i < gOverlayList.size(); ++i)
        if (gOverlayList[i].selected) SelectMyControlList(kRef, d, kOverlayListItem, SInt16(i), true);
    // A negative current index means there is no current overlay to scroll to.
    if (gCurrentOverlay >= 0) MyControlListAutoScroll(kRef, d, kOverlayListItem);
    // The rebuild just done is the refresh this flag asks for.
    gOverlayEditorState.listAfterClick = false;
}

// The menu is cut or extended at its end, so its items keep reading 1, 2, 3 and so on. With five
// items and three overlays, item 5 goes first and then item 4. It stops at 999 items. Without an
// overlay both popups get choice 0.
void ShowNumberMenu(const OverlayRec* r) {
    if (MenuRef menu = GetMyControlPopupMenu(kRef, Item(kOverlayNumberItem))) {
        const UInt16 count = UInt16(std::min<size_t>(gOverlayList.size(), 999));
        while (CountMenuItems(menu) > count && CountMenuItems(menu) > 0)
            DeleteMenuItem(menu, CountMenuItems(menu));
        while (CountMenuItems(menu) < count) {
            Str255 number;
            SetPString(number, std::to_string(CountMenuItems(menu) + 1));
            AppendMenuItemText(menu, number);
        }
    }
    ShowChoice(kOverlayLayerItem, r ? r->layer : 0);
    ShowChoice(kOverlayNumberItem, r ? r->number : 0);
}

// Without an overlay each box is unchecked and each number is 0, apart from a field being typed
// in.
void ShowPlace(const OverlayRec* r) {
    Check(kOverlayAtPositionItem, r && r->positionKind == 0);
    Check(kOverlayWithTextItem, r && r->positionKind == 1);
    ShowNumber(kOverlayWidthItem, r ? r->pictureRect.right - r->pictureRect.left : 0);
    ShowNumber(kOverlayHeightItem, r ? r->pictureRect.bottom - r->pictureRect.top : 0);
    ShowNumber(kOverlayXItem, r ? r->x : 0);
    ShowNumber(kOverlayYItem, r ? r->y : 0);
    ShowNumber(kOverlayTextOffsetItem, r ? r->textOffset : 0);
    // The alignment is the item's distance from kOverlayAlignLeftItem, so the order of these items
    // must match the stored values.
    for (SInt16 n = kOverlayAlignLeftItem; n <= kOverlayAlignFullItem; ++n)
        Check(n, r && r->alignment == n - kOverlayAlignLeftItem);
    Check(kOverlayScrollsWithTextItem, r && r->scrollsWithText);
    // Only the value 1 checks this box.
    Check(kOverlayTextFlowsAroundItem, r && r->textFlowsAround == 1);
}

void ShowEffects(const OverlayRec* r) {
    MyDialogRec* d = Dialog();
    // Popup choices count from 1: effect 0 is choice 1, which leaves 0 for having no overlay.
    ShowChoice(kOverlayEffectItem, r ? r->effect + 1 : 0);
    for (SInt16 slot = 0; slot < kOverlaySlotCount; ++slot) {
        const SInt16 k = SInt16(kOverlaySlotRowItems * slot);
        const RGBColor color = r ? r->slots[slot].color : RGBColor{65535, 65535, 65535};
        ShowSwatch(SInt16(kOverlaySlotSwatchItem + k), color);
        // Without an overlay the fields show the full component, which no typed value can reach.
        const UInt16 parts[3] = {color.red, color.green, color.blue};
        // The red, green and blue fields must follow each other in the item list. A stored 65280
        // shows as 255, the reverse of SetOverlaySlotComponent.
        for (SInt16 c = 0; c < 3; ++c)
            ShowNumber(SInt16(kOverlaySlotRedItem + k + c), r ? parts[c] / 256 : 65535);
        const SInt32 percent = r ? r->slots[slot].percent : 0;
        ExternalSetMyControlValues(kRef, d, SInt16(kOverlaySlotAmountItem + k), &percent, nullptr, nullptr);
        SetMyControlTitleByNumber(kRef, d, SInt16(kOverlaySlotAmountTextItem + k), percent);
    }
    // ShowPlace shows the position as well; repeating it here brings it up to date when only bit
    // 128 is asked for, as HideShowOverlayControls does.
    ShowNumber(kOverlayXItem, r ? r->x : 0);
    ShowNumber(kOverlayYItem, r ? r->y : 0);
}

} // namespace

// Each bit of what refreshes one group, and bits can be added: 132 is 128 + 4, the effect rows and
// the list, while 255 is everything. A dialog other than the open one is ignored. The record may
// be null, which the helpers show as an empty state.
void OverlaySetValues(MyDialogRec* d, SInt16 what) {
    if (!d || d != gOverlayEditorState.opened.dialog) return;
    MyDialogLock lock(d);
    const OverlayRec* r = OverlayAt(gCurrentOverlay);
    if (what & 1) {
        Check(kOverlayTranslucentItem, gOverlayEditorState.translucency.on != 0);
        const SInt32 blade = gShow.mode == kScrollOnEditable ? kKnifeRight : kKnifeLeft;
        ExternalSetMyControlValues(kRef, d, kOverlayScrollKnifeItem, &blade, nullptr, nullptr);
    }
    if (what & 2) {
        // This menu only grows here, up to 999 items; items beyond the present count stay. The
        // number menu is cut back as well.
        if (MenuRef menu = GetMyControlPopupMenu(kRef, Item(kOverlayCountItem))) {
            while (CountMenuItems(menu) < gOverlayList.size() && CountMenuItems(menu) < 999) {
                Str255 number;
                SetPString(number, std::to_string(CountMenuItems(menu) + 1));
                AppendMenuItemText(menu, number);
            }
        }
        ShowChoice(kOverlayCountItem, SInt32(gOverlayList.size()));
    }
    if (what & 4) ShowList();
    // The order of the items must follow showWhat: 0 checks kOverlayShowAllItem and 1 the item
    // after it.
    if (what & 8)
        for (SInt16 n = kOverlayShowAllItem; n <= kOverlayShowNoneItem; ++n)
            Check(n, gOverlayEditorState.showWhat == n - kOverlayShowAllItem);
    if (what & 16) {
        // gOverlaySettingNow holds the number of the box whose setting is under way, so at most
        // one of these is checked, and none when it is 0.
        for (SInt16 n : {kOverlayDesignPosition, kOverlayDesignColor[0], kOverlayDesignColor[1],
                         kOverlayDesignColor[2], kOverlayDesignColor[3]})
            Check(n, gOverlaySettingNow == n);
        Check(kOverlaysOnItem, GetPref(gThePreferences, kPrefOverlaysOn) > 0);
        Check(kOverlayClearTextBoxItem, GetPref(gThePreferences, kPrefTextRectBackStyle) == 2);
        Check(kOverlayKeepProportionsItem, gOverlayEditorState.linked);
    }
    if (what & 32) ShowNumberMenu(r);
    if (what & 64) ShowPlace(r);
    if (what & 128) ShowEffects(r);
}

// May be called while the editor is closed: it does nothing unless both the window and the dialog
// are there.
void ExternalOverlaySetValues(SInt16 what) {
    if (!gOverlayEditorState.opened.window || !gOverlayEditorState.opened.dialog) return;
    OverlaySetValues(gOverlayEditorState.opened.dialog, what);
    // A change made in the prompter shows at once, not at the window's next update.
    QDFlushPortBuffer(GetWindowPort(gOverlayEditorState.opened.window), nullptr);
}

void HideShowOverlayControls() {
    MyDialogRec* d = Dialog();
    if (!d) return;
    // The first n rows stay active. With n = 2, rows 0 and 1 can be used and rows from 2 on are
    // greyed; with n = 0 the rule above the rows is greyed too.
    const SInt16 n = ActiveOverlaySlotRows(OverlayAt(gCurrentOverlay));
    const auto setRows = [&](bool all) {
        // The lock lasts for one pass over the rows, so it does not cover the redraw at the end.
        MyDialogLock lock(d);
        for (SInt16 k = 0; k < kOverlaySlotCount; ++k)
            for (SInt16 item = SInt16(kOverlaySlotOffItem + kOverlaySlotRowItems * k);
                 item <= kOverlaySlotPickItem + kOverlaySlotRowItems * k; ++item)
                SetMyControlInactive(kRef, d, item, !all && n <= k);
        SetMyControlInactive(kRef, d, kOverlaySlotRuleItem, !all && n < 1);
    };
    // An inactive field keeps its text: the rows show the current values before they are greyed.
    setRows(true);
    OverlaySetValues(d, 128);
    setRows(false);
    // Redraws the whole window even when its height stays the same, which brings the new row
    // states to the screen.
    OverlayWindowBiggerSmaller();
}

void ExternalHideShowOverlayControls() {
    if (gOverlayEditorState.opened.window && gOverlayEditorState.opened.dialog) HideShowOverlayControls();
}

// The height comes from the bottom of kOverlayLastItem plus 4, so that item must be the lowest: a
// bottom of 396 gives 400. If the item is not found, the height is 200.
void OverlayWindowBiggerSmaller() {
    MyDialogRec* d = Dialog();
    if (!gOverlayEditorState.opened.window || !d) return;
    const MyControlItem* last = Item(kOverlayLastItem);
    const SInt16 height = SInt16(last ? last->rect.bottom + 4 : 200);
    Rect content;
    GetWindowBounds(gOverlayEditorState.opened.window, kWindowContentRgn, &content);
    // Only the height is changed here, and the window is placed again only when it differs.
    if (content.bottom - content.top != height) {
        content.bottom = SInt16(content.top + height);
        const Rect placed = PlaceWindowInsideScreens(gOverlayEditorState.opened.window, content);
        // The dialog takes its size from the rectangle that placing returned, not the one asked
        // for. Rect lists top, left, bottom, right, so the height comes before the width.
        d->bounds = Rect{0, 0, SInt16(placed.bottom - placed.top), SInt16(placed.right - placed.left)};
    }
    // Erasing draws in the current port, so the editor's port is set for it and the caller's is
    // put back afterwards.
    const WindowReference saved = GetPortReference();
    SetPortByReference(kRef);
    Rect all = d->bounds;
    EraseRect(&all);
    InvalWindowRect(gOverlayEditorState.opened.window, &all);
    SetPortByReference(saved);
    UpdateMyDialogWindow(kRef, d, 0);
}

// ---- Opening and closing ----

namespace {

// Drops the result of ExecuteOverlayEditControl, which KeyInOverlayWindow does look at.
void CommitEditor(MyDialogHandle dialog, SInt16 item) {
    ExecuteOverlayEditControl(dialog, item);
}

void SliderMoved(SInt16 item, SInt32, double value, SInt16 arrowStep) {
    const MyControlItem* r = Item(item);
    if (!r) return;
    // The slider's own record goes into the calculation together with the arrow step, and the
    // result is cast to a whole number before it is passed on.
    OverlaySliderMoved(item, SInt32(SliderValueAfter(*r, value, arrowStep)));
}

} // namespace

void OpenOverlayWindow() {
    OpenToolWindow(kRef);
}

Rect OverlayWindowPlace(WindowPtr window) {
    return EditorWindowPlace(window, kPlaceOverlay, kDefaultWidth);
}

bool SetUpOverlayWindow(WindowPtr) {
    SetMyWindowCallbacks(kRef,
                         MyWindowCallbacks{KeyInEditorField, CommitEditor, nullptr, nullptr, SliderMoved});
    // Cleared first, so opening the window again does not append a second set. The rectangles must
    // be saved before the values are shown, because ShowList may already move items to fit the
    // list. FitListToCount reads entry n - 1 as item n, so the dialog's items must be in item
    // number order.
    gOverlayEditorState.listRects.clear();
    for (const MyControlItem& r : gOverlayEditorState.opened.dialog->items)
        gOverlayEditorState.listRects.push_back(r.rect);
    InitializeOverlayButtons();
    // All eight groups are filled in, after the kinds and menus they need have been set.
    OverlaySetValues(gOverlayEditorState.opened.dialog, 255);
    return true;
}

void OverlayWindowShown(WindowPtr) {
    HideShowOverlayControls();
}

// Put together anew on each call, so it carries the window and dialog that are open at that
// moment.
EditorTranslucency OverlayTranslucency() {
    return EditorTranslucency{kRef,
                              gOverlayEditorState.opened.window,
                              gOverlayEditorState.opened.dialog,
                              kOverlayTranslucentItem,
                              gOverlayEditorState.translucency.on,
                              gOverlayEditorState.translucency.wait,
                              gOverlayEditorState.translucency.hidden};
}

void ExecuteOverlayFreeWheeling() {
    StepEditorTranslucency(OverlayTranslucency());
}

void CloseOverlayWindow(SInt16 alreadyGone) {
    CloseToolWindow(kRef, alreadyGone != 0);
}

void TearDownOverlayWindow() {
    // The offer to hide goes with the window: opened again, the box reads as it is.
    gOverlayEditorState.translucency.wait = 0;
    // 0 matches no item, so no design box is checked when the window opens again.
    gOverlaySettingNow = 0;
    gPerformingOverlayDesign = false;
    // The keyword table is read again when it is needed next.
    if (gOverlayKeywords) {
        // The pointer is cleared after the handle is disposed of, so a second teardown cannot
        // dispose of it twice.
        DisposeHandle(gOverlayKeywords);
        gOverlayKeywords = nullptr;
    }
}

// A new size needs no work here: the height follows from the items in OverlayWindowBiggerSmaller.
void NewOverlayWindowSize(SInt16, SInt16) {}

void KeyInOverlayWindow(const EventRecord&, WindowReference reference, MyDialogRec* dialog,
                        const PlatformEvent& key) {
    // Return and Enter commit only when the focused field belongs to this dialog; gHasfocus is
    // tested first because its item number is read below. Otherwise they are handled like any
    // other key.
    if ((key.charCode == kReturnCharCode || key.charCode == kEnterCharCode) && gHasfocus &&
        gHasfocusDialog == dialog) {
        // A result of 0 hands the key on to the field as ordinary input.
        if (ExecuteOverlayEditControl(dialog, gHasfocus->itemNumber) == 0)
            KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
        // The list is rebuilt in either case, so its rows are made again from the records after
        // the edit.
        OverlaySetValues(dialog, 4);
        return;
    }
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}
