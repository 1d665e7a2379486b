/*
 * Gives CEnemy17 another stop line, rest time and volley. The volley takes its fan from frameY, so
 * choosing a sprite row also chooses the attack.
 */
#include "enemy/kinds/CEnemyEX1.h"

#include "play/CShooting.h"
#include "services/PlayAudioFiles.h"

namespace {
constexpr float kStopLine = 100.0f;
constexpr float kRestTime = 1.0f;

// Directions -half..half `step` apart, each with `speeds` bullets slowing by 60.
struct Fan {
    // Ways on each side of the aim: 3 gives 2 * 3 + 1 = 7.
    int half;
    float step;
    int speeds;
    int firstSpeed;
    int colour;
};
constexpr int kSpeedStep = 60;
// Row 0 fires seven ways, any other row five.
constexpr Fan kSevenWay = {3, 0.3926991f, 3, 280, 1};
constexpr Fan kFiveWay = {2, 0.5235988f, 2, 180, 2};
}  // namespace

float CEnemyEX1::StopLine() const {
    return kStopLine;
}

float CEnemyEX1::RestTime() const {
    return kRestTime;
}

void CEnemyEX1::Volley() {
    const Fan& fan = frameY == 0 ? kSevenWay : kFiveWay;
    const float aim = Aim();
    // i = 0 is the aimed way. Row 0 fires 7 * 3 = 21 bullets, at speeds 280, 220 and 160.
    for (int i = -fan.half; i <= fan.half; ++i) {
        for (int j = 0; j < fan.speeds; ++j) {
            owner->CreateMiddleShot(CentreX(), CentreY(), fan.firstSpeed - kSpeedStep * j,
                                    aim + static_cast<float>(i) * fan.step, fan.colour);
        }
    }
    owner->PlaySe(se::EnemyShot);
}
