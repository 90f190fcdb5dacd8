#pragma once
// Saves interrupted by SIGKILL: a forked child saves again and again and is
// killed after a delay that moves through the rounds.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace ixo::test {

// Runs work in a forked child at most maxSaves times and kills it with SIGKILL
// after a delay moving through 0..maxDelayUs over the rounds; returns the
// rounds in which the child was still running when killed.
inline int KillDuringSaves(int rounds, int maxDelayUs, int maxSaves, const std::function<void()>& work)
{
    int killed = 0;
    for (int r = 0; r < rounds; ++r) {
        const pid_t pid = ::fork();
        if (pid < 0)
            return killed;
        if (pid == 0) {
            for (int i = 0; i < maxSaves; ++i)
                work();
            ::_exit(0);
        }
        ::usleep(useconds_t(rounds > 1 ? int64_t(maxDelayUs) * r / (rounds - 1) : 0));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        killed += WIFSIGNALED(status) ? 1 : 0;
    }
    return killed;
}

// Kills a saving process at random moments: a forked child runs save(0),
// save(1), ... without end and is killed with SIGKILL a random delay after its
// first save began; after each kill `check` looks at what the child left on
// disk and says whether it changed since the last look. A kill that found no change widens the delay
// a little (up to 2 s), one that did narrows it again, so the kills keep landing
// inside saves however slow the disk is. Bounded in count and in time.
// Returns how many kills found a change on disk.
inline int KillAtRandomDuringSaves(int kills, const std::function<void(int round)>& save,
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

// Runs work in a forked child and kills it with SIGKILL as soon as `ready`
// says so (polled every millisecond, at most timeoutMs). Returns whether the
// child was killed while `ready` held, not after work had ended on its own.
inline bool KillWhen(const std::function<void()>& work, const std::function<bool()>& ready, int timeoutMs = 20000)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    bool held = false;
    for (int waited = 0; waited < timeoutMs && !held; ++waited) {
        held = ready();
        if (!held)
            ::usleep(1000);
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return held && WIFSIGNALED(status);
}

} // namespace ixo::test
