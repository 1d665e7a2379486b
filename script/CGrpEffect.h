// A centre picture of a dialogue: zooms in from twice its size while turning
// and fading in, then stays on screen at its size.
#pragma once

#include "play/ObjectList.h"

class CGrpEffect : public ListLinks<CGrpEffect> {
  public:
    // Takes ownership of `image` (freed with the picture); (x, y) is its centre.
    CGrpEffect(int image, int x, int y, int spins);
    ~CGrpEffect();
    CGrpEffect(const CGrpEffect&) = delete;
    CGrpEffect& operator=(const CGrpEffect&) = delete;

    // One frame of the zoom; true once the picture has reached its size.
    bool Zoom(float frameDelta);
    void Draw() const;

    static constexpr float kStartScale = 2.0f;
    // Scale lost per second: the zoom takes half a second.
    static constexpr float kZoomSpeed = 2.0f;

    float scale = kStartScale;
    int animating = 1;
    int image;
    int x;
    int y;
    int spins;
};
