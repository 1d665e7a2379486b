/*
 * Drives the dialogue engine through a headless game whose files lie in a scratch folder. A script
 * is scrambled, written to disk, loaded and begun, and then moved on one step at a time. Each step
 * empties the kit's call log into `calls`, which keeps the history of the test, while drawing
 * hands back its own calls separately. Boot has to come before the engine's Init, which needs the
 * game's app.
 */
#include "script/DialogueEngine.h"

#include <fstream>
#include <sstream>

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "platform/FileBuilders.h"
#include "platform/Headless.h"
#include "script/TextScramble.h"

namespace {
constexpr int kPictureSize = 8;
constexpr const char* kScriptName = "test.dat";

headless::Options LogOnly() {
    headless::Options options;
    options.renderPixels = false;
    return options;
}
}  // namespace

// `folder` is declared before `session` and so exists first, which its path needs here.
DialogueEngine::DialogueEngine() : session(folder.Path(), LogOnly()) {}

void DialogueEngine::SetUp() {
    for (const char* name : {"face/left.bmp", "face/right.bmp", "cent/1.bmp", "cent/2.bmp",
                             "cent/3.bmp", "cent/4.bmp", "cent/5.bmp", "cent/6.bmp"}) {
        WritePicture(name);
    }
    ASSERT_TRUE(session.Boot());
    headless::SetCallLogEnabled(true);
    text.Init(session.Game().app);
}

void DialogueEngine::WriteScript(const std::string& name, const std::string& plain) {
    // The folder is added here, while Load is given the bare name.
    folder.Write("TEXTDATA/" + name, textscramble::Scramble(plain));
}

void DialogueEngine::WritePicture(const std::string& name) {
    const std::vector<std::uint32_t> pixels(kPictureSize * kPictureSize, 0x336699);
    folder.Write("BITMAP/" + name, BmpFile(kPictureSize, kPictureSize, pixels));
}

void DialogueEngine::Start(const std::string& plain) {
    // Every script goes to the same file, so a second Start in one test replaces the first.
    WriteScript(kScriptName, plain);
    ASSERT_TRUE(text.Load(kScriptName));
    ASSERT_TRUE(text.Begin());
}

void DialogueEngine::StartFixture(const std::string& fixture) {
    // Binary mode keeps line ends and odd bytes as they are in the fixture.
    std::ifstream file(std::string(ZENTARI_TEST_FIXTURES) + "/dialogue/" + fixture,
                       std::ios::binary);
    ASSERT_TRUE(file) << fixture;
    std::ostringstream contents;
    contents << file.rdbuf();
    Start(contents.str());
}

int DialogueEngine::Frame(bool advance, bool skip, float frameDelta) {
    // The engine takes its frame time from the app, so it is set before the step.
    session.Game().app->frameDelta = frameDelta;
    const int result = text.Step(advance, skip);
    const std::vector<std::string> log = headless::TakeCallLog();
    calls.insert(calls.end(), log.begin(), log.end());
    return result;
}

int DialogueEngine::FramesToEnd(int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        // The ending step counts too: a script that ends at once gives 1.
        if (Frame(false, true) == CText::ScriptEnded) {
            return frames;
        }
    }
    return -1;
}

int DialogueEngine::FramesIn(int mode, int limit, float frameDelta) {
    int frames = 0;
    // The mode is tested before stepping: 0 means it was not in `mode`, and `limit` that it may
    // still be.
    while (text.mode == mode && frames < limit) {
        Frame(false, false, frameDelta);
        ++frames;
    }
    return frames;
}

std::vector<std::string> DialogueEngine::DrawnDialogue() {
    // Earlier calls are moved out first, so the result holds this draw alone; those draw calls do
    // not enter `calls`.
    const std::vector<std::string> log = headless::TakeCallLog();
    calls.insert(calls.end(), log.begin(), log.end());
    text.DrawDialogue();
    return headless::TakeCallLog();
}

int DialogueEngine::LoadedHandle(const std::string& name) {
    const std::vector<std::string> log = headless::TakeCallLog();
    calls.insert(calls.end(), log.begin(), log.end());
    const std::string prefix = "LoadImage BITMAP/" + name + " img=";
    for (const std::string& call : calls) {
        // Matches the start of a call, oldest first, so a picture loaded twice gives its first
        // handle. A call ending in "img=5" gives 5.
        if (call.rfind(prefix, 0) == 0) {
            return std::stoi(call.substr(prefix.size()));
        }
    }
    return -1;
}
