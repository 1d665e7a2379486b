// One loaded sound as the sound store drives it; the mixer and the silent
// headless backend each implement it.
#pragma once

namespace platform {

class SoundVoice {
  public:
    virtual ~SoundVoice() = default;
    // Starts playing; when already playing, `fromStart` restarts it and otherwise nothing changes.
    virtual void Play(bool loop, bool fromStart) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
    // 0-255.
    virtual void SetVolume(int volume) = 0;
};

}  // namespace platform
