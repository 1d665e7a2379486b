#pragma once

#include <cstdint>
#include <string_view>

namespace audiogen {

// FNV-1a: a fixed number per name (seeds, stream serials) or per file content.
inline uint32_t NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return hash;
}

}  // namespace audiogen
