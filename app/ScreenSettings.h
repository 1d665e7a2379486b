// wndData.dat: colour depth, screen mode and log switch, read once at start-up.
#pragma once

#include <optional>
#include <string_view>

struct ScreenSettings {
    enum class Mode { Ask, FullScreen, Window };

    int colourBits = 16;
    Mode mode = Mode::Ask;
    bool logOutput = false;
};

// The three numbers of the first line; values that are missing or not numbers count as 0.
ScreenSettings ParseScreenSettings(std::string_view firstLine);
// Empty when the file cannot be opened.
std::optional<ScreenSettings> ReadScreenSettings(const char* path);
