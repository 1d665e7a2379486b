/*
 * Moves, draws and retires the pick-ups. Move steps an item by its state, picks the state for the
 * next call and ends in CheckOut, which raises the dead flag but frees nothing. Power, position
 * and control flag are read through the scene's player, which may be absent. FallingForGood is the
 * end state: neither Move nor SetState leads out of it.
 */
#include "effect/CItemBase.h"

#include <cmath>

#include "platform/Platform.h"
#include "play/CShooting.h"
#include "player/CJiki.h"
#include "services/ImageTable.h"

namespace {
struct ItemLook {
    int imageEntry;
    int cell;
    int frameX;
};
// By kind: the sheet of the scene's image table, the square cell, the column.
constexpr ItemLook kLooks[CItemBase::KindCount] = {
    {2, 15, 0}, {1, 20, 2}, {1, 20, 0}, {1, 20, 3}, {1, 20, 1}, {2, 15, 1}, {2, 15, 2},
};

constexpr float kHomingSpeed = 500.0f;
constexpr int kFullPower = 128;
constexpr int kKeepLeft = -200;
constexpr int kKeepTop = -99;
constexpr int kKeepRight = 790;
constexpr int kKeepBottom = 630;

// A kind outside the table borrows the look of row 0, while the item's own kind field keeps the
// number it was given.
const ItemLook& LookOf(int kind) {
    return kLooks[(kind >= 0 && kind < CItemBase::KindCount) ? kind : 0];
}
}  // namespace

CItemBase::CItemBase(CShooting* sceneOwner, int itemKind, float left, float top)
    : owner(sceneOwner),
      image(sceneOwner->images->Get(LookOf(itemKind).imageEntry)),
      width(LookOf(itemKind).cell),
      height(LookOf(itemKind).cell),
      frameX(LookOf(itemKind).frameX),
      hitRect{0, 0, LookOf(itemKind).cell, LookOf(itemKind).cell},
      x(left),
      y(top),
      kind(itemKind) {}

void CItemBase::Move(float frameDelta) {
    const CJiki* player = owner->player.get();
    switch (state) {
        case Falling:
            Fall(frameDelta);
            if (player != nullptr && player->power >= kFullPower &&
                owner->GetPlayerCentre().y < player->itemLine) {
                state = HomingAtFullPower;
            }
            break;
        case HomingAtFullPower:
            Home(frameDelta);
            // riseSpeed is untouched by homing, so an item that loses its pull resumes falling at
            // the speed it had before the flight.
            if (player == nullptr || player->power < kFullPower) {
                state = FallingForGood;
            }
            break;
        case FallingForGood:
            Fall(frameDelta);
            break;
        case HomingWhileControllable:
            Home(frameDelta);
            if (player == nullptr || !player->controllable) {
                state = FallingForGood;
            }
            break;
        default:
            break;
    }
    CheckOut();
}

bool CItemBase::CheckOut() {
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    // The casts cut towards zero, so an item at x = -200.9 counts as -200 and stays.
    if (left > kKeepRight || left < kKeepLeft || top > kKeepBottom || top < kKeepTop) {
        dead = true;
    }
    return dead;
}

void CItemBase::Draw() const {
    SetBlendMode(BlendMode::Alpha, alpha);
    DrawImageRect(static_cast<int>(x), static_cast<int>(y), frameX * width, frameY * height, width,
                  height, image, 1, 0);
    SetBlendMode(BlendMode::None, 100);
}

void CItemBase::SetState(int n) {
    if (state != FallingForGood) {
        state = n;
    }
}

int CItemBase::ChainScore(int chain) {
    constexpr int kLastChain = 43;
    constexpr int kLastChainScore = 51200;
    // The pieces join without a drop: 9 gives 360, 10 gives 400, 18 gives 3600, 19 gives 4000, 42
    // gives 50000, and from 43 on the score stays 51200.
    if (chain < 10) {
        return 40 * chain;
    }
    if (chain < 19) {
        return 400 * chain - 3600;
    }
    if (chain < kLastChain) {
        return 2000 * chain - 34000;
    }
    return kLastChainScore;
}

// riseSpeed points up while y grows downwards. From 60 with an acceleration of -60 it reaches zero
// after one second, about 30 px up, then turns negative and the item drops ever faster.
void CItemBase::Fall(float frameDelta) {
    riseSpeed += static_cast<float>(fallAccel) * frameDelta;
    y -= riseSpeed * frameDelta;
}

void CItemBase::Home(float frameDelta) {
    if (owner->player == nullptr) {
        return;
    }
    homingAngle = owner->AngleToPlayer(static_cast<float>(static_cast<int>(x + kCentreOffset)),
                                       static_cast<float>(static_cast<int>(y + kCentreOffset)));
    x += std::cos(homingAngle) * kHomingSpeed * frameDelta;
    y += std::sin(homingAngle) * kHomingSpeed * frameDelta;
}
