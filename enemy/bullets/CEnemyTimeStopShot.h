// A bullet frozen in time: it moves, speeding up to its top speed, only
// while the boss's signal lasts, and keeps its speed while it stands. The
// shard is alpha-blended, the knife (CreateTimeStopChip) additive.
#pragma once

#include "enemy/bullets/CEnemySignalledShot.h"

class CEnemyTimeStopShot : public CEnemySignalledShot {
  public:
    enum State { Stopped = 0, Moving = 1 };

    CEnemyTimeStopShot(CShooting* owner, Look look, int colour, int x, int y, int maxSpeed,
                       float angle, int accel, int firstState, BlendMode blendMode);

    void Move(float frameDelta) override;
    void Signal(int code) override { state = code == 1 ? Moving : Stopped; }
};
