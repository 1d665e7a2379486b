// Sounds through the headless seam: loading checks the file, playing only flags.
#include "platform/HeadlessKit.h"

using SoundTest = HeadlessKit;

TEST_F(SoundTest, LoadingChecksTheFile) {
    folder.Write("WAVDATA/shot.wav", WavFile(500));
    folder.Write("MSCDATA/track.ogg", OggVorbisStart());
    // Thirty bytes is less than the 44 that a plain PCM WAV needs before its first sample, so the
    // signature is there but the description is incomplete.
    folder.Write("WAVDATA/broken.wav", WavFile(500).substr(0, 30));
    // Carries neither a RIFF nor an Ogg signature.
    folder.Write("WAVDATA/text.wav", "not a sound");
    SetSoundLoadMode(SoundLoadMode::DecodeAtLoad);
    EXPECT_GT(LoadSound("WAVDATA/shot.wav", 3, -1), 0);
    EXPECT_EQ(LoadSound("WAVDATA/broken.wav", 3, -1), -1);
    EXPECT_EQ(LoadSound("WAVDATA/text.wav", 3, -1), -1);
    EXPECT_EQ(LoadSound("WAVDATA/none.wav", 3, -1), -1);
    SetSoundLoadMode(SoundLoadMode::Stream);
    EXPECT_GT(LoadSound("MSCDATA/track.ogg", 3, -1), 0);
    // Five loads were tried and three failed; the failed ones must not leave a sound behind in the
    // count.
    EXPECT_EQ(headless::LoadedSoundCount(), 2);
}

TEST_F(SoundTest, PlayingStaysOnUntilStoppedAndVolumeIsAccepted) {
    folder.Write("WAVDATA/shot.wav", WavFile(500));
    const int once = LoadSound("WAVDATA/shot.wav", 3, -1);
    const int looped = LoadSound("WAVDATA/shot.wav", 3, -1);
    // Loading one file twice gives two handles, which is what lets the checks below stop one sound
    // while the other plays on.
    ASSERT_NE(once, looped);
    EXPECT_EQ(IsSoundPlaying(once), 0);
    SetSoundVolume(204, once);
    PlaySound(once, PlayType::Once, 1);
    PlaySound(looped, PlayType::Looped, 1);
    // No clock moves a silent sound on: a "once" sound is still playing later.
    headless::AdvanceClock(60000);
    EXPECT_EQ(IsSoundPlaying(once), 1);
    EXPECT_EQ(IsSoundPlaying(looped), 1);
    StopSound(once);
    EXPECT_EQ(IsSoundPlaying(once), 0);
    EXPECT_EQ(IsSoundPlaying(looped), 1);
    // Freed without being stopped first: the handle must then read as not playing.
    FreeSound(looped, 0);
    EXPECT_EQ(IsSoundPlaying(looped), 0);
    // The stopped sound is still loaded; stopping does not free it.
    EXPECT_EQ(headless::LoadedSoundCount(), 1);
}

TEST_F(SoundTest, FailedHandlesDoNothingAndAreLogged) {
    // Switched on before the calls, since the test compares the log they leave.
    headless::SetCallLogEnabled(true);
    PlaySound(-1, PlayType::Once, 1);
    StopSound(-1);
    SetSoundVolume(255, -1);
    FreeSound(-1, 0);
    EXPECT_EQ(IsSoundPlaying(-1), 0);
    // The calls are logged in order even though the handle is invalid. The IsSoundPlaying query
    // adds no entry.
    const std::vector<std::string> expected = {
        "PlaySound snd=-1 type=1 fromStart=1", "StopSound snd=-1",
        "SetSoundVolume snd=-1 volume=255", "FreeSound snd=-1"};
    EXPECT_EQ(headless::TakeCallLog(), expected);
}
