// The play benchmarks' game: a headless session in a game folder (a
// QuietGameFolder, or the BenchGameFolder a benchmark runs in), booted or
// brought into play before the benchmark measures. Tests use
// tests/support's PlaySceneTest instead.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "tests/support/PlaySession.h"

class BenchPlayScene {
  public:
    BenchPlayScene(const std::string& gameFolder, bool renderPixels);

    // Boots the game; false, with the benchmark skipped, if it does not start.
    bool Boot(benchmark::State& state);
    // Boots and loads the play scene's pictures (bullets, effects) without starting a game.
    bool BootWithPlayImages(benchmark::State& state);
    // Boots and starts a game of `mode` with `ship`, straight from the first title
    // frame; false, with the benchmark skipped, if play does not start.
    bool Enter(benchmark::State& state, int mode, int ship);

    CShooting& Play() { return session.Play(); }

    PlaySession session;
};
