#include "tools/datagen/images/Random.h"

namespace imagegen {

Random Random::ForFile(std::uint32_t seed, std::string_view path) {
    // FNV-1a over the name, mixed with the seed.
    std::uint32_t hash = 2166136261u ^ seed;
    for (char c : path) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return Random(hash);
}

}  // namespace imagegen
