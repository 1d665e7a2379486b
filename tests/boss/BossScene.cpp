#include "boss/BossScene.h"

#include "app/CGame.h"
#include "platform/KeyCodes.h"
#include "player/CJiki.h"

namespace bosstest {
namespace {
constexpr int kTitleFrames = 40;
constexpr int kStartFramesLimit = 300;
constexpr int kDialogueFiles = 40;
constexpr const char* kQuietStage = "Wait 1000000\n";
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
    subState = FlyingToDeclaration;
    speed = kFlightSpeed;
}

void CardBoss::FirstCardPhase(float frameDelta) {
    if (subState == FlyingToDeclaration) {
        FlyToDeclaration(frameDelta, 200, 60, 0, bonus);
        return;
    }
    if (life < kHalfLife) {
        ChangePhase({false, false, true, 0, 40});
    }
}

void CardBoss::SecondCardPhase(float frameDelta) {
    if (subState == FlyingToDeclaration) {
        FlyToDeclaration(frameDelta, 160, 80, 1, bonus);
    }
}

BossScene::BossScene() : session(folder.Path(), headless::Options{false}) {}

void BossScene::Enter(int mode, const std::string& stageScript, const std::string& dialogue) {
    for (const char* name : {"CF_Stage1.dat", "EX_Stage1.dat", "EX_Stage2.dat"}) {
        folder.WriteScrambled(std::string("TEXTDATA/") + name, stageScript);
    }
    for (int n = 1; n <= kDialogueFiles; ++n) {
        folder.WriteScrambled("TEXTDATA/event" + std::to_string(n) + ".dat", dialogue);
    }
    ASSERT_TRUE(session.Boot());
    session.StepFrames(kTitleFrames);
    session.Game().RequestStartGame(mode, 0);
    FrameInput input;
    input.deltaMs = kFrameMs;
    for (int frames = 0; !Play().active && frames < kStartFramesLimit; ++frames) {
        session.Step(input);
    }
    ASSERT_TRUE(Play().active) << "the play scene never started";
    ParkPlayer();
}

void BossScene::Frames(int count, std::initializer_list<int> keys) {
    FrameInput input;
    input.deltaMs = kFrameMs;
    input.keysHeld.assign(keys.begin(), keys.end());
    session.StepFrames(count, input);
}

int BossScene::FramesUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
        Frames(1);
        ++frames;
    }
    return frames;
}

bool BossScene::TalkThrough() {
    for (int frames = 0; Play().talking != 0 && frames < 400; ++frames) {
        if (frames % 3 == 0) {
            Frames(1, {key::Z});
        } else {
            Frames(1);
        }
    }
    return Play().talking == 0;
}

void BossScene::ShootBoss(int damage) {
    ASSERT_NE(Play().boss, nullptr);
    Play().playerShots.Append(
        new ParkedShot(&Play(), Play().boss->CentreX(), Play().boss->CentreY(), damage));
}

void BossScene::ParkPlayer() {
    Play().player->lives = kSpareLives;
    Play().player->x = kParkX;
    Play().player->y = kParkY;
}

void BossScene::MakePlayerImmune() {
    Play().player->bombing = true;
}

CBoss* BossScene::Boss() {
    return dynamic_cast<CBoss*>(Play().boss);
}

}  // namespace bosstest
