// Overlay ".text" files and the document's 'OvLy' side resources: opened from anywhere (a damaged one is
// reported once, keeping what was read), saved whole or not at all.
#include "effects/effect_keywords.h"
#include "effects/effects.h"
#include "effects/overlays.h"
#include "foundation/error_dialog.h"
#include "foundation/file_dialogs.h"
#include "foundation/file_finding.h"
#include "foundation/program_strings.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "resource_names.h"
#include "scroll/doc_resource_header.h"
#include "session/kept_side_resources.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <cstring>

namespace {

// Moves overlays between gOverlayList and their stored forms. A saved file is the keyword text of
// the whole list, and a document holds one 'OvLy' resource per overlay. Opening a file adds to the
// list, while loading a document empties it first. Both hand the text to the keyword reader,
// gather the first refused picture name, and report damage and refusal once at the end.
// DoOpenOverlayPic bypasses the text and puts a picture straight into the current overlay.
constexpr ResID kFirstOverlayResource = 128;
// Larger files are no overlay files; reading stops there.
constexpr size_t kMostOverlayFileBytes = 1073741823;

std::string FileNameOf(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back:
    // "a/b.text" and "b.text" both give "b.text".
    return path.substr(path.rfind('/') + 1);
}

void ReportDamagedOverlays(const std::string& where) {
    DoErrorMessageText("Some overlays in \"" + Utf8ToMacRoman(where) +
                       "\" could not be read; the overlays read before the damage were kept.");
}

} // namespace

// Works in two modes: a kind of 0 or more asks for the destination through GetOutFile, and a
// negative kind writes to gOutPath plus gDocument.outName, which must be set by then.
OSErr DoSaveOverlayFile(SInt16 kind) {
    if (kind >= 0) {
        // A name left by an earlier save or open is proposed again; one is made up just when there
        // is none.
        if (gOverlayTextName.empty()) {
            Str255 base;
            gOverlayTextName = GetOrvalisString(kProgramTexts, kUntitledNameItem, base)
                                   ? MacRomanToUtf8(PStringView(base)) + " Overlays.text"
                                   : std::string("Overlays.text");
        }
        return OSErr(GetOutFile(kind));
    }
    // Set before the write, so the name is remembered even when the write fails.
    gOverlayTextName = gDocument.outName;
    const std::vector<UInt8> bytes = OverlayFileBytes();
    const OSErr err = WriteFileClearingLeftovers(gOutPath + gDocument.outName, bytes);
    if (err != noErr) {
        SysBeep(1);
        DoErrorMessageText("The overlays \"" + Utf8ToMacRoman(gDocument.outName) + "\" were not saved (" +
                           DescribeFileError(err) + "); the file on disk was left as it was.");
    }
    return err;
}

OSErr DoOpenOverlayFile(const std::string& file) {
    if (file.empty()) return paramErr;
    std::vector<UInt8> bytes;
    if (OSErr err = ReadWholeFile(file, bytes); err != noErr) {
        SysBeep(1);
        return err;
    }
    if (bytes.size() > kMostOverlayFileBytes) bytes.resize(kMostOverlayFileBytes);
    gOverlayTextName = FileNameOf(file);
    // The folder keeps its trailing slash ("/a/b/c.text" gives "/a/b/") and serves as home:
    // picture names with folders in them are resolved against it.
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    std::string refused;
    // Passing &refused makes the reader store the first refused name instead of showing a message
    // for each overlay.
    if (!ReadOverlayFileBytes(bytes, &folder, &refused)) ReportDamagedOverlays(FileNameOf(file));
    if (!refused.empty())
        DoErrorMessageText(RefusedOverlayPictureMessage(refused, Utf8ToMacRoman(FileNameOf(file))));
    ResetScreenIfScrolling();
    // This clears the selection marks but not gCurrentOverlay, which stays where the reading left
    // it.
    OverlayClearSelected();
    return noErr;
}

OSErr DoOpenOverlayPic(const std::string& file) {
    if (file.empty()) return paramErr;
    const size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    const std::string name = Utf8ToMacRoman(FileNameOf(file));
    // An empty rectangle asks for the picture's natural size; the call fills in the real one.
    LongRect rect{};
    GWorldPtr world = OpenOverlayPicture(name, folder, &rect);
    if (!world) return fnfErr;
    OverlayRec* record = OverlayAt(gCurrentOverlay);
    // With no current overlay nobody would own the new world, so it is freed here.
    if (!record) {
        DisposeGWorld(world);
        return noErr;
    }
    // The old world is given up after the new one has opened, so a failed open leaves the
    // overlay's picture in place.
    if (record->picture) DisposeGWorld(record->picture);
    record->picture = world;
    // The full path is stored, because ReloadOverlayPicture later opens the name without a folder.
    SetOverlayPictureName(record, Utf8ToMacRoman(file));
    SetOverlayPictureRect(record, rect);
    // The list row and the size fields both show the new picture.
    ExternalOverlaySetValues(4 | 64);
    ResetScreenIfScrolling();
    return noErr;
}

void LoadDocumentOverlays(const std::string& documentName) {
    // Reading the document's overlays is no change of it.
    const bool changed = gDocument.changed;
    RemoveAllOverlays();
    // RemoveAllOverlays has just set this flag; clearing it here covers the early return below.
    gOverlaysEdited = false;
    // Without the keyword table the document's overlays cannot be read: they travel on as they came.
    GetOverlayKeywords();
    if (!gOverlayKeywords) return;
    bool damaged = false;
    std::string refused;
    // Ids must run without a gap: with 128, 129 and 131 present, the loop ends at 130 and 131 is
    // not read.
    for (ResID id = kFirstOverlayResource;
         const KeptSideResource* kept = FindKeptSideResource(FourCC("OvLy"), id); ++id) {
        Handle copy = nullptr;
        if (PtrToHand(kept->data.data(), &copy, Size(kept->data.size())) != noErr) break;
        // The size is tested first, so that the header is complete and the text length below
        // cannot be negative.
        if (GetHandleSize(copy) >= kDocResourceHeaderSize && CheckOverlayCompatibility(copy, false)) {
            // The span points into the copy, which must therefore stay allocated until the text
            // has been read.
            const std::span<const UInt8> text(reinterpret_cast<const UInt8*>(*copy) + kDocResourceHeaderSize,
                                              size_t(GetHandleSize(copy) - kDocResourceHeaderSize));
            // A null home makes the reader use ScriptHome(). Damage in one resource does not stop
            // the loop, so the overlays after it are still read.
            if (!SetOverlayFromTextHandle(text, true, nullptr, &refused)) damaged = true;
        } else {
            damaged = true;
        }
        DisposeHandle(copy);
    }
    if (damaged) ReportDamagedOverlays(documentName);
    if (!refused.empty())
        DoErrorMessageText(RefusedOverlayPictureMessage(refused, Utf8ToMacRoman(documentName)));
    if (!gOverlayList.empty()) {
        OverlayClearSelected();
        // A document that brings overlays switches their display on if the preference had it off.
        if (!GetPref(gThePreferences, kPrefOverlaysOn)) TurnOfOffOverlays(1);
    }
    // The setters used while reading mark the document as changed, so the earlier state is put
    // back last.
    SetDocumentChanged(changed);
    gOverlaysEdited = false;
}

void AddDocumentOverlays() {
    // Ids count up from the same start and without gaps, as LoadDocumentOverlays expects.
    ResID id = kFirstOverlayResource;
    for (const OverlayRec& record : gOverlayList) {
        const std::string text = GetStringFromOverlay(record, true, false);
        Handle data = NewHandle(kDocResourceHeaderSize + Size(text.size()));
        if (!data) return;
        WriteDocResourceHeader(reinterpret_cast<UInt8*>(*data), kOverlayTag);
        // No terminator is written; the reader takes the text length from the handle's size less
        // the header.
        std::memcpy(*data + kDocResourceHeaderSize, text.data(), text.size());
        Str255 name;
        SetPString(name, "Overlay");
        AddResource(data, FourCC("OvLy"), id++, name);
        // Once added, the handle belongs to the resource file and must not be disposed of here; if
        // adding failed it is still ours to free.
        if (ResError() != noErr) {
            DisposeHandle(data);
            return;
        }
        WriteResource(data);
    }
}
