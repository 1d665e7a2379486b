/*
 * Value noise on a square grid of random numbers. At blends the four grid values around a point,
 * and Fractal sums several calls of At. Both reach the grid through Lattice, whose wrapping makes
 * the pattern repeat.
 */
#include "tools/datagen/images/Noise.h"

#include <cmath>

namespace imagegen {

TileNoise::TileNoise(Random& random, int period, int cells)
    : period_(period), cells_(cells), values_(static_cast<std::size_t>(cells) * cells) {
    for (double& v : values_) {
        v = random.Unit();
    }
}

double TileNoise::Lattice(int i, int j) const {
    // A C++ remainder keeps the sign of its dividend, so negative indices need the second step:
    // with 8 cells, -1 stays -1, then becomes 7.
    i = ((i % cells_) + cells_) % cells_;
    j = ((j % cells_) + cells_) % cells_;
    return values_[static_cast<std::size_t>(j) * cells_ + i];
}

double TileNoise::At(double x, double y) const {
    const double u = x * cells_ / period_;
    const double v = y * cells_ / period_;
    const int i = static_cast<int>(std::floor(u));
    const int j = static_cast<int>(std::floor(v));
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double fu = smooth(u - i);
    const double fv = smooth(v - j);
    const double top = Lattice(i, j) + (Lattice(i + 1, j) - Lattice(i, j)) * fu;
    const double bottom = Lattice(i, j + 1) + (Lattice(i + 1, j + 1) - Lattice(i, j + 1)) * fu;
    return top + (bottom - top) * fv;
}

double TileNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0, scale = 1;
    for (int o = 0; o < octaves; ++o) {
        // Finer octaves sample the same lattice at doubled frequency; the
        // lattice repeats, so each octave still repeats every period.
        sum +=
            At(x * scale + o * 17.0 * period_ / cells_, y * scale + o * 31.0 * period_ / cells_) *
            weight;
        total += weight;
        weight *= 0.5;
        scale *= 2;
    }
    // Dividing by the summed weights keeps the result in range; three octaves weigh 1 + 0.5 + 0.25
    // = 1.75. At least one octave is required.
    return sum / total;
}

}  // namespace imagegen
