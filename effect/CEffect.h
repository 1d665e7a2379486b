// Base of everything the play scene shows that neither hits nor can be hit:
// sparks, explosions, titles, weather, boss flourishes, and the emitters that
// sow enemy bullets over time. An effect lives in one of the scene's four
// effect lists, which delete it once an update leaves it not alive.
#pragma once

#include "enemy/HitRect.h"
#include "platform/Platform.h"
#include "play/ObjectList.h"
#include "play/ObjectRef.h"

class CShooting;

class CEffect : public ListLinks<CEffect>, public Referable<CEffect> {
  public:
    // Effects never collide; the box is only kept. Every creator but the cut-in uses this one.
    static constexpr HitRect kDefaultHitRect{3, 3, 21, 21};

    CEffect(CShooting* owner, int image, int width, int height, float x, float y,
            HitRect hitRect = kDefaultHitRect);
    virtual ~CEffect() = default;
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // One step of the effect; it clears `alive` when it has finished.
    virtual void Update(float frameDelta) {}
    // A boss's signal; only clouds react.
    virtual void Signal(int n) {}
    // Base: cell (frameX, frameY) with its top-left at (x, y), alpha-blended by `alpha`.
    virtual void Draw();

    CShooting* owner;
    int image;
    int width;
    int height;
    HitRect hitRect;
    float x;
    float y;
    int speed = 100;
    int alpha = 255;
    int alive = 1;
    int counter = 0;
    float timer = 0.0f;
    int frameX = 0;
    int frameY = 0;

  protected:
    // The fade in, hold and fade out that weather and glows live by, kept in `counter`.
    enum FadeState { FadingIn = 0, Holding = 1, FadingOut = 2, Finished = 3 };
    struct FadeCycle {
        float fadeInRate;
        float brightest;
        float holdSeconds;
        float fadeOutRate;
        // The hold ends at its length rather than past it.
        bool holdInclusive;
    };
    // One step of the cycle on `fade`; the effect ends once it has faded out.
    void StepFadeCycle(float& fade, const FadeCycle& cycle, float frameDelta);

    // Cell (frameX, frameY) with its top-left at (x, y), in blend `mode` with `parameter`.
    void DrawCell(BlendMode mode, int parameter) const;
    // The whole image turned and scaled about (x, y), in blend `mode` with `parameter`.
    void DrawRotatedImage(BlendMode mode, int parameter, float scale, float angle) const;
    void DrawRotatedImageAt(int centreX, int centreY, BlendMode mode, int parameter, float scale,
                            float angle) const;
    // Moves along `heading` at `pixelsPerSecond`.
    void MoveAlong(float heading, float pixelsPerSecond, float frameDelta);
    // Adds the frame to `timer`; once it is above `limit` (or at it, when `inclusive`),
    // restarts it and reports true.
    bool TimerPassed(float frameDelta, float limit, bool inclusive = false);
    // Raises `value` by `rate` per second up to `target`; true once it is there.
    static bool FadeUp(float& value, float rate, float target, float frameDelta);
    // Lowers `value` by `rate` per second down to 0; true once it is there.
    static bool FadeDown(float& value, float rate, float frameDelta);
};
