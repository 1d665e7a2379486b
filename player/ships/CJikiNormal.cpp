/*
 * Keeps a delayed reading of the held directions in moving and passes it to both options through
 * Track. A press is noticed at once, but a release only at the next sample.
 */
#include "player/ships/CJikiNormal.h"

#include "player/options/CHomingShotServant.h"
#include "player/ships/ShipTraits.h"

namespace {
constexpr float kMovingHold = 0.8f;
}  // namespace

CJikiNormal::CJikiNormal(CShooting* scene, int optionImage, int type) : CJiki(scene, type) {
    shiptraits::FitShip<CHomingShotServant>(*this, shiptraits::kNormal, optionImage);
}

void CJikiNormal::Move(float frameDelta, bool left, bool right, bool up, bool down, int divisor) {
    CJiki::Move(frameDelta, left, right, up, down, divisor);
    // Sampled even while the ship cannot move.
    const int held = int{left} + int{right} + int{up} + int{down};
    if (moving == 0) {
        moving = held;
        return;
    }
    // The timer runs only while moving is nonzero, so even a one-frame tap counts as movement for
    // about 0.8 s.
    movingTimer += frameDelta;
    if (movingTimer > kMovingHold) {
        movingTimer = 0.0f;
        moving = held;
    }
}

void CJikiNormal::MoveOptions(float frameDelta) {
    ForEachOption([this, frameDelta](CShotServant& option) {
        option.Track(frameDelta, static_cast<int>(x), static_cast<int>(y), speedDivisor, moving);
    });
}
