// The preferences and the text-flow shape that a document carries ('fPrf' and 'Shap'): which settings a
// document replaces when it is loaded, and what a save stores.
#include "effects/shapes.h"
#include "foundation/error_dialog.h"
#include "foundation/file_reach.h"
#include "platform/bytes.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "prefs/settings_changes.h"
#include "scroll/prompter_window.h"
#include "scroll/scroll_engine.h"
#include "session/session_globals.h"
#include "shell/periodic_timer.h"
#include "shell/script_document_parts.h"
#include "shell/startup.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr ResType kDocumentPrefsType = FourCC("fPrf");
constexpr ResID kDocumentPrefsID = 128;

// Byte ranges [first, last] of the record that a document's preferences replace; every other byte keeps
// the user's value.
constexpr std::pair<UInt16, UInt16> kDocumentPrefRanges[] = {
    {4, 5},       {8, 33},      {80, 101},    {104, 615},   {618, 623},   {634, 639},
    {642, 653},   {658, 665},   {668, 695},   {702, 703},   {2076, 2083}, {2098, 2099},
    {2150, 2155}, {2162, 2163}, {2200, 2203}, {4036, 4115}, {4132, 4157}, {4160, 4171},
    {4178, 4187}, {4192, 4199}, {4256, 4295}, {4300, 4303},
};
// Length-prefixed string fields the document replaces, each copied whole by its size (never by the length
// byte it carries, which may claim more than the field holds).
constexpr PrefString kDocumentPrefStrings[] = {
    kPrefPictureFileName,     kPrefPictureFolder, kPrefMovieFileName, kPrefMovieFolder,
    kPrefDocumentCarriedText, kPrefCueMarkerName, kPrefChimeName,     kPrefShapeName,
};

bool OptionKeyHeld() {
    return (GetCurrentKeyModifiers() & optionKey) != 0;
}

std::string FolderOf(const PrefString field) {
    Str255 folder;
    GetPrefString(gThePreferences, field, folder);
    std::string path = MacRomanToUtf8(PStringView(folder));
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// A background picture or movie the document names is read from its stored folder or from the script's
// own folder: either that holds it only within the script's folder and the program's own, or the user's own
// choice stays and the operator is told.
void KeepBackgroundInReach(const PrefsRecord& user, PrefString nameField, PrefString folderField,
                           const char* what) {
    Str255 name;
    GetPrefString(gThePreferences, nameField, name);
    if (name[0] == 0) return;
    const std::string file = MacRomanToUtf8(PStringView(name));
    const std::string folder = FolderOf(folderField);
    const std::string home = ScriptHome();
    bool refused = false;
    for (const std::string& path : {folder.empty() ? std::string() : folder + file, home + file})
        refused = refused || (!path.empty() && FileExists(path) && !IsInsideReach(path, home));
    if (!refused) return;
    PrefsRecord kept = gThePreferences;
    for (const PrefString field : {nameField, folderField})
        std::memcpy(kept.bytes + field.offset, user.bytes + field.offset, field.capacity);
    ChangePref(PrefChange::kFromScript, kept);
    DoErrorMessageText(OutOfReachMessage(what, std::string(PStringView(name))));
}

void CopyDocumentFields(const PrefsRecord& document) {
    const PrefsRecord user = gThePreferences;
    // The document's fields are laid into a copy that then becomes the live settings whole; the background's
    // names are checked against the folders in reach once they are live.
    PrefsRecord next = gThePreferences;
    UInt8* live = next.bytes;
    for (const auto& [first, last] : kDocumentPrefRanges)
        std::memcpy(live + first, document.bytes + first, size_t(last - first + 1));
    for (const PrefString field : kDocumentPrefStrings) {
        std::memcpy(live + field.offset, document.bytes + field.offset, field.capacity);
        // A length the field cannot hold leaves the field empty.
        if (live[field.offset] >= field.capacity) live[field.offset] = 0;
    }
    std::memcpy(live + 666, document.bytes + 650, 2);
    SetPref(next, kPrefSavePrefsAtQuit, 0);
    if (OptionKeyHeld()) {
        SetPref(next, kPrefStoredPrompterWidth, 0);
        SetPref(next, kPrefStoredPrompterHeight, 0);
    } else {
        std::memcpy(live + 2158, document.bytes + 2158, 4);
    }
    ChangePref(PrefChange::kFromScript, next);
    KeepBackgroundInReach(user, kPrefPictureFileName, kPrefPictureFolder, "The script's background picture");
    KeepBackgroundInReach(user, kPrefMovieFileName, kPrefMovieFolder, "The script's background movie");
    gSaveStarBackColor = GetPref(gThePreferences, kPrefStarBackColor);
    gRememberRectBackStyle = GetPref(gThePreferences, kPrefTextRectBackStyle);
    gSaveStarSpeed = GetPref(gThePreferences, kPrefStarSpeed);
}

// The document's shape, read without ever writing into the document.
void LoadDocumentShape() {
    Handle shape = Get1Resource(kShapePrefsType, 128);
    if (!shape) return;
    Str255 name = {0};
    ResID id = 0;
    ResType type = 0;
    GetResInfo(shape, &id, &type, name);
    SelectPrefsKind(kPrefsKindShape);
    UInt8 taken[kShapeRecordMaxSize];
    std::memcpy(taken, gRecentShape, sizeof taken);
    Boolean sizeBad = false;
    Boolean versionBad = false;
    if (TakeStoredPrefs(reinterpret_cast<const UInt8*>(*shape), GetHandleSize(shape), taken, &sizeBad,
                        &versionBad) == noErr) {
        std::memcpy(gRecentShape, taken, sizeof taken);
        CopyPString(name, gShapeName);
    }
    ReleaseResource(shape);
    SelectPrefsKind(kPrefsKindMain);
}

} // namespace

bool LoadDocumentPreferences(const std::string& documentName) {
    Handle stored = Get1Resource(kDocumentPrefsType, kDocumentPrefsID);
    if (!stored) return false;
    const Size size = GetHandleSize(stored);
    if (size == 0) {
        ReleaseResource(stored);
        return false;
    }
    if (size < kPrefsRecordSize) {
        ReleaseResource(stored);
        ReportDamagedSideResource(kDocumentPrefsType, documentName);
        gFlagTextPrefsLoaded = 15;
        return true;
    }
    PrefsRecord document;
    std::memcpy(document.bytes, *stored, sizeof document.bytes);
    ReleaseResource(stored);

    const SInt32 liveVersion = GetPref(gThePreferences, kPrefVersion);
    bool usable = GetPref(document, kPrefVersion) == liveVersion;
    if (!usable && SInt32(SwapBytes32(UInt32(GetPref(document, kPrefVersion)))) == liveVersion) {
        SwapPrefs(document.bytes, kMainPrefsType, kPrefsRecordSize);
        usable = true;
    }
    if (usable) {
        // The script's settings are no change the operator made.
        const bool operatorsChanges = SettingsChangedByOperator();
        CopyDocumentFields(document);
        if (!operatorsChanges) TakeSettingsAsUnchanged();
        if (specialshapeinfo) {
            DisposeHandle(specialshapeinfo);
            specialshapeinfo = nullptr;
        }
        LoadDocumentShape();
        gShapeChanged = true;
        if (GetPref(gThePreferences, kPrefTextFlowsInShape)) {
            Rect scrolling;
            GetWindowRectIfScrolling(&scrolling);
            specialshapeinfo = MakeShapeFromSpec(gRecentShape, &scrolling);
        }
    }
    gFlagTextPrefsLoaded = 15;
    return true;
}

void AddDocumentPreferences() {
    if (OptionKeyHeld() && myScrollWindowAlias) {
        Rect bounds;
        GetPortBounds(myScrollWindowAlias, &bounds);
        ChangePref(PrefChange::kFromScript, kPrefStoredPrompterWidth, SInt16(bounds.right - bounds.left));
        ChangePref(PrefChange::kFromScript, kPrefStoredPrompterHeight, SInt16(bounds.bottom - bounds.top));
    } else {
        ChangePref(PrefChange::kFromScript, kPrefStoredPrompterWidth, 0);
        ChangePref(PrefChange::kFromScript, kPrefStoredPrompterHeight, 0);
    }
    Handle record = nullptr;
    if (PtrToHand(gThePreferences.bytes, &record, kPrefsRecordSize) != noErr) return;
    Str255 name;
    SetPString(name, "Preferences");
    AddResource(record, kDocumentPrefsType, kDocumentPrefsID, name);
    if (ResError() != noErr) {
        DisposeHandle(record);
        return;
    }
    WriteResource(record);

    SelectPrefsKind(kPrefsKindShape);
    const SInt16 savedID = gPrefResourceID;
    gPrefResourceID = 128;
    WriteThePrefs(CurResFile(), gRecentShape, gShapeName);
    gPrefResourceID = savedID;
    SelectPrefsKind(kPrefsKindMain);
}
