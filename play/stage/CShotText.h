// The stage-script reader: runs a stage's script line by line, with waits
// between lines, calling the play scene to bring in enemies, items, the boss
// and the background change, and to end the stage.
#pragma once

#include <string>

#include "app/CAction.h"
#include "play/ObjectList.h"
#include "play/stage/CTextBuffer.h"

class CDxApp;
class CGame;
class CShooting;

class CShotText : public CAction {
  public:
    enum State { Stopped = 0, Waiting = 1, Running = 2 };

    // Steps the running script or its wait once; a stopped script does nothing.
    void Frame() override;

    void Attach(CGame* owner);
    // Reads "TEXTDATA/" + name (a plain file or an archive); on failure shows
    // the reader's message box and returns false.
    bool Load(const std::string& name);
    // Replaces the script with the lines of scrambled file contents.
    void LoadText(const std::string& scrambled);
    void Clear();
    void Start() { state = Running; }
    // Ends a "Wait" in progress at once.
    void StopWait();
    // What the "End" line does: the script and any dialogue stop, the stage is cleared.
    void EndStage();

    int LineCount() const { return lines.Count(); }

    CDxApp* app = nullptr;
    CGame* game = nullptr;
    CShooting* playScene = nullptr;
    std::string fileName;
    ObjectList<CTextBuffer> lines;
    CTextBuffer* cursor = nullptr;
    int state = Stopped;
    float delayTimer = 0.0f;
    float delay = 0.0f;
    int waitUnits = 0;
    int waitTicks = 0;
    int waitLength = 0;
    float waitTimer = 0.0f;

  private:
    void RunStep();
    void WaitStep();
    void RunLine(const std::string& line);
    void RunWait(const std::string& line);
    void RunEnemy(const std::string& line);
    void RunItem(const std::string& line);
    void RunBoss(const std::string& line);
    void ResetWait();
    // Whether a line the reader would run follows the cursor.
    bool CommandsLeft() const;
};
