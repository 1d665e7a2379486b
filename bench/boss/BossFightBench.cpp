// One frame of a boss fight at its densest, on Hard: the ship firing at full
// power under the boss, the boss held in its densest attack (started afresh
// whenever it ends) with the bullets it leaves on the field. The whole frame
// (update, collision, draw to the discarding draw log), in microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "boss/CBoss.h"
#include "boss/stage4/CBoss4.h"
#include "boss/stage5/CBoss5.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/BenchPlayScene.h"
#include "support/QuietGameFolder.h"

namespace {
// Until the held attack's bullets fill the field.
constexpr int kWarmUpFrames = 900;
constexpr float kShipX = 190.0f;
constexpr float kShipY = 380.0f;
constexpr int kSpareLives = 9;

// Which boss, and the attack it is held in.
struct Fight {
    int bossIndex;
    int attack;
    // The boss's selector while it fights (the second boss's life stages), or -1.
    int selector;
};

// Holds the boss in `fight.attack`: its life stays full, and a finished attack starts again.
void Hold(CShooting& play, const Fight& fight, CBoss& boss) {
    boss.life = boss.maxLife;
    // Held straight in the attack, it skips the entrance that would have made it so.
    boss.invincible = false;
    boss.alpha = 255;
    if (boss.phase != fight.attack) {
        boss.phase = fight.attack;
        boss.subState = 0;
        boss.subTimer = 0.0f;
    }
    if (auto* boss4 = dynamic_cast<CBoss4*>(&boss); boss4 != nullptr && boss4->escortsLeft == 0) {
        boss4->SpawnEscorts();
    }
    if (auto* boss5 = dynamic_cast<CBoss5*>(&boss); boss5 != nullptr && fight.selector >= 0) {
        boss5->selectorIndex = fight.selector;
    }
    play.player->lives = kSpareLives;
}

void BossFight(benchmark::State& state, const Fight& fight) {
    QuietGameFolder folder("zentari-boss-bench", {"BITMAP"});
    BenchPlayScene game(folder.Path(), false);
    if (!game.Enter(state, CShooting::ModeSecond, 0)) {
        return;
    }
    CShooting& play = game.Play();
    play.player->AddPower(CJiki::kMaxPower);
    play.player->x = kShipX;
    play.player->y = kShipY;
    // The bomb's immunity without a bomb: the ship takes no hits and keeps its place.
    play.player->bombing = true;
    play.CreateBoss(fight.bossIndex, 192, 0);
    auto* boss = dynamic_cast<CBoss*>(play.boss);
    if (boss == nullptr) {
        state.SkipWithError("no boss");
        return;
    }
    FrameInput firing;
    firing.keysHeld.push_back(key::Z);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        Hold(play, fight, *boss);
        game.session.Step(firing);
    }
    long bullets = 0;
    for (auto _ : state) {
        Hold(play, fight, *boss);
        game.session.Step(firing);
        bullets += play.enemyShots.Count() + play.signalShots.Count();
    }
    state.counters["bullets"] =
        static_cast<double>(bullets) / static_cast<double>(std::max<long>(1, state.iterations()));
    game.session.Shutdown();
}

void BM_BossFight(benchmark::State& state) {
    const Fight fight{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                      static_cast<int>(state.range(2))};
    BossFight(state, fight);
}

// The densest attack of each boss on Hard: the fourth's spiral stream and the fifth's final
// spiral (the other attacks leave fewer bullets on the field).
BENCHMARK(BM_BossFight)
    ->ArgNames({"boss", "attack", "selector"})
    ->Args({3, CBoss4::SpiralStream, -1})
    ->Args({4, CBoss5::FinalSpiral, CBoss5::kFinalSelector})
    ->Unit(benchmark::kMicrosecond);
}  // namespace
