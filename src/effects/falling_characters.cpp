// The falling-character background: preparing the grid, one frame per due scroll tick (heads falling,
// trails standing and fading, flickering cells) and following the picture's size. A frame allocates
// nothing: the grid, the columns and the flicker list are fixed arrays.
#include "effects/falling_characters.h"
#include "effects/effects.h"
#include "session/prompter_state.h"

#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/small_math.h"
#include "foundation/world_making.h"
#include "platform/drawing.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr RGBColor kWhite{65535, 65535, 65535};
constexpr RGBColor kBlack{0, 0, 0};
constexpr UInt16 kHalfLit = 32000;

FallingField& M() {
    return gFallingField;
}

// A signed 16-bit random number below k: a chance taken once.
bool Chance(SInt16 k) {
    return SInt16(Random16()) < k;
}

UInt8 getachar() {
    return M().chars[rnd(M().numChars)];
}

UInt8& Letter(SInt16 column, SInt16 row) {
    return M().letters[column * 100 + row];
}

// The green of a fading cell: full at progress 0, near black at 18.
UInt16 FadeGreen(SInt16 progress) {
    return UInt16(~UInt16((65535 / kFallingCellSize) * progress));
}

// Drawing a character through the text drawing is slow and allocates, so every valid character is drawn
// once at the start into a sheet, a row for white and one for each green of a fade, and frames copy cells
// from it. Row 0 white, row 1 + progress the green of a fade at that progress (row 1 full green).
constexpr SInt16 kBlackLevel = -1;
constexpr SInt16 kWhiteLevel = 0;
constexpr SInt16 kLevels = 2 + kFallingCellSize;
constexpr SInt16 kAscent = 14;

SInt16 GreenLevel(SInt16 progress) {
    return SInt16(1 + progress);
}

RGBColor LevelColor(SInt16 level) {
    if (level == kWhiteLevel) return kWhite;
    return {0, FadeGreen(SInt16(level - 1)), 0};
}

Rect CellRect(SInt16 column, SInt16 row) {
    const SInt16 x = SInt16(column * kFallingCellSize), y = SInt16(row * kFallingCellSize);
    return {SInt16(y - kAscent), x, SInt16(y - kAscent + kFallingCellSize), SInt16(x + kFallingCellSize)};
}

void DrawGlyph(UInt8 letter, SInt16 left, SInt16 baseline, const RGBColor& color) {
    RGBForeColor(&color);
    MoveTo(left, baseline);
    DrawChar(letter);
}

// Draws the valid characters into the sheet in every level; none when no sheet can be made.
void MakeGlyphSheet() {
    DisposeWorld(&gFallingGlyphSheet);
    const Rect bounds{0, 0, SInt16(kLevels * kFallingCellSize), SInt16(256 * kFallingCellSize)};
    gFallingGlyphSheet = NewWorld(bounds);
    if (!gFallingGlyphSheet) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(gFallingGlyphSheet, nullptr);
    RGBForeColor(&kBlack);
    PaintRect(&bounds);
    TextFont(kFallingCellFont);
    TextSize(kFallingCellSize);
    TextFace(0);
    for (SInt16 level = 0; level < kLevels; ++level)
        for (SInt16 n = 0; n < M().numChars; ++n)
            DrawGlyph(M().chars[n], SInt16(M().chars[n] * kFallingCellSize),
                      SInt16(level * kFallingCellSize + kAscent), LevelColor(level));
    SetGWorld(savedPort, savedDevice);
}

// Draws the cell's stored character in the level over a cleared cell (black only clears it).
void DrawCell(SInt16 column, SInt16 row, SInt16 level) {
    if (!M().okToDraw) return;
    const Rect cell = CellRect(column, row);
    const UInt8 letter = Letter(column, row);
    if (level != kBlackLevel && gFallingGlyphSheet) {
        const Rect glyph{SInt16(level * kFallingCellSize), SInt16(letter * kFallingCellSize),
                         SInt16((level + 1) * kFallingCellSize), SInt16((letter + 1) * kFallingCellSize)};
        CGrafPtr port;
        GDHandle device;
        GetGWorld(&port, &device);
        CopyBitsUnchanged(gFallingGlyphSheet, port, &glyph, &cell);
        return;
    }
    RGBForeColor(&kBlack);
    PaintRect(&cell);
    if (level != kBlackLevel) DrawGlyph(letter, cell.left, SInt16(cell.top + kAscent), LevelColor(level));
}

// Stores the head character (the grid's own for a special column) and draws it white.
void NewHead(SInt16 c, FallingColumn& col) {
    UInt8& letter = Letter(c, col.head);
    if (!col.special) letter = getachar();
    DrawCell(c, col.head, kWhiteLevel);
}

void StepColumn(SInt16 c) {
    FallingField& m = M();
    FallingColumn& col = m.column[c];
    switch (col.status) {
    case kColumnIdle:
        if (Chance(-32000)) {
            col = {kColumnRain, 0, 0, col.length, col.special};
        } else if (Chance(-32300)) {
            col = {kColumnStreak, 0, 0, SInt16(rnd(m.rows / 2) + 1), col.special};
        }
        break;
    case kColumnRain:
        if (col.progress == 0) {
            NewHead(c, col);
            if (m.numChanging < 100 && Chance(-31000)) m.changing[m.numChanging++] = {c, col.head};
        }
        col.progress = SInt16(std::min(col.progress + 2, int(kFallingCellSize)));
        if (col.progress == kFallingCellSize) {
            col.progress = 0;
            DrawCell(c, col.head, GreenLevel(0));
            if (++col.head > m.rows) {
                col.status = kColumnTrail;
                col.head = -1;
            }
        }
        break;
    case kColumnTrail:
        if (Chance(-32000)) {
            col.status = kColumnFade;
            col.head = 0;
        }
        break;
    case kColumnStreak: {
        if (col.progress == 0) NewHead(c, col);
        col.progress = SInt16(std::min(col.progress + 1, int(kFallingCellSize)));
        bool passed = false;
        if (col.progress == kFallingCellSize) {
            col.progress = 0;
            DrawCell(c, col.head, GreenLevel(0));
            if (++col.head > m.rows) {
                col.status = kColumnFade;
                col.head = SInt16(col.head - col.length);
                passed = true;
            }
        }
        const SInt16 tail = SInt16(col.head - col.length);
        if (!passed && tail >= 0) {
            if (!(col.special && FadeGreen(col.progress) <= kHalfLit))
                DrawCell(c, tail, GreenLevel(col.progress));
        }
        break;
    }
    case kColumnFade: {
        if (col.head == 0) col.special = Chance(-20000);
        ++col.progress;
        if (!(col.special && FadeGreen(col.progress) <= kHalfLit))
            DrawCell(c, col.head, GreenLevel(col.progress));
        if (col.progress >= kFallingCellSize) {
            col.progress = 0;
            if (++col.head > m.rows) {
                col.head = -1;
                col.status = kColumnIdle;
            }
        }
        break;
    }
    default:
        col.status = kColumnIdle;
        break;
    }
}

// Changes one cell of the flicker list where its column shows it.
void Flicker() {
    FallingField& m = M();
    const FlickerCell cell = m.changing[m.changingCount];
    m.changingCount = SInt16(m.changingCount == 0 ? 99 : m.changingCount - 1);
    if (cell.column < 0 || cell.column >= m.columns) return;
    const FallingColumn& col = m.column[cell.column];
    const bool shows = (col.status == kColumnRain && col.head > cell.row) || col.status == kColumnTrail ||
                       (col.status == kColumnFade && col.head < cell.row);
    if (!shows) return;
    DrawCell(cell.column, cell.row, kBlackLevel);
    Letter(cell.column, cell.row) = getachar();
    DrawCell(cell.column, cell.row, Chance(-30000) ? kWhiteLevel : GreenLevel(0));
}

} // namespace

void FallingGridSize(SInt16 width, SInt16 height, SInt16* columns, SInt16* rows) {
    *columns = SInt16(std::clamp(width / kFallingCellSize, 0, kFallingMaxCells));
    *rows = SInt16(std::clamp(height / kFallingCellSize + 1, 0, kFallingMaxCells));
}

SInt16 SetFallingCharacters(Handle table) {
    FallingField& m = M();
    m.numChars = 0;
    const Size size = table && *table ? std::min<Size>(GetHandleSize(table), 256) : 0;
    for (Size n = 0; n < size; ++n)
        if ((*table)[n] == '1') m.chars[m.numChars++] = UInt8(n);
    if (m.numChars == 0) {
        for (int n = 0; n < 256; ++n)
            m.chars[n] = UInt8(n);
        m.numChars = 256;
    }
    return m.numChars;
}

bool FallingFrameDue(double& accumulator, SInt32 framesPerSecond) {
    if (framesPerSecond < 2) framesPerSecond = 60;
    const double before = std::trunc(accumulator);
    accumulator += framesPerSecond / 60.0;
    return std::trunc(accumulator) != before;
}

void NewBall() {
    FallingField& m = M();
    for (SInt16 c = 0; c < m.columns; ++c)
        StepColumn(c);
    for (int i = 0; i < 3; ++i)
        Flicker();
}

void MatrixTimerAction() {
    if (!gMatrixReady || !M().okToDraw || !gMatrixPort) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(gMatrixPort, nullptr);
    TextFont(kFallingCellFont);
    TextSize(kFallingCellSize);
    TextFace(0);
    NewBall();
    SetGWorld(savedPort, savedDevice);
}

// Called with the background world current.
void InitializeMatrix() {
    FallingField& m = M();
    m = {};
    m.bounds = gMatrixPort ? WorldBounds(gMatrixPort) : AtOrigin(gPictureRect);
    RGBForeColor(&kBlack);
    PaintRect(&m.bounds);
    TextFont(kFallingCellFont);
    TextSize(kFallingCellSize);
    TextFace(0);
    RGBBackColor(&kBlack);
    FallingGridSize(RectWidth(m.bounds), RectHeight(m.bounds), &m.columns, &m.rows);
    Handle table = GetResource(FourCC("FntL"), kFallingCellFontTable);
    SetFallingCharacters(table);
    if (table) ReleaseResource(table);
    MakeGlyphSheet();
    // The first frames run unseen, so that the first one shown has columns already falling.
    const int delay = kFallingCellSize * m.rows;
    for (int i = 0; i < delay; ++i)
        NewBall();
    m.okToDraw = true;
    gMatrixReady = true;
}

void finishmatrix() {
    M().okToDraw = false;
    DisposeWorld(&gFallingGlyphSheet);
    gMatrixReady = false;
}

// The picture's rectangle changed: a world of another size is made anew on the next drawing.
void FixTrixBounds() {
    CGrafPtr current;
    GDHandle device;
    GetGWorld(&current, &device);
    if (!gMatrixPort) return;
    // A new world made for the running field: the grid follows its size; heads beyond the new last row end
    // their fall on the next frame.
    if (current == gMatrixPort) {
        FallingField& m = M();
        m.bounds = WorldBounds(gMatrixPort);
        RGBForeColor(&kBlack);
        PaintRect(&m.bounds);
        FallingGridSize(RectWidth(m.bounds), RectHeight(m.bounds), &m.columns, &m.rows);
        return;
    }
    const Rect upright =
        RotateRect(nullptr, AtOrigin(gPictureRect), SInt16(-GetPref(gThePreferences, kPrefRotation)), 1);
    if (WorldBounds(gMatrixPort) != upright) DestroyTheMatrix();
}
