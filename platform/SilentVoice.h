// A sound of the headless seam: checked at load, then only a playing flag.
// A sound played once stays "playing" until stopped, so runs are repeatable.
#pragma once

#include <memory>
#include <string>

#include "platform/SoundVoice.h"

namespace platform {

class SilentVoice : public SoundVoice {
  public:
    // nullptr when the bytes are not a WAV or Ogg Vorbis file.
    static std::unique_ptr<SilentVoice> Create(const std::string& bytes);

    void Play(bool, bool) override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool Playing() const override { return playing_; }
    void SetVolume(int) override {}

  private:
    bool playing_ = false;
};

}  // namespace platform
