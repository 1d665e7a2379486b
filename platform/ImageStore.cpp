#include "platform/ImageStore.h"

#include <string>
#include <string_view>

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

// Each picture format by the bytes its files open with.
struct PictureReader {
    std::string_view magic;
    bool (*decode)(const std::uint8_t* data, std::size_t size, PixelImage& out);
    bool (*measure)(const std::uint8_t* front, std::size_t frontSize, std::uint64_t size,
                    PictureSize& picture);
};

constexpr PictureReader kPictureReaders[] = {
    {"DDS ", DecodeDds, MeasureDds},
    {"BM", DecodeBmp, MeasureBmp},
};

const PictureReader* ReaderFor(std::string_view front) {
    for (const PictureReader& reader : kPictureReaders) {
        if (front.starts_with(reader.magic)) {
            return &reader;
        }
    }
    return nullptr;
}

const std::uint8_t* BytesOf(const std::string& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

bool Decode(const std::string& bytes, PixelImage& image) {
    const PictureReader* reader = ReaderFor(bytes);
    return reader != nullptr && reader->decode(BytesOf(bytes), bytes.size(), image);
}

bool Measure(const std::string& front, std::uint64_t size, PictureSize& picture) {
    const PictureReader* reader = ReaderFor(front);
    return reader != nullptr && reader->measure(BytesOf(front), front.size(), size, picture);
}

}  // namespace

ImageStore::ImageStore(SDL_Renderer* renderer, ResourceFiles& files, LogFile& log)
    : renderer_(renderer), files_(files), log_(log) {}

int ImageStore::Load(const char* path, std::uint32_t colourKey) {
    std::string front;
    std::uint64_t size = 0;
    if (path == nullptr || !files_.ReadFront(path, kPictureFrontBytes, front, size)) {
        log_.Write("LoadImage %s: file not found", path ? path : "(null)");
        return -1;
    }
    PictureSize picture;
    if (!Measure(front, size, picture)) {
        log_.Write("LoadImage %s: not a readable BMP or DDS picture", path);
        return -1;
    }
    // Only the headers are read now: many pictures are loaded with their scene but
    // drawn late or never, and their pixels are decoded on the first draw.
    auto image = std::make_unique<Image>();
    image->keyed.width = picture.width;
    image->keyed.height = picture.height;
    image->path = path;
    image->colourKey = colourKey;
    image->serial = int(slots_.size()) + 1;
    slots_.push_back(std::move(image));
    ++count_;
    return int(slots_.size());
}

Image* ImageStore::Drawable(int handle) {
    Image* image = Find(handle);
    if (image == nullptr || image->keyed.handle) {
        return image;
    }
    if (!image->textureTried) {
        image->textureTried = true;
        MakeKeyed(*image);
    }
    return image->keyed.handle ? image : nullptr;
}

void ImageStore::MakeKeyed(Image& image) {
    PixelImage pixels;
    if (!DecodeAtLoadedSize(image, pixels)) {
        log_.Write("LoadImage %s: not readable when first drawn", image.path.c_str());
        return;
    }
    const bool solid = ApplyColourKey(pixels, image.colourKey);
    // Without alpha the software renderer copies the picture instead of blending it.
    Texture keyed =
        MakeTexture(renderer_, pixels, solid ? TextureAlpha::Ignored : TextureAlpha::Kept);
    if (!keyed.handle) {
        log_.Write("LoadImage %s: %s", image.path.c_str(), SDL_GetError());
        return;
    }
    image.keyed = std::move(keyed);
    image.solid = solid;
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
    if (DecodeAtLoadedSize(image, pixels)) {
        // The accelerated renderers upload the unused byte as alpha all the same.
        for (std::uint32_t& pixel : pixels.pixels) {
            pixel |= kOpaqueAlpha;
        }
        image.opaque = MakeTexture(renderer_, pixels, TextureAlpha::Ignored);
    }
    return image.opaque;
}

bool ImageStore::DecodeKeyed(const Image& image, PixelImage& pixels) {
    if (!DecodeAtLoadedSize(image, pixels)) {
        return false;
    }
    ApplyColourKey(pixels, image.colourKey);
    return true;
}

bool ImageStore::DecodeAtLoadedSize(const Image& image, PixelImage& pixels) {
    std::string bytes;
    // A file changed to another size since the load would be drawn in place of
    // the cells the game measured.
    return files_.Read(image.path, bytes) && Decode(bytes, pixels) &&
           pixels.width == image.keyed.width && pixels.height == image.keyed.height;
}

}  // namespace platform
