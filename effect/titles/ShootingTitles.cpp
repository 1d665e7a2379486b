/*
 * Creates the title and label effects and appends them to `effects`. The two titles use image
 * handles held by the scene, while all text labels share one sheet from the image table and are
 * told apart by `row`.
 */
#include "effect/titles/CStageMscTitleEffect.h"
#include "effect/titles/CStringEffect.h"
#include "play/CShooting.h"
#include "services/ImageTable.h"

namespace {
constexpr int kLabelSheet = 44;
}  // namespace

void CShooting::SpawnStageTitle(int x, int y) {
    effects.Append(
        new CStageTitleEffect(this, stageTitle, static_cast<float>(x), static_cast<float>(y)));
}

void CShooting::SpawnMusicTitle(int x, int y, int row) {
    effects.Append(new CStageMscTitleEffect(this, musicTitle, static_cast<float>(x),
                                            static_cast<float>(y), row));
}

void CShooting::SpawnTextLabel(int x, int y, int row) {
    effects.Append(new CStringEffect(this, images->Get(kLabelSheet), static_cast<float>(x),
                                     static_cast<float>(y), row));
}
