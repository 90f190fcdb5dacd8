#pragma once
// Kills a saving process at random moments: a forked child runs save(0),
// save(1), ... without end and is killed with SIGKILL a random delay after its
// first save began;
// after each kill `check` looks at what the child left on disk. Bounded in
// count and in time (each child lives at most maxDelayUs).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace ixo::test {

// Returns how many kills found the child still running (the others had ended).
inline int KillDuringSaves(int kills, const std::function<void(int round)>& save,
                           const std::function<void(int kill)>& check, int maxDelayUs = 20000,
                           unsigned seed = 20261213)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayUs);
    int killed = 0;
    for (int k = 0; k < kills; ++k) {
        std::fflush(nullptr);
        int started[2];
        if (::pipe(started) != 0) {
            ADD_FAILURE() << "pipe failed";
            return killed;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            return killed;
        }
        if (pid == 0) {
            ::close(started[0]);
            const char go = 1;
            (void)!::write(started[1], &go, 1);
            for (int round = 0;; ++round)
                save(round);
            ::_exit(0);
        }
        // The delay counts from the child's first save, not from the fork.
        ::close(started[1]);
        char go = 0;
        (void)!::read(started[0], &go, 1);
        ::close(started[0]);
        ::usleep(useconds_t(delay(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            ++killed;
        check(k);
        if (::testing::Test::HasFatalFailure())
            return killed;
    }
    return killed;
}

} // namespace ixo::test
