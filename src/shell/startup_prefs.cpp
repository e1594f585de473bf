// The preference steps of start-up: the records read over their defaults, the loaded copy kept, and the
// settings handed to the globals of the services that keep their own copies.
#include "shell/startup.h"

#include "effects/shapes.h"
#include "macros/command_window.h"
#include "macros/key_equivalents.h"
#include "macros/macro_services.h"
#include "media/record_settings.h"
#include "platform/memory.h"
#include "platform/resources.h"
#include "prefs/added_window_places.h"
#include "prefs/companion_records.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/settings_changes.h"
#include "scroll/bookmarks.h"
#include "scroll/pacing.h"
#include "scroll/scroll_engine.h"
#include "scroll/text_sorting.h"
#include "session/session_globals.h"
#include "textengine/text_effect_globals.h"

#include <cstring>

namespace {

constexpr ResType kToolbarListType = FourCC("DfTl");
constexpr ResID kToolbarListID = 128;
constexpr SInt32 kDefaultRampRate = 6;
constexpr Fixed kDefaultShadowH = 0x00030000;
constexpr Fixed kDefaultShadowV = Fixed(0xFFFD0000);

// The resource's big-endian 16-bit values, detached from the file, in this machine's order.
Handle LoadToolbarButtonList() {
    Handle list = GetResource(kToolbarListType, kToolbarListID);
    if (!list) return NewHandle(0);
    DetachResource(list);
    UInt8* bytes = reinterpret_cast<UInt8*>(*list);
    const Size size = GetHandleSize(list) & ~Size(1);
    for (Size at = 0; at < size; at += 2) {
        const UInt16 value = UInt16((bytes[at] << 8) | bytes[at + 1]);
        std::memcpy(bytes + at, &value, sizeof value);
    }
    return list;
}

} // namespace

void CopyPrefsToServiceGlobals() {
    const PrefsRecord& p = gThePreferences;
    TakeRecordSettings(p);
    TakeKeyEquivSettings(p);
    gKeyEquivListColor = GetPref(p, kPrefKeyEquivListColor);
    gKeyEquivTitleColor = GetPref(p, kPrefKeyEquivTitleColor);
    gKeyEquivBackColor = GetPref(p, kPrefKeyEquivBackColor);
    TakeCommandWindowSettings(p);
    gTypeCommandsSorted = UInt8(GetPref(p, kPrefTypeCommandsSorted));
    gSaveStarBackColor = GetPref(p, kPrefStarBackColor);
    gSaveStarSpeed = GetPref(p, kPrefStarSpeed);
    // The mark character chosen in the mark character dialog; 0 (none chosen) keeps the built-in one.
    // One the text itself may hold (an older file's choice) would take that character out of the script.
    if (const SInt16 mark = GetPref(p, kPrefBookmarkMarkChar);
        mark > 0 && mark <= 0xFF && IsUsableMarkCharacter(UInt8(mark)))
        gBookmarkCharacter = UInt8(mark);
    // A stored choice out of its range (the unit is 0 in a new record) takes the first choice.
    auto choice = [&](PrefShort field, SInt16 last) {
        const SInt16 value = GetPref(p, field);
        return UInt16(value >= 1 && value <= last ? value : 1);
    };
    gSortSpec.unit = choice(kPrefSortUnit, kSortCharacters);
    gSortSpec.key = choice(kPrefSortKey, kSortKeyColor);
    gSortSpec.order = choice(kPrefSortOrder, kSortDescending);
    gSortSpec.removeDuplicates = GetPref(p, kPrefSortRemoveDuplicates) != 0 ? 1 : 0;
    // A dictionary name longer than its field can hold is damage, not a name.
    ClearOverlongDictionaryName();
}

namespace {

// The shape the text flows in is made now, for the rectangle the prompter will have while scrolling.
void LoadRecentShape() {
    // The default shape is what a first run stores, and what a stored shape's version is checked against.
    SetDefaultShape(gRecentShape);
    gShapeName[0] = 0;
    DoGetPreferences(gRecentShape, kPrefsKindShape, gShapeName);
    if (!GetPref(gThePreferences, kPrefTextFlowsInShape)) return;
    Rect scrolling;
    GetWindowRectIfScrolling(&scrolling);
    specialshapeinfo = MakeShapeFromSpec(gRecentShape, &scrolling);
}

} // namespace

void SetTextEffectsFromPrefs() {
    const PrefsRecord& p = gThePreferences;
    if (GetPref(p, kPrefDropShadowH) == 0 && GetPref(p, kPrefDropShadowV) == 0) {
        ChangePref(PrefChange::kAsRead, kPrefDropShadowH, kDefaultShadowH);
        ChangePref(PrefChange::kAsRead, kPrefDropShadowV, kDefaultShadowV);
    }
    gUnderlineCount = SInt16(GetPref(p, kPrefUnderlinesLessOne) + 1);
    gUnderlineColor = GetPref(p, kPrefUnderlineColor);
    gStrikeCount = SInt16(GetPref(p, kPrefStrikeLinesLessOne) + 1);
    gStrikeColor = GetPref(p, kPrefStrikeColor);
    gDropBlur = float(GetPref(p, kPrefDropShadowBlur));
    gDropColor = GetPref(p, kPrefDropShadowColor);
    gDropWidth = GetPref(p, kPrefDropShadowH);
    gDropHeight = GetPref(p, kPrefDropShadowV);
}

void LoadPreferenceRecords() {
    LoadLivePreferences();
    gRememberRectBackStyle = GetPref(gThePreferences, kPrefTextRectBackStyle);
    DoGetPreferences(&gRecentPreferences, kPrefsKindRecent, nullptr);
    DoGetPreferences(&gPositionPreferences, kPrefsKindPosition, nullptr);
    GetAddedWindowPlaces();

    if (gToolbarButtonList) DisposeHandle(gToolbarButtonList);
    gToolbarButtonList = LoadToolbarButtonList();

    ClearPrefsChanged();
    ClearPlacesChanged();
    gSaveScrollAmount = gWantScrollAmount = GetPref(gThePreferences, kPrefScrollSpeed);
    gSaveScrollDir = gWantScrollDir = GetPref(gThePreferences, kPrefScrollDirection);
    if (GetPref(gThePreferences, kPrefMomentumAmount) < 0)
        ChangePref(PrefChange::kAsRead, kPrefMomentumAmount, kDefaultRampRate);
    TakeSettingsAsUnchanged();

    CopyPrefsToServiceGlobals();
    LoadRecentShape();
    SetTextEffectsFromPrefs();
}
