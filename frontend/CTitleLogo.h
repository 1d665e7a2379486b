// One of the five title logo pieces: the piece fades in, then its shadow
// slides out from under it; leaving reverses both.
#pragma once

class CTitleLogo {
  public:
    enum State { Idle = 0, Appearing = 1, Leaving = 2 };
    static constexpr int kLastStep = 10;

    void Update();
    void Draw(int piece, int shadow) const;

    int x = 0;
    int y = 0;
    int step = 0;
    int secondStep = 0;
    int state = Idle;
};
