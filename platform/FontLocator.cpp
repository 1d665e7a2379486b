/*
 * Asks fontconfig for the file that best matches one fixed pattern and returns its path. Every
 * fontconfig object made on the way is released before the return.
 */
#include "platform/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace platform {
namespace {
constexpr const char* kDefaultFontPattern = "sans-serif:lang=ja";
}

std::string FindDefaultFontFile() {
    std::string path;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return path;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kDefaultFontPattern));
    if (pattern != nullptr) {
        // The configuration's rules and then the defaults complete the pattern, which FcFontMatch
        // expects before it compares fonts.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The name belongs to the match, so it is copied before the match is destroyed.
            path = reinterpret_cast<const char*>(file);
        }
        if (match != nullptr) {
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

}  // namespace platform
