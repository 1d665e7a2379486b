// Draws a whole small figure for sprite sheets: a big head on a short body,
// readable at 32 to 130 pixels. Works in head units like BustPainter: the
// head's centre is the origin, its radius 1; the feet reach y = 3.2.
#pragma once

#include <cairo.h>

#include "tools/datagen/images/FigureStyle.h"

namespace imagegen {

struct ChibiPose {
    bool back = false;    // seen from behind (the player characters)
    double lean = 0;      // radians; positive leans to the right
    double flap = 0;      // 0..1: wings and hem in motion
    double armsUp = 0;    // 0 hanging .. 1 raised overhead
    double armsWide = 0;  // 0 close .. 1 spread
    bool glowingHands = false;
    Expression face = Expression::Normal;
};

inline constexpr double kChibiTop = -1.5;
inline constexpr double kChibiBottom = 3.25;

class ChibiPainter {
  public:
    ChibiPainter(cairo_t* cr, const FigureStyle& style);
    void Paint(const ChibiPose& pose);

  private:
    void Wings(const ChibiPose& pose);
    void BackHair(const ChibiPose& pose);
    void Legs();
    void Dress(const ChibiPose& pose);
    void Arms(const ChibiPose& pose);
    void Head(const ChibiPose& pose);
    void Face(const ChibiPose& pose);
    void Fringe(const ChibiPose& pose);
    void Headwear(const ChibiPose& pose);
    void HeldProp(const ChibiPose& pose);

    void Fill(const Colour& fill, const Colour& line);
    void Shade(const Colour& top, const Colour& bottom, double y0, double y1, const Colour& line);
    Colour HairLine() const;

    cairo_t* cr_;
    const FigureStyle& style_;
    double line_;
};

}  // namespace imagegen
