// The headless runner: plays the game with no window from an input script
// and reports the play state at the end. A developer tool, not the game.
//
//   zentari_runner [--no-draw] [--pilot] <game folder> <input script> [summary file]
//
// --no-draw: the kit draws and presents nothing (the script's png lines are
// skipped); the game runs every frame's update as it would with pictures.
// --pilot: the test pilot flies the ship instead of the script's keys, and the
// run ends when the game is over or play is left.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/CGame.h"
#include "play/CShooting.h"
#include "play/stage/CShotText.h"
#include "tools/runner/CRunnerEnemy.h"
#include "tools/runner/HeadlessSession.h"
#include "tools/runner/RunReport.h"
#include "tools/runner/RunnerScript.h"
#include "tools/runner/StageProbe.h"
#include "tools/runner/TestPilot.h"

namespace {
bool ReadText(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

// The session works inside the game folder; the paths the runner is given are meant from
// the folder it started in.
std::string FromStartFolder(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}
}  // namespace

int main(int argc, char** argv) {
    const char* program = argv[0];
    bool draw = true;
    std::optional<TestPilot> pilot;
    for (; argc > 1 && argv[1][0] == '-'; --argc, ++argv) {
        if (std::strcmp(argv[1], "--no-draw") == 0) {
            draw = false;
        } else if (std::strcmp(argv[1], "--pilot") == 0) {
            pilot.emplace();
        } else {
            break;
        }
    }
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: %s [--no-draw] [--pilot] <game folder> <input script> [summary file]\n",
            program);
        return 2;
    }
    std::string text;
    if (!ReadText(argv[2], text)) {
        std::fprintf(stderr, "%s: cannot read the input script\n", argv[2]);
        return 2;
    }
    RunnerScript script;
    std::string error;
    if (!ParseRunnerScript(text, script, error)) {
        std::fprintf(stderr, "%s:%s\n", argv[2], error.c_str());
        return 2;
    }
    for (RunnerScript::Snapshot& snapshot : script.snapshots) {
        snapshot.path = FromStartFolder(snapshot.path);
    }
    headless::Options options;
    options.renderPixels = draw;
    HeadlessSession session(argv[1], options);
    for (MessageBoxAnswer answer : script.answers) {
        headless::QueueMessageBoxAnswer(answer);
    }
    StageProbe probe;
    RunReport report(session, probe, script.deltaMs / 1000.0,
                     argc > 3 ? FromStartFolder(argv[3]) : "");
    if (!session.Boot()) {
        report.TellMessageBoxes();
        std::fprintf(stderr, "the game did not start in %s\n", argv[1]);
        return 1;
    }
    if (script.start) {
        session.Game().RequestStartGame(script.start->mode, script.start->ship);
        session.Play().stage = script.start->stage;
    }
    for (int frame = 0; frame < script.frames; ++frame) {
        if (script.invincible) {
            StageProbe::HoldInvincible(session.Play());
        }
        if (script.fullPower) {
            StageProbe::HoldFullPower(session.Play());
        }
        if (script.quiet) {
            StageProbe::QuietScript(session.Play());
        }
        for (std::size_t i = 0; i < script.enemies.size(); ++i) {
            const RunnerScript::EnemyPlacement& placement = script.enemies[i];
            if (placement.frame != frame) {
                continue;
            }
            if (placement.kind == RunnerScript::EnemyPlacement::kTestEnemy) {
                PlaceRunnerEnemy(session.Play(), placement.x, placement.y, placement.life,
                                 static_cast<int>(i));
            } else {
                session.Play().SpawnEnemy(placement.kind, placement.x, placement.y);
            }
        }
        for (const RunnerScript::SpellDeclaration& spell : script.spells) {
            if (spell.frame == frame) {
                session.Play().StartSpellCard(spell.card, spell.bonus);
            }
        }
        for (const RunnerScript::GrazeSetting& setting : script.grazes) {
            if (setting.frame == frame) {
                session.Play().graze = setting.count;
            }
        }
        if (std::find(script.clearFrames.begin(), script.clearFrames.end(), frame) !=
            script.clearFrames.end()) {
            session.Play().stageScript->EndStage();
        }
        const bool running = session.Step(pilot ? pilot->Step(session.Play(), script.deltaMs)
                                                : script.InputFor(frame));
        report.TellMessageBoxes();
        if (!running) {
            break;
        }
        probe.AfterFrame(session.Play(), frame);
        if ((script.untilBoss && probe.BossArrived()) ||
            (pilot && pilot->Finished(session.Play()))) {
            break;
        }
        for (const RunnerScript::Snapshot& snapshot : script.snapshots) {
            if (!draw || snapshot.frame != frame) {
                continue;
            }
            if (!headless::SavePresentedFramePng(snapshot.path.c_str())) {
                std::fprintf(stderr, "cannot write %s\n", snapshot.path.c_str());
            } else {
                // The exact score at each picture, for comparing runs without reading pixels.
                std::fprintf(stderr, "%s: frame %d, score %d\n", snapshot.path.c_str(), frame,
                             session.Play().score);
            }
        }
    }
    report.Finish();
    session.Shutdown();
    return 0;
}
