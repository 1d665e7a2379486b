// The two emitters that sow special bullets: the closing ring, which lays
// pairs of exploding bullets round its point, and the drifting ice emitter.
#include <cmath>
#include <vector>

#include "effect/PlaySceneFixture.h"
#include "effect/emitters/CCircleExpAroundEffect.h"
#include "effect/emitters/CIceShotCreateEffect.h"
#include "enemy/CJikiShot.h"
#include "enemy/bullets/CEnemyExplosionShot.h"
#include "enemy/bullets/CEnemyIceShot.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "services/ImageTable.h"

namespace {
struct SowingPlay : PlaySceneFixture {
    void SetUp() override {
        WriteBulletImages();
        PlaySceneFixture::SetUp();
        ClearLists();
        PlacePlayer(300.0f, 380.0f);
    }
    struct Sown {
        float x;
        float y;
        bool active;
    };
    // The exploding bullets made in the last frame: effects run after the
    // bullets have moved, so these have not yet begun to fade in.
    std::vector<Sown> FreshExplosions() {
        std::vector<Sown> fresh;
        Play().enemyShots.ForEach([&fresh](CJikiShot* shot) {
            const auto* explosion = dynamic_cast<const CEnemyExplosionShot*>(shot);
            if (explosion != nullptr && explosion->fade == 0.0f) {
                fresh.push_back({explosion->x, explosion->y, explosion->active});
            }
        });
        return fresh;
    }
    const CCircleExpAroundEffect* Ring() {
        return dynamic_cast<const CCircleExpAroundEffect*>(Play().effects.Head());
    }
    const CIceShotCreateEffect* IceEmitter() {
        return dynamic_cast<const CIceShotCreateEffect*>(Play().bulletEffects.Head());
    }
};

TEST_F(SowingPlay, TheClosingRingIsAnOrdinaryEffectThatStartsWideAndUnseen) {
    Play().SpawnClosingRing(200, 200, 0, 0.5f, 0);
    ASSERT_NE(Play().bulletImages->Get(47), Play().bulletImages->Get(46)) << "images told apart";
    EXPECT_TRUE(Play().bulletEffects.Empty()) << "a bullet clear does not stop it";
    ASSERT_NE(Ring(), nullptr);
    EXPECT_EQ(Ring()->image, Play().bulletImages->Get(47));
    EXPECT_EQ(Ring()->width, 128);
    EXPECT_EQ(Ring()->alpha, 100);
    EXPECT_FLOAT_EQ(Ring()->scale, 1.5f);
    EXPECT_FLOAT_EQ(Ring()->fade, 0.0f);
    EXPECT_FLOAT_EQ(Ring()->baseAngle, 0.5f);
    EXPECT_FLOAT_EQ(Ring()->x, 200.0f);
    EXPECT_FLOAT_EQ(Ring()->y, 200.0f);
}

TEST_F(SowingPlay, TheClosingRingSowsFortyOnePairsOnItsCircleAndFades) {
    Play().SpawnClosingRing(200, 200, 0, 0.0f, 0);
    // Closing from 1.5 to 0.8 takes 0.7 s, fading in at 100 a second meanwhile.
    const int closing =
        StepUntil([this] { return Ring()->state != CCircleExpAroundEffect::Closing; }, 60);
    EXPECT_GE(closing, 42);
    EXPECT_LE(closing, 43);
    EXPECT_FLOAT_EQ(Ring()->scale, 0.8f);
    EXPECT_NEAR(Ring()->fade, 100.0f * static_cast<float>(closing) / 60.0f, 0.5f);
    EXPECT_TRUE(Play().enemyShots.Empty());

    std::vector<std::vector<Sown>> pairs;
    std::vector<int> frameOfPair;
    int frame = 0;
    while (Ring() != nullptr && Ring()->state == CCircleExpAroundEffect::Sowing && frame < 400) {
        Step();
        ++frame;
        std::vector<Sown> fresh = FreshExplosions();
        if (!fresh.empty()) {
            pairs.push_back(fresh);
            frameOfPair.push_back(frame);
        }
    }
    ASSERT_EQ(pairs.size(), 41u);
    for (const auto& pair : pairs) {
        ASSERT_EQ(pair.size(), 2u);
        // Opposite each other on a 120 px circle round the point.
        EXPECT_NEAR(pair[0].x + pair[1].x, 400.0f, 1.0f);
        EXPECT_NEAR(pair[0].y + pair[1].y, 400.0f, 1.0f);
        EXPECT_NEAR(std::hypot(pair[0].x - 200.0f, pair[0].y - 200.0f), 120.0f, 1.5f);
        EXPECT_FALSE(pair[0].active) << "a warning first";
    }
    // The first pair lies along the base angle, each next an eighth of a half turn on.
    EXPECT_FLOAT_EQ(pairs[0][0].x, 320.0f);
    EXPECT_FLOAT_EQ(pairs[0][0].y, 200.0f);
    EXPECT_FLOAT_EQ(pairs[0][1].x, 80.0f);
    EXPECT_FLOAT_EQ(pairs[0][1].y, 200.0f);
    EXPECT_FLOAT_EQ(pairs[4][0].x, 200.0f);
    EXPECT_FLOAT_EQ(pairs[4][0].y, 320.0f);
    // One pair every 0.1 s: six or seven frames of 1/60 s apart.
    for (std::size_t i = 1; i < frameOfPair.size(); ++i) {
        const int gap = frameOfPair[i] - frameOfPair[i - 1];
        EXPECT_GE(gap, 6);
        EXPECT_LE(gap, 7);
    }
    // Then it fades out at 500 a second.
    EXPECT_LE(StepUntil([this] { return Ring() == nullptr; }, 60), 13);
}

TEST_F(SowingPlay, TheIceEmitterDriftsAndShedsPairsStraightDown) {
    Play().SpawnIceEmitter(150, 100, 60, 0.1f, 1);
    ASSERT_NE(IceEmitter(), nullptr);
    EXPECT_EQ(IceEmitter()->alpha, 100);
    EXPECT_EQ(IceEmitter()->driftSpeed, 60);
    EXPECT_EQ(IceEmitter()->direction, 1);
    CRand probe = *Play().patternRand;
    StepUntil([this] { return !Play().enemyShots.Empty(); }, 10);
    ASSERT_EQ(Play().enemyShots.Count(), 2);
    EXPECT_EQ(IceEmitter()->counter, 1);
    probe.Next();
    probe.Next();
    EXPECT_EQ(Play().patternRand->Next(), probe.Next()) << "one pattern draw per shard";
    const float x = IceEmitter()->x;
    EXPECT_NEAR(x, 150.0f + 60.0f * 0.1f, 1.1f);
    Play().enemyShots.ForEach([x](CJikiShot* shot) {
        const auto* shard = dynamic_cast<const CEnemyIceShot*>(shot);
        ASSERT_NE(shard, nullptr);
        EXPECT_FLOAT_EQ(shard->currentSpeed, 120.0f);
        EXPECT_FLOAT_EQ(shard->angle, angles::kDown);
        EXPECT_FLOAT_EQ(shard->x, static_cast<float>(static_cast<int>(x)));
    });
}

TEST_F(SowingPlay, TheIceEmitterEndsAfterSixtyStepsOrOnLeavingItsBox) {
    struct Case {
        const char* name;
        int x;
        int driftSpeed;
        int direction;
        int fewestFrames;
        int mostFrames;
    };
    const Case cases[] = {
        // Sixty steps of 0.05 s: three frames each.
        {"still", 200, 0, 1, 178, 182},
        // Past the right edge, 378, at 100 px/s: 8 px in five frames.
        {"drifting right", 370, 100, 1, 5, 6},
        // Past the left edge, -70: 10 px in seven frames.
        {"drifting left", -60, 100, -1, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLists();
        Play().SpawnIceEmitter(c.x, 100, c.driftSpeed, 0.05f, c.direction);
        const int frames = StepUntil([this] { return Play().bulletEffects.Empty(); }, 400);
        EXPECT_GE(frames, c.fewestFrames);
        EXPECT_LE(frames, c.mostFrames);
    }
}

}  // namespace
