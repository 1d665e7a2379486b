/*
 * Loads a list of images in order, so that entry n sits at position n and Get can index directly.
 */
#include "services/ImageTable.h"

#include "platform/Platform.h"

void ImageTable::Fill(const char* folder, const char* const* names, int count) {
    // A refill frees the old images first; clearing the entries alone would drop their handles
    // unfreed.
    Release();
    entries.reserve(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        const std::string path = std::string(folder) + names[n];
        entries.push_back(CTextureBuf{n, LoadImage(path.c_str(), 0), names[n]});
    }
}

void ImageTable::Release() {
    for (const CTextureBuf& entry : entries) {
        FreeImage(entry.handle, 0);
    }
    entries.clear();
}

int ImageTable::Get(int n) const {
    if (n < 0 || n >= Count()) {
        return -1;
    }
    return entries[static_cast<std::size_t>(n)].handle;
}
