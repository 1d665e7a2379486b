// Which fixture a test of the running game should use: its family's when there
// is one (BossScene, CombatScene and SpawnScene, PlayerScene, StageScene, the
// effect tests' PlaySceneFixture), else this one, which they all extend. A test
// that needs only a booted game (the title, the dialogue engine) takes a
// TempGameFolder and a HeadlessSession; a benchmark takes bench/support's
// BenchPlayScene.
//
// This one: a scratch game folder, a headless session in it, the way into play
// and frames stepped at the family's own pace.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "support/PlaySession.h"
#include "support/TempGameFolder.h"

class CJiki;

class PlaySceneTest : public ::testing::Test {
  protected:
    // Holds its stage far longer than any test, so nothing comes in.
    static constexpr const char* kQuietStage = "Wait 1000000\n";

    // Frames take `frameMs` unless a step says otherwise.
    explicit PlaySceneTest(double frameMs = FrameInput{}.deltaMs, bool renderPixels = false);

    // The first stage of every mode, and the staff roll, run `plain`.
    void WriteOpeningStages(const std::string& plain = kQuietStage);
    // Every stage dialogue a mode and ship can ask for reads `plain`; with no
    // lines, play never stops to talk.
    void WriteStageDialogues(const std::string& plain = "");
    // Before play starts: a tiny picture for every image of the bullet and play tables, so
    // that each entry holds a handle of its own (a bare test folder has none, and every
    // lookup reads -1).
    void WriteBulletImages();
    // Boots and brings the game `start` names into play; fails the test unless
    // play runs with a player.
    void EnterPlay(const PlayStart& start);

    // One frame with these keys held (scan codes).
    void Frame(std::initializer_list<int> keys = {});
    void Frames(int count, std::initializer_list<int> keys = {});
    void Frames(int count, double deltaMs, std::initializer_list<int> keys = {});
    // Frames until `done` holds, at most `limit`; the frames run.
    int FramesUntil(const std::function<bool()>& done, int limit = 2000);
    int FramesUntil(const std::function<bool()>& done, int limit, double deltaMs);
    // Taps the shot key until the dialogue stops, at most `limit` frames; the
    // frames it took. A key reads as newly pressed again only after two frames up.
    int AdvanceUntilStopped(int limit = 400);
    // Empties every object list.
    void EmptyLists();
    // Moves the player's top-left.
    void PlacePlayer(float x, float y);

    CShooting& Play() { return session.Play(); }
    CJiki& Ship() { return *session.Play().player; }

    TempGameFolder folder;
    PlaySession session;

  private:
    double frameMs;
};
