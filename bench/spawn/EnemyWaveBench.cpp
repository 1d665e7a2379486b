// One stage frame with 200 enemies of mixed firing kinds in the field, kept
// at 200 as they leave, with the bullets they fire: the whole frame (update,
// collide, draw to the discarding draw log), in microseconds per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/CGame.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "script/TextScramble.h"
#include "tools/runner/HeadlessSession.h"

namespace {
constexpr int kDialogueFiles = 40;
constexpr int kStartFramesLimit = 300;
constexpr int kWarmUpFrames = 600;

// Kinds that fire on their own timers, from every family that fires.
constexpr int kFiringKinds[] = {7,  10, 12, 14, 22, 24, 28,  35,  69,
                                75, 77, 79, 81, 84, 86, 106, 108, 3};
constexpr int kKindCount = sizeof(kFiringKinds) / sizeof(kFiringKinds[0]);

// A scratch game folder whose stage script only waits, with the built images when there are any.
class WaveBenchFolder {
  public:
    WaveBenchFolder() {
        std::error_code error;
        path = std::filesystem::temp_directory_path(error) / "zentari-wave-bench";
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path / "TEXTDATA", error);
        std::ofstream(path / "wndData.dat") << "0 2 0\n";
        std::ofstream(path / "TEXTDATA" / "CF_Stage1.dat", std::ios::binary)
            << textscramble::Scramble("Wait 1000000\n");
        for (int n = 1; n <= kDialogueFiles; ++n) {
            std::ofstream(path / "TEXTDATA" / ("event" + std::to_string(n) + ".dat"));
        }
        const std::filesystem::path built = ZENTARI_GAME_FOLDER;
        if (std::filesystem::exists(built / "BITMAP", error)) {
            std::filesystem::create_directory_symlink(built / "BITMAP", path / "BITMAP", error);
        }
    }
    ~WaveBenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string Path() const { return path.string(); }

  private:
    std::filesystem::path path;
};

// Spawns firing kinds along the top until `count` enemies are in play.
void TopUp(CShooting& play, int count, int& next) {
    while (play.enemies.Count() < count) {
        const int kind = kFiringKinds[next % kKindCount];
        play.SpawnEnemy(kind, 80 + (next * 37) % 260, (next * 11) % 60);
        ++next;
    }
}

void BM_StageFrameWithEnemies(benchmark::State& state) {
    WaveBenchFolder folder;
    HeadlessSession session(folder.Path(), headless::Options{false});
    if (!session.Boot()) {
        state.SkipWithError("the game did not start");
        return;
    }
    session.Game().RequestStartGame(CShooting::ModeSecond, 0);
    for (int frames = 0; !session.Play().active && frames < kStartFramesLimit; ++frames) {
        session.Step();
    }
    CShooting& play = session.Play();
    if (!play.active || !play.player) {
        state.SkipWithError("play did not start");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    int next = 0;
    // Until the bullets have filled the field.
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        play.player->lives = 9;
        TopUp(play, count, next);
        session.Step();
    }
    long bullets = 0;
    for (auto _ : state) {
        play.player->lives = 9;
        TopUp(play, count, next);
        session.Step();
        bullets += play.enemyShots.Count();
    }
    state.counters["enemies"] = static_cast<double>(play.enemies.Count());
    state.counters["bullets"] =
        static_cast<double>(bullets) / static_cast<double>(std::max<long>(1, state.iterations()));
    session.Shutdown();
}

BENCHMARK(BM_StageFrameWithEnemies)->Arg(200)->Unit(benchmark::kMicrosecond);
}  // namespace
