// The built-in defaults: the record every start begins from, the plain numbers from their rows, and the
// source of the fields that an upgraded or incomplete record takes over. Built at compile time, so it is in
// place before any code runs.
#include "prefs/preference_rows.h"

namespace {

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{65535, 65535, 65535};
constexpr RGBColor kRed{65535, 0, 0};
constexpr unsigned char kDefaultCueMarkerName[] = "\x07"
                                                  "Default";

constexpr PrefsRecord BuildDefaultPreferences() {
    PrefsRecord r{};
    SetPref(r, kPrefVersion, kPrefsCurrentVersion);
    SetRowsToTheirDefaults(r);
    SetPref(r, kPrefPrompterFormat, TextFormatBlock{kJustifyLeft, 130, 21, kFaceBold, 62, kBlack, kWhite});
    SetPref(r, kPrefEditFormat, TextFormatBlock{kJustifyLeft, 110, 20, 0, 14, kBlack, kWhite});
    SetPref(r, kPrefNonverbalFormat, TextFormatBlock{kJustifyLeft, 130, 21, 0, 62, kBlack, kWhite});

    SetPref(r, kPrefCueHotSpot, Point{15, 8});
    for (size_t i = 0; i < kPrefCueMarkerMask.count; ++i)
        SetPref(r, kPrefCueMarkerMask, i, -1);

    SetPref(r, kPrefBookmarkFormat, TextFormatBlock{kJustifyLeft, 100, 4, 0, 9, kBlack, kWhite});
    // The operator reads the scroll monitor at a glance, beside the show: larger type than the tool windows.
    SetPref(r, kPrefScrollMonitorFormat, TextFormatBlock{kJustifyLeft, 100, 20, 0, 18, kBlack, kWhite});
    // The macro editor's lines read as the other tool windows' do, in the plain face (21), not a serif.
    SetPref(r, kPrefMacroEditorFormat, TextFormatBlock{kJustifyLeft, 100, 21, 0, 14, kBlack, kWhite});
    SetPref(r, kPrefOtherWindowsFormat, TextFormatBlock{kJustifyLeft, 100, 21, 0, 14, kBlack, kWhite});

    SetPref(r, kPrefCueLightColor, kRed);
    SetPref(r, kPrefKeyEquivListColor, kBlack);
    SetPref(r, kPrefKeyEquivTitleColor, RGBColor{0, 0, 65535});
    SetPref(r, kPrefKeyEquivBackColor, RGBColor{58000, 58000, 65535});

    constexpr SInt16 kMandalaColors[] = {1, 376, 5, 3, 2};
    for (size_t i = 0; i < kPrefMandalaColors.count; ++i)
        SetPref(r, kPrefMandalaColors, i, kMandalaColors[i]);
    SetPrefString(r, kPrefCueMarkerName, kDefaultCueMarkerName);
    SetPref(r, kPrefStarColor, kWhite);
    SetPref(r, kPrefHighlightColor, kRed);
    return r;
}

constexpr PrefsRecord kBuiltInDefaults = BuildDefaultPreferences();

} // namespace

constinit const PrefsRecord gDefaultPreferences = kBuiltInDefaults;
