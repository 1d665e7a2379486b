// The stage-2 boss's dashing phases: the dive with its three-leg dash, the
// cross dash whose seeds all burst at once, the diamond dash, and the climb
// to the top that hands over to the shuffled attacks.
#include "boss/stage2/Boss2Tuning.h"
#include "boss/stage2/CBoss2.h"
#include "enemy/bullets/BulletLook.h"
#include "enemy/bullets/CEnemyStopShot.h"
#include "play/Angles.h"
#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr int kCruiseSpeed = 100;
constexpr int kDashSpeed = 300;

// A point of a route with the pose the boss flies it in.
struct RoutePoint {
    int x;
    int y;
    int pose;
};
constexpr int kRouteLegs = 4;
using Route = RoutePoint[kRouteLegs];

// The dive's legs, by side: 0 with the player left of the boss, 1 right.
constexpr Route kDiveRoutes[2] = {
    {{246, 204, CEnemy::PoseRight},
     {144, 92, CEnemy::PoseLeft},
     {34, 202, CEnemy::PoseLeft},
     {34, 64, CEnemy::PoseStill}},
    {{86, 204, CEnemy::PoseLeft},
     {196, 92, CEnemy::PoseRight},
     {298, 202, CEnemy::PoseRight},
     {298, 64, CEnemy::PoseStill}},
};
constexpr float kDiveStart = 0.5f;
constexpr float kDiveFloor = 300.0f;
constexpr float kDiveAfterImagePeriod = 0.1f;
constexpr float kLegPause = 0.1f;
constexpr float kDiveSeedPeriod = 0.02f;
constexpr int kDiveSeedSpeed = 180;
constexpr float kSeedDelay = 0.8f;

// The cross dash: to the middle, across to a top corner, back to the top middle.
constexpr float kCrossStart = 1.0f;
constexpr int kCrossMiddleX = 166;
constexpr int kCrossMiddleY = 196;
constexpr int kCornerLeftX = 34;
constexpr int kCornerRightX = 298;
constexpr int kTopX = 166;
constexpr int kTopY = 64;
constexpr float kCrossPause = 0.3f;
constexpr float kCrossSeedPeriod = 0.02f;
constexpr int kCrossSeedSpeeds[] = {200, 250};
// Every seed of the cross dash bursts this long after the first dash began: the second dash's
// seeds leave out the pause between the dashes.
constexpr float kFirstDashBurst = 3.0f;
constexpr float kSecondDashBurst = 2.7f;

// The diamond, by side: 0 with the player left of the boss, 4 right.
constexpr int kDiamondRight = 4;
// The two routes mirror each other about x = 166, and both end at the top middle, (166, 64).
constexpr Route kDiamondRoutes[2] = {
    {{46, 184, CEnemy::PoseLeft},
     {166, 304, CEnemy::PoseRight},
     {286, 184, CEnemy::PoseRight},
     {166, 64, CEnemy::PoseLeft}},
    {{286, 184, CEnemy::PoseRight},
     {166, 304, CEnemy::PoseLeft},
     {46, 184, CEnemy::PoseLeft},
     {166, 64, CEnemy::PoseRight}},
};
constexpr float kDiamondStart = 1.0f;
constexpr float kDiamondSeedPeriod = 0.03f;
constexpr int kDiamondSeedSpeed = 130;

constexpr float kTopFanPeriod = 1.0f;

// The sub-states of the routes: a pause before each leg, then the leg.
constexpr bool IsLeg(int subState) {
    return subState % 2 == 1;
}
constexpr int LegOfPause(int subState) {
    // Fits the diamond directly: its wait starts leg 0, so pauses 2, 4 and 6 lead to legs 1, 2 and
    // 3. In the dive, pause 2 comes before leg 0, so the caller subtracts 1.
    return subState / 2;
}
}  // namespace

// Runs subState from 0 to 9: wait, dive, then pause and leg in turn. Pauses 2, 4 and 6 lead to the
// seeding legs 3, 5 and 7, flown at the dive's speed; 8 and 9 are the return to the top, without
// seeds and at cruising speed. timerB paces the waits, timerA the after-images and seeds.
void CBoss2::DiveDashPhase(float frameDelta) {
    enum Step { Waiting = 0, Diving = 1, LastPause = 8, LastLeg = 9 };
    const Route& route = kDiveRoutes[side];
    switch (subState) {
        case Waiting:
            if (Every(timerB, kDiveStart, frameDelta)) {
                speed = boss2::Tune(patternRow).diveSpeed;
                poseRow = PoseDiving;
                subState = Diving;
            }
            break;
        case Diving:
            y += static_cast<float>(speed) * frameDelta;
            if (y < kDiveFloor) {
                if (Every(timerA, kDiveAfterImagePeriod, frameDelta)) {
                    owner->SpawnAfterImage(static_cast<int>(x), static_cast<int>(y), animFrame,
                                           poseRow);
                }
            } else {
                // Picks the route for the rest of the phase. In this call route still refers to
                // the old side, but it is next read in a later call, which looks it up afresh.
                side = owner->GetPlayerCentre().x > CentreX() ? 1 : 0;
                subState = Diving + 1;
            }
            break;
        case LastPause:
            if (Every(timerB, kLegPause, frameDelta)) {
                const RoutePoint& last = kDiveRoutes[side][kRouteLegs - 1];
                HeadFor(last.x, last.y, last.pose);
                speed = kCruiseSpeed;
                subState = LastLeg;
            }
            break;
        case LastLeg:
            if (Dash(frameDelta)) {
                // side carries over: the cross dash starts from the top corner this leg has
                // reached and reads side to fly away from it.
                subState = 0;
                phase = CrossDash;
                volleyCount = 0;
            }
            break;
        default:
            if (IsLeg(subState)) {
                const bool arrived = Dash(frameDelta);
                if (Every(timerA, kDiveSeedPeriod, frameDelta)) {
                    DropSeed(kDiveSeedSpeed, kSeedDelay, CEnemyStopShot::Aimed,
                             bulletcolour::Green);
                }
                owner->PlaySe(se::EnemyShot2);
                if (arrived) {
                    ++subState;
                }
            } else if (Every(timerB, kLegPause, frameDelta)) {
                const RoutePoint& leg = route[LegOfPause(subState) - 1];
                HeadFor(leg.x, leg.y, leg.pose);
                ++subState;
            }
            break;
    }
}

// ToMiddle and Across share one case and leave it by ++subState, so each pause must directly
// follow its dash in the enum. side tells which way to cross: 0 goes from left to right, other
// values the reverse.
void CBoss2::CrossDashPhase(float frameDelta) {
    enum Step { Waiting = 0, ToMiddle = 1, FirstPause = 2, Across = 3, SecondPause = 4, ToTop = 5 };
    switch (subState) {
        case Waiting:
            // Life is looked at only while waiting, so a cross dash already under way runs to its
            // end.
            if (life <= kTopLife) {
                subState = 0;
                phase = ToTheTop;
            } else if (EveryPast(timerB, kCrossStart, frameDelta)) {
                HeadFor(kCrossMiddleX, kCrossMiddleY, side == 0 ? PoseRight : PoseLeft);
                seedClock = 0.0f;
                speed = kDashSpeed;
                subState = ToMiddle;
            }
            break;
        case ToMiddle:
        case Across: {
            const bool arrived = Dash(frameDelta);
            if (EveryPast(timerA, kCrossSeedPeriod, frameDelta)) {
                const float burst = subState == ToMiddle ? kFirstDashBurst : kSecondDashBurst;
                for (int seedSpeed : kCrossSeedSpeeds) {
                    // The clock counts dash time only. A seed dropped at 0.4 in the first dash
                    // waits 2.6 s; one dropped at 1.0 in the second waits 1.7 s and, with the 0.3
                    // s pause before it, also bursts 3.0 s after the start.
                    DropSeed(seedSpeed, burst - seedClock, CEnemyStopShot::Scattered,
                             bulletcolour::Green);
                }
            }
            owner->PlaySe(se::EnemyShot2);
            // Stands still during the pause between the dashes. Counting the pause here as well
            // would take it off twice, since kSecondDashBurst already leaves it out.
            seedClock += frameDelta;
            if (arrived) {
                ++subState;
            }
            break;
        }
        case FirstPause:
            if (EveryPast(timerB, kCrossPause, frameDelta)) {
                // Keeps the pose, since the second dash goes on in the same sideways direction.
                HeadFor(side == 0 ? kCornerRightX : kCornerLeftX, kTopY, poseRow);
                subState = Across;
            }
            break;
        case SecondPause:
            if (EveryPast(timerB, kCrossPause, frameDelta)) {
                speed = kCruiseSpeed;
                HeadFor(kTopX, kTopY, side == 0 ? PoseLeft : PoseRight);
                subState = ToTop;
            }
            break;
        case ToTop:
            if (Dash(frameDelta)) {
                RunSelector();
                subState = 0;
                poseRow = PoseStill;
            }
            break;
        default:
            break;
    }
}

// Drops seeds on all four legs, subStates 1, 3, 5 and 7, with a pause after each, then settles and
// asks for the next attack. side is set to 0 or 4 here, not 0 or 1, so it has to be mapped to a
// table index before use.
void CBoss2::DiamondDashPhase(float frameDelta) {
    enum Step { Waiting = 0, LastPause = 8, Settling = 9 };
    const Route& route = kDiamondRoutes[side == kDiamondRight ? 1 : 0];
    switch (subState) {
        case Waiting:
            if (EveryPast(timerB, kDiamondStart, frameDelta)) {
                speed = kDashSpeed;
                side = owner->GetPlayerCentre().x > CentreX() ? kDiamondRight : 0;
                // Looks the route up again, because route was bound before side was chosen and may
                // be the other one.
                const RoutePoint& first = kDiamondRoutes[side == kDiamondRight ? 1 : 0][0];
                HeadFor(first.x, first.y, first.pose);
                subState = 1;
            }
            break;
        // Needs its own case: the default would take 8 for a pause and read route[4], one past the
        // end.
        case LastPause:
            if (EveryPast(timerB, kLegPause, frameDelta)) {
                speed = kCruiseSpeed;
                poseRow = PoseStill;
                subState = Settling;
            }
            break;
        case Settling:
            // No new target has been set, so this still heads for (166, 64), the end of the fourth
            // leg.
            if (Dash(frameDelta)) {
                RunSelector();
            }
            break;
        default:
            if (IsLeg(subState)) {
                const bool arrived = Dash(frameDelta);
                if (EveryPast(timerA, kDiamondSeedPeriod, frameDelta)) {
                    DropSeed(kDiamondSeedSpeed, kSeedDelay, CEnemyStopShot::Single,
                             bulletcolour::Blue);
                }
                owner->PlaySe(se::EnemyShot2);
                if (arrived) {
                    ++subState;
                }
            } else if (EveryPast(timerB, kLegPause, frameDelta)) {
                const RoutePoint& leg = route[LegOfPause(subState)];
                HeadFor(leg.x, leg.y, leg.pose);
                ++subState;
            }
            break;
    }
}

// Fires an aimed fan each second throughout the climb, independent of the movement below. The
// first call only sets the course; later calls fly it.
void CBoss2::ToTheTopPhase(float frameDelta) {
    if (EveryPast(timerA, kTopFanPeriod, frameDelta)) {
        FireFan(Aim(), angles::kPi / 10.0f);
        owner->PlaySe(se::RingBurst);
    }
    if (subState == 0) {
        speed = kCruiseSpeed;
        const int cx = CentreX();
        HeadFor(kTopX, kTopY, cx > kTopX ? PoseLeft : (cx < kTopX ? PoseRight : poseRow));
        subState = 1;
    } else if (Dash(frameDelta)) {
        poseRow = PoseStill;
        // The new index and the emptied history have to be in place before RunSelector is called,
        // so that it finds them; subState goes back to 0 after it.
        ++selectorIndex;
        choiceHistory = {kNoChoice, kNoChoice, kNoChoice};
        RunSelector();
        subState = 0;
    }
}
