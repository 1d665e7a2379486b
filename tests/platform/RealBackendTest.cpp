// The real SDL backend, run offscreen: a window, its renderer and the mixer
// on SDL's offscreen video and dummy audio drivers.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>

#include "platform/ArchivePacker.h"
#include "platform/Diagnostics.h"
#include "platform/FileBuilders.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/ScratchFolder.h"

namespace {

// Switches the process from the headless seam to the SDL backend for one test, then restores the
// mode it found, so that tests sharing the process are not affected.
class RealBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wasHeadless_ = headless::IsEnabled();
        // The drivers must be chosen before PlatformInit, because SDL reads these variables as its
        // subsystems start. The last argument overwrites any value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The offscreen window never has focus, and SDL drops pad input without it.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        headless::Disable();
        SetWindowedMode(1);
        SetWindowTitle("zentari test");
        // A failed start skips the test body, but TearDown still runs.
        ASSERT_EQ(PlatformInit(), 0);
    }
    void TearDown() override {
        // The real kit is ended before the headless one is enabled in its place.
        PlatformEnd();
        if (wasHeadless_) {
            headless::Enable();
        }
    }

    // As a member, the folder is made before SetUp and removed after TearDown, so it is the
    // working directory for as long as the kit runs and relative paths land in it.
    ScratchFolder folder;
    bool wasHeadless_ = false;
};

}  // namespace

TEST_F(RealBackendTest, DrawsAPictureIntoTheWindowFrameAfterFrame) {
    EXPECT_FALSE(diagnostics::RendererName().empty());
    // Pixels are stored row by row: index 8 * 16 + 8 is column 8 of row 8.
    std::vector<std::uint32_t> picture(16 * 16, 0x3060C0);
    // A colour-keyed hole in the middle.
    picture[8 * 16 + 8] = 0x00FF00;
    folder.Write("BITMAP/tile.bmp", BmpFile(16, 16, picture));
    SetColorKey(0, 255, 0);
    const int image = LoadImage("BITMAP/tile.bmp", 0);
    ASSERT_GT(image, 0);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(ProcessMessages(), 0);
        ClearScreen();
        SetBlendMode(BlendMode::None, 255);
        DrawFilledBox(0, 0, 640, 480, MakeColor(200, 10, 10));
        DrawImage(100 + frame * 20, 50, image, 1);
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
        // Read before PresentFrame, while the frame just drawn is still in the back buffer. The
        // size is asserted first because the indexes below rely on rows of 640 pixels.
        ASSERT_TRUE(diagnostics::ReadBackBuffer(pixels, width, height));
        ASSERT_EQ(width, 640);
        ASSERT_EQ(height, 480);
        const int left = 100 + frame * 20;
        // The picture moves 20 pixels a frame, so left is 100, 120, then 140. Its first and last
        // corners, rows 50 and 65, must show the picture's own colour.
        EXPECT_EQ(pixels[50 * 640 + left], 0x3060C0u);
        EXPECT_EQ(pixels[65 * 640 + left + 15], 0x3060C0u);
        // Box colour 200, 10, 10 is 0xC80A0A. It must show through the keyed hole at 8, 8 and
        // again one pixel past the right edge, which proves the picture is neither filled in nor
        // stretched.
        EXPECT_EQ(pixels[58 * 640 + left + 8], 0xC80A0Au);
        EXPECT_EQ(pixels[50 * 640 + left + 16], 0xC80A0Au);
        PresentFrame();
    }
}

TEST_F(RealBackendTest, MixerPlaysEffectsAndStreamedMusic) {
    folder.Write("WAVDATA/long.wav", WavFile(22050 * 5));
    // The load mode applies to the loads after it, so one file gives both a decoded effect and a
    // stream. It has to outlast the checks, since an effect played once could otherwise end by
    // itself.
    SetSoundLoadMode(SoundLoadMode::DecodeAtLoad);
    const int effect = LoadSound("WAVDATA/long.wav", 3, -1);
    SetSoundLoadMode(SoundLoadMode::Stream);
    const int music = LoadSound("WAVDATA/long.wav", 3, -1);
    ASSERT_GT(effect, 0);
    ASSERT_GT(music, 0);
    PlaySound(effect, PlayType::Once, 1);
    PlaySound(music, PlayType::Looped, 1);
    EXPECT_EQ(IsSoundPlaying(effect), 1);
    EXPECT_EQ(IsSoundPlaying(music), 1);
    // Restarting from the start keeps it playing; stopping ends it.
    PlaySound(effect, PlayType::Once, 1);
    EXPECT_EQ(IsSoundPlaying(effect), 1);
    StopSound(effect);
    StopSound(music);
    // No frame or message call lies in between: a stop must show at once.
    EXPECT_EQ(IsSoundPlaying(effect), 0);
    EXPECT_EQ(IsSoundPlaying(music), 0);
}

TEST_F(RealBackendTest, AControllerPluggedInDuringPlayDrivesThePadState) {
    // The controller subsystem starts once the first frame is out.
    ClearScreen();
    PresentFrame();
    ASSERT_EQ(ProcessMessages(), 0);
    ASSERT_TRUE(diagnostics::PlugVirtualController());
    // Plugging in, input and unplugging each reach the pad state through ProcessMessages, so every
    // change is followed by a call before the state is read.
    ASSERT_EQ(ProcessMessages(), 0);
    EXPECT_EQ(GetPadState(1), 0);

    diagnostics::HoldVirtualControllerButton(9, true);
    // Stick axes run from -32768 to 32767, so -30000 is almost fully left. The exact match below
    // also rules out a stray up or down bit.
    diagnostics::MoveVirtualControllerStick(-30000, 0);
    ASSERT_EQ(ProcessMessages(), 0);
    EXPECT_EQ(GetPadState(1), pad::ButtonBit(9) | pad::Left);

    diagnostics::UnplugVirtualController();
    ASSERT_EQ(ProcessMessages(), 0);
    EXPECT_EQ(GetPadState(1), 0);
}

TEST_F(RealBackendTest, SoundsTheDecodersCouldChokeOnAreMissingFiles) {
    for (const NamedFile& file : BadSoundFiles()) {
        SCOPED_TRACE(file.name);
        // Each bad file replaces the last under the same name, and both load modes must refuse it
        // with -1, the result a missing file gives.
        folder.Write("MSCDATA/bad", file.bytes);
        for (SoundLoadMode mode : {SoundLoadMode::DecodeAtLoad, SoundLoadMode::Stream}) {
            SetSoundLoadMode(mode);
            EXPECT_EQ(LoadSound("MSCDATA/bad", 3, -1), -1)
                << "load mode " << static_cast<int>(mode);
        }
    }
}

TEST_F(RealBackendTest, EveryShippedTrackPlaysThroughTheDecoder) {
    // The working directory is the scratch folder, so the shipped tracks are reached through the
    // game folder set by the build.
    const std::filesystem::path tracks = std::filesystem::path(ZENTARI_GAME_FOLDER) / "MSCDATA";
    int found = 0;
    SetSoundLoadMode(SoundLoadMode::Stream);
    for (const auto& entry : std::filesystem::directory_iterator(tracks)) {
        SCOPED_TRACE(entry.path().string());
        const int music = LoadSound(entry.path().c_str(), 3, -1);
        ASSERT_GT(music, 0);
        PlaySound(music, PlayType::Looped, 1);
        EXPECT_EQ(IsSoundPlaying(music), 1);
        // Freed while still playing, so tracks do not pile up in the mixer over the loop.
        FreeSound(music, 0);
        ++found;
    }
    // Without this count an empty folder would pass with nothing tested.
    EXPECT_GT(found, 0);
}

// A plain track streams from its file; one in an archive, which has no file of
// its own to stream from, is read into memory and streams from there.
TEST_F(RealBackendTest, TracksStreamFromTheirFileOrFromAnArchive) {
    const std::filesystem::path track =
        std::filesystem::path(ZENTARI_GAME_FOLDER) / "MSCDATA" / "boss1.ogg";
    std::filesystem::create_directories("MSCDATA");
    std::filesystem::create_directories("pack-src");
    std::filesystem::copy_file(track, "MSCDATA/plain.ogg");
    // The packed track is never put in the MSCDATA folder itself, so its path can be resolved only
    // through MSCDATA.dat.
    std::filesystem::copy_file(track, "pack-src/packed.ogg");
    std::string error;
    ASSERT_TRUE(platform::PackFolder("pack-src", "MSCDATA.dat", "TRACKKEY", error)) << error;
    // The extension and key must match those the archive was packed with, and both are set before
    // the first load.
    SetArchiveExtension("dat");
    SetArchiveKey("TRACKKEY");
    SetSoundLoadMode(SoundLoadMode::Stream);
    for (const char* path : {"MSCDATA/plain.ogg", "MSCDATA/packed.ogg"}) {
        SCOPED_TRACE(path);
        const int music = LoadSound(path, 3, -1);
        ASSERT_GT(music, 0);
        PlaySound(music, PlayType::Looped, 1);
        EXPECT_EQ(IsSoundPlaying(music), 1);
        FreeSound(music, 0);
    }
}

TEST_F(RealBackendTest, QuitSignalsCloseTheWindowWhileTheKitRuns) {
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        // On the second pass this also shows that the first signal's request did not outlive the
        // restart.
        ASSERT_EQ(ProcessMessages(), 0);
        ASSERT_EQ(raise(signalNumber), 0);
        EXPECT_NE(ProcessMessages(), 0);
        PlatformEnd();
        // Ended, the kit leaves the signal as the test runner had it.
        struct sigaction after = {};
        // With a null new action, sigaction only reports the current handler.
        ASSERT_EQ(sigaction(signalNumber, nullptr, &after), 0);
        EXPECT_EQ(after.sa_handler, SIG_DFL);
        // Starts the kit again for the next signal, and after the last one so that TearDown has a
        // running kit to end.
        headless::Disable();
        ASSERT_EQ(PlatformInit(), 0);
    }
}
