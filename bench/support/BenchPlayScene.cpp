#include "support/BenchPlayScene.h"

#include "platform/Platform.h"

namespace {
constexpr int kFullBrightness = 255;
}

BenchPlayScene::BenchPlayScene(const std::string& gameFolder, bool renderPixels)
    : session(gameFolder, headless::Options{renderPixels}) {}

bool BenchPlayScene::Boot(benchmark::State& state) {
    if (!session.Boot()) {
        state.SkipWithError("the game did not start");
        return false;
    }
    return true;
}

bool BenchPlayScene::BootWithPlayImages(benchmark::State& state) {
    if (!Boot(state)) {
        return false;
    }
    Play().LoadPlayImages();
    // The boot leaves the title's fade at black; play draws at full brightness, where
    // SDL's software renderer takes its unmodulated blitters.
    SetDrawBrightness(kFullBrightness, kFullBrightness, kFullBrightness);
    return true;
}

bool BenchPlayScene::Enter(benchmark::State& state, int mode, int ship) {
    if (!Boot(state)) {
        return false;
    }
    if (!session.EnterPlay({.mode = mode, .ship = ship, .titleFrames = 0})) {
        state.SkipWithError("play did not start");
        return false;
    }
    return true;
}
