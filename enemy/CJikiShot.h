// Base of every small thing that moves and collides: player shots, enemy
// bullets, lasers and the invisible hit objects. (x, y) is the centre.
#pragma once

#include "enemy/HitRect.h"
#include "platform/Platform.h"
#include "play/ObjectList.h"

class CShooting;

class CJikiShot : public ListLinks<CJikiShot> {
  public:
    CJikiShot(CShooting* owner, int image, int width, int height, int x, int y, HitRect hitRect);
    virtual ~CJikiShot() = default;

    // Moves the object and ends with CheckOut.
    virtual void Move(float frameDelta) = 0;
    // Draws cell (frameX, frameY) centred on the position.
    virtual void Draw();
    // Marks the object dead once it has left its removal box; returns dead.
    virtual bool CheckOut();
    virtual void Vanish() { dead = true; }
    // The boss's freeze signal (1 begin, 0 end); only some bullets react.
    virtual void Signal(int code) {}

    // Straight flight along `angle`, the motion of the simplest kinds.
    void MoveStraight(float angle, float frameDelta);
    // Straight flight along `heading` at a speed other than `speed`; no CheckOut.
    void Fly(float heading, float pixelsPerSecond, float frameDelta);

    CShooting* owner;
    int image;
    int width;
    int height;
    int frameX = 0;
    int frameY = 0;
    HitRect hitRect;
    float x;
    float y;
    int speed = 400;
    // Shots are drawn a touch translucent unless they say otherwise.
    static constexpr int kDefaultAlpha = 250;
    int alpha = kDefaultAlpha;
    bool dead = false;
    int damage = 1;
    bool active = true;
    int persistent = 0;
    int grazed = 0;

  protected:
    // The base draw in another blend, strength or sheet, for kinds that fade or burst.
    void DrawCell(BlendMode blendMode, int blendParameter, int sheet) const;
    bool OutsideBox(float left, float top, float right, float bottom) const {
        return x > right || x < left || y > bottom || y < top;
    }
};
