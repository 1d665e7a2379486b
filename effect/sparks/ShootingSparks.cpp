/*
 * Picks a sheet for each kind of spark, adjusts the position to what the effect expects and
 * appends it to `effects`. Hit sparks and explosions are requested by centre but drawn from the
 * top-left, so half a cell is taken off. Vanish puffs and graze sparks pass their top-left through
 * unchanged, and rings and damage sparks pass a centre.
 */
#include "effect/sparks/CCircleExpEffect.h"
#include "effect/sparks/CCircleExpEffect2.h"
#include "effect/sparks/CFlipbookEffect.h"
#include "effect/sparks/CGetDmgEffect.h"
#include "effect/sparks/CGrazeEffect.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
// First of a run of sheets; `style` is added to it, so style 2 uses sheet 9.
constexpr int kHitSheets = 7;
// Half the 24 px hit spark cell in the flipbook table; the two must change together, as must 32
// and the 64 px explosion cell.
constexpr int kHitHalfCell = 12;
constexpr int kExplosionSheets = 11;
constexpr int kExplosionHalfCell = 32;
constexpr int kVanishSheet = 5;
constexpr int kDamageSheet = 3;
constexpr int kDamageSparks = 6;
constexpr float kDamageSparkTurn = 1.0471976f;
constexpr int kRingSheet = 15;
constexpr int kDimRingSheet = 61;
constexpr float kRingScale = 0.6f;
constexpr int kRingAlpha = 150;
}  // namespace

// A hit at (100, 100) puts the cell's corner at (88, 88), which centres it on the hit.
void CShooting::SpawnHitSpark(int x, int y, int style) {
    effects.Append(new CFlipbookEffect(
        this, CFlipbookEffect::HitSpark, images->Get(kHitSheets + style),
        static_cast<float>(x - kHitHalfCell), static_cast<float>(y - kHitHalfCell)));
}

void CShooting::SpawnExplosion(int cx, int cy, int style) {
    effects.Append(new CFlipbookEffect(
        this, CFlipbookEffect::Explosion, images->Get(kExplosionSheets + style),
        static_cast<float>(cx - kExplosionHalfCell), static_cast<float>(cy - kExplosionHalfCell)));
}

void CShooting::SpawnShotVanish(int x, int y) {
    effects.Append(new CFlipbookEffect(this, CFlipbookEffect::ShotVanish, images->Get(kVanishSheet),
                                       static_cast<float>(x), static_cast<float>(y)));
}

void CShooting::SpawnGrazeSpark(int x, int y, int colour) {
    // Whole degrees below 180, so headings span half a turn. Every graze uses up one StageRandom
    // draw.
    const float heading = static_cast<float>(StageRandom() % 180) * angles::kDegree;
    effects.Append(new CGrazeEffect(this, grazeImage, static_cast<float>(x), static_cast<float>(y),
                                    colour, heading));
}

// Sparks start at 0, 60, 120, 180, 240 and 300 degrees, all from the same centre.
void CShooting::SpawnDamageBurst(int x, int y) {
    for (int i = 0; i < kDamageSparks; ++i) {
        effects.Append(new CGetDmgEffect(this, images->Get(kDamageSheet), x, y,
                                         static_cast<float>(i) * kDamageSparkTurn));
    }
}

void CShooting::SpawnRing(int x, int y) {
    SpawnRingScaled(x, y, kRingScale, kRingAlpha);
}

// `alpha` sets how long the ring lasts as well as how bright it starts, since it drains at a fixed
// rate.
void CShooting::SpawnRingScaled(int x, int y, float scale, int alpha) {
    effects.Append(new CCircleExpEffect(this, images->Get(kRingSheet), static_cast<float>(x),
                                        static_cast<float>(y), scale, alpha));
}

// Any `kind` other than 1 gets the second sheet.
void CShooting::SpawnLightRing(int x, int y, int kind) {
    const int sheet = kind == 1 ? kRingSheet : kDimRingSheet;
    effects.Append(new CCircleExpEffect2(this, images->Get(sheet), static_cast<float>(x),
                                         static_cast<float>(y)));
}
