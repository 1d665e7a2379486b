// What the runner tells when a run ends: the message boxes the game showed and
// the summary of the play state, on stdout and in the summary file. The game
// leaves through std::exit on a fatal load error (a missing script), so the
// report also comes out then, with the state the run had reached.
#pragma once

#include <string>

class HeadlessSession;
class StageProbe;

class RunReport {
  public:
    // `summaryPath` may be empty: the summary then only goes to stdout. The session works
    // inside the game folder, so give a path that does not depend on the working folder.
    RunReport(HeadlessSession& session, const StageProbe& probe, double frameSeconds,
              std::string summaryPath);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Prints the message boxes shown since the last call on stderr.
    void TellMessageBoxes();
    // The summary of a run that ended normally; call before the session shuts down.
    void Finish();

  private:
    static void FinishAtFatalExit();
    void Write(const std::string& ending);

    HeadlessSession& session;
    const StageProbe& probe;
    double frameSeconds;
    std::string summaryPath;
    bool finished = false;
};
