// Writing the scroll to files frame by frame: one movie (MOV), or a numbered sequence of pictures (PNG or
// JPEG). Each frame is copied into one of a few buffers made when the writer opens and is encoded and
// written on the writer's own thread, so handing a frame over neither allocates nor waits for the disk.
// Tests use fake writers that keep what they were given instead.
#pragma once

#include "platform/drawing.h"
#include "platform/types.h"

#include <string>
#include <vector>

enum class FrameFileKind : UInt8 { kMovie, kPngSequence, kJpegSequence };

struct MovieWriterSettings {
    FrameFileKind kind = FrameFileKind::kMovie;
    // The movie file (UTF-8); a sequence names each picture as its frame is handed over.
    std::string path;
    // The frame's size in pixels; a movie's must be even.
    SInt32 width = 0;
    SInt32 height = 0;
    // Each frame lasts frameUnits / timeScale seconds; the movie's time base is 1 / timeScale.
    SInt32 timeScale = 600;
    SInt32 frameUnits = 10;
    // How many frames may wait for the writer's thread.
    SInt32 queueLength = 8;
    // The longest picture name the writer keeps room for.
    size_t longestName = 4096;
};

enum : OSErr {
    // Every buffer still waits for the writer: the frame was not taken.
    movieWriterBehindErr = -9420,
    // The encoder or the file failed; the writer takes no more frames.
    movieWriterFailedErr = -9421,
};

struct MovieWriterRecord;
using MovieWriter = MovieWriterRecord*;

// A writer ready for frames; null, with the error in err, when the file or the encoder cannot be set up. A
// movie is written beside its name and put in its place only when it is finished.
MovieWriter OpenMovieWriter(const MovieWriterSettings& settings, OSErr* err);
// Copies the frame from the world's top-left corner (a smaller world leaves the rest black) and queues it;
// fileName names a sequence's picture (UTF-8). With every buffer waiting: movieWriterBehindErr, or with
// waitForRoom the call waits until one is free. Else noErr, or the error that stopped the writer.
OSErr HandFrameToWriter(MovieWriter writer, CGrafPtr world, const char* fileName, bool waitForRoom);
// Writes what is queued, finishes the file and frees the writer: noErr, or the first error met.
OSErr CloseMovieWriter(MovieWriter writer);

// ---- The fake writers of tests ----

struct FakeFrameFile {
    MovieWriterSettings settings;
    // Pictures named, in order (sequences), and frames written.
    std::vector<std::string> names;
    SInt32 frames = 0;
    // The first and the last pixel (0xAARRGGBB) of each frame written.
    std::vector<UInt32> firstPixels, lastPixels;
    bool closed = false;
    // Every pixel of the last frame written, row by row.
    std::vector<UInt32> lastFrame;
};

// From now on writers are fakes: nothing is written to disk; a queued frame is written when the test
// drains the writers, when a frame waits for room, or when the writer closes. Ended by ResetPlatformState.
void UseFakeMovieWriters();
// What each fake writer opened so far was given, oldest first.
const std::vector<FakeFrameFile>& FakeMovieWriterFiles();
void DrainFakeMovieWriters();
// The next fake open fails with err; noErr: opens succeed.
void FailFakeMovieWriterOpen(OSErr err);
// Fake writers fail when they come to write frame number `frame` (counted from 0); -1: never.
void FailFakeMovieWriterAtFrame(SInt32 frame);
