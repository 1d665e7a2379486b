// A ring sphere that closes in on its flying centre; once close it bursts
// into a small fan and flies off along its orbit's heading. CEnemyRotShot4
// closes in the same way and differs in what follows.
#pragma once

#include "enemy/bullets/CEnemyRotShot.h"

class CEnemyRotShot3 : public CEnemyRotShot {
  public:
    enum State { Closing = 0, Closed = 1 };

    using CEnemyRotShot::CEnemyRotShot;

    void Move(float frameDelta) override;
    // Only the field's own box: the sphere flies off through it.
    bool CheckOut() override { return CheckOutOfField(); }

    int state = Closing;

  protected:
    // The step on reaching the centre.
    virtual void OnClosed();
    // Every frame after that.
    virtual void MoveClosed(float frameDelta);

  private:
    // The flight after the burst keeps one heading, so its direction is worked out once.
    float flightX = 0.0f;
    float flightY = 0.0f;
};
