// A spinning star that sweeps the field from side to side, dropping 40 px at
// each edge; it cannot be hit. Its (x, y) is its centre (kinds 66-68).
#pragma once

#include "enemy/bullets/BulletLook.h"
#include "enemy/kinds/CEnemyKind.h"

class CEnemy16 : public CEnemyKind {
  public:
    enum Direction { Right = 0, Left = 1 };
    // The stars and the star bullets they let fall draw their colour from
    // these four, counted from the first.
    static constexpr int kFirstStarColour = bulletcolour::Yellow;
    static constexpr int kStarColours = 4;
    // What a turn at the edge adds: nothing, a sound, or a falling star bullet.
    enum Variant { Silent = 0, Sounding = 1, Shooting = 2 };

    using CEnemyKind::CEnemyKind;

    // Fires one star bullet from a random point of the top edge; returns the
    // colour drawn for it (-3..3 from the first star colour), so that the
    // spawn can give its star the same look.
    static int LaunchStar(CShooting& play);

    void Update(float frameDelta) override;
    void Draw() override;
    // Only the bottom of the field ends it.
    bool IsGone() override;
    // Spins instead of stepping through cells.
    void Animate(float frameDelta) override;

    float spin = 0.0f;
    int direction = Right;
    int variant = Silent;

  private:
    void Turn();
};
