#pragma once
// Saves interrupted by SIGKILL: a forked child saves again and again and is
// killed after a delay that moves through the rounds.
#include <csignal>
#include <cstdint>
#include <functional>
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

} // namespace ixo::test
