// The colour chart's contextual menu: the order or view of the chart, its translucency, and the colour
// under the click given to one of the program's colour settings.
#include "foundation/window_registry.h"
#include "prefs/prefs_changed.h"
#include "session/macro_window_settings.h"
#include "session/prompter_state.h"
#include "texttools/color_chart.h"
#include "texttools/color_chart_window_state.h"

#include "controls/custom_controls.h"
#include "effects/mandalas.h"
#include "foundation/program_colors.h"
#include "foundation/program_strings.h"
#include "media/media_windows.h"
#include "media/record_window.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/windows.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "scroll/bookmark_list_window.h"
#include "session/effect_state.h"
#include "session/prompter_calls.h"
#include "session/tool_text_views.h"
#include "textengine/text_effect_globals.h"
#include "textengine/text_engine.h"
#include "texttools/text_merge_window.h"
#include "texttools/text_tool_windows.h"

namespace {

// Builds and runs the chart's contextual menu and carries out what is chosen in it.
// DoColorChartPopup titles the menu with the clicked colour, tracks it and hands the menu ID, item
// and colour ID to DoColorChartMenuChoice, which changes the chart's order or translucency,
// colours the prompter's selection, or stores the colour as a setting. The chart's view lives in
// gColorChartWindowState, and a change to it takes effect by a forced redraw. A colour given to a
// setting is stored first, and then the windows or globals that use it are brought up to date.
constexpr SInt16 kChartMenuID = kColorChartMenuID;
constexpr SInt16 kChartOrdersMenuID = kColorChartOrdersMenuID;

// Gives the whole of a text the colour, keeping its selection.
void ColorWholeText(WEReference we, const RGBColor& color) {
    // Callers may pass a view that does not exist; there is then nothing to colour.
    if (!we) return;
    SInt32 start = 0, end = 0;
    WEGetSelection(&start, &end, 0, we);
    // WESetStyle works on the selection, so the whole text is selected for the call and the saved
    // range is put back afterwards. Only the colour field of the style is filled, and weDoColor
    // limits the change to it.
    WESetSelection(0, WEGetTextLength(we), 0, we);
    WETextStyle style;
    style.color = color;
    WESetStyle(weDoColor, &style, we);
    WESetSelection(start, end, 0, we);
}

// Makes an open prompter take up a changed colour by invalidating its content and giving it its
// own present size again. Without a prompter window it does nothing, so the cases below call it
// without a test of their own.
void ResizePrompter() {
    if (!RegisteredWindowPtr(kPrompterWindowReference)) return;
    const Rect content = GetScrollWindowContent();
    InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &content);
    NewScrollWindowSize(RectWidth(content), RectHeight(content));
}

// The preference is one whole format block, so it is read, given the new text colour and stored
// again; building a fresh block would lose the other fields, the back colour among them.
void SetTextColor(PrefFormat field, const RGBColor& color) {
    TextFormatBlock format = GetPref(gThePreferences, field);
    format.textColor = color;
    ChangePref(field, format);
}

// The counterpart of SetTextColor for the back colour, leaving the text colour of the block as it
// was.
void SetBackColor(PrefFormat field, const RGBColor& color) {
    TextFormatBlock format = GetPref(gThePreferences, field);
    format.backColor = color;
    ChangePref(field, format);
}

// The items from the prompter text to the mandala's second colour: the colour becomes a colour setting, and
// the windows showing it follow.
void GiveColorToSetting(SInt16 item, SInt16 id, const RGBColor& color) {
    // Cases that end in break go on to MarkPrefsChanged below the switch; those that return skip
    // it. A new case that stores a setting must therefore break.
    switch (item) {
    case kChartPrompterTextItem:
        SetTextColor(kPrefPrompterFormat, color);
        // With the styled text preference on, the text keeps the colours it has and only the
        // setting changes.
        if (!GetPref(gThePreferences, kPrefStyledText)) {
            ColorWholeText(ScrollWEHandle, color);
            ResizePrompter();
        }
        break;
    case kChartEditTextItem:
        SetTextColor(kPrefEditFormat, color);
        if (RegisteredWindowPtr(kEditWindowReference)) ColorWholeText(EditWEHandle, color);
        break;
    case kChartNonverbalTextItem:
        SetTextColor(kPrefNonverbalFormat, color);
        if (RegisteredWindowPtr(kNonverbalWindowReference)) {
            ColorWholeText(NonverbalWEHandle, color);
            ResizePrompter();
        }
        break;
    case kChartBookmarkTextItem:
        SetTextColor(kPrefBookmarkFormat, color);
        // This function takes a back colour, so the stored one is passed and only the text colour
        // differs from before.
        SetBookmarkWindowColor(GetPref(gThePreferences, kPrefBookmarkFormat).backColor);
        break;
    case kChartScrollMonitorTextItem:
        SetTextColor(kPrefScrollMonitorFormat, color);
        if (RegisteredWindowPtr(kScrollMonitorWindowReference)) ColorWholeText(ScrollMonitorWEHandle, color);
        SetScrollMonitorWindowColor();
        break;
    case kChartMacroEditorTextItem:
        // Tested before the setting is stored, so without a macro editor text the choice changes
        // nothing at all.
        if (!MacroEditWEHandle) return;
        SetTextColor(kPrefMacroEditorFormat, color);
        ColorWholeText(MacroEditWEHandle, color);
        break;
    case kChartOtherWindowsTextItem:
        // One format serves both the text merge and the media queue windows, so both are
        // recoloured after it is stored.
        SetTextColor(kPrefOtherWindowsFormat, color);
        SetTextMergeWindowColor();
        SetMediaQueueWindowColor();
        break;
    case kChartTextBoxBackItem:
        ChangePref(kPrefTextRectBackColor, color);
        ResizePrompter();
        break;
    case kChartPrompterBackItem:
        SetBackColor(kPrefPrompterFormat, color);
        SetScrollWindowBackColor();
        break;
    case kChartEditBackItem:
        SetBackColor(kPrefEditFormat, color);
        SetEditWindowBackColor(color);
        break;
    case kChartNonverbalBackItem:
        SetBackColor(kPrefNonverbalFormat, color);
        SetNonverbalWindowColor(&color);
        break;
    case kChartBookmarkBackItem:
        SetBackColor(kPrefBookmarkFormat, color);
        SetBookmarkWindowColor(color);
        break;
    case kChartScrollMonitorBackItem:
        SetBackColor(kPrefScrollMonitorFormat, color);
        SetScrollMonitorWindowColor();
        break;
    case kChartMacroEditorBackItem:
        SetBackColor(kPrefMacroEditorFormat, color);
        if (RegisteredWindowPtr(kMacroEditorWindowReference))
            InvalWindowRect(RegisteredWindowPtr(kMacroEditorWindowReference), nullptr);
        break;
    case kChartOtherWindowsBackItem:
        SetBackColor(kPrefOtherWindowsFormat, color);
        SetTextMergeWindowColor();
        SetMediaQueueWindowColor();
        break;
    case kChartHiddenBackItem:
        ChangePref(kPrefHideBackgroundColor, color);
        SetHideBackgroundWindowColor();
        break;
    case kChartStrikeItem:
        ChangePref(kPrefStrikeColor, color);
        // The colour is held both as a preference and in a global; the two are set together so
        // that they agree before the prompter is sized again. The underline and drop shadow cases
        // do the same.
        gStrikeColor = color;
        ResizePrompter();
        break;
    case kChartUnderlineItem:
        ChangePref(kPrefUnderlineColor, color);
        gUnderlineColor = color;
        ResizePrompter();
        break;
    case kChartDropShadowItem:
        ChangePref(kPrefDropShadowColor, color);
        gDropColor = color;
        ResizePrompter();
        break;
    case kChartBallItem:
        ChangePref(kPrefHighlightColor, color);
        break;
    case kChartDefaultColorItem:
        // The default colour is read back as a colour number, so the number itself is stored.
        ChangePref(kPrefTabBarColor, id);
        if (gTabBarShowing) ResizePrompter();
        break;
    case kChartCueLightItem:
        ChangePref(kPrefCueLightColor, color);
        ConsistifyCueLightPosition();
        break;
    case kChartKeyEquivListItem:
    case kChartKeyEquivTitlesItem:
    case kChartKeyEquivBackItem: {
        // The two arrays run in the order of the three menu items, whose numbers must follow one
        // another: the difference from the list item is 0, 1 or 2 and picks both the preference
        // and its global. Moving an item in the menu means moving its entries here too.
        const PrefColor fields[] = {kPrefKeyEquivListColor, kPrefKeyEquivTitleColor, kPrefKeyEquivBackColor};
        RGBColor* globals[] = {&gKeyEquivListColor, &gKeyEquivTitleColor, &gKeyEquivBackColor};
        ChangePref(fields[item - kChartKeyEquivListItem], color);
        *globals[item - kChartKeyEquivListItem] = color;
        // The key-equivalents window, when open, is drawn again at once in the new colours.
        if (const WindowEntry* keys = RegisteredWindow(kKeyEquivWindowReference);
            keys && keys->update && RegisteredWindowPtr(kKeyEquivWindowReference))
            keys->update(RegisteredWindowPtr(kKeyEquivWindowReference));
        break;
    }
    case kChartStarsItem:
        ChangePref(kPrefStarColor, color);
        break;
    case kChartStarBackItem:
        ChangePref(kPrefStarBackColor, color);
        gSaveStarBackColor = color;
        break;
    case kChartMandalaFirstItem:
    case kChartMandalaSecondItem:
        // The colour goes to the current mandala's record as a colour ID, with 0 or 1 saying which
        // of the two colours is meant. Without a record nothing happens, and as no preference is
        // changed here the marking below is skipped.
        if (MandalaRec* record = SpiroRecord(gCurrentSpirograph))
            SetSpirographValue(kSpiroColorNumber, SInt16(item - kChartMandalaFirstItem), true, id, id,
                               record);
        return;
    default:
        return;
    }
    // Settings given here are kept at quit like those of the preferences dialog.
    MarkPrefsChanged();
}

void Redraw() {
    DrawColorChartWindow(nullptr, true);
}

// Sets the order or ramp the chart is to show. Items are numbered one above the order values, so
// the item for hue order, value 2, is 3. A ramp is left by clearing showing first; the ramp case
// sets it again once it has a colour.
void ChooseOrder(SInt16 item, SInt16 id) {
    gColorChartWindowState.showing = 0;
    const SInt16 order = SInt16(item - 1);
    switch (item) {
    case kChartTableOrderItem:
    case kChartByNameItem:
    case kChartByHueItem:
    case kChartBySaturationItem:
    case kChartByLightnessItem:
    case kChartShufflingItem:
        // Choosing the order already shown does nothing. Leaving a ramp does redraw, because
        // wantOrder then still holds the ramp's value, 8 to 10, and differs from the order chosen.
        if (gColorChartWindowState.wantOrder != order || gColorChartWindowState.currentOrder != order) {
            gColorChartWindowState.wantOrder = order;
            Redraw();
        }
        break;
    case kChartNearestItem:
        // A click away from any colour keeps the first colour chosen earlier.
        if (id > 0) gColorChartWindowState.firstColor = id;
        [[fallthrough]];
    case kChartShuffledItem:
        gColorChartWindowState.wantOrder = order;
        // The order may be the one already wanted, with a new first colour or for another shuffle,
        // so the current order is voided to make the next draw sort again.
        gColorChartWindowState.currentOrder = kChartSortAgain;
        Redraw();
        break;
    case kChartLightnessRampItem:
    case kChartSaturationRampItem:
    case kChartHueRampItem: {
        RGBColor rgb;
        // A ramp needs a colour to start from, taken from the cell that was clicked.
        if (id <= 0 || !GetOVColor(id, &rgb, 0)) return;
        gColorChartWindowState.wantOrder = order;
        gColorChartWindowState.showing = order;
        gColorChartWindowState.hslColor = RGB2HSL(rgb);
        gColorChartWindowState.lastColorShown = -1;
        Redraw();
        break;
    }
    default:
        break;
    }
}

} // namespace

// Sorts choices by what they need. The orders menu and the first two tests here work without a
// colour, so they come before the colour check; the items after it are dropped when colorID is -1
// or has no colour in the table.
void DoColorChartMenuChoice(SInt16 menuID, SInt16 item, SInt16 colorID) {
    if (menuID == kChartOrdersMenuID) {
        ChooseOrder(item, colorID);
        return;
    }
    if (menuID != kChartMenuID) return;
    if (item == kChartTableOrHueItem) {
        gColorChartWindowState.showing = 0;
        // Switches between table order and hue order; any other order goes back to the table.
        gColorChartWindowState.wantOrder =
            gColorChartWindowState.wantOrder == kChartTableOrder ? kChartHueOrder : kChartTableOrder;
        Redraw();
        return;
    }
    if (item == kChartTranslucentItem) {
        // Turns any translucency back to opaque, and opaque to 35 percent, which is an alpha of
        // 0.35. The value is kept even without a window to apply it to.
        gColorChartWindowState.opacity = gColorChartWindowState.opacity == 100 ? 35 : 100;
        if (gColorChartWindowState.opened.window)
            SetWindowAlpha(gColorChartWindowState.opened.window,
                           float(gColorChartWindowState.opacity) / 100.0f);
        return;
    }
    RGBColor color;
    if (colorID <= 0 || !GetOVColor(colorID, &color, 0)) return;
    // The range tests below rely on the numeric order of the menu items: the selection item, then
    // the settings up to the mandala's second colour, then the items stored by colour ID.
    if (item == kChartColorSelectionItem) {
        ColorPrompterSelection(colorID);
    } else if (item > kChartColorSelectionItem && item <= kChartMandalaSecondItem) {
        GiveColorToSetting(item, colorID, color);
    } else if (item >= kChartMandalaColor1Item && item <= kChartOverlayColorItem) {
        // These preferences hold the colour's ID rather than its RGB value. Index 0 to 4 is a
        // place in the mandala colours, 5 the search dictionary colour, 6 the found words colour,
        // and the last item is the overlay colour.
        const SInt16 index = SInt16(item - kChartMandalaColor1Item);
        if (index < 5)
            ChangePref(kPrefMandalaColors, size_t(index), colorID);
        else if (index == 5)
            ChangePref(kPrefSearchDictColor, colorID);
        else if (index == 6)
            ChangePref(kPrefFoundWordsColor, colorID);
        else
            ChangePref(kPrefOverlayColor, colorID);
    }
}

// Both menus are made for this one use and disposed of on each way out after they are fetched.
void DoColorChartPopup(SInt16 colorID, Point point) {
    if (!gColorChartWindowState.opened.window) return;
    MenuRef menu = GetMenu(kChartMenuID);
    MenuRef orders = GetMenu(kChartOrdersMenuID);
    if (!menu || !orders) {
        // One menu may have been fetched though the other was not, so each is tested before it is
        // disposed of.
        if (menu) DisposeMenu(menu);
        if (orders) DisposeMenu(orders);
        return;
    }
    RGBColor rgb;
    const std::string name = colorID > 0 ? ColorChartName(colorID) : std::string();
    Str255 title;
    // The colours of the full list past the named ones go by their number.
    if (colorID > 0 && GetOVColor(colorID, &rgb, 0))
        SetPString(title,
                   ColorChartMenuTitle(name.empty() ? "Colour " + std::to_string(colorID) : name, rgb));
    else
        GetOrvalisString(kColorChartTexts, kColorChartNoColorTitle, title);
    SetMenuItemText(menu, kChartTitleItem, title);
    // The reverse of the step in ChooseOrder: order 0 checks item 1, and the hue ramp, 10, checks
    // item 11.
    CheckMenuItem(orders, MenuItemIndex(gColorChartWindowState.wantOrder + 1), true);
    CheckMenuItem(menu, kChartTranslucentItem, gColorChartWindowState.opacity != 100);
    // The popup's box has its top left corner at the click: a click at h 40, v 100 gives left 40,
    // top 100, right 190, bottom 124.
    const Rect box{point.v, point.h, SInt16(point.v + 24), SInt16(point.h + 150)};
    SInt16 item = 0, chosenMenu = 0;
    TrackWindowPopupWithSub(gColorChartWindowState.opened.window, &box, kChartMenuID, kChartOrdersMenuID,
                            &item, &chosenMenu, menu, orders);
    // The choice is already copied into item and chosenMenu, so the menus can go before it is
    // carried out, which may redraw the chart or other windows.
    DisposeMenu(menu);
    DisposeMenu(orders);
    // Both menus number their items from 1, so the menu ID must go along with the item to tell
    // them apart. A zero in either means nothing was chosen.
    if (chosenMenu != 0 && item > 0) DoColorChartMenuChoice(chosenMenu, item, colorID);
}

void ShowPickedColorInChart(const RGBColor& rgb) {
    // Stored before the window test, so a colour picked while the chart is closed is still kept as
    // the ramp's colour.
    gColorChartWindowState.hslColor = RGB2HSL(rgb);
    if (!gColorChartWindowState.opened.window) return;
    // A ramp already showing stays and only takes the new base colour. From a list order the chart
    // goes to the lightness ramp, with wantOrder and showing set alike, as ChooseOrder does for a
    // ramp.
    if (gColorChartWindowState.showing < kChartLightnessRamp ||
        gColorChartWindowState.showing > kChartHueRamp) {
        gColorChartWindowState.wantOrder = kChartLightnessRamp;
        gColorChartWindowState.showing = kChartLightnessRamp;
    }
    gColorChartWindowState.lastColorShown = -1;
    DrawColorChartWindow(nullptr, true);
}
