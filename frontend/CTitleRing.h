// The ring behind the title: fades like the other title elements and, at
// power-on, zooms in from three times its size while it fades in.
#pragma once

#include "frontend/CTitleFader.h"

class CTitleRing : public CTitleFader {
  public:
    enum { ZoomingIn = 3 };
    static constexpr int kX = 320;
    static constexpr int kY = 240;
    static constexpr float kStartScale = 3.0f;

    // Power-on: from three times the size, fading in.
    void StartZoom();
    void Update(float frameDelta) override;
    void Draw(int image) const;

    float scale = kStartScale;
};
