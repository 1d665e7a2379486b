// A sound of the headless seam: only a playing flag. A sound played once
// stays "playing" until stopped, so runs are repeatable.
#pragma once

#include "platform/SoundVoice.h"

namespace platform {

class SilentVoice : public SoundVoice {
  public:
    void Play(bool, bool) override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool Playing() const override { return playing_; }
    void SetVolume(int) override {}

  private:
    bool playing_ = false;
};

}  // namespace platform
