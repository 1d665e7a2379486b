/*
 * Looks pixels up by the picture's serial and decodes on a miss. A failed decode, or one of a
 * different size, is cached too, so it is not retried while the entry lasts.
 */
#include "platform/DecodedPixels.h"

namespace platform {

const PixelImage* DecodedPixels::Of(ImageStore& images, const Image& image) {
    PixelImage* pixels = pixels_.Find(image.serial);
    if (pixels == nullptr) {
        PixelImage decoded;
        if (!images.DecodeKeyed(image, decoded) || decoded.width != image.keyed.width ||
            decoded.height != image.keyed.height) {
            decoded = PixelImage();
            decoded.width = -1;
        }
        pixels = &pixels_.Insert(image.serial, std::move(decoded));
    }
    return pixels->width < 0 ? nullptr : pixels;
}

}  // namespace platform
