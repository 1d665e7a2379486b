// Settings that the later kinds share with the regular ones: the sprite
// variants take the settings of the kinds they vary.
#pragma once

#include "spawn/SpawnRecipe.h"

class CEnemy1;
class CEnemy3;
class CEnemy5;
class CEnemy11;

namespace spawn {

// Kinds 35, 88, 89: five shots from the start, on a timer that begins late.
constexpr FireTimer kLateVolleyTimer = TimerA(-0.7f, 0.1f, 3);
void SetUpLateVolley(CEnemy1& e);
// Kinds 5, 6, 37, 38, 92, 93: fading in unhittable, firing away from `side`.
void SetUpFader(CEnemy3& e, int side, int fan);
// Kinds 9, 36, 90, 91.
void SetUpDasher(CEnemy5& e, int burst);
// Kinds 28, 73, 98, 99.
void SetUpStalker(CEnemy11& e, const SpawnContext& c, int ring);

}  // namespace spawn
