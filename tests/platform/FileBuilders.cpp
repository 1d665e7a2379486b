#include "platform/FileBuilders.h"

void AppendLittle(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += char((value >> (8 * i)) & 0xFF);
    }
}

std::string BmpFile(int width, int height, const std::vector<std::uint32_t>& pixels) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int dataSize = rowBytes * height;
    std::string file = "BM";
    AppendLittle(file, 54 + dataSize, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, 54, 4);
    AppendLittle(file, 40, 4);
    AppendLittle(file, std::uint32_t(width), 4);
    AppendLittle(file, std::uint32_t(height), 4);
    AppendLittle(file, 1, 2);
    AppendLittle(file, 24, 2);
    AppendLittle(file, 0, 4);
    AppendLittle(file, std::uint32_t(dataSize), 4);
    AppendLittle(file, 2835, 4);
    AppendLittle(file, 2835, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[std::size_t(y) * width + x];
            row += char(p & 0xFF);
            row += char((p >> 8) & 0xFF);
            row += char((p >> 16) & 0xFF);
        }
        row.resize(std::size_t(rowBytes), '\0');
        file += row;
    }
    return file;
}

std::uint32_t FourCc(const char (&name)[5]) {
    return std::uint32_t(std::uint8_t(name[0])) | std::uint32_t(std::uint8_t(name[1])) << 8 |
           std::uint32_t(std::uint8_t(name[2])) << 16 | std::uint32_t(std::uint8_t(name[3])) << 24;
}

std::string DdsFile(const DdsLayout& layout, const std::string& payload) {
    std::string file = "DDS ";
    AppendLittle(file, 124, 4);
    AppendLittle(file, 0x1007 | (layout.mipCount ? 0x20000 : 0), 4);
    AppendLittle(file, layout.height, 4);
    AppendLittle(file, layout.width, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, 0, 4);
    AppendLittle(file, layout.mipCount, 4);
    file.append(44, '\0');
    AppendLittle(file, 32, 4);
    AppendLittle(file, layout.formatFlags, 4);
    AppendLittle(file, layout.fourCc, 4);
    AppendLittle(file, layout.bitCount, 4);
    for (std::uint32_t mask : layout.masks) {
        AppendLittle(file, mask, 4);
    }
    AppendLittle(file, 0x1000, 4);
    AppendLittle(file, layout.caps2, 4);
    file.append(12, '\0');
    return file + payload;
}

std::string WavFile(int samples) {
    const int dataSize = samples * 2;
    std::string file = "RIFF";
    AppendLittle(file, 36 + dataSize, 4);
    file += "WAVEfmt ";
    AppendLittle(file, 16, 4);
    AppendLittle(file, 1, 2);
    AppendLittle(file, 1, 2);
    AppendLittle(file, 22050, 4);
    AppendLittle(file, 44100, 4);
    AppendLittle(file, 2, 2);
    AppendLittle(file, 16, 2);
    file += "data";
    AppendLittle(file, std::uint32_t(dataSize), 4);
    for (int i = 0; i < samples; ++i) {
        AppendLittle(file, (i / 50) % 2 ? 0x2000 : 0xE000, 2);
    }
    return file;
}
