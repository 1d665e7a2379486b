// libFuzzer target for the picture readers: every input is handed to the DDS
// reader and the BMP reader as a whole file, and its front alone to their
// measuring reads, which must pass every file that decodes, at its size.
// Built only with ZENTARI_FUZZ (clang):
//   mkdir -p corpus && cp tests/fixtures/images/* corpus/
//   ImageReadersFuzz -max_total_time=600 -max_len=4096 $PWD/corpus
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/BmpReader.h"
#include "platform/DdsReader.h"

namespace {

using Decoder = bool (*)(const std::uint8_t*, std::size_t, platform::PixelImage&);
using Measurer = bool (*)(const std::uint8_t*, std::size_t, std::uint64_t, platform::PictureSize&);

void Check(Decoder decode, Measurer measure, const std::uint8_t* data, std::size_t size) {
    // A copy of just the front, so a read past it is caught.
    const std::vector<std::uint8_t> front(data,
                                          data + std::min(size, platform::kPictureFrontBytes));
    platform::PictureSize measured;
    const bool measuredOk = measure(front.data(), front.size(), size, measured);
    platform::PixelImage image;
    if (!decode(data, size, image)) {
        return;
    }
    // A decoded picture always holds exactly width x height pixels.
    if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
        __builtin_trap();
    }
    if (!measuredOk || measured.width != image.width || measured.height != image.height) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(platform::DecodeDds, platform::MeasureDds, data, size);
    Check(platform::DecodeBmp, platform::MeasureBmp, data, size);
    return 0;
}
