#pragma once
// Kills a saving process at random moments: a forked child runs save(0),
// save(1), ... without end and is killed with SIGKILL a random delay after its
// first save began;
// after each kill `check` looks at what the child left on disk and says whether
// it changed since the last look. A kill that found no change widens the delay
// a little (up to 2 s), one that did narrows it again, so the kills keep landing
// inside saves however slow the disk is. Bounded in count and in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace ixo::test {

// Returns how many kills found a change on disk.
inline int KillDuringSaves(int kills, const std::function<void(int round)>& save,
                           const std::function<bool(int kill)>& check, int maxDelayUs = 20000,
                           unsigned seed = 20261213)
{
    std::mt19937 rng(seed);
    int window = maxDelayUs;
    int changed = 0;
    for (int k = 0; k < kills; ++k) {
        std::fflush(nullptr);
        int started[2];
        if (::pipe(started) != 0) {
            ADD_FAILURE() << "pipe failed";
            return changed;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            return changed;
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
        ::usleep(useconds_t(std::uniform_int_distribution<int>(0, window)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (check(k)) {
            ++changed;
            window = std::max(maxDelayUs, window * 4 / 5);
        } else {
            window = std::min(window * 5 / 4, 2000000);
        }
        if (::testing::Test::HasFailure())
            return changed;
    }
    return changed;
}

} // namespace ixo::test
