// The preferences and the text-flow shape that a document carries ('fPrf' and 'Shap'): a save stores the
// live record whole, and loading puts the settings whose rows travel with a script (prefs/prefs_fields.def)
// in place of the user's own.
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
#include "prefs/carried_settings.h"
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

namespace {

constexpr ResType kDocumentPrefsType = FourCC("fPrf");
constexpr ResID kDocumentPrefsID = 128;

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
    TakeTravellingSettings(next, document);
    // The rows marked ByRule: the music loops as the script's text does, and the settings are not saved at
    // quit on the script's account.
    SetPref(next, kPrefMusicLoops, GetPref(document, kPrefLoopingText));
    SetPref(next, kPrefSavePrefsAtQuit, 0);
    if (OptionKeyHeld()) {
        SetPref(next, kPrefStoredPrompterWidth, 0);
        SetPref(next, kPrefStoredPrompterHeight, 0);
    } else {
        SetPref(next, kPrefStoredPrompterWidth, GetPref(document, kPrefStoredPrompterWidth));
        SetPref(next, kPrefStoredPrompterHeight, GetPref(document, kPrefStoredPrompterHeight));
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
