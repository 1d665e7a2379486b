#include "tools/runner/TestPilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "effect/CItemBase.h"
#include "enemy/CEnemy.h"
#include "enemy/CJikiShot.h"
#include "enemy/bullets/CLaser.h"
#include "platform/KeyCodes.h"
#include "play/CShooting.h"
#include "play/CollisionGeometry.h"
#include "play/StageEndState.h"
#include "player/CJiki.h"
#include "tools/runner/RunnerScript.h"

namespace {
// How far ahead each move is tried; a frame count, capped for very short frames.
constexpr double kHorizonSeconds = 0.4;
constexpr int kMaxHorizon = 48;
// A sighting that jumped further than this in a frame is a new object at a reused address.
constexpr float kMaxStepPerFrame = 24.0f;
// Straight lines drift from curving and speeding bullets: the further ahead, the wider the berth.
constexpr float kBaseMargin = 1.5f;
constexpr float kMarginPerFrame = 0.12f;
// Closer than this (beyond the margin) a bullet adds danger to a move.
constexpr float kDangerReach = 18.0f;
// How far ahead a warning the ship is already inside counts as hurting: time enough to
// leave the largest (an explosion's ring) at full speed.
constexpr int kWarningFrames = 14;
// A bullet standing still may set off again: its box grows this much a frame ahead.
constexpr float kResumeSpread = 0.5f;
// Every move hit within this many frames leaves only the bomb.
constexpr int kBombFrames = 2;
// The row the ship keeps to when nothing pulls it elsewhere (centre y), and the field's middle.
constexpr float kHomeY = 370.0f;
constexpr float kFieldMiddleX = 224.0f;
// Items above this line are left to fall (they are among the enemies).
constexpr float kItemChaseTopY = 220.0f;
// Cost of a px from the move's end to where the ship would like to be, against one unit of
// danger (a bullet at the margin one frame ahead).
constexpr float kPullPerPixel = 0.01f;
// Changing the move costs a little, so the ship does not jitter between equals.
constexpr float kChangeCost = 0.05f;

struct Move {
    int dx;
    int dy;
    bool slow;
};
// Still first, so that among equals the ship stays put.
constexpr Move kMoves[] = {
    {0, 0, false},  {-1, 0, false}, {1, 0, false}, {0, -1, false}, {0, 1, false}, {-1, -1, false},
    {1, -1, false}, {-1, 1, false}, {1, 1, false}, {-1, 0, true},  {1, 0, true},  {0, -1, true},
    {0, 1, true},   {-1, -1, true}, {1, -1, true}, {-1, 1, true},  {1, 1, true}};
constexpr int kMoveCount = static_cast<int>(std::size(kMoves));

// Positive: the boxes are that far apart (on the nearer axis); negative: they overlap.
float Gap(const collision::Box& a, const collision::Box& b) {
    return std::max(std::max(b.left - a.right, a.left - b.right),
                    std::max(b.top - a.bottom, a.top - b.bottom));
}
}  // namespace

template <class List, class HazardOf>
void TestPilot::Follow(const List& list, std::vector<Sighting>& seen, HazardOf hazardOf) {
    // Objects keep their order in a list and new ones join at its tail, so one pass pairs this
    // frame's with the last: once an object is not found, every later one is new.
    sightingsNow.clear();
    std::size_t cursor = 0;
    for (const auto* object = list.Head(); object != nullptr; object = object->next) {
        if (object->removalPending) {
            continue;
        }
        std::size_t found = cursor;
        while (found < seen.size() && seen[found].object != object) {
            ++found;
        }
        float vx = 0.0f;
        float vy = 0.0f;
        if (found < seen.size()) {
            vx = object->x - seen[found].x;
            vy = object->y - seen[found].y;
            if (std::fabs(vx) > kMaxStepPerFrame || std::fabs(vy) > kMaxStepPerFrame) {
                vx = 0.0f;
                vy = 0.0f;
            }
            cursor = found + 1;
        } else {
            cursor = seen.size();
        }
        sightingsNow.push_back({object, object->x, object->y});
        Hazard hazard = hazardOf(*object);
        hazard.vx = vx;
        hazard.vy = vy;
        hazard.spread = vx == 0.0f && vy == 0.0f && found < seen.size() ? kResumeSpread : 0.0f;
        hazards.push_back(hazard);
    }
    seen.swap(sightingsNow);
}

void TestPilot::Look(const CShooting& play) {
    hazards.clear();
    // Where the ship is now; none when there is no ship to fly.
    const collision::Box ship =
        play.player ? collision::Placed(play.player->hitRect, play.player->x, play.player->y)
                    : collision::Box{};
    // What shows before it hurts (a bullet not active yet, a charging laser's beam) may hurt
    // at any moment: it is never entered, but a ship already inside counts it hurting only a
    // little ahead, so that it gets out instead of giving up or bombing.
    const auto warned = [&ship](const collision::Box& box, bool warning) {
        return Hazard{box, 0.0f, 0.0f,
                      warning && collision::Overlap(box, ship) ? kWarningFrames : 1};
    };
    const auto shotHazard = [&warned](const CJikiShot& shot) {
        return warned(collision::Placed(shot.hitRect, shot.x, shot.y), !shot.active);
    };
    const auto bodyHazard = [](const CEnemy& enemy) {
        return Hazard{collision::Placed(enemy.bodyRect, enemy.x, enemy.y)};
    };
    Follow(play.enemyShots, seenShots, shotHazard);
    Follow(play.signalShots, seenSignalShots, shotHazard);
    // A laser hurts through its beam as well as its orb.
    for (const CJikiShot* shot = play.enemyShots.Head(); shot != nullptr; shot = shot->next) {
        // Lasers outlast their hits, as few bullets do: the cheap test first.
        const auto* laser = shot->persistent != 0 ? dynamic_cast<const CLaser*>(shot) : nullptr;
        if (laser == nullptr || laser->removalPending) {
            continue;
        }
        hazards.push_back(warned(laser->HitColumn(), laser->state == CLaser::Charging));
    }
    Follow(play.enemies, seenEnemies, bodyHazard);
    const CEnemy* boss = play.boss;
    if (boss == nullptr || boss->life <= 0) {
        seenBoss = {};
        return;
    }
    const bool followed = seenBoss.object == boss;
    Hazard body = bodyHazard(*boss);
    body.vx = followed ? boss->x - seenBoss.x : 0.0f;
    body.vy = followed ? boss->y - seenBoss.y : 0.0f;
    hazards.push_back(body);
    seenBoss = {boss, boss->x, boss->y};
}

TestPilot::Target TestPilot::Pull(const CShooting& play) const {
    const CJiki& ship = *play.player;
    const float cx = ship.x + static_cast<float>(ship.centreOffsetX);
    const float cy = ship.y + static_cast<float>(ship.centreOffsetY);
    Target target{kFieldMiddleX, kHomeY};
    // The nearest item low enough to take; else under the enemy nearest across.
    float nearest = -1.0f;
    for (const CItemBase* item = play.items.Head(); item != nullptr; item = item->next) {
        const float ix = item->x + static_cast<float>(item->width) / 2.0f;
        const float iy = item->y + static_cast<float>(item->height) / 2.0f;
        const float distance = (ix - cx) * (ix - cx) + (iy - cy) * (iy - cy);
        if (item->removalPending || item->dead || iy < kItemChaseTopY ||
            (nearest >= 0.0f && distance >= nearest)) {
            continue;
        }
        nearest = distance;
        target = {ix, iy};
    }
    if (nearest >= 0.0f) {
        return target;
    }
    const auto consider = [&](const CEnemy& enemy) {
        const float ex = static_cast<float>(enemy.CentreX());
        const float across = std::fabs(ex - cx);
        if (enemy.life <= 0 || static_cast<float>(enemy.CentreY()) >= cy ||
            !collision::InField(ex, static_cast<float>(enemy.CentreY()), 0, 0) ||
            (nearest >= 0.0f && across >= nearest)) {
            return;
        }
        nearest = across;
        target.x = ex;
    };
    for (const CEnemy* enemy = play.enemies.Head(); enemy != nullptr; enemy = enemy->next) {
        if (!enemy->removalPending) {
            consider(*enemy);
        }
    }
    if (play.boss != nullptr) {
        consider(*play.boss);
    }
    return target;
}

TestPilot::Decision TestPilot::Choose(const CShooting& play, double deltaMs) const {
    const CJiki& ship = *play.player;
    const float frameDelta = static_cast<float>(deltaMs / 1000.0);
    const int horizon = std::clamp(
        static_cast<int>(std::lround(kHorizonSeconds * 1000.0 / deltaMs)), 1, kMaxHorizon);
    const float maxX = CJiki::kShipAreaRight - static_cast<float>(ship.width);
    const float maxY = CJiki::kShipAreaBottom - static_cast<float>(ship.height);
    const float fastStep = static_cast<float>(ship.speed) * frameDelta;

    // Where each move, held, puts the ship's hit box k frames on; the ship's own clamp applies.
    std::array<std::array<collision::Box, kMaxHorizon + 1>, kMoveCount> boxes;
    for (int m = 0; m < kMoveCount; ++m) {
        const Move& move = kMoves[m];
        const int divisor = ship.speedDivisorOverride != 0 ? ship.speedDivisorOverride
                            : move.slow                    ? CJiki::kSlowDivisor
                                                           : 1;
        const float factor = (move.dx != 0 && move.dy != 0) ? ship.diagonalFactor : 1.0f;
        const float step = fastStep * factor / static_cast<float>(divisor);
        for (int k = 0; k <= horizon; ++k) {
            const float along = step * static_cast<float>(k);
            const float x = std::clamp(ship.x + static_cast<float>(move.dx) * along,
                                       CJiki::kShipAreaLeft, maxX);
            const float y =
                std::clamp(ship.y + static_cast<float>(move.dy) * along, CJiki::kShipAreaTop, maxY);
            boxes[m][k] = collision::Placed(ship.hitRect, x, y);
        }
    }

    std::array<int, kMoveCount> firstHit;
    firstHit.fill(horizon + 1);
    std::array<float, kMoveCount> cost{};
    const collision::Box& now = boxes[0][0];
    const float widest = kBaseMargin + kMarginPerFrame * static_cast<float>(horizon) + kDangerReach;
    const collision::Box reach =
        collision::Grown(now, fastStep * static_cast<float>(horizon) + widest);
    // Past the frame where every move is hit, nothing can change the choice.
    int lastOpen = horizon;
    for (const Hazard& hazard : hazards) {
        // Most bullets never come near any move: their whole path misses the reach.
        const float endX = hazard.vx * static_cast<float>(horizon);
        const float endY = hazard.vy * static_cast<float>(horizon);
        const collision::Box swept{
            hazard.box.left + std::min(endX, 0.0f), hazard.box.top + std::min(endY, 0.0f),
            hazard.box.right + std::max(endX, 0.0f), hazard.box.bottom + std::max(endY, 0.0f)};
        if (!collision::Overlap(swept, reach)) {
            continue;
        }
        for (int k = hazard.from; k <= lastOpen; ++k) {
            const float ahead = static_cast<float>(k);
            const collision::Box at = collision::Grown(
                {hazard.box.left + hazard.vx * ahead, hazard.box.top + hazard.vy * ahead,
                 hazard.box.right + hazard.vx * ahead, hazard.box.bottom + hazard.vy * ahead},
                hazard.spread * ahead);
            const float margin = kBaseMargin + kMarginPerFrame * ahead;
            if (Gap(now, at) > fastStep * ahead + margin + kDangerReach) {
                continue;
            }
            // What is close matters more than what may yet turn.
            const float weight = 8.0f / (8.0f + ahead);
            for (int m = 0; m < kMoveCount; ++m) {
                if (k >= firstHit[m]) {
                    continue;
                }
                const float gap = Gap(boxes[m][k], at);
                if (gap < margin) {
                    firstHit[m] = k;
                    lastOpen = *std::max_element(firstHit.begin(), firstHit.end()) - 1;
                } else if (gap < margin + kDangerReach) {
                    cost[m] += weight * (1.0f - (gap - margin) / kDangerReach);
                }
            }
        }
    }

    const Target target = Pull(play);
    int best = 0;
    float bestCost = 0.0f;
    for (int m = 0; m < kMoveCount; ++m) {
        const collision::Box& end = boxes[m][horizon];
        const float dx = (end.left + end.right) / 2.0f - target.x;
        const float dy = (end.top + end.bottom) / 2.0f - target.y;
        const Move& move = kMoves[m];
        const bool changed = move.dx != last.dx || move.dy != last.dy || move.slow != last.slow;
        const float total =
            cost[m] + kPullPerPixel * std::sqrt(dx * dx + dy * dy) + (changed ? kChangeCost : 0.0f);
        if (m == 0 || firstHit[m] > firstHit[best] ||
            (firstHit[m] == firstHit[best] && total < bestCost)) {
            best = m;
            bestCost = total;
        }
    }

    Decision decision;
    decision.dx = kMoves[best].dx;
    decision.dy = kMoves[best].dy;
    decision.slow = kMoves[best].slow;
    decision.clearFrames = firstHit[best];
    const bool bombAllowed = play.bombs > 0 && !play.BombRunning() && !play.hudMarker && !last.bomb;
    if (ship.deathState == CJiki::HitPending) {
        // Inside the window after a hit the bomb still saves the life.
        decision.bomb = bombAllowed;
    } else {
        decision.bomb = bombAllowed && ship.controllable && play.PlayerCanBeHit() &&
                        firstHit[best] <= kBombFrames;
    }
    return decision;
}

FrameInput TestPilot::Step(const CShooting& play, double deltaMs) {
    Look(play);
    Decision decision;
    if (play.active && play.player != nullptr && play.player->lives > 0 && play.playing != 0) {
        decision = Choose(play, deltaMs);
        flown = true;
    }
    // Let go now and then, so that dialogue and results see a fresh press.
    decision.shot = TappedKeyHeld(frame);
    ++frame;
    last = decision;

    FrameInput input;
    input.deltaMs = deltaMs;
    const auto hold = [&input](bool held, int scanCode) {
        if (held) {
            input.keysHeld.push_back(scanCode);
        }
    };
    hold(decision.dx < 0, key::Left);
    hold(decision.dx > 0, key::Right);
    hold(decision.dy < 0, key::Up);
    hold(decision.dy > 0, key::Down);
    hold(decision.slow, key::LeftShift);
    hold(decision.shot, key::Z);
    hold(decision.bomb, key::X);
    return input;
}

bool TestPilot::Finished(const CShooting& play) const {
    const int state = play.stageEnd->state;
    return flown && (!play.active || state == StageEndState::ContinueOffer ||
                     state == StageEndState::GameOver);
}
