// The head of a chain: it wanders, now and then choosing to turn left,
// right or not at all, and lays a link behind it every 0.15 s until it has
// laid 80 of them.
#pragma once

#include "enemy/bullets/CEnemyBullet.h"

class CEnemyChainCreateShot : public CEnemyBullet {
  public:
    CEnemyChainCreateShot(CShooting* owner, int x, int y, int speed, float angle);

    void Move(float frameDelta) override;
    bool CheckOut() override;

    // -1, 0 or +1 radian a second.
    int turnRate = 0;
    float linkTimer = 0.0f;
    int links = 0;
    float changeTimer = 0.0f;
    float changeInterval = 0.0f;

  private:
    // Draws the next turn and how long it lasts.
    void ChooseTurn();
};
