// The one entry point of the open and save dialogs: it records the purpose and starts the right dialog
// with the file types that purpose accepts.
#include "foundation/file_dialogs.h"

#include "foundation/error_dialog.h"
#include "platform/events.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Size of the list DoOpenWindow hands to OVGetFileTypes. The longest row below has 11 types, so
// every row fits; a row of more than 20 would be cut short at this capacity.
constexpr SInt16 kMostOpenTypes = 20;
constexpr OSStatus kDialogStartedAnyway = 128;

struct OpenTypesRow {
    std::initializer_list<SInt16> purposes;
    std::initializer_list<OSType> types;
};

// Each purpose stands in one row. A code from -26 to -1 that is in no row, such as -3 or -10,
// comes back with a count of 0 and so accepts any file.
const OpenTypesRow kOpenTypes[] = {
    {{-1, -19, -25},
     {FourCC("PICT"), FourCC("JPEG"), FourCC("TIFF"), FourCC("PNG "), FourCC("BMP "), FourCC("GIF ")}},
    {{-2, -7, -9, -13, -23, -24}, {FourCC("TEXT")}},
    {{-6, -22}, {FourCC("OMac")}},
    {{-26}, {FourCC("MooV"), FourCC("mp3 ")}},
    {{-5, -21},
     {FourCC("mp3 "), FourCC("mp4 "), FourCC("aif "), FourCC("aiff"), FourCC("snd "), FourCC("wma "),
      FourCC("m4a "), FourCC("m4p "), FourCC("wav "), FourCC("midi"), FourCC("au  ")}},
    {{-15, -16}, {FourCC("TEXT"), FourCC("rtf ")}},
};

} // namespace

void OVGetFileTypes(SInt16 purpose, OSType* types, SInt16* count) {
    // The capacity has to be read before the next line clears *count, since the same variable
    // carries it in and the result out. A null count gives capacity 0, so nothing is written to
    // types.
    const SInt16 capacity = count ? *count : 0;
    if (count) *count = 0;
    if (purpose < -26 || purpose > -1) {
        DoErrorMessageText("What should we do here?");
        return;
    }
    for (const OpenTypesRow& row : kOpenTypes) {
        if (std::find(row.purposes.begin(), row.purposes.end(), purpose) == row.purposes.end()) continue;
        SInt16 written = 0;
        for (OSType type : row.types) {
            if (written >= capacity || !types) break;
            types[written++] = type;
        }
        if (count) *count = written;
        return;
    }
}

OSStatus DoOpenWindow(SInt16 purpose, ConstStr255Param prompt, ConstStr255Param message, UInt32 flags) {
    OSType types[kMostOpenTypes];
    SInt16 count = kMostOpenTypes;
    OVGetFileTypes(purpose, types, &count);
    return OpenFileDialog(kOrvalisCreator, count, types, &gOpenFileDialog, purpose, prompt, message, flags);
}

OSStatus GetFileName(ConstStr255Param prompt, ConstStr255Param defaultName, OSType, SInt16 purpose) {
    // Must be set before TextSaveAs runs, which takes the save kind and the file type from gIdflag
    // and not from a parameter.
    gIdflag = purpose;
    if (purpose >= 0) return TextSaveAs(SaveParentWindow(purpose), &gOpenFileDialog, defaultName);
    const OSStatus status = DoOpenWindow(purpose, prompt, defaultName, 0);
    // This status counts as a started dialog, so callers of GetFileName need only test for noErr.
    return status == kDialogStartedAnyway ? noErr : status;
}

OSStatus TextSaveAs(WindowPtr parent, FileDialogRef* dialog, ConstStr255Param defaultName) {
    SetThemeCursor(kThemeArrowCursor);
    // An open dialog and a save sheet share gOpenFileDialog, so whatever it still holds is ended
    // and cleared before SaveFileDialog gets the same pointer for the new one.
    if (dialog && *dialog) {
        TerminateDialog(*dialog);
        *dialog = nullptr;
    }
    return SaveFileDialog(parent, defaultName, SaveFileType(gIdflag), kOrvalisCreator, gIdflag, dialog);
}
