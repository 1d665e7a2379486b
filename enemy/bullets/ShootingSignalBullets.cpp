// Creation of the bullets that react to the boss's signal; all of them go
// to `signalShots`, which the signal reaches.
#include "enemy/bullets/CEnemyInvincibleShot.h"
#include "enemy/bullets/CEnemySlideMiddleShot.h"
#include "enemy/bullets/CEnemySlideShot.h"
#include "enemy/bullets/CEnemyTimeStopShot.h"
#include "play/CShooting.h"

// The trailing int is ignored. altSpeed is the speed the bullet slides at during the signal.
void CShooting::CreateSlideShot(int x, int y, int speed, float angle, int altSpeed,
                                int /*unused*/) {
    signalShots.Append(new CEnemySlideShot(this, x, y, speed, angle, altSpeed));
}

// The first speed and angle serve the faint flight, speed2 and angle2 the flight during the
// signal.
void CShooting::CreateSlideMiddleShot(int x, int y, int speed, float angle, int speed2,
                                      float angle2, int colour) {
    signalShots.Append(new CEnemySlideMiddleShot(this, x, y, speed, angle, speed2, angle2, colour));
}

// The constructor takes accel before state, as here; both are int, so a swap would go unnoticed.
void CShooting::CreateInvincibleShot(int x, int y, int maxSpeed, float angle, int /*unused*/,
                                     int accel, int state) {
    signalShots.Append(new CEnemyInvincibleShot(this, x, y, maxSpeed, angle, accel, state));
}

// The colour is fixed at 0 for this look. state is only the first one: the next signal overwrites
// it, with Moving for code 1 and Stopped for any other code.
void CShooting::CreateTimeStopShot(int x, int y, int maxSpeed, float angle, int /*unused*/,
                                   int accel, int state) {
    signalShots.Append(new CEnemyTimeStopShot(this, Look::Ice, 0, x, y, maxSpeed, angle, accel,
                                              state, BlendMode::Alpha));
}

// Same class and behaviour as CreateTimeStopShot, but the caller picks the colour. From rest, a
// maxSpeed of 300 at an accel of 100 needs three seconds of signal.
void CShooting::CreateTimeStopChip(int x, int y, int maxSpeed, float angle, int /*unused*/,
                                   int accel, int state, int colour) {
    signalShots.Append(new CEnemyTimeStopShot(this, Look::Knife, colour, x, y, maxSpeed, angle,
                                              accel, state, BlendMode::Add));
}
