// The densest moments of the stage-2 and stage-3 bosses on Hard: the boss is
// put at the start of its thickest attack, play runs up to where the field
// is fullest, and the frames there are timed: the whole frame (update,
// collision, drawing to the discarding draw log) and its drawing alone, so
// that update and collision are their difference. The time column is that
// of the timed frames of one iteration; the counters are per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "boss/stage2/CBoss2.h"
#include "boss/stage3/CBoss3.h"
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
constexpr int kParkX = 45;
constexpr int kParkY = 400;

// Where a boss's densest moment lies: the attack it starts in and how far in it is fullest.
struct DenseMoment {
    int phase;
    int subState;
    int warmUpFrames;
    int timedFrames;
};

// The cross dash's seeds bursting together, four seconds in: some 180 bullets.
constexpr DenseMoment kBoss2Moment{CBoss2::CrossDash, 0, 220, 30};
// The first rotating rings well under way: some 150 bullets.
constexpr DenseMoment kBoss3Moment{CBoss3::Rings, 0, 140, 45};

CEnemy* MakeBoss2(CShooting& play) {
    return new CBoss2(&play, 192, 0, play.gameMode);
}

CEnemy* MakeBoss3(CShooting& play) {
    auto* floorBoss = new CBoss3(&play, 176, -416, play.gameMode);
    // Standing where the floor leaves it, past its turrets.
    floorBoss->y = 71.0f;
    return floorBoss;
}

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

// The ship waits in a bottom corner, out of most of the fire, and stays there to be hit, so
// the bullets' collision with it is timed too; a hit is forgotten at once.
void ParkShip(CShooting& play) {
    CJiki& ship = *play.player;
    ship.lives = 9;
    ship.deathState = CJiki::Alive;
    ship.blinkStep = 0;
    ship.controllable = true;
    ship.SetPosition(kParkX, kParkY);
}

void BossDensest(benchmark::State& state, CEnemy* (*make)(CShooting&), const DenseMoment& moment) {
    QuietGameFolder folder("zentari-boss-bench", {"BITMAP"});
    BenchPlayScene game(folder.Path(), false);
    if (!game.Enter(state, CShooting::ModeSecond, 0)) {
        return;
    }
    CShooting& play = game.Play();
    FrameInput firing;
    firing.keysHeld.push_back(key::Z);
    double frameSeconds = 0.0;
    double drawSeconds = 0.0;
    long bullets = 0;
    long frames = 0;
    for (auto _ : state) {
        EmptyField(play);
        auto* fighting = dynamic_cast<CBoss*>(make(play));
        play.PlaceBoss(fighting);
        fighting->phase = moment.phase;
        fighting->subState = moment.subState;
        fighting->invincible = false;
        fighting->lifeBarShown = 1;
        for (int frame = 0; frame < moment.warmUpFrames; ++frame) {
            ParkShip(play);
            game.session.Step(firing);
        }
        const Clock::time_point start = Clock::now();
        double drawn = 0.0;
        for (int frame = 0; frame < moment.timedFrames; ++frame) {
            ParkShip(play);
            game.session.Step(firing);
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

void BM_Boss2DensestFrame(benchmark::State& state) {
    BossDensest(state, MakeBoss2, kBoss2Moment);
}
void BM_Boss3DensestFrame(benchmark::State& state) {
    BossDensest(state, MakeBoss3, kBoss3Moment);
}

// Each iteration plays the boss up to its moment afresh; a few are enough.
constexpr int kIterations = 20;
BENCHMARK(BM_Boss2DensestFrame)
    ->UseManualTime()
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Boss3DensestFrame)
    ->UseManualTime()
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
}  // namespace
