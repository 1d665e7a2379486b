/*
 * Puts together the end-of-run text and writes it once, either through Finish or through an exit
 * handler that finds the live report by a file-level pointer. Both ways meet in Write, whose
 * finished flag keeps the handler quiet after a normal end.
 */
#include "tools/runner/RunReport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/Headless.h"
#include "tools/runner/HeadlessSession.h"
#include "tools/runner/StageProbe.h"
#include "tools/runner/Summary.h"

namespace {
// The report std::exit has to finish; one run at a time.
RunReport* reportAtExit = nullptr;
}  // namespace

RunReport::RunReport(HeadlessSession& runSession, const StageProbe& runProbe, double seconds,
                     std::string path)
    : session(runSession), probe(runProbe), frameSeconds(seconds), summaryPath(std::move(path)) {
    // The static registers the handler once per process; later reports only move the pointer.
    static const bool registered = std::atexit(&RunReport::FinishAtFatalExit) == 0;
    if (registered) {
        reportAtExit = this;
    }
}

RunReport::~RunReport() {
    // The handler may run long after this object is gone, so it must not find it.
    reportAtExit = nullptr;
}

void RunReport::TellMessageBoxes() {
    for (const headless::ShownMessageBox& box : headless::TakeShownMessageBoxes()) {
        std::fprintf(stderr, "message box \"%s\": %s\n", box.caption.c_str(), box.text.c_str());
    }
}

void RunReport::Finish() {
    Write("");
}

void RunReport::FinishAtFatalExit() {
    // Only a run still in progress gets here: the game ended the process under it.
    if (reportAtExit != nullptr && !reportAtExit->finished) {
        reportAtExit->Write("exit fatal\n");
    }
}

void RunReport::Write(const std::string& ending) {
    // Set before the work, so an exit raised while the state is being described does not start a
    // second report.
    finished = true;
    TellMessageBoxes();
    const std::string summary = DescribeGameState(session.Game(), session.FramesRun()) +
                                probe.Describe(frameSeconds) + ending;
    std::fputs(summary.c_str(), stdout);
    std::fflush(stdout);
    if (!summaryPath.empty()) {
        std::ofstream(summaryPath) << summary;
    }
}
