// An escort of the first extra boss's card 9: a spirit flame that flies to
// its post on a side of the field and, after two seconds, fires slow brake
// shots across it while its aim sweeps back and forth. It cannot be hurt
// and leaves only when the boss clears the field. (x, y) is its centre.
#pragma once

#include "enemy/CEnemy.h"

class CBossCF3Enemy : public CEnemy {
  public:
    enum State {
        Setting = 0,
        Flying = 1,
        Waiting = 2,
        Firing = 3,
        SweepingOut = 4,
        SweepingBack = 5
    };
    // Where it goes and how it aims.
    struct Post {
        int x;
        int y;
        float baseAngle;
        float sweepRate;
        float sweepLimit;
    };

    CBossCF3Enemy(CShooting* owner, int image, int x, int y, int speed, const Post& post,
                  bool sounding);

    void Update(float frameDelta) override;
    // The whole image, additive, centred on (x, y).
    void Draw() override;
    bool IsGone() override;

    Post post;
    bool sounding;
    int state = Setting;
    float sweep = 0.0f;
    int shots = 0;

  private:
    void Fire();
};
