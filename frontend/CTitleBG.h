// The title background: dimmed while the selection and settings screens
// are up, brightened again with the main menu.
#pragma once

class CTitleBG {
  public:
    enum State { Idle = 0, Dimming = 1, Brightening = 2 };

    void SetState(int newState);
    void Update();
    void Draw(int image) const;

    int alpha = 255;
    int state = Idle;
};
