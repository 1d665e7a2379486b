// The stage-3 boss: it rides in on the floor, standing on a wide platform
// that hurts the player anywhere, and cannot be damaged until two waves of
// turrets on the platform have been destroyed. Then it cycles three attacks
// until it falls: sweeps and laser columns, rotating rings with fire from
// the platform's four turret points, laser curtains. No spell cards. Four
// lights orbit it. Hard (row 1) runs the same phases with more layers.
//
// The attacks are written in Boss3Attacks.cpp beside this file.
#pragma once

#include <array>

#include "boss/CBoss.h"

class CEffect;
namespace boss3 {
struct Layered;
}

class CBoss3 : public CBoss {
  public:
    enum PhaseColumn {
        Entry = 0,
        FirstWave = 1,
        SecondWave = 2,
        Opening = 3,
        Sweeps = 4,
        Rings = 5,
        Curtains = 6,
        Columns = 10,
    };
    enum CastingPose { PoseCasting = 3 };
    static constexpr int kRows = 2;
    static constexpr int kTurrets = 2;
    // Where the floor brings it: 30 px higher than it asks.
    static constexpr int kLift = 30;

    // (left, top) as the floor asks; `row` the game mode.
    CBoss3(CShooting* owner, int left, int top, int row);

    // The dialogue's cue leaves it invincible: the turrets decide.
    void MakeVulnerable() override {}
    // Its frame 16 px up, the four turret sprites of the platform, the lights.
    void Draw() override;
    // The frame and the turret sprites step together.
    void Animate(float frameDelta) override;

    // A turret of slot `slot` has gone; each reports once.
    void TurretLost(int slot);

    ObjectRef<CEffect> platform;
    int turretImage;
    int turretFrame = 0;
    std::array<ObjectRef<CEnemy>, kTurrets> escorts;
    int escortsLeft = 0;
    int volley = 0;
    float baseAngle = 0.0f;

  private:
    void EntryPhase(float frameDelta);
    void FirstWavePhase(float frameDelta);
    void SecondWavePhase(float frameDelta);
    void OpeningPhase(float frameDelta);
    void SweepsPhase(float frameDelta);
    void RingsPhase(float frameDelta);
    void CurtainsPhase(float frameDelta);

    // Wave `style`: two turrets at their spots with their drops.
    void SpawnWave(int style);
    // A pair of lights running along the platform every 0.3 s on subTimer; true after the third.
    bool LightPlatform(float frameDelta);
    // Where the platform's turrets fire from: 0..3, then the body point.
    struct Point {
        int x;
        int y;
    };
    Point FirePoint(int n) const;
    Point BodyPoint() const;
    float AimFrom(Point from) const;

    // Two shots a layer from the body point at centre +- volley * pi/18.
    void FireCrossingStreams(float centre, const boss3::Layered& layers);
    // `shots` from the body point, each within about 89 degrees of the player at its own speed.
    void FireAimedSpray(int shots, int baseSpeed, int speedSpread);
    // A laser column over the player.
    void LaserAtPlayer();

    // Both rows run these; they differ only in their numbers.
    static const PhaseOp kPhaseCells[Columns];
};
