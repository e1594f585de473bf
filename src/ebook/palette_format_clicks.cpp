// What a click on an item of the palette's five text format panels does: the font, size, style and colour
// go through the format menus' commands on the prompter (so undo and the menus stay in step), the other
// settings are written into the preferences and the prompter is rebuilt only when a value changed.
#include "ebook/palette_format_clicks.h"
#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/list_controls.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_media.h"
#include "ebook/palette_refreshers.h"
#include "ebook/recent_items.h"
#include "foundation/color_dialog.h"
#include "foundation/program_colors.h"
#include "foundation/sound_effects.h"
#include "foundation/window_references.h"
#include "foundation/window_registry.h"
#include "media/live_capture.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/forced_commands.h"
#include "session/live_capture_state.h"
#include "session/menu_slots.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"
#include "textengine/text_effect_globals.h"
#include "textengine/text_engine.h"

namespace {

// A click comes in with an item number and is offered to one handler after another until one
// claims it by returning true. A handler lets the control track the click, then either sends a
// menu command or writes a preference, adds the value to a recent list where there is one, and
// refreshes parts of the panel through a Consistify call whose mask names them. Commands take an
// item number and no value, so sizes, styles and colours travel beside them in globals such as
// gGlobalSize. Changes that affect the look end in a rebuild, a screen reset or a more specific
// update.
constexpr WindowReference kPalette = kFormatPalWindowReference;
// The sizes of the Size menu's first ten items, which the palette's size pop-up repeats.
constexpr SInt16 kMenuSizes[] = {9, 10, 12, 18, 24, 36, 48, 50, 62, 74};

MyControlItem* Item(MyDialogHandle dialog, SInt16 item) {
    return ControlFromItemNum(dialog, item);
}

MenuRef PopupMenu(MyDialogHandle dialog, SInt16 item) {
    return GetMyControlPopupMenu(kPalette, Item(dialog, item));
}

// The new state of a check box the click toggled.
bool Toggled(MyDialogHandle dialog, SInt16 item) {
    // DoMyCheck switches the box as well as reporting its state, so call this once per click and
    // keep the result.
    return DoMyCheck(kPalette, dialog, Item(dialog, item)) != 0;
}

void SetFlag(PrefShort field, bool on) {
    ChangePref(field, on ? 1 : 0);
}

// The prompter rebuilt for a changed look: the mirrored rectangles put back while scrolling, then laid out.
void Rebuild() {
    // The window is given the size it already has, which runs the resizing path and with it a new
    // layout. The whole port is then invalidated, because an unchanged size would not by itself
    // cause a redraw.
    const Rect content = GetScrollWindowContent();
    NewScrollWindowSize(RectWidth(content), RectHeight(content));
    if (RegisteredWindowPtr(kPrompterWindowReference)) {
        Rect bounds{};
        GetPortBounds(GetWindowPort(RegisteredWindowPtr(kPrompterWindowReference)), &bounds);
        InvalWindowRect(RegisteredWindowPtr(kPrompterWindowReference), &bounds);
    }
}

// ---- Character panel ----

void ApplyFont(MyDialogHandle dialog, ConstStr255Param name) {
    // An empty Pascal string has length byte 0. It stands for no choice or an unfilled recent
    // slot, and must not reach the recent list.
    if (!name || name[0] == 0) return;
    AddToRecentFonts(gFMRecentItems.charFonts, 4, 1, name);
    ConsistifyRecentItems(dialog, 1);
    // The command takes an item number, so the name is looked up in the Font menu. A result of 0
    // means the menu lacks the font, and no command is sent.
    if (const SInt16 item = FindNameInMenu(MenuResToMenuRef(kFontMenuID), name))
        ForcePrompterCommand(kFontMenuID, item);
    ConsistifyFormatChar(dialog, 1);
}

// With styled text on, the size belongs to a run, and the run at the start of the selection
// answers for the whole selection. Otherwise the script has one size, kept in the prompter format.
SInt16 PrompterSize() {
    if (GetPref(gThePreferences, kPrefStyledText) && ScrollWEHandle) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        WERunInfo run;
        WEGetRunInfo(start, &run, ScrollWEHandle);
        return run.style.style.size;
    }
    return GetPref(gThePreferences, kPrefPrompterFormat).size;
}

// A size from the pop-up (its menu item) or from the recent sizes (menu item 0 with gGlobalSize). The size
// asked for is remembered; for a step or the size dialog, the size the text took.
void SizeChosen(MyDialogHandle dialog, SInt16 menuItem) {
    // Read before the command runs. For menu items above 10 the new size is not known here, and
    // comparing before with after is how SizeChosen finds it.
    const SInt16 before = PrompterSize();
    // Item 4, for example, reads kMenuSizes[3] and puts 18 in gGlobalSize. The range test also
    // keeps the index inside the table's ten entries.
    if (menuItem >= 1 && menuItem <= 10) gGlobalSize = kMenuSizes[menuItem - 1];
    const SInt16 asked = menuItem >= 1 && menuItem <= 10 ? gGlobalSize
                         : menuItem == 0                 ? gGlobalSize
                                                         : SInt16(0);
    ForcePrompterCommand(kSizeMenuID, menuItem);
    ConsistifyFormatChar(dialog, 2);
    const SInt16 after = PrompterSize();
    // Item 4 remembers 18 whatever size the text reports afterwards. A step from 24 to 26 has
    // asked = 0 and remembers 26; a size dialog that leaves 24 at 24 gives 0, and nothing is
    // added.
    const SInt16 remembered = asked > 0 ? asked : after != before ? after : SInt16(0);
    if (remembered > 0) {
        AddToRecentLongs(gFMRecentItems.charSizes, 8, 1, remembered);
        ConsistifyRecentItems(dialog, 1);
    }
}

void ColorChosen(MyDialogHandle dialog, SInt16 choice) {
    // Cleared first so that a true value after the command was set during it. Without this, a flag
    // left from earlier would put an old gGlobalColors in the recent list.
    gGlobalColorValid = false;
    ForcePrompterCommand(kColorMenuID, choice);
    ConsistifyFormatChar(dialog, 4);
    // The list switch carries no colour, so it is kept out of the recent colours even if the flag
    // is set.
    if (choice != kColorListSwitch && gGlobalColorValid) {
        AddToRecentColors(gFMRecentItems.textColors, 8, 1, gGlobalColors);
        ConsistifyRecentItems(dialog, 2);
    }
    // The flag must not outlast this click, since it vouches for gGlobalColors only as the command
    // left them.
    gGlobalColorValid = false;
}

// More than one run in the prompter: turning styled text off loses them.
bool PrompterHasStyleRuns() {
    return ScrollWEHandle && WECountRuns(ScrollWEHandle) > 1;
}

void StyledTextClicked(MyDialogHandle dialog) {
    const bool on = Toggled(dialog, kPalStyledTextItem);
    // The save question is answered there and then; cancelling keeps the styles with the script.
    if (!on && PrompterHasStyleRuns() && !ReadyToReplaceText()) {
        // The preference has not been written yet, so leaving here keeps styled text on. The
        // refresh is for the box, which Toggled has already switched off.
        ConsistifyFormatChar(dialog, 16);
        return;
    }
    SetFlag(kPrefStyledText, on);
    MenuRef& slot = myMenus[kStyledTextMenuSlot];
    // The slot doubles as the record of whether the menu is installed. Testing it against the new
    // state prevents a second insertion or a second disposal.
    if (on && !slot) {
        slot = GetMenu(kStyledTextMenuID);
        // InsertMenu puts the new menu in front of the one whose ID it is given, here the Windows
        // menu.
        if (slot) InsertMenu(slot, kWindowsMenuID);
    } else if (!on && slot) {
        // The menu leaves the menu bar before its memory is released, as the bar would otherwise
        // hold a dead menu. The slot is then emptied so that the next switch to on loads the menu
        // again.
        DeleteMenu(kStyledTextMenuID);
        DisposeMenu(slot);
        slot = nullptr;
    }
    DrawMenuBar();
    // The style handle has no use without styled text. Setting it to null keeps it from being
    // disposed twice.
    if (!on && myStyle) {
        DisposeHandle(myStyle);
        myStyle = nullptr;
    }
    // The capitals flag is forced on for this one rebuild and then put back, so the user's own
    // state is unchanged afterwards.
    const bool capitals = gScrollingInAllCAPS;
    gScrollingInAllCAPS = true;
    Rebuild();
    gScrollingInAllCAPS = capitals;
    // 31 is 1 + 2 + 4 + 8 + 16: font, size, colour, style and the styled text box are refreshed
    // together.
    ConsistifyFormatChar(dialog, 31);
}

// Returning true means the item belongs to this panel, even if the click changed nothing. False
// passes it on to the next handler.
bool CharacterClick(MyDialogHandle dialog, SInt16 item) {
    if (item == kPalFontItem) {
        Str255 name;
        GetMyControlPopupText(kPalette, Item(dialog, kPalFontItem), DoMyPopup(kPalette, dialog, kPalFontItem),
                              name);
        ApplyFont(dialog, name);
    } else if (item >= kPalFirstRecentFontItem && item <= kPalLastRecentFontItem) {
        ApplyFont(dialog, gFMRecentItems.charFonts[item - kPalFirstRecentFontItem].name);
    } else if (item == kPalTextSizePopupItem) {
        SizeChosen(dialog, DoMyPopup(kPalette, dialog, kPalTextSizePopupItem));
    } else if (item >= kPalFirstRecentSizeItem && item <= kPalLastRecentSizeItem) {
        const SInt32 size = gFMRecentItems.charSizes[item - kPalFirstRecentSizeItem].value;
        // An unfilled recent slot holds no usable size. The click is still claimed, so no other
        // handler sees it.
        if (size <= 0) return true;
        // The recent size is lent to the command through gGlobalSize, with menu item 0 telling
        // SizeChosen to take it from there. The earlier value returns once the command is done.
        const SInt16 before = gGlobalSize;
        gGlobalSize = SInt16(size);
        SizeChosen(dialog, 0);
        gGlobalSize = before;
    } else if (item == kPalTextColorItem) {
        ColorChosen(dialog, DoMyPopup(kPalette, dialog, kPalTextColorItem));
    } else if (item >= kPalFirstRecentTextColorItem && item <= kPalLastRecentTextColorItem) {
        const RGBColor color = gFMRecentItems.textColors[item - kPalFirstRecentTextColorItem].color;
        // Choice 0 names no entry of the colour list; the colour goes to the command in these
        // three globals, so they must be set before ColorChosen is called.
        gGlobalRed = color.red;
        gGlobalGreen = color.green;
        gGlobalBlue = color.blue;
        ColorChosen(dialog, 0);
    } else if (item >= kPalPlainFaceItem && item <= kPalExtendedFaceItem) {
        const SInt16 before = gGlobalStyle;
        // gGlobalStyle tells the Style command whether the face goes on or off. It is restored
        // afterwards, so it holds this click's state just for the length of the command.
        gGlobalStyle = SInt16(Toggled(dialog, item) ? 1 : 0);
        // The plain box gives menu item 1, the next box item 2, and so on. The palette's style
        // boxes must therefore keep the same order as the Style menu.
        ForcePrompterCommand(kStyleMenuID, SInt16(item - kPalPlainFaceItem + 1));
        gGlobalStyle = before;
        ConsistifyFormatChar(dialog, 8);
    } else if (item == kPalStyledTextItem) {
        StyledTextClicked(dialog);
    } else {
        return false;
    }
    return true;
}

// ---- Colour groups: a pop-up and eight recent colours ----

struct ColorGroup {
    // The item number of the pop-up. The group's eight recent colours must be the eight items
    // right after it, since clicks are matched by that range.
    SInt16 popup;
    PrefColor field;
    RecentColorEntry* recent;
    // A bit number for the recent items refresh, not a mask: group 5 becomes 1 << 5, which is 32.
    int group;
    SInt16 panel; // kPalPagePanel or kPalLayoutPanel
    // The bits passed to the refresh routine of the panel named above. The two panels number their
    // bits separately, so a mask means nothing without its panel.
    UInt32 mask;
};

// The colour of a colour pop-up's choice: a colour of the list, or one picked in the colour dialog (8).
// The list switch (9) lengthens the list and gives no colour.
bool ColorOfChoice(MyDialogHandle dialog, SInt16 popup, SInt16 choice, RGBColor* color) {
    if (choice == kColorListSwitch) {
        const SInt32 list = GetPref(gThePreferences, kPrefColorListLength);
        // The length goes up by one with each use of the switch and returns to 0 once it has
        // reached kFullColorList.
        ChangePref(kPrefColorListLength, list >= kFullColorList ? 0 : list + 1);
        CheckColorsInFormatPal();
        return false;
    }
    if (choice == kDefaultColor) return GetColorDialog(1, color);
    // Zero and negative choices and kNotAColor are refused before the lookup. For the rest,
    // GetOVColor decides whether there is a colour.
    return choice > 0 && choice != kNotAColor && GetOVColor(choice, color, 0);
}

// Shadow, underline and strike colours are also held in globals, which have to follow the
// preference before the prompter is rebuilt. The hide-background window is handed no colour, so
// the preference must already be written when this runs.
void AfterColor(const ColorGroup& g, const RGBColor& color) {
    if (g.field.offset == kPrefDropShadowColor.offset) gDropColor = color;
    if (g.field.offset == kPrefUnderlineColor.offset) gUnderlineColor = color;
    if (g.field.offset == kPrefStrikeColor.offset) gStrikeColor = color;
    if (g.field.offset == kPrefHideBackgroundColor.offset) SetHideBackgroundWindowColor();
}

bool ColorGroupClick(MyDialogHandle dialog, SInt16 item) {
    const ColorGroup groups[] = {
        {kPalShadowColorItem, kPrefDropShadowColor, gFMRecentItems.shadowColors, 2, kPalPagePanel, 1},
        {kPalUnderlineColorItem, kPrefUnderlineColor, gFMRecentItems.underlineColors, 3, kPalPagePanel, 2},
        {kPalStrikeColorItem, kPrefStrikeColor, gFMRecentItems.strikeColors, 4, kPalPagePanel, 4},
        {kPalBackColorItem, PrefColor{28}, gFMRecentItems.backColors, 5, kPalPagePanel, 0x80},
        {kPalTextBoxColorItem, kPrefTextRectBackColor, gFMRecentItems.rectBackColors, 6, kPalPagePanel,
         0x100},
        {kPalHideBackgroundColorItem, kPrefHideBackgroundColor, gFMRecentItems.hideColors, 8, kPalLayoutPanel,
         0x40},
        {kPalHighlightColorItem, kPrefHighlightColor, gFMRecentItems.highlightColors, 9, kPalLayoutPanel,
         0x200},
    };
    for (const ColorGroup& g : groups) {
        // A group covers nine items, its pop-up and the eight after it. The ranges of the groups
        // must not overlap, because the first match takes the click.
        if (item < g.popup || item > g.popup + 8) continue;
        // Starting from the stored colour gives the variable a defined value before its address
        // goes to ColorOfChoice.
        RGBColor color = GetPref(gThePreferences, g.field);
        SInt16 choice = 0;
        if (item == g.popup) {
            choice = DoMyPopup(kPalette, dialog, item);
            // A cancelled dialog or the list switch ends here: the click is used up, but neither
            // the preference nor the recent list is touched.
            if (!ColorOfChoice(dialog, item, choice, &color)) return true;
        } else {
            // The item right after the pop-up is entry 0, so popup + 3 reads recent[2].
            color = g.recent[item - g.popup - 1].color;
        }
        ChangePref(g.field, color);
        AfterColor(g, color);
        AddToRecentColors(g.recent, 8, 1, color);
        ConsistifyRecentItems(dialog, SInt32(1u << g.group));
        if (g.panel == kPalPagePanel)
            ConsistifyFormatPage(dialog, g.mask);
        else
            ConsistifyFormatLayout(dialog, g.mask);
        // The background colour is set on the window without a new layout, and the hide-background
        // colour was already dealt with in AfterColor. The remaining groups change how the text is
        // drawn and need the rebuild.
        if (g.popup == kPalBackColorItem) {
            SetScrollWindowBackColor();
        } else if (g.popup == kPalHighlightColorItem) {
            // A running highlight is ended before the layout changes under it and started again on
            // the new one. With gShow.mode at 0 there is no highlight to stop or restart.
            if (gShow.mode) EndScrollHighlight();
            Rebuild();
            if (gShow.mode) StartScrollHighlight();
        } else if (g.popup != kPalHideBackgroundColorItem) {
            Rebuild();
        }
        return true;
    }
    return false;
}

// ---- Page, layout, extras and special panels ----

// A pop-up that stores its choice - 1; true when the value changed.
bool KindChosen(MyDialogHandle dialog, SInt16 item, PrefShort field) {
    // Menu item 3 is stored as 2. No choice, item 0, becomes -1 and is refused, and an unchanged
    // value returns false so that callers can skip the rebuild.
    const SInt16 value = SInt16(DoMyPopup(kPalette, dialog, item) - 1);
    if (value < 0 || value == GetPref(gThePreferences, field)) return false;
    ChangePref(field, value);
    return true;
}

SInt32 SliderValue(MyDialogHandle dialog, SInt16 item) {
    return GetMySliderValue(kPalette, Item(dialog, item));
}

void SpacingChosen(MyDialogHandle dialog, SInt16 spacing) {
    // Covers both a pop-up that gave no spacing and an unfilled recent slot.
    if (spacing <= 0) return;
    // The format is one block, so it is read, changed in one member and written back whole. The
    // font size and its other members keep their values.
    TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    format.lineSpacing = spacing;
    ChangePref(kPrefPrompterFormat, format);
    AddToRecentLongs(gFMRecentItems.spacings, 6, 1, spacing);
    ConsistifyRecentItems(dialog, 1 << 7);
    if (ScrollWEHandle) {
        // The order matters: the spacing is set before WECalText works out the lines again, the
        // scroll range and position follow from the new text height, and drawing comes last.
        SetScrollSpacing();
        WECalText(ScrollWEHandle);
        ScrollRecalText();
        SetScrollWindowScrolls();
        GetCurrentScrollPos();
        UpdateScrollWindow();
    }
    ConsistifyFormatPage(dialog, 0x4000);
}

bool PageClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalShadowBlurItem:
        if (KindChosen(dialog, kPalShadowBlurItem, kPrefDropShadowBlur)) {
            // Drawing uses this copy of the blur, so it has to be updated before the rebuild.
            gDropBlur = float(GetPref(gThePreferences, kPrefDropShadowBlur));
            Rebuild();
        }
        ConsistifyFormatPage(dialog, 8);
        return true;
    case kPalStrikeSingleItem:
    case kPalStrikeDoubleItem:
    case kPalUnderlineSingleItem:
    case kPalUnderlineDoubleItem: {
        // This test relies on the strike radios being numbered below the underline radios.
        const bool strike = item <= kPalStrikeDoubleItem;
        // Single gives 0 and double gives 1, which is what the preference holds. The drawing
        // globals hold the real count, one more, so double is stored as 1 and drawn as 2.
        const SInt16 lines = SInt16(item - (strike ? kPalStrikeSingleItem : kPalUnderlineSingleItem));
        DoMyRadio(kPalette, dialog, item);
        const PrefShort field = strike ? kPrefStrikeLinesLessOne : kPrefUnderlinesLessOne;
        // A radio already on changes nothing.
        if (GetPref(gThePreferences, field) != lines) {
            ChangePref(field, lines);
            (strike ? gStrikeCount : gUnderlineCount) = SInt16(lines + 1);
            Rebuild();
        }
        ConsistifyFormatPage(dialog, strike ? 0x20 : 0x40);
        return true;
    }
    case kPalTextBoxKindItem:
    case kPalTextStyleItem:
        if (KindChosen(dialog, item,
                       item == kPalTextBoxKindItem ? kPrefTextRectBackStyle : kPrefTextColorStyle))
            Rebuild();
        ConsistifyFormatPage(dialog, item == kPalTextBoxKindItem ? 0x200 : 0x800);
        return true;
    case kPalBoxOpacityItem:
    case kPalTextFadeItem:
        ChangePref(item == kPalBoxOpacityItem ? kPrefBackgroundFade : kPrefTextFade,
                   SInt16(SliderValue(dialog, item)));
        ResetScreenIfScrolling();
        return true;
    case kPalAlignmentItem: {
        // Centre, for example, is choice 2 here and item 3 in the menu. A result below 1 sends no
        // command, and the refresh still runs.
        const SInt16 choice = DoMyPopup(kPalette, dialog, kPalAlignmentItem);
        // The palette lists left, centre, right and full; the menu has its default first.
        if (choice >= 1) ForcePrompterCommand(kJustificationMenuID, SInt16(choice + 1));
        ConsistifyFormatPage(dialog, 0x2000);
        return true;
    }
    case kPalSpacingItem: {
        // The current spacing goes in by address, and ConsistifySpacingMenu may replace it
        // according to the choice. If it leaves the value alone, the current spacing is applied
        // again.
        SInt16 spacing = GetPref(gThePreferences, kPrefPrompterFormat).lineSpacing;
        ConsistifySpacingMenu(PopupMenu(dialog, kPalSpacingItem), &spacing,
                              DoMyPopup(kPalette, dialog, kPalSpacingItem));
        SpacingChosen(dialog, spacing);
        return true;
    }
    case kPalCapitalsItem:
        SetFlag(kPrefScrollInCapitals, Toggled(dialog, kPalCapitalsItem));
        ResetScreenIfScrolling();
        return true;
    default:
        break;
    }
    if (item >= kPalFirstRecentSpacingItem && item <= kPalLastRecentSpacingItem) {
        SpacingChosen(dialog, SInt16(gFMRecentItems.spacings[item - kPalFirstRecentSpacingItem].value));
        return true;
    }
    return false;
}

// The resource a pop-up of resource names chose: its name and number; false when there is none.
bool ChosenResource(MyDialogHandle dialog, SInt16 item, ResType type, StringPtr name, SInt16* id) {
    // Emptied first, so the caller gets an empty name rather than stray bytes when nothing was
    // chosen.
    name[0] = 0;
    const SInt16 choice = DoMyPopup(kPalette, dialog, item);
    if (choice <= 0) return false;
    GetMyControlPopupText(kPalette, Item(dialog, item), choice, name);
    // The menu shows names but the preferences need a number, so the resource is found by its name
    // and asked for its ID. An empty name is not looked up.
    Handle resource = name[0] ? GetNamedResource(type, name) : nullptr;
    if (!resource) return false;
    ResID found = 0;
    ResType foundType = 0;
    // GetResInfo also returns the name, which is already known, so it goes into a throwaway
    // buffer.
    Str255 ignored;
    GetResInfo(resource, &found, &foundType, ignored);
    *id = found;
    return true;
}

// Takes the kind that is running now, so it must be called with the old value. The balls are
// finished before the highlight they belong to; StartHighlight goes the other way round.
void EndHighlight(SInt16 kind) {
    if (!gShow.mode) return;
    if (kind == kHighlightBall) finishballs();
    EndScrollHighlight();
}

void StartHighlight(SInt16 kind) {
    if (!gShow.mode) return;
    StartScrollHighlight();
    if (kind == kHighlightBall) InitializeBalls();
}

bool LayoutClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalFullScreenItem: {
        const bool on = Toggled(dialog, kPalFullScreenItem);
        // Compared with the stored value before SetFlag overwrites it; afterwards the two would be
        // equal and the scroll would not restart.
        const bool changed = on != (GetPref(gThePreferences, kPrefFullScreen) != 0);
        SetFlag(kPrefFullScreen, on);
        if (gShow.mode && changed) {
            // The mode is copied before StopScroll, so that the scroll starts again in the mode it
            // had.
            const SInt16 mode = gShow.mode;
            StopScroll();
            StartScroll(mode);
        }
        return true;
    }
    case kPalLoopingTextItem: {
        const bool on = Toggled(dialog, kPalLoopingTextItem);
        const bool changed = on != (GetPref(gThePreferences, kPrefLoopingText) != 0);
        // During a scroll the menu command carries out the change and nothing is written here. At
        // rest both preferences are set directly, which keeps the music looping in step with the
        // text.
        if (gShow.mode && changed) {
            ForcePrompterCommand(kScrollMenuID, kLoopingItem);
        } else {
            SetFlag(kPrefLoopingText, on);
            SetFlag(kPrefMusicLoops, on);
        }
        ConsistifyFormatLayout(dialog, 2);
        return true;
    }
    case kPalPositionsFromCueItem:
        SetFlag(kPrefPositionsFromCue, Toggled(dialog, kPalPositionsFromCueItem));
        Rebuild();
        return true;
    case kPalCueShownItem:
        SetFlag(kPrefCueMarkerShown, Toggled(dialog, kPalCueShownItem));
        Rebuild();
        ConsistifyFormatLayout(dialog, 8);
        return true;
    case kPalCuePictureItem: {
        Str255 name;
        SInt16 id = 0;
        if (ChosenResource(dialog, kPalCuePictureItem, FourCC("cicn"), name, &id)) {
            ChangePref(kPrefCueMarkerName, name);
            if (id != GetPref(gThePreferences, kPrefCueMarkerIconID)) {
                // The name written just above has already marked the preferences as changed, so
                // this write leaves the marking to it.
                ChangePref(PrefChange::kCallerMarks, kPrefCueMarkerIconID, id);
                // The old marker is dropped before the rebuild, so that the new icon can take its
                // place.
                DisposeCue();
                Rebuild();
            }
        }
        ConsistifyFormatLayout(dialog, 8);
        return true;
    }
    case kPalCuePlaceItem:
        if (KindChosen(dialog, kPalCuePlaceItem, kPrefCuePositionKind)) Rebuild();
        ConsistifyFormatLayout(dialog, 0x10);
        return true;
    case kPalHideBackgroundItem: {
        const bool on = Toggled(dialog, kPalHideBackgroundItem);
        SetFlag(kPrefHideBackground, on);
        if (on)
            OpenHideBackgroundWindow();
        else
            CloseHideBackgroundWindow();
        return true;
    }
    case kPalScrollOpacityItem:
        // The slider works in percent and the window's alpha runs from 0 to 1, so 75 is stored as
        // 75 and applied as 0.75.
        ChangePref(kPrefScrollingOpacity, SInt16(SliderValue(dialog, kPalScrollOpacityItem)));
        if (RegisteredWindowPtr(kPrompterWindowReference))
            SetWindowAlpha(RegisteredWindowPtr(kPrompterWindowReference),
                           float(SliderValue(dialog, kPalScrollOpacityItem)) / 100.0f);
        return true;
    case kPalHighlightItem: {
        const SInt16 old = GetPref(gThePreferences, kPrefHighlightKind);
        const SInt16 kind = SInt16(DoMyPopup(kPalette, dialog, kPalHighlightItem) - 1);
        // The same kind again neither ends nor restarts the highlight.
        if (kind >= 0 && kind != old) {
            // The old highlight is ended while the preference still names its kind. The new kind
            // is then stored and laid out before its highlight starts.
            EndHighlight(old);
            ChangePref(kPrefHighlightKind, kind);
            Rebuild();
            StartHighlight(kind);
        }
        ConsistifyFormatLayout(dialog, 0x100);
        return true;
    }
    default:
        return false;
    }
}

bool ExtrasClick(MyDialogHandle dialog, SInt16 item) {
    // These settings need no more than the stored flag: no rebuild and no refresh follow. Another
    // box of that sort takes one more row.
    const struct {
        SInt16 item;
        PrefShort field;
    } flags[] = {{kPalDelayedStartItem, kPrefDelayedStart},
                 {kPalChimeOnItem, kPrefChime},
                 {kPalPauseAtBookmarksItem, kPrefPauseAtBookmarks},
                 {kPalAllowHandToolItem, kPrefAllowHandTool},
                 {kPalAllowTurboItem, kPrefAllowTurbo},
                 {kPalMomentumItem, kPrefMomentum}};
    for (const auto& f : flags)
        if (f.item == item) {
            SetFlag(f.field, Toggled(dialog, item));
            return true;
        }
    if (item == kPalChimeItem) {
        Str255 name;
        SInt16 id = 0;
        // With no matching sound the click is claimed, but the stored chime stays and nothing is
        // played.
        if (!ChosenResource(dialog, kPalChimeItem, FourCC("snd "), name, &id)) return true;
        ChangePref(kPrefChimeSound, id);
        ChangePref(kPrefChimeName, name);
        ConsistifyFormatExtras(dialog, 4);
        // The sound is played on each successful choice, including the same chime again, so the
        // user can hear it.
        PlaySnd(id, 0);
        return true;
    }
    if (item == kPalMomentumAmountItem) {
        ChangePref(kPrefMomentumAmount, SliderValue(dialog, kPalMomentumAmountItem));
        return true;
    }
    return false;
}

// What stands behind the text changed: the old background's picture and world go, live video runs only
// for its kind, a picture kind gets a rectangle to fill, and the mandala editor follows the mandalas.
void BackgroundKindChosen(MyDialogHandle dialog) {
    constexpr SInt16 kPictureKind = 1, kMovieKind = 3, kLiveVideoKind = 5, kMandalaKind = 6;
    const SInt16 kind = GetPref(gThePreferences, kPrefBackgroundKind);
    DisposeScrollPicture();
    DestroyTheMatrix();
    // The palette remembers which kind its media list shows. Going from picture to live video and
    // back to picture leaves that list as it is, while going from picture to movie fills it anew.
    if ((kind == kPictureKind || kind == kMovieKind) && gFormatPaletteState.backgroundKind != kind) {
        gFormatPaletteState.backgroundKind = kind;
        ChangeFormatPalMediaList(dialog);
        ConsistifyRecentItems(dialog, kind == kMovieKind ? 1 << 12 : 1 << 11);
    }
    if (kind == kLiveVideoKind) {
        // The running flag is tested both ways, so capture is neither started twice nor stopped
        // when it is not running.
        if (!gLiveCaptureRunning) StartLiveCapture(0, 0);
    } else if (gLiveCaptureRunning) {
        StopLiveCapture();
    }
    FillEmptyLivePictureRect(PrefChange::kCallerMarks); // the kind's change marked the record
    if (RegisteredWindowPtr(kSpirographWindowReference)) {
        const WindowEntry* mandala = RegisteredWindow(kSpirographWindowReference);
        // The editor is closed for whatever kind was chosen and opened afresh for mandalas. If it
        // has no registered window, it is left alone.
        mandala->close();
        if (kind == kMandalaKind) mandala->open();
    }
    Rebuild();
}

// A mirror box sends its menu command only when the box and the setting differ.
void MirrorClicked(MyDialogHandle dialog, SInt16 item, PrefShort field, SInt16 menuItem) {
    const bool on = Toggled(dialog, item);
    // The command carries no wanted state, and the preference is not written here. Sending it when
    // box and setting already agree would switch the mirroring the wrong way.
    if (on != (GetPref(gThePreferences, field) != 0)) {
        ForcePrompterCommand(kWindowsMenuID, menuItem);
        Rebuild();
    }
    ConsistifyFormatSpecial(dialog, item == kPalMirrorItem ? 2048 : 4096);
}

bool SpecialClick(MyDialogHandle dialog, SInt16 item) {
    switch (item) {
    case kPalTextShapeItem:
        if (KindChosen(dialog, kPalTextShapeItem, kPrefTextFlowsInShape)) Rebuild();
        ConsistifyFormatSpecial(dialog, 1);
        return true;
    case kPalBackgroundKindItem:
        // KindChosen stores the new kind first; BackgroundKindChosen reads it back from the
        // preferences.
        if (KindChosen(dialog, kPalBackgroundKindItem, kPrefBackgroundKind)) BackgroundKindChosen(dialog);
        ConsistifyFormatSpecial(dialog, 0x18);
        return true;
    case kPalClearBackgroundFileItem: {
        const Str255 empty{};
        // The four names are cleared without marking the preferences, and MarkPrefsChanged then
        // does it once for all of them.
        for (PrefString field :
             {kPrefPictureFolder, kPrefPictureFileName, kPrefMovieFolder, kPrefMovieFileName})
            ChangePref(PrefChange::kCallerMarks, field, empty);
        MarkPrefsChanged();
        DisposeScrollPicture();
        // The global takes whatever CloseTheMovie returns, so it does not go on pointing at the
        // movie just closed.
        gTheMovie = CloseTheMovie(gTheMovie);
        Rebuild();
        ConsistifyFormatSpecial(dialog, 8);
        return true;
    }
    case kPalPictureFillsItem:
    case kPalKeepProportionsItem:
        SetFlag(item == kPalPictureFillsItem ? kPrefPictureFillsArea : kPrefPictureKeepsProportions,
                Toggled(dialog, item));
        Rebuild();
        if (item == kPalPictureFillsItem) ConsistifyFormatSpecial(dialog, 0x20);
        return true;
    case kPalMovieLoopsItem:
    case kPalMovieSoundItem:
        ChangePref(item == kPalMovieLoopsItem ? kPrefMovieLoops : kPrefMovieSound,
                   Toggled(dialog, item) ? 1 : 0);
        return true;
    case kPalMirrorItem:
        MirrorClicked(dialog, kPalMirrorItem, kPrefMirror, kMirrorItem);
        return true;
    case kPalFlipItem:
        MirrorClicked(dialog, kPalFlipItem, kPrefFlip, kFlipItem);
        return true;
    case kPalRotationItem: {
        const SInt16 choice = DoMyPopup(kPalette, dialog, kPalRotationItem);
        // The preference holds -1 for left, 1 for right and 0 for upright; choices other than 2
        // and 3 count as upright.
        const SInt16 wanted = choice == 2 ? -1 : choice == 3 ? 1 : 0;
        const SInt16 now = GetPref(gThePreferences, kPrefRotation);
        // The Windows menu's turn items switch a turn on and off: the one asked for, or the one to undo.
        if (wanted != now) {
            // From left (-1) to upright (0), wanted is 0, so now decides and the left item is sent
            // again to undo the turn. From left to right, wanted is 1 and the right item is sent.
            ForcePrompterCommand(kWindowsMenuID, (wanted != 0 ? wanted : now) < 0 ? kWindowsTurnLeftItem
                                                                                  : kWindowsTurnRightItem);
            Rebuild();
        }
        ConsistifyFormatSpecial(dialog, 0x2000);
        return true;
    }
    default:
        break;
    }
    const auto recentRect = [&](SInt16 first, RecentRectEntry* list, int group, PrefRect field) {
        const Rect r = list[item - first].rect;
        // An empty rectangle marks an unfilled recent slot. Nothing is changed, though the caller
        // still claims the click.
        if (EmptyRect(&r)) return;
        // The old text box is read before it is overwritten, because AdjustRectCue needs both the
        // old and the new one to fit the cue rectangle to the change.
        const Rect old = GetPref(gThePreferences, kPrefTextBoxRect);
        if (field.offset == kPrefTextBoxRect.offset) {
            Rect cue = GetPref(gThePreferences, kPrefCueRect);
            AdjustRectCue(&old, &r, &cue);
            ChangePref(PrefChange::kCallerMarks, kPrefCueRect, cue);
        } else {
            ChangePref(PrefChange::kCallerMarks, kPrefPicturePosition, -1);
        }
        // This write marks the preferences as changed, also for the cue rectangle or picture
        // position written just before it, so it must come after them.
        ChangePref(field, r);
        AddToRecentRects(list, 2, 1, r);
        // The groups are bit numbers here too: 13 for text rectangles gives 8192 and 14 for
        // picture rectangles gives 16384.
        ConsistifyRecentItems(dialog, SInt32(1u << group));
        Rebuild();
        ConsistifyFormatSpecial(dialog, field.offset == kPrefTextBoxRect.offset ? 512 : 1024);
    };
    if (item == kPalRecentTextRect1Item || item == kPalRecentTextRect2Item) {
        recentRect(kPalRecentTextRect1Item, gFMRecentItems.textRects, 13, kPrefTextBoxRect);
        return true;
    }
    if (item == kPalRecentPictureRect1Item || item == kPalRecentPictureRect2Item) {
        recentRect(kPalRecentPictureRect1Item, gFMRecentItems.pictureRects, 14, kPrefPictureRect);
        return true;
    }
    return false;
}

} // namespace

// Lets other code resolve a colour choice by the same rules as the panels. On false there is no
// colour to use, though the list switch may have changed the list's length.
bool FormatPalColorOfChoice(MyDialogHandle dialog, SInt16 popup, SInt16 choice, RGBColor* color) {
    return ColorOfChoice(dialog, popup, choice, color);
}

bool FormatPanelClick(MyDialogHandle dialog, SInt16 item) {
    // The two panel numbers are themselves excluded: an item has to lie strictly between them.
    if (!dialog || item <= kPalCharactersPanel || item >= kPalBookInfoPanel) return false;
    // The chain stops at the first handler that returns true. A handler that has tracked a control
    // must therefore return true even if nothing changed, or later handlers would be offered the
    // same click. The strip is asked last.
    return CharacterClick(dialog, item) || ColorGroupClick(dialog, item) || PageClick(dialog, item) ||
           LayoutClick(dialog, item) || ExtrasClick(dialog, item) || SpecialClick(dialog, item) ||
           FormatPalStripClick(dialog, item);
}
