// The play scene's creation operations for the enemy bullets whose motion is
// a formula. Every one appends to `enemyShots`.
#include <cmath>

#include "enemy/bullets/CEnemyAccelShot.h"
#include "enemy/bullets/CEnemyAccelYShot.h"
#include "enemy/bullets/CEnemyChgMoveShot.h"
#include "enemy/bullets/CEnemyChipAccelShot.h"
#include "enemy/bullets/CEnemyShot.h"
#include "enemy/bullets/CEnemySinShot.h"
#include "enemy/bullets/CEnemySpChgShot.h"
#include "enemy/bullets/CEnemySpiralShot.h"
#include "enemy/bullets/CEnemySplashBallShot.h"
#include "enemy/bullets/CEnemyStarCurveShot.h"
#include "enemy/bullets/CEnemyStarShot.h"
#include "enemy/bullets/CHitObject.h"
#include "enemy/bullets/CLaserSpearShot.h"
#include "play/Angles.h"
#include "play/CShooting.h"

namespace {

// Set on the finished star, as the constructor takes no alpha.
constexpr int kBigStarAlpha = 200;
constexpr int kBrakeStartSpeed = 200;
constexpr int kBrakeLimit = 150;
constexpr int kFallGravity = 300;
constexpr int kFallSideSpread = 150;
constexpr int kFallLiftSpread = 30;
constexpr int kFallLift = -150;
constexpr int kBlueJitter = 20;
constexpr int kBlueSpread = 50;
constexpr int kBlueGravityBase = 140;
constexpr int kBlueFallBase = 300;
constexpr int kSplashSpreadDegrees = 20;
constexpr int kSpiralRingCount = 30;
// A full turn in radians divided by kSpiralRingCount, that is 12 degrees. The two constants must
// change together or the ring gets a gap or an overlap.
constexpr float kSpiralRingStep = 0.20943952f;
}  // namespace

// This and the next three operations build the same class from the same arguments; they differ
// only in the Look they pass. The mine's volley comes through here, one call for each bullet.
void CShooting::CreateEnemyShot(int x, int y, int speed, float angle, int colour) {
    enemyShots.Append(new CEnemyShot(this, Look::Small, x, y, speed, angle, colour));
}

void CShooting::CreateMiddleShot(int x, int y, int speed, float angle, int colour) {
    enemyShots.Append(new CEnemyShot(this, Look::Middle, x, y, speed, angle, colour));
}

void CShooting::CreateChipShot(int x, int y, int speed, float angle, int colour) {
    enemyShots.Append(new CEnemyShot(this, Look::Chip, x, y, speed, angle, colour));
}

void CShooting::CreateChipShotB(int x, int y, int speed, float angle, int colour) {
    enemyShots.Append(new CEnemyShot(this, Look::ChipB, x, y, speed, angle, colour));
}

// The class is that of the plain bullets, and the Look alone tells it apart. CLaserWebEffect uses
// it to send a trail after its spears.
void CShooting::CreateMoveHitObject(int x, int y, int speed, float angle) {
    enemyShots.Append(new CEnemyShot(this, Look::MoveHitObject, x, y, speed, angle, 0));
}

void CShooting::CreateSinShot(int x, int y, int speed, float angle, float phase, int colour) {
    enemyShots.Append(new CEnemySinShot(this, x, y, speed, angle, phase, colour));
}

void CShooting::CreateAccelShot(int x, int y, int accel, float angle, int maxSpeed, int colour) {
    // Starts from rest. The maximum speed and the angle change places with nothing between them
    // checking it: ints and floats convert silently, so a wrong order would still compile.
    CreateAccelShotFrom(x, y, 0, accel, angle, maxSpeed, colour);
}

void CShooting::CreateAccelShotFrom(int x, int y, int startSpeed, int accel, float angle,
                                    int maxSpeed, int colour) {
    enemyShots.Append(new CEnemyAccelShot(this, x, y, startSpeed, accel, angle, maxSpeed, colour,
                                          CEnemyAccelShot::SpeedUp));
}

void CShooting::CreateSlowDownShot(int x, int y, int startSpeed, int decel, float angle,
                                   int minSpeed, int colour) {
    // Shares its class with the speeding-up shot. The deceleration and the minimum speed go where
    // that one passes its acceleration and maximum, and the mode says how they are to be read.
    enemyShots.Append(new CEnemyAccelShot(this, x, y, startSpeed, decel, angle, minSpeed, colour,
                                          CEnemyAccelShot::SlowDown));
}

void CShooting::CreateStarShot(int x, int y, int speed, float angle, int colour) {
    enemyShots.Append(
        new CEnemyStarShot(this, Look::Star, x, y, speed, angle, colour, BlendMode::Alpha));
}

void CShooting::CreateBigStarShot(int x, int y, int speed, float angle, int colour) {
    auto* star =
        new CEnemyStarShot(this, Look::BigStar, x, y, speed, angle, colour, BlendMode::Add);
    // Has to follow construction, and is done before the star joins the list so that it is never
    // there with another alpha.
    star->alpha = kBigStarAlpha;
    enemyShots.Append(star);
}

void CShooting::CreateStarCurveShot(int x, int y, int speed, float angle, int turnRate,
                                    int turnSign, int colour) {
    enemyShots.Append(
        new CEnemyStarCurveShot(this, x, y, speed, angle, turnRate, turnSign, colour));
}

void CShooting::CreateBrakeShot(int x, int y, int accel, float angle, int unused) {
    // Fills in a start speed of 200 and a limit of 150. The acceleration stands before the angle
    // in this signature and after it in the longer one.
    CreateBrakeShotFrom(x, y, kBrakeStartSpeed, kBrakeLimit, angle, accel, unused);
}

void CShooting::CreateBrakeShotFrom(int x, int y, int startSpeed, int maxSpeed, float angle,
                                    int accel, int /*unused*/) {
    enemyShots.Append(new CEnemySpChgShot(this, x, y, static_cast<float>(startSpeed),
                                          static_cast<float>(maxSpeed), angle, accel));
}

void CShooting::CreateChipAccelShot(int x, int y, int startSpeed, float angle, int accel,
                                    int maxSpeed, int colour) {
    // The angle comes before the acceleration here, the reverse of CreateAccelShotFrom, so a call
    // cannot be moved from one to the other unchanged.
    enemyShots.Append(
        new CEnemyChipAccelShot(this, x, y, startSpeed, angle, accel, maxSpeed, colour));
}

void CShooting::CreateRetargetShot(int x, int y, int speed, float angle, int speed2, float delay,
                                   int colour) {
    enemyShots.Append(new CEnemyChgMoveShot(this, x, y, speed, angle, speed2, delay, colour));
}

void CShooting::CreateFallShot(int x, int y, int colour) {
    // With a non-negative Random the sideways speed is 0 to 149, so these shots drift to the right
    // or not at all. Drawing in separate statements also fixes the order of the random numbers,
    // which would be unspecified among the arguments of one call.
    const int vx = Random() % kFallSideSpread;
    // Gives -150 to -121. As y grows downwards, the shot sets out upwards.
    const int vy = Random() % kFallLiftSpread + kFallLift;
    enemyShots.Append(new CEnemyAccelYShot(this, Look::Middle, x, y, vx, static_cast<float>(vy),
                                           kFallGravity, colour));
}

void CShooting::CreateBlueFallShot(int x, int y, int vyBase) {
    // Shifts the start by 0 to 19 pixels, to the right only. The three draws below each add 0 to
    // 49: gravity comes to 140 to 189 and the fall limit to 300 to 349. The sideways speed is
    // passed as 0.
    const int left = x + Random() % kBlueJitter;
    const int vy = vyBase + Random() % kBlueSpread;
    const int gravity = Random() % kBlueSpread + kBlueGravityBase;
    const int maxFall = Random() % kBlueSpread + kBlueFallBase;
    enemyShots.Append(
        new CEnemyAccelYBlueShot(this, left, y, 0, static_cast<float>(vy), gravity, maxFall));
}

void CShooting::CreateSplashFragment(int x, int y, int speed, float angle, int maxFallBase) {
    const float spread = static_cast<float>(Random() % kSplashSpreadDegrees) * angles::kDegree;
    // Half a turn sends the fragment back against the given angle, and the spread adds 0 to 19
    // degrees in one direction. For an angle of 90 degrees, straight down, the headings are 270 to
    // 289 degrees: upwards, leaning right.
    const float heading = angle + angles::kPi + spread;
    // Splits the speed into parts cut to whole pixels a second. A speed of 100 at 289 degrees
    // gives 32 across and -94 down, so the fragment rises first.
    const int vx = static_cast<int>(std::cos(heading) * static_cast<float>(speed));
    const int vy = static_cast<int>(std::sin(heading) * static_cast<float>(speed));
    const int gravity = Random() % kBlueSpread + kBlueGravityBase;
    // The caller's base sets the lower end of the fall limit, so a base of 300 gives 300 to 349.
    const int maxFall = maxFallBase + Random() % kBlueSpread;
    enemyShots.Append(
        new CEnemyAccelYBlueShot(this, x, y, vx, static_cast<float>(vy), gravity, maxFall));
}

void CShooting::CreateSplashBall(int x, int y, int speed, float angle, int maxFallBase,
                                 int bursts) {
    enemyShots.Append(new CEnemySplashBallShot(this, x, y, speed, angle, maxFallBase, bursts));
}

void CShooting::CreateSpiralRing(int x, int y, int radius, int radialSpeed, float angle,
                                 float angularSpeed, int multiplier, int colour) {
    for (int i = 0; i < kSpiralRingCount; ++i) {
        // Multiplying by the index avoids the rounding that repeated adding would build up. The
        // last bullet, i = 29, sits 348 degrees past the first, one step short of a full turn, so
        // no two share a place. All of them get the same centre, radius and speeds.
        const float phase = angle + kSpiralRingStep * static_cast<float>(i);
        enemyShots.Append(new CEnemySpiralShot(this, x, y, radius, radialSpeed, phase, angularSpeed,
                                               multiplier, colour));
    }
}

void CShooting::CreateLaserSpear(int x, int y, float angle) {
    // Used by CLaserWebEffect for both of its spears, with the guide line's own point and angle.
    enemyShots.Append(new CLaserSpearShot(this, x, y, angle));
}

void CShooting::CreateHitObject(int x, int y) {
    // CLaser calls this 35 times for one column, so an open beam adds that many objects to the
    // list roughly every 0.1 s. Each removes itself by its own timer.
    enemyShots.Append(new CHitObject(this, x, y));
}
