// Platform.h: sound effects and music.
#include <algorithm>

#include "platform/Kit.h"
#include "platform/Platform.h"

using platform::Kit;
using platform::SoundVoice;

void SetSoundLoadMode(SoundLoadMode mode) {
    Kit::Get().soundLoadMode = mode;
}

int LoadSound(const char* path, int bufferCount, int unused) {
    Kit& kit = Kit::Get();
    // With no sound store the handle is -1, the same path a caller must expect when sound is
    // unavailable.
    const int handle = kit.sounds ? kit.sounds->Load(path, kit.soundLoadMode) : -1;
    // Recorded after loading so that the entry can include the resulting handle.
    kit.calls.Add("LoadSound %s mode=%d snd=%d", path ? path : "(null)",
                  static_cast<int>(kit.soundLoadMode), handle);
    return handle;
}

void FreeSound(int handle, int flags) {
    Kit& kit = Kit::Get();
    kit.calls.Add("FreeSound snd=%d", handle);
    if (kit.sounds) {
        kit.sounds->Free(handle);
    }
}

void PlaySound(int handle, PlayType type, int fromStart) {
    Kit& kit = Kit::Get();
    kit.calls.Add("PlaySound snd=%d type=%d fromStart=%d", handle, static_cast<int>(type),
                  fromStart);
    // A handle that FindSound does not know is ignored, though the call has already been recorded.
    if (SoundVoice* voice = kit.FindSound(handle)) {
        // Any type other than Looped plays once.
        voice->Play(type == PlayType::Looped, fromStart != 0);
    }
}

void StopSound(int handle) {
    Kit& kit = Kit::Get();
    kit.calls.Add("StopSound snd=%d", handle);
    if (SoundVoice* voice = kit.FindSound(handle)) {
        voice->Stop();
    }
}

int IsSoundPlaying(int handle) {
    const SoundVoice* voice = Kit::Get().FindSound(handle);
    // An unknown handle counts as not playing.
    return voice != nullptr && voice->Playing() ? 1 : 0;
}

void SetSoundVolume(int volume, int handle) {
    Kit& kit = Kit::Get();
    kit.calls.Add("SetSoundVolume snd=%d volume=%d", handle, volume);
    if (SoundVoice* voice = kit.FindSound(handle)) {
        // Voices receive 0..255, so 300 becomes 255 and -5 becomes 0; the record above keeps the
        // unclamped number.
        voice->SetVolume(std::clamp(volume, 0, 255));
    }
}
