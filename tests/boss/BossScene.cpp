/*
 * Enter writes the script and dialogue files first, then starts the play scene that reads them,
 * and parks the player with spare lives. Tests then step frames, and ShootBoss lays a motionless
 * shot on the boss for the next frame's collision. CardBoss picks its phase function by column.
 * Each function flies to its declaration point, and only the first one then watches the life and
 * moves on.
 */
#include "boss/BossScene.h"

#include <string>

#include "player/CJiki.h"

namespace bosstest {
namespace {
constexpr int kSpareLives = 9;
constexpr float kParkX = 40.0f;
constexpr float kParkY = 400.0f;

constexpr int kFrame = 64;
constexpr HitRect kBody{22, 22, 42, 42};
constexpr int kAnimationCells = 3;
constexpr int kStartX = 168;
constexpr int kStartY = 100;
constexpr int kFlightSpeed = 200;
}  // namespace

ParkedShot::ParkedShot(CShooting* sceneOwner, int centreX, int centreY, int shotDamage)
    : CJikiShot(sceneOwner, -1, 8, 8, centreX, centreY, {-4, -4, 4, 4}) {
    damage = shotDamage;
}

// One row indexed by the phase number, so the order must match FirstCard and SecondCard.
const CBoss::PhaseOp CardBoss::kCells[Columns] = {
    Phase(&CardBoss::FirstCardPhase),
    Phase(&CardBoss::SecondCardPhase),
};

CardBoss::CardBoss(CShooting* sceneOwner, int cardBonus)
    : CBoss(sceneOwner, -1,
            {kFrame,
             kFrame,
             kBody,
             kLife,
             kKillScore,
             FirstCard,
             kAnimationCells,
             {kCells, 1, Columns}},
            kStartX, kStartY, 0),
      bonus(cardBonus) {
    // Makes the first phase fly before anything else: from (168, 100) to (200, 60) is about 51 px,
    // at 6.25 px a frame.
    subState = FlyingToDeclaration;
    speed = kFlightSpeed;
}

void CardBoss::FirstCardPhase(float frameDelta) {
    if (subState == FlyingToDeclaration) {
        FlyToDeclaration(frameDelta, 200, 60, 0, bonus);
        return;
    }
    // Exactly half, 500000, does not change the phase; 499999 does. The return above keeps this
    // from being tested during the flight.
    if (life < kHalfLife) {
        ChangePhase({false, false, true, 0, 40});
    }
}

void CardBoss::SecondCardPhase(float frameDelta) {
    // The phase change puts subState back to the flight, which starts this branch; after the
    // declaration the boss just stands.
    if (subState == FlyingToDeclaration) {
        FlyToDeclaration(frameDelta, 160, 80, 1, bonus);
    }
}

BossScene::BossScene() : PlaySceneTest(kFrameMs) {}

void BossScene::Enter(int mode, const std::string& stageScript, const std::string& dialogue) {
    WriteOpeningStages(stageScript);
    WriteStageDialogues(dialogue);
    // A failed entry returns here, before ParkPlayer touches the ship, but the calling test itself
    // runs on.
    ASSERT_NO_FATAL_FAILURE(EnterPlay({.mode = mode, .deltaMs = kFrameMs}));
    ParkPlayer();
}

void BossScene::WriteTwentyCardNames() {
    std::string names;
    for (int i = 0; i < 20; ++i) {
        names += "Card " + std::to_string(i) + "\nBoss\nline one\nline two\n";
    }
    folder.WriteScrambled("TEXTDATA/SpellName.dat", names);
}

bool BossScene::TalkThrough() {
    AdvanceUntilStopped();
    return Play().talking == 0;
}

void BossScene::ShootBoss(int damage) {
    ASSERT_NE(Play().boss, nullptr);
    Play().playerShots.Append(
        new ParkedShot(&Play(), Play().boss->CentreX(), Play().boss->CentreY(), damage));
}

void BossScene::ParkPlayer() {
    Ship().lives = kSpareLives;
    PlacePlayer(kParkX, kParkY);
}

void BossScene::MakePlayerImmune() {
    Play().player->bombing = true;
}

CBoss* BossScene::Boss() {
    // Null also when the slot holds an enemy that is not a CBoss.
    return dynamic_cast<CBoss*>(Play().boss);
}

}  // namespace bosstest
