// A sphere orbiting a centre that flies on its own: the base of the four ring
// kinds, which differ only in how radius and phase change each frame:
//   CEnemyRotShot1 (spreads out, then fires outward), CEnemyRotShot2 (breathes
//   in and out), CEnemyRotShot3 (closes in, bursts and flies off),
//   CEnemyRotShot4 (closes in, then spins out from where it closed).
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyRotShot : public CEnemyBullet {
  public:
    // `colour` 0-3 picks the sphere; the centre starts at (x, y) and flies along
    // `heading` at `speed`.
    CEnemyRotShot(CShooting* owner, int x, int y, int speed, float heading, int radius,
                  int radialSpeed, int angularSpeed, float phase, int colour);

    // The rings spread far beyond the field and come back.
    bool CheckOut() override;

    float radius;
    float phase;
    float heading;
    int radialSpeed;
    int angularSpeed;
    float centreX;
    float centreY;
    // Bullets added by the harder modes.
    int volleys;

  protected:
    // Turns the phase by the angular speed.
    void Turn(float frameDelta);
    // The centre flies straight along `heading`.
    void MoveCentre(float frameDelta);
    // Puts the sphere on its circle around the centre.
    void PlaceOnCircle();
    bool CheckOutOfField() { return CJikiShot::CheckOut(); }
};
