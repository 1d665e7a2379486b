/*
 * Turns a canvas into the bytes of a 32-bit DDS or a 24-bit BMP, writes bytes to disk, and
 * previews what a format will keep. EncodeImage reads the pixels and branches: DDS keeps alpha and
 * has colour spread into its clear pixels, while BMP has no alpha and flattens each pixel through
 * BmpPixel. Pure green is reserved as the key, so a visible pixel of exactly that colour is stored
 * with 254 green. StoredLook uses the same BmpPixel, which keeps preview and file in step.
 */
#include "tools/datagen/images/ImageEncoder.h"

#include <cstdio>
#include <filesystem>

namespace imagegen {
namespace {

constexpr Pixel kKey{0, 255, 0, 255};
// Edges of keyed sprites are composited over this instead of the key, so
// no anti-aliased pixel leans toward green.
constexpr Pixel kKeyedEdge{26, 22, 30, 255};
// Alpha below which a keyed pixel becomes the key.
constexpr int kKeyThreshold = 110;
// Colour moves one pixel outward in each pass, so it reaches three pixels beyond the visible edge.
constexpr int kBleedPasses = 3;

// Lowest byte first, whatever the machine's own order: 0x1000 becomes 00 10 00 00.
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}
void PutLe16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

bool IsKey(const Pixel& p) {
    return p.r == 0 && p.g == 255 && p.b == 0;
}

// Expects colours not yet multiplied by alpha and returns an opaque pixel. Adding 127 rounds to
// the nearest value: 101 at alpha 128 over 0 is 50.7 and gives 51, not 50.
Pixel Over(const Pixel& top, const Pixel& bottom) {
    auto blend = [&](int t, int b) {
        return static_cast<std::uint8_t>((t * top.a + b * (255 - top.a) + 127) / 255);
    };
    return {blend(top.r, bottom.r), blend(top.g, bottom.g), blend(top.b, bottom.b), 255};
}

// Gives fully transparent pixels the colour of their visible neighbours, so
// that filtering at sprite edges never pulls in black.
void BleedColours(std::vector<Pixel>& pixels, int width, int height) {
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        // Results go to a copy, so a pass sees only colours from before it; writing in place would
        // smear them along the scan direction.
        std::vector<Pixel> next = pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                Pixel& out = next[static_cast<std::size_t>(y) * width + x];
                // Clear and black means not yet filled. Visible pixels and those coloured by an
                // earlier pass stay as they are.
                if (pixels[static_cast<std::size_t>(y) * width + x].a != 0 ||
                    (out.r | out.g | out.b) != 0) {
                    continue;
                }
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                            continue;
                        }
                        const Pixel& p = pixels[static_cast<std::size_t>(ny) * width + nx];
                        if (p.a != 0 || (p.r | p.g | p.b) != 0) {
                            r += p.r, g += p.g, b += p.b, ++n;
                        }
                    }
                }
                if (n > 0) {
                    // Alpha stays 0, so the added colour matters only when neighbouring pixels are
                    // mixed.
                    out = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                           static_cast<std::uint8_t>(b / n), 0};
                }
            }
        }
        pixels.swap(next);
    }
}

std::vector<std::uint8_t> EncodeDds(std::vector<Pixel> pixels, int width, int height) {
    BleedColours(pixels, width, height);
    std::vector<std::uint8_t> out{'D', 'D', 'S', ' '};
    // The size leaves out the four letters before it, so the pixels begin at byte 128.
    constexpr std::uint32_t kHeaderSize = 124;
    constexpr std::uint32_t kFlags =
        0x1 | 0x2 | 0x4 | 0x8 | 0x1000;  // caps, height, width, pitch, format
    PutLe32(out, kHeaderSize);
    PutLe32(out, kFlags);
    PutLe32(out, static_cast<std::uint32_t>(height));
    PutLe32(out, static_cast<std::uint32_t>(width));
    PutLe32(out, static_cast<std::uint32_t>(width) * 4);
    PutLe32(out, 0);  // depth
    PutLe32(out, 0);  // mipmaps
    for (int i = 0; i < 11; ++i) {
        PutLe32(out, 0);
    }
    PutLe32(out, 32);          // pixel format size
    PutLe32(out, 0x1 | 0x40);  // alpha pixels | RGB
    PutLe32(out, 0);           // no FourCC
    PutLe32(out, 32);
    // Masks for red, green, blue and alpha. With the lowest byte first they mean the order B, G,
    // R, A, which the loop below must follow.
    PutLe32(out, 0x00FF0000);
    PutLe32(out, 0x0000FF00);
    PutLe32(out, 0x000000FF);
    PutLe32(out, 0xFF000000);
    PutLe32(out, 0x1000);  // texture
    for (int i = 0; i < 4; ++i) {
        PutLe32(out, 0);
    }
    for (const Pixel& p : pixels) {
        // Clear pixels may keep a pure green, as their alpha already hides them.
        const bool green = p.a != 0 && IsKey(p);
        out.push_back(p.b);
        out.push_back(green ? 254 : p.g);
        out.push_back(p.r);
        out.push_back(p.a);
    }
    return out;
}

Pixel BmpPixel(const Pixel& p, FileFormat format) {
    Pixel out;
    switch (format) {
        case FileFormat::BmpKeyed:
            // Alpha becomes all or nothing: 109 gives the key, while white at 110 becomes opaque,
            // with a red of 125 over the edge colour.
            if (p.a < kKeyThreshold) {
                return kKey;
            }
            out = Over(p, kKeyedEdge);
            break;
        case FileFormat::BmpAdditive:
        case FileFormat::BmpOpaque:
        default:
            // Over black a colour is simply scaled by its alpha, so a faint pixel adds little when
            // the picture is drawn additively.
            out = Over(p, Pixel{0, 0, 0, 255});
            break;
    }
    // Intended key pixels have already returned, so a green found here is real picture and must
    // not turn transparent.
    if (IsKey(out)) {
        out.g = 254;
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const std::vector<Pixel>& pixels, int width, int height,
                                    FileFormat format) {
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    constexpr std::uint32_t kHeadersSize = 14 + 40;
    std::vector<std::uint8_t> out{'B', 'M'};
    PutLe32(out, kHeadersSize + imageBytes);
    PutLe32(out, 0);
    PutLe32(out, kHeadersSize);
    PutLe32(out, 40);
    PutLe32(out, static_cast<std::uint32_t>(width));
    PutLe32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
    PutLe16(out, 1);
    PutLe16(out, 24);
    PutLe32(out, 0);  // no compression
    PutLe32(out, imageBytes);
    PutLe32(out, 2835);  // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, 0);
    PutLe32(out, 0);
    // The last row goes first, to agree with the positive height in the header.
    for (int y = height - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < width; ++x) {
            const Pixel p = BmpPixel(pixels[static_cast<std::size_t>(y) * width + x], format);
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
            written += 3;
        }
        for (; written < rowBytes; ++written) {
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeImage(const Canvas& canvas, FileFormat format) {
    std::vector<Pixel> pixels = canvas.ReadPixels();
    if (format == FileFormat::Dds) {
        return EncodeDds(std::move(pixels), canvas.Width(), canvas.Height());
    }
    return EncodeBmp(pixels, canvas.Width(), canvas.Height(), format);
}

Canvas StoredLook(const Canvas& canvas, FileFormat format) {
    Canvas look(canvas.Width(), canvas.Height());
    std::vector<Pixel> pixels = canvas.ReadPixels();
    if (format != FileFormat::Dds) {
        for (Pixel& p : pixels) {
            const Pixel stored = BmpPixel(p, format);
            // BmpPixel yields the exact key only for pixels it drops, so these alone become clear.
            p = IsKey(stored) ? Pixel{0, 0, 0, 0} : stored;
        }
    }
    look.WritePixels(pixels);
    return look;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The error is not examined: if the folder is missing, opening the file fails and reports it.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed first, so a short write still releases it. Closing can fail too, when
    // buffered bytes are flushed, and that counts as failure.
    return std::fclose(file) == 0 && ok;
}

}  // namespace imagegen
