// The save file on disk. A save never leaves a half-written "kite3.rec":
// it writes a temporary file beside it, forces it to disk and then renames it
// over the old one, which the system does in one step. Two copies of the game
// saving into one folder take turns on the temporary file.

#include "core/file_calls.hpp"
#include "core/save_load.hpp"

#include <cerrno>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>

namespace kite {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const fs::path& file)
{
    return file.filename().string();
}

// The player's words for what the system said, where it names a cause the
// player can do something about.
Failure becauseOf(int error, std::string_view otherwise)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "磁盘已满,存档没有写入";
    case EROFS: return "存档所在的磁盘是只读的,存档没有写入";
    case EACCES:
    case EPERM: return "没有权限在存档所在的文件夹里写入";
    default: return std::string(otherwise);
    }
}

// Whatever an earlier file holds after its first record, so that a save does
// not cut it off. Empty when there is no such file or nothing after 80 bytes.
Failure readTail(FileCalls& calls, const fs::path& file, std::vector<char>& tail)
{
    // Non-blocking, so that a pipe in the record's place cannot hold the game.
    const int fd = calls.open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return errno == ENOENT ? Failure() : "无法访问原来的存档文件 " + nameOf(file);
    Failure failure;
    struct stat status {};
    if (calls.fstat(fd, &status) != 0) {
        failure = "无法访问原来的存档文件 " + nameOf(file);
    } else if (!S_ISREG(status.st_mode)) {
        failure = nameOf(file) + " 不是一个普通文件,存档无法写入";
    } else {
        std::vector<char> bytes;
        char buffer[4096];
        for (;;) {
            const ssize_t got = calls.read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                failure = "无法读取原来的存档文件 " + nameOf(file);
                break;
            }
            if (got == 0)
                break;
            bytes.insert(bytes.end(), buffer, buffer + got);
        }
        if (failure.empty() && bytes.size() > saveRecordSize)
            tail.assign(bytes.begin() + saveRecordSize, bytes.end());
    }
    calls.close(fd);
    return failure;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the temporary file and waits until this copy of the game is the only
// one writing it. Another copy may have renamed the file we opened into the
// record meanwhile; then the name is opened again.
Failure lockTemporary(FileCalls& calls, const fs::path& temporary, int& fd)
{
    for (;;) {
        fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return becauseOf(errno, "无法在存档所在的文件夹里建立临时文件");
        struct stat opened {};
        struct stat named {};
        int locked;
        do
            locked = calls.lock(fd);
        while (locked != 0 && errno == EINTR);
        if (locked != 0 || calls.fstat(fd, &opened) != 0) {
            calls.close(fd);
            return "无法在存档所在的文件夹里建立临时文件";
        }
        if (calls.stat(temporary.c_str(), &named) == 0 && sameFile(opened, named))
            return {};
        calls.close(fd);
    }
}

Failure writeAll(FileCalls& calls, int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = calls.write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return becauseOf(written < 0 ? errno : ENOSPC, "写入临时文件时出错");
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

Failure fillTemporary(FileCalls& calls, int fd, const SaveBytes& bytes,
                      const std::vector<char>& tail)
{
    if (calls.truncate(fd) != 0)
        return becauseOf(errno, "写入临时文件时出错");
    if (Failure failure =
            writeAll(calls, fd, reinterpret_cast<const char*>(bytes.data()), bytes.size());
        !failure.empty())
        return failure;
    if (Failure failure = writeAll(calls, fd, tail.data(), tail.size()); !failure.empty())
        return failure;
    // Only bytes that are on the disk may take the old record's place.
    if (calls.fsync(fd) != 0)
        return becauseOf(errno, "无法把存档写到磁盘上");
    return {};
}

// The rename itself reaches the disk with the folder. The save has already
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

// Puts whatever `fill` writes into the locked temporary file in the place
// of `file`, in one step.
template <typename Fill>
Failure replaceFile(const fs::path& file, Fill fill)
{
    FileCalls& calls = fileCalls();
    fs::path temporary = file;
    temporary += ".tmp";
    int fd = -1;
    if (Failure failure = lockTemporary(calls, temporary, fd); !failure.empty())
        return failure;

    Failure failure = fill(calls, fd);
    if (failure.empty() && calls.rename(temporary.c_str(), file.c_str()) != 0)
        failure = becauseOf(errno, "无法用新的存档替换 " + nameOf(file));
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

Failure writeSaveFile(const fs::path& file, const SaveRecord& record)
{
    return replaceFile(file, [&](FileCalls& calls, int fd) {
        std::vector<char> tail;
        Failure failure = readTail(calls, file, tail);
        if (failure.empty())
            failure = fillTemporary(calls, fd, encodeSaveRecord(record), tail);
        return failure;
    });
}

Failure writeFileAtomically(const fs::path& file, std::string_view bytes)
{
    return replaceFile(file, [&](FileCalls& calls, int fd) -> Failure {
        if (calls.truncate(fd) != 0)
            return becauseOf(errno, "写入临时文件时出错");
        if (Failure failure = writeAll(calls, fd, bytes.data(), bytes.size()); !failure.empty())
            return failure;
        if (calls.fsync(fd) != 0)
            return becauseOf(errno, "无法把存档写到磁盘上");
        return {};
    });
}

Failure readSaveFile(const fs::path& file, SaveRecord& record)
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
    SaveBytes bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return "无法读取存档文件 " + nameOf(file);
    const auto got = static_cast<std::size_t>(in.gcount());
    return parseSaveBytes(std::span<const unsigned char>(bytes.data(), got), record);
}

}  // namespace kite
