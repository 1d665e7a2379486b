// Creation of the ice shards.
#include "enemy/bullets/CEnemyIceChgShot.h"
#include "enemy/bullets/CEnemyIceFallShot.h"
#include "enemy/bullets/CEnemyIceSlowDownShot.h"
#include "enemy/bullets/CEnemyIceStopShot.h"
#include "play/CShooting.h"

namespace {
// Widens the creators' whole pixels per second to the float that the shard constructors are given;
// rates such as accel and decel stay int.
float Speed(int pixelsPerSecond) {
    return static_cast<float>(pixelsPerSecond);
}
}  // namespace

// The constructor is given state before accel, the order of this function's own last two
// parameters.
void CShooting::CreateIceShardShot(int x, int y, int startSpeed, int maxSpeed, float angle,
                                   int state, int accel) {
    enemyShots.Append(
        new CEnemyIceChgShot(this, x, y, Speed(startSpeed), Speed(maxSpeed), angle, state, accel));
}

void CShooting::CreateIceSlowShot(int x, int y, int startSpeed, int minSpeed, float angle,
                                  int decel) {
    enemyShots.Append(
        new CEnemyIceSlowDownShot(this, x, y, Speed(startSpeed), Speed(minSpeed), angle, decel));
}

// Shares its class with CreateIceDriftShot, and the state passed last tells the two apart: this
// one begins as Flying. The unnamed int is ignored.
void CShooting::CreateIceStopShot(int x, int y, int startSpeed, int resumeSpeed, float angle,
                                  int /*unused*/, int decel) {
    enemyShots.Append(new CEnemyIceStopShot(this, x, y, Speed(startSpeed), Speed(resumeSpeed),
                                            angle, decel, CEnemyIceStopShot::Flying));
}

// Begins in Drifting with no deceleration, and the one speed fills both the start and the resume
// slot: 120 is passed as 120.0 twice.
void CShooting::CreateIceDriftShot(int x, int y, int speed, float angle) {
    enemyShots.Append(new CEnemyIceStopShot(this, x, y, Speed(speed), Speed(speed), angle, 0,
                                            CEnemyIceStopShot::Drifting));
}

// Takes two angles, first angle and then angle2; swapping them would still compile, as both are
// float.
void CShooting::CreateIceFallShot(int x, int y, int startSpeed, int maxSpeed, float angle,
                                  float angle2, int accel, float turnRate) {
    enemyShots.Append(new CEnemyIceFallShot(this, x, y, Speed(startSpeed), Speed(maxSpeed), angle,
                                            angle2, accel, turnRate));
}
