/*
 * Builds the emitter effects on behalf of the scene, converting whole-pixel positions to floats
 * and appending each new object to a list. Shot streams and ice emitters go into `bulletEffects`,
 * the puchi and ring effects into `effects`. Some emitters call back into these methods later: a
 * serial emitter's Update uses SpawnPuchiRow, which in turn uses SpawnPuchi.
 */
#include "effect/emitters/CCircleExpAroundEffect.h"
#include "effect/emitters/CCrossPuchiShotEffect.h"
#include "effect/emitters/CIceShotCreateEffect.h"
#include "effect/emitters/CPuchiShotEffect.h"
#include "effect/emitters/CSerialPuchiShotEffect.h"
#include "effect/emitters/CShotAnyCreateEffect.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kPuchiBullet = 0;
constexpr int kPuchiRowLength = 11;
constexpr int kPuchiRowSpacing = 26;
constexpr int kClosingRingImage = 47;
}  // namespace

// The unnamed last argument is ignored.
void CShooting::SpawnShotStream(int x, int y, int speed, float angle, int speedStep, float interval,
                                int count, int colour, int) {
    // The constructor takes only the position, so the other settings are written before the stream
    // joins the list and can be updated.
    auto* stream = new CShotAnyCreateEffect(this, static_cast<float>(x), static_cast<float>(y));
    stream->shotSpeed = speed;
    stream->shotAngle = angle;
    stream->speedStep = speedStep;
    stream->interval = interval;
    stream->shotCount = count;
    stream->colour = colour;
    bulletEffects.Append(stream);
}

// The game mode is captured at this moment; a later change does not reach a puchi already closing
// in.
void CShooting::SpawnPuchi(int x, int y, int type) {
    effects.Append(new CPuchiShotEffect(this, bulletImages->Get(kPuchiBullet),
                                        static_cast<float>(x), static_cast<float>(y), gameMode,
                                        type));
}

// `x` is the leftmost point, not the middle: eleven points 26 px apart reach from x to x + 260.
// Each is a separate effect, so aimed types take their angle from their own place in the row.
void CShooting::SpawnPuchiRow(int x, int y, int type) {
    for (int i = 0; i < kPuchiRowLength; ++i) {
        SpawnPuchi(x + kPuchiRowSpacing * i, y, type);
    }
}

void CShooting::SpawnSerialPuchi(int x, int y) {
    effects.Append(new CSerialPuchiShotEffect(this, static_cast<float>(x), static_cast<float>(y)));
}

void CShooting::SpawnCrossPuchi(int x, int y, int variant) {
    effects.Append(
        new CCrossPuchiShotEffect(this, static_cast<float>(x), static_cast<float>(y), variant));
}

// Only the position and `baseAngle` reach the effect; the two unnamed arguments are ignored.
void CShooting::SpawnClosingRing(int x, int y, int, float baseAngle, int) {
    effects.Append(new CCircleExpAroundEffect(this, bulletImages->Get(kClosingRingImage),
                                              static_cast<float>(x), static_cast<float>(y),
                                              baseAngle));
}

void CShooting::SpawnIceEmitter(int x, int y, int driftSpeed, float interval, int direction) {
    bulletEffects.Append(new CIceShotCreateEffect(
        this, static_cast<float>(x), static_cast<float>(y), driftSpeed, interval, direction));
}
