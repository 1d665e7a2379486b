// Enemy kinds 40-47 create no enemy: each sets one bullet emitter going.
#include "spawn/SpawnSlots.h"

namespace spawn {
namespace {
// Puchi types: the aimed single shot, the aimed sixteen-way ring, the sixteen-way ring.
constexpr int kAimedPuchi = 0;
constexpr int kAimedRingPuchi = 7;
constexpr int kRingPuchi = 6;

template <int type>
void Puchi(CShooting& play, int x, int y) {
    play.SpawnPuchi(x, y, type);
}

template <int variant>
void CrossPuchi(CShooting& play, int x, int y) {
    play.SpawnCrossPuchi(x, y, variant);
}

void SerialPuchi(CShooting& play, int x, int y) {
    play.SpawnSerialPuchi(x, y);
}
}  // namespace

void FillEmitterKinds(SpawnSlots& slots) {
    slots[40] = Puchi<kAimedPuchi>;
    slots[41] = SerialPuchi;
    slots[42] = CrossPuchi<0>;
    slots[43] = CrossPuchi<1>;
    slots[44] = CrossPuchi<2>;
    slots[45] = Puchi<kAimedRingPuchi>;
    slots[46] = Puchi<kRingPuchi>;
    slots[47] = Puchi<kAimedRingPuchi>;
}

}  // namespace spawn
