// The stage backgrounds' steps: scrolling and its wrap, the tile swaps of
// every change sequence, the weather, "BGChg", and stage 3's boss entry.
#include <gtest/gtest.h>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "background/BackgroundPictures.h"
#include "effect/weather/CFogEffect.h"
#include "effect/weather/CSnowEffect.h"
#include "play/background/BackgroundState.h"
#include "stage/StageScene.h"

namespace stagetest {
namespace {
// The tiles hold picture handles as the game loaded them, not positions in the picture list, so
// expected values are built with Picture(). The phase is compared too: the right tiles in the
// wrong phase still fail.
struct Tiles {
    int nearTile;
    int farTile;
    int phase;
    bool operator==(const Tiles&) const = default;
};

// gtest prints a failed comparison through this operator, which it finds because it shares a
// namespace with Tiles.
std::ostream& operator<<(std::ostream& out, const Tiles& tiles) {
    return out << "{near " << tiles.nearTile << ", far " << tiles.farTile << ", phase "
               << tiles.phase << "}";
}

class Background : public StageScene {
  protected:
    // Enters the stage with its pictures in place and the background's steps in the test's hands.
    void EnterBackground(int mode, int stage) {
        // The files have to be there before Enter, since the handles are checked right after it.
        // Their size hardly matters, as the tests compare handles and not pixels.
        for (const std::string& name : BackgroundPictures(mode, stage)) {
            WritePicture(name, 8, 8, 0x805030);
        }
        Enter(mode, stage);
        Play().frozen = true;
        // Effects, weather counter and scroll start from zero whatever Enter has already run, so
        // the tests can expect exact counts and distances.
        Play().backEffects.Clear();
        Play().background->weatherCount = 0;
        Play().background->scrollA = 0.0f;
        const auto pictures = BackgroundPictures(mode, stage);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // A slot still at -1 holds no picture. A failed ASSERT leaves only this function; the
            // calling test goes on.
            ASSERT_NE(Play().background->pictures[i], -1) << pictures[i];
        }
    }

    int Picture(int index) { return Play().background->pictures[static_cast<std::size_t>(index)]; }

    void Step(float frameDelta = kFrameDelta) {
        // The step takes its time from the app, so the delta must be set before the call. It stays
        // set afterwards.
        session.Game().app->frameDelta = frameDelta;
        Play().BackgroundStep();
    }

    // One step that carries the tile scroll just past the end of a tile.
    void Wrap() {
        // At 58 px/s the short step adds 0.58, and 512.58 is past the end. The scroll must then be
        // exactly 0: the 0.58 left over is not carried into the next tile.
        Play().background->scrollA = 512.0f;
        Step(0.01f);
        ASSERT_EQ(Play().background->scrollA, 0.0f);
    }

    Tiles Now() {
        return {Play().background->tileNear, Play().background->tileFar, Play().background->phase};
    }

    // Leaves and snow are the same class and differ here by their hold time. It is compared
    // exactly, so pass one of the class's own constants.
    int Flakes(float holdSeconds) {
        int count = 0;
        Play().backEffects.ForEach([&count, holdSeconds](CEffect* effect) {
            const auto* flake = dynamic_cast<const CSnowEffect*>(effect);
            count += flake != nullptr && flake->holdSeconds == holdSeconds ? 1 : 0;
        });
        return count;
    }

    int Fogs() {
        int count = 0;
        Play().backEffects.ForEach(
            [&count](CEffect* effect) { count += dynamic_cast<CFogEffect*>(effect) ? 1 : 0; });
        return count;
    }
};
}  // namespace

TEST_F(Background, Stage1DropsLeavesBeforeTheChangeAndSnowAfterIt) {
    EnterBackground(CShooting::ModeFirst, 1);
    const int firstVariant = Play().background->weatherVariant;
    // Two leaves fall in 62 steps, and each moves the variant on by one, modulo 3: a first variant
    // of 2 goes to 0 and then to 1, which is (2 + 2) % 3.
    for (int frame = 0; frame < 62; ++frame) {
        Step();
    }
    EXPECT_EQ(Flakes(CSnowEffect::kLeafHoldSeconds), 2);
    EXPECT_EQ(Flakes(CSnowEffect::kSnowHoldSeconds), 0);
    EXPECT_EQ(Play().background->weatherVariant, (firstVariant + 2) % 3);

    Play().BackgroundChange();
    // Starting the counter again keeps time gathered for the next leaf from bringing the first
    // snow early.
    Play().background->weatherCount = 0;
    for (int frame = 0; frame < 22; ++frame) {
        Step();
    }
    EXPECT_EQ(Flakes(CSnowEffect::kLeafHoldSeconds), 2);
    EXPECT_EQ(Flakes(CSnowEffect::kSnowHoldSeconds), 2);
    // The tile scroll runs at 58 px/s all along and wraps past 512.
    EXPECT_FLOAT_EQ(Play().background->scrollA, 84 * kFrameDelta * 58.0f);
    // Only the phase moves in stage 1; both tiles stay on the first picture.
    EXPECT_EQ(Now(), (Tiles{Picture(0), Picture(0), 1}));
}

TEST_F(Background, TheChangeStartsOnlyInStages1And2AndInTheFirstExtraMode) {
    EnterBackground(CShooting::ModeFirst, 1);
    const struct {
        int mode;
        int stage;
        int phase;
    } cases[] = {
        {CShooting::ModeFirst, 1, 1},  {CShooting::ModeSecond, 2, 1}, {CShooting::ModeFirst, 3, 0},
        {CShooting::ModeFirst, 4, 0},  {CShooting::ModeSecond, 5, 0}, {CShooting::ModeExtra1, 1, 1},
        {CShooting::ModeExtra2, 1, 0}, {CShooting::ModeExtra2, 2, 0},
    };
    // The stage is entered once and only its mode and number are overwritten, which is what the
    // change decides by. The phase goes back to 0 each time so that a 1 from the case before
    // cannot pass for a new start.
    for (const auto& c : cases) {
        Play().gameMode = c.mode;
        Play().stage = c.stage;
        Play().background->phase = 0;
        Play().BackgroundChange();
        EXPECT_EQ(Play().background->phase, c.phase) << "mode " << c.mode << " stage " << c.stage;
    }
}

TEST_F(Background, Stage2AlternatesThenBringsInItsLastTwoPictures) {
    EnterBackground(CShooting::ModeFirst, 2);
    const int p0 = Picture(0), p1 = Picture(1), p2 = Picture(2), p3 = Picture(3);
    EXPECT_EQ(Now(), (Tiles{p0, p1, 0}));
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p1, p0, 0}));
    EXPECT_EQ(Play().background->toggle, 1);
    // Changing in the middle of a pair finishes the pair first.
    Play().BackgroundChange();
    Wrap();
    // This wrap only completes the pair: the phase stays 1 and no new picture shows yet.
    EXPECT_EQ(Now(), (Tiles{p0, p1, 1}));
    EXPECT_EQ(Play().background->toggle, 0);
    // From here the far tile becomes the near one at each wrap and the next picture comes in
    // behind it, until the last picture fills both tiles and the phase rests at 3.
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p1, p2, 2}));
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p2, p3, 3}));
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p3, p3, 3}));

    for (int frame = 0; frame < 42; ++frame) {
        Step();
    }
    EXPECT_EQ(Fogs(), 2);
}

TEST_F(Background, Stage3BringsItsBossTwoTilesAfterTheBossCommandAndStopsUnderIt) {
    EnterBackground(CShooting::ModeFirst, 3);
    const int p0 = Picture(0), p1 = Picture(1), p2 = Picture(2);
    // Both tiles show the same picture before the boss, so only the flip flags tell one tile from
    // the other.
    EXPECT_EQ(Play().background->nearFlip, 1);
    EXPECT_EQ(Play().background->farFlip, 0);
    EXPECT_FLOAT_EQ(Play().background->speed, 58.0f);
    // Before the boss the tiles only mirror alternately.
    Wrap();
    EXPECT_EQ(Play().background->nearFlip, 0);
    EXPECT_EQ(Play().background->farFlip, 1);
    EXPECT_EQ(Now(), (Tiles{p0, p0, 0}));

    Run("Boss 3\n");
    ReaderFrame();
    // The command itself only sets the phase; the tiles wait for the next wraps.
    EXPECT_EQ(Play().background->phase, 1);
    // The far tile is mirrored: one more mirrored pair passes first.
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p0, p0, 1}));
    EXPECT_EQ(Play().background->farFlip, 0);
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p0, p1, 2}));
    // A sum of 0 means neither tile is mirrored when the second picture comes in.
    EXPECT_EQ(Play().background->nearFlip + Play().background->farFlip, 0);

    // Speeding up by 50 px/s each second, to 150 px/s at most.
    Play().background->speed = 58.0f;
    // The speed rises before the scroll moves, so this second covers 108 px, not 58. The next
    // would reach 158 and is held at 150, giving 258 px and then 408.
    Step(1.0f);
    EXPECT_FLOAT_EQ(Play().background->speed, 108.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollA, 108.0f);
    Step(1.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(Play().background->speed, 150.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollA, 408.0f);
    // 408 + 150 = 558 passes the end of the tile, so the pictures move on and the scroll restarts
    // at 0.
    Step(1.0f);
    EXPECT_EQ(Now(), (Tiles{p1, p2, 3}));
    EXPECT_EQ(Play().background->scrollA, 0.0f);

    // Slowing down to 100 px/s while the boss's tile comes in, which then stays.
    Step(0.5f);
    EXPECT_FLOAT_EQ(Play().background->speed, 125.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollA, 62.5f);
    // 125 px/s less 100 would be 25, so the speed is held at 100 and the scroll gains 200 px. The
    // next three seconds would reach 562.5, but the scroll stops at 512 instead of wrapping.
    Step(2.0f);
    EXPECT_FLOAT_EQ(Play().background->speed, 100.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollA, 262.5f);
    Step(3.0f);
    EXPECT_EQ(Play().background->phase, 4);
    EXPECT_EQ(Play().background->scrollA, 512.0f);
    Step(1.0f);
    EXPECT_EQ(Play().background->scrollA, 512.0f);
    EXPECT_EQ(Now(), (Tiles{p1, p2, 4}));
}

TEST_F(Background, PauseAndDialogueFreezeTheStage3Sequence) {
    EnterBackground(CShooting::ModeFirst, 3);
    // This test runs whole frames instead of single background steps, so the freeze is lifted, and
    // the phase is set by hand in place of the boss command.
    Play().frozen = false;
    Play().background->phase = 1;
    Frames(1);
    const float scroll = Play().background->scrollA;
    const float speed = Play().background->speed;
    EXPECT_GT(speed, 58.0f);
    Play().paused = true;
    Frames(20);
    Play().paused = false;
    for (int frame = 0; frame < 20; ++frame) {
        // The flag is set again before every frame, so each of the twenty starts with dialogue on.
        Play().talking = 1;
        Frames(1);
    }
    EXPECT_EQ(Play().background->scrollA, scroll);
    EXPECT_EQ(Play().background->speed, speed);
    Play().talking = 0;
    Frames(1);
    EXPECT_GT(Play().background->scrollA, scroll);
}

TEST_F(Background, Stage5ScrollsItsTwoRoadsAtTheirOwnSpeedsOverAScreenHeight) {
    EnterBackground(CShooting::ModeFirst, 5);
    // EnterBackground resets only scrollA, so the second scroll is zeroed here.
    Play().background->scrollB = 0.0f;
    Step(1.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollA, 116.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollB, 58.0f);
    // Each road wraps by itself at 480. The first goes to 481.16 and restarts, while the second
    // reaches 479.58 and needs one more step.
    Play().background->scrollA = 480.0f;
    Play().background->scrollB = 479.0f;
    Step(0.01f);
    EXPECT_EQ(Play().background->scrollA, 0.0f);
    EXPECT_FLOAT_EQ(Play().background->scrollB, 479.58f);
    Step(0.01f);
    EXPECT_EQ(Play().background->scrollB, 0.0f);
}

TEST_F(Background, TheFirstExtraModeChangesOverThreeTilesAndSnowsUntilTheLast) {
    EnterBackground(CShooting::ModeExtra1, 1);
    // The second picture is left out because it never appears as a tile in this sequence.
    const int p0 = Picture(0), p2 = Picture(2), p3 = Picture(3);
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p0, p0, 0}));
    Play().BackgroundChange();
    Wrap();
    // Unlike stage 2, no pair has to be finished: the first wrap after the change already brings
    // in a new picture and phase 2.
    EXPECT_EQ(Now(), (Tiles{p0, p2, 2}));
    for (int frame = 0; frame < 22; ++frame) {
        Step();
    }
    EXPECT_EQ(Flakes(CSnowEffect::kSnowHoldSeconds), 2);
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p2, p3, 3}));
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p3, p3, 3}));
    // Flakes from the earlier phases are removed first. The 44 steps are twice the number that
    // brought two flakes in phase 2, so a count of 0 shows that the snow has ended.
    Play().backEffects.Clear();
    for (int frame = 0; frame < 44; ++frame) {
        Step();
    }
    EXPECT_EQ(Flakes(CSnowEffect::kSnowHoldSeconds), 0);
}

TEST_F(Background, TheSpellCardBackgroundFadesInOnlyInTheFirstExtraMode) {
    EnterBackground(CShooting::ModeExtra1, 1);
    Play().StartSpellBackground();
    Play().background->scrollB = 0.0f;
    // The alpha grows by 16 a step: 15 steps give 240, and the sixteenth would give 256 but is
    // held at 255.
    for (int frame = 0; frame < 15; ++frame) {
        Step();
    }
    EXPECT_EQ(Play().background->spellAlpha, 240);
    Step();
    EXPECT_EQ(Play().background->spellAlpha, 255);
    EXPECT_FLOAT_EQ(Play().background->scrollB, 16 * kFrameDelta * 30.0f);
    Play().EndSpellBackground(0);
    Step();
    EXPECT_EQ(Play().background->spellActive, 0);
    // The step after the end no longer moves this scroll, so the distance is still that of 16
    // steps.
    EXPECT_FLOAT_EQ(Play().background->scrollB, 16 * kFrameDelta * 30.0f);

    Play().gameMode = CShooting::ModeFirst;
    Play().StartSpellBackground();
    for (int frame = 0; frame < 20; ++frame) {
        Step();
    }
    // The start is recorded in this mode too, but the alpha stays at 0 over 20 steps, more than
    // the full fade takes.
    EXPECT_EQ(Play().background->spellActive, 1);
    EXPECT_EQ(Play().background->spellAlpha, 0);
}

TEST_F(Background, TheSecondExtraModeSwapsItsTilesAtEveryWrap) {
    EnterBackground(CShooting::ModeExtra2, 1);
    const int p0 = Picture(0), p1 = Picture(1);
    EXPECT_EQ(Now(), (Tiles{p0, p1, 0}));
    // The change has no effect in this mode: the phase stays 0 and the swapping goes on.
    Play().BackgroundChange();
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p1, p0, 0}));
    Wrap();
    EXPECT_EQ(Now(), (Tiles{p0, p1, 0}));
}

TEST_F(Background, TheStaffRollChangesFromTheStartAndStopsOnItsLastPicture) {
    EnterBackground(CShooting::ModeStaffRoll, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Picture(i), -1);
    }
    EXPECT_EQ(Now(), (Tiles{Picture(0), Picture(1), 1}));
    for (int frame = 0; frame < 31; ++frame) {
        Step();
    }
    EXPECT_EQ(Flakes(CSnowEffect::kLeafHoldSeconds), 1);
    EXPECT_FLOAT_EQ(Play().background->scrollA, 31 * kFrameDelta * 30.0f);
    Wrap();
    EXPECT_EQ(Now(), (Tiles{Picture(1), Picture(2), 2}));
    Play().backEffects.Clear();
    Play().background->weatherCount = 0;
    // One long step covers 18 * 30 = 540 px, past the end of the tile, yet the scroll stops at 512
    // and the last phase begins.
    Step(18.0f);
    EXPECT_EQ(Play().background->phase, 3);
    EXPECT_EQ(Play().background->scrollA, 512.0f);
    // A leaf came within 31 steps in the first phase, so none in 40 shows that the weather has
    // stopped.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
    }
    EXPECT_EQ(Play().background->scrollA, 512.0f);
    EXPECT_EQ(Flakes(CSnowEffect::kLeafHoldSeconds), 0);
}

}  // namespace stagetest
