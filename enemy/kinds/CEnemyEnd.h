// One letter of a credit line: it sinks a pixel a frame and can be shot for
// no score (kinds 120-129).
#pragma once

#include "enemy/kinds/CEnemyKind.h"

class CEnemyEnd : public CEnemyKind {
  public:
    using CEnemyKind::CEnemyKind;

    // One pixel a frame, whatever the frame time.
    void Update(float frameDelta) override { y += 1.0f; }
    // Its letter is cell (frameX, frameY) of its sheet.
    void Draw() override { DrawColumnCell(); }
    // Only the bottom of the field ends it.
    bool IsGone() override { return y > kBottom; }

  private:
    static constexpr float kBottom = 510.0f;
};
