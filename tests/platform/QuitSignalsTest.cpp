// SIGTERM and SIGINT become a quit request, and a process showing a message
// box is ended by it. Children stand in for the toolkit's box process.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "platform/QuitSignals.h"

namespace {

using platform::QuitSignals;

class QuitSignalsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QuitSignals::Forget();
        QuitSignals::Install();
    }
    void TearDown() override {
        QuitSignals::Release();
        QuitSignals::Forget();
    }
};

// Forks a child that waits for a byte on a pipe and then exits with code 7;
// it dies of SIGALRM after 10 seconds if nothing comes.
struct WaitingChild {
    pid_t pid = -1;
    int release = -1;
};

WaitingChild ForkWaitingChild() {
    int fds[2];
    if (pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[1]);
        alarm(10);
        char byte = 0;
        _exit(read(fds[0], &byte, 1) == 1 ? 7 : 8);
    }
    close(fds[0]);
    return {pid, fds[1]};
}

}  // namespace

TEST_F(QuitSignalsTest, EitherSignalIsARequestAndNothingElse) {
    for (int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        QuitSignals::Forget();
        EXPECT_FALSE(QuitSignals::Requested());
        ASSERT_EQ(raise(signalNumber), 0);
        EXPECT_TRUE(QuitSignals::Requested());
    }
}

TEST_F(QuitSignalsTest, ReleasePutsTheEarlierHandlersBack) {
    QuitSignals::Release();
    struct sigaction before = {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &before), 0);
    QuitSignals::Install();
    struct sigaction during = {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &during), 0);
    EXPECT_NE(during.sa_handler, before.sa_handler);
    QuitSignals::Release();
    struct sigaction after = {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(QuitSignalsTest, ARequestEndsTheProcessShowingABoxAndOnlyThatOne) {
    struct Case {
        const char* name;
        bool box;
        bool requestFirst;
    };
    const Case cases[] = {
        {"a box that is up when the request comes", true, false},
        {"a box opened after the request", true, true},
        {"a process that shows no box", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuitSignals::Forget();
        if (c.requestFirst) {
            raise(SIGTERM);
        }
        WaitingChild child;
        {
            std::optional<QuitSignals::BoxWatch> watch;
            if (c.box) {
                watch.emplace();
            }
            child = ForkWaitingChild();
            ASSERT_GT(child.pid, 0);
            if (!c.requestFirst) {
                raise(SIGTERM);
            }
            // Only a child that outlives the request reads this and exits on its own.
            if (!c.box) {
                ASSERT_EQ(write(child.release, "x", 1), 1);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
            close(child.release);
            if (c.box) {
                ASSERT_TRUE(WIFSIGNALED(status));
                EXPECT_EQ(WTERMSIG(status), SIGTERM);
            } else {
                ASSERT_TRUE(WIFEXITED(status));
                EXPECT_EQ(WEXITSTATUS(status), 7);
            }
        }
        EXPECT_TRUE(QuitSignals::Requested());
    }
}
