/*
 * Paints the hair in layers around the face, in the head units of BustPainter. BackHair fills a
 * mass that spans the whole head, so it belongs under the face, while SideLocks and FrontHair lie
 * over its edges and forehead. The cut selects the outlines and hairLength stretches the long
 * ones. The path helpers only build outlines, which the methods then fill or clip with; HairShine
 * relies on the fringe clip that FrontHair has set.
 */
#include <cmath>

#include "tools/datagen/images/BustPainter.h"
#include "tools/datagen/images/Shapes.h"

namespace imagegen {
namespace {

// Sets the number of fringe tips and also of the strands drawn over them, so both stay lined up.
// It must be at least 2, since the spacing divides by one less.
constexpr int kFringeLocks = 7;
// How far below the eyes each lock of the fringe reaches, left to right.
constexpr double kFringeTips[kFringeLocks] = {0.06, 0.16, 0.02, 0.13, 0.0, 0.17, 0.04};

// Gives the y of the hem: a length of 0.7 ends at 2.93, and 1.0 at 3.8, just past the bottom of
// the bust.
double LongHairEnd(double length) {
    return 0.9 + 2.9 * length;
}

// Adds an open arch from the left temple over the crown to the right temple. Callers therefore
// continue from the right and work back to the left.
void DomePath(cairo_t* cr) {
    cairo_move_to(cr, -1.1, 0.2);
    cairo_curve_to(cr, -1.22, -0.9, -0.7, -1.38, 0, -1.38);
    cairo_curve_to(cr, 0.7, -1.38, 1.22, -0.9, 1.1, 0.2);
}

// The front hair: the top of the head and the fringe, as one closed path.
void FringePath(cairo_t* cr, bool blunt) {
    cairo_new_path(cr);
    DomePath(cr);
    if (blunt) {
        cairo_curve_to(cr, 0.9, -0.05, 0.4, 0.02, 0, 0.02);
        cairo_curve_to(cr, -0.4, 0.02, -0.9, -0.05, -1.1, 0.2);
        cairo_close_path(cr);
        return;
    }
    const double left = -0.95, right = 0.95;
    const double step = (right - left) / (kFringeLocks - 1);
    double previousX = 1.1, previousY = 0.2;
    // Walks right to left because the dome ends on the right. Tips are about 0.317 apart: the
    // first is at x = 0.95, the next at 0.633, with the gap between them at about x = 0.81, y =
    // -0.34.
    for (int i = kFringeLocks - 1; i >= 0; --i) {
        const double tipX = left + step * i;
        const double tipY = kFringeTips[i];
        const double valleyX = (previousX + tipX) / 2 + 0.02;
        // The first gap lies at the temple, next to the dome's end, and stays at y = 0. Later gaps
        // alternate between -0.28 and -0.34 so that the fringe looks uneven.
        const double valleyY = (i == kFringeLocks - 1) ? 0.0 : -0.28 - 0.06 * (i % 2);
        // Up into the gap between two locks, then down to the next tip,
        // leaning toward the middle of the face.
        cairo_curve_to(cr, previousX - step * 0.1, previousY - 0.1, valleyX + 0.05, valleyY + 0.05,
                       valleyX, valleyY);
        const double lean = tipX > 0 ? -0.06 : 0.06;
        cairo_curve_to(cr, valleyX - step * 0.15, valleyY + 0.1, tipX - lean, tipY - 0.15, tipX,
                       tipY);
        previousX = tipX;
        previousY = tipY;
    }
    cairo_curve_to(cr, -1.0, -0.1, -1.05, 0.0, -1.1, 0.2);
    cairo_close_path(cr);
}

// Traces a tail down its outer edge to the tip and back up the inner edge, with side mirroring x.
// The tip lies at rootX + 0.75 * bulge, so the ponytail ends at x = 1.3. Middle control points are
// fractions of endY itself, not of the distance from the root.
void TailPath(cairo_t* cr, double side, double rootX, double rootY, double endY, double bulge) {
    cairo_new_path(cr);
    cairo_move_to(cr, side * rootX, rootY);
    cairo_curve_to(cr, side * (rootX + bulge), rootY - 0.3, side * (rootX + bulge * 1.4),
                   endY * 0.45, side * (rootX + bulge * 0.75), endY);
    cairo_curve_to(cr, side * (rootX + bulge * 0.55), endY * 0.6, side * (rootX + 0.15),
                   rootY + 0.7, side * (rootX - 0.25), rootY + 0.15);
    cairo_close_path(cr);
}

}  // namespace

void BustPainter::BackHair() {
    const double length = style_.hairLength;
    const Colour top = style_.hair;
    const Colour bottom = HairShade();
    cairo_new_path(cr_);
    switch (style_.cut) {
        case HairCut::Long:
        case HairCut::Hime:
        case HairCut::Wavy: {
            const double end = LongHairEnd(length);
            const double spread = style_.cut == HairCut::Wavy ? 1.75 : 1.55;
            cairo_move_to(cr_, -1.15, -0.2);
            cairo_curve_to(cr_, -1.25, -1.0, -0.7, -1.42, 0, -1.42);
            cairo_curve_to(cr_, 0.7, -1.42, 1.25, -1.0, 1.15, -0.2);
            cairo_curve_to(cr_, 1.2, 0.8, spread, end * 0.6, spread, end);
            const int waves = 6;
            // Cuts the hem from right to left in six steps, each rising by dip halfway and
            // returning to end. Odd steps rise 0.22 and even ones 0.05; Hime has no rise, which
            // leaves a straight hem.
            for (int i = 1; i <= waves; ++i) {
                const double x = spread - 2 * spread * i / waves;
                const double dip = (style_.cut == HairCut::Hime) ? 0.0 : ((i % 2) ? 0.22 : 0.05);
                cairo_line_to(cr_, x + spread / waves, end - dip);
                cairo_line_to(cr_, x, end);
            }
            cairo_curve_to(cr_, -spread, end * 0.6, -1.2, 0.8, -1.15, -0.2);
            cairo_close_path(cr_);
            FillShaded(top, bottom, -1.4, end, HairLine());
            break;
        }
        case HairCut::Ponytail:
            TailPath(cr_, 1, 0.55, -1.05, 1.2 + 2.2 * length, 1.0);
            FillShaded(top, bottom, -1.2, 2.5, HairLine());
            // The tail is finished first, then the short cap is painted over its root.
            [[fallthrough]];
        case HairCut::Short:
        case HairCut::Buns:
        case HairCut::TwinTails:
        case HairCut::Bob: {
            const double end = style_.cut == HairCut::Bob ? 1.05 : 0.55;
            const double width = style_.cut == HairCut::Bob ? 1.25 : 1.12;
            cairo_new_path(cr_);
            cairo_move_to(cr_, -width, end - 0.2);
            cairo_curve_to(cr_, -1.3, -1.0, -0.7, -1.42, 0, -1.42);
            cairo_curve_to(cr_, 0.7, -1.42, 1.3, -1.0, width, end - 0.2);
            cairo_curve_to(cr_, width, end + 0.05, width - 0.2, end + 0.12, width - 0.35, end);
            cairo_curve_to(cr_, 0.4, end - 0.1, -0.4, end - 0.1, -width + 0.35, end);
            cairo_curve_to(cr_, -width + 0.2, end + 0.12, -width, end + 0.05, -width, end - 0.2);
            cairo_close_path(cr_);
            FillShaded(top, bottom, -1.4, end, HairLine());
            break;
        }
    }
    // Unlike the ponytail, these tails go on after the cap and lie over it.
    if (style_.cut == HairCut::TwinTails) {
        for (int side : {-1, 1}) {
            TailPath(cr_, side, 0.85, -0.75, 1.0 + 2.4 * length, 0.85);
            FillShaded(top, bottom, -0.8, 3.0, HairLine());
        }
    }
}

void BustPainter::SideLocks() {
    // TwinTails counts as long here although BackHair gives it the short cap. At a hairLength of
    // 0.5 its side locks reach y = 1.4.
    const bool longHair = style_.cut == HairCut::Long || style_.cut == HairCut::Hime ||
                          style_.cut == HairCut::Wavy || style_.cut == HairCut::TwinTails;
    const double tip = longHair                     ? 1.05 + 0.7 * style_.hairLength
                       : style_.cut == HairCut::Bob ? 1.0
                                                    : 0.62;
    for (int side : {-1, 1}) {
        cairo_new_path(cr_);
        cairo_move_to(cr_, side * 0.78, -0.6);
        cairo_curve_to(cr_, side * 1.18, -0.55, side * 1.22, tip - 0.5, side * 1.12, tip);
        if (style_.cut == HairCut::Hime) {
            cairo_line_to(cr_, side * 0.8, tip);
        } else {
            cairo_curve_to(cr_, side * 1.02, tip - 0.15, side * 0.95, tip - 0.2, side * 0.88,
                           tip - 0.08);
        }
        cairo_curve_to(cr_, side * 0.86, tip - 0.55, side * 0.92, -0.1, side * 0.78, -0.6);
        cairo_close_path(cr_);
        FillShaded(style_.hair.Lighter(0.08), HairShade(), -0.6, tip, HairLine());
    }
}

void BustPainter::FrontHair() {
    const bool blunt = style_.cut == HairCut::Hime;
    FringePath(cr_, blunt);
    FillShaded(style_.hair.Lighter(0.12), style_.hair.Mix(HairShade(), 0.5), -1.4, 0.2, HairLine());
    // Strands, then the ring of light across the crown.
    cairo_save(cr_);
    // The outline is built again to serve as a clip, which keeps strands and shine from running
    // onto the face.
    FringePath(cr_, blunt);
    cairo_clip(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    SetColour(cr_, HairShade().WithAlpha(0.55));
    cairo_set_line_width(cr_, 0.03);
    for (int i = 0; i < kFringeLocks; ++i) {
        const double x = -0.95 + 1.9 * i / (kFringeLocks - 1);
        cairo_move_to(cr_, x * 0.35, -1.2);
        cairo_curve_to(cr_, x * 0.7, -0.8, x * 0.95, -0.4, x,
                       blunt ? -0.05 : kFringeTips[i] - 0.08);
    }
    cairo_stroke(cr_);
    HairShine();
    cairo_restore(cr_);
    // The buns wait until the fringe clip is gone, as they stick out beyond it.
    if (style_.cut == HairCut::Buns) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr_);
            cairo_arc(cr_, side * 0.82, -1.08, 0.36, 0, 2 * kPi);
            FillShaded(style_.hair.Lighter(0.15), HairShade(), -1.45, -0.7, HairLine());
            cairo_new_path(cr_);
            // The highlight sits at the upper left of both buns and is not mirrored, as if lit
            // from one side.
            cairo_arc(cr_, side * 0.82, -1.08, 0.2, kPi * 1.1, kPi * 1.6);
            SetColour(cr_, Colour{1, 1, 1, 0.35});
            cairo_set_line_width(cr_, 0.06);
            cairo_stroke(cr_);
        }
    }
}

void BustPainter::HairShine() {
    cairo_save(cr_);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        // Angles between pi and 2 pi are the upper half, since y grows downward. Five short arcs
        // start at 1.18 pi and step by 0.13 pi up to 1.70 pi, so the row leans left of the crown,
        // which is at 1.5 pi.
        const double a0 = kPi * (1.18 + 0.13 * i);
        cairo_new_path(cr_);
        cairo_arc(cr_, 0, -0.2, 0.8, a0, a0 + 0.09);
        SetColour(cr_, Colour{1, 1, 1, 0.4});
        cairo_set_line_width(cr_, 0.11);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

}  // namespace imagegen
