// Base of the enemy bullets: builds the sprite, cell and box from a row of
// the look table and draws the way that row says.
#pragma once

#include "enemy/CJikiShot.h"
#include "enemy/bullets/BulletLook.h"
#include "platform/Platform.h"

class CEnemyBullet : public CJikiShot {
  public:
    // `colour` is the sheet column, or an offset to the image for kinds with an image per colour.
    CEnemyBullet(CShooting* owner, Look look, int colour, int x, int y, float heading);

    void Draw() override;

    float angle;

  protected:
    struct RemovalBox {
        float left;
        float top;
        float right;
        float bottom;
    };
    // CheckOut against a removal box of the kind's own.
    bool CheckOutOf(const RemovalBox& box);
    // The whole image turned by `turn` radians about the centre.
    void DrawTurned(BlendMode blendMode, float turn) const;
    // The same with a blend parameter of its own instead of `alpha`.
    void DrawTurned(BlendMode blendMode, int blendParameter, float turn) const;
    // Advances an angle, bringing it back by whole turns once it passes 2 pi.
    static float TurnedOn(float angle, float step);

  private:
    BulletDraw drawStyle;
};
