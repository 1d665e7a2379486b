// Base of every enemy: the ordinary kinds, the sub-bosses, the bosses and
// their escorts. (x, y) is the top-left of the sprite cell.
//
// An enemy can vanish at any moment (killed, flown off, cleared by a boss),
// so an object that wants to remember one keeps a Ref(), never a bare
// CEnemy*: the reference reads null from the moment the enemy leaves its
// list or the boss slot, and stays safe to read after it is deleted.
#pragma once

#include "enemy/HitRect.h"
#include "play/ObjectList.h"
#include "play/ObjectRef.h"

class CShooting;

class CEnemy : public ListLinks<CEnemy>, public Referable<CEnemy> {
  public:
    // Ordinary kinds pass a shot margin of 5, bosses 15.
    static constexpr int kEnemyShotMargin = 5;
    static constexpr int kBossShotMargin = 15;
    enum Pose { PoseStill = 0, PoseRight = 1, PoseLeft = 2 };
    static constexpr float kHitFlashSeconds = 0.05f;

    CEnemy(CShooting* owner, int image, int frameWidth, int frameHeight, int x, int y,
           HitRect bodyRect, int shotMargin, int dropKind, int patternRow);
    virtual ~CEnemy() = default;
    CEnemy(const CEnemy&) = delete;
    CEnemy& operator=(const CEnemy&) = delete;

    // Moves, fires and animates once a frame; ordinary kinds end with Animate.
    virtual void Update(float frameDelta) = 0;
    // Re-places an escort about its leader's centre (placeX, placeY), after the leader moved.
    virtual void Place(float frameDelta, int placeX, int placeY) {}
    // Draws cell (animFrame, frameY) at the top-left.
    virtual void Draw();
    // Takes n hit points; life never goes below 0.
    virtual void Damage(int n);
    virtual void MakeVulnerable() { invincible = false; }
    // An escort's command from its leader, and the turn of its orbit.
    virtual void SetMode(int mode) {}
    virtual void Reverse() {}
    // Called before a boss leaves its slot: the escorts it commands go with it.
    virtual void DismissEscorts() {}
    // Parting shots of a kill by a player shot in the second mode: two aimed bullets.
    virtual void OnKilled();
    // True once the enemy has left its removal box.
    virtual bool IsGone();
    // Three-cell animation, a step every 0.15 s.
    virtual void Animate(float frameDelta);

    // ---- movement, aim, timers and volleys of every enemy (enemy/EnemyMovement.cpp) ----
    // Along `angle` at the enemy's own speed, or at `pixelsPerSecond`.
    void MoveAlong(float angle, float frameDelta);
    void MoveAlong(float angle, float pixelsPerSecond, float frameDelta);
    // Heading from the centre to the player, taken when a volley fires.
    float Aim() const;
    // Adds the frame to `timer`; once it reaches `period` restarts it and reports true.
    static bool Every(float& timer, float period, float frameDelta);
    // The same, but only once `timer` is past `period`: the waits that must run longer than it.
    static bool EveryPast(float& timer, float period, float frameDelta);
    // Speed of layer `i` of a layered volley: the game mode adds layers and speed.
    int LayerSpeed(int k, int b, int s, int i) const { return k * patternRow + b - s * i; }
    // One bullet per layer 0..patternRow; `fire` takes the layer's speed.
    template <class Fire>
    void Layers(int k, int b, int s, Fire&& fire) const {
        for (int i = 0; i <= patternRow; ++i) {
            fire(LayerSpeed(k, b, s, i));
        }
    }
    // The bosses' and sub-bosses' steps toward a target, and their pause.
    // One step toward (targetX, targetY); true once closer than 8 px, with the pose still.
    bool MoveToTarget(float frameDelta);
    // One step toward (px, py), posed the way it goes; arrives as MoveToTarget.
    bool MoveToPoint(float frameDelta, int px, int py);
    // A new target, posed toward it.
    void SetTarget(int tx, int ty);
    // A target on a 20-px grid: x0 + (r mod nx) * 20, y0 + (r mod ny) * 20 with signed remainders.
    void SetRandomTarget(int nx, int ny, int x0, int y0);
    // A step of `step` px toward the player's side (away from a near edge), on a row about y0.
    void SetWanderTarget(int step, int ny, int y0);
    // Stands still and invincible for `length` s; then `invincible` = afterInvincible.
    void Pause(float length, bool afterInvincible);
    void TickPause(float frameDelta);

    // Centre of the sprite cell, with integer halves.
    int CentreX() const { return static_cast<int>(x) + frameWidth / 2; }
    int CentreY() const { return static_cast<int>(y) + frameHeight / 2; }
    // Restarts the short flash of an enemy that survived a hit.
    void StartHitFlash();
    void TickHitFlash(float frameDelta) { flashTimer -= frameDelta; }
    ObjectRef<CEnemy> Ref() { return ObjectRef<CEnemy>(this); }

    CShooting* owner;
    int image;
    int frameWidth;
    int frameHeight;
    int frameX = 0;
    int frameY = 0;
    int alpha = 255;
    HitRect bodyRect;
    HitRect shotRect;
    float x;
    float y;
    int speed = 100;
    int life = 1;
    int maxLife = 1;
    float timerA;
    float timerB;
    float timerC;
    int killScore = 100;
    int dropCount = 1;
    int dropKind;
    bool invincible = false;
    int explosionKind = 1;
    int patternRow;
    int targetX;
    int targetY;
    int subState = 0;
    float subTimer = 0.0f;
    int animFrame = 0;
    int poseRow = PoseStill;
    float animTimer = 0.0f;
    int pauseActive = 0;
    float pauseElapsed = 0.0f;
    float pauseLength = 0.0f;
    bool invincibleAfterPause = false;
    bool bombProof = false;
    int lifeBarShown = 0;
    // Seconds of hit flash left; drawn brighter meanwhile.
    float flashTimer = 0.0f;

  protected:
    // Sheet cell (animFrame, row) at the top-left, with the hit flash over it.
    void DrawSheetCell(int row) const;
    // Cell (column, row) at (left, top) in the blending already set, then the hit flash over it,
    // which leaves additive blending on.
    void DrawFlashingCell(int column, int row, int left, int top) const;
    // The same with a cell of its own size.
    void DrawFlashingCell(int column, int row, int left, int top, int cellWidth,
                          int cellHeight) const;

  private:
    // The step shared by MoveToTarget and MoveToPoint; true on arrival.
    bool StepToward(float tx, float ty, float frameDelta);
};
