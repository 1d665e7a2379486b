// A ring sphere that closes in like CEnemyRotShot3, then stays about the spot
// where it closed and spins out from it, faster and wider.
#pragma once

#include "enemy/bullets/CEnemyRotShot3.h"

class CEnemyRotShot4 : public CEnemyRotShot3 {
  public:
    using CEnemyRotShot3::CEnemyRotShot3;

    bool CheckOut() override { return CEnemyRotShot::CheckOut(); }

  protected:
    void OnClosed() override;
    void MoveClosed(float frameDelta) override;
};
