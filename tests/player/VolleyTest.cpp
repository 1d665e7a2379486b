// The main-shot volleys of every ship at every power level, fired by the
// real player step with the shot key.
#include <algorithm>
#include <vector>

#include "platform/KeyCodes.h"
#include "play/Angles.h"
#include "player/PlayerScene.h"
#include "player/PlayerState.h"
#include "player/shots/CFrontSpinShot.h"
#include "player/shots/CStraightShot.h"

namespace {
// Holds the shot key in a play scene and checks the number, direction, speed and timing of the
// main shots. The first three ships fire fans, tested at each level from a generated table; the
// fourth fires a stream with side shots and has its own test. Option level 0 keeps the option
// units silent, so the shot list holds main shots alone. Tests that need a single volley stop in
// the first frame that has shots, before a second one can mix in.
constexpr int kMaxFramesToVolley = 20;

struct VolleyCase {
    int ship;
    int level;
    float spread;
};
std::vector<VolleyCase> FanCases() {
    // One angle in radians for each of the first three ships, used at all five levels, which makes
    // fifteen cases.
    const float spreads[] = {0.13955556f, 0.087222226f, 0.052333333f};
    std::vector<VolleyCase> cases;
    for (int ship = 0; ship < 3; ++ship) {
        for (int level = 0; level <= 4; ++level) {
            cases.push_back({ship, level, spreads[ship]});
        }
    }
    return cases;
}

class Volley : public PlayerScene, public ::testing::WithParamInterface<VolleyCase> {
  protected:
    // Puts the ship at `level` with silent options and holds the shot key until a volley flies.
    void FireAtLevel(int level) {
        Ship().powerLevel = level;
        Ship().optionLevel = 0;
        // Leaves as soon as the list has shots in it, so the caller finds exactly one volley
        // there.
        for (int frame = 0; frame < kMaxFramesToVolley && Play().playerShots.Empty(); ++frame) {
            Frame({key::Z});
        }
    }

    std::vector<float> Headings() {
        std::vector<float> headings;
        Play().playerShots.ForEach([&headings](CJikiShot* shot) {
            // An unchecked cast, which holds because the ships in this suite fire only straight
            // shots as their main shots.
            headings.push_back(static_cast<CStraightShot*>(shot)->angle);
        });
        // Puts the headings in rising order, so that they can be compared one by one whatever
        // order the list has.
        std::sort(headings.begin(), headings.end());
        return headings;
    }
};
}  // namespace

TEST_P(Volley, AFanOfLevelPlusOneShotsSpreadOneUnitApart) {
    Enter(GetParam().ship);
    FireAtLevel(GetParam().level);
    const int level = GetParam().level;
    const std::vector<float> headings = Headings();
    ASSERT_EQ(static_cast<int>(headings.size()), level + 1);
    for (int i = 0; i <= level; ++i) {
        // The fan is centred on straight up. At level 4 the shots lie -2, -1, 0, 1 and 2 units
        // from it; at level 1 there are two, half a unit to each side, and none in the middle.
        const float expected =
            angles::kUp +
            (static_cast<float>(i) - static_cast<float>(level) / 2.0f) * GetParam().spread;
        EXPECT_NEAR(headings[static_cast<std::size_t>(i)], expected, 1e-5f) << "shot " << i;
    }
    Play().playerShots.ForEach([](CJikiShot* shot) {
        EXPECT_EQ(shot->damage, 70);
        EXPECT_EQ(shot->speed, 800);
    });
    EXPECT_EQ(Play().playerState->shotFrames, 5);
}

INSTANTIATE_TEST_SUITE_P(FanShips, Volley, ::testing::ValuesIn(FanCases()));

TEST_F(PlayerScene, ReleasingTheShotKeyLeavesSixTrailingVolleys) {
    Enter(1);
    Ship().powerLevel = 4;
    Ship().optionLevel = 0;
    Frame({key::Z});
    // Shots start at the ship's centre and the ship does not move in this test, so one height
    // serves for all frames.
    const float spawnY = static_cast<float>(Ship().CentreY());
    int fired = 0;
    // A shot moves 16 px in the frame it is made, so the fresh ones are those near the ship.
    const auto countFresh = [&] {
        // After its second frame a shot is more than 31 pixels up, even at the slant of the
        // outermost ones, so the limit of 17 counts it once and never again.
        Play().playerShots.ForEach(
            [&](CJikiShot* shot) { fired += shot->y > spawnY - 17.0f ? 1 : 0; });
    };
    countFresh();
    // 60 frames are 1.2 s, enough for the trailing volleys to finish.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        countFresh();
    }
    // Six volleys of the five shots that level 4 fires, counted from the frame of the key press
    // onwards.
    EXPECT_EQ(fired, 6 * 5);
    EXPECT_EQ(Play().playerState->shotFrames, 0);
}

TEST_F(PlayerScene, TheFourthShipStreamsAndAddsSideShotsFromLevelOne) {
    struct Case {
        int level;
        int streamShots;
        bool spins;
    };
    const Case cases[] = {{0, 1, false}, {1, 1, true}, {2, 2, true}, {4, 3, true}};
    Enter(3);
    for (const Case& c : cases) {
        Play().playerShots.Clear();
        // With both timers back at zero, no case inherits waiting time from the one before.
        Play().playerState->mainShotTimer = 0.0f;
        Play().playerState->spinShotTimer = 0.0f;
        Ship().powerLevel = c.level;
        Ship().optionLevel = 0;
        // 0.2 s: the stream fires every 0.04 s, the side shots at most every 0.1 s.
        Frames(10, {key::Z});
        const int spins = CountPlayerShots<CFrontSpinShot>();
        // The side shots are also found when counting straight shots, so they are taken off to
        // leave the stream alone.
        const int stream = CountPlayerShots<CStraightShot>() - spins;
        // The stream has to consist of whole volleys. In 0.2 s five are due at 0.04 s each, and
        // the next check accepts four, in case rounding delays one.
        EXPECT_EQ(stream % c.streamShots, 0) << c.level;
        EXPECT_GE(stream, 4 * c.streamShots) << c.level;
        EXPECT_EQ(spins > 0, c.spins) << c.level;
        // Side shots come in pairs, so an odd number would mean that one is missing.
        EXPECT_EQ(spins % 2, 0) << c.level;
    }
}
