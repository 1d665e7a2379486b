// The loaded sounds, addressed by handle (never reused while the kit runs).
// Files come through the resource folders and pass the same check for either
// backend; the voices come from SDL_mixer, or from the silent backend when
// the headless seam runs without a device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/LogFile.h"
#include "platform/Platform.h"
#include "platform/ResourceFiles.h"
#include "platform/SoundVoice.h"

namespace platform {

enum class SoundBackend { Mixer, Silent };

class SoundStore {
  public:
    SoundStore(SoundBackend backend, ResourceFiles& files, LogFile& log);
    SoundStore(const SoundStore&) = delete;
    SoundStore& operator=(const SoundStore&) = delete;
    ~SoundStore();

    // -1 on failure.
    int Load(const char* path, SoundLoadMode loadMode);
    void Free(int handle);
    // nullptr for -1 and every handle not loaded.
    SoundVoice* Find(int handle);
    int Count() const { return count_; }

  private:
    int Keep(std::unique_ptr<SoundVoice> voice);
    // Music from a plain file streams from that file, not from a copy held in
    // memory; nullptr where it must be read whole.
    std::unique_ptr<SoundVoice> OpenFromFile(const char* path) const;
    std::unique_ptr<SoundVoice> MakeVoice(std::string bytes, bool stream) const;

    SoundBackend backend_;
    ResourceFiles& files_;
    LogFile& log_;
    bool deviceOpen_ = false;
    // Slot handle - 1.
    std::vector<std::unique_ptr<SoundVoice>> slots_;
    int count_ = 0;
};

}  // namespace platform
