// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game writing into one folder take turns on the temporary
// file: whoever holds its lock reads the file, fills the temporary one and
// renames it.

#include "platform/save_file.hpp"
#include "platform/file_calls.hpp"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>

namespace kite {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const fs::path& file)
{
    return file.filename().string();
}

// The player's words for each way writing one file can fail.
struct Words {
    std::string diskFull;
    std::string readOnly;
    std::string forbidden;
    std::string noTemporary;
    std::string writing;
    std::string syncing;
    std::string replacing;
    std::string oldUnreachable;
    std::string oldNotAFile;
    std::string oldUnreadable;
};

// The saved game is "存档" to the player, whichever file holds it.
Words saveWords(const fs::path& file)
{
    const std::string name = nameOf(file);
    return {
        .diskFull = "磁盘已满,存档没有写入",
        .readOnly = "存档所在的磁盘是只读的,存档没有写入",
        .forbidden = "没有权限在存档所在的文件夹里写入",
        .noTemporary = "无法在存档所在的文件夹里建立临时文件",
        .writing = "写入临时文件时出错",
        .syncing = "无法把存档写到磁盘上",
        .replacing = "无法用新的存档替换 " + name,
        .oldUnreachable = "无法访问原来的存档文件 " + name,
        .oldNotAFile = name + " 不是一个普通文件,存档无法写入",
        .oldUnreadable = "无法读取原来的存档文件 " + name,
    };
}

// Any other file of the data folder goes by its name.
Words fileWords(const fs::path& file)
{
    const std::string name = nameOf(file);
    return {
        .diskFull = "磁盘已满," + name + " 没有写入",
        .readOnly = name + " 所在的磁盘是只读的,没有写入",
        .forbidden = "没有权限写入 " + name,
        .noTemporary = "无法写入 " + name,
        .writing = "写入 " + name + " 时出错",
        .syncing = "无法把 " + name + " 写到磁盘上",
        .replacing = "无法替换 " + name,
        .oldUnreachable = "无法访问 " + name,
        .oldNotAFile = name + " 不是一个普通文件,无法写入",
        .oldUnreadable = "无法读取 " + name,
    };
}

// The player's words for what the system said, where it names a cause the
// player can do something about.
FileFailure becauseOf(int error, const Words& words, const std::string& otherwise)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return words.diskFull;
    case EROFS: return words.readOnly;
    case EACCES:
    case EPERM: return words.forbidden;
    default: return otherwise;
    }
}

// What the file holds now; empty when there is no such file.
FileFailure readCurrent(FileCalls& calls, const fs::path& file, const Words& words,
                        std::string& current)
{
    // Non-blocking, so that a pipe in the file's place cannot hold the game.
    const int fd = calls.open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return errno == ENOENT ? FileFailure() : words.oldUnreachable;
    FileFailure failure;
    struct stat status {};
    if (calls.fstat(fd, &status) != 0) {
        failure = words.oldUnreachable;
    } else if (!S_ISREG(status.st_mode)) {
        failure = words.oldNotAFile;
    } else {
        char buffer[4096];
        for (;;) {
            const ssize_t got = calls.read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                failure = words.oldUnreadable;
                break;
            }
            if (got == 0)
                break;
            current.append(buffer, static_cast<std::size_t>(got));
        }
    }
    calls.close(fd);
    return failure;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the temporary file and waits until this copy of the game is the only
// one writing it. Another copy may have renamed the file we opened into
// place meanwhile; then the name is opened again.
FileFailure lockTemporary(FileCalls& calls, const fs::path& temporary, const Words& words, int& fd)
{
    for (;;) {
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return becauseOf(errno, words, words.noTemporary);
        struct stat opened {};
        struct stat named {};
        int locked;
        do
            locked = calls.lock(fd);
        while (locked != 0 && errno == EINTR);
        if (locked != 0 || calls.fstat(fd, &opened) != 0) {
            calls.close(fd);
            return words.noTemporary;
        }
        if (calls.stat(temporary.c_str(), &named) == 0 && sameFile(opened, named))
            return {};
        calls.close(fd);
    }
}

FileFailure writeAll(FileCalls& calls, int fd, std::string_view content, const Words& words)
{
    while (!content.empty()) {
        const ssize_t written = calls.write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return becauseOf(written < 0 ? errno : ENOSPC, words, words.writing);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

FileFailure fillTemporary(FileCalls& calls, int fd, std::string_view content, const Words& words)
{
    if (calls.truncate(fd) != 0)
        return becauseOf(errno, words, words.writing);
    if (FileFailure failure = writeAll(calls, fd, content, words); !failure.empty())
        return failure;
    // Only bytes that are on the disk may take the old file's place.
    if (calls.fsync(fd) != 0)
        return becauseOf(errno, words, words.syncing);
    return {};
}

// The rename itself reaches the disk with the folder. The write has already
// succeeded by then, so a failure here is not the player's concern.
void syncFolder(FileCalls& calls, const fs::path& file)
{
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    calls.fsync(fd);
    calls.close(fd);
}

FileFailure changeWith(const fs::path& file, const Words& words, const FileChange& change)
{
    FileCalls& calls = fileCalls();
    fs::path temporary = file;
    temporary += ".tmp";
    int fd = -1;
    if (FileFailure failure = lockTemporary(calls, temporary, words, fd); !failure.empty())
        return failure;

    std::string current;
    FileFailure failure = readCurrent(calls, file, words, current);
    if (failure.empty())
        failure = fillTemporary(calls, fd, change(current), words);
    if (failure.empty() && calls.rename(temporary.c_str(), file.c_str()) != 0)
        failure = becauseOf(errno, words, words.replacing);
    if (!failure.empty()) {
        // Still ours: the lock is held until the file is closed.
        calls.unlink(temporary.c_str());
        calls.close(fd);
        return failure;
    }
    calls.close(fd);
    syncFolder(calls, file);
    return {};
}

}  // namespace

FileFailure saveFileStart(const fs::path& file, std::span<const unsigned char> start)
{
    return changeWith(file, saveWords(file), [start](std::string_view current) {
        std::string bytes(reinterpret_cast<const char*>(start.data()), start.size());
        // Whatever an earlier file holds after the record stays.
        if (current.size() > start.size())
            bytes += current.substr(start.size());
        return bytes;
    });
}

FileFailure changeFile(const fs::path& file, const FileChange& change)
{
    return changeWith(file, fileWords(file), change);
}

FileFailure replaceFile(const fs::path& file, std::string_view content)
{
    return changeFile(file, [content](std::string_view) { return std::string(content); });
}

FileFailure readFileStart(const fs::path& file, std::size_t size, std::vector<unsigned char>& bytes)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found)
        return "找不到存档文件 " + nameOf(file);
    if (ec)
        return "无法访问存档文件 " + nameOf(file);
    if (!fs::is_regular_file(status))
        return nameOf(file) + " 不是一个普通文件";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "无法打开存档文件 " + nameOf(file);
    std::vector<unsigned char> read(size);
    in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.size()));
    if (in.bad())
        return "无法读取存档文件 " + nameOf(file);
    read.resize(static_cast<std::size_t>(in.gcount()));
    bytes = std::move(read);
    return {};
}

FileFailure readWholeFile(const fs::path& file, std::string& content)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found) {
        content.clear();
        return {};
    }
    if (ec)
        return "无法访问 " + nameOf(file);
    if (!fs::is_regular_file(status))
        return nameOf(file) + " 不是一个普通文件";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "无法打开 " + nameOf(file);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return "无法读取 " + nameOf(file);
    content = bytes.str();
    return {};
}

}  // namespace kite
