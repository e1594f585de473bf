// The camera and microphone a recording is made from: the operator's choice in the record window's
// Video… and Sound… dialogs, kept as a record of its own in the preference file.
#pragma once

#include "platform/types.h"

#include <span>
#include <string>
#include <vector>

// The chosen devices by id; empty: the machine's default.
struct CaptureChoices {
    std::string cameraId;
    std::string microphoneId;

    bool operator==(const CaptureChoices&) const = default;
};
// The choices as last read from the preference file or set, and whether they were read.
extern CaptureChoices gCaptureChoices;
extern bool gCaptureChoicesRead;

// Where the choices are kept in the preference file.
constexpr ResType kCaptureChoicesType = FourCC("rDev");
constexpr ResID kCaptureChoicesID = 128;
// The stored record: version (u16, 1), then each id as a u16 byte count and its bytes, big-endian.
constexpr UInt16 kCaptureChoicesVersion = 1;
// An id longer than this is not a device's and makes the record unusable.
constexpr size_t kCaptureIdMaxBytes = 1024;

std::vector<UInt8> FlattenCaptureChoices(const CaptureChoices& choices);
// False (and *out untouched) for a record that is short, of another version, or holds an id too long.
bool UnflattenCaptureChoices(std::span<const UInt8> bytes, CaptureChoices* out);

// The choices in force, read from the preference file the first time they are asked for (a damaged record
// is reported once and the defaults stay).
const CaptureChoices& GetCaptureChoices();
// Takes new choices and stores them in the preference file; noErr or the error of storing.
OSErr SetCaptureChoices(const CaptureChoices& choices);
// Forgets the choices read, so that the next use reads the preference file again.
void ForgetCaptureChoices();

// The record window's Video… and Sound… dialogs: the default device or one of those present; on OK the
// choice is kept and true returned, false when the operator cancelled.
bool VideoRecordSettings();
bool AudioRecordsettings();
