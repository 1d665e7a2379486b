// A pick-up item: it rises a little, then falls, and may fly to the player on
// its own. Its position is the top-left of its cell; the play scene's `items`
// list deletes it once it is dead (left the screen or picked up). The items
// differ only in their row of the kind table, so these classes are this one
// with a Kind:
//   CPowUp (KindPowUp), CPowUp2 (KindPowUp2), CLifeRecover (KindLifeRecover),
//   CFullPow (KindFullPow), CBombGageUp (KindBombGageUp), CScoreUp (KindScoreUp).
// CScoreUpS moves differently and has its own class.
#pragma once

#include "enemy/HitRect.h"
#include "play/ObjectList.h"

class CShooting;

class CItemBase : public ListLinks<CItemBase> {
  public:
    // What an item gives when it is picked up.
    enum Kind {
        KindPowUp = 0,
        KindPowUp2 = 1,
        KindLifeRecover = 2,
        KindFullPow = 3,
        KindBombGageUp = 4,
        KindScoreUp = 5,
        KindScoreUpS = 6,
        KindCount = 7
    };
    enum State {
        Falling = 0,
        HomingAtFullPower = 1,
        FallingForGood = 2,
        HomingWhileControllable = 3
    };

    // Homing aims from this offset of the top-left, whatever the cell size.
    static constexpr int kCentreOffset = 10;

    // An item of `kind` with the image, cell, box and frame of that kind.
    CItemBase(CShooting* owner, int kind, float x, float y);
    virtual ~CItemBase() = default;
    CItemBase(const CItemBase&) = delete;
    CItemBase& operator=(const CItemBase&) = delete;

    // Moves by the current state and ends with CheckOut.
    virtual void Move(float frameDelta);
    // Marks the item dead once it is outside the keep box; returns dead.
    virtual bool CheckOut();
    void Draw() const;
    // Changes the state unless the item already falls for good.
    void SetState(int n);
    // Points of power item number `chain` (1..43) taken in a row at full power,
    // before the score multiplier.
    static int ChainScore(int chain);

    CShooting* owner;
    int image;
    int width;
    int height;
    int frameX = 0;
    int frameY = 0;
    HitRect hitRect;
    float x;
    float y;
    int alpha = 255;
    bool dead = false;
    int kind;
    float riseSpeed = 60.0f;
    int fallAccel = -60;
    int state = Falling;
    float homingAngle = 0.0f;

  protected:
    void Fall(float frameDelta);
    void Home(float frameDelta);
};
