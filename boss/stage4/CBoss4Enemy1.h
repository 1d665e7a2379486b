// One of the four lights that orbit the stage-4 boss and fire on its
// command. The boss moves it (Place) and tells it what to do (SetMode,
// Reverse); its own update does nothing. Its (x, y) is its centre. Half of
// the damage it takes from shots reaches the boss, never while a bomb runs.
#pragma once

#include "enemy/CEnemy.h"

class CBoss4;

class CBoss4Enemy1 : public CEnemy {
  public:
    enum EscortMode {
        Extending = 0,
        Orbiting = 1,
        AimedFire = 2,
        Swing = 3,
        OutwardSpray = 4,
        WideSpray = 5,
        StarFountain = 6,
    };
    static constexpr int kCell = 45;
    static constexpr int kLife = 18000;
    static constexpr int kKillScore = 50000;
    static constexpr int kAlpha = 100;
    static constexpr float kRingRadius = 50.0f;
    // More than its life: what its boss's fall does to it.
    static constexpr int kFatalDamage = 20000;

    // Centred at (cx, cy), in `slot` 0..3 of `leader`, firing by `row` (the game mode).
    CBoss4Enemy1(CShooting* owner, int image, int cx, int cy, CBoss4* leader, int slot, int row);
    // Tells the boss the slot is free, if the boss is still there.
    ~CBoss4Enemy1() override;

    void Update(float) override {}
    // The command's step, then the place on its orbit about (placeX, placeY).
    void Place(float frameDelta, int placeX, int placeY) override;
    // Its whole picture, additive, centred on its position.
    void Draw() override;
    // Its own loss, and half of it (rounded down) to the boss unless a bomb runs.
    void Damage(int n) override;
    void SetMode(int mode) override { escortMode = mode; }
    void Reverse() override { turnSign = -turnSign; }
    void OnKilled() override {}
    bool IsGone() override;

    ObjectRef<CEnemy> leader;
    int slot;
    int escortMode = Extending;
    int escortStep = 0;
    float orbitAngle;
    float orbitRadius = 0.0f;
    int turnSign = 1;
    int escortVolley = 0;

  private:
    CBoss4* Leader() const;
    // Turns the orbit by `rate` rad/s in its direction, staying within one turn.
    void Turn(float rate, float frameDelta);
    void Extend(float frameDelta);
    void FireAimed(float frameDelta);
    void SwingOut(float frameDelta);
    void SprayOutward(float frameDelta);
    void SprayWide(float frameDelta);
    void FountainStars(float frameDelta);
    // One volley along the orbit angle: a shot per layer of the game mode.
    void FireOutward();
    // Back to the ring, with the count of the finished command cleared.
    void Finish();
};
