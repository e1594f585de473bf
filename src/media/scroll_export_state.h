// A scroll export's state while it runs: the writer, the frame it composes, the picture names and its
// reports, and the information strip drawn last.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/movie_writer.h"
#include "platform/types.h"

#include <cstddef>
#include <string>

constexpr size_t kLongestExportName = 4096;

extern MovieWriter gExportWriter;
// Where each frame is composed: the frame's size in window coordinates, made when the export starts.
extern GWorldPtr gExportFrame;
// Folder and base name of the pictures (UTF-8), and their ending.
extern std::string gSequencePrefix;
extern const char* gSequenceEnding;
// An export reports at most one failure and one falling behind.
extern bool gExportFailureReported;
extern bool gExportBehindReported;
// A picture's file name, built in place so that a step allocates nothing.
extern char gExportNameBuffer[kLongestExportName + 1];

// What the strip shows: when none of it changed, the strip drawn last is copied again. Its fields are those
// of the information strip, one for each of its texts.
constexpr SInt16 kStripFieldCount = 7;
struct StripLook {
    Rect rect;
    SInt16 kind, showTimes, scrollOn, rotation, mirror, flip, direction;
    RGBColor text, back;
    SInt32 thumbOffset, thumbLength;
    Str255 fields[kStripFieldCount];
};
// The strip is drawn in a world with the strip's own bounds, exactly as into the prompter.
extern GWorldPtr gStripWorld;
extern StripLook gStripDrawn;
extern bool gStripValid;
