#include "platform/ImageStore.h"

#include <string>

#include "platform/BmpReader.h"
#include "platform/DdsReader.h"

namespace platform {
namespace {

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
constexpr std::uint32_t kOpaqueAlpha = 0xFF000000;

// Clears the alpha of every pixel of the key colour; true when no pixel is transparent.
bool ApplyColourKey(PixelImage& image, std::uint32_t colourKey) {
    bool solid = true;
    for (std::uint32_t& pixel : image.pixels) {
        if ((pixel & kRgbMask) == (colourKey & kRgbMask)) {
            pixel &= kRgbMask;
        }
        solid = solid && (pixel & kOpaqueAlpha) == kOpaqueAlpha;
    }
    return solid;
}

bool Decode(const std::string& bytes, PixelImage& image) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (bytes.compare(0, 4, "DDS ") == 0) {
        return DecodeDds(data, bytes.size(), image);
    }
    if (bytes.compare(0, 2, "BM") == 0) {
        return DecodeBmp(data, bytes.size(), image);
    }
    return false;
}

}  // namespace

ImageStore::ImageStore(SDL_Renderer* renderer, ResourceFiles& files, LogFile& log)
    : renderer_(renderer), files_(files), log_(log) {}

int ImageStore::Load(const char* path, std::uint32_t colourKey) {
    std::string bytes;
    if (path == nullptr || !files_.Read(path, bytes)) {
        log_.Write("LoadImage %s: file not found", path ? path : "(null)");
        return -1;
    }
    PixelImage pixels;
    if (!Decode(bytes, pixels)) {
        log_.Write("LoadImage %s: not a readable BMP or DDS picture", path);
        return -1;
    }
    // The file's bytes are no longer needed once decoded.
    bytes = std::string();
    auto image = std::make_unique<Image>();
    image->solid = ApplyColourKey(pixels, colourKey);
    // Without alpha the software renderer copies the picture instead of blending it.
    image->keyed =
        MakeTexture(renderer_, pixels, image->solid ? TextureAlpha::Ignored : TextureAlpha::Kept);
    if (!image->keyed.handle) {
        log_.Write("LoadImage %s: %s", path, SDL_GetError());
        return -1;
    }
    image->path = path;
    image->colourKey = colourKey;
    image->serial = int(slots_.size()) + 1;
    slots_.push_back(std::move(image));
    ++count_;
    return int(slots_.size());
}

void ImageStore::Free(int handle) {
    if (Find(handle) != nullptr) {
        slots_[handle - 1].reset();
        --count_;
    }
}

Image* ImageStore::Find(int handle) {
    if (handle < 1 || std::size_t(handle) > slots_.size()) {
        return nullptr;
    }
    return slots_[handle - 1].get();
}

Texture& ImageStore::OpaqueTwin(Image& image) {
    if (image.solid) {
        return image.keyed;
    }
    // Tried once: a picture that cannot be read again is drawn keyed.
    if (image.opaque.handle || image.twinTried) {
        return image.opaque;
    }
    image.twinTried = true;
    // Decoded again rather than kept beside the keyed texture for the few pictures that need it.
    PixelImage pixels;
    if (DecodeFile(image.path, pixels)) {
        // The accelerated renderers upload the unused byte as alpha all the same.
        for (std::uint32_t& pixel : pixels.pixels) {
            pixel |= kOpaqueAlpha;
        }
        image.opaque = MakeTexture(renderer_, pixels, TextureAlpha::Ignored);
    }
    return image.opaque;
}

bool ImageStore::DecodeKeyed(const Image& image, PixelImage& pixels) {
    if (!DecodeFile(image.path, pixels)) {
        return false;
    }
    ApplyColourKey(pixels, image.colourKey);
    return true;
}

bool ImageStore::DecodeFile(const std::string& path, PixelImage& pixels) {
    std::string bytes;
    return files_.Read(path, bytes) && Decode(bytes, pixels);
}

}  // namespace platform
