// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system calls that a save goes through. The game always makes the real
// ones; a test may put its own in their place for a while, to make one of
// them fail as a full or read-only disk would, or to stop the process
// between two of them.

#include <cstddef>

#include <sys/stat.h>
#include <sys/types.h>

namespace kite {

class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fstat(int fd, struct stat* status);
    virtual int stat(const char* path, struct stat* status);
    virtual int lock(int fd);  // waits for an exclusive lock on the open file
    virtual int truncate(int fd);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// The calls the save uses now: the real ones unless a ScopedFileCalls holds.
FileCalls& fileCalls();

// Puts other calls in place of the real ones while it lives.
class ScopedFileCalls {
public:
    explicit ScopedFileCalls(FileCalls& calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

private:
    FileCalls* previous_;
};

}  // namespace kite
