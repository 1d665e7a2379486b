// The decoded pixels of the pictures the software renderer's copies were made
// from lately, decoded again from their files on first use, so a picture's
// pixels are not kept beside its texture for good.
#pragma once

#include "platform/ImageStore.h"
#include "platform/LruCache.h"
#include "platform/PixelImage.h"

namespace platform {

class DecodedPixels {
  public:
    // The picture's keyed pixels; nullptr when its file cannot be read again.
    const PixelImage* Of(ImageStore& images, const Image& image);
    void Clear() { pixels_.Clear(); }

  private:
    // A width of -1 marks a picture that cannot be read again.
    LruCache<int, PixelImage> pixels_{32};
};

}  // namespace platform
