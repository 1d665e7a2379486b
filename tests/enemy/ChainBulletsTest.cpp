// The chain's wandering head and the links it lays, run by the real play
// scene's frame.
#include <vector>

#include "combat/CombatScene.h"
#include "enemy/bullets/CEnemyChainCreateShot.h"
#include "enemy/bullets/CEnemyChainShot.h"
#include "play/Angles.h"
#include "play/CRand.h"
#include "services/ImageTable.h"

namespace combattest {
namespace {

// Creates chain heads and links in a running play scene and steps whole frames of 0.02 s to check
// when they change state and leave. Heads and links share the enemyShots list, so the tests tell
// them apart by type or by their place in it. A head turns as it goes and lays a link at a fixed
// interval, while a link glows, holds and fades out. Each test calls Enter before it touches the
// scene.
class ChainBulletsTest : public CombatScene {
  protected:
    std::vector<CEnemyChainShot*> Links() {
        std::vector<CEnemyChainShot*> links;
        Play().enemyShots.ForEach([&links](CJikiShot* shot) {
            if (auto* link = dynamic_cast<CEnemyChainShot*>(shot)) {
                links.push_back(link);
            }
        });
        return links;
    }
};

TEST_F(ChainBulletsTest, AHeadDrawsItsTurnAndIntervalAtOnce) {
    WriteBulletImages();
    Enter();
    // The copy foretells the head's draws without advancing the scene's own generator. It is read
    // for the turn first and the interval second, so creation has to draw in that order.
    CRand probe = *Play().patternRand;
    Play().CreateChainHead(200, 200, 100, 1.0f, 7, 7);
    auto* head = dynamic_cast<CEnemyChainCreateShot*>(Play().enemyShots.Tail());
    ASSERT_NE(head, nullptr);
    // The cast drops the fraction: a remainder of 13 gives 1.3 and so a rate of 1, while 7 gives
    // 0.
    EXPECT_EQ(head->turnRate, static_cast<int>(static_cast<float>(probe.Next() % 20) * 0.1f));
    EXPECT_FLOAT_EQ(head->changeInterval, static_cast<float>(probe.Next() % 1000) / 3000.0f + 0.5f);
    EXPECT_EQ(head->image, Play().bulletImages->Get(48));
    EXPECT_EQ(head->width, 31);
    EXPECT_EQ(head->height, 23);
    EXPECT_EQ(head->hitRect.left, -5);
    EXPECT_EQ(head->hitRect.right, 5);
    EXPECT_EQ(head->speed, 100);

    Play().CreateChainLink(150, 120, 0, 2.0f, 9);
    auto* link = dynamic_cast<CEnemyChainShot*>(Play().enemyShots.Tail());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->image, Play().bulletImages->Get(48));
    EXPECT_EQ(link->width, 31);
    EXPECT_FLOAT_EQ(link->angle, 2.0f);
    EXPECT_TRUE(link->active);
    EXPECT_EQ(Play().signalShots.Count(), 0);
}

TEST_F(ChainBulletsTest, AHeadLaysALinkEveryStepPastAQuarterSecondAndStopsAtEighty) {
    Enter();
    Play().CreateChainHead(200, 200, 0, 1.0f, 0, 0);
    auto& head = *dynamic_cast<CEnemyChainCreateShot*>(Play().enemyShots.Head());
    head.turnRate = 1;
    // An interval far longer than the run keeps the turn rate set above from changing, so the
    // angles can be predicted.
    head.changeInterval = 1000.0f;
    Frames(7);
    EXPECT_TRUE(Links().empty()) << "0.14 s is not past 0.15";
    Frame();
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_FLOAT_EQ(Links()[0]->x, 200.0f);
    EXPECT_NEAR(Links()[0]->angle, 1.0f + 8 * 0.02f, 1e-5f) << "turned 1 rad/s for 8 frames";
    int laid = 0;
    const int frames = FramesUntil(
        [&] {
            // Once the head has ended, its reference dangles, so the address is compared before
            // links is read. The last count seen is therefore 79, although 80 links were laid.
            if (Play().enemyShots.Head() != &head) {
                return true;
            }
            laid = head.links;
            return false;
        },
        1000);
    EXPECT_EQ(laid, 79) << "the 80th link ends the head in the frame that lays it";
    EXPECT_EQ(frames, 79 * 8);
}

TEST_F(ChainBulletsTest, AHeadWrapsItsTurnAndLeavesByItsOwnBox) {
    Enter();
    // At 100 px/s it climbs 2 px a frame: y is 43 after one frame and about 39 after three.
    Play().CreateChainHead(200, 45, 100, angles::kUp + 0.01f, 0, 0);
    auto& head = *dynamic_cast<CEnemyChainCreateShot*>(Play().enemyShots.Head());
    head.turnRate = -1;
    head.changeInterval = 1000.0f;
    Frame();
    EXPECT_NEAR(head.angle, angles::kFullTurn + angles::kUp - 0.01f, 1e-4f) << "into [0, 2 pi)";
    EXPECT_EQ(Play().enemyShots.Count(), 1) << "y 43 is inside the head's box";
    Frames(2);
    EXPECT_EQ(Play().enemyShots.Count(), 0);
}

TEST_F(ChainBulletsTest, ALinkGlowsHoldsAndHurtsUntilItFadesBelow150) {
    Enter();
    Play().CreateChainLink(200, 200, 0, 0.0f, 0);
    auto& link = *Links().front();
    // 8 a frame: 232 is clamped to 230 on the 29th frame.
    Frames(28);
    EXPECT_EQ(link.state, CEnemyChainShot::Glowing);
    Frame();
    EXPECT_EQ(link.state, CEnemyChainShot::Holding);
    EXPECT_FLOAT_EQ(link.fade, 230.0f);
    EXPECT_TRUE(link.active);
    Frames(50);
    EXPECT_EQ(link.state, CEnemyChainShot::Holding) << "1.0 s is not past a second";
    Frame();
    EXPECT_EQ(link.state, CEnemyChainShot::Fading);
    Frames(10);
    EXPECT_TRUE(link.active) << "158 still hurts";
    Frame();
    EXPECT_FALSE(link.active);
    EXPECT_EQ(link.state, CEnemyChainShot::Harmless);
    EXPECT_FLOAT_EQ(link.x, 200.0f);
    // A harmless link stays in the list until its fade runs out: 17 steps of 8 take 142 down to 6,
    // and one more passes zero.
    Frames(17);
    EXPECT_EQ(Links().size(), 1u) << "6 left of 142";
    Frame();
    EXPECT_TRUE(Links().empty());
}

}  // namespace
}  // namespace combattest
