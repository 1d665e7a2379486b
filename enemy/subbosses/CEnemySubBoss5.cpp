/*
 * Steps the pair's common script, leaving the volleys, the items and the crossing to the derived
 * classes. Time is counted in whole seconds on secondTimer, apart from timerA, which leaves that
 * one free for the volleys.
 */
#include "enemy/subbosses/CEnemySubBoss5.h"

namespace {
constexpr float kStopLine = 120.0f;
constexpr float kSecond = 1.0f;
constexpr int kStandingSeconds = 10;
constexpr int kFlankingSeconds = 14;
enum SheetRow { StandingRow = 1, CrossingRow = 2, FlankingRow = 3 };
}  // namespace

void CEnemySubBoss5::Step(float frameDelta) {
    switch (phase) {
        case Entering:
            if (DescendPast(kStopLine, frameDelta)) {
                phase = Standing;
                seconds = 0;
                frameY = StandingRow;
            }
            break;
        case Standing:
            Stand(frameDelta);
            // CountSecond stands first because it advances the timer; the count is then compared
            // just on frames where a second ended.
            if (CountSecond(frameDelta) && seconds == kStandingSeconds) {
                phase = Crossing;
                seconds = 0;
                frameY = CrossingRow;
                EndStanding();
            }
            break;
        case Crossing:
            // No seconds are counted here: the crossing lasts as long as the distance takes.
            if (Cross(frameDelta)) {
                phase = Flanking;
                seconds = 0;
                frameY = FlankingRow;
            }
            break;
        case Flanking:
            Flank(frameDelta);
            // Greater than 14, so it leaves on the fifteenth second.
            if (CountSecond(frameDelta) && seconds > kFlankingSeconds) {
                phase = Leaving;
            }
            break;
        case Leaving:
            y -= static_cast<float>(speed) * frameDelta;
            break;
        default:
            break;
    }
}

bool CEnemySubBoss5::CountSecond(float frameDelta) {
    if (!Every(secondTimer, kSecond, frameDelta)) {
        return false;
    }
    ++seconds;
    return true;
}
