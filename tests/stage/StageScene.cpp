/*
 * Puts a stage script of the test's choosing into a real play scene. Scripts and pictures go into
 * the scratch folder, Enter starts a game from it, and Run then swaps the scene's script for new
 * text. The reader can be stepped alone, without the rest of the game, and progress is measured by
 * how far its cursor has moved along the list of lines.
 */
#include "stage/StageScene.h"

#include "app/CDxApp.h"
#include "app/CGame.h"
#include "platform/FileBuilders.h"
#include "script/TextScramble.h"

namespace stagetest {

StageScene::StageScene(bool renderPixels) : PlaySceneTest(kFrameMs, renderPixels) {}

void StageScene::WriteScript(const std::string& name, const std::string& plain) {
    folder.WriteScrambled("TEXTDATA/" + name, plain);
}

void StageScene::WritePicture(const std::string& name, int width, int height,
                              std::uint32_t colour) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height), colour);
    folder.Write("BITMAP/" + name, BmpFile(width, height, pixels));
}

void StageScene::Enter(int mode, int stage) {
    // The dialogue files must be in the folder before the game starts, or play could stop to talk.
    WriteStageDialogues();
    EnterPlay({.mode = mode, .stage = stage, .deltaMs = kFrameMs});
}

void StageScene::Run(const std::string& plain) {
    // LoadText is given scrambled text, the same form the script files have on disk.
    Script().LoadText(textscramble::Scramble(plain));
    Script().Start();
}

void StageScene::ReaderFrame(float frameDelta) {
    // No whole game frame runs here to set the frame time, so it is put into the app by hand.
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
    // The cursor stands on the next line to run, so the nodes before it are those already run.
    // After the last line it is null, and the walk then counts the whole list.
    for (const CTextBuffer* line = Script().lines.Head(); line != Script().cursor;
         line = line->next) {
        ++run;
    }
    return run;
}

}  // namespace stagetest
