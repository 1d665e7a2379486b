// The strip across the top of the selection screen: it waits four seconds,
// then scrolls once round to the left, one pixel a frame.
#pragma once

class CSelectLogo {
  public:
    enum State { Waiting = 0, Scrolling = 1 };

    void Restart();
    void Update(float frameDelta);
    void Draw(int image) const;

    int y = 10;
    int waitCount = 0;
    int position = 0;
    float waitTimer = 0.0f;
    int state = Waiting;
};
