// The option units: where they sit, how they close in while slow, and the
// first volley of each ship's units at every option level.
#include <vector>

#include "platform/KeyCodes.h"
#include "player/PlayerScene.h"
#include "player/options/CShotServant.h"
#include "player/shots/CFrontCurveShot.h"
#include "player/shots/CFrontMissileShot.h"
#include "player/shots/CGuidedShot.h"
#include "player/shots/CStraightShot.h"

namespace {
// Puts ships with chosen option levels into a play scene, holds keys and counts what the two
// option units fire, or reads where they sit. Shots are told apart by damage, width, class or
// persistence, since main and option shots share one list. The volley tests run until the first
// shots appear and count them in that same frame, so both units have to fire together. The bound
// of 40 frames, 0.8 s, ends the wait if nothing is fired.
constexpr int kMaxFramesToVolley = 40;
constexpr int kNeedleWidth = 38;

// Option shots are told apart from main shots (damage 70) by their own numbers.
int CountOptionShots(CShooting& play, int damage) {
    int found = 0;
    play.playerShots.ForEach([&](CJikiShot* shot) { found += shot->damage == damage ? 1 : 0; });
    return found;
}

struct FanCase {
    int ship;
    int level;
    // Shots of the first volley of one unit.
    int perUnit;
};
std::vector<FanCase> FanCases() {
    std::vector<FanCase> cases;
    // Indexed by level - 1, as level 0 has no option shots to count. Ships 0 and 3 share the
    // numbers, which makes ten cases.
    const int perUnit[] = {1, 2, 4, 5, 6};
    for (int ship : {0, 3}) {
        for (int level = 1; level <= 5; ++level) {
            cases.push_back({ship, level, perUnit[level - 1]});
        }
    }
    return cases;
}

class FanOptions : public PlayerScene, public ::testing::WithParamInterface<FanCase> {};
}  // namespace

TEST_P(FanOptions, TheFirstVolleyOfBothUnits) {
    Enter(GetParam().ship);
    // Keeps the main shots at their lowest level; they do not enter the count by damage anyway.
    Ship().powerLevel = 0;
    Ship().optionLevel = GetParam().level;
    const int shotDamage = 50;
    for (int frame = 0; frame < kMaxFramesToVolley && CountOptionShots(Play(), shotDamage) == 0;
         ++frame) {
        Frame({key::Z});
    }
    // Two units fire, so level 5 gives 2 * 6 = 12 shots.
    EXPECT_EQ(CountOptionShots(Play(), shotDamage), 2 * GetParam().perUnit);
    const int curved = CountPlayerShots<CFrontCurveShot>();
    // The fourth ship's option shots are all of the curving class, while the first ship must have
    // none.
    EXPECT_EQ(curved, GetParam().ship == 3 ? 2 * GetParam().perUnit : 0);
}

INSTANTIATE_TEST_SUITE_P(WideAndCurve, FanOptions, ::testing::ValuesIn(FanCases()));

TEST_F(PlayerScene, OptionsSitBesideTheShipAndCloseInWhileSlow) {
    Enter(0);
    CShotServant& right = *Ship().rightOption;
    CShotServant& left = *Ship().leftOption;
    Frame();
    const float ax = Ship().x;
    const float ay = Ship().y;
    // The ship's cell is 64 pixels wide, so its centre is at ax + 32, and offsets of 60 and 4 put
    // the units 28 pixels to either side.
    EXPECT_FLOAT_EQ(right.x, ax + 60.0f);
    EXPECT_FLOAT_EQ(right.y, ay + 32.0f);
    EXPECT_FLOAT_EQ(left.x, ax + 4.0f);
    EXPECT_EQ(right.blendMode, BlendMode::Alpha);

    // Twenty slow frames reach the full close-in. Each unit moves 20 pixels inwards, to offsets 40
    // and 24, and 20 upwards, from 32 to 12.
    Frames(20, {key::LeftShift});
    EXPECT_EQ(right.closeIn, CShotServant::kMaxCloseIn);
    EXPECT_FLOAT_EQ(right.x, ax + 40.0f);
    EXPECT_FLOAT_EQ(right.y, ay + 12.0f);
    EXPECT_FLOAT_EQ(left.x, ax + 24.0f);
    EXPECT_EQ(right.blendMode, BlendMode::Add);

    Frames(20);
    EXPECT_EQ(right.closeIn, 0);
    EXPECT_FLOAT_EQ(right.x, ax + 60.0f);
}

TEST_F(PlayerScene, TheFourthShipsOptionsOnlySlideSideways) {
    Enter(3);
    Frame();
    const float ax = Ship().x;
    const float ay = Ship().y;
    EXPECT_FLOAT_EQ(Ship().leftOption->x, ax + 7.0f);
    Frames(20, {key::LeftShift});
    // The same 20 pixels inwards as for the first ship, from 7 to 27, but the height offset stays
    // at 32.
    EXPECT_FLOAT_EQ(Ship().leftOption->x, ax + 27.0f);
    EXPECT_FLOAT_EQ(Ship().leftOption->y, ay + 32.0f);
}

TEST_F(PlayerScene, HomingOptionsFireNeedlesOnlyAfterTheShipHasKeptStill) {
    Enter(1);
    Ship().powerLevel = 0;
    Ship().optionLevel = 1;
    // Runs frames with the keys held and adds up the new shots of both kinds. Counting after every
    // frame catches each shot before it can hit or leave the field, and the totals start from zero
    // on each call.
    const auto take = [this](int frames, std::initializer_list<int> keys, int& guided,
                             int& needles) {
        guided = 0;
        needles = 0;
        for (int i = 0; i < frames; ++i) {
            Frame(keys);
            guided += TakeNewShots(
                [](CJikiShot* shot) { return dynamic_cast<CGuidedShot*>(shot) != nullptr; });
            // Only matching shots are marked as counted, so the search for guided shots above does
            // not hide the needles from this one.
            needles += TakeNewShots([](CJikiShot* shot) { return shot->width == kNeedleWidth; });
        }
    };
    int guided = 0;
    int needles = 0;
    // One volley every 0.4 s from each unit.
    take(25, {key::Z}, guided, needles);
    EXPECT_EQ(guided, 2);
    EXPECT_EQ(needles, 2);

    // One step aside: no needles for the next 0.8 s.
    Frame({key::Z, key::Left});
    // Marks everything in flight, including shots made during the side step, so the next count
    // starts clean.
    TakeNewShots([](CJikiShot*) { return true; });
    // 38 frames are 0.76 s, just short of the 0.8 s pause, yet long enough for two guided volleys
    // of two.
    take(38, {key::Z}, guided, needles);
    EXPECT_EQ(guided, 4);
    EXPECT_EQ(needles, 0);
    // These frames carry the time to 1.16 s after the step, past the pause, with room for one
    // needle volley.
    take(20, {key::Z}, guided, needles);
    EXPECT_EQ(needles, 2);
}

TEST_F(PlayerScene, MissileOptionsAddPiercingLasersFromLevelFour) {
    Enter(2);
    Ship().powerLevel = 0;
    Ship().optionLevel = 1;
    for (int frame = 0; frame < kMaxFramesToVolley && CountPlayerShots<CFrontMissileShot>() == 0;
         ++frame) {
        Frame({key::Z});
    }
    EXPECT_EQ(CountPlayerShots<CFrontMissileShot>(), 2);
    Play().playerShots.ForEach([](CJikiShot* shot) { EXPECT_EQ(shot->persistent, 0); });

    // Removes the level 1 missiles, so the sum below covers only shots made at level 4.
    Play().playerShots.Clear();
    Ship().optionLevel = 4;
    // One laser per unit every 0.5 s.
    Frames(27, {key::Z});
    int lasers = 0;
    // Adds the flag itself, so the total of 2 stands for one laser from each unit in 27 frames, or
    // 0.54 s.
    Play().playerShots.ForEach([&lasers](CJikiShot* shot) { lasers += shot->persistent; });
    EXPECT_EQ(lasers, 2);
}
