// Effects end when their own timers run out (the boss platform only with its
// list), and the fixed-step ones keep their frame counts whatever the frame time.
#include <string>

#include "effect/PlaySceneFixture.h"
#include "effect/titles/CStageMscTitleEffect.h"
#include "effect/weather/CCloudEffect.h"
#include "play/ObjectRef.h"
#include "player/CJiki.h"

namespace {
struct EffectPlay : PlaySceneFixture {
    // Starting a play puts the stage and music titles in the effects list, so the lists are
    // emptied after the base SetUp; otherwise counts and Head() would pick up those titles.
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ClearLists();
        PlacePlayer(300.0f, 380.0f);
    }
    // Spawned effects go to different lists, so all four are summed and a lifetime case need not
    // say which one it uses.
    int EffectCount() {
        CShooting& play = Play();
        return play.effects.Count() + play.backEffects.Count() + play.frontEffects.Count() +
               play.bulletEffects.Count();
    }
};

struct LifetimeCase {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each one fixes its
    // own spawn arguments.
    void (*spawn)(CShooting&);
    // Frames at 60 per second until the last piece has gone.
    int fewest;
    // Both bounds are inclusive. Equal ones, as for the ring, demand an exact frame count.
    int most;
};

// Where cells last 0.05 s, the bounds allow three or four frames a cell, as a timer may run out
// just after the third frame: 16 cells give 48 to 64 frames, 30 cells give 90 to 120.
const LifetimeCase kLifetimes[] = {
    // 32 frames in, a little over a second held, 32 frames out.
    {"stage title", [](CShooting& p) { p.SpawnStageTitle(254, 111); }, 124, 126},
    {"music title", [](CShooting& p) { p.SpawnMusicTitle(222, 400, 1); }, 124, 126},
    {"text label", [](CShooting& p) { p.SpawnTextLabel(200, 200, 0); }, 39, 41},
    // Eight cells of 0.02 s, two frames each.
    {"hit spark", [](CShooting& p) { p.SpawnHitSpark(200, 200, 1); }, 16, 16},
    {"explosion", [](CShooting& p) { p.SpawnExplosion(200, 200, 2); }, 16, 16},
    {"graze spark", [](CShooting& p) { p.SpawnGrazeSpark(200, 200, 5); }, 48, 49},
    {"damage burst", [](CShooting& p) { p.SpawnDamageBurst(220, 240); }, 15, 130},
    // Sixteen cells of 0.05 s.
    {"shot vanish", [](CShooting& p) { p.SpawnShotVanish(200, 200); }, 48, 64},
    {"ring", [](CShooting& p) { p.SpawnRing(200, 200); }, 30, 30},
    {"light ring", [](CShooting& p) { p.SpawnLightRing(200, 200, 1); }, 240, 250},
    // Thirty cells of 0.05 s.
    {"wing", [](CShooting& p) { p.SpawnWing(200, 200, 3.0f, 0.0f); }, 90, 120},
    {"blue eye", [](CShooting& p) { p.SpawnBlueEye(200, 200, 50, 1.0f, -1); }, 88, 92},
    {"charge particle", [](CShooting& p) { p.SpawnChargeParticle(200, 200); }, 36, 40},
    {"charge glow", [](CShooting& p) { p.SpawnChargeGlow(200, 200, 1); }, 49, 51},
    {"cut-in", [](CShooting& p) { p.SpawnCutIn(250, 50); }, 45, 60},
    {"resurrection", [](CShooting& p) { p.SpawnResurrection(200, 200, 1.0f, 0.0f, 100.0f); }, 6, 7},
    {"resurrection 2", [](CShooting& p) { p.SpawnResurrection2(200, 200, 1.0f, 0.0f, 0.0f); }, 125,
     135},
    {"after-image", [](CShooting& p) { p.SpawnAfterImage(100, 100, 1, 0); }, 99, 101},
    {"base light", [](CShooting& p) { p.SpawnBaseLight(216, 100, 200, 1); }, 77, 79},
    {"declaration", [](CShooting& p) { p.SpellDeclareEffect(200, 150); }, 90, 120},
    {"snow", [](CShooting& p) { p.SpawnSnow(); }, 40, 216},
    {"leaf", [](CShooting& p) { p.SpawnLeaf(2); }, 40, 250},
    {"fog", [](CShooting& p) { p.SpawnThickFog(); }, 60, 200},
};
}  // namespace

TEST_F(EffectPlay, EveryEffectEndsWhenItsTimeIsUp) {
    for (const LifetimeCase& c : kLifetimes) {
        SCOPED_TRACE(c.name);
        ClearLists();
        c.spawn(Play());
        // Without this, a spawn that made nothing would look like an effect that had already
        // ended.
        ASSERT_GT(EffectCount(), 0);
        // The cap of 1000 frames lies far above the longest bound in the table, 250, so an effect
        // that stays fails its case instead of hanging the test.
        const int frames = StepUntil([this] { return EffectCount() == 0; }, 1000);
        EXPECT_GE(frames, c.fewest);
        EXPECT_LE(frames, c.most);
    }
}

TEST_F(EffectPlay, TheStageTitleStepsOncePerFrameAndHoldsForASecond) {
    Play().SpawnStageTitle(254, 111);
    auto* title = static_cast<CStageTitleEffect*>(Play().effects.Head());
    Step();
    EXPECT_EQ(title->alpha, 8);
    Step(30);
    EXPECT_EQ(title->alpha, 248);
    Step();
    // Alpha grows by 8 a step: 31 steps make 248, and the 32nd would make 256 but stops at 255.
    // The same step starts the hold.
    EXPECT_EQ(title->alpha, 255);
    EXPECT_EQ(title->counter, CStageTitleEffect::Holding);
    EXPECT_EQ(title->slide, 32);
    // A long stall neither speeds the fades nor ends the hold early.
    Step(1, 500.0);
    EXPECT_EQ(title->counter, CStageTitleEffect::Holding);
    // The hold runs on elapsed time, unlike the fades, which count steps: 500 ms was too short,
    // and 500 + 600 passes the second.
    Step(1, 600.0);
    EXPECT_EQ(title->counter, CStageTitleEffect::FadingOut);
    Step(31);
    // 31 steps of 8 off 255 leave 7, while slide goes on from 32 to 63.
    EXPECT_EQ(title->alpha, 7);
    EXPECT_EQ(title->slide, 63);
    // The title pointer must not be used after this step, which removes the effect from its list.
    Step();
    EXPECT_TRUE(Play().effects.Empty()) << "the last step slides to 64 and ends it";
}

TEST_F(EffectPlay, FixedStepAnimationsKeepTheirFrameCountsInLongFrames) {
    struct Case {
        const char* name;
        void (*spawn)(CShooting&);
        int frames;
    };
    // A frame of 250 ms covers five cells of 0.05 s, yet each frame may advance only one. The wing
    // therefore still takes 30 frames for its 30 cells, where catching up with the clock would end
    // it in about six.
    const Case cases[] = {
        {"explosion", [](CShooting& p) { p.SpawnExplosion(200, 200, 0); }, 16},
        {"hit spark", [](CShooting& p) { p.SpawnHitSpark(200, 200, 0); }, 8},
        {"shot vanish", [](CShooting& p) { p.SpawnShotVanish(200, 200); }, 16},
        {"wing", [](CShooting& p) { p.SpawnWing(200, 200, 3.0f, 0.0f); }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLists();
        c.spawn(Play());
        EXPECT_EQ(StepUntil([this] { return Play().effects.Empty(); }, 100, 250.0), c.frames);
    }
}

TEST_F(EffectPlay, CloudsNeverFormOnThePlayerAndClearFastWhereItFlies) {
    // The player's centre in the middle of the cloud area: every draw lands near it or not.
    PlacePlayer(271.0f, 302.0f);
    int made = 0;
    for (int i = 0; i < 200; ++i) {
        const int before = Play().frontEffects.Count();
        Play().SpawnCloud(i % 7);
        // SpawnCloud may decline to make a cloud, and a grown list is how the test tells; the new
        // cloud is then at the tail.
        if (Play().frontEffects.Count() > before) {
            ++made;
            const CEffect* cloud = Play().frontEffects.Tail();
            const CShooting::ScreenPoint centre = Play().GetPlayerCentre();
            const float dx = cloud->x - static_cast<float>(centre.x);
            const float dy = cloud->y - static_cast<float>(centre.y);
            // Beyond 90 px means a squared distance above 8100, so 8101 is the least that
            // whole-pixel distances can give.
            EXPECT_GE(dx * dx + dy * dy, 8101.0f);
        }
    }
    EXPECT_GT(made, 0);
    EXPECT_LT(made, 200) << "some draws must have fallen within 90 px";

    // Let them brighten, then fly the player onto one.
    Step(60);
    auto* cloud = static_cast<CCloudEffect*>(Play().frontEffects.Head());
    ASSERT_NE(cloud, nullptr);
    // The cloud must still be brightening here, so that the change to Clearing can be put down to
    // the player's arrival.
    EXPECT_EQ(cloud->counter, CCloudEffect::FadingIn);
    PlacePlayer(cloud->x - 33.0f, cloud->y - 33.0f);
    // Read before the step, so that the difference is one frame's loss: 500 / 60, about 8.33. The
    // cloud thus changes state and starts to fade within the same step.
    const float fade = cloud->fade;
    Step();
    EXPECT_EQ(cloud->counter, CCloudEffect::Clearing);
    EXPECT_NEAR(fade - cloud->fade, 500.0f / 60.0f, 0.01f);
}

TEST_F(EffectPlay, ABossSignalSendsTheCloudsAwayAndAClearRemovesThem) {
    // The player stands well off the middle of the cloud area, so that enough of the twenty draws
    // get through.
    PlacePlayer(70.0f, 400.0f);
    for (int i = 0; i < 20; ++i) {
        Play().SpawnCloud(0);
    }
    ASSERT_GT(Play().frontEffects.Count(), 0);
    Step(60);
    // The signal only changes the clouds' state; they still need frames to fade, at about 8.33 a
    // frame.
    Play().SignalFrontEffects(CCloudEffect::Clearing);
    // From at most full brightness at 500 per second: gone within 31 frames.
    EXPECT_LE(StepUntil([this] { return Play().frontEffects.Empty(); }, 100), 31);

    Play().SpawnCloud(1);
    Play().SpawnCloud(2);
    // Unlike the signal, this empties the list at once, with no step in between.
    Play().ClearFrontEffects();
    EXPECT_TRUE(Play().frontEffects.Empty());
}

TEST_F(EffectPlay, TheBossPlatformSlidesToItsPlaceAndStaysUntilTheListsAreEmptied) {
    const ObjectRef<CEffect> platform = Play().SpawnBasePlatform(56, -116);
    // The platform goes to the back list, and the reference returned must point to that same
    // object.
    ASSERT_EQ(platform.Get(), Play().backEffects.Tail());
    // 50 px a second from -116 to the resting top of 51: a little over 200 frames.
    Step(240);
    // The way down is 167 px, about 200 frames at 50 px a second, so after 240 it must be at rest
    // and still alive.
    ASSERT_TRUE(platform);
    EXPECT_GE(platform.Get()->y, 51.0f);
    // One frame moves it 50 / 60 px, about 0.83, so it may stop slightly past 51 but short of 52.
    EXPECT_LT(platform.Get()->y, 52.0f);
    ClearLists();
    // The reference turns false once the platform is gone, so a holder can test it before use.
    EXPECT_FALSE(platform);
}

// Uses PlaySceneFixture directly, because the SetUp of EffectPlay would clear away the very titles
// checked here.
TEST_F(PlaySceneFixture, PlayStartShowsTheStageAndMusicTitlesAndTheBossTrackItsOwn) {
    CShooting& play = Play();
    ASSERT_EQ(play.effects.Count(), 2);
    const auto* title = dynamic_cast<const CStageTitleEffect*>(play.effects.Head());
    const auto* music = dynamic_cast<const CStageMscTitleEffect*>(play.effects.Tail());
    ASSERT_NE(title, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(title->x, 254.0f);
    EXPECT_EQ(title->y, 111.0f);
    EXPECT_EQ(music->x, 222.0f);
    EXPECT_EQ(music->y, 400.0f);
    EXPECT_EQ(music->frameY, 0);

    // Called twice on purpose: the second call must add no further title, so the count goes from
    // two to three and stays there.
    play.PlayBossMusic();
    play.PlayBossMusic();
    ASSERT_EQ(play.effects.Count(), 3) << "the boss track's title comes once a stage";
    const auto* bossTrack = dynamic_cast<const CStageMscTitleEffect*>(play.effects.Tail());
    ASSERT_NE(bossTrack, nullptr);
    // frameY tells the two music titles apart: 0 for the stage's track, 1 for the boss's, both
    // shown at the same x.
    EXPECT_EQ(bossTrack->frameY, 1);
    EXPECT_EQ(bossTrack->x, 222.0f);
}
