// One play frame with the ship in the field, a few enemies, the ship firing
// and 1,000 / 10,000 / 50,000 enemy bullets of mixed straight kinds:
// the whole frame (move, collide, draw) to the discarding draw log and to
// the software renderer, the drawing alone, and the collision steps alone.
// Beside them, the bullets' own part of a frame (every bullet moved, then the
// collision steps) for 10,000 straight bullets and for 10,000 of the kinds
// that run a state machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "app/CDxApp.h"
#include "enemy/CEnemy.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "services/ImageTable.h"
#include "support/BenchPlayScene.h"
#include "support/QuietGameFolder.h"

namespace {
constexpr int kEnemies = 8;
constexpr int kStraightKinds = 5;
constexpr int kEnemySprite = 24;
constexpr int kEnemyLife = 1000000000;

// A target for the ship's shots that never fires, so the bullet count stays as set.
class TargetEnemy : public CEnemy {
  public:
    TargetEnemy(CShooting* scene, int left, int top)
        : CEnemy(scene, scene->images->Get(kEnemySprite), 32, 32, left, top,
                 HitRect{11, 11, 21, 21}, kEnemyShotMargin, 0, 0) {
        life = kEnemyLife;
    }
    void Update(float frameDelta) override { Animate(frameDelta); }
};

void FillBullets(CShooting& play, int count) {
    for (int i = 0; i < count; ++i) {
        // Spread over the upper field, clear of the ship; still, so the count holds while timing.
        const int x = 72 + (i * 7) % 304;
        const int y = 64 + (i * 13) % 230;
        const float angle = static_cast<float>(i % 628) * 0.01f;
        switch (i % kStraightKinds) {
            case 0:
                play.CreateEnemyShot(x, y, 0, angle, i % 8);
                break;
            case 1:
                play.CreateMiddleShot(x, y, 0, angle, i % 8);
                break;
            case 2:
                play.CreateChipShot(x, y, 0, angle, i % 8);
                break;
            case 3:
                play.CreateStarShot(x, y, 0, angle, i % 8);
                break;
            default:
                play.CreateAccelShot(x, y, 0, angle, 0, i % 8);
                break;
        }
    }
}

// Mixed kinds that run a state machine, in a steady mix: rings that circle
// on (ten in fifty makers, four spheres each), bouncing bullets, chains laid
// by wandering heads, homing bullets, ice shards that stop and go on, mines,
// spirals closing in and swinging out, splash balls, and about ten lasers
// laying their hit columns. Kinds that leave are made again between frames.
int Bullets(CShooting& play) {
    return play.enemyShots.Count() + play.signalShots.Count();
}

void FillStateMachineBullets(CShooting& play, int count) {
    constexpr int kKinds = 50;
    constexpr int kBounces = 1000000;
    // As many lasers as a boss fires at once, each laying 35 hit objects every 0.1 s.
    constexpr int kLaserEvery = 1000;
    for (int i = Bullets(play); Bullets(play) < count; ++i) {
        const int x = 90 + (i * 7) % 268;
        const int y = 90 + (i * 13) % 180;
        const float angle = static_cast<float>(i % 628) * 0.01f;
        const int kind = i % kKinds;
        if (i % kLaserEvery == 0) {
            // Away from the ship, whose column the beam would cross.
            play.CreateLaserTimed(80 + i % 40, 64, 0.0f, 1.0e9f, 300);
        } else if (kind < 6) {
            play.CreateNarrowSpiralShot(x, y, 200.0f, angle, i % 2 == 0 ? 1 : -1);
        } else if (kind < 9) {
            play.CreateSplashBall(x, y, 0, angle, 300, 2);
        } else if (kind < 19) {
            play.CreateReflectShot(x, y, 150, angle, kBounces, i % 8);
        } else if (kind < 23) {
            play.CreateChipReflectShot(x, y, 150, angle, kBounces, i % 8);
        } else if (kind < 25) {
            play.CreateChainHead(x, y, 120, angle, 0, 0);
        } else if (kind < 30) {
            play.CreateGuidedBullet(x, y, 100, angle, i % 8);
        } else if (kind < 36) {
            play.CreateIceStopShot(x, y, 150, 200, angle, 0, 300);
        } else if (kind < 40) {
            play.CreateStopShot(x, y, 200, 20, angle, 1.0e9f, 0, i % 8);
        } else {
            switch (i % 4) {
                case 0:
                    play.CreateRotRing1(x, y, 0, 0, 20, 0, 2);
                    break;
                case 1:
                    play.CreateRotRing2(x, y, 0, 0, 20, 0, 2);
                    break;
                case 2:
                    play.CreateRotRing3(x, y, 0, 0, 25, 0, 2);
                    break;
                default:
                    play.CreateRotRing4(x, y, 0, 0, 25, 0, 2);
                    break;
            }
        }
    }
}

enum class Measure { Frame, DrawOnly, CollisionsOnly };

void CombatFrame(benchmark::State& state, bool renderPixels, Measure measure) {
    QuietGameFolder folder("zentari-combat-bench", {"BITMAP", "WAVDATA", "MSCDATA"});
    BenchPlayScene game(folder.Path(), renderPixels);
    if (!game.Enter(state, CShooting::ModeFirst, 1)) {
        return;
    }
    CShooting& play = game.Play();
    for (int i = 0; i < kEnemies; ++i) {
        play.enemies.Append(new TargetEnemy(&play, 80 + 36 * i, 100));
    }
    const int count = static_cast<int>(state.range(0));
    FillBullets(play, count);
    FrameInput firing;
    firing.keysHeld.push_back(key::Z);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        switch (measure) {
            case Measure::Frame:
                game.session.Step(firing);
                break;
            case Measure::DrawOnly:
                play.Draw();
                break;
            case Measure::CollisionsOnly:
                play.RunCollisions();
                break;
        }
    }
    const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
    state.counters["bullets"] = static_cast<double>(play.enemyShots.Count());
    state.counters["ns_per_bullet"] =
        spent.count() / (static_cast<double>(state.iterations()) * static_cast<double>(count));
    game.session.Shutdown();
}

void BM_CombatFrameDiscardingLog(benchmark::State& state) {
    CombatFrame(state, false, Measure::Frame);
}
void BM_CombatDrawDiscardingLog(benchmark::State& state) {
    CombatFrame(state, false, Measure::DrawOnly);
}
void BM_CombatFrameSoftwareRenderer(benchmark::State& state) {
    CombatFrame(state, true, Measure::Frame);
}
void BM_CombatDrawSoftwareRenderer(benchmark::State& state) {
    CombatFrame(state, true, Measure::DrawOnly);
}
void BM_CombatCollisionSteps(benchmark::State& state) {
    CombatFrame(state, false, Measure::CollisionsOnly);
}

enum class Kinds { Straight, StateMachine };

// The bullets' share of a frame: both bullet lists moved, then the collision steps.
void BulletStep(benchmark::State& state, Kinds kinds) {
    QuietGameFolder folder("zentari-bullet-step-bench", {"BITMAP", "WAVDATA", "MSCDATA"});
    BenchPlayScene game(folder.Path(), false);
    if (!game.Enter(state, CShooting::ModeFirst, 1)) {
        return;
    }
    CShooting& play = game.Play();
    CJiki& ship = *play.player;
    // Right of the field, where no bullet in play can reach it, and no longer blinking:
    // every bullet is still tested against it.
    ship.x = 500.0f;
    ship.y = 380.0f;
    ship.blinkStep = 0;
    // No frame is stepped, so the frame time is set as a 60 Hz frame would leave it.
    play.app->frameDelta = 1.0f / 60.0f;
    const int count = static_cast<int>(state.range(0));
    const auto fill = kinds == Kinds::Straight ? FillBullets : FillStateMachineBullets;
    fill(play, count);
    double live = 0.0;
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double, std::nano> spent{0};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        play.MoveShotList(play.enemyShots);
        play.MoveShotList(play.signalShots);
        play.RunCollisions();
        spent += Clock::now() - start;
        live += static_cast<double>(Bullets(play));
        if (Bullets(play) < count) {
            state.PauseTiming();
            fill(play, count);
            state.ResumeTiming();
        }
    }
    if (ship.deathState != CJiki::Alive) {
        state.SkipWithError("a bullet reached the ship");
    }
    const double frames = static_cast<double>(state.iterations());
    const double perFrame = frames > 0.0 ? live / frames : 0.0;
    state.counters["live_bullets"] = perFrame;
    // Per bullet alive at the end of the frame, hit objects and fragments included.
    state.counters["ns_per_bullet"] = live > 0.0 ? spent.count() / live : 0.0;
    game.session.Shutdown();
}

void BM_BulletStepStraightKinds(benchmark::State& state) {
    BulletStep(state, Kinds::Straight);
}
void BM_BulletStepStateMachineKinds(benchmark::State& state) {
    BulletStep(state, Kinds::StateMachine);
}

BENCHMARK(BM_BulletStepStraightKinds)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletStepStateMachineKinds)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatFrameDiscardingLog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatDrawDiscardingLog)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatFrameSoftwareRenderer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatDrawSoftwareRenderer)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CombatCollisionSteps)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond);
}  // namespace
