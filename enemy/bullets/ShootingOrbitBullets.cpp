// Creation of the bullets that circle a centre: the four ring kinds and the
// narrowing spiral. Every one appends to `enemyShots`.
#include "enemy/bullets/CEnemyRotShot1.h"
#include "enemy/bullets/CEnemyRotShot2.h"
#include "enemy/bullets/CEnemyRotShot3.h"
#include "enemy/bullets/CEnemyRotShot4.h"
#include "enemy/bullets/CEnemySpiralNarrowShot.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {
constexpr int kRingSpheres = 4;
constexpr int kRingStartSpread = 360;
constexpr int kNarrowRingCount = 36;
// Ten degrees in radians, so that kNarrowRingCount steps make one full circle; the two must change
// together or the ring gets a gap or an overlap.
constexpr float kNarrowRingStep = 0.17453294f;
constexpr int kNarrowRingSpread = 180;

// Four spheres a quarter turn apart, at one random start, around a centre
// that flies at the ship.
template <class Ring>
void AppendRing(CShooting& play, int x, int y, int speed, int radius, int radialSpeed,
                int angularSpeed) {
    // Drawn once before the loop: a draw per sphere would break the even spacing. The remainder
    // keeps it to whole degrees short of a full turn.
    const float start = static_cast<float>(play.Random() % kRingStartSpread) * angles::kDegree;
    // Also taken once, so that the four spheres get the same heading and speed and their separate
    // centres travel together.
    const float heading = play.AngleToPlayer(static_cast<float>(x), static_cast<float>(y));
    for (int i = 0; i < kRingSpheres; ++i) {
        // With a start of 30 degrees the spheres sit at 30, 120, 210 and 300.
        const float phase = start + angles::kHalfPi * static_cast<float>(i);
        // Each ring class must accept exactly this argument list; i, from 0 to 3, tells the sphere
        // which one of its ring it is.
        play.enemyShots.Append(
            new Ring(&play, x, y, speed, heading, radius, radialSpeed, angularSpeed, phase, i));
    }
}
}  // namespace

// The unnamed int after speed is ignored here and in the other three ring creators, which differ
// only in the class they pass to AppendRing.
void CShooting::CreateRotRing1(int x, int y, int speed, int, int radius, int radialSpeed,
                               int angularSpeed) {
    AppendRing<CEnemyRotShot1>(*this, x, y, speed, radius, radialSpeed, angularSpeed);
}

void CShooting::CreateRotRing2(int x, int y, int speed, int, int radius, int radialSpeed,
                               int angularSpeed) {
    AppendRing<CEnemyRotShot2>(*this, x, y, speed, radius, radialSpeed, angularSpeed);
}

void CShooting::CreateRotRing3(int x, int y, int speed, int, int radius, int radialSpeed,
                               int angularSpeed) {
    AppendRing<CEnemyRotShot3>(*this, x, y, speed, radius, radialSpeed, angularSpeed);
}

void CShooting::CreateRotRing4(int x, int y, int speed, int, int radius, int radialSpeed,
                               int angularSpeed) {
    AppendRing<CEnemyRotShot4>(*this, x, y, speed, radius, radialSpeed, angularSpeed);
}

void CShooting::CreateNarrowSpiralShot(int x, int y, float speed, float angle, int sign) {
    enemyShots.Append(new CEnemySpiralNarrowShot(this, x, y, speed, angle, sign));
}

void CShooting::CreateNarrowSpiralRing(int x, int y, float speed, int sign) {
    // One random turn for the whole ring; since the bullets stand ten degrees apart, only its
    // remainder by ten changes the pattern.
    const float start = static_cast<float>(Random() % kNarrowRingSpread) * angles::kDegree;
    for (int i = 0; i < kNarrowRingCount; ++i) {
        // With a start of 25 degrees the angles run 25, 35 and on to 375; they are not wrapped to
        // one turn.
        CreateNarrowSpiralShot(x, y, speed, kNarrowRingStep * static_cast<float>(i) + start, sign);
    }
}
