// The title screen's pictures and the game's logo pieces, and the stage
// titles shown when a stage begins.
#pragma once

#include "tools/datagen/images/Canvas.h"
#include "tools/datagen/images/ImageRecipe.h"
#include "tools/datagen/images/Random.h"

namespace imagegen {

void PaintTitleArt(Canvas& canvas, const ImageRecipe& recipe, Random& random);

}  // namespace imagegen
