/*
 * Builds a small BMP in memory, writes it to the temporary folder and loads it through the
 * platform layer, then draws whole frames of it in the shared sprite pattern. The platform must be
 * running before the sprite is loaded, and the returned image handle is what the frame drawing
 * takes. Each frame clears, draws all its sprites in one blend mode, resets the mode and presents.
 */
#include "bench/platform/KitSprites.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/platform/SpritePattern.h"
#include "platform/Platform.h"

namespace spritebench {
namespace {

void Put(std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

// A 24-bit BMP, rows stored bottom up.
std::string SpriteBmp() {
    // No row padding is added, so the side must be a multiple of four pixels: 16 pixels give 48
    // bytes.
    const unsigned rowBytes = kSpriteSize * 3;
    const unsigned dataSize = rowBytes * kSpriteSize;
    std::string file = "BM";
    for (unsigned v : {54 + dataSize, 0u, 54u, 40u, unsigned(kSpriteSize), unsigned(kSpriteSize)}) {
        Put(file, v, 4);
    }
    Put(file, 1, 2);
    Put(file, 24, 2);
    for (unsigned v : {0u, dataSize, 0u, 0u, 0u, 0u}) {
        Put(file, v, 4);
    }
    // The height in the header is positive, so the last row goes first; otherwise a picture that
    // differs top to bottom would load upside down.
    for (int y = kSpriteSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            Put(file, Pixel(x, y), 3);
        }
    }
    return file;
}

}  // namespace

int LoadKitSprite() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "zentari-sprite.bmp").string();
    // The temporary stream is closed here, before LoadImage opens the same path.
    std::ofstream(path, std::ios::binary) << SpriteBmp();
    return LoadImage(path.c_str(), 0);
}

void DrawKitFrame(int image, int kind) {
    ClearScreen();
    SetBlendMode(kind == kAdditive ? BlendMode::Add : BlendMode::Alpha, kBlendParameter);
    for (int i = 0; i < kSpritesPerFrame; ++i) {
        if (kind == kRotated) {
            DrawImageRotated(X(i) + kSpriteSize / 2, Y(i) + kSpriteSize / 2, 1.0, Angle(i), image,
                             1, 0);
        } else {
            DrawImage(X(i), Y(i), image, 1);
        }
    }
    SetBlendMode(BlendMode::None, 0);
    PresentFrame();
}

}  // namespace spritebench
