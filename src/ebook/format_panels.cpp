// The refreshers of the palette's five text format panels (character, page, layout, extras, special): each
// shows the prompter's format and display settings from the preferences for the bits its mask names.
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "controls/list_controls.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_refreshers.h"
#include "ebook/panel_values.h"
#include "foundation/program_colors.h"
#include "platform/drawing.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/menu_slots.h"
#include "session/prompter_state.h"
#include "textengine/text_engine.h"

#include <iterator>

using namespace panels;

namespace {

// Copies stored settings into the controls of the palette's panels, one public function to a
// panel. Each of the five returns at once unless the dialog is open, then takes a dialog lock and
// a panel frame, and only then tests the mask bit by bit. A bit's meaning is local to its
// function, so a mask made for one panel means something else in another. Values come from
// gThePreferences, except that the character panel may read the live styled text and the special
// panel also consults gFormatPaletteState. Data flows from settings to controls, with one
// exception: showing the chime can write its sound number back.
constexpr WindowReference kPalette = kFormatPalWindowReference;

// The string passes through a local Str255, so its length byte travels with it to the control's
// title.
void Title(MyDialogHandle dialog, SInt16 item, PrefString field) {
    Str255 text;
    GetPrefString(gThePreferences, field, text);
    SetMyControlTitle(kPalette, dialog, item, text);
}

// Any nonzero value counts as on, not just 1.
bool On(PrefShort field) {
    return GetPref(gThePreferences, field) != 0;
}

// The 1-based popup item a stored enumeration shows.
void ShowKind(MyDialogHandle dialog, SInt16 item, PrefShort field) {
    // Stored values count from 0 and menu items from 1, so a stored 2 selects item 3. Reordering a
    // popup's items therefore changes what existing preferences show.
    Choose(dialog, item, SInt16(GetPref(gThePreferences, field) + 1));
}

// A common shape for the two sources of a character format, the text engine's run style and the
// preferences' format block, so that the panel code need not know which one supplied it.
struct CharacterFormat {
    SInt16 font, size;
    UInt8 face;
    RGBColor color;
};

// With styled text the run at the start of the prompter's selection; otherwise the prompter's plain format.
CharacterFormat ShownCharacterFormat() {
    // Both conditions are needed: without a text engine handle there is no selection to ask about,
    // so the preferences answer even when styled text is on.
    if (On(kPrefStyledText) && ScrollWEHandle) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        WERunInfo run;
        // Only the start offset matters. A selection spanning several styles shows the style found
        // at its start, with no sign that the rest differs.
        WEGetRunInfo(start, &run, ScrollWEHandle);
        const WETextStyle& s = run.style.style;
        return {s.font, s.size, s.face, s.color};
    }
    const TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    return {format.font, format.size, format.face, format.textColor};
}

// The order is tied to the dialog: entry i belongs to item kPalBoldFaceItem + i. A face added or
// moved here needs the same change in the item numbers.
constexpr UInt8 kFaceBits[] = {kFaceBold,   kFaceItalic,    kFaceUnderline, kFaceStrikeOut,
                               kFaceShadow, kFaceCondensed, kFaceExtended};

// GetResInfo reports number, type and name together; the type and name are dropped here.
ResID IdOf(Handle resource) {
    ResID id = 0;
    ResType type = 0;
    Str255 name;
    GetResInfo(resource, &id, &type, name);
    return id;
}

// The chime is found by its name; the sound of that name then gives the stored number, and the
// preferences count as changed when it differed. A name the menu lacks is looked up by the number.
void ShowChime(MyDialogHandle dialog) {
    MenuRef menu = MenuOf(dialog, kPalChimeItem);
    Str255 name;
    GetPrefString(gThePreferences, kPrefChimeName, name);
    // An empty stored name skips the search and leaves choice at 0, which leads to the lookup by
    // number below.
    SInt16 choice = name[0] ? FindNameInMenu(menu, name) : SInt16(0);
    if (choice > 0) {
        // When no sound resource has this name, the stored number stays as it was, though the menu
        // still shows the name.
        if (Handle sound = GetNamedResource(FourCC("snd "), name)) {
            const ResID id = IdOf(sound);
            // The comparison keeps a mere refresh from marking the preferences as changed when the
            // number already agrees.
            if (id != GetPref(gThePreferences, kPrefChimeSound)) {
                ChangePref(kPrefChimeSound, id);
            }
        }
    } else if (Handle sound = GetResource(FourCC("snd "), GetPref(gThePreferences, kPrefChimeSound))) {
        // The name buffer is reused: the sound's own name replaces the stored one, and the second
        // menu search looks for that. The stored chime name in the preferences is not altered.
        ResID id = 0;
        ResType type = 0;
        GetResInfo(sound, &id, &type, name);
        choice = name[0] ? FindNameInMenu(menu, name) : SInt16(0);
    }
    // If neither the name nor the number leads to a menu item, the value passed on is that of the
    // failed search, not a default chime.
    Choose(dialog, kPalChimeItem, choice);
}

// Maps the stored rotation to a popup item: -1 gives item 2 and 1 gives item 3. Zero and any
// unexpected value fall to item 1, so the popup always gets a valid choice.
SInt16 RotationChoice(SInt16 rotation) {
    switch (rotation) {
    case 1:
        return 3;
    case -1:
        return 2;
    default:
        return 1;
    }
}

} // namespace

// Bits from 1 up: font, size, text color, faces, styled text switch. A mask of 6 thus refreshes
// the size and color only.
void ConsistifyFormatChar(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    // Lock and frame last until the function returns and are destroyed in reverse order, the frame
    // before the lock. Keep this order of declaration, and keep the controls' updates after both.
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalCharactersPanel);
    // Read once for all bits, into a local that is not const because the font and size menu calls
    // take addresses of its fields.
    CharacterFormat format = ShownCharacterFormat();
    if (mask & 1)
        Choose(dialog, kPalFontItem, ConsistifyFontMenu(MenuOf(dialog, kPalFontItem), &format.font, 0));
    if (mask & 2) {
        // The number is written before the menu call gets the size's address, so the field shows
        // the size as it was read.
        Number(dialog, kPalTextSizeItem, format.size);
        Choose(dialog, kPalTextSizePopupItem,
               ConsistifySizeMenu(MenuOf(dialog, kPalTextSizePopupItem), &format.size, 0));
    }
    if (mask & 4) ShowColor(dialog, kPalTextColorItem, format.color);
    if (mask & 8) {
        // The mask drops the top bit, which has no checkbox here: a face of 0x80 still counts as
        // plain, while any of the lower seven bits clears the Plain box.
        Check(dialog, kPalPlainFaceItem, (format.face & 0x7F) == 0);
        for (SInt16 i = 0; i < SInt16(std::size(kFaceBits)); ++i)
            Check(dialog, SInt16(kPalBoldFaceItem + i), (format.face & kFaceBits[i]) != 0);
    }
    if (mask & 16) Check(dialog, kPalStyledTextItem, On(kPrefStyledText));
}

void ConsistifyFormatPage(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalPagePanel);
    const PrefsRecord& p = gThePreferences;
    if (mask & 1) ShowColor(dialog, kPalShadowColorItem, GetPref(p, kPrefDropShadowColor));
    if (mask & 2) ShowColor(dialog, kPalUnderlineColorItem, GetPref(p, kPrefUnderlineColor));
    if (mask & 4) ShowColor(dialog, kPalStrikeColorItem, GetPref(p, kPrefStrikeColor));
    if (mask & 8) ShowKind(dialog, kPalShadowBlurItem, kPrefDropShadowBlur);
    if (mask & 16) {
        // The vertical shadow offset goes to the height field and the horizontal one to the width
        // field, both as fixed-point values rather than through Number.
        SetMyControlEditFixed(kPalette, dialog, kPalShadowHeightItem, GetPref(p, kPrefDropShadowV),
                              kMyEditText);
        SetMyControlEditFixed(kPalette, dialog, kPalShadowWidthItem, GetPref(p, kPrefDropShadowH),
                              kMyEditText);
    }
    if (mask & 32) {
        // The preference holds the line count less one: 0 checks Single and 1 checks Double. Any
        // other value leaves both unchecked.
        Check(dialog, kPalStrikeSingleItem, GetPref(p, kPrefStrikeLinesLessOne) == 0);
        Check(dialog, kPalStrikeDoubleItem, GetPref(p, kPrefStrikeLinesLessOne) == 1);
    }
    if (mask & 64) {
        Check(dialog, kPalUnderlineSingleItem, GetPref(p, kPrefUnderlinesLessOne) == 0);
        Check(dialog, kPalUnderlineDoubleItem, GetPref(p, kPrefUnderlinesLessOne) == 1);
    }
    // One copy of the block serves the back color, alignment and spacing bits below.
    const TextFormatBlock format = GetPref(p, kPrefPrompterFormat);
    if (mask & 128) ShowColor(dialog, kPalBackColorItem, format.backColor);
    if (mask & 256) ShowColor(dialog, kPalTextBoxColorItem, GetPref(p, kPrefTextRectBackColor));
    if (mask & 512) ShowKind(dialog, kPalTextBoxKindItem, kPrefTextRectBackStyle);
    if (mask & 1024) SliderValue(dialog, kPalBoxOpacityItem, GetPref(p, kPrefBackgroundFade));
    if (mask & 2048) ShowKind(dialog, kPalTextStyleItem, kPrefTextColorStyle);
    if (mask & 4096) SliderValue(dialog, kPalTextFadeItem, GetPref(p, kPrefTextFade));
    if (mask & 8192) {
        // A local copy gives the menu call an address to work on, so the format block and the
        // preferences stay out of its reach.
        SInt16 justification = format.justification;
        Choose(dialog, kPalAlignmentItem,
               ConsistifyJustifyMenu(MenuOf(dialog, kPalAlignmentItem), &justification, 0));
    }
    if (mask & 16384) {
        SInt16 spacing = format.lineSpacing;
        Number(dialog, kPalSpacingEditItem, spacing);
        Choose(dialog, kPalSpacingItem, ConsistifySpacingMenu(MenuOf(dialog, kPalSpacingItem), &spacing, 0));
    }
    if (mask & 32768) Check(dialog, kPalCapitalsItem, On(kPrefScrollInCapitals));
}

void ConsistifyFormatLayout(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalLayoutPanel);
    const PrefsRecord& p = gThePreferences;
    if (mask & 1) Check(dialog, kPalFullScreenItem, On(kPrefFullScreen));
    if (mask & 2) Check(dialog, kPalLoopingTextItem, On(kPrefLoopingText));
    if (mask & 4) Check(dialog, kPalPositionsFromCueItem, On(kPrefPositionsFromCue));
    if (mask & 8) {
        Check(dialog, kPalCueShownItem, On(kPrefCueMarkerShown));
        // By its name, else by the icon number the cue marker draws when the name is not one of the icons.
        MenuRef menu = MenuOf(dialog, kPalCuePictureItem);
        Str255 name;
        GetPrefString(p, kPrefCueMarkerName, name);
        // Zero stands for no match, whether the name is empty or not in the menu, and lets the
        // icon number have its turn.
        SInt16 choice = name[0] ? FindNameInMenu(menu, name) : SInt16(0);
        if (choice == 0)
            if (Handle icon = GetResource(FourCC("cicn"), GetPref(p, kPrefCueMarkerIconID))) {
                ResID id = 0;
                ResType type = 0;
                // Overwrites the stored marker name in the local buffer with the icon's own name,
                // which is then searched for in the same menu.
                GetResInfo(icon, &id, &type, name);
                choice = name[0] ? FindNameInMenu(menu, name) : SInt16(0);
            }
        Choose(dialog, kPalCuePictureItem, choice);
    }
    if (mask & 16) {
        // The popup is offset by one from the stored kind, so kind 7, tested below, appears as
        // item 8. For other kinds the top field is emptied, so that no stale number remains.
        ShowKind(dialog, kPalCuePlaceItem, kPrefCuePositionKind);
        // Only the cue placed by hand has a spot to type: its top.
        if (GetPref(p, kPrefCuePositionKind) == 7)
            Number(dialog, kPalCueTopItem, GetPref(p, kPrefCueRect).top);
        else
            SetMyControlEditText(kPalette, dialog, kPalCueTopItem, "", 0, kMyEditText);
    }
    if (mask & 32) Check(dialog, kPalHideBackgroundItem, On(kPrefHideBackground));
    if (mask & 64) ShowColor(dialog, kPalHideBackgroundColorItem, GetPref(p, kPrefHideBackgroundColor));
    if (mask & 128) SliderValue(dialog, kPalScrollOpacityItem, GetPref(p, kPrefScrollingOpacity));
    if (mask & 256) ShowKind(dialog, kPalHighlightItem, kPrefHighlightKind);
    if (mask & 512) ShowColor(dialog, kPalHighlightColorItem, GetPref(p, kPrefHighlightColor));
}

void ConsistifyFormatExtras(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalExtrasPanel);
    const PrefsRecord& p = gThePreferences;
    if (mask & 1) Check(dialog, kPalDelayedStartItem, On(kPrefDelayedStart));
    if (mask & 2) Check(dialog, kPalChimeOnItem, On(kPrefChime));
    if (mask & 4) ShowChime(dialog);
    // One bit covers both the switch and its amount, and the slider is set even when momentum is
    // off.
    if (mask & 8) {
        Check(dialog, kPalMomentumItem, On(kPrefMomentum));
        SliderValue(dialog, kPalMomentumAmountItem, GetPref(p, kPrefMomentumAmount));
    }
    if (mask & 16) Check(dialog, kPalPauseAtBookmarksItem, On(kPrefPauseAtBookmarks));
    if (mask & 32) Check(dialog, kPalAllowHandToolItem, On(kPrefAllowHandTool));
    if (mask & 64) Check(dialog, kPalAllowTurboItem, On(kPrefAllowTurbo));
}

void ConsistifyFormatSpecial(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, kPalSpecialPanel);
    const PrefsRecord& p = gThePreferences;
    // Taken from the palette's own state, not from the preference that the kind popup shows. That
    // state must be current before bit 8 is refreshed, since it decides whether the movie's or the
    // picture's file name appears.
    const bool movies = gFormatPaletteState.backgroundKind == 3;
    if (mask & 1) ShowKind(dialog, kPalTextShapeItem, kPrefTextFlowsInShape);
    if (mask & 2) Title(dialog, kPalShapeNameItem, kPrefShapeName);
    if (mask & 4) ShowKind(dialog, kPalBackgroundKindItem, kPrefBackgroundKind);
    if (mask & 8) Title(dialog, kPalOpenShownFileItem, movies ? kPrefMovieFileName : kPrefPictureFileName);
    // Bit 16 is not tested in this panel, so the values go from 8 straight to 32.
    if (mask & 32) Check(dialog, kPalPictureFillsItem, On(kPrefPictureFillsArea));
    if (mask & 64) Check(dialog, kPalKeepProportionsItem, On(kPrefPictureKeepsProportions));
    if (mask & 128) Check(dialog, kPalMovieLoopsItem, GetPref(p, kPrefMovieLoops) != 0);
    if (mask & 256) Check(dialog, kPalMovieSoundItem, GetPref(p, kPrefMovieSound) != 0);
    // The four fields of a box lie three item numbers apart: top, left, height, width. A rectangle
    // with top 10, left 20, bottom 110 and right 220 shows 10, 20, 100 and 200. Both boxes rely on
    // this spacing in the dialog.
    auto showRect = [&](SInt16 first, const Rect& r) {
        Number(dialog, first, r.top);
        Number(dialog, SInt16(first + 3), r.left);
        Number(dialog, SInt16(first + 6), r.bottom - r.top);
        Number(dialog, SInt16(first + 9), r.right - r.left);
    };
    if (mask & 512) showRect(kPalTextBoxTopItem, GetPref(p, kPrefTextBoxRect));
    if (mask & 1024) showRect(kPalPictureBoxTopItem, GetPref(p, kPrefPictureRect));
    if (mask & 2048) Check(dialog, kPalMirrorItem, On(kPrefMirror));
    if (mask & 4096) Check(dialog, kPalFlipItem, On(kPrefFlip));
    if (mask & 8192) Choose(dialog, kPalRotationItem, RotationChoice(GetPref(p, kPrefRotation)));
}
