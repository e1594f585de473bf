// Laying the item table on the format palette's items once they are built from its item lists: the
// panels with their rows, the custom kinds and pictures, pop-up menus with their fonts and colours, and the
// radio groups; then every panel shows its values.
#include "controls/control_layout.h"
#include "controls/control_values.h"
#include "controls/custom_controls.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/font_menus.h"
#include "ebook/format_palette.h"
#include "ebook/palette_book.h"
#include "ebook/palette_items.h"
#include "ebook/palette_media.h"
#include "foundation/menu_bar_and_menus.h"
#include "foundation/program_strings.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "session/shell_calls.h"

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;
// The font pop-ups of the character panel, the text widgets and the actions.
constexpr SInt16 kFontPopups[] = {kPalFontItem, kPalWidgetFontItem, kPalActionFontItem};

void FillFontMenu(MenuRef menu) {
    if (!menu) return;
    for (SInt16 family : ListFontFamilies()) {
        Str255 name;
        GetFontName(family, name);
        if (name[0] > 0) AppendMenuItemText(menu, name);
    }
    SetFontMenuFonts(menu, true);
}

// The names of the program's resources of a type, one item each: the cue pictures and the chimes.
void FillResourceMenu(MenuRef menu, ResType type) {
    if (!menu) return;
    const SInt16 count = CountResources(type);
    for (SInt16 index = 1; index <= count; ++index) {
        Handle resource = GetIndResource(type, index);
        if (!resource) continue;
        ResID id = 0;
        ResType found = 0;
        Str255 name;
        GetResInfo(resource, &id, &found, name);
        if (name[0] > 0) AppendMenuItemText(menu, name);
    }
}

void SetUpPanels(MyDialogHandle dialog) {
    for (int p = 0; p < kFormatPalPanelCount; ++p) {
        const SInt16 header = kFormatPalHeaders[p];
        SetMyControlKind(kPalette, dialog, header, kMyContainer, 0);
        Str255 title;
        GetOrvalisString(kFormatPanelTitles, SInt16(p + 1), title);
        SetMyControlTitle(kPalette, dialog, header, title);
    }
    SetMyControlidabove(kPalette, dialog, kFormatPalHeaders[0], 1);
    for (int p = 1; p < kFormatPalPanelCount; ++p)
        SetMyControlidabove(kPalette, dialog, kFormatPalHeaders[p], kFormatPalHeaders[p - 1]);
    // In rising item order, so that an item is in place before anything hangs under it.
    std::vector<FormatPalRow> rows = FormatPalRows();
    std::vector<SInt16> aboveOf(size_t(kFormatPalItemCount) + 1, 0);
    for (const FormatPalRow& row : rows)
        for (SInt16 item = row.first; item <= row.last; ++item)
            aboveOf[size_t(item)] = row.above;
    for (SInt16 item = kFormatPalHeaders[0]; item <= kFormatPalItemCount; ++item)
        if (aboveOf[size_t(item)] > 0)
            SetMyControlContainer(kPalette, dialog, item, FormatPalPanelOfItem(item), aboveOf[size_t(item)],
                                  true);
}

void SetUpKinds(MyDialogHandle dialog) {
    for (const FormatPalItemSetup& setup : FormatPalItemSetups()) {
        if (setup.kind != kKeepKind) SetMyControlKind(kPalette, dialog, setup.item, setup.kind, setup.extra);
        if (setup.hasValues)
            ExternalSetMyControlValues(kPalette, dialog, setup.item, &setup.value, &setup.maximum,
                                       &setup.minimum);
    }
    for (SInt16 item : FormatPalLineFields())
        SetMyControlEditText(kPalette, dialog, item, nullptr, 0, kMyEditText);
    for (const FormatPalPopup& popup : FormatPalPopups()) {
        MyControlItem* record = ControlFromItemNum(dialog, popup.item);
        SetMyControlPopupMenu(kPalette, record, popup.menuID);
        SetMyControlPopupChoice(kPalette, nullptr, record, 1);
    }
    for (SInt16 item : kFontPopups)
        FillFontMenu(GetMyControlPopupMenu(kPalette, ControlFromItemNum(dialog, item)));
    FillResourceMenu(GetMyControlPopupMenu(kPalette, ControlFromItemNum(dialog, kPalCuePictureItem)),
                     FourCC("cicn"));
    FillResourceMenu(GetMyControlPopupMenu(kPalette, ControlFromItemNum(dialog, kPalChimeItem)),
                     FourCC("snd "));
    for (SInt16 item : FormatPalColorPopups())
        if (MenuRef menu = GetMyControlPopupMenu(kPalette, ControlFromItemNum(dialog, item)))
            CheckColorsInMenu(menu);
    for (const FormatPalRadioGroup& group : FormatPalRadioGroups())
        for (SInt16 item : group.items)
            SetMyControlRadioid(kPalette, ControlFromItemNum(dialog, item), group.group);
}

} // namespace

void InitializeFormatPalButtons(MyDialogHandle dialog) {
    if (!dialog || dialog->items.empty()) return;
    MyDialogLock lock(dialog);
    // The scroll switch's numbers first: its kind draws from them.
    const SInt32 value = -15, maximum = 7, minimum = kKnifeSwitchPicture;
    ExternalSetMyControlValues(kPalette, dialog, kPalScrollSwitchItem, &value, &maximum, &minimum);
    SetMyControlKind(kPalette, dialog, kPalScrollSwitchItem, kMyKnifeSwitch, 0);
    SetUpPanels(dialog);
    for (SInt16 item : {kPalTranslucentItem, kPalScrollSwitchItem, kPalScrollBarItem})
        SetMyControlDontScroll(kPalette, dialog, item, true);
    SetMyControlKind(kPalette, dialog, kPalScrollBarItem, kMyVerticalScrollBar, 0);
    SetUpKinds(dialog);
    // The background strip lists the movies when movies stand behind the text, else the pictures.
    gFormatPaletteState.backgroundKind = GetPref(gThePreferences, kPrefBackgroundKind) == kBackgroundMovieList
                                             ? SInt16(kBackgroundMovieList)
                                             : SInt16(kBackgroundPictureList);
    SetUpFormatPalShapeStrip(dialog);
    ChangeFormatPalMediaList(dialog);
    SetUpFormatPalBookLists(dialog);
    FormatPalSetValues(dialog);
}

MenuRef GetFormatPaletteFontMenu(int which) {
    if (!gFormatPaletteState.opened.dialog || which < 0 || which >= kFormatPaletteFontMenuCount)
        return nullptr;
    return GetMyControlPopupMenu(kPalette,
                                 ControlFromItemNum(gFormatPaletteState.opened.dialog, kFontPopups[which]));
}
