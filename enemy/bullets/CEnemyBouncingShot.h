// Base of the bullets that bounce off the walls of the play field. A frame
// remembers where it began, flies straight, then lets the kind's CheckOut
// decide which walls it met; a bounce puts it back where the frame began.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyBouncingShot : public CEnemyBullet {
  public:
    CEnemyBouncingShot(CShooting* owner, Look look, int colour, int x, int y, int speed,
                       float angle);

    void Move(float frameDelta) override;

    int prevX;
    int prevY;

  protected:
    enum class Wall { TopOrBottom, Side };
    enum class Floor { Bounces, Open };

    // Bounces off the top (and the floor, unless it is open) and off the sides. Both are
    // judged where the bullet got to, before a bounce puts it back, so a corner reached in
    // one frame bounces both ways and uses two of `bouncesLeft`.
    void BounceOffWalls(int& bouncesLeft, Floor floor);

    // The heading mirrored off `wall`, back to the frame's start, one of `bouncesLeft` used.
    void Bounce(Wall wall, int& bouncesLeft);
    // The heading reversed, back to the frame's start, one of `bouncesLeft` used.
    void TurnBack(int& bouncesLeft);
    bool OffTop() const;
    bool OffBottom() const;
    bool OffTopOrBottom() const { return OffTop() || OffBottom(); }
    bool OffSide() const;
    // The removal box of a bullet with no bounces left, a little outside the walls.
    bool CheckOutSpent();

  private:
    void StepBack();
};
