// Peak memory in play and the time to the first presented frame, each beside
// a bare SDL window with an accelerated renderer, on the real backend (the
// display's video driver, or the offscreen one without a display).
//
//   xvfb-run -a zentari_bench --benchmark_filter=Footprint
//
// Every figure comes from a fresh copy of this program started for it alone,
// so the pages and caches of one measurement never count toward another; the
// start-up figures are the medians of fifteen copies each.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "app/GameProcess.h"
#include "support/BenchGameFolder.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// The variable that makes a started copy measure one thing and leave.
constexpr const char* kRoleVariable = "ZENTARI_FOOTPRINT_ROLE";
// Three seconds on the title, as a player passes it, whose pictures the play
// scene's come after; then ten seconds of play, past the loading of the stage.
constexpr int kTitleFrames = 180;
constexpr int kPlayFrames = 600;
constexpr int kBareFrames = 60;

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return -1.0;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The bare window: SDL's video, a window of the game's size and an accelerated renderer.
double BareWindow(bool startUpOnly) {
    const Clock::time_point start = Clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return -1.0;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        return -1.0;
    }
    for (int frame = 0; frame < (startUpOnly ? 1 : kBareFrames); ++frame) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    const double result = startUpOnly ? Milliseconds(start) : PeakResidentMegabytes();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

// The game from start-up to its first title frame, or on through the title into play.
double Game(bool startUpOnly) {
    BenchGameFolder folder;
    const Clock::time_point start = Clock::now();
    GameProcess process;
    if (!process.Boot() || !process.Turn()) {
        return -1.0;
    }
    if (startUpOnly) {
        const double ms = Milliseconds(start);
        process.Shutdown();
        return ms;
    }
    for (int frame = 0; frame < kTitleFrames; ++frame) {
        process.Turn();
    }
    process.App().game->RequestStartGame(0, 0);
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        process.Turn();
    }
    const double megabytes = PeakResidentMegabytes();
    process.Shutdown();
    return megabytes;
}

// In a started copy: measures its role, prints the figure and leaves before the benchmarks run.
[[maybe_unused]] const bool kRoleDone = [] {
    const char* role = std::getenv(kRoleVariable);
    if (role == nullptr) {
        return false;
    }
    const std::string name = role;
    const bool startUp = name.rfind("start", 0) == 0;
    const double figure =
        name.find("bare") != std::string::npos ? BareWindow(startUp) : Game(startUp);
    std::printf("%f\n", figure);
    std::fflush(stdout);
    std::_Exit(figure < 0.0 ? 1 : 0);
}();

// Starts a copy of this program in `role`; its figure, or a negative number on failure.
double MeasureInCopy(const char* role) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1.0;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string variable = std::string(kRoleVariable) + "=" + role;
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.push_back(*e);
    }
    env.push_back(variable.data());
    env.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* arguments[] = {self, nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, arguments, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, std::size_t(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1.0;
    }
    return std::strtod(output.c_str(), nullptr);
}

void UseDevicesAvailable() {
    if (std::getenv("DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `copies` copies of each, started by turns so that a passing load falls on both
// alike; the medians are kept.
void SideBySide(benchmark::State& state, const char* gameRole, const char* bareRole,
                const char* unit, int copies) {
    UseDevicesAvailable();
    std::vector<double> game;
    std::vector<double> bare;
    for (auto _ : state) {
        for (int copy = 0; copy < copies; ++copy) {
            game.push_back(MeasureInCopy(gameRole));
            bare.push_back(MeasureInCopy(bareRole));
            if (game.back() < 0.0 || bare.back() < 0.0) {
                state.SkipWithError("a measuring copy failed");
                return;
            }
        }
    }
    const double gameMedian = Median(game);
    const double bareMedian = Median(bare);
    state.counters[std::string("game_") + unit] = gameMedian;
    state.counters[std::string("bare_") + unit] = bareMedian;
    state.counters[std::string("extra_") + unit] = gameMedian - bareMedian;
    state.counters["ratio"] = gameMedian / bareMedian;
}

// Peak memory hardly varies from copy to copy; start-up times vary by tens of per cent.
void BM_FootprintPeakMemoryInPlay(benchmark::State& state) {
    SideBySide(state, "play", "bare", "MB", 1);
}
void BM_FootprintStartUpToFirstFrame(benchmark::State& state) {
    SideBySide(state, "start", "start-bare", "ms", 15);
}
BENCHMARK(BM_FootprintPeakMemoryInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FootprintStartUpToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
