// A sheet of cells played through once, left to right and row by row: hit
// sparks, explosions and the puffs of cancelled bullets. The kinds differ
// only in the numbers of their row of the kind table:
//   CHitEffect (HitSpark), CExplosionEffect (Explosion), CShotVanishEffect (ShotVanish).
#pragma once

#include "effect/CEffect.h"

class CFlipbookEffect : public CEffect {
  public:
    enum Kind { HitSpark = 0, Explosion = 1, ShotVanish = 2, KindCount = 3 };

    // (x, y) is the top-left of the cell.
    CFlipbookEffect(CShooting* owner, int kind, int image, float x, float y);

    void Update(float frameDelta) override;
    void Draw() override;

    int kind;
};
