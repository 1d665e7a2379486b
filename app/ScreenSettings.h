// wndData.dat: colour depth, screen mode and log switch, read once at start-up.
#pragma once

#include <optional>
#include <string_view>

// The picture every screen mode shows.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kRefreshRate = 60;
constexpr int kAntialiasedFont = 2;

// How the kit draws once it runs, set again after a screen-mode change: pure
// green is transparent and drawing goes to the back buffer.
void SetDrawingDefaults();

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
