// The loaded pictures, addressed by handle. Handles are never reused while
// the kit runs, so a stale handle can only miss, never hit another picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/LogFile.h"
#include "platform/PixelImage.h"
#include "platform/ResourceFiles.h"
#include "platform/Texture.h"

namespace platform {

struct Image {
    // Colour-keyed pixels carry alpha 0; the picture's own alpha is kept.
    Texture keyed;
    // The same pixels fully opaque, made on the first blended draw that
    // ignores transparency.
    Texture opaque;
    // Kept until the opaque twin has been made from it.
    PixelImage source;
};

class ImageStore {
  public:
    ImageStore(SDL_Renderer* renderer, ResourceFiles& files, LogFile& log);

    // A new handle, or -1 when the file is missing or not a readable BMP/DDS.
    int Load(const char* path, std::uint32_t colourKey);
    void Free(int handle);
    // nullptr for -1 and every handle not loaded.
    Image* Find(int handle);
    int Count() const { return count_; }

  private:
    SDL_Renderer* renderer_;
    ResourceFiles& files_;
    LogFile& log_;
    // Slot handle - 1.
    std::vector<std::unique_ptr<Image>> slots_;
    int count_ = 0;
};

// The image's opaque twin, made now if it does not exist yet; its handle
// stays empty when SDL refused it.
Texture& OpaqueTwin(SDL_Renderer* renderer, Image& image);

}  // namespace platform
