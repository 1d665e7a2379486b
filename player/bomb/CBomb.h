// Base of a running bomb. The play scene holds at most one and deletes it as
// soon as it reports itself finished.
#pragma once

class CShooting;

class CBomb {
  public:
    CBomb(CShooting* owner, int x, int y, int damage);
    virtual ~CBomb() = default;
    CBomb(const CBomb&) = delete;
    CBomb& operator=(const CBomb&) = delete;

    // One step; the base bomb is over at once.
    virtual void Update(float frameDelta) { finished = true; }
    virtual void Draw() {}
    virtual bool IsFinished() const { return finished; }

    CShooting* owner;
    // Centre.
    float x;
    float y;
    float scale = 0.0f;
    float angle = 0.0f;
    int frame = 0;
    int phase = 0;
    float fade = 255.0f;
    bool finished = false;
    int damage;
    int ticks = 0;
    float timer = 0.0f;
};
