// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another copy of the game, as a child process that shares this one's files:
// for the tests of two copies writing at once and of a copy killed between
// two system calls.

#include "platform/file_calls.hpp"
#include "tests/support/file_faults.hpp"

#include <csignal>
#include <cstddef>
#include <functional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace kite::testing {

// Runs `work` in a child process, which exits with 0 when it returns true
// and 1 otherwise. The child's id, or -1 when there is none.
inline pid_t startChild(const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    return child;
}

// Waits for the child to end: its wait status, or -1 when it was no child.
inline int waitFor(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child ? status : -1;
}

inline bool exitedWell(int status)
{
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool killed(int status)
{
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `work` in a child process that is killed just before its file call
// number `killAt` (from 0), as a power cut or a kill -9 would stop it there;
// the child's wait status. It exits as startChild's does when `work` makes
// fewer calls.
inline int runKilledBefore(std::size_t killAt, const std::function<bool()>& work)
{
    return waitFor(startChild([&] {
        std::size_t calls = 0;
        WatchedCalls killer([&](const std::string&) {
            if (calls++ == killAt)
                ::raise(SIGKILL);
        });
        ScopedFileCalls scope(killer);
        return work();
    }));
}

}  // namespace kite::testing
