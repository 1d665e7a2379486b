// Smooth random noise that repeats every `period` pixels in both
// directions, so that background tiles join seamlessly when scrolled.
#pragma once

#include <vector>

#include "tools/datagen/images/Random.h"

namespace imagegen {

class TileNoise {
  public:
    // `cells` lattice cells across one period of `period` pixels.
    TileNoise(Random& random, int period, int cells);
    // Value noise in 0..1 at pixel (x, y).
    double At(double x, double y) const;
    // Sum of octaves (each twice as fine) normalised to 0..1.
    double Fractal(double x, double y, int octaves) const;

  private:
    double Lattice(int i, int j) const;

    int period_;
    int cells_;
    std::vector<double> values_;
};

}  // namespace imagegen
