// The star-field background: preparing the field, one frame per scroll tick (stars, galaxies and ships
// flown out of the centre, warps, the missile game) and following the picture's size. A frame allocates
// nothing: every entry lives in fixed arrays.
#include "effects/star_field.h"
#include "effects/effects.h"
#include "effects/shapes.h"
#include "session/prompter_state.h"

#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/rle_pictures.h"
#include "foundation/small_math.h"
#include "platform/events.h"
#include "prefs/prefs_fields.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cmath>

namespace {

// Frames the game mode lasts after the latest launch or steering; each of these sets the counter
// back to the full value.
constexpr UInt16 kGameFrames = 1200;
constexpr UInt16 kNoFireAfterHit = 250;
// Births and the player missile's hit test go over these entries only. The count limit in Births,
// however, covers the missiles and the explosion too.
constexpr int kFieldEntries = 400;
constexpr int kWarmUpFrames = 220;
// A star grows without bound until it leaves the field; beyond this size it covers any picture, so it is
// drawn at this size, which also keeps its box within 16-bit coordinates.
constexpr double kMaxDrawnSize = 4000;
// Leaves room for a box around the place: a ship reaches a full size to each side, and 28000 +
// 4000 is still below 32767.
constexpr double kMaxDrawnPlace = 28000;

StarField& F() {
    return gStarField;
}

// A whole random number as a double, so that divisions such as U(200) / 50000 keep their fraction.
double U(SInt32 n) {
    return double(rnd(n));
}

// The operator's speed, which a warp leaves alone: ships and missiles fly by it.
double UserSpeed() {
    return double(gSaveStarSpeed) / 65536.0;
}

RGBColor Inverse(const RGBColor& c) {
    return {UInt16(65535 - c.red), UInt16(65535 - c.green), UInt16(65535 - c.blue)};
}

// Dark components are raised and bright ones lowered, so the amounts used here, up to 20000,
// cannot wrap the 16-bit value: 32000 + 20000 still fits.
UInt16 VaryComponent(UInt16 value, SInt32 amount) {
    if (value <= 32000) return UInt16(value + rnd(amount));
    return UInt16(value - rnd(amount));
}

RGBColor ModifyColorByAmount(RGBColor c, SInt32 amount) {
    if (rnd(1000) < 500) c.red = VaryComponent(c.red, amount);
    if (rnd(1000) < 500) c.green = VaryComponent(c.green, amount);
    if (rnd(1000) < 500) c.blue = VaryComponent(c.blue, amount);
    return c;
}

RGBColor RandomColor() {
    return {UInt16(rnd(65000)), UInt16(rnd(65000)), UInt16(rnd(65000))};
}

// Resets the entry and places it at the centre, where stars are born. F().count is left alone, so
// a caller freeing an entry in use must lower it.
void FreeEntry(StarEntry& e) {
    const Rect& r = F().bounds;
    e = {};
    e.x = r.right / 2;
    e.y = r.bottom / 2;
    e.color = GetPref(gThePreferences, kPrefStarColor);
}

// Keeps the 16.16 speed and its floating form in step: 65536 is 1.0. StepWarp subtracts from the
// first, and the movement uses the second.
void SetSpeed(SInt32 fixed) {
    F().speedFixed = fixed;
    F().speed = double(fixed) / 65536.0;
}

void BlowUpShip(int entry) {
    StarEntry& e = F().entries[entry];
    // The ship may have left the field while its explosion ran, in which case the count has
    // already been lowered.
    if (e.status == kStarFree) return;
    FreeEntry(e);
    --F().count;
}

void ExplodeShip(int ship, double x, double y) {
    StarEntry& e = F().entries[kExplosionEntry];
    // There is a single explosion entry. A hit during a running explosion takes it over, and the
    // count rises only when the entry was free.
    if (e.status == kStarFree) ++F().count;
    e.status = kStarExplosion;
    e.x = x;
    e.y = y;
    e.moveX = e.moveY = e.distance = 0;
    e.size = 15;
    e.picture = UInt16(rnd(StarPictureCount(kExplosionPictureRow)));
    F().shipExploding = SInt16(ship);
    // The ship itself stays in the field until MoveEntry has counted these frames down, then goes
    // together with the explosion.
    F().shipExplosionCount = 5;
}

void BlowUpPlayer(const StarEntry& missile) {
    const Rect& r = F().bounds;
    // A missile more than about 100 pixels from the centre in either direction misses. A hit
    // whitens the field, blocks firing for a while, and sets playerBlewUp so that the next frame
    // paints the background back.
    if (std::fabs(missile.x - r.right / 2) >= 100 || std::fabs(missile.y - r.bottom / 2) >= 100) return;
    const RGBColor white{65535, 65535, 65535};
    RGBForeColor(&white);
    PaintRect(&r);
    F().noFire = UInt16(F().noFire + kNoFireAfterHit);
    F().playerBlewUp = true;
}

void PaintBack(const RGBColor& color, const Rect& r, bool oval) {
    RGBForeColor(&color);
    oval ? PaintOval(&r) : PaintRect(&r);
}

// One step of a warp, with f.warping as its state: 0 is idle, 1 to 199 fly fast over the inverse
// background, 200 restores the speed, 201 to 500 spread the normal background from the centre, and
// beyond 500 the whole field is painted and the state returns to 0. About one idle frame in a
// thousand starts a warp, if the preference allows it and no game is on.
void StepWarp() {
    StarField& f = F();
    if (f.warping == 0) {
        if (GetPref(gThePreferences, kPrefStarWarp) && f.interaction == 0 && rnd(50000) < 50) {
            f.warping = 1;
            f.backColor = Inverse(gSaveStarBackColor);
            SetSpeed(gSaveStarSpeed + 100000);
        }
    } else if (f.warping < 200) {
        ++f.warping;
        // The boost starts at 100000 and loses 250 in each of 199 steps, so 50250 is left when
        // step 200 drops to the saved speed.
        SetSpeed(f.speedFixed - 250);
    } else if (f.warping == 200) {
        SetSpeed(gSaveStarSpeed);
        const SInt16 h = SInt16(f.bounds.right / 2), v = SInt16(f.bounds.bottom / 2);
        f.refreshRect = {SInt16(v - 1), SInt16(h - 1), SInt16(v + 1), SInt16(h + 1)};
        ++f.warping;
    } else if (f.warping <= 500) {
        // Grows by 4 pixels on each side at step 201 and by 10 at step 500, so the spreading oval
        // speeds up.
        const SInt16 grow = SInt16(f.warping / 50);
        InsetRect(&f.refreshRect, SInt16(-grow), SInt16(-grow));
        PaintBack(gSaveStarBackColor, f.refreshRect, true);
        // An oval must be about 1.4 times as wide as the field to reach the corners. Jumping to
        // 500 makes the increment below end the spreading, and the next frame paints the whole
        // field.
        if (RectWidth(f.refreshRect) > 1.4 * RectWidth(f.bounds)) f.warping = 500;
        ++f.warping;
    } else {
        PaintBack(gSaveStarBackColor, f.bounds, false);
        f.backColor = gSaveStarBackColor;
        f.warping = 0;
    }
}

void MoveMissile(int i, StarEntry& e) {
    // A size below 10 ends a missile. Callers use this by setting the size to 0 after a hit, while
    // a new enemy missile starts at exactly 10 and so survives its first step.
    if (e.size >= 10) {
        e.x += UserSpeed() * e.moveX;
        e.y += UserSpeed() * e.moveY;
    } else {
        FreeEntry(e);
        --F().count;
        (void)i;
    }
}

void MoveShip(int i, StarEntry& e) {
    const Rect& r = F().bounds;
    if (rnd(1000) < 10) e.moveY = U(3000) / 1000 - 1.5;
    // A ship now and then turns round. Right-facing pictures lie five places after the left-facing
    // ones, so the index moves by 5 with the direction. The status keeps its birth value, which
    // does no harm to movement or drawing, as both ship kinds are handled alike there.
    if (rnd(1000) < 7) {
        e.moveX = -e.moveX;
        if (e.moveX > 0)
            e.picture = UInt16(e.picture + 5);
        else
            e.picture = UInt16(e.picture >= 5 ? e.picture - 5 : 0);
    }
    const double cx = r.right / 2, cy = r.bottom / 2;
    // A ship that the steering pushes towards the centre loses 2% of its sideways speed, and one
    // pushed away from it gains 2%. The vertical case below works the same way.
    if (gStarOffsetX != 0)
        e.moveX *= ((gStarOffsetX > 0 && e.x < cx) || (gStarOffsetX < 0 && e.x > cx)) ? 0.98 : 1.02;
    if (gStarOffsetY != 0)
        e.moveY *= ((gStarOffsetY > 0 && e.y < cy) || (gStarOffsetY < 0 && e.y > cy)) ? 0.98 : 1.02;
    e.x += UserSpeed() * e.moveX;
    e.y += UserSpeed() * e.moveY;
    // Near the centre a ship grows by 1% a frame, as if coming closer.
    if (std::fabs(e.x - cx) < 15 && std::fabs(e.y - cy) < 15) e.size *= 1.01;
    if (F().interaction != 0 && rnd(100) < 4) OpponentLaunchMissle(i);
}

void MoveEntry(int i) {
    StarField& f = F();
    StarEntry& e = f.entries[i];
    switch (e.status) {
    case kStarExplosion:
        e.size += 25;
        // ExplodeShip sets 5, so the fifth step frees first the explosion and then the ship.
        if (--f.shipExplosionCount <= 0) {
            BlowUpShip(i);
            if (f.shipExploding >= 0) BlowUpShip(f.shipExploding);
            f.shipExploding = -1;
        }
        break;
    case kStarEnemyMissile:
        // Beyond size 300 the missile has arrived. Whether it hits or misses, the size of 0 makes
        // MoveMissile free it.
        if (e.size > 300) {
            BlowUpPlayer(e);
            e.size = 0;
        }
        MoveMissile(i, e);
        break;
    case kStarPlayerMissile:
        // A player missile shrinks as it flies away, so it can hit only when smaller than 20, near
        // the ships' depth. The target is a square as wide as the ship's size around its place. A
        // hit sets the size to 0, which also has MoveMissile free the missile.
        for (int s = 0; s < kFieldEntries && e.size < 20; ++s) {
            const StarEntry& ship = f.entries[s];
            if (ship.status != kStarShipRight && ship.status != kStarShipLeft) continue;
            const double half = ship.size / 2;
            if (e.x > ship.x - half && e.x < ship.x + half && e.y > ship.y - half && e.y < ship.y + half) {
                ExplodeShip(s, e.x, e.y);
                e.size = 0;
                break;
            }
        }
        MoveMissile(i, e);
        break;
    // Galaxies have no motion of their own; only SteerEntry shifts them.
    case kStarGalaxy:
        break;
    case kStarShipRight:
    case kStarShipLeft:
        MoveShip(i, e);
        break;
    default:
        e.x += e.moveX * f.speed;
        e.y += e.moveY * f.speed;
        // A star larger than 50 is near, so its growth rises by 10% a frame and its motion by 2%,
        // which makes it rush past.
        if (e.size > 50) {
            e.distance *= 1.1;
            e.moveX *= 1.02;
            e.moveY *= 1.02;
        }
        break;
    }
}

// Shifts the entry by the steering offset. A star carried across the centre line would then fly
// inwards, so its motion is reversed to keep it heading out.
void SteerEntry(StarEntry& e) {
    const Rect& r = F().bounds;
    const double cx = r.right / 2, cy = r.bottom / 2;
    if (gStarOffsetX != 0) {
        e.x += gStarOffsetX;
        if (e.status <= kStarLarge && ((e.x < cx && e.moveX > 0) || (e.x > cx && e.moveX < 0)))
            e.moveX = -e.moveX;
    }
    if (gStarOffsetY != 0) {
        e.y += gStarOffsetY;
        if (e.status < kStarShipRight && ((e.y < cy && e.moveY > 0) || (e.y > cy && e.moveY < 0)))
            e.moveY = -e.moveY;
    }
}

// An entry leaves once it is more than 500 pixels outside the field, a margin that lets large
// pictures pass out of sight first.
void LeaveField(StarEntry& e) {
    StarField& f = F();
    const Rect& r = f.bounds;
    const bool outX = e.x < -500 || e.x > r.right + 500;
    const bool outY = e.y < -500 || e.y > r.bottom + 500;
    if (!outX && !outY) return;
    const bool star = e.status >= kStarSmall && e.status <= kStarLarge;
    // Steering would soon empty one side of the field, so stars carried out by it come back at the
    // opposite edge with their motion reversed and half their size. Stars that fly out on their
    // own are freed.
    if (star && ((outX && gStarOffsetX != 0) || (outY && gStarOffsetY != 0))) {
        if (outX) {
            e.x = e.x < 0 ? r.right : 0;
            e.moveX = -e.moveX;
        }
        if (outY) {
            e.y = e.y < 0 ? r.bottom : 0;
            e.moveY = -e.moveY;
        }
        if (e.size > 2) e.size /= 2;
        return;
    }
    if (e.status == kStarGalaxy) {
        if (e.picture < 30) f.galaxyUsed[e.picture] = false;
        --f.galaxies;
    }
    // The counts are settled before FreeEntry, which wipes the status they depend on.
    if (e.status != kStarFree) --f.count;
    FreeEntry(e);
}

// A galaxy picture no galaxy shows, -1 when all are in use. Without pictures every galaxy is an oval.
SInt16 UnusedGalaxyPicture() {
    const SInt16 pictures = StarPictureCount(kGalaxyPictureRow);
    if (pictures <= 0) return 0;
    SInt16 unused[30];
    SInt16 n = 0;
    for (SInt16 p = 0; p < pictures && p < 30; ++p)
        if (!F().galaxyUsed[p]) unused[n++] = p;
    return n ? unused[rnd(n)] : SInt16(-1);
}

// The motion in each direction runs from -spread to +spread in steps of a thousandth: a spread of
// 1.5 gives U(3000) / 1000 - 1.5. The distance is the growth per frame at speed 1. The place is
// not set here, so the entry must come fresh from FreeEntry, at the centre.
void BornStar(StarEntry& e, UInt16 kind, double spread, double size, double distance, SInt32 vary) {
    e.status = kind;
    e.moveX = U(SInt32(spread * 2000)) / 1000 - spread;
    e.moveY = U(SInt32(spread * 2000)) / 1000 - spread;
    e.size = size;
    e.distance = distance;
    e.color = ModifyColorByAmount(GetPref(gThePreferences, kPrefStarColor), vary);
    e.picture = UInt16(rnd(StarPictureCount(kStarPictureRow)));
}

void Birth(StarEntry& e) {
    StarField& f = F();
    const Rect& r = f.bounds;
    const SInt16 width = RectWidth(r), height = RectHeight(r);
    FreeEntry(e);
    const bool option = (GetCurrentKeyModifiers() & optionKey) != 0;
    // Holding the option key makes every birth a ship; otherwise about 3 in 1000 are.
    if (!option && rnd(10000) >= 30) {
        SInt16 galaxyPicture = -1;
        // At most ten galaxies exist at once, and a birth becomes one in about 2% of cases. When
        // no picture is free, the birth goes on to a star.
        if (f.galaxies <= 9 && rnd(1000) < 20) galaxyPicture = UnusedGalaxyPicture();
        if (galaxyPicture >= 0) {
            e.status = kStarGalaxy;
            e.x = U(width);
            e.y = U(height);
            e.size = 50 + U(15);
            e.color = RandomColor();
            e.picture = UInt16(galaxyPicture);
            ++f.galaxies;
        } else if (rnd(1000) < 600) {
            // Each test draws a new number, so the shares multiply: of the births that reach this
            // point, about 60% take this branch, 20% the next, 6% the third and 14% the last.
            BornStar(e, 2, 1.5, 1, U(200) / 50000, 8000);
        } else if (rnd(1000) <= 499) {
            BornStar(e, 3, 2.5, 1, U(200) / 20000, 12000);
        } else if (rnd(1000) > 699) {
            BornStar(e, 5, 3.0, U(1000) / 750 + 1, U(200) / 30000, 20000);
        } else {
            BornStar(e, 4, 3.5, U(1000) / 750 + 1, U(400) / 10000, 15000);
        }
    } else {
        const SInt32 facings = StarPictureCount(kShipPictureRow) / 2;
        if (rnd(100) > 49) {
            e.status = kStarShipLeft;
            e.x = r.right;
            e.moveX = -U(8000) / 1000;
            e.picture = UInt16(rnd(facings));
        } else {
            e.status = kStarShipRight;
            e.x = 0;
            e.moveX = U(8000) / 1000;
            e.picture = UInt16(rnd(facings) + 5);
        }
        // Ships enter within the middle half of the height: for a field 400 high, from 100 to just
        // under 300.
        e.y = rnd(height / 2) + height / 4;
        e.moveY = U(3000) / 1000 - 1.5;
        e.size = 2;
        e.distance = U(200) / 10000;
        e.color = RandomColor();
    }
    ++f.count;
}

void Births() {
    StarField& f = F();
    if (f.count > 399 || rnd(1000) >= 300) return;
    for (int i = 0; i < kFieldEntries; ++i) {
        if (f.entries[i].status != kStarFree) continue;
        Birth(f.entries[i]);
        // Faster fields get births in bursts: at speed 0.5 the product stays below 50 and one
        // birth ends the loop, at speed 1 about half the births end it, at speed 2 about a
        // quarter.
        if (U(100) * f.speed < 50) break;
    }
}

// The row of pictures an entry of the kind draws from (-1: none).
SInt16 PictureRow(UInt16 kind) {
    switch (kind) {
    case kStarGalaxy:
        return kGalaxyPictureRow;
    case kStarShipRight:
    case kStarShipLeft:
        return kShipPictureRow;
    case kStarExplosion:
        return kExplosionPictureRow;
    case kStarPlayerMissile:
    case kStarEnemyMissile:
        return kMissilePictureRow;
    default:
        return kind >= kStarSmall && kind <= kStarLarge ? SInt16(kStarPictureRow) : SInt16(-1);
    }
}

void DrawGunsight() {
    StarField& f = F();
    const SInt16 h = SInt16(f.bounds.right / 2), v = SInt16(f.bounds.bottom / 2);
    const RGBColor blink{32000, 33000, 34000};
    // While firing is blocked the gunsight flickers. NewStar runs f.blink from 10 down to -10, so
    // the grey shows for ten frames and the normal colour for eleven.
    const RGBColor color = (f.noFire == 0 || f.blink < 1) ? Inverse(f.backColor) : blink;
    RGBForeColor(&color);
    const Rect circle{SInt16(v - 10), SInt16(h - 10), SInt16(v + 10), SInt16(h + 10)};
    FrameOval(&circle);
    MoveTo(h, SInt16(v - 10));
    LineTo(h, SInt16(v + 10));
    MoveTo(SInt16(h - 10), v);
    LineTo(SInt16(h + 10), v);
}

} // namespace

// Draws the entry, or erases it when draw is false. Erasing paints in the colour the caller has
// set, and must happen before the entry moves or grows, because the box is worked out from its
// present place and size.
void DrawStar(int entry, bool draw) {
    const StarEntry& e = F().entries[entry];
    const SInt16 x = SInt16(std::clamp(e.x, -kMaxDrawnPlace, kMaxDrawnPlace));
    const SInt16 y = SInt16(std::clamp(e.y, -kMaxDrawnPlace, kMaxDrawnPlace));
    const SInt16 size = SInt16(std::clamp(e.size, 0.0, kMaxDrawnSize));
    const SInt16 h = SInt16(size / 2);
    // A size of 1 halves to 0, so the lower right reach is at least 1 and the star still covers
    // one pixel.
    const SInt16 h2 = h ? h : SInt16(1);
    Rect box{SInt16(y - h), SInt16(x - h), SInt16(y + h2), SInt16(x + h2)};
    // Ship pictures are twice as wide as they are high.
    if (e.status == kStarShipRight || e.status == kStarShipLeft) {
        box.left = SInt16(x - size);
        box.right = SInt16(x + size);
    }
    if (draw) {
        RGBColor color = e.color;
        // A tenth of the drawings vary the colour, which makes stars twinkle; the entry's own
        // colour is kept.
        if (e.status != kStarShipRight && e.status != kStarShipLeft && rnd(1000) < 100)
            color = ModifyColorByAmount(color, 12000);
        RGBForeColor(&color);
    }
    // Galaxies and explosions always show their picture, the others once larger than 8 pixels; an entry
    // whose picture is missing is an oval. Erasing paints the box a picture covers, or the oval's.
    const bool pictured = e.status == kStarGalaxy || e.status == kStarExplosion || size > 8;
    Handle picture = pictured ? StarPicture(PictureRow(e.status), SInt16(e.picture)) : nullptr;
    if (picture && draw) {
        // The picture is drawn one pixel inside the box, while erasing paints the full box and so
        // covers its edge.
        InsetRect(&box, 1, 1);
        CGrafPtr port;
        GDHandle device;
        GetGWorld(&port, &device);
        DrawRLENScaled(picture, &box, port, 0);
    } else if (draw && !picture) {
        PaintOval(&box);
    } else {
        PaintRect(&box);
    }
}

// Fires from the first free player slot; while firing is blocked or all the slots are in use,
// nothing happens.
void StarsLaunchMissle() {
    StarField& f = F();
    if (f.noFire != 0) return;
    for (int i = kFirstPlayerMissile; i < kEnemyMissileEntry; ++i) {
        StarEntry& e = f.entries[i];
        if (e.status != kStarFree) continue;
        const double height = RectHeight(f.bounds);
        e.status = kStarPlayerMissile;
        e.x = f.bounds.right / 2;
        e.y = f.bounds.bottom + 130;
        e.picture = 0;
        e.size = 300;
        e.distance = -2;
        e.moveX = 0;
        // The missile starts 130 below the field and must reach the centre as its size falls from
        // 300 to 10, by 2 a frame at speed 1. For a height of 600 that is 430 pixels in 145
        // frames, about 2.97 a frame.
        e.moveY = (height / 2 + 130) * (-2 * f.speed) / 290;
        e.color = {50000, 2000, 2000};
        ++f.count;
        f.interaction = kGameFrames;
        return;
    }
}

void OpponentLaunchMissle(int ship) {
    StarField& f = F();
    StarEntry& m = f.entries[kEnemyMissileEntry];
    // The enemy has a single missile entry, so one must end before another can start.
    if (m.status != kStarFree) return;
    const StarEntry& s = f.entries[ship];
    m.status = kStarEnemyMissile;
    m.x = s.x;
    m.y = s.y;
    // Picture 0 is the player's missile; the enemy's take the others in turn. With fewer than two missile
    // pictures the enemy missile is an oval.
    const SInt16 missiles = StarPictureCount(kMissilePictureRow);
    // With four missile pictures, ship 7 gets 7 % 3 + 1 = 2.
    m.picture = missiles > 1 ? UInt16(ship % (missiles - 1) + 1) : UInt16(kStarPicturesPerRow);
    m.distance = 2;
    m.size = 10;
    // Aims at the centre in about 150 frames at speed 1. Growing by 2 a frame from size 10, the
    // missile passes 300 after about 146, close enough to the centre for the hit test in
    // BlowUpPlayer.
    m.moveX = (RectWidth(f.bounds) / 2 - s.x) / (150 * f.speed);
    m.moveY = (RectHeight(f.bounds) / 2 - s.y) / (150 * f.speed);
    m.color = {2000, 50000, 50000};
    ++f.count;
    f.interaction = kGameFrames;
}

// One frame, in a fixed order: erase the entries at their old places, move them, add new ones,
// then draw. Changing a place or size before the erasing would leave traces. Without okToDraw the
// entries move but are neither erased nor drawn, which InitializeStars uses.
void NewStar() {
    StarField& f = F();
    if (f.okToDraw) {
        RGBForeColor(&f.backColor);
        for (int i = 0; i < kStarEntries; ++i)
            if (f.entries[i].status != kStarFree) DrawStar(i, false);
    }
    if (f.playerBlewUp || gStarsEraseScreen) {
        PaintBack(gSaveStarBackColor, f.bounds, false);
        gStarsEraseScreen = false;
        f.playerBlewUp = false;
    }
    if (gStarOffsetX != 0 || gStarOffsetY != 0) {
        f.interaction = kGameFrames;
        // Steering cuts the fast part of a warp short; step 200 then restores the speed in this
        // same frame.
        if (f.warping >= 1 && f.warping < 200) f.warping = 200;
    }
    StepWarp();
    for (int i = 0; i < kStarEntries; ++i) {
        if (f.entries[i].status == kStarFree) continue;
        MoveEntry(i);
        StarEntry& e = f.entries[i];
        // MoveEntry may just have freed the entry, and steering or growing it would disturb its
        // reset state.
        if (e.status == kStarFree) continue;
        SteerEntry(e);
        // From size 450 on, growth is a steady 2 a frame and the motion gains 4% each time, so
        // that a huge star soon leaves.
        if (e.size >= 450) {
            e.size += 2;
            e.moveX *= 1.04;
            e.moveY *= 1.04;
        } else {
            e.size += e.distance * f.speed;
        }
        LeaveField(e);
    }
    // An offset applies to one frame, so steering lasts as long as new offsets keep coming.
    gStarOffsetX = gStarOffsetY = 0;
    Births();
    if (f.interaction == 1) {
        const SInt16 h = SInt16(f.bounds.right / 2), v = SInt16(f.bounds.bottom / 2);
        const RGBColor black{0, 0, 0};
        PaintBack(black, {SInt16(v - 10), SInt16(h - 10), SInt16(v + 10), SInt16(h + 10)}, false);
    }
    if (f.okToDraw) {
        // Drawn kind by kind, from galaxies at the back to enemy missiles in front.
        for (UInt16 kind = kStarGalaxy; kind <= kStarEnemyMissile; ++kind)
            for (int i = 0; i < kStarEntries; ++i)
                if (f.entries[i].status == kind) DrawStar(i, true);
        if (f.interaction > 1) DrawGunsight();
        if (gTestStarPic || gStarsShowColor) {
            CGrafPtr port;
            GDHandle device;
            GetGWorld(&port, &device);
            DrawStarTestTool(port);
        }
    }
    if (f.interaction) --f.interaction;
    if (f.noFire) --f.noFire;
    if (--f.blink < -10) f.blink = 10;
}

// Draws a frame into the background world and then sets the caller's port and device back. It does
// nothing until InitializeStars has finished, or after finishstars.
void StarsTimerAction() {
    if (!gStarsReady || !F().okToDraw || !gMatrixPort) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(gMatrixPort, nullptr);
    NewStar();
    SetGWorld(savedPort, savedDevice);
}

// Called with the background world current.
void InitializeStars() {
    StarField& f = F();
    f = {};
    f.bounds = gMatrixPort ? WorldBounds(gMatrixPort) : AtOrigin(gPictureRect);
    f.backColor = gSaveStarBackColor;
    // Painting the largest oval once sizes the drawing's scratch rows, so that no frame needs to grow them.
    if (StarPictureCount(kMissilePictureRow) == 0) GetStarPics();
    const SInt16 big = SInt16(kMaxDrawnSize);
    PaintBack(f.backColor, {SInt16(-big), SInt16(-big), big, big}, true);
    PaintBack(f.backColor, f.bounds, false);
    for (StarEntry& e : f.entries)
        FreeEntry(e);
    SetSpeed(GetPref(gThePreferences, kPrefStarSpeed));
    // okToDraw is still off, so these frames only let stars be born and spread; the first visible
    // frame shows a filled field instead of an empty centre.
    for (int i = 0; i < kWarmUpFrames; ++i)
        NewStar();
    f.okToDraw = true;
    f.warping = 0;
    f.backColor = gSaveStarBackColor;
    gStarsReady = true;
}

// The field ends; a warp in progress ends with it (the preferences never held its values).
void finishstars() {
    StarField& f = F();
    f.okToDraw = false;
    f.warping = 0;
    f.galaxies = 0;
    // Cleared before the pictures go, so that StarsTimerAction draws no frame without them.
    gStarsReady = false;
    DisposeStarPics();
}

// The picture's rectangle changed: a world of another size is made anew on the next drawing.
void FixStarBounds() {
    CGrafPtr current;
    GDHandle device;
    GetGWorld(&current, &device);
    if (!gMatrixPort) return;
    // A new world made for the running field: the field flies on in it.
    if (current == gMatrixPort) return void(gStarField.bounds = WorldBounds(gMatrixPort));
    // The world is kept unrotated, so the picture's rectangle is turned back by the rotation
    // preference before the two are compared. Equal bounds leave the world and the field as they
    // are.
    const Rect upright =
        RotateRect(nullptr, AtOrigin(gPictureRect), SInt16(-GetPref(gThePreferences, kPrefRotation)), 1);
    if (WorldBounds(gMatrixPort) != upright) DestroyTheMatrix();
}
