/*
 * Creates the boss effects for the scene: each spawner turns whole-pixel coordinates into an
 * effect, picks its image and appends it to a list that then updates and draws it. After-images
 * and the platform go to the back list, the others to the main one. The two charge spawners share
 * SpawnCharge, and the spell declaration is built from the wing and portrait spawners plus a ring
 * and a sound.
 */
#include <cmath>

#include "effect/boss/CAfterEffect.h"
#include "effect/boss/CBaseEffect.h"
#include "effect/boss/CBaseLightEffect.h"
#include "effect/boss/CBlueEyeEffect.h"
#include "effect/boss/CBombUseEffect.h"
#include "effect/boss/CChargeEffect.h"
#include "effect/boss/CCutInEffect.h"
#include "effect/boss/CResurrectionEffect.h"
#include "effect/boss/CResurrectionEffect2.h"
#include "effect/boss/CWingEffect.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "play/ObjectRef.h"
#include "services/ImageTable.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kPlatformSheet = 39;
constexpr int kLightSheet = 40;
// Half of CBaseLightEffect::kCell; the two have to change together.
constexpr int kLightHalfCell = 16;
constexpr int kWingSheet = 41;
constexpr int kBlueEyeSheet = 45;
constexpr int kDeclareRingSheet = 54;
constexpr int kResurrectionSheet = 54;
constexpr int kResurrection2Sheet = 55;
// This indexes the bullet image table, unlike the sheet numbers around it.
constexpr int kChargeParticleBullet = 12;
// First of a run of sheets; the glow's kind is added to it, so kind 2 takes entry 61.
constexpr int kChargeGlowSheets = 59;
constexpr float kDeclareWingGrowth = 3.0f;
// An eighth of a half turn, 22.5 degrees.
constexpr float kDeclareWingSpread = 0.3926991f;
constexpr int kCutInX = 250;
constexpr int kCutInY = 50;

// The two kinds of charge motes differ only in these numbers.
struct ChargeLook {
    int cell;
    int alpha;
    int speed;
    int fadeRate;
    float spinRate;
    int spins;
    BlendMode blendMode;
};
// Alpha 150 fading by 200 per second lasts at most about 0.75 s, which at speed 250 is some 187
// px: about the distance to the centre.
constexpr ChargeLook kChargeParticle{32, 150, 250, 200, 0.0f, 0, BlendMode::Add};
// At most about one second at speed 300, so a glow can fly past the centre before it is gone.
constexpr ChargeLook kChargeGlow{51, 250, 300, 250, 0.5f, 1, BlendMode::Alpha};

// A mote 160 to 199 px away in a random direction, flying back towards (x, y).
void SpawnCharge(CShooting& scene, int image, const ChargeLook& look, int x, int y) {
    constexpr int kNearest = 160;
    const float distance = static_cast<float>(scene.StageRandom() % 40 + kNearest);
    // The angle runs from 0 to 179 degrees, so its sine is not negative and motes start level with
    // the point or below it. With 90 degrees and distance 170 the mote starts 170 px below and,
    // half a turn added, flies straight up.
    const float direction = static_cast<float>(scene.StageRandom() % 180) * angles::kDegree;
    const int cx = x + static_cast<int>(std::cos(direction) * distance);
    const int cy = y + static_cast<int>(std::sin(direction) * distance);
    auto* mote = new CChargeEffect(&scene, image, look.cell, static_cast<float>(cx),
                                   static_cast<float>(cy), direction + angles::kPi);
    // These must be filled in before the mote is first updated: fadeRate defaults to 0, and with
    // that the alpha would never run out.
    mote->alpha = look.alpha;
    mote->speed = look.speed;
    mote->fadeRate = look.fadeRate;
    mote->spinRate = look.spinRate;
    mote->spins = look.spins;
    mote->blendMode = look.blendMode;
    scene.effects.Append(mote);
}
}  // namespace

void CShooting::SpawnAfterImage(int x, int y, int column, int row) {
    backEffects.Append(new CAfterEffect(this, stageSheet2, static_cast<float>(x),
                                        static_cast<float>(y), column, row));
}

// The platform never ends itself, so the caller gets a reference through which it can still reach
// it.
ObjectRef<CEffect> CShooting::SpawnBasePlatform(int x, int y) {
    auto* platform = new CBaseEffect(this, images->Get(kPlatformSheet), static_cast<float>(x),
                                     static_cast<float>(y));
    backEffects.Append(platform);
    return ObjectRef<CEffect>(platform);
}

// x is the light's middle but y its top: x = 216 puts the left edge at 200. To start inside the
// light's kept range, x has to lie between 6 and 474.
void CShooting::SpawnBaseLight(int x, int y, int speed, int direction) {
    effects.Append(new CBaseLightEffect(this, images->Get(kLightSheet),
                                        static_cast<float>(x - kLightHalfCell),
                                        static_cast<float>(y), speed, direction));
}

void CShooting::SpawnWing(int x, int y, float growth, float angle) {
    effects.Append(new CWingEffect(this, images->Get(kWingSheet), static_cast<float>(x),
                                   static_cast<float>(y), growth, angle));
}

void CShooting::SpawnBlueEye(int x, int y, int speed, float heading, int spinSign) {
    effects.Append(new CBlueEyeEffect(this, images->Get(kBlueEyeSheet), static_cast<float>(x),
                                      static_cast<float>(y), speed, heading, spinSign));
}

void CShooting::SpawnChargeParticle(int x, int y) {
    SpawnCharge(*this, bulletImages->Get(kChargeParticleBullet), kChargeParticle, x, y);
}

// kind is not checked here; the caller must pass one whose sheet exists.
void CShooting::SpawnChargeGlow(int x, int y, int kind) {
    SpawnCharge(*this, images->Get(kChargeGlowSheets + kind), kChargeGlow, x, y);
}

// The portrait is looked up at this moment, so the boss's image has to be known before the call.
void CShooting::SpawnCutIn(int x, int y) {
    effects.Append(
        new CCutInEffect(this, BossPortraitImage(), static_cast<float>(x), static_cast<float>(y)));
}

void CShooting::SpawnResurrection(int x, int y, float scale, float angle, float alpha) {
    effects.Append(new CResurrectionEffect(this, images->Get(kResurrectionSheet),
                                           static_cast<float>(x), static_cast<float>(y), scale,
                                           angle, alpha));
}

// Unlike SpawnResurrection, the scale here stays as given and does not shorten the effect's life.
void CShooting::SpawnResurrection2(int x, int y, float scale, float angle, float alpha) {
    effects.Append(new CResurrectionEffect2(this, images->Get(kResurrection2Sheet),
                                            static_cast<float>(x), static_cast<float>(y), scale,
                                            angle, alpha));
}

void CShooting::DeclareFlash(int x, int y) {
    // Three wings fan out from one point, turned by -22.5, 0 and 22.5 degrees.
    for (int i = -1; i <= 1; ++i) {
        SpawnWing(x, y, kDeclareWingGrowth, static_cast<float>(i) * kDeclareWingSpread);
    }
    // targetSize stays 0, so the ring begins to fade right after its first growth step.
    effects.Append(new CBombUseEffect(this, images->Get(kDeclareRingSheet), static_cast<float>(x),
                                      static_cast<float>(y)));
    PlaySe(se::SpellDeclare);
}

// The flash appears at the given point, while the portrait has a fixed place on the screen.
// DeclareFlash alone gives the flash and sound without the portrait.
void CShooting::SpellDeclareEffect(int x, int y) {
    DeclareFlash(x, y);
    SpawnCutIn(kCutInX, kCutInY);
}
