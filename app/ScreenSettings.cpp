/*
 * Reads the first line of the settings file and maps its three numbers to colour depth, screen
 * mode and logging.
 */
#include "app/ScreenSettings.h"

#include <cstdio>
#include <string>

#include "platform/Platform.h"

namespace {
constexpr int kLineLimit = 49;
constexpr int kBackBuffer = -2;
}  // namespace

void SetDrawingDefaults() {
    SetColorKey(0, 255, 0);
    SetDrawTarget(kBackBuffer);
}

ScreenSettings ParseScreenSettings(std::string_view firstLine) {
    // The copy supplies the terminating null that sscanf needs and a string_view may lack.
    const std::string line(firstLine.substr(0, kLineLimit));
    int values[3] = {0, 0, 0};
    // Scanning stops at the first non-number, leaving the rest 0: "1 x 1" gives 16 bits, Ask and
    // no log.
    std::sscanf(line.c_str(), "%d%d%d", &values[0], &values[1], &values[2]);

    ScreenSettings settings;
    settings.colourBits = values[0] == 0 ? 32 : 16;
    settings.mode = values[1] == 0   ? ScreenSettings::Mode::Ask
                    : values[1] == 1 ? ScreenSettings::Mode::FullScreen
                                     : ScreenSettings::Mode::Window;
    settings.logOutput = values[2] != 0;
    return settings;
}

std::optional<ScreenSettings> ReadScreenSettings(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    char line[kLineLimit + 1] = {};
    // An empty file thus parses as three zeros: 32 bits, Ask, no log.
    if (std::fgets(line, sizeof line, file) == nullptr) {
        line[0] = '\0';
    }
    std::fclose(file);
    return ParseScreenSettings(line);
}
