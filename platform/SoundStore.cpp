/*
 * Turns sound files into playable voices and hands them out by number. For streaming, Load first
 * tries to play straight from disk; otherwise it reads the whole file, checks it and builds a
 * voice for the backend. Either way the voice ends up in slots_, where Find and Free look it up.
 * Slots are emptied but not removed, while count_ follows the voices still held.
 */
#include "platform/SoundStore.h"

#include <cstdint>

#include "platform/MixerVoices.h"
#include "platform/SilentVoice.h"
#include "platform/SoundFileCheck.h"

namespace platform {
namespace {

// Enough for an Ogg file's first page, which holds the Vorbis identification header.
constexpr std::size_t kOggCheckBytes = 4096;

}  // namespace

SoundStore::SoundStore(SoundBackend backend, ResourceFiles& files, LogFile& log)
    : backend_(backend), files_(files), log_(log) {
    if (backend_ == SoundBackend::Mixer) {
        deviceOpen_ = OpenMixer(log_);
    }
}

SoundStore::~SoundStore() {
    // Voices go before the mixer closes, because SDL_mixer's sounds have to be freed while it is
    // still open.
    slots_.clear();
    if (deviceOpen_) {
        CloseMixer();
    }
}

int SoundStore::Load(const char* path, SoundLoadMode loadMode) {
    const bool stream = loadMode == SoundLoadMode::Stream;
    std::unique_ptr<SoundVoice> voice = stream && path != nullptr ? OpenFromFile(path) : nullptr;
    if (voice) {
        return Keep(std::move(voice));
    }
    std::string bytes;
    if (path == nullptr || !files_.Read(path, bytes)) {
        log_.Write("LoadSound %s: file not found", path ? path : "(null)");
        return -1;
    }
    voice = MakeVoice(std::move(bytes), stream);
    if (!voice) {
        log_.Write("LoadSound %s: not a playable WAV or Ogg Vorbis file", path);
        return -1;
    }
    return Keep(std::move(voice));
}

// The new slot count is the handle: the first sound gets 1, and even if that is freed the next one
// gets 2.
int SoundStore::Keep(std::unique_ptr<SoundVoice> voice) {
    slots_.push_back(std::move(voice));
    ++count_;
    return int(slots_.size());
}

std::unique_ptr<SoundVoice> SoundStore::OpenFromFile(const char* path) const {
    std::string plain;
    std::string front;
    std::uint64_t size = 0;
    // An Ogg Vorbis file is checked by its first page alone; WAV music is read whole.
    if (backend_ != SoundBackend::Mixer || !deviceOpen_ || !files_.FindPlainFile(path, plain) ||
        !files_.ReadFront(plain, kOggCheckBytes, front, size) ||
        CheckSoundFile(front) != SoundFileKind::OggVorbis) {
        return nullptr;
    }
    return MusicVoice::Open(plain, SoundFileKind::OggVorbis);
}

void SoundStore::Free(int handle) {
    // Find also gives nullptr for an emptied slot, so freeing a handle twice lowers count_ once.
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
    // Without an open device the mixer backend yields no voice, and Load returns -1.
    if (!deviceOpen_) {
        return nullptr;
    }
    if (stream) {
        return MusicVoice::Create(std::move(bytes), kind);
    }
    return ChunkVoice::Create(bytes);
}

}  // namespace platform
