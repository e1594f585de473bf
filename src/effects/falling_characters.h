// The falling-character background: columns of green characters rain down a black field in
// gMatrixPort, each column's head white, trails fading out and a few characters flickering.
#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"
#include "platform/memory.h"

inline constexpr SInt16 kFallingCellSize = 18;
inline constexpr SInt16 kFallingCellFont = 1583;
inline constexpr int kFallingMaxCells = 99;

// Column states.
enum : SInt16 {
    kColumnFade = -1, // the standing column fades out from the top
    kColumnIdle = 0,
    kColumnRain = 1,   // a head falls leaving its trail standing
    kColumnTrail = 2,  // the trail stands
    kColumnStreak = 3, // a head falls with a trail of fixed length whose end fades
};

struct FallingColumn {
    SInt16 status = kColumnIdle;
    SInt16 head = -1;     // row of the head, -1 none
    SInt16 progress = 0;  // within the current cell, 0 to 18
    SInt16 length = 0;    // of a streak
    bool special = false; // shows the characters already stored in the grid
};

struct FlickerCell {
    SInt16 column = -1, row = -1;
};

struct FallingField {
    Rect bounds{};
    SInt16 columns = 0, rows = 0;
    bool okToDraw = false;
    UInt8 letters[100 * 100] = {}; // cell (column c, row r) at c x 100 + r
    UInt8 chars[256] = {};         // the valid characters
    SInt16 numChars = 0;
    FallingColumn column[100];
    FlickerCell changing[100];
    SInt16 numChanging = 0;
    SInt16 changingCount = 20; // the flicker entry visited next
};
extern FallingField gFallingField;
// Every valid character drawn once in white and in each green of a fade, made when the field starts and
// disposed of when it ends; null while it does not run.
extern GWorldPtr gFallingGlyphSheet;

// Columns and rows of the grid for a field of the size, each at most 99.
void FallingGridSize(SInt16 width, SInt16 height, SInt16* columns, SInt16* rows);
// Takes the valid characters from a table of 256 bytes, code n valid when byte n is '1'; a missing,
// short or empty table makes every code valid. Returns their count.
SInt16 SetFallingCharacters(Handle table);
// Adds the falling-characters speed (frames per second) for one tick to the accumulator; true when a
// frame is due. A speed below 2 runs at 60.
bool FallingFrameDue(double& accumulator, SInt32 framesPerSecond);
// One frame into the current port.
void NewBall();
