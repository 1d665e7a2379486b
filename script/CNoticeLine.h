// The one-line notice at the top of the playing field ("Life Extended"): it
// drops in, holds for two seconds and rises out again.
#pragma once

#include <string>

class CNoticeLine {
  public:
    enum State { Hidden = 0, DroppingIn = 1, Holding = 2, Leaving = 3 };

    // A notice already showing takes the new text; x is ignored, the text is centred.
    void Show(const std::string& text, int x, int y);
    void Update(float frameDelta);
    void Draw() const;
    void End() { state = Hidden; }

    static constexpr int kDropSteps = 20;
    static constexpr int kLeaveSteps = 5;
    static constexpr float kStepTime = 0.01f;
    static constexpr float kHoldTick = 1.0f;
    static constexpr int kHoldTicks = 2;
    // Height above its target at which the notice starts and ends.
    static constexpr int kTravel = 50;

    std::string text;
    // Of the text in the original encoding.
    int length = 0;
    int x = 0;
    int y = 0;
    int targetY = 0;
    int step = 0;
    float timer = 0.0f;
    int state = Hidden;

  private:
    void Start(State next, int firstStep);
};
