// A picture uncovered from the left in 20-pixel strips, each strip opening a
// little after the one before it: the results panel and the staff roll's curtain.
#pragma once

struct StripWipe {
    static constexpr int kStripWidth = 20;

    // Where the first strip is drawn, and where it is taken from in the picture.
    int x = 0;
    int y = 0;
    int sourceX = 0;
    int strips = 0;
    int height = 0;

    // `wipe` 0..255 is the progress; strips it has not reached draw nothing.
    void Draw(int wipe, int image) const;
};

// The staff roll closes with the ship's results picture over the whole screen.
constexpr StripWipe kStaffRollCurtain{.x = 0, .y = 0, .sourceX = 0, .strips = 32, .height = 480};
