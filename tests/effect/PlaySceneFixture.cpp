/*
 * Brings a game into play and moves it on to a quiet stage, whose script and dialogues are written
 * before play is entered.
 */
#include "effect/PlaySceneFixture.h"

#include <string>

#include "app/CGame.h"
#include "effect/CEffect.h"
#include "effect/CItemBase.h"
#include "enemy/CJikiShot.h"

namespace {
// Its background brings no weather of its own.
constexpr int kNoWeatherStage = 5;
}  // namespace

void PlaySceneFixture::SetUp() {
    WriteOpeningStages();
    folder.WriteScrambled("TEXTDATA/CF_Stage" + std::to_string(kNoWeatherStage) + ".dat",
                          kQuietStage);
    WriteStageDialogues();
    ASSERT_NO_FATAL_FAILURE(EnterPlay({.until = PlayStart::FadeEnds}));
    // One below the target, so that the request for the next stage lands on 5.
    Play().stage = kNoWeatherStage - 1;
    session.Game().RequestNextStage();
    ASSERT_TRUE(session.StepUntilPlay(PlayStart::FadeEnds)) << "the next stage never started";
    ASSERT_EQ(Play().stage, kNoWeatherStage);
}
