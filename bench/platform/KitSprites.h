// The sprite frame drawn through the platform layer.
#pragma once

namespace spritebench {

// Writes the sprite picture to a temporary file and loads it into the running kit.
int LoadKitSprite();
void DrawKitFrame(int image, int kind);

}  // namespace spritebench
