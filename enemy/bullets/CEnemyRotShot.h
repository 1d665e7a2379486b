// A sphere orbiting a centre that flies on its own: the base of the four ring
// kinds, which differ only in how radius and phase change each frame:
//   CEnemyRotShot1 (spreads out, then fires outward), CEnemyRotShot2 (breathes
//   in and out), CEnemyRotShot3 (closes in, bursts and flies off),
//   CEnemyRotShot4 (closes in, then spins out from where it closed).
#pragma once

#include <cmath>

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
    // The orbit's steps are inline: every ring sphere runs them every frame.
    // Turns the phase by the angular speed.
    void Turn(float frameDelta) {
        phase = TurnedOn(phase, static_cast<float>(angularSpeed) * frameDelta);
    }
    // The centre flies straight along `heading`.
    void MoveCentre(float frameDelta) {
        const float step = static_cast<float>(speed) * frameDelta;
        centreX += headingX * step;
        centreY += headingY * step;
    }
    // Puts the sphere on its circle around the centre.
    void PlaceOnCircle() {
        x = centreX + radius * std::cos(phase);
        y = centreY + radius * std::sin(phase);
    }
    bool CheckOutOfField() { return CJikiShot::CheckOut(); }

  private:
    // The centre's heading never changes, so its direction is worked out once.
    float headingX;
    float headingY;
};
