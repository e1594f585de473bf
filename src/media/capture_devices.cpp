// The camera and microphone choices: their stored record in the preference file, and the dialog that
// offers the devices present.
#include "media/capture_devices.h"

#include "foundation/dialog_filters.h"
#include "foundation/dialog_items.h"
#include "foundation/error_dialog.h"
#include "foundation/window_references.h"
#include "platform/capture.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/windows.h"
#include "prefs/prefs_file.h"
#include "resource_names.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cstring>

namespace {

// High byte first, whatever the machine's own order: 300 goes out as 1, 44. Only the low 16 bits
// are kept, so callers must pass values up to 65535.
void PutU16(std::vector<UInt8>& out, size_t value) {
    out.push_back(UInt8(value >> 8));
    out.push_back(UInt8(value));
}

// Reads from the front and narrows the caller's span past the two bytes, so successive calls walk
// through the record; with fewer than two bytes left it fails and takes nothing.
bool TakeU16(std::span<const UInt8>& in, size_t* value) {
    if (in.size() < 2) return false;
    *value = size_t(in[0]) << 8 | in[1];
    in = in.subspan(2);
    return true;
}

bool TakeId(std::span<const UInt8>& in, std::string* id) {
    size_t length = 0;
    // The length comes from the file, so it is checked against both the cap and the bytes left
    // before anything is read by it.
    if (!TakeU16(in, &length) || length > kCaptureIdMaxBytes || length > in.size()) return false;
    id->assign(reinterpret_cast<const char*>(in.data()), length);
    in = in.subspan(length);
    return true;
}

// Opens the preference file for the record, making it when asked; -1 when it cannot be had. The layer's
// settings are put back by the caller through the saved copies.
struct PrefsFileUse {
    // The members are initialised before the constructor's body runs, so these two hold the
    // settings as they were before the body changes them.
    SInt16 savedName = gPrefsFileNameID;
    Boolean savedMake = gMakeIfDontExist;
    ResFileRefNum refNum = -1;
    explicit PrefsFileUse(bool make) {
        gPrefsFileNameID = kPrefsFileNameItem;
        gMakeIfDontExist = make;
        refNum = DoOpenPreferences(nullptr);
    }
    // Puts back only the two settings; the file stays open, so whoever got a refNum other than -1
    // must call DoClosePreferences.
    ~PrefsFileUse() {
        gPrefsFileNameID = savedName;
        gMakeIfDontExist = savedMake;
    }
    PrefsFileUse(const PrefsFileUse&) = delete;
    PrefsFileUse& operator=(const PrefsFileUse&) = delete;
};

void ReadCaptureChoices() {
    // Set before the attempt, so a missing file or record is not looked for again on each call;
    // the choices then stay as they are.
    gCaptureChoicesRead = true;
    PrefsFileUse file(false);
    if (file.refNum == -1) return;
    UseResFile(file.refNum);
    if (Handle stored = Get1Resource(kCaptureChoicesType, kCaptureChoicesID)) {
        // The span points into the resource's own memory, so it must be decoded before
        // ReleaseResource below.
        const std::span<const UInt8> bytes(reinterpret_cast<const UInt8*>(*stored),
                                           size_t(std::max<Size>(0, GetHandleSize(stored))));
        if (!UnflattenCaptureChoices(bytes, &gCaptureChoices))
            DoErrorMessageText("The stored camera and microphone choices could not be read; the machine's "
                               "default devices are used.");
        ReleaseResource(stored);
    }
    DoClosePreferences(file.refNum);
}

// The dialogs, one for each kind of device, and their items.
enum : SInt16 { kOkItem = 1, kCancelItem = 2, kDefaultItem = 4, kFirstDeviceItem = 5, kMissingItem = 10 };
// 10 - 5 = 5 lines, items 5 to 9; further devices are not offered.
constexpr size_t kDeviceLines = kMissingItem - kFirstDeviceItem;

void SetItemText(DialogPtr dialog, SInt16 item, const std::string& utf8) {
    std::string text = Utf8ToMacRoman(utf8);
    // A Str255 holds at most 255 characters. The cut comes after the conversion to MacRoman, where
    // each character is one byte, so none is split.
    if (text.size() > 255) text.resize(255);
    Str255 p;
    SetPString(p, text);
    SetDialogItemText(dialog, item, p);
}

// Runs the dialog over the devices of the kind, starting on *id; true with *id the choice on OK.
bool ChooseDevice(SInt16 dialogID, CaptureDeviceKind kind, std::string* id) {
    std::vector<CaptureDevice> devices = ListCaptureDevices(kind);
    if (devices.size() > kDeviceLines) devices.resize(kDeviceLines);
    const WindowReference saved = GetPortReference();
    InitCursor();
    DialogPtr dialog = GetNewDialog(dialogID, nullptr, kFirstWindowOfClass);
    if (!dialog) return false;
    SetWRefCon(GetDialogWindow(dialog), dialogID);
    GetDialogRefandSetPort(dialog);
    SInt16 chosen = kDefaultItem;
    for (size_t line = 0; line < kDeviceLines; ++line) {
        const SInt16 item = SInt16(kFirstDeviceItem + line);
        if (line >= devices.size()) {
            HideDialogItem(dialog, item);
            continue;
        }
        SetItemText(dialog, item, devices[line].name.empty() ? devices[line].id : devices[line].name);
        if (!id->empty() && devices[line].id == *id) chosen = item;
    }
    // A device chosen before but not present now is named, so that the operator knows why the default
    // is marked; it is used again when it comes back, unless another choice is made.
    if (!id->empty() && chosen == kDefaultItem)
        SetItemText(dialog, kMissingItem, "The device chosen before (" + *id + ") is not connected.");
    SetDialogItemValue(dialog, chosen, 1);
    SetDialogDefaultItem(dialog, kOkItem);
    SetDialogCancelItem(dialog, kCancelItem);
    ShowWindow(GetDialogWindow(dialog));
    SelectWindow(GetDialogWindow(dialog));
    DrawDialog(dialog);
    ++gInModal;
    bool picked = false; // the operator marked a line himself
    SInt16 item = 0;
    while (item != kOkItem && item != kCancelItem) {
        MovableDialog(nullptr, &item);
        // OK and Cancel also come through here: both lie below kDefaultItem, and the loop's
        // condition then ends it.
        if (item < kDefaultItem || item >= kMissingItem) continue;
        SetDialogItemValue(dialog, chosen, 0);
        chosen = item;
        picked = true;
        SetDialogItemValue(dialog, chosen, 1);
    }
    --gInModal;
    DisposeDialog(dialog);
    SetPortByReference(saved);
    if (item != kOkItem) return false;
    if (chosen == kDefaultItem) {
        // An untouched default mark leaves *id alone, which keeps the absent device remembered;
        // only a click on a line clears it.
        if (picked) id->clear();
    } else {
        *id = devices[size_t(chosen - kFirstDeviceItem)].id;
    }
    return true;
}

} // namespace

// The record is the version, then the camera's and the microphone's ids, each after its 16-bit
// length. A 3-byte camera id and no microphone give 2 + 2 + 3 + 2 = 9 bytes.
std::vector<UInt8> FlattenCaptureChoices(const CaptureChoices& choices) {
    std::vector<UInt8> out;
    PutU16(out, kCaptureChoicesVersion);
    for (const std::string* id : {&choices.cameraId, &choices.microphoneId}) {
        // TakeId refuses a longer id, and with it the whole record, so the cap must be the same on
        // both sides.
        const size_t length = std::min(id->size(), kCaptureIdMaxBytes);
        PutU16(out, length);
        out.insert(out.end(), id->begin(), id->begin() + ptrdiff_t(length));
    }
    return out;
}

// Decodes into a local first, so *out is untouched unless the version and both ids are good. The
// ids must be taken in the order they were written.
bool UnflattenCaptureChoices(std::span<const UInt8> bytes, CaptureChoices* out) {
    size_t version = 0;
    CaptureChoices read;
    if (!TakeU16(bytes, &version) || version != kCaptureChoicesVersion || !TakeId(bytes, &read.cameraId) ||
        !TakeId(bytes, &read.microphoneId))
        return false;
    *out = std::move(read);
    return true;
}

// Reads the file on first use only. The reference is to the shared record, so a later set or
// forget shows through it.
const CaptureChoices& GetCaptureChoices() {
    if (!gCaptureChoicesRead) ReadCaptureChoices();
    return gCaptureChoices;
}

// The choices in memory change first and hold even when the file cannot be opened or written.
OSErr SetCaptureChoices(const CaptureChoices& choices) {
    gCaptureChoices = choices;
    gCaptureChoicesRead = true;
    PrefsFileUse file(true);
    if (file.refNum == -1) return fnfErr;
    UseResFile(file.refNum);
    if (Handle old = Get1Resource(kCaptureChoicesType, kCaptureChoicesID)) {
        // RemoveResource only detaches the handle from the file, so it must be disposed of here.
        // Without the removal, the file would have two records of one type and ID.
        RemoveResource(old);
        DisposeHandle(old);
    }
    const std::vector<UInt8> bytes = FlattenCaptureChoices(choices);
    OSErr err = noErr;
    if (Handle data = NewHandle(Size(bytes.size()))) {
        std::memcpy(*data, bytes.data(), bytes.size());
        Str255 name;
        SetPString(name, "Camera and microphone");
        AddResource(data, kCaptureChoicesType, kCaptureChoicesID, name);
        err = ResError();
        if (err == noErr) {
            WriteResource(data);
            err = ResError();
            // Once added, the handle belongs to the resource file and is released as a resource;
            // when adding fails it is still ours to dispose of.
            ReleaseResource(data);
        } else {
            DisposeHandle(data);
        }
    } else {
        err = memFullErr;
    }
    const OSErr closed = DoClosePreferences(file.refNum);
    // The file is closed either way, and an earlier error is reported ahead of the closing one.
    return err != noErr ? err : closed;
}

// Leaves the file alone; the next GetCaptureChoices reads it again.
void ForgetCaptureChoices() {
    gCaptureChoices = CaptureChoices{};
    gCaptureChoicesRead = false;
}

bool VideoRecordSettings() {
    // A copy, so Cancel changes nothing, and the microphone's id is carried along when both are
    // saved together.
    CaptureChoices choices = GetCaptureChoices();
    if (!ChooseDevice(kCameraChoiceDialog, CaptureDeviceKind::kCamera, &choices.cameraId)) return false;
    SetCaptureChoices(choices);
    return true;
}

bool AudioRecordsettings() {
    CaptureChoices choices = GetCaptureChoices();
    if (!ChooseDevice(kMicrophoneChoiceDialog, CaptureDeviceKind::kMicrophone, &choices.microphoneId))
        return false;
    SetCaptureChoices(choices);
    return true;
}
