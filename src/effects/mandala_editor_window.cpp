// The mandala editor window: opening and placing it, giving its items their kinds, laying out its
// column for the open section, fitting the window to it, and showing the current mandala in its controls.
#include "effects/mandala_editor.h"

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
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/mandala_design.h"
#include "effects/mandala_editor_layout.h"
#include "foundation/number_text.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "foundation/window_placement.h"
#include "foundation/window_references.h"
#include "platform/events.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/windows.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "session/tool_window_opening.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Set-up turns the dialog's plain items into sliders, pop-ups and picture buttons, after keeping a
// copy of their original rectangles. From that copy HideShowSpirographControls places the column
// for the open section and path types, and SpirographWindowBiggerSmaller then fits the window to
// its last item. SpirographSetValues carries the current record into the controls, with a bit mask
// choosing which groups to refresh. Edits travel the other way through the window callbacks, to
// SpiroSliderMoved and ExecuteSpirographEditControl. The functions share gMandalaEditorState,
// whose opened dialog is null while the window is closed.
constexpr WindowReference kRef = kSpirographWindowReference;
constexpr SInt16 kDefaultWidth = 220;

MyDialogRec* Dialog() {
    return gMandalaEditorState.opened.dialog;
}

MyControlItem* Item(SInt16 n) {
    return ControlFromItemNum(gMandalaEditorState.opened.dialog, n);
}

void SetKind(SInt16 n, UInt16 kind, SInt32 extra = 0) {
    SetMyControlKind(kRef, Dialog(), n, kind, extra);
}

// The two picture numbers travel in the item's value and maximum fields. The zoom buttons use the
// second one differently and pass 4 there.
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

void SetTitleText(SInt16 n, const std::string& text) {
    Str255 title;
    SetPString(title, text);
    SetMyControlTitle(kRef, Dialog(), n, title);
}

std::string NumberText(double value) {
    Str255 text;
    DoubleToNum(value, text, true);
    return std::string(PStringView(text));
}

std::string TenthsText(double value) {
    Str255 text;
    // The cast drops any fraction of a tenth before the text is made.
    d_to_a(SInt32(value), 0, text);
    return std::string(PStringView(text));
}

std::string ProgramText(SInt16 item) {
    Str255 text;
    GetOrvalisString(kProgramTexts, item, text);
    return std::string(PStringView(text));
}

// ---- Colour pop-ups: each colour's name drawn in its colour ----

SInt16 MenuSlot(MenuRef menu) {
    // The menu is recognised by its handle. Both line colour pop-ups stand for slot 1, since they
    // show the same line colour in two sections; any other menu gives -1.
    for (SInt16 n : {kSpiroPointColorItem, kSpiroLineColorItem, kSpiroColorsLineColorItem})
        if (const MyControlItem* r = Item(n); r && r->object == menu)
            return n == kSpiroPointColorItem ? 0 : 1;
    return -1;
}

// The draw handler for a colour menu's items. It looks the colour up in the current mandala's set
// at each drawing, so the menu must have been filled from that same set for names and colours to
// agree.
OSStatus DrawColorItem(MenuRef menu, MenuItemIndex item, const Rect* textBounds, void*) {
    const MandalaRec* record = SpiroRecord(gCurrentSpirograph);
    const SInt16 slot = MenuSlot(menu);
    Rect bounds = *textBounds;
    OffsetRect(&bounds, 1, 0);
    if (record && slot >= 0) {
        // The record numbers its sets from 1, as SpiroColorSet expects, and menu items count from
        // 1 too, so item 1 is entry 0. An item beyond the set is drawn without a colour being set
        // for it.
        const std::vector<SpiroColorEntry>& set = SpiroColorSet(record->colors[slot].set);
        if (item >= 1 && item <= set.size()) SetOVColor(set[item - 1].colorID, nullptr);
    }
    return DrawStandardMenuItem(menu, item, &bounds);
}

// Fills a colour menu with the names of a colour set (0-based), unless it holds that set already.
void PutColorsetColorsInMenu(MenuRef menu, SInt16* displayed, SInt16 set) {
    // The set shown last is remembered per pop-up, so stepping through mandalas with the same set
    // does not rebuild the menu. Two pop-ups need two memories even when they show the same slot.
    if (!menu || *displayed == set) return;
    DeleteMenuItems(menu, 1, CountMenuItems(menu));
    const std::vector<SpiroColorEntry>& colors = SpiroColorSet(SInt16(set + 1));
    for (const SpiroColorEntry& entry : colors) {
        Str255 name;
        // Colour IDs and name numbers part ways at 7: ID 7 takes name 4 and ID 10 takes name 7,
        // while lower IDs are their own name number.
        const SInt16 id = entry.colorID >= 7 ? SInt16(entry.colorID - 3) : entry.colorID;
        // Filling stops at a missing name instead of skipping it. That keeps item n on entry n -
        // 1, the match DrawColorItem relies on.
        if (!GetOrvalisString(kColorNamesList, id, name)) break;
        AppendMenuItemText(menu, name);
        ChangeMenuItemAttributes(menu, CountMenuItems(menu), kMenuItemAttrCustomDraw, 0);
    }
    // The handler belongs to the menu and outlasts a refill, so it is installed only when it is
    // not there yet.
    if (GetMenuItemDrawHandler(menu, nullptr) != DrawColorItem)
        InstallMenuItemDrawHandler(menu, DrawColorItem, nullptr);
    *displayed = set;
}

// ---- Set-up ----

void InitializeSpirographButtons() {
    // Expects the items still to have the kinds the item lists gave them, because the search for
    // zoom buttons and value texts further down goes by those kinds.
    MyDialogRec* d = Dialog();
    MyDialogLock lock(d);
    for (SInt16 section :
         {kSpiroTextSection, kSpiroColorSection, kSpiroCenterPathSection, kSpiroRadiusPathSection,
          kSpiroOffsetPathSection, kSpiroAngleSection, kSpiroRotationSection})
        SetKind(section, kMyContainer);
    SetKind(kSpiroScrollKnifeItem, kMyKnifeSwitch);
    Popup(kSpiroCountItem, kSpiroListMenu);
    SetKind(kSpiroListItem, kMyList);
    SetKind(kSpiroKeywordTextItem, kMyScrollingEditText);
    // Radio group 1 is the show choice; the path edit buttons below use groups 2, 3 and 4, one per
    // slot.
    for (SInt16 n = kSpiroShowAllItem; n <= kSpiroShowCurrentItem; ++n)
        SetMyControlRadioid(kRef, Item(n), 1);
    Popup(kSpiroShapeItem, kSpiroShapeMenu);
    Popup(kSpiroPointColorItem, kSpiroPointColorMenu);
    Popup(kSpiroLineColorItem, kSpiroLineColorMenu);
    Popup(kSpiroPointRuleItem, kSpiroPointRuleMenu);
    Popup(kSpiroPointSetItem, kSpiroPointSetMenu);
    Popup(kSpiroColorsLineColorItem, kSpiroColorsLineColorMenu);
    Popup(kSpiroLineRuleItem, kSpiroLineRuleMenu);
    Popup(kSpiroLineSetItem, kSpiroLineSetMenu);
    for (SInt16 slot = 0; slot < 3; ++slot) {
        // Only the centre path's items have names; the other two slots are reached by adding a
        // fixed item offset, so the three blocks must keep the same inner order.
        const SInt16 k = kSpiroPathItemOffset[slot];
        // Each slot's menus follow the centre path's, one ID on.
        Popup(SInt16(kSpiroPathTypeItem + k), SInt16(kSpiroPathTypeMenu + slot));
        Popup(SInt16(kSpiroPathLineStartItem + k), SInt16(kSpiroPathLineStartMenu + slot));
        Popup(SInt16(kSpiroPathCornerItem + k), SInt16(kSpiroPathCornerMenu + slot));
        Popup(SInt16(kSpiroPathEndItem + k), SInt16(kSpiroPathEndMenu + slot));
        Popup(SInt16(kSpiroPathRestartsItem + k), SInt16(kSpiroPathRestartsMenu + slot));
        for (SInt16 n = kSpiroPathAddItem; n <= kSpiroPathSelectItem; ++n)
            SetMyControlRadioid(kRef, Item(SInt16(n + k)), SInt16(2 + slot));
        // The move buttons: left, up, right, down.
        SetPictures(SInt16(kSpiroPathMoveLeftItem + k), kMyPictureButton, kMoveLeftPicture,
                    kMoveLeftPicture + 1);
        SetPictures(SInt16(kSpiroPathMoveUpItem + k), kMyPictureButton, kMoveUpPicture, kMoveUpPicture + 1);
        SetPictures(SInt16(kSpiroPathMoveRightItem + k), kMyPictureButton, kMoveRightPicture,
                    kMoveRightPicture + 1);
        SetPictures(SInt16(kSpiroPathMoveDownItem + k), kMyPictureButton, kMoveDownPicture,
                    kMoveDownPicture + 1);
    }
    // -1 matches no set, so the first record shown fills all three menus.
    gMandalaEditorState.colorMenuShown[0] = gMandalaEditorState.colorMenuShown[1] =
        gMandalaEditorState.colorMenuShown[2] = -1;
    // Needed before any value is shown, since the width and height parts of the slider ranges are
    // measured from this rectangle.
    GetWindowRectIfScrolling(&gMandalaEditorState.maxWindowRect);
    for (SInt16 i = 0; i < kSpiroSliderCount; ++i) {
        const SpiroSlider* s = SpiroSliderAt(i);
        // A missing item reads as 0xFFFF, so it is taken for neither a zoom button nor a text.
        const auto kindOf = [](SInt16 n) {
            return Item(n) ? UInt16(Item(n)->kind & kMyKindMask) : UInt16(0xFFFF);
        };
        const SInt16 next = SInt16(s->item + 1), after = SInt16(s->item + 2);
        // The zoom button is looked for two items after the slider. A section header in that place
        // is ruled out so that it is not turned into a button.
        gMandalaEditorState.zoomItem[i] =
            kindOf(after) == kMyUserItem && !SpiroIsSection(after) ? after : SInt16(0);
        // The text may come directly after the slider or one item later. For a slider at item 50,
        // a text at 51 and a picture box at 52 become value and zoom button; a text at 52 instead
        // becomes the value and leaves no zoom button.
        gMandalaEditorState.valueItem[i] = kindOf(next) == kMyStaticText    ? next
                                           : kindOf(after) == kMyStaticText ? after
                                                                            : SInt16(0);
        SetKind(s->item, kMySlider, 0);
        // The 4 matches the four zoom states, 0-3, that DoZoomClick steps through.
        if (gMandalaEditorState.zoomItem[i])
            SetPictures(gMandalaEditorState.zoomItem[i], kMyMultiStatePicture, kSpiroZoomPicture, 4);
    }
    for (SInt16 n : {kDesignCenterItem, kDesignRadiusItem, kDesignOffsetItem, kDesignRotationItem})
        SetPictures(n, kMyPictureCheckBox, kSpiroDesignPicture, kSpiroDesignPicture + 1);
    SetPictures(kSpiroRadiiLinkedItem, kMyPictureCheckBox, kSpiroLinkedPicture, kSpiroLinkedPicture + 1);
    SetPictures(kSpiroSkipLinkedItem, kMyPictureCheckBox, kSpiroLinkedPicture, kSpiroLinkedPicture + 1);
    // The same picture is given twice here and for the up-down items, so they look alike in either
    // state.
    for (SInt16 n : {kSpiroXRadiusAcrossItem, kSpiroPointsAcrossItem})
        SetPictures(n, kMyPictureCheckBox, kSpiroAcrossPicture, kSpiroAcrossPicture);
    for (SInt16 n : {kSpiroYRadiusUpDownItem, kSpiroSkipUpDownItem})
        SetPictures(n, kMyPictureCheckBox, kSpiroUpDownPicture, kSpiroUpDownPicture);
    for (SInt16 n : {kSpiroShapeRuleItem, kSpiroLinesRuleItem, kSpiroCenterRuleItem, kSpiroRadiiRuleItem,
                     kSpiroOffsetRuleItem, kSpiroPointsRuleItem, kSpiroRotationRuleItem, kSpiroEndRuleItem}) {
        SetKind(n, kMyColorBox);
        if (MyControlItem* r = Item(n)) r->value = r->maximum = r->minimum = 0xB000;
    }
}

void CurrentPathTypes(SInt16 types[3]) {
    // With no current mandala the three slots count as kPathNone, so the layout has valid types to
    // work from.
    const MandalaRec* record = SpiroRecord(gCurrentSpirograph);
    for (SInt16 slot = 0; slot < 3; ++slot)
        types[slot] = record ? SInt16(record->paths[slot].type) : SInt16(kPathNone);
}

} // namespace

SInt16 SpiroZoomButtonSlider(SInt16 item) {
    // The test for 0 is needed because a slider without a zoom button stores 0, and item 0 would
    // otherwise match the first of them.
    for (SInt16 i = 0; i < kSpiroSliderCount; ++i)
        if (item != 0 && gMandalaEditorState.zoomItem[i] == item) return i;
    return -1;
}

// ---- Layout ----

bool HideShowSpirographControls() {
    MyDialogRec* d = Dialog();
    // The layout is indexed up to kSpiroLastItem, so nothing is done until set-up has copied a
    // rectangle for each item. False tells the caller that nothing moved.
    if (!d || gMandalaEditorState.listRects.size() < size_t(kSpiroLastItem)) return false;
    MyDialogLock lock(d);
    SInt16 types[3];
    CurrentPathTypes(types);
    // Each pass starts from the original rectangles, not from where the items stand now, so
    // opening and closing sections many times does not add up shifts. The list's height is worked
    // out from the number of mandalas before the rest is placed below it.
    const std::vector<Rect> column = WithListHeight(gMandalaEditorState.listRects, kSpiroListItem,
                                                    EditorListHeight(gSpirographData.size()));
    const SpiroLayout layout = LayOutSpirographItems(column, gMandalaEditorState.expandedSection, types);
    bool changed = false;
    for (SInt16 n = 1; n <= kSpiroLastItem; ++n) {
        MyControlItem* r = Item(n);
        const Rect& place = layout.rects[size_t(n - 1)];
        if (SpiroIsSection(n)) {
            const bool open = n == gMandalaEditorState.expandedSection;
            // A section's rect covers its whole open area, while its header stays the top 16
            // pixels: a section placed at 100-300 gets a header at 100-116.
            const Rect header{place.top, place.left, SInt16(place.top + 16), place.right};
            // Both the place and the open flag are compared before they are overwritten below;
            // afterwards the difference would be lost.
            changed = changed || !EqualRect(&r->rect, &place) || open != bool(r->flags & kMyFlagExpanded);
            r->rect = place;
            r->collapseRect = header;
            r->flags = open ? (r->flags | kMyFlagExpanded) : (r->flags & ~UInt32(kMyFlagExpanded));
            // Sections leave the loop here, so they are placed by writing their fields directly
            // and the hidden bit is not touched for them.
            continue;
        }
        if (!EqualRect(&place, &r->rect)) {
            MoveMyControl(kRef, d, n, place, false, false);
            changed = true;
        }
        // Only the hidden bit is changed, so the item's kind and its other flags survive being
        // hidden and shown again.
        const UInt16 kind =
            layout.hidden[size_t(n - 1)] ? UInt16(r->kind | kMyKindHidden) : UInt16(r->kind & ~kMyKindHidden);
        changed = changed || kind != r->kind;
        r->kind = kind;
    }
    return changed;
}

// Uses the places the items have now, so HideShowSpirographControls has to run first when the
// section, the path types or the list's length change.
void SpirographWindowBiggerSmaller() {
    MyDialogRec* d = Dialog();
    if (!gMandalaEditorState.opened.window || !d) return;
    // The last item marks the bottom of the column, with 4 pixels left below it; 200 is the
    // fallback height if that item is missing.
    const MyControlItem* last = Item(kSpiroLastItem);
    const SInt16 height = SInt16(last ? last->rect.bottom + 4 : 200);
    Rect content;
    GetWindowBounds(gMandalaEditorState.opened.window, kWindowContentRgn, &content);
    if (content.bottom - content.top != height) {
        // The top edge stays and the bottom moves. The window may still be shifted to fit the
        // screens, so the dialog's bounds are taken from the rectangle that comes back, moved to
        // start at 0, 0.
        content.bottom = SInt16(content.top + height);
        const Rect placed = PlaceWindowInsideScreens(gMandalaEditorState.opened.window, content);
        d->bounds = Rect{0, 0, SInt16(placed.bottom - placed.top), SInt16(placed.right - placed.left)};
    }
    if (CGrafPtr port = GetWindowPort(gMandalaEditorState.opened.window)) {
        const WindowReference saved = GetPortReference();
        // The erase and repaint happen even at an unchanged height, because items may have changed
        // places inside it. The port in use before is put back afterwards.
        SetPortByReference(kRef);
        Rect all = d->bounds;
        EraseRect(&all);
        InvalWindowRect(gMandalaEditorState.opened.window, &all);
        SetPortByReference(saved);
        (void)port;
    }
    UpdateMyDialogWindow(kRef, d, 0);
}

void ExternalSpirographWindowBiggerSmaller() {
    // The result is ignored on purpose of a full refresh: the window is fitted and redrawn even if
    // no item moved.
    HideShowSpirographControls();
    SpirographWindowBiggerSmaller();
}

// ---- Showing the values ----

namespace {

// Sets one slider's range, thumb and value text from the record. The row's whole flag decides
// whether the parameter is read as an integer or as a double.
void ShowSlider(SInt16 index, const MandalaRec& r) {
    const SpiroSlider* s = SpiroSliderAt(index);
    MyControlItem* item = Item(s->item);
    if (!item) return;
    const double value = s->whole ? double(GetSpirographLong(s->param, s->slot, &r))
                                  : GetSpirographDouble(s->param, s->slot, &r);
    SInt32 maximum = 0, minimum = 0;
    // Passing false asks for the range of the present zoom state without stepping it. The value
    // goes in because a zoomed range is centred on it.
    DoZoomClick(false, index, value, &maximum, &minimum);
    // The thumb is held inside the range, but the text below shows the true value. In the normal
    // range with maxWindowRect 800 wide, an X centre of 2000 puts the thumb at 1300 and still
    // reads 2000.
    const SInt32 shown = SInt32(std::lround(std::clamp<double>(value, minimum, maximum)));
    SetMyControlValues(kRef, Dialog(), item, &shown, &maximum, &minimum);
    std::string text;
    // For these three parameters 0 has a meaning of its own and is shown as a word: a repeat count
    // of 0 means forever, a speed or frequency of 0 means off.
    const bool zeroWord = value == 0 && (s->param == kSpiroColorSpeed || s->param == kSpiroPathFrequency ||
                                         s->param == kSpiroPathRepeatCount);
    if (zeroWord)
        text = ProgramText(s->param == kSpiroPathRepeatCount ? kRepeatForeverText : kRepeatOffText);
    else if (s->param == kSpiroPathRotate || s->param == kSpiroStartAngle || s->param == kSpiroDifAngle ||
             s->param == kSpiroDifRotation || s->param == kSpiroStartRotation)
        text = TenthsText(value);
    else
        text = NumberText(value);
    if (gMandalaEditorState.valueItem[index]) SetTitleText(gMandalaEditorState.valueItem[index], text);
}

// Reads the limits back from the slider items, so it has to run after ShowSlider has set them for
// the present zoom state.
void ShowRangeTexts() {
    const struct {
        SInt16 slider, low, high;
    } ranges[] = {{kSpiroXCenterItem, kSpiroXCenterLowItem, kSpiroXCenterHighItem},
                  {kSpiroYCenterItem, kSpiroYCenterLowItem, kSpiroYCenterHighItem},
                  {kSpiroXRadiusItem, kSpiroXRadiusLowItem, kSpiroXRadiusHighItem},
                  {kSpiroYRadiusItem, kSpiroYRadiusLowItem, kSpiroYRadiusHighItem},
                  {kSpiroOffsetXItem, kSpiroOffsetXLowItem, kSpiroOffsetXHighItem},
                  {kSpiroOffsetYItem, kSpiroOffsetYLowItem, kSpiroOffsetYHighItem},
                  {kSpiroPointsItem, kSpiroPointsLowItem, kSpiroPointsHighItem},
                  {kSpiroSkipItem, kSpiroSkipLowItem, kSpiroSkipHighItem},
                  {kSpiroRotationItem, kSpiroRotationLowItem, kSpiroRotationHighItem}};
    for (const auto& range : ranges) {
        const MyControlItem* r = Item(range.slider);
        if (!r) continue;
        // The rotation slider works in tenths while its end labels show whole degrees: a maximum
        // of 3600 is labelled 360.
        const SInt32 divisor = range.slider == kSpiroRotationItem ? 10 : 1;
        SetMyControlTitleByNumber(kRef, Dialog(), range.low, r->minimum / divisor);
        SetMyControlTitleByNumber(kRef, Dialog(), range.high, r->maximum / divisor);
    }
}

void ShowChoice(SInt16 n, SInt32 choice) {
    SetMyControlPopupChoice(kRef, Dialog(), Item(n), SInt16(choice));
}

// The display side of SpiroEndActionChoice and SpiroEndExtraChoice: it checks the items whose bits
// are set. An endAction of 0x21 checks bounce and the restart item one after the colours item.
void ShowEndMenus(SInt16 slot, const MandalaRec& r) {
    const SInt16 k = kSpiroPathItemOffset[slot];
    const MandalaPath& p = r.paths[slot];
    if (MenuRef menu = GetMyControlPopupMenu(kRef, Item(SInt16(kSpiroPathEndItem + k)))) {
        CheckMenuItem(menu, kSpiroEndWrapAroundItem, (p.endAction & 0xF) == 0);
        CheckMenuItem(menu, kSpiroEndBounceItem, (p.endAction & 0xF) == 1);
        CheckMenuItem(menu, kSpiroEndRestartNothingItem, (p.endAction & 0x1F0) == 0);
        for (SInt16 c = kSpiroEndRestartColorsItem; c <= kSpiroEndRestartAnglesItem; ++c)
            CheckMenuItem(menu, MenuItemIndex(c),
                          (p.endAction & (16 << (c - kSpiroEndRestartColorsItem))) != 0);
        Str255 name;
        // The shown item takes the name of the wrap or bounce choice, so the closed pop-up reads
        // as the current end behaviour.
        GetMenuItemText(menu, (p.endAction & 0xF) == 1 ? kSpiroEndBounceItem : kSpiroEndWrapAroundItem, name);
        SetMenuItemText(menu, kSpiroEndShownItem, name);
    }
    if (MenuRef menu = GetMyControlPopupMenu(kRef, Item(SInt16(kSpiroPathRestartsItem + k)))) {
        CheckMenuItem(menu, kSpiroRestartsNoneItem, p.endExtra == 0);
        for (MenuItemIndex c = kSpiroRestartsFirstItem; c <= CountMenuItems(menu); ++c)
            CheckMenuItem(menu, c,
                          c - kSpiroRestartsFirstItem < 32 &&
                              (p.endExtra & (UInt32(1) << (c - kSpiroRestartsFirstItem))) != 0);
    }
    // Both pop-ups are put back on their shown item each time, since the other items are switches
    // and picking one must not leave it as the pop-up's choice.
    ShowChoice(SInt16(kSpiroPathEndItem + k), kSpiroEndShownItem);
    ShowChoice(SInt16(kSpiroPathRestartsItem + k), kSpiroRestartsShownItem);
}

void ShowRecord(const MandalaRec& r) {
    MyDialogRec* d = Dialog();
    ShowChoice(kSpiroShapeItem, r.shape);
    // The colour menus are filled before the colour choices are made, because a choice is an item
    // number in the menu of the right set. The record counts sets from 1 and the menu memory from
    // 0, hence the - 1.
    PutColorsetColorsInMenu(GetMyControlPopupMenu(kRef, Item(kSpiroPointColorItem)),
                            &gMandalaEditorState.colorMenuShown[0], SInt16(r.colors[0].set - 1));
    PutColorsetColorsInMenu(GetMyControlPopupMenu(kRef, Item(kSpiroLineColorItem)),
                            &gMandalaEditorState.colorMenuShown[1], SInt16(r.colors[1].set - 1));
    PutColorsetColorsInMenu(GetMyControlPopupMenu(kRef, Item(kSpiroColorsLineColorItem)),
                            &gMandalaEditorState.colorMenuShown[2], SInt16(r.colors[1].set - 1));
    ShowChoice(kSpiroPointColorItem, r.colors[0].number);
    ShowChoice(kSpiroLineColorItem, r.colors[1].number);
    ShowChoice(kSpiroColorsLineColorItem, r.colors[1].number);
    ShowChoice(kSpiroPointRuleItem, r.colors[0].rule);
    ShowChoice(kSpiroLineRuleItem, r.colors[1].rule);
    ShowChoice(kSpiroPointSetItem, r.colors[0].set);
    ShowChoice(kSpiroLineSetItem, r.colors[1].set);
    for (SInt16 slot = 0; slot < 3; ++slot) {
        const SInt16 k = kSpiroPathItemOffset[slot];
        ShowChoice(SInt16(kSpiroPathTypeItem + k), r.paths[slot].type);
        ShowChoice(SInt16(kSpiroPathLineStartItem + k), r.paths[slot].lineAnchor);
        ShowChoice(SInt16(kSpiroPathCornerItem + k), r.paths[slot].rectAnchor);
        ShowEndMenus(slot, r);
    }
    for (SInt16 i = 0; i < kSpiroSliderCount; ++i)
        ShowSlider(i, r);
    // The line connection appears twice, once for each of the two sections that have a box for it,
    // so both boxes follow the same field.
    const struct {
        SInt16 item;
        bool on;
    } checks[] = {
        {kSpiroAnimateItem, r.animationAllowed != 0},      {kSpiroEvenSpaceItem, r.evenSpace != 0},
        {kSpiroDotsItem, r.colors[0].connect != 0},        {kSpiroLinesItem, r.colors[1].connect != 0},
        {kSpiroColorsLinesItem, r.colors[1].connect != 0}, {kSpiroPointWowItem, r.colors[0].wow != 0},
        {kSpiroLineWowItem, r.colors[1].wow != 0},         {kSpiroRadiiLinkedItem, r.radiusLinked != 0},
        {kSpiroSkipLinkedItem, r.skipLinked != 0}};
    for (const auto& c : checks)
        ExternalSetMyControlChecked(kRef, d, c.item, c.on);
    const struct {
        SInt16 item;
        double value;
    } fields[] = {{kSpiroXCenterField, r.xCenter},
                  {kSpiroYCenterField, r.yCenter},
                  {kSpiroXRadiusField, r.xRadius},
                  {kSpiroYRadiusField, r.yRadius},
                  {kSpiroOffsetXField, r.offsetXCenter},
                  {kSpiroOffsetYField, r.offsetYCenter},
                  {kSpiroPointsField, double(r.numberPoints)},
                  {kSpiroSkipField, double(r.pointsSkipped)},
                  {kSpiroRotationField, r.startRotation / 10}};
    for (const auto& f : fields)
        if (gHasfocus != Item(f.item))
            SetMyControlEditNum(kRef, d, f.item, SInt32(std::lround(f.value)), kMyEditText);
    ExternalSetCurrentSpiroString();
}

} // namespace

void SetCurrentSpiroString(const MandalaRec* record) {
    // The text is built only while its section is open; in any other state the call does nothing.
    // A null record empties the field.
    MyDialogRec* d = Dialog();
    if (!d || !gMandalaEditorState.opened.window || gMandalaEditorState.expandedSection != kSpiroTextSection)
        return;
    if (gHasfocus == Item(kSpiroKeywordTextItem)) return; // the user's typing is not overwritten
    const std::string text = record ? GetTextFromSpirograph(*record, false) : std::string();
    SetMyControlEditText(kRef, d, kSpiroKeywordTextItem, text.data(), SInt32(text.size()),
                         kMyScrollingEditText);
}

void ExternalSetCurrentSpiroString() {
    SetCurrentSpiroString(SpiroRecord(gCurrentSpirograph));
}

// The bits of `what`: 1 the general switches, 2 the count, 4 the list, 8 the show choice, 16 the
// zoom and design buttons, 32 the current record's values. They can be added together, and 63
// refreshes everything. A dialog other than the editor's own is ignored.
void SpirographSetValues(MyDialogRec* d, SInt16 what) {
    if (!d || d != gMandalaEditorState.opened.dialog) return;
    MyDialogLock lock(d);
    if (what & 1) {
        ExternalSetMyControlChecked(kRef, d, kSpiroTranslucentItem, gMandalaEditorState.translucency.on != 0);
        ExternalSetMyControlChecked(kRef, d, kSpiroClearTextBoxItem,
                                    GetPref(gThePreferences, kPrefTextRectBackStyle) == 2);
        const SInt32 blade = gShow.mode == kScrollOnEditable ? kKnifeRight : kKnifeLeft;
        ExternalSetMyControlValues(kRef, d, kSpiroScrollKnifeItem, &blade, nullptr, nullptr);
    }
    if (what & 2) {
        if (MenuRef menu = GetMyControlPopupMenu(kRef, Item(kSpiroCountItem))) {
            // The count menu only grows, up to kMaxSpirographs: with 8 items and 10 mandalas it
            // gains "9" and "10". After mandalas are removed the higher numbers remain as choices.
            while (CountMenuItems(menu) < gSpirographData.size() && CountMenuItems(menu) < kMaxSpirographs) {
                Str255 number;
                SetPString(number, std::to_string(CountMenuItems(menu) + 1));
                AppendMenuItemText(menu, number);
            }
        }
        ShowChoice(kSpiroCountItem, SInt32(gSpirographData.size()));
    }
    if (what & 4) {
        // The list takes its height for the count first: a list made anew at its new size scrolls to the top.
        if (HideShowSpirographControls()) SpirographWindowBiggerSmaller();
        // The list is emptied and refilled in record order, so row and mandala index agree when
        // the current one is selected below.
        DeleteItemFromMyControlList(kRef, d, kSpiroListItem, 0, 0);
        for (const MandalaRec& r : gSpirographData) {
            Str255 row;
            SetPString(row, GetStringFromSpirograph(r));
            AddItemToMyControlList(kRef, d, kSpiroListItem, row);
        }
        if (gCurrentSpirograph >= 0) {
            SelectMyControlList(kRef, d, kSpiroListItem, SInt16(gCurrentSpirograph), true);
            MyControlListAutoScroll(kRef, d, kSpiroListItem);
        }
    }
    if (what & 8)
        for (SInt16 n = kSpiroShowAllItem; n <= kSpiroShowCurrentItem; ++n)
            ExternalSetMyControlChecked(kRef, d, n, gMandalaEditorState.showWhat == n - kSpiroShowAllItem);
    if (what & (16 | 32)) {
        const MandalaRec* r = SpiroRecord(gCurrentSpirograph);
        // A point-edit item of a slot whose path has no points to edit ends design mode.
        const SInt16 slot = SpiroDesignSlot(gSpiroSettingNow);
        // This is settled before any design button is checked, so the buttons here and those under
        // bit 16 show the mode that is left. Losing the current mandala ends point editing too.
        if (slot >= 0 && (!r || r->paths[slot].type != kPathPoints)) gSpiroSettingNow = 0;
        // gSpiroSettingNow holds the item number of the active button, so comparing it with each
        // slot's offset number checks at most one of them.
        for (SInt16 k : kSpiroPathItemOffset)
            for (SInt16 n = kSpiroPathAddItem; n <= kSpiroPathSelectItem; ++n)
                ExternalSetMyControlChecked(kRef, d, SInt16(n + k), gSpiroSettingNow == n + k);
    }
    if (what & 16) {
        for (SInt16 i = 0; i < kSpiroSliderCount; ++i)
            if (MyControlItem* zoom =
                    gMandalaEditorState.zoomItem[i] ? Item(gMandalaEditorState.zoomItem[i]) : nullptr)
                SetMyMultiStateValue(kRef, d, zoom, gMandalaEditorState.zoomed[i]);
        for (SInt16 n : {kDesignCenterItem, kDesignRadiusItem, kDesignOffsetItem, kDesignRotationItem})
            ExternalSetMyControlChecked(kRef, d, n, gSpiroSettingNow == n);
    }
    if (what & 32) {
        if (const MandalaRec* r = SpiroRecord(gCurrentSpirograph)) {
            ShowRecord(*r);
        } else {
            // Without a current mandala only the keyword text and these three pop-ups are cleared;
            // the other controls keep what they last showed.
            SetCurrentSpiroString(nullptr);
            for (SInt16 n : {kSpiroShapeItem, kSpiroPointColorItem, kSpiroLineColorItem})
                ShowChoice(n, 0);
        }
    }
    // Comes last because the labels are read from the sliders' limits, which bit 32 may just have
    // changed.
    if (what & (16 | 32)) ShowRangeTexts();
}

void ExternalSpirographSetValues(SInt16 what) {
    // Does nothing while the window is closed, so code elsewhere can call it after a change
    // without asking first.
    if (!gMandalaEditorState.opened.window || !gMandalaEditorState.opened.dialog) return;
    SpirographSetValues(gMandalaEditorState.opened.dialog, what);
    // A change made elsewhere (a drag in the prompter) shows at once, not at the window's next update.
    QDFlushPortBuffer(GetWindowPort(gMandalaEditorState.opened.window), nullptr);
}

// ---- Opening and closing ----

namespace {

void CommitEditor(MyDialogHandle dialog, SInt16 item) {
    ExecuteSpirographEditControl(dialog, item);
}

// A slider's drag sets its value as it goes; an arrow steps it by one.
void SliderMoved(SInt16 item, SInt32, double value, SInt16 arrowStep) {
    // A step of 0 means a drag, whose value is used as it comes. For an arrow the new value is
    // worked out from the item and the step, and both ways end in the same setter.
    if (arrowStep != 0) {
        const MyControlItem* r = Item(item);
        if (!r) return;
        value = SliderValueAfter(*r, value, arrowStep);
    }
    SpiroSliderMoved(item, value);
}

} // namespace

void OpenSpirographWindow() {
    OpenToolWindow(kRef);
}

bool SpirographReady() {
    // Initialises the mandalas only if that has not been done, so opening the window again keeps
    // the present ones.
    if (!gSpirographoktodraw) InitializeSpirograph();
    return true;
}

Rect SpirographWindowPlace(WindowPtr window) {
    return EditorWindowPlace(window, kPlaceMandala, kDefaultWidth);
}

bool SetUpSpirographWindow(WindowPtr) {
    SetMyWindowCallbacks(kRef,
                         MyWindowCallbacks{KeyInEditorField, CommitEditor, nullptr, nullptr, SliderMoved});
    // The copy must be made before the layout below moves anything, since later layouts start from
    // it. Clearing first keeps rectangles of an earlier opening out of the list.
    gMandalaEditorState.listRects.clear();
    for (const MyControlItem& r : gMandalaEditorState.opened.dialog->items)
        gMandalaEditorState.listRects.push_back(r.rect);
    // Showing the mandalas' values in the controls changes none of them.
    const bool changed = gDocument.changed;
    const bool asLoaded = gSpirographsAsLoaded;
    InitializeSpirographButtons();
    HideShowSpirographControls();
    // The values come after the kinds and the layout: they need the sliders, the pop-up menus and
    // the slider ranges in place. The 63 asks for every group.
    SpirographSetValues(gMandalaEditorState.opened.dialog, 63);
    SetDocumentChanged(changed);
    gSpirographsAsLoaded = asLoaded;
    return true;
}

void SpirographWindowShown(WindowPtr) {
    // Fitting waits until the window is shown; set-up has only placed the items.
    SpirographWindowBiggerSmaller();
}

EditorTranslucency SpiroTranslucency() {
    return EditorTranslucency{kRef,
                              gMandalaEditorState.opened.window,
                              gMandalaEditorState.opened.dialog,
                              kSpiroTranslucentItem,
                              gMandalaEditorState.translucency.on,
                              gMandalaEditorState.translucency.wait,
                              gMandalaEditorState.translucency.hidden};
}

void ExecuteSpirographFreeWheeling() {
    StepEditorTranslucency(SpiroTranslucency());
}

void CloseSpirographWindow(SInt16 alreadyGone) {
    CloseToolWindow(kRef, alreadyGone != 0);
}

void TearDownSpirographWindow() {
    // The offer to hide goes with the window: opened again, the box reads as it is.
    gMandalaEditorState.translucency.wait = 0;
    // Design mode is driven by this window's buttons, so it ends with the window.
    gSpiroSettingNow = 0;
    gPerformingSpiroDesign = false;
}

void NewSpirographWindowSize(SInt16, SInt16) {}

// Colours come from the colour sets each time a pop-up is filled or drawn: nothing to follow here.
void CheckColorsInSpirographWin() {}

void KeyInSpirographWindow(const EventRecord& event, WindowReference reference, MyDialogRec* dialog,
                           const PlatformEvent& key) {
    (void)event;
    // Keys go straight to the edit field code with the character and modifiers from the platform's
    // event; the older event record is not needed.
    KeyInMyEditField(reference, dialog, key.charCode, key.modifiers);
}
