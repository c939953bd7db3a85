// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// System calls for the save that misbehave on purpose: each one watched,
// a disk that fills up, a folder that refuses to be written.

#include "platform/file_calls.hpp"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace kite::testing {

// Tells `watch` about every call before it is made, named with the file it
// concerns ("fsync kite3.rec.tmp", "rename kite3.rec.tmp kite3.rec").
class WatchedCalls : public FileCalls {
public:
    explicit WatchedCalls(std::function<void(const std::string&)> watch) : watch_(std::move(watch))
    {}

    int open(const char* path, int flags, mode_t mode) override
    {
        watch_(std::string("open ") + path);
        const int fd = FileCalls::open(path, flags, mode);
        if (fd >= 0)
            names_[fd] = path;
        return fd;
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override
    {
        watch_("read " + names_[fd]);
        return FileCalls::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        watch_("write " + names_[fd]);
        return FileCalls::write(fd, data, size);
    }
    int fstat(int fd, struct stat* status) override
    {
        watch_("fstat " + names_[fd]);
        return FileCalls::fstat(fd, status);
    }
    int stat(const char* path, struct stat* status) override
    {
        watch_(std::string("stat ") + path);
        return FileCalls::stat(path, status);
    }
    int lock(int fd) override
    {
        watch_("lock " + names_[fd]);
        return FileCalls::lock(fd);
    }
    int truncate(int fd) override
    {
        watch_("truncate " + names_[fd]);
        return FileCalls::truncate(fd);
    }
    int fsync(int fd) override
    {
        watch_("fsync " + names_[fd]);
        return FileCalls::fsync(fd);
    }
    int close(int fd) override
    {
        watch_("close " + names_[fd]);
        names_.erase(fd);
        return FileCalls::close(fd);
    }
    int rename(const char* from, const char* to) override
    {
        watch_(std::string("rename ") + from + " " + to);
        return FileCalls::rename(from, to);
    }
    int unlink(const char* path) override
    {
        watch_(std::string("unlink ") + path);
        return FileCalls::unlink(path);
    }

private:
    std::function<void(const std::string&)> watch_;
    std::map<int, std::string> names_;
};

// A disk with room for `room` more bytes: a write that does not fit writes
// what fits and the next one fails, as a real full disk answers.
class FullDisk : public FileCalls {
public:
    explicit FullDisk(std::size_t room) : room_(room) {}
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (room_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t fits = size < room_ ? size : room_;
        room_ -= fits;
        return FileCalls::write(fd, data, fits);
    }

private:
    std::size_t room_;
};

// A folder in which nothing new can be made, or nothing renamed: creating
// a file or renaming one fails with `error` (EROFS for a read-only disk,
// EACCES where the player may not write). Root ignores a folder's mode
// bits, so the refusal has to come from here to be tested as root.
class RefusingFolder : public FileCalls {
public:
    explicit RefusingFolder(int error) : error_(error) {}
    int open(const char* path, int flags, mode_t mode) override
    {
        if (flags & O_CREAT) {
            errno = error_;
            return -1;
        }
        return FileCalls::open(path, flags, mode);
    }
    int rename(const char*, const char*) override
    {
        errno = error_;
        return -1;
    }

private:
    int error_;
};

// The disk gives up (EIO) when asked to keep the file's bytes.
class FailingSync : public FileCalls {
public:
    int fsync(int) override
    {
        errno = EIO;
        return -1;
    }
};

// The rename that puts the new record in place fails.
class FailingRename : public FileCalls {
public:
    int rename(const char*, const char*) override
    {
        errno = EIO;
        return -1;
    }
};

// One call, numbered `failAt` from 0, fails with EIO as a disk that gives
// up at that point answers; every other call is made. A close that fails
// has still closed the file, as the system's does.
class FailingCall : public FileCalls {
public:
    explicit FailingCall(std::size_t failAt) : failAt_(failAt) {}

    int open(const char* path, int flags, mode_t mode) override
    {
        return fails() ? -1 : FileCalls::open(path, flags, mode);
    }
    ssize_t read(int fd, void* buffer, std::size_t size) override
    {
        return fails() ? -1 : FileCalls::read(fd, buffer, size);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        return fails() ? -1 : FileCalls::write(fd, data, size);
    }
    int fstat(int fd, struct stat* status) override
    {
        return fails() ? -1 : FileCalls::fstat(fd, status);
    }
    int stat(const char* path, struct stat* status) override
    {
        return fails() ? -1 : FileCalls::stat(path, status);
    }
    int lock(int fd) override { return fails() ? -1 : FileCalls::lock(fd); }
    int truncate(int fd) override { return fails() ? -1 : FileCalls::truncate(fd); }
    int fsync(int fd) override { return fails() ? -1 : FileCalls::fsync(fd); }
    int close(int fd) override
    {
        const bool failing = fails();
        const int closed = FileCalls::close(fd);
        if (!failing)
            return closed;
        errno = EIO;
        return -1;
    }
    int rename(const char* from, const char* to) override
    {
        return fails() ? -1 : FileCalls::rename(from, to);
    }
    int unlink(const char* path) override { return fails() ? -1 : FileCalls::unlink(path); }

private:
    bool fails()
    {
        if (calls_++ != failAt_)
            return false;
        errno = EIO;
        return true;
    }

    std::size_t failAt_;
    std::size_t calls_ = 0;
};

}  // namespace kite::testing
