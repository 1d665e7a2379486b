// The real play scene for the spawn-table and enemy-kind tests: a quiet game
// (see CombatScene) whose random pattern generator the test seeds, with the
// game's own images when a test needs to tell sprites apart.
#pragma once

#include <vector>

#include "combat/CombatScene.h"
#include "play/CRand.h"

namespace spawntest {

class SpawnScene : public combattest::CombatScene {
  protected:
    // Links the generated images into the game folder first, so that every
    // image has a handle of its own.
    void EnterWithImages(int mode = CShooting::ModeFirst);

    // Seeds the pattern generator; `Expected()` then yields the same values.
    void SeedPattern(std::uint32_t seed);
    // The next value the pattern generator will give, as R(n) reads it.
    int ExpectedRandom(int n) { return expected.Next() % n; }

    // Spawns `kind` at (x, y) and returns the enemies it added, in creation order.
    std::vector<CEnemy*> Spawn(int kind, int x, int y);
    // Spawns `kind` and expects exactly one enemy of class `Kind`.
    template <class Kind>
    Kind* SpawnOne(int kind, int x, int y) {
        const std::vector<CEnemy*> made = Spawn(kind, x, y);
        EXPECT_EQ(made.size(), 1u) << "kind " << kind;
        Kind* enemy = made.empty() ? nullptr : dynamic_cast<Kind*>(made.front());
        EXPECT_NE(enemy, nullptr) << "kind " << kind << " is not of the expected class";
        return enemy;
    }

    // Starts a script that waits long, then waits again: the second wait shows that the first
    // ended early.
    void WaitInScript();
    int WaitLength();

    // Enemy bullets fired so far, oldest first.
    std::vector<CJikiShot*> Bullets();

    CRand expected;
};

}  // namespace spawntest
