// libFuzzer target for the stage-script reader: every input is a stage script
// (readable text, scrambled as the game's files are) run by the real reader in
// a real play scene until it stops, with the background stepped and drawn
// beside it. Built only with ZENTARI_FUZZ (clang).
//
// The target works inside its own scratch game folder, so give it absolute paths:
//   UBSAN_OPTIONS=halt_on_error=1 StageScriptFuzz -dict=$PWD/tests/fuzz/StageScriptFuzz.dict \
//       -artifact_prefix=$PWD/ -max_total_time=600 -max_len=4096 $PWD/corpus \
//       $PWD/tests/fuzz/corpus/StageScriptFuzz
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "play/CShooting.h"
#include "play/StageEndState.h"
#include "play/stage/CShotText.h"
#include "script/TextScramble.h"
#include "support/PlaySession.h"
#include "support/TempGameFolder.h"

namespace {
constexpr int kFrameLimit = 2000;
// A tenth of a second a frame: every wait frame is one tick, so waits pass quickly.
constexpr float kFrameDelta = 0.1f;

struct FuzzGame {
    TempGameFolder folder;
    PlaySession session{folder.Path(), headless::Options{false}};

    FuzzGame() {
        for (int n = 1; n <= 40; ++n) {
            folder.Write("TEXTDATA/event" + std::to_string(n) + ".dat", "");
        }
        if (!session.Boot() || !session.EnterPlay({})) {
            __builtin_trap();
        }
    }
};

FuzzGame& Game() {
    static FuzzGame* game = new FuzzGame();
    return *game;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = Game();
    CShooting& play = game.session.Play();
    CShotText& script = *play.stageScript;
    // The first byte picks the stage, which decides the Boss rule and the background.
    play.stage = size > 0 ? data[0] % CShooting::kLastStage + 1 : 1;
    play.gameMode = size > 1 ? data[1] % (CShooting::ModeStaffRoll + 1) : 0;
    play.stageEnd->state = StageEndState::Playing;
    play.LoadBackground();
    script.LoadText(textscramble::Scramble(std::string(reinterpret_cast<const char*>(data), size)));
    script.Start();
    game.session.Game().app->frameDelta = kFrameDelta;
    for (int frame = 0; frame < kFrameLimit && script.state != CShotText::Stopped; ++frame) {
        play.BackgroundStep();
        play.DrawBackground();
        script.Frame();
    }
    play.items.Clear();
    play.enemies.Clear();
    play.backEffects.Clear();
    play.effects.Clear();
    return 0;
}
