// The default image set of the game: every file under BITMAP/, drawn from
// a seed. This header is the generator's interface for the tool and the
// tests; it exposes no drawing library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

inline constexpr std::uint32_t kDefaultSeed = 20240611;

struct ImageInfo {
    std::string path;  // relative to BITMAP/
    int width;
    int height;
    std::string note;
};

std::vector<ImageInfo> ListImages();

// Writes every image whose path is in `only` (all when `only` is empty)
// into `bitmapFolder`. Returns false and names the first failing file in
// `error` when a file cannot be written.
bool GenerateImages(const std::string& bitmapFolder, std::uint32_t seed,
                    const std::vector<std::string>& only, std::string* error);

// Writes one PNG per top folder of BITMAP/ into `folder`, each showing its
// images with their names, for reviewing the look at a glance.
// `only` narrows the sheets to the listed paths when it is not empty.
bool WriteContactSheets(const std::string& folder, std::uint32_t seed,
                        const std::vector<std::string>& only, std::string* error);

// Writes the selected images (all when `only` is empty) as PNG files named
// after their paths, for looking at single pictures.
bool WritePreviews(const std::string& folder, std::uint32_t seed,
                   const std::vector<std::string>& only, std::string* error);

}  // namespace imagegen
