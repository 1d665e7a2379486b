// The chronicler met half-way through the second extra stage (boss number
// 6). She fights ten life-threshold phases from points high on the field, whose
// ends drop score items and flash as a declaration would, but she declares
// no card: most of her volleys are only their sound and draws from the
// pattern generator, and her only bullets are laser columns in the bottom
// strip and middle shots flying away beyond the field's edges.
#pragma once

#include "boss/CBoss.h"

class CBoss6 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        Columns = 11,
        LastPhase = 10,
    };
    // The sub-state in which a phase flies to its point.
    static constexpr int kFlying = 20;
    static constexpr int kLife = 37000;

    // (pointX, pointY) is the stage script's boss point; one row whatever the mode.
    CBoss6(CShooting* owner, int pointX, int pointY, int row);

    float angleA = 0.0f;
    float angleB = 0.0f;
    float angleC = 0.0f;
    int sign = 1;
    int volley = 0;
    int laserCount = 0;
    bool toggle = false;

  private:
    void EntryPhase(float frameDelta);
    void FightPhase(float frameDelta);

    // The flight of phase `phase` to its point, and what arriving there starts; true once there.
    bool Arrive(float frameDelta);
    // The wait-and-step movement: wait more than `wait` s, then a new target.
    void Roam(float frameDelta, float wait, bool wander);
    // Phase `phase`'s own volleys for this frame.
    void Fire(float frameDelta);
    // A volley that fires nothing: `draws` numbers from the pattern generator.
    void EmptyVolley(int draws);
    // The threshold end of phase `phase`.
    void EndPhase();

    static const PhaseOp kPhaseCells[Columns];
};
