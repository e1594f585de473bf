// The star-field background: stars, galaxies and enemy ships flying out of the centre of gMatrixPort,
// with warps and a small game of missiles fired from a gunsight at the centre.
#pragma once

#include "platform/drawing.h"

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

struct StarEntry {
    UInt16 status = kStarFree;
    double x = 0, y = 0;         // centre in pixels
    double moveX = 0, moveY = 0; // motion per frame
    double distance = 0;         // growth of the size per frame, before the speed factor
    double size = 0;             // width in pixels
    UInt16 picture = 0;
    RGBColor color{};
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
};
extern StarField gStarField;

// One frame into the current port.
void NewStar();
// Draws (draw true) or erases one entry.
void DrawStar(int entry, bool draw);
// Fires a player missile from below the gunsight; nothing while five fly or the player was just hit.
void StarsLaunchMissle();
void OpponentLaunchMissle(int ship);
