// The emitters: puchi volleys, the serial and cross layouts, the shot stream,
// and a list walk in which an emitter clears the bullets and emitters.
#include <cmath>
#include <map>
#include <vector>

#include "effect/CEffect.h"
#include "effect/PlaySceneFixture.h"
#include "effect/emitters/CCrossPuchiShotEffect.h"
#include "effect/emitters/CPuchiShotEffect.h"
#include "effect/emitters/CSerialPuchiShotEffect.h"
#include "effect/sparks/CFlipbookEffect.h"
#include "enemy/CJikiShot.h"
#include "enemy/bullets/CEnemyBullet.h"
#include "play/Angles.h"

namespace {
struct EmitterPlay : PlaySceneFixture {
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ClearLists();
        PlacePlayer(300.0f, 380.0f);
    }
    // The puchi created in the last frame: they have shrunk by one step only.
    std::vector<const CPuchiShotEffect*> NewPuchi() {
        std::vector<const CPuchiShotEffect*> fresh;
        Play().effects.ForEach([&fresh](CEffect* effect) {
            const auto* puchi = dynamic_cast<const CPuchiShotEffect*>(effect);
            if (puchi != nullptr && puchi->radius > 28.0f) {
                fresh.push_back(puchi);
            }
        });
        return fresh;
    }
    // Effects of class T in the effect list; the player's own hit effects do not count.
    template <class T>
    int Count() {
        int count = 0;
        Play().effects.ForEach([&count](CEffect* effect) {
            if (dynamic_cast<T*>(effect) != nullptr) {
                ++count;
            }
        });
        return count;
    }
    std::vector<int> BulletSpeeds() {
        std::vector<int> speeds;
        Play().enemyShots.ForEach([&speeds](CJikiShot* shot) { speeds.push_back(shot->speed); });
        return speeds;
    }
};

// Clears every bullet and, with them, every emitter, in the middle of the
// emitters' own walk.
class ClearingEffect : public CEffect {
  public:
    explicit ClearingEffect(CShooting* scene) : CEffect(scene, -1, 0, 0, 0.0f, 0.0f) {}
    void Update(float frameDelta) override {
        ++updates;
        owner->ClearEnemyShots();
    }
    static int updates;
};
int ClearingEffect::updates = 0;
}  // namespace

TEST_F(EmitterPlay, AnAimedPuchiFiresMoreAndFasterBulletsInHarderModes) {
    struct Case {
        int mode;
        std::vector<int> speeds;
    };
    const Case cases[] = {{0, {200}}, {3, {290, 240, 190, 140}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game mode " << c.mode);
        ClearLists();
        Play().gameMode = c.mode;
        Play().SpawnPuchi(150, 150, 0);
        // Radius 30 shrinking at 100 per second: the volley comes at 0.3 s, the 18th frame
        // (or the 19th, as the float steps fall).
        Step(17);
        EXPECT_TRUE(Play().enemyShots.Empty());
        EXPECT_EQ(Count<CPuchiShotEffect>(), 1);
        EXPECT_LE(StepUntil([this] { return Count<CPuchiShotEffect>() == 0; }, 5), 2);
        EXPECT_EQ(BulletSpeeds(), c.speeds);
    }
    Play().gameMode = 0;
}

TEST_F(EmitterPlay, FixedRingsFireEvenlyAndAimedRingsStartAtThePlayer) {
    struct Case {
        int type;
        int bullets;
        int speed;
        bool aimed;
    };
    const Case cases[] = {{4, 4, 350, false}, {5, 8, 350, false}, {6, 16, 350, false},
                          {7, 16, 220, true}, {1, 2, 300, true},  {2, 6, 200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "puchi type " << c.type);
        ClearLists();
        Play().SpawnPuchi(150, 150, c.type);
        Step(17);
        StepUntil([this] { return Count<CPuchiShotEffect>() == 0; }, 5);
        ASSERT_EQ(Play().enemyShots.Count(), c.bullets);
        EXPECT_EQ(Play().enemyShots.Head()->speed, c.speed);
        // Fixed rings start straight right; aimed ones have a bullet heading for the player.
        const float aim = c.aimed ? Play().AngleToPlayer(150.0f, 150.0f) : 0.0f;
        bool onAim = false;
        Play().enemyShots.ForEach([&onAim, aim](CJikiShot* shot) {
            const auto* bullet = dynamic_cast<CEnemyBullet*>(shot);
            onAim = onAim || (bullet != nullptr && std::fabs(bullet->angle - aim) < 1e-4f);
        });
        EXPECT_TRUE(onAim);
    }
}

TEST_F(EmitterPlay, ACrossOfVariantTwoLaysThirteenSixteenWayRingsOverNineTenths) {
    Play().SpawnCrossPuchi(200, 100, 2);
    std::map<int, int> columns;
    const int frames = StepUntil(
        [this, &columns] {
            for (const CPuchiShotEffect* puchi : NewPuchi()) {
                EXPECT_EQ(puchi->type, 6);
                ++columns[static_cast<int>(puchi->x) - 200];
            }
            return Count<CPuchiShotEffect>() == 0 && Count<CCrossPuchiShotEffect>() == 0;
        },
        200);
    // Arms 0.3 s apart, each ring firing 0.3 s after it appears.
    EXPECT_GE(frames, 72);
    EXPECT_LE(frames, 78);
    const std::map<int, int> expected = {{-39, 2}, {-26, 2}, {-13, 2}, {0, 1},
                                         {13, 2},  {26, 2},  {39, 2}};
    EXPECT_EQ(columns, expected);
}

TEST_F(EmitterPlay, TheSerialEmitterLaysFourRowsOfElevenThenEnds) {
    Play().SpawnSerialPuchi(60, 100);
    std::map<int, int> types;
    const int frames = StepUntil(
        [this, &types] {
            for (const CPuchiShotEffect* puchi : NewPuchi()) {
                ++types[puchi->type];
            }
            return Count<CPuchiShotEffect>() == 0 && Count<CSerialPuchiShotEffect>() == 0;
        },
        400);
    // Rows at once, at 1 s, 1.5 s and 2.1 s; the last fires 0.3 s later.
    EXPECT_GE(frames, 142);
    EXPECT_LE(frames, 152);
    const std::map<int, int> expected = {{1, 11}, {2, 11}, {3, 22}};
    EXPECT_EQ(types, expected);
}

TEST_F(EmitterPlay, AShotStreamFiresItsCountOnePerIntervalSlowerEachTime) {
    struct Case {
        int speedStep;
        int count;
        std::vector<int> speeds;
    };
    const Case cases[] = {
        {0, 3, {300, 300, 300}}, {25, 4, {300, 275, 250, 225}}, {10, 0, {}}, {10, -2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.speedStep << ", count " << c.count);
        ClearLists();
        Play().SpawnShotStream(200, 100, 300, angles::kDown, c.speedStep, 0.1f, c.count, 3, 0);
        const int frames = StepUntil([this] { return Play().bulletEffects.Empty(); }, 100);
        EXPECT_LT(frames, 100) << "the stream ends";
        // Bullets in flight keep their speeds; none has left the field yet.
        EXPECT_EQ(BulletSpeeds(), c.speeds);
    }
}

TEST_F(EmitterPlay, AnEmitterThatClearsBulletsMidWalkLeavesEveryListConsistent) {
    CShooting& play = Play();
    for (int i = 0; i < 3; ++i) {
        play.SpawnShotStream(100 + 50 * i, 100, 200, 1.0f, 0, 0.0f, 50, 1, 0);
    }
    ClearingEffect::updates = 0;
    play.bulletEffects.Append(new ClearingEffect(&play));
    for (int i = 0; i < 3; ++i) {
        play.SpawnShotStream(100 + 50 * i, 200, 200, 2.0f, 0, 0.0f, 50, 1, 0);
    }
    // Emitters in the other effect lists keep firing into the cleared bullet list.
    play.SpawnPuchi(150, 150, 6);
    play.SpawnCrossPuchi(100, 100, 1);
    Step();
    EXPECT_EQ(ClearingEffect::updates, 1);
    EXPECT_TRUE(play.bulletEffects.Empty());
    EXPECT_EQ(play.bulletEffects.Head(), nullptr);
    EXPECT_EQ(play.bulletEffects.Tail(), nullptr);
    EXPECT_TRUE(play.enemyShots.Empty());
    // The three streams before the clear had fired once each: their bullets became puffs.
    EXPECT_EQ(Count<CFlipbookEffect>(), 3);

    // The lists keep working: new emitters fire and the walk of every list still holds.
    play.SpawnShotStream(200, 100, 200, 1.0f, 0, 0.0f, 2, 1, 0);
    Step(30);
    int walked = 0;
    play.enemyShots.ForEach([&walked](CJikiShot*) { ++walked; });
    EXPECT_EQ(walked, play.enemyShots.Count());
    EXPECT_GE(walked, 2 + 8);
}
