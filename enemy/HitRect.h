// A collision box: four edges, relative to whatever the owner measures from.
#pragma once

struct HitRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    void Inflate(int n) {
        left -= n;
        top -= n;
        right += n;
        bottom += n;
    }
    void InflateX(int n) {
        left -= n;
        right += n;
    }
};
