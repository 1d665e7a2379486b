// The flat background pictures: the stage-5 layers, the skies under the
// extra modes' floors and the spell-card background.
#pragma once

#include "tools/datagen/images/Canvas.h"
#include "tools/datagen/images/ImageRecipe.h"
#include "tools/datagen/images/Random.h"

namespace imagegen {

void PaintBackdrop(Canvas& canvas, const ImageRecipe& recipe, Random& random);

}  // namespace imagegen
