// The real dialogue engine on a booted headless kit, fed with the fixture
// scripts of tests/fixtures/dialogue/ written, scrambled, into a scratch
// game folder, and stepped with a frame time the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/CText.h"
#include "support/TempGameFolder.h"
#include "tools/runner/HeadlessSession.h"

class DialogueEngine : public ::testing::Test {
  protected:
    static constexpr float kFrameDelta = 1.0f / 60.0f;

    DialogueEngine();
    void SetUp() override;

    // Writes `plain` scrambled as "TEXTDATA/" + name.
    void WriteScript(const std::string& name, const std::string& plain);
    // A small picture under "BITMAP/".
    void WritePicture(const std::string& name);
    // Loads and begins `plain` as a script.
    void Start(const std::string& plain);
    // Loads and begins a fixture script of tests/fixtures/dialogue/.
    void StartFixture(const std::string& fixture);
    // One engine step with this frame time; the engine's result.
    int Frame(bool advance = false, bool skip = false, float frameDelta = kFrameDelta);
    // Frames with skip held until the script ends; -1 when it has not after `limit`.
    int FramesToEnd(int limit = 1000);
    // Frames until the engine leaves `mode`, at most `limit`.
    int FramesIn(int mode, int limit = 1000, float frameDelta = kFrameDelta);
    // The draw calls of one DrawDialogue.
    std::vector<std::string> DrawnDialogue();
    // Handle the engine got for the picture "BITMAP/" + name (from the call log); -1 if none.
    int LoadedHandle(const std::string& name);

    TempGameFolder folder;
    HeadlessSession session;
    CText text;
    std::vector<std::string> calls;
};
