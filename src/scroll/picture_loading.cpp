// Reading the background picture from its file: the folder the preferences name, another folder the
// script suggests, the program's picture search, and the built-in pictures beside the program.
#include "foundation/app_paths.h"
#include "foundation/error_dialog.h"
#include "foundation/file_finding.h"
#include "foundation/jpeg_pictures.h"
#include "foundation/media_movies.h"
#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_fields.h"
#include "scroll/background_picture.h"
#include "scroll/prompter_side.h"
#include "session/playing_media_opening.h"
#include "session/playing_media_state.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/script_queue_state.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <set>
#include <string>

namespace {

// Converts a Mac Roman Pascal string to UTF-8 and ends it with a slash, so a file name can be
// appended directly: "Pictures" becomes "Pictures/". Null or empty input gives an empty path
// without a slash, which FileInfoError treats as a missing folder.
std::string FolderPath(ConstStr255Param folder) {
    std::string path = folder ? MacRomanToUtf8(PStringView(folder)) : std::string();
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// The error reading the file's information would give: the file, then its folder missing.
OSErr FileInfoError(const std::string& folder, const std::string& name) {
    // An empty folder has to fail here, because the test below would otherwise look for the bare
    // file name on its own.
    if (folder.empty() || !FolderExists(folder)) return dirNFErr;
    return FileExists(folder + name) ? OSErr(noErr) : OSErr(fnfErr);
}

constexpr OSErr kNoSuchVolume = -35, kNoSuchDrive = -56;

// Picks the errors after which another folder is worth trying. Both failures FileInfoError can
// return, fnfErr and dirNFErr, are among them.
bool MeansNotThere(OSErr err) {
    return err == kNoSuchVolume || err == fnfErr || err == kNoSuchDrive || err == dirNFErr;
}

void ReportUnreadablePicture(const std::string& macName) {
    // The insert yields false for a name already in the set, so a picture that is asked for
    // repeatedly raises one message, not one per attempt. The key is the name without its folder.
    if (!gUnreadablePicturesReported.insert(macName).second) return;
    DoErrorMessageText("The picture file \"" + macName +
                       "\" cannot be read: it is damaged or not a picture the program knows.");
}

// The world's pixels kept as picture data, so that the world itself can go.
PicHandle RecordPicture(GWorldPtr world) {
    Rect bounds{};
    GetPortBounds(world, &bounds);
    return NewPictureFromPort(world, &bounds);
}

} // namespace

// Tries the given folder, then the alternate, then the program's picture search, and reads the
// first file found into a temporary world that is recorded as a picture. Null comes back for an
// empty name, a failed search or an unreadable file.
PicHandle PrompterSide::GetThePicture(ConstStr255Param name, ConstStr255Param folder,
                                      ConstStr255Param alternate, Boolean* foundInAlternate, SInt16 rotation,
                                      SInt16 flipH, SInt16 flipV) {
    // Cleared before the early returns, so the caller can rely on it even when no picture comes
    // back.
    if (foundInAlternate) *foundInAlternate = false;
    if (!name || name[0] == 0) return nullptr;
    const std::string macName(PStringView(name));
    const std::string fileName = MacRomanToUtf8(macName);
    std::string where = FolderPath(folder);
    OSErr err = FileInfoError(where, fileName);
    if (err != noErr && alternate && MeansNotThere(err)) {
        const std::string other = FolderPath(alternate);
        // The folder and the error change only if the alternate really holds the file; otherwise
        // the first error stands and leads to the search below.
        if (FileInfoError(other, fileName) == noErr) {
            where = other;
            err = noErr;
            if (foundInAlternate) *foundInAlternate = true;
        }
    }
    std::string path = where + fileName;
    if (err != noErr) {
        // The search works on a copy, and the path is built from that copy, so a name changed by
        // the search is the one opened.
        Str255 asked;
        CopyPString(name, asked);
        std::string found;
        // A picture found nowhere ends quietly; the message is kept for files that exist but
        // cannot be read.
        if (FindPictureFile(asked, found) != noErr) return nullptr;
        if (!found.empty() && found.back() != '/') found += '/';
        path = found + MacRomanToUtf8(PStringView(asked));
    }
    // Reading and recording may leave another port current, so the caller's is put back at the
    // end. The returns above come before this and have nothing to restore.
    const WindowReference saved = GetPortReference();
    GWorldPtr world = nullptr;
    err = ReadJPEG(path.c_str(), &world, nullptr, false, false, rotation, flipH, flipV);
    PicHandle picture = nullptr;
    if (err == noErr && world) {
        picture = RecordPicture(world);
        // Must follow RecordPicture, which still reads the world's pixels.
        DisposeGWorld(world);
    } else if (err != fnfErr) {
        // Also reached when the read reports success but delivers no world.
        ReportUnreadablePicture(macName);
    }
    SetPortByReference(saved);
    return picture;
}

// With no alternate folder given, a file missing from the program's folder still goes through the
// picture search. Rotation and flips are zero, so the user's picture settings do not touch
// built-in pictures.
PicHandle GetBuiltInPicture(SInt16 item) {
    Str255 name;
    if (!GetOrvalisString(kBuiltInPictureNames, item, name)) return nullptr;
    const std::string folder = GetAppPathFolder(kInstructionsSlot);
    if (folder.empty()) return nullptr;
    Str255 macFolder;
    SetPString(macFolder, Utf8ToMacRoman(folder));
    return GetThePicture(name, macFolder, nullptr, nullptr, 0, 0, 0);
}

namespace {

// Zero means the kind has no built-in picture here, and GetBackgroundPictureForKind tests for
// exactly that.
SInt16 BuiltInItemForKind(SInt16 kind) {
    switch (kind) {
    case kPictureKindFalling:
        return kFallingPictureItem;
    case kPictureKindStars:
        return kStarsPictureItem;
    case kPictureKindLiveVideo:
        return kLiveVideoPictureItem;
    case kPictureKindMandala:
        return kMandalaPictureItem;
    default:
        return 0;
    }
}

PicHandle GetMoviePicture() {
    const PrefsRecord& p = gThePreferences;
    // An open movie is reused without looking at the preferences again; the movie opened here
    // stays in the global for later calls.
    if (!gTheMovie) {
        Str255 name, folder;
        GetPrefString(p, kPrefMovieFileName, name);
        GetPrefString(p, kPrefMovieFolder, folder);
        gTheMovie = GetTheMovie(name, folder, gMatrixPort, true);
    }
    PicHandle picture = gTheMovie ? GetMoviePosterPicture(gTheMovie) : nullptr;
    return picture ? picture : GetBuiltInPicture(kMoviePictureItem);
}

// The picture file the preferences name; a script that brings its pictures along may hold it in its own
// folder, which is then remembered as the picture folder.
PicHandle GetPictureFile() {
    const PrefsRecord& p = gThePreferences;
    Str255 name, folder;
    GetPrefString(p, kPrefPictureFileName, name);
    GetPrefString(p, kPrefPictureFolder, folder);
    // The queue's folder with a queue, else the script's own folder.
    std::string second = gQueue ? GetQueueFolder(gQueue) : std::string();
    // Covers both having no queue and a queue whose folder is empty.
    if (second.empty()) second = gDocument.inPath;
    Str255 alternate;
    SetPString(alternate, Utf8ToMacRoman(second));
    Boolean inAlternate = false;
    PicHandle picture = GetThePicture(name, folder, second.empty() ? nullptr : alternate, &inAlternate,
                                      GetPref(p, kPrefPictureRotation), GetPref(p, kPrefPictureFlipH),
                                      GetPref(p, kPrefPictureFlipV));
    // Requires a picture actually read, so a damaged file in the alternate folder leaves the
    // preference as it was.
    if (picture && inAlternate) ChangePref(PrefChange::kFromScript, kPrefPictureFolder, alternate);
    return picture;
}

} // namespace

PicHandle GetBackgroundPictureForKind(SInt16 kind) {
    // Movies go first: BuiltInItemForKind returns 0 for them, which would send them on to the
    // picture file.
    if (kind == kPictureKindMovie) return GetMoviePicture();
    if (const SInt16 item = BuiltInItemForKind(kind)) return GetBuiltInPicture(item);
    return GetPictureFile();
}
