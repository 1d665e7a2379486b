#include "platform/QuitSignals.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Touched from the signal handler and from the fork hooks, hence lock-free atomics.
std::atomic<bool> requested{false};
std::atomic<bool> watching{false};
std::atomic<pid_t> boxChild{0};

// A box child writes its process id here right after the fork.
int pidPipe[2] = {-1, -1};
bool installed = false;
bool forkHooksAdded = false;
struct sigaction previous[kSignalCount];

void EndBoxChild() {
    const pid_t child = boxChild.load();
    if (child > 0) {
        kill(child, SIGTERM);
    }
}

void OnQuitSignal(int) {
    requested.store(true);
    EndBoxChild();
}

void BeforeFork() {
    if (watching.load() && pipe2(pidPipe, O_CLOEXEC) != 0) {
        pidPipe[0] = pidPipe[1] = -1;
    }
}

void InParentAfterFork() {
    if (!watching.load() || pidPipe[0] < 0) {
        return;
    }
    // With our end closed, a child that dies before writing reads as the end of the pipe.
    close(pidPipe[1]);
    pid_t child = 0;
    ssize_t got = 0;
    do {
        got = read(pidPipe[0], &child, sizeof child);
    } while (got < 0 && errno == EINTR);
    close(pidPipe[0]);
    pidPipe[0] = pidPipe[1] = -1;
    if (got == ssize_t(sizeof child)) {
        boxChild.store(child);
        // A request that came during the fork found no child to end.
        if (requested.load()) {
            EndBoxChild();
        }
    }
}

void InChildAfterFork() {
    if (!watching.load()) {
        return;
    }
    // The box must die of the signal rather than catch it as the game does.
    for (int signalNumber : kSignals) {
        signal(signalNumber, SIG_DFL);
    }
    if (requested.load()) {
        raise(SIGTERM);
    }
    if (pidPipe[1] >= 0) {
        const pid_t self = getpid();
        // Should this fail, the parent only loses the means to end this box early.
        [[maybe_unused]] const ssize_t written = write(pidPipe[1], &self, sizeof self);
        close(pidPipe[0]);
        close(pidPipe[1]);
    }
}

}  // namespace

void QuitSignals::Install() {
    if (installed) {
        return;
    }
    if (!forkHooksAdded) {
        forkHooksAdded = pthread_atfork(BeforeFork, InParentAfterFork, InChildAfterFork) == 0;
    }
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Other blocking calls carry on; only the box has to notice, and it is ended instead.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        sigaction(kSignals[i], &action, &previous[i]);
    }
    installed = true;
}

void QuitSignals::Release() {
    if (!installed) {
        return;
    }
    for (int i = 0; i < kSignalCount; ++i) {
        sigaction(kSignals[i], &previous[i], nullptr);
    }
    installed = false;
}

bool QuitSignals::Requested() {
    return requested.load();
}

void QuitSignals::Forget() {
    requested.store(false);
}

QuitSignals::BoxWatch::BoxWatch() {
    watching.store(true);
}

QuitSignals::BoxWatch::~BoxWatch() {
    watching.store(false);
    boxChild.store(0);
}

}  // namespace platform
