/*
 * Counts a UTF-8 text by its lead bytes: ASCII adds one, another lead byte two and a continuation
 * byte nothing, so "Aあ", four bytes long, gives 3.
 */
#include "script/LegacyText.h"

namespace legacytext {
namespace {
constexpr int kAsciiWidth = 1;
constexpr int kWideWidth = 2;

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}
}  // namespace

int ByteLength(std::string_view utf8) {
    int length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80u) {
            length += kAsciiWidth;
        } else if (!IsContinuationByte(byte)) {
            length += kWideWidth;
        }
    }
    return length;
}

}  // namespace legacytext
