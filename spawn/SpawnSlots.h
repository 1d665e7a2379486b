// The spawn table's slots, indexed by enemy kind, and the fill operation of
// each group of kinds. An empty slot creates nothing.
#pragma once

#include <array>

#include "play/CShooting.h"

namespace spawn {

using SpawnOperation = void (*)(CShooting& play, int x, int y);
using SpawnSlots = std::array<SpawnOperation, CShooting::kSpawnKinds>;

// Kinds 0-38.
void FillRegularKinds(SpawnSlots& slots);
// Kinds 40-47: bullet emitters, not enemies.
void FillEmitterKinds(SpawnSlots& slots);
// Kinds 50-55: the sub-bosses.
void FillSubBossKinds(SpawnSlots& slots);
// Kinds 60-74.
void FillFormationKinds(SpawnSlots& slots);
// Kinds 75-109.
void FillExtraKinds(SpawnSlots& slots);
// Kinds 120-129.
void FillCreditLines(SpawnSlots& slots);

}  // namespace spawn
