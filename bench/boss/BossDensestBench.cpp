// The densest moments of the stage-2 to stage-5 bosses on Hard: the boss is
// put straight into its thickest attack and held there, play runs up to where
// the field is fullest, and the frames there are timed: the whole frame
// (update, collision, drawing to the discarding draw log) and its drawing
// alone, so that update and collision are their difference. The time column
// is that of the timed frames of one iteration; the counters are per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "boss/CBoss.h"
#include "boss/stage2/CBoss2.h"
#include "boss/stage3/CBoss3.h"
#include "boss/stage4/CBoss4.h"
#include "boss/stage5/CBoss5.h"
#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/CJikiShot.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "support/BenchPlayScene.h"
#include "support/QuietGameFolder.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kSpareLives = 9;
constexpr int kBossX = 192;
constexpr int kFirstStage = 2;
constexpr int kLastStage = 5;

// Where a boss's densest moment lies: the attack it is held in, how far in the
// field is fullest, and where the ship waits meanwhile.
struct DenseMoment {
    CEnemy* (*make)(CShooting& play);
    int attack;
    // The boss's selector while it fights (the fifth boss's life stages), or -1.
    int selector;
    int warmUpFrames;
    int timedFrames;
    int shipX;
    int shipY;
    bool fullPower;
};

template <int bossIndex>
CEnemy* MakeBoss(CShooting& play) {
    play.CreateBoss(bossIndex, kBossX, 0);
    return play.boss;
}

CEnemy* MakeBoss3(CShooting& play) {
    auto* floorBoss = new CBoss3(&play, 176, -416, play.gameMode);
    // Standing where the floor leaves it, past its turrets.
    floorBoss->y = 71.0f;
    play.PlaceBoss(floorBoss);
    return floorBoss;
}

// Indexed by stage - 2. The second and third bosses' moments come early in their attack, the
// ship waiting in a bottom corner out of most of the fire. The fourth's spiral stream and the
// fifth's final spiral fill the field only after some fifteen seconds and then swell and thin
// as they turn, so twenty seconds of them are timed, the ship firing at full power under the boss.
constexpr DenseMoment kMoments[] = {
    // The cross dash's seeds bursting together, four seconds in: some 180 bullets.
    {MakeBoss<1>, CBoss2::CrossDash, -1, 220, 30, 45, 400, false},
    // The first rotating rings well under way: some 150 bullets.
    {MakeBoss3, CBoss3::Rings, -1, 140, 45, 45, 400, false},
    // The spiral stream and the final spiral: some 135 and 128 bullets.
    {MakeBoss<3>, CBoss4::SpiralStream, -1, 900, 1200, 190, 380, true},
    {MakeBoss<4>, CBoss5::FinalSpiral, CBoss5::kFinalSelector, 900, 1200, 190, 380, true},
};
static_assert(std::size(kMoments) == kLastStage - kFirstStage + 1);

void EmptyField(CShooting& play) {
    play.DeleteBoss();
    play.playerShots.Clear();
    play.enemyShots.Clear();
    play.signalShots.Clear();
    play.effects.Clear();
    play.backEffects.Clear();
    play.frontEffects.Clear();
    play.bulletEffects.Clear();
    play.items.Clear();
    play.enemies.Clear();
}

// The ship stays where it waits to be hit, so the bullets' collision with it
// is timed too; a hit is forgotten at once.
void ParkShip(CShooting& play, const DenseMoment& moment) {
    CJiki& ship = *play.player;
    ship.lives = kSpareLives;
    ship.deathState = CJiki::Alive;
    ship.blinkStep = 0;
    ship.controllable = true;
    ship.SetPosition(moment.shipX, moment.shipY);
}

// Holds the boss in its attack: its life stays full, and a finished attack starts again.
void Hold(const DenseMoment& moment, CBoss& boss) {
    boss.life = boss.maxLife;
    // Held straight in the attack, it skips the entrance that would have made it so.
    boss.invincible = false;
    boss.alpha = 255;
    if (boss.phase != moment.attack) {
        boss.phase = moment.attack;
        boss.subState = 0;
        boss.subTimer = 0.0f;
    }
    if (auto* boss4 = dynamic_cast<CBoss4*>(&boss); boss4 != nullptr && boss4->escortsLeft == 0) {
        boss4->SpawnEscorts();
    }
    if (auto* boss5 = dynamic_cast<CBoss5*>(&boss); boss5 != nullptr && moment.selector >= 0) {
        boss5->selectorIndex = moment.selector;
    }
}

// One frame of play with the boss held and the ship parked.
void HeldStep(BenchPlayScene& game, const FrameInput& firing, const DenseMoment& moment,
              CBoss& boss) {
    Hold(moment, boss);
    ParkShip(game.Play(), moment);
    game.session.Step(firing);
}

void BM_BossDensest(benchmark::State& state) {
    const DenseMoment& moment = kMoments[state.range(0) - kFirstStage];
    QuietGameFolder folder("zentari-boss-bench", {"BITMAP"});
    BenchPlayScene game(folder.Path(), false);
    if (!game.Enter(state, CShooting::ModeSecond, 0)) {
        return;
    }
    CShooting& play = game.Play();
    if (moment.fullPower) {
        play.player->AddPower(CJiki::kMaxPower);
    }
    FrameInput firing;
    firing.keysHeld.push_back(key::Z);
    double frameSeconds = 0.0;
    double drawSeconds = 0.0;
    long bullets = 0;
    long frames = 0;
    for (auto _ : state) {
        EmptyField(play);
        auto* fighting = dynamic_cast<CBoss*>(moment.make(play));
        if (fighting == nullptr) {
            state.SkipWithError("no boss");
            break;
        }
        fighting->lifeBarShown = 1;
        for (int frame = 0; frame < moment.warmUpFrames; ++frame) {
            HeldStep(game, firing, moment, *fighting);
        }
        const Clock::time_point start = Clock::now();
        double drawn = 0.0;
        for (int frame = 0; frame < moment.timedFrames; ++frame) {
            HeldStep(game, firing, moment, *fighting);
            const Clock::time_point drawStart = Clock::now();
            play.Draw();
            drawn += std::chrono::duration<double>(Clock::now() - drawStart).count();
            bullets += play.enemyShots.Count() + play.signalShots.Count();
        }
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // The extra draw is timed on its own and left out of the frame.
        frameSeconds += elapsed - drawn;
        drawSeconds += drawn;
        frames += moment.timedFrames;
        state.SetIterationTime(elapsed - drawn);
    }
    const double perFrame = 1.0 / static_cast<double>(std::max<long>(1, frames));
    state.counters["frame_us"] = frameSeconds * perFrame * 1e6;
    state.counters["draw_us"] = drawSeconds * perFrame * 1e6;
    state.counters["update_collide_us"] = (frameSeconds - drawSeconds) * perFrame * 1e6;
    state.counters["bullets"] = static_cast<double>(bullets) * perFrame;
    game.session.Shutdown();
}

// Each iteration plays the boss up to its moment afresh; a few are enough.
constexpr int kIterations = 20;
BENCHMARK(BM_BossDensest)
    ->ArgName("stage")
    ->DenseRange(kFirstStage, kLastStage)
    ->UseManualTime()
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
}  // namespace
