/*
 * Owns a cairo image surface with its drawing context and converts between cairo's pixels and
 * plain ones. Cairo stores colour multiplied by alpha, while Pixel holds straight alpha, so
 * ReadPixels divides and WritePixels multiplies. Code that touches the bytes directly flushes the
 * surface first, and marks it dirty after changing them, so that cairo's view and the memory
 * agree.
 */
#include "tools/datagen/images/Canvas.h"

#include <algorithm>
#include <cmath>

namespace imagegen {

// The context is created from surface_, so surface_ has to stay declared before cr_ in the class:
// members are initialised in declaration order.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    // Both pointers are null after a move, when the new canvas owns them.
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
    }
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
}

Canvas::Canvas(Canvas&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_), cr_(other.cr_) {
    other.surface_ = nullptr;
    other.cr_ = nullptr;
}

std::vector<Pixel> Canvas::ReadPixels() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<Pixel> pixels(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            std::uint32_t word;
            // Copies the pixel as a native 32-bit word, with alpha in the top byte on any byte
            // order. Rows are found by stride, which may exceed width * 4.
            std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&word));
            const std::uint32_t a = word >> 24;
            Pixel& out = pixels[static_cast<std::size_t>(y) * width_ + x];
            // Clear pixels carry no colour, and dividing by their alpha would be a division by
            // zero.
            if (a == 0) {
                out = {0, 0, 0, 0};
                continue;
            }
            auto unmultiply = [a](std::uint32_t channel) {
                // Adding a / 2 rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
                // 128. The limit of 255 catches channels larger than their alpha.
                return static_cast<std::uint8_t>(std::min(255u, (channel * 255u + a / 2) / a));
            };
            out = {unmultiply((word >> 16) & 0xFF), unmultiply((word >> 8) & 0xFF),
                   unmultiply(word & 0xFF), static_cast<std::uint8_t>(a)};
        }
    }
    return pixels;
}

// Expects at least width * height pixels in row order. A channel of 128 at alpha 128 is stored as
// 64, which ReadPixels turns back into 128.
void Canvas::WritePixels(const std::vector<Pixel>& pixels) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Pixel& pixel = pixels[static_cast<std::size_t>(y) * width_ + x];
            auto multiply = [&pixel](std::uint32_t channel) {
                return (channel * pixel.a + 127u) / 255u;
            };
            const std::uint32_t word = (std::uint32_t{pixel.a} << 24) | (multiply(pixel.r) << 16) |
                                       (multiply(pixel.g) << 8) | multiply(pixel.b);
            std::copy_n(reinterpret_cast<const unsigned char*>(&word), 4,
                        data + y * stride + x * 4);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

void Canvas::Blit(const Canvas& source, double x, double y, double alpha) {
    cairo_save(cr_);
    // The offset is in user space, so this canvas's current transform and clip apply to the copy.
    cairo_set_source_surface(cr_, source.surface_, x, y);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_restore(cr_);
}

namespace {

// One box pass over a row or column of premultiplied bytes.
void BoxLine(unsigned char* line, int count, int step, int radius, bool wrap,
             std::vector<int>& scratch) {
    scratch.assign(static_cast<std::size_t>(count) * 4, 0);
    const int window = 2 * radius + 1;
    for (int channel = 0; channel < 4; ++channel) {
        auto at = [&](int i) {
            if (wrap) {
                // The remainder of a negative index is negative in C++, so count is added before
                // the second one: for a count of 8, -1 becomes 7.
                i = ((i % count) + count) % count;
            } else {
                i = std::clamp(i, 0, count - 1);
            }
            return static_cast<int>(line[i * step + channel]);
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) {
            sum += at(i);
        }
        // Slides the window by adding the entering value and dropping the leaving one, so cost
        // does not grow with radius. Sums go to scratch because writing into line now would feed
        // blurred values back into the window.
        for (int i = 0; i < count; ++i) {
            scratch[static_cast<std::size_t>(i) * 4 + channel] = sum;
            sum += at(i + radius + 1) - at(i - radius);
        }
        for (int i = 0; i < count; ++i) {
            line[i * step + channel] = static_cast<unsigned char>(
                (scratch[static_cast<std::size_t>(i) * 4 + channel] + window / 2) / window);
        }
    }
}

}  // namespace

void Canvas::Blur(int radius, bool wrap) {
    if (radius <= 0) {
        return;
    }
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // Three passes widen the blur, so each uses half the radius: 8 gives boxes of radius 4, 9
    // pixels wide. The minimum of 1 keeps a radius of 1 from doing nothing.
    const int boxRadius = std::max(1, radius / 2);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height_; ++y) {
            BoxLine(data + y * stride, width_, 4, boxRadius, wrap, scratch);
        }
        for (int x = 0; x < width_; ++x) {
            BoxLine(data + x * 4, height_, stride, boxRadius, wrap, scratch);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

// Returns false when cairo reports any error, such as a path that cannot be written.
bool Canvas::SavePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace imagegen
