#include "boss/extra1/CBossCF1.h"
#include "boss/extra1/CBossCF3.h"
#include "boss/extra2/CBoss6.h"
#include "boss/extra2/CBossCF4.h"
#include "boss/stage1/CBoss1.h"
#include "boss/stage2/CBoss2.h"
#include "boss/stage3/CBoss3.h"
#include "boss/stage4/CBoss4.h"
#include "boss/stage5/CBoss5.h"
#include "play/CShooting.h"
#include "play/background/BackgroundState.h"

namespace {
using BossCreator = void (*)(CShooting& play, int x, int y);

constexpr int kFirstBackgroundChangePhase = 1;

// The third boss rides in on the floor: its entry only asks the background
// sequence to bring it, which creates it two tiles later.
void RequestStage3Boss(CShooting& play, int, int) {
    play.background->phase = kFirstBackgroundChangePhase;
}

// A boss of the stage's own sheet at the stage point, its table row by the game mode.
template <class Boss>
void Create(CShooting& play, int x, int y) {
    play.PlaceBoss(new Boss(&play, x, y, play.gameMode));
}

// Indexed by boss number - 1. The boss classes join as they are built; an
// empty entry creates nothing.
constexpr BossCreator kCreators[CShooting::kBossCreators] = {
    Create<CBoss1>, Create<CBoss2>,   RequestStage3Boss, Create<CBoss4>, Create<CBoss5>,
    Create<CBoss6>, Create<CBossCF1>, Create<CBossCF3>,  nullptr,        Create<CBossCF4>,
};
}  // namespace

void CShooting::CreateBoss(int index, int x, int y) {
    if (index < 0 || index >= kBossCreators || kCreators[index] == nullptr) {
        return;
    }
    kCreators[index](*this, x, y);
}

void CShooting::CreateFloorBoss(int x, int y, float speed) {
    auto* floorBoss = new CBoss3(this, x, y, gameMode);
    floorBoss->speed = static_cast<int>(speed);
    PlaceBoss(floorBoss);
}
