/*
 * Turns sound files into voices and hands them out as integer handles. Loading reads the bytes,
 * checks and wraps them in a voice for the chosen backend, and logs either kind of failure. Freed
 * slots stay in place, empty, so other handles remain valid.
 */
#include "platform/SoundStore.h"

#include "platform/MixerVoices.h"
#include "platform/SilentVoice.h"
#include "platform/SoundFileCheck.h"

namespace platform {

SoundStore::SoundStore(SoundBackend backend, ResourceFiles& files, LogFile& log)
    : backend_(backend), files_(files), log_(log) {
    if (backend_ == SoundBackend::Mixer) {
        deviceOpen_ = OpenMixer(log_);
    }
}

SoundStore::~SoundStore() {
    // Members are destroyed only after this body, so the voices are released by hand while the
    // mixer is still open.
    slots_.clear();
    if (deviceOpen_) {
        CloseMixer();
    }
}

int SoundStore::Load(const char* path, SoundLoadMode loadMode) {
    std::string bytes;
    if (path == nullptr || !files_.Read(path, bytes)) {
        log_.Write("LoadSound %s: file not found", path ? path : "(null)");
        return -1;
    }
    std::unique_ptr<SoundVoice> voice =
        MakeVoice(std::move(bytes), loadMode == SoundLoadMode::Stream);
    if (!voice) {
        log_.Write("LoadSound %s: not a playable WAV or Ogg Vorbis file", path);
        return -1;
    }
    slots_.push_back(std::move(voice));
    ++count_;
    // The size after the push is the handle, so the first is 1 and 0 is never valid.
    return int(slots_.size());
}

void SoundStore::Free(int handle) {
    // An unknown or already freed handle finds nothing, which keeps the count right.
    if (Find(handle) != nullptr) {
        slots_[handle - 1].reset();
        --count_;
    }
}

SoundVoice* SoundStore::Find(int handle) {
    if (handle < 1 || std::size_t(handle) > slots_.size()) {
        return nullptr;
    }
    return slots_[handle - 1].get();
}

std::unique_ptr<SoundVoice> SoundStore::MakeVoice(std::string bytes, bool stream) const {
    const SoundFileKind kind = CheckSoundFile(bytes);
    if (kind == SoundFileKind::Unusable) {
        return nullptr;
    }
    if (backend_ == SoundBackend::Silent) {
        return std::make_unique<SilentVoice>();
    }
    if (!deviceOpen_) {
        return nullptr;
    }
    if (stream) {
        return MusicVoice::Create(std::move(bytes), kind);
    }
    return ChunkVoice::Create(bytes);
}

}  // namespace platform
