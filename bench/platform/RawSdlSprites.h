// The yardstick of the sprite benchmarks: a minimal SDL program issuing the
// same calls directly. SDL stays inside RawSdlSprites.cpp.
#pragma once

#include <memory>
#include <string>

namespace spritebench {

class RawSdlSprites {
  public:
    // Over a plain surface with SDL's software renderer.
    static std::unique_ptr<RawSdlSprites> CreateSoftware();
    // Behind an offscreen window; nullptr without an accelerated renderer.
    static std::unique_ptr<RawSdlSprites> CreateAccelerated();
    ~RawSdlSprites();

    void DrawFrame(int kind);
    std::string RendererName() const;

  private:
    struct Parts;
    explicit RawSdlSprites(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace spritebench
