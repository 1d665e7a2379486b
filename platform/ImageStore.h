// The loaded pictures, addressed by handle. Handles are never reused while
// the kit runs, so a stale handle can only miss, never hit another picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/LogFile.h"
#include "platform/PixelImage.h"
#include "platform/ResourceFiles.h"
#include "platform/Texture.h"

namespace platform {

struct Image {
    // Colour-keyed pixels carry alpha 0; the picture's own alpha is kept. Its
    // size is known from the load, its texture is made on the first draw.
    Texture keyed;
    // The same pixels fully opaque, made on the first blended draw that
    // ignores transparency; never made for a picture that is opaque already.
    Texture opaque;
    // No pixel is transparent, so keyed is stored without alpha and draws unblended.
    bool solid = false;
    // Where the picture is decoded again when a second texture needs its pixels.
    std::string path;
    std::uint32_t colourKey = 0;
    // Its handle, which no other picture gets while the kit runs.
    int serial = 0;
    bool textureTried = false;
    bool twinTried = false;

    // True when `cell` is not empty and lies wholly inside the picture.
    bool Holds(const SDL_Rect& cell) const {
        return cell.w > 0 && cell.h > 0 && cell.x >= 0 && cell.y >= 0 &&
               cell.x + cell.w <= keyed.width && cell.y + cell.h <= keyed.height;
    }
};

class ImageStore {
  public:
    ImageStore(SDL_Renderer* renderer, ResourceFiles& files, LogFile& log);

    // A new handle, or -1 when the file is missing or its headers are not a
    // readable BMP/DDS; only the headers are read.
    int Load(const char* path, std::uint32_t colourKey);
    void Free(int handle);
    // nullptr for -1 and every handle not loaded.
    Image* Find(int handle);
    // The picture with its texture, decoded now on its first draw; nullptr as Find,
    // and for a picture whose file no longer decodes to the size it was loaded with.
    Image* Drawable(int handle);
    int Count() const { return count_; }
    // The image's opaque twin (keyed itself for a solid picture), made now if it
    // does not exist yet; its handle stays empty when it cannot be made.
    Texture& OpaqueTwin(Image& image);
    // The picture's pixels with its colour key applied, read and decoded again at
    // the size it was loaded with.
    bool DecodeKeyed(const Image& image, PixelImage& pixels);

  private:
    void MakeKeyed(Image& image);
    // The picture's file decoded again; false when it no longer decodes to the loaded size.
    bool DecodeAtLoadedSize(const Image& image, PixelImage& pixels);

    SDL_Renderer* renderer_;
    ResourceFiles& files_;
    LogFile& log_;
    // Slot handle - 1.
    std::vector<std::unique_ptr<Image>> slots_;
    int count_ = 0;
};

}  // namespace platform
