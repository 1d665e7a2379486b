// libFuzzer target for the picture readers: every input is handed to the DDS
// reader and the BMP reader as a whole file. Built only with ZENTARI_FUZZ (clang):
//   mkdir -p corpus && cp tests/fixtures/images/* corpus/
//   ImageReadersFuzz -max_total_time=600 -max_len=4096 $PWD/corpus
#include <cstddef>
#include <cstdint>

#include "platform/BmpReader.h"
#include "platform/DdsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::PixelImage image;
    if (platform::DecodeDds(data, size, image)) {
        // A decoded picture always holds exactly width x height pixels.
        if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height)) {
            __builtin_trap();
        }
    }
    platform::DecodeBmp(data, size, image);
    return 0;
}
