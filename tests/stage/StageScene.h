// A real play scene for the stage-script and background tests: a game entered
// through the scene manager in a scratch game folder, with the stage scripts
// and pictures the test writes, stepped in frames of 1/32 s so that delays,
// wait ticks and scrolling fall on exact frames.
#pragma once

#include <cstdint>
#include <string>

#include "play/CShooting.h"
#include "play/stage/CShotText.h"
#include "support/PlaySceneTest.h"

namespace stagetest {

class StageScene : public PlaySceneTest {
  protected:
    static constexpr double kFrameMs = 31.25;
    static constexpr float kFrameDelta = 0.03125f;

    explicit StageScene(bool renderPixels = false);

    // Writes `plain` scrambled as "TEXTDATA/" + name.
    void WriteScript(const std::string& name, const std::string& plain);
    // A picture of one colour (0xRRGGBB) as "BITMAP/" + name.
    void WritePicture(const std::string& name, int width, int height, std::uint32_t colour);
    // Starts a game of mode and stage and steps until play runs (its script has started).
    void Enter(int mode = CShooting::ModeFirst, int stage = 1);
    // Replaces the stage script with `plain`, started.
    void Run(const std::string& plain);
    // One step of the reader alone, with the given frame time.
    void ReaderFrame(float frameDelta = kFrameDelta);
    // Reader steps until `lines` lines have run (at most `limit`); how many it took.
    int ReaderFramesUntil(int lines, int limit = 10000);
    // Lines run so far: where the cursor stands in the script.
    int LinesRun();

    CShotText& Script() { return *session.Play().stageScript; }
};

}  // namespace stagetest
