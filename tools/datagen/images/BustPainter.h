// Draws a character from the chest up, for dialogue portraits, cut-ins and
// the other large pictures. Works in head units: the head's centre is the
// origin, its radius 1; the caller's transform places and sizes it. The
// bust reaches down to y = 3.6.
#pragma once

#include <cairo.h>

#include "tools/datagen/images/FigureStyle.h"

namespace imagegen {

class BustPainter {
  public:
    BustPainter(cairo_t* cr, const FigureStyle& style);
    void Paint(Expression expression);

  private:
    // BustBody.cpp
    void Wings();
    void Body();
    void Outfit();
    void Neck();
    void Headwear();
    void HeadwearBehind();
    // BustHair.cpp
    void BackHair();
    void FrontHair();
    void SideLocks();
    void HairShine();
    // BustFace.cpp
    void Face();
    void Eyes(Expression expression);
    void Eye(double cx, double side, Expression expression);
    void Brows(Expression expression);
    void Mouth(Expression expression);
    void Blush(Expression expression);

    // Fills the current path with `fill` and outlines it.
    void FillOutlined(const Colour& fill, const Colour& outline);
    void FillShaded(const Colour& top, const Colour& bottom, double y0, double y1,
                    const Colour& outline);
    Colour HairShade() const;
    Colour HairLine() const;
    Colour SkinLine() const;

    cairo_t* cr_;
    const FigureStyle& style_;
    double line_;
};

}  // namespace imagegen
