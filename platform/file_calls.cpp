// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_calls.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace kite {

namespace {

// The base class's own methods go straight to the system, so a plain FileCalls instance serves as
// the real calls.
FileCalls realCalls;
// A plain namespace-scope pointer, not thread_local: a swap made by ScopedFileCalls is seen by
// every thread until it is undone.
FileCalls* current = &realCalls;

}  // namespace

int FileCalls::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileCalls::read(int fd, void* buffer, std::size_t size)
{
    return ::read(fd, buffer, size);
}

ssize_t FileCalls::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int FileCalls::fstat(int fd, struct stat* status)
{
    return ::fstat(fd, status);
}

int FileCalls::stat(const char* path, struct stat* status)
{
    return ::stat(path, status);
}

// Blocks until the exclusive lock is granted.
int FileCalls::lock(int fd)
{
    return ::flock(fd, LOCK_EX);
}

// Always cuts the open file to length zero; there is no other length.
int FileCalls::truncate(int fd)
{
    return ::ftruncate(fd, 0);
}

int FileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileCalls::close(int fd)
{
    return ::close(fd);
}

int FileCalls::rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int FileCalls::unlink(const char* path)
{
    return ::unlink(path);
}

FileCalls& fileCalls()
{
    return *current;
}

// The constructor remembers the calls in force and the destructor puts them back, so nested scopes
// must end in reverse order of creation.
ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(current)
{
    current = &calls;
}

ScopedFileCalls::~ScopedFileCalls()
{
    current = previous_;
}

}  // namespace kite
