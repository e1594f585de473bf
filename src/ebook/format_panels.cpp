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
#include "scroll/prompter_window.h"
#include "shell/menus.h"
#include "textengine/text_engine.h"

#include <iterator>

using namespace panels;

namespace {

constexpr WindowReference kPalette = kFormatPalWindowReference;

void Title(MyDialogHandle dialog, SInt16 item, PrefString field) {
    Str255 text;
    GetPrefString(gThePreferences, field, text);
    SetMyControlTitle(kPalette, dialog, item, text);
}

bool On(PrefShort field) {
    return GetPref(gThePreferences, field) != 0;
}

// The 1-based popup item a stored enumeration shows.
void ShowKind(MyDialogHandle dialog, SInt16 item, PrefShort field) {
    Choose(dialog, item, SInt16(GetPref(gThePreferences, field) + 1));
}

struct CharacterFormat {
    SInt16 font, size;
    UInt8 face;
    RGBColor color;
};

// With styled text the run at the start of the prompter's selection; otherwise the prompter's plain format.
CharacterFormat ShownCharacterFormat() {
    if (On(kPrefStyledText) && ScrollWEHandle) {
        SInt32 start = 0, end = 0;
        WEGetSelection(&start, &end, 0, ScrollWEHandle);
        WERunInfo run;
        WEGetRunInfo(start, &run, ScrollWEHandle);
        const WETextStyle& s = run.style.style;
        return {s.font, s.size, s.face, s.color};
    }
    const TextFormatBlock format = GetPref(gThePreferences, kPrefPrompterFormat);
    return {format.font, format.size, format.face, format.textColor};
}

constexpr UInt8 kFaceBits[] = {kFaceBold,   kFaceItalic,    kFaceUnderline, kFaceStrikeOut,
                               kFaceShadow, kFaceCondensed, kFaceExtended};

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
    MenuRef menu = MenuOf(dialog, 164);
    Str255 name;
    GetPrefString(gThePreferences, kPrefChimeName, name);
    SInt16 choice = name[0] ? FindNameInMenu(menu, name) : SInt16(0);
    if (choice > 0) {
        if (Handle sound = GetNamedResource(FourCC("snd "), name)) {
            const ResID id = IdOf(sound);
            if (id != GetPref(gThePreferences, kPrefChimeSound)) {
                SetPref(gThePreferences, kPrefChimeSound, id);
                gPrefsChanged = true;
            }
        }
    } else if (Handle sound = GetResource(FourCC("snd "), GetPref(gThePreferences, kPrefChimeSound))) {
        ResID id = 0;
        ResType type = 0;
        GetResInfo(sound, &id, &type, name);
        choice = name[0] ? FindNameInMenu(menu, name) : SInt16(0);
    }
    Choose(dialog, 164, choice);
}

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

void ConsistifyFormatChar(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 4);
    CharacterFormat format = ShownCharacterFormat();
    if (mask & 1) Choose(dialog, 6, ConsistifyFontMenu(MenuOf(dialog, 6), &format.font, 0));
    if (mask & 2) {
        Number(dialog, 12, format.size);
        Choose(dialog, 13, ConsistifySizeMenu(MenuOf(dialog, 13), &format.size, 0));
    }
    if (mask & 4) ShowColor(dialog, 23, format.color);
    if (mask & 8) {
        Check(dialog, 32, (format.face & 0x7F) == 0);
        for (SInt16 i = 0; i < SInt16(std::size(kFaceBits)); ++i)
            Check(dialog, SInt16(33 + i), (format.face & kFaceBits[i]) != 0);
    }
    if (mask & 16) Check(dialog, 40, On(kPrefStyledText));
}

void ConsistifyFormatPage(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 41);
    const PrefsRecord& p = gThePreferences;
    if (mask & 1) ShowColor(dialog, 43, GetPref(p, kPrefDropShadowColor));
    if (mask & 2) ShowColor(dialog, 53, GetPref(p, kPrefUnderlineColor));
    if (mask & 4) ShowColor(dialog, 63, GetPref(p, kPrefStrikeColor));
    if (mask & 8) ShowKind(dialog, 73, kPrefDropShadowBlur);
    if (mask & 16) {
        SetMyControlEditFixed(kPalette, dialog, 76, GetPref(p, kPrefDropShadowV), kMyEditText);
        SetMyControlEditFixed(kPalette, dialog, 79, GetPref(p, kPrefDropShadowH), kMyEditText);
    }
    if (mask & 32) {
        Check(dialog, 82, GetPref(p, kPrefStrikeLinesLessOne) == 0);
        Check(dialog, 83, GetPref(p, kPrefStrikeLinesLessOne) == 1);
    }
    if (mask & 64) {
        Check(dialog, 84, GetPref(p, kPrefUnderlinesLessOne) == 0);
        Check(dialog, 85, GetPref(p, kPrefUnderlinesLessOne) == 1);
    }
    const TextFormatBlock format = GetPref(p, kPrefPrompterFormat);
    if (mask & 128) ShowColor(dialog, 87, format.backColor);
    if (mask & 256) ShowColor(dialog, 97, GetPref(p, kPrefTextRectBackColor));
    if (mask & 512) ShowKind(dialog, 107, kPrefTextRectBackStyle);
    if (mask & 1024) SliderValue(dialog, 109, GetPref(p, kPrefBackgroundFade));
    if (mask & 2048) ShowKind(dialog, 111, kPrefTextColorStyle);
    if (mask & 4096) SliderValue(dialog, 113, GetPref(p, kPrefTextFade));
    if (mask & 8192) {
        SInt16 justification = format.justification;
        Choose(dialog, 115, ConsistifyJustifyMenu(MenuOf(dialog, 115), &justification, 0));
    }
    if (mask & 16384) {
        SInt16 spacing = format.lineSpacing;
        Number(dialog, 117, spacing);
        Choose(dialog, 118, ConsistifySpacingMenu(MenuOf(dialog, 118), &spacing, 0));
    }
    if (mask & 32768) Check(dialog, 125, On(kPrefScrollInCapitals));
}

void ConsistifyFormatLayout(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 126);
    const PrefsRecord& p = gThePreferences;
    if (mask & 1) Check(dialog, 127, On(kPrefFullScreen));
    if (mask & 2) Check(dialog, 128, On(kPrefLoopingText));
    if (mask & 4) Check(dialog, 129, On(kPrefPositionsFromCue));
    if (mask & 8) {
        Check(dialog, 130, On(kPrefCueMarkerShown));
        Str255 name;
        GetPrefString(p, kPrefCueMarkerName, name);
        Choose(dialog, 131, name[0] ? FindNameInMenu(MenuOf(dialog, 131), name) : SInt16(0));
    }
    if (mask & 16) {
        ShowKind(dialog, 134, kPrefCuePositionKind);
        // Only the cue placed by hand has a spot to type: its top.
        if (GetPref(p, kPrefCuePositionKind) == 7)
            Number(dialog, 133, GetPref(p, kPrefCueRect).top);
        else
            SetMyControlEditText(kPalette, dialog, 133, "", 0, kMyEditText);
    }
    if (mask & 32) Check(dialog, 135, On(kPrefHideBackground));
    if (mask & 64) ShowColor(dialog, 137, GetPref(p, kPrefHideBackgroundColor));
    if (mask & 128) SliderValue(dialog, 147, GetPref(p, kPrefScrollingOpacity));
    if (mask & 256) ShowKind(dialog, 149, kPrefHighlightKind);
    if (mask & 512) ShowColor(dialog, 151, GetPref(p, kPrefHighlightColor));
}

void ConsistifyFormatExtras(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 160);
    const PrefsRecord& p = gThePreferences;
    if (mask & 1) Check(dialog, 161, On(kPrefDelayedStart));
    if (mask & 2) Check(dialog, 162, On(kPrefChime));
    if (mask & 4) ShowChime(dialog);
    if (mask & 8) {
        Check(dialog, 165, On(kPrefMomentum));
        SliderValue(dialog, 166, GetPref(p, kPrefMomentumAmount));
    }
    if (mask & 16) Check(dialog, 167, On(kPrefPauseAtBookmarks));
    if (mask & 32) Check(dialog, 168, On(kPrefAllowHandTool));
    if (mask & 64) Check(dialog, 169, On(kPrefAllowTurbo));
}

void ConsistifyFormatSpecial(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 170);
    const PrefsRecord& p = gThePreferences;
    const bool movies = gLastScrollAgainst == 3;
    if (mask & 1) ShowKind(dialog, 172, kPrefTextFlowsInShape);
    if (mask & 2) Title(dialog, 182, kPrefShapeName);
    if (mask & 4) ShowKind(dialog, 184, kPrefBackgroundKind);
    if (mask & 8) Title(dialog, 195, movies ? kPrefMovieFileName : kPrefPictureFileName);
    if (mask & 32) Check(dialog, 199, On(kPrefPictureFillsArea));
    if (mask & 64) Check(dialog, 200, On(kPrefPictureKeepsProportions));
    if (mask & 128) Check(dialog, 201, GetPref(p, kPrefMovieLoops) != 0);
    if (mask & 256) Check(dialog, 202, GetPref(p, kPrefMovieSound) != 0);
    auto showRect = [&](SInt16 first, const Rect& r) {
        Number(dialog, first, r.top);
        Number(dialog, SInt16(first + 3), r.left);
        Number(dialog, SInt16(first + 6), r.bottom - r.top);
        Number(dialog, SInt16(first + 9), r.right - r.left);
    };
    if (mask & 512) showRect(205, GetPref(p, kPrefTextBoxRect));
    if (mask & 1024) showRect(220, GetPref(p, kPrefPictureRect));
    if (mask & 2048) Check(dialog, 234, On(kPrefMirror));
    if (mask & 4096) Check(dialog, 235, On(kPrefFlip));
    if (mask & 8192) Choose(dialog, 237, RotationChoice(GetPref(p, kPrefRotation)));
}
