// The painter families. Each draws every recipe of its family onto a
// canvas of the file's size.
#pragma once

#include <cstdint>

#include "tools/datagen/images/Canvas.h"
#include "tools/datagen/images/ImageRecipe.h"
#include "tools/datagen/images/Random.h"

namespace imagegen {

void PaintBullet(Canvas& canvas, const ImageRecipe& recipe, Random& random);
void PaintEffect(Canvas& canvas, const ImageRecipe& recipe, Random& random);
void PaintSprite(Canvas& canvas, const ImageRecipe& recipe, Random& random);
void PaintPortrait(Canvas& canvas, const ImageRecipe& recipe, Random& random);
void PaintBackground(Canvas& canvas, const ImageRecipe& recipe, Random& random);
void PaintInterface(Canvas& canvas, const ImageRecipe& recipe, Random& random);
void PaintLabels(Canvas& canvas, const ImageRecipe& recipe, Random& random);

// Draws any recipe by handing it to its family.
void PaintImage(Canvas& canvas, const ImageRecipe& recipe, Random& random);
// The finished picture of one file.
Canvas DrawImage(const ImageRecipe& recipe, std::uint32_t seed);

}  // namespace imagegen
