/*
 * Creates the weather effects with randomised places and looks and appends them to the scene's
 * effect lists, clouds in front and the rest at the back. Places come from Random and looks from
 * StageRandom, so adding, dropping or reordering a draw shifts the later values of that sequence.
 * Snow and leaves share one helper for their common draws, then each adds its own.
 */
#include "effect/weather/CCloudEffect.h"
#include "effect/weather/CFogEffect.h"
#include "effect/weather/CSnowEffect.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kSnowSheet = 62;
constexpr int kLeafSheets = 63;
constexpr int kFogSheets = 50;
constexpr int kCloudSheets = 47;
constexpr int kSnowAlpha = 250;
constexpr int kLeafAlpha = 250;
constexpr int kFogAlpha = 80;
constexpr int kFogFadeInRate = 100;
constexpr int kThickFogAlpha = 150;
constexpr int kThickFogFadeInRate = 120;
// Weather appears over the middle of the field: this corner plus a random spread.
constexpr int kWeatherLeft = 224;
constexpr int kSpreadX = 160;
constexpr int kSpreadY = 190;
constexpr int kSnowTop = 180;
constexpr int kLeafTop = 140;
constexpr int kFogTop = 240;
constexpr int kThickFogTop = 180;
constexpr int kCloudTop = 240;
constexpr int kCloudClearDistanceSquared = 8101;

// The shared draws of a flake or a leaf, in the order the pattern expects.
CSnowEffect* NewFlake(CShooting& scene, int image, int top, int targetAlpha, float hold) {
    // The remainder keeps the sign of the draw, so px can fall on either side of 224, within 65 to
    // 383.
    const int px = scene.Random() % kSpreadX + kWeatherLeft;
    const int py = scene.Random() % kSpreadY + top;
    auto* flake = new CSnowEffect(&scene, image, static_cast<float>(px), static_cast<float>(py),
                                  targetAlpha, hold);
    flake->speed = scene.StageRandom() % 40 + 150;
    // A quarter turn points straight down, and the draw adds to it: 60 gives 0.2 radians past it,
    // a lean to the left.
    flake->heading =
        static_cast<float>(scene.StageRandom() % 100) * 0.0033333333f + angles::kHalfPi;
    // The flake is in no list yet; the caller finishes it and must append it.
    return flake;
}

void SpawnSnowFlake(CShooting& scene, int targetAlpha) {
    CSnowEffect* flake = NewFlake(scene, scene.images->Get(kSnowSheet), kSnowTop, targetAlpha,
                                  CSnowEffect::kSnowHoldSeconds);
    flake->spinRate = static_cast<float>(scene.StageRandom() % 100) * 0.0025f + 0.5f;
    flake->scale = static_cast<float>(scene.StageRandom() % 100) * 0.004f + 0.75f;
    scene.backEffects.Append(flake);
}

void SpawnFogBank(CShooting& scene, int top, int targetAlpha, int fadeInRate) {
    // Separate statements fix the order of the draws; inside the constructor call the compiler
    // could evaluate them in another order.
    const int px = scene.Random() % kSpreadX;
    const int py = scene.Random() % kSpreadY;
    const int image = scene.images->Get(kFogSheets + scene.StageRandom() % 4);
    scene.backEffects.Append(new CFogEffect(&scene, image, static_cast<float>(px + kWeatherLeft),
                                            static_cast<float>(py + top), targetAlpha, fadeInRate));
}
}  // namespace

void CShooting::SpawnSnow() {
    SpawnSnowFlake(*this, kSnowAlpha);
}

void CShooting::SpawnSnowAlpha(int target) {
    SpawnSnowFlake(*this, target);
}

void CShooting::SpawnLeaf(int colour) {
    // `colour` is added to the first leaf sheet unchecked, so 2 reads sheet 65.
    CSnowEffect* leaf = NewFlake(*this, images->Get(kLeafSheets + colour), kLeafTop, kLeafAlpha,
                                 CSnowEffect::kLeafHoldSeconds);
    leaf->spin = static_cast<float>(StageRandom() % 180) * angles::kDegree;
    leaf->spinRate = static_cast<float>(StageRandom() % 100) * 0.005f;
    leaf->scale = static_cast<float>(StageRandom() % 100) * 0.004f + 1.25f;
    backEffects.Append(leaf);
}

void CShooting::SpawnFog() {
    SpawnFogBank(*this, kFogTop, kFogAlpha, kFogFadeInRate);
}

void CShooting::SpawnThickFog() {
    SpawnFogBank(*this, kThickFogTop, kThickFogAlpha, kThickFogFadeInRate);
}

// A cloud never forms on top of the player.
void CShooting::SpawnCloud(int k) {
    const ScreenPoint centre = GetPlayerCentre();
    const int cx = Random() % kSpreadX + kWeatherLeft;
    const int cy = Random() % kSpreadY + kCloudTop;
    const int dx = cx - centre.x;
    const int dy = cy - centre.y;
    // In whole numbers, below 8101 means up to 8100, the square of 90: a cloud 90 pixels away is
    // refused, one 91 away (8281) is made. A refused cloud has still used both position draws.
    if (dx * dx + dy * dy < kCloudClearDistanceSquared) {
        return;
    }
    frontEffects.Append(new CCloudEffect(this, images->Get(kCloudSheets + k),
                                         static_cast<float>(cx), static_cast<float>(cy)));
}
