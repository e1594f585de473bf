// Recording the camera and the microphone into a movie file, paused and resumed at will, and the free
// space of the folder it is written to. Tests use a fake recorder instead, whose file grows with the
// (fake) clock and which stops by itself at a limit the test sets.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

enum : OSErr {
    // The recorder reached the device's limit and stopped: a normal end of the recording.
    captureLimitReachedErr = -9401,
    // No camera or microphone could be had for what was asked, or the recorder failed.
    captureDeviceErr = -9400,
};

// A camera or microphone the machine offers: the id it is chosen by, and the name the user sees (UTF-8).
struct CaptureDevice {
    std::string id;
    std::string name;
};
enum class CaptureDeviceKind { kCamera, kMicrophone };

// The cameras or microphones present now.
std::vector<CaptureDevice> ListCaptureDevices(CaptureDeviceKind kind);

struct CaptureRequest {
    // The movie file to write (UTF-8 path); it is replaced.
    std::string path;
    bool video = false;
    bool audio = false;
    // The devices to record from by id; empty, or a device no longer present: the default one.
    std::string cameraId;
    std::string microphoneId;
    // The microphone's level, 0..1.
    double microphoneGain = 1;
};

struct CaptureRecord;
using Capture = CaptureRecord*;

// Starts recording as asked; null, with the error in err, when it cannot start.
Capture StartCapture(const CaptureRequest& request, OSErr* err);
void PauseCapture(Capture capture, bool paused);
// Gives the recorder time: noErr while it records, captureLimitReachedErr when it stopped at its limit, or
// the error that stopped it.
OSErr IdleCapture(Capture capture);
// Stops, finishes the file and frees the recorder; noErr, or the error that kept the file from being
// finished.
OSErr StopCapture(Capture capture);
// The bytes free for writing in the folder's volume; noErr or the error of asking.
OSErr FolderFreeBytes(const std::string& folder, SInt64* bytes);

// ---- The fake recorder of tests ----

// From now on recorders are fakes: the file is written at the start and grows with the recorded time on
// MonotonicMicroseconds; FolderFreeBytes answers what the test set. Ended by ResetPlatformState.
void UseFakeCapture();
// The recorded microseconds (pauses excluded) at which a fake stops by itself; 0: no limit.
void SetFakeCaptureLimit(UInt64 microseconds);
void SetFakeFreeBytes(SInt64 bytes);
// With movies on, a fake's file is finished as a real movie when it stops: a moving test pattern, a frame
// for each tenth of a second recorded (a minute at most), so a recording can be played back and looked at
// on a machine without a camera. Off: the file stays the text of the fake.
void SetFakeCaptureMovies(bool movies);
// The next fake start fails with err (noErr: starts succeed).
void FailFakeCaptureStart(OSErr err);
// How many fake recorders are open.
SInt32 CountFakeCaptures();
// The devices the fake machine offers (none until set), and the request of the last fake start.
void SetFakeCaptureDevices(CaptureDeviceKind kind, std::vector<CaptureDevice> devices);
CaptureRequest LastFakeCaptureRequest();
