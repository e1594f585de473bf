// The scroll exported to files while it runs: one frame for each step of the smoothness the text moved
// for, as a movie or as numbered pictures, from the prompter's composed picture.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

#include <cstddef>
#include <string>

// What an export writes: 1 PNG pictures (in place of the old picture format), 2 a movie, 3 JPEG pictures.
enum : SInt16 { kScrollFilePictures = 1, kScrollFileMovie = 2, kScrollFileJpeg = 3 };
extern SInt16 gScrollFileFormat;
// The number of the next picture; for a movie, the frames handed to the writer.
extern SInt32 gScrollPICTCount;
// The ticks each frame lasts.
extern SInt32 gExportFrameTicks;
// A picture sequence, or the movie, is open and takes frames.
extern bool gSequenceReady;
extern bool gMovieReady;

// The movie's nominal frames per second for a smoothness setting (60 / smoothness, whole); 0 for a
// smoothness that gives no rate.
SInt16 ExportFramesPerSecond(SInt32 smoothness);
// How long each frame lasts in 1/600 second: exactly the ticks between two scroll steps, so the movie
// keeps the scroll's own time; 0 for a smoothness that gives no rate.
SInt32 ExportFrameUnits(SInt32 smoothness);
// Writes prefix + the number with at least six digits + ending into out (size bytes with the terminator)
// without allocating; the length written, or 0 when it does not fit.
size_t FormatPictureSequenceName(char* out, size_t size, const char* prefix, SInt32 number,
                                 const char* ending);

// Ends a running export: the writer finishes what it was given and closes its file.
void StopSaveToFile();
// The scroll tick's call while an export runs, once the text has moved: `ticks` of motion passed since the
// call before (none while the scroll waits paused). Each frame lasts the ticks of one step of the
// smoothness; when the motion reaches a frame's end, the frame is handed over showing the text where it
// stands then, whether or not it moved a whole pixel since the frame before. At most one frame a call: a
// call that brought more ticks than a frame's never doubles the picture.
void FollowScrollForExport(SInt32 ticks);
// Hands the composed frame over now.
void WriteScrollExportFrame();
// An export runs that keeps its own ticks rather than the display's frames, waiting for each frame to be
// written, never ahead of the clock: every export but one over a live camera picture, which comes at its
// own pace.
bool ExportMakesItsOwnTime();

// Composes the present prompter picture into the port as the window shows it: the back colour, the
// background, the composed text, the cue marker and the information strip (window coordinates).
void DrawScrollWindowtoWindow(CGrafPtr port);
// Lets go of the information strip kept for exported frames (when an export ends).
void ForgetExportFrameStrip();

// ---- The exported files' names and the save commands ----
// Default names and folders of the scroll exported as pictures or as a movie.
extern Str255 gPictSequenceName;
extern Str255 gMovieName;
extern std::string gPictSequencePath;
extern std::string gMoviePath;
// The format of an exported picture sequence: 3 JPEG, 1 PNG.
extern SInt16 gChosenSequenceType;
// The pictures of a sequence exported under `name` are named by its base, the name without a picture ending
// the user may have typed, then the number and the ending of the chosen format (".jpg" or ".png").
std::string SequencePictureBase(std::string name);
const char* SequencePictureEnding();
// Save the scroll as a picture sequence (kind -4) or as a movie (-5) to gOutPath + gDocument.outName; 0 when
// saved.
OSErr DoSavePictureSequence(SInt16 kind);
OSErr DoSaveMovie(SInt16 kind);
