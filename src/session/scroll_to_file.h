// Whether the scroll is being written to a file, which the prompter's steps and drawing follow. The media's
// scroll export sets it; it lives here so that every reader may include it.
#pragma once

#include "platform/types.h"

#include <string>

// The scroll is being written to a file (a movie or a picture sequence): one tick of motion per frame.
extern bool gScrollToFile;
// The file's name (UTF-8), and the ticks the text moved for since the export started: the export's
// progress, which the information strip shows the operator.
extern std::string gScrollToFileName;
extern SInt32 gExportTicksMoved;
// An exported frame is being composed: the strip in it shows what it shows without an export.
extern bool gComposingExportFrame;
