/*
 * Walks the recipe table in order and either lists it, writes its images in their game formats, or
 * writes them as PNG files. Both writers draw each recipe from the given seed, take exact table
 * paths as a filter, and stop at the first file that fails, leaving the earlier ones in place. A
 * filter path that matches no recipe is passed over and does not count as a failure.
 */
#include "tools/datagen/images/ImageGenerator.h"

#include <algorithm>

#include "tools/datagen/images/Canvas.h"
#include "tools/datagen/images/ImageEncoder.h"
#include "tools/datagen/images/ImageTable.h"
#include "tools/datagen/images/Painters.h"

namespace imagegen {

std::vector<ImageInfo> ListImages() {
    std::vector<ImageInfo> list;
    for (const ImageRecipe& recipe : ImageTable()) {
        list.push_back({recipe.path, recipe.width, recipe.height, recipe.note});
    }
    return list;
}

bool GenerateImages(const std::string& bitmapFolder, std::uint32_t seed,
                    const std::vector<std::string>& only, std::string* error) {
    for (const ImageRecipe& recipe : ImageTable()) {
        if (!only.empty() && std::find(only.begin(), only.end(), recipe.path) == only.end()) {
            continue;
        }
        const Canvas canvas = DrawImage(recipe, seed);
        const std::string path = bitmapFolder + "/" + recipe.path;
        if (!WriteFileBytes(path, EncodeImage(canvas, recipe.format))) {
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
    for (const ImageRecipe& recipe : ImageTable()) {
        if (!only.empty() && std::find(only.begin(), only.end(), recipe.path) == only.end()) {
            continue;
        }
        std::string name = recipe.path;
        // Flattens the path so that no subfolders are needed. The old extension stays:
        // face/cutin1.dds becomes face_cutin1.dds.png.
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string path = folder + "/" + name + ".png";
        if (!DrawImage(recipe, seed).SavePng(path)) {
            if (error != nullptr) {
                *error = path;
            }
            return false;
        }
    }
    return true;
}

}  // namespace imagegen
