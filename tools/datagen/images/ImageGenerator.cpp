#include "tools/datagen/images/ImageGenerator.h"

#include <algorithm>

#include "tools/datagen/images/Canvas.h"
#include "tools/datagen/images/ImageEncoder.h"
#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Painters.h"

namespace imagegen {

std::vector<ImageInfo> ListImages() {
    std::vector<ImageInfo> list;
    for (const ImageSpec& spec : ImageTable()) {
        list.push_back({spec.path, spec.width, spec.height, spec.note});
    }
    return list;
}

bool GenerateImages(const std::string& bitmapFolder, std::uint32_t seed,
                    const std::vector<std::string>& only, std::string* error) {
    for (const ImageSpec& spec : ImageTable()) {
        if (!only.empty() && std::find(only.begin(), only.end(), spec.path) == only.end()) {
            continue;
        }
        const Canvas canvas = DrawImage(spec, seed);
        const std::string path = bitmapFolder + "/" + spec.path;
        if (!WriteFileBytes(path, EncodeImage(canvas, spec.format))) {
            if (error != nullptr) {
                *error = path;
            }
            return false;
        }
    }
    return true;
}

bool WritePreviews(const std::string& folder, std::uint32_t seed,
                   const std::vector<std::string>& only, std::string* error) {
    for (const ImageSpec& spec : ImageTable()) {
        if (!only.empty() && std::find(only.begin(), only.end(), spec.path) == only.end()) {
            continue;
        }
        std::string name = spec.path;
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string path = folder + "/" + name + ".png";
        if (!DrawImage(spec, seed).SavePng(path)) {
            if (error != nullptr) {
                *error = path;
            }
            return false;
        }
    }
    return true;
}

}  // namespace imagegen
