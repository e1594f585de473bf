// The star-field background: stars, galaxies and enemy ships flying out of the centre of gMatrixPort,
// with warps and a small game of missiles fired from a gunsight at the centre.
#pragma once

#include "platform/drawing.h"

#include <string>

// Entry kinds.
enum : UInt16 {
    kStarFree = 0,
    kStarGalaxy = 1,
    kStarSmall = 2,
    kStarLarge = 5,
    kStarShipRight = 6,
    kStarShipLeft = 7,
    kStarExplosion = 8,
    kStarPlayerMissile = 9,
    kStarEnemyMissile = 10,
};

// Entries 0 to 399 are stars, galaxies and ships; 400 to 404 the player's missiles; 405 the enemy
// missile; 406 the explosion of a hit ship.
inline constexpr int kStarEntries = 407;
inline constexpr int kFirstPlayerMissile = 400;
inline constexpr int kEnemyMissileEntry = 405;
inline constexpr int kExplosionEntry = 406;

// The picture rows, each of at most 30 pictures; the ships' row holds pictures 0 to 4 facing left and
// 5 to 9 facing right.
enum : SInt16 {
    kMissilePictureRow = 0,
    kExplosionPictureRow = 1,
    kGalaxyPictureRow = 2,
    kShipPictureRow = 3,
    kStarPictureRow = 4,
    kStarPictureRows = 5,
    kStarPicturesPerRow = 30,
};

struct StarEntry {
    UInt16 status = kStarFree;
    double x = 0, y = 0;         // centre in pixels
    double moveX = 0, moveY = 0; // motion per frame
    double distance = 0;         // growth of the size per frame, before the speed factor
    double size = 0;             // width in pixels
    UInt16 picture = 0;
    RGBColor color{};
    bool operator==(const StarEntry&) const = default;
};

struct StarField {
    StarEntry entries[kStarEntries];
    Rect bounds{};
    bool okToDraw = false;
    SInt16 count = 0;
    SInt16 galaxies = 0;
    bool galaxyUsed[30] = {};
    // A warp changes these for its length only; the preferences keep the operator's values.
    SInt32 speedFixed = 65536; // 16.16
    double speed = 1.0;
    RGBColor backColor{};
    UInt16 warping = 0;
    UInt16 interaction = 0; // frames left of game mode
    UInt16 noFire = 0;      // frames during which the player cannot fire
    bool playerBlewUp = false;
    SInt16 shipExploding = -1;
    SInt16 shipExplosionCount = 0;
    Rect refreshRect{};
    SInt16 blink = 10;
    bool operator==(const StarField&) const = default;
};
extern StarField gStarField;

// The pictures read from the star pictures folder, row by row, kept while the field runs; their reader and
// DisposeStarPics own the blocks.
struct StarPictureTable {
    Handle pictures[kStarPictureRows][kStarPicturesPerRow] = {};
    SInt16 counts[kStarPictureRows] = {};
};
extern StarPictureTable gStarPics;
// The file name of the picture the test tool shows.
extern std::string gTestStarName;

// One frame into the current port.
void NewStar();
// Draws (draw true) or erases one entry.
void DrawStar(int entry, bool draw);
// Fires a player missile from below the gunsight; nothing while five fly or the player was just hit.
void StarsLaunchMissle();
void OpponentLaunchMissle(int ship);

// Reads the rows of pictures still missing from the star pictures folder; a row stops at its first missing
// or damaged picture (a damaged one is reported). The pictures stay until DisposeStarPics.
void GetStarPics();
void DisposeStarPics();
SInt16 StarPictureCount(SInt16 row);
// Null outside the row's loaded pictures.
Handle StarPicture(SInt16 row, SInt16 index);

// The picture test tool: one cell of the standard colour grid, and the test picture and the grid with its
// legend drawn over a frame while they are shown.
void DrawStarColor(SInt16 index);
void DrawStarTestTool(CGrafPtr port);
