// The player's ship: movement inside the play field, power and shot levels,
// lives, the hit with its short death-bomb window and the blinking after it.
// The four ships derive from it; the play scene owns exactly one.
#pragma once

#include <memory>

#include "enemy/HitRect.h"

class CShooting;
class CShotServant;

class CJiki {
  public:
    enum Pose { PoseIdle = 0, PoseShooting = 1, PoseBombing = 2, PoseHit = 3 };
    enum Bank { BankStraight = 0, BankRight = 1, BankLeft = 2 };
    enum DeathState { Alive = 0, HitPending = 1, FinalSequence = 2, FinalDone = 3 };
    // What TakeItem reports to the pick-up step.
    enum TakeResult { TakeNothing = -1, TakeLevelUp = 0, TakeExtraLife = 2 };

    static constexpr int kCellSize = 64;
    static constexpr int kCentreOffset = 33;
    static constexpr int kMaxPower = 128;
    static constexpr int kMaxItemChain = 43;
    static constexpr int kPowerLostPerLife = 16;
    static constexpr int kStartX = 190;
    static constexpr int kStartY = 340;
    // Where the ship waits when the next stage begins.
    static constexpr int kNextStageX = 200;
    static constexpr int kNextStageY = 340;
    // Where the ship's cell may go.
    static constexpr float kShipAreaLeft = 45.0f;
    static constexpr float kShipAreaRight = 403.0f;
    static constexpr float kShipAreaTop = 46.0f;
    static constexpr float kShipAreaBottom = 435.0f;
    // The speed divisor while the slow key is held.
    static constexpr int kSlowDivisor = 2;

    // Builds a ship of `shipType`; the option units come from the ship class.
    CJiki(CShooting* owner, int shipType);
    virtual ~CJiki();
    CJiki(const CJiki&) = delete;
    CJiki& operator=(const CJiki&) = delete;

    void Setup(int sheet, int cellWidth, int cellHeight, int left, int top, HitRect box,
               int startLives, int offsetX, int offsetY);

    // Places the ship's top-left (and its options beside it).
    virtual void SetPosition(int left, int top);
    // Blink sequence, options following, animation.
    virtual void Update(float frameDelta);
    // Moves by the held directions and clamps to the play field; divisor 2 is slow.
    virtual void Move(float frameDelta, bool left, bool right, bool up, bool down, int divisor);
    // The options, then the ship; nothing while invisible.
    virtual void Draw();
    // Power lost with a life.
    virtual void LosePower();
    // The main-shot volley of the current power level.
    virtual void Fire(float frameDelta);
    // The option shots of the current option level; only the ship's own row fires.
    virtual void FireOptions(int row, float frameDelta);
    // Adds power points and recomputes both levels.
    virtual void AddPower(int n);

    // A continue: fresh lives, no power, the respawn blink.
    void Restart(int newLives);
    // A bullet or a body touched the hit box: starts the death-bomb window.
    void Hit();
    // Runs the death-bomb window and the final-boss revival, once a frame.
    void UpdateDeath(float frameDelta, bool bombPressed);
    // Applies a picked-up item of `kind`; see TakeResult.
    int TakeItem(int kind);
    void AddLife();

    int CentreX() const { return static_cast<int>(x + static_cast<float>(centreOffsetX)); }
    int CentreY() const { return static_cast<int>(y + static_cast<float>(centreOffsetY)); }
    // Blinking, hit or bombing: no collision may hurt the ship.
    bool Invulnerable() const { return blinkStep != 0 || bombing; }

    CShooting* owner;
    int shipType;
    int image = -1;
    int width = kCellSize;
    int height = kCellSize;
    HitRect hitRect{30, 30, 35, 35};
    float x = 0.0f;
    float y = 0.0f;
    int centreOffsetX = kCentreOffset;
    int centreOffsetY = kCentreOffset;
    int speed = 200;
    int baseSpeed = 200;
    float diagonalFactor;
    bool controllable = true;
    int speedDivisor = 1;
    int lives = 0;
    int alpha = 255;
    int blinkStep = 0;
    float blinkTimer = 0.0f;
    int powerLevel = 0;
    int optionLevel = 0;
    int power = 0;
    int itemChain = 0;
    bool bombing = false;
    int speedDivisorOverride = 0;
    int animFrame = 0;
    int bankColumn = BankStraight;
    int poseRow = PoseIdle;
    float animTimer = 0.0f;
    int deathFrames = 0;
    int deathBombWindow = 0;
    int deathBombsUsed = 0;
    int deathState = Alive;
    int maxBombs = 5;
    float finalTimer = 0.0f;
    int finalCount = 0;
    int itemLine = 160;

    std::unique_ptr<CShotServant> rightOption;
    std::unique_ptr<CShotServant> leftOption;

  protected:
    // The options keep beside the ship; CJikiNormal's also track its movement.
    virtual void MoveOptions(float frameDelta);
    // The points a lost life costs; the chain ends with them.
    void DropPowerPoints();
    // Sets both levels from the power table.
    void LevelsFromPower();
    template <class Visit>
    void ForEachOption(Visit visit) {
        for (CShotServant* option : {rightOption.get(), leftOption.get()}) {
            if (option != nullptr) {
                visit(*option);
            }
        }
    }
    // One step of the blink sequence; false when the sequence has just ended.
    bool StepBlink(float frameDelta);

  private:
    void LoseLife();
};
