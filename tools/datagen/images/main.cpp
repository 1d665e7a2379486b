// zentari_imagegen: writes the game's default images.
//   zentari_imagegen <BITMAP folder> [--seed N] [--only path ...]
//   zentari_imagegen --contact-sheets <folder> [--seed N]
//   zentari_imagegen --preview <folder> [--only path ...]   (PNG copies)
//   zentari_imagegen --manifest   (prints the image lines of data/manifest.txt)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/datagen/images/ImageGenerator.h"

// Reads all the arguments first, then acts. A manifest request wins over everything else and
// writes no images. Otherwise the image folder, the previews and the contact sheets can be asked
// for in one run and share the seed and the path list. Returns 2 for missing arguments and 1 when
// writing fails.
int main(int argc, char** argv) {
    std::uint32_t seed = imagegen::kDefaultSeed;
    std::string output;
    std::string contactFolder;
    std::string previewFolder;
    std::vector<std::string> only;
    bool readingOnly = false;
    bool printManifest = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            // Text that does not start with a number gives seed 0.
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
            readingOnly = false;
        } else if (arg == "--contact-sheets" && i + 1 < argc) {
            contactFolder = argv[++i];
            readingOnly = false;
        } else if (arg == "--preview" && i + 1 < argc) {
            previewFolder = argv[++i];
            readingOnly = false;
        } else if (arg == "--manifest") {
            printManifest = true;
        } else if (arg == "--only") {
            // Opens a list that lasts until an option with a value. In `--only a b --seed 3 out`
            // the list is a and b, and `out` is the folder; placed straight after b, it would join
            // the list.
            readingOnly = true;
        } else if (readingOnly) {
            only.push_back(arg);
        } else {
            // With several plain arguments, the last one is used.
            output = arg;
        }
    }
    if (printManifest) {
        for (const imagegen::ImageInfo& image : imagegen::ListImages()) {
            const std::string path = "BITMAP/" + image.path;
            std::printf("%-36s %dx%d %s\n", path.c_str(), image.width, image.height,
                        image.note.c_str());
        }
        return 0;
    }
    if (output.empty() && contactFolder.empty() && previewFolder.empty()) {
        std::fprintf(stderr,
                     "usage: zentari_imagegen <BITMAP folder> [--seed N] [--only path...]\n"
                     "       zentari_imagegen --contact-sheets <folder> [--seed N]\n");
        return 2;
    }
    std::string error;
    // The checks run in order and the first failure ends the program, so later outputs are not
    // attempted.
    if (!output.empty() && !imagegen::GenerateImages(output, seed, only, &error)) {
        std::fprintf(stderr, "zentari_imagegen: cannot write %s\n", error.c_str());
        return 1;
    }
    if (!previewFolder.empty() && !imagegen::WritePreviews(previewFolder, seed, only, &error)) {
        std::fprintf(stderr, "zentari_imagegen: cannot write %s\n", error.c_str());
        return 1;
    }
    if (!contactFolder.empty() &&
        !imagegen::WriteContactSheets(contactFolder, seed, only, &error)) {
        std::fprintf(stderr, "zentari_imagegen: cannot write %s\n", error.c_str());
        return 1;
    }
    return 0;
}
