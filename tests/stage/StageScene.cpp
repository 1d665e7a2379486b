#include "stage/StageScene.h"

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "platform/FileBuilders.h"
#include "script/TextScramble.h"

namespace stagetest {
namespace {
constexpr int kTitleFrames = 40;
constexpr int kStartFramesLimit = 300;
constexpr int kDialogueFiles = 40;

headless::Options Rendering(bool renderPixels) {
    headless::Options options;
    options.renderPixels = renderPixels;
    return options;
}
}  // namespace

StageScene::StageScene(bool renderPixels) : session(folder.Path(), Rendering(renderPixels)) {}

void StageScene::WriteScript(const std::string& name, const std::string& plain) {
    folder.Write("TEXTDATA/" + name, textscramble::Scramble(plain));
}

void StageScene::WritePicture(const std::string& name, int width, int height,
                              std::uint32_t colour) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), colour);
    folder.Write("BITMAP/" + name, BmpFile(width, height, pixels));
}

void StageScene::Enter(int mode, int stage) {
    // Stage dialogues with no lines: play never stops to talk.
    for (int n = 1; n <= kDialogueFiles; ++n) {
        folder.Write("TEXTDATA/event" + std::to_string(n) + ".dat", "");
    }
    ASSERT_TRUE(session.Boot());
    session.StepFrames(kTitleFrames);
    session.Game().RequestStartGame(mode, 0);
    Play().stage = stage;
    FrameInput input;
    input.deltaMs = kFrameMs;
    for (int frames = 0; !Play().active && frames < kStartFramesLimit; ++frames) {
        session.Step(input);
    }
    ASSERT_TRUE(Play().active) << "the play scene never started";
}

void StageScene::Frames(int count) {
    FrameInput input;
    input.deltaMs = kFrameMs;
    session.StepFrames(count, input);
}

void StageScene::Run(const std::string& plain) {
    Script().LoadText(textscramble::Scramble(plain));
    Script().Start();
}

void StageScene::ReaderFrame(float frameDelta) {
    session.Game().app->frameDelta = frameDelta;
    Script().Frame();
}

int StageScene::ReaderFramesUntil(int lines, int limit) {
    int frames = 0;
    while (LinesRun() < lines && frames < limit) {
        ReaderFrame();
        ++frames;
    }
    return frames;
}

int StageScene::LinesRun() {
    int run = 0;
    for (const CTextBuffer* line = Script().lines.Head(); line != Script().cursor;
         line = line->next) {
        ++run;
    }
    return run;
}

}  // namespace stagetest
