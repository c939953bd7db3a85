// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/atomic_file.hpp"

#include "platform/file_calls.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <fcntl.h>

namespace kite {

namespace fs = std::filesystem;

namespace {

// write may take only part of the buffer, so the loop drops what went out and retries the rest: of
// 10 bytes, a write of 6 leaves 4 for the next call. EINTR is retried; a zero write or ENOSPC
// reads as a full disk.
Failure writeAll(FileCalls& calls, int fd, std::string_view content, const std::string& name)
{
    while (!content.empty()) {
        const ssize_t written = calls.write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written == 0 || errno == ENOSPC ? "磁盘已满," + name + " 没有写入"
                                                   : "写入 " + name + " 时出错";
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

}  // namespace

// The temporary sits beside the file, so the rename stays within one folder, and O_TRUNC clears
// what an earlier interrupted attempt left. Only the first failure is kept, and close runs even
// after a failed write. On any failure the temporary is unlinked and the original is left as it
// was.
Failure replaceFile(const fs::path& file, std::string_view content)
{
    FileCalls& calls = fileCalls();
    fs::path temporary = file;
    temporary += ".tmp";
    const std::string name = file.filename().string();
    const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return "无法写入 " + name;
    Failure failure = writeAll(calls, fd, content, name);
    if (failure.empty() && calls.fsync(fd) != 0)
        failure = "无法把 " + name + " 写到磁盘上";
    if (calls.close(fd) != 0 && failure.empty())
        failure = "无法写入 " + name;
    if (failure.empty() && calls.rename(temporary.c_str(), file.c_str()) != 0)
        failure = "无法替换 " + name;
    if (!failure.empty()) {
        calls.unlink(temporary.c_str());
        return failure;
    }
    // Syncing the folder makes the rename itself durable. Its failure is ignored, since the file
    // is already replaced. A bare file name means the current folder.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (const int dir = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        dir >= 0) {
        calls.fsync(dir);
        calls.close(dir);
    }
    return {};
}

// fs::exists also returns false on an error, so a file that cannot be checked reads like a missing
// one: empty content and success.
Failure readWholeFile(const fs::path& file, std::string& content)
{
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        content.clear();
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "无法打开 " + file.filename().string();
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return "无法读取 " + file.filename().string();
    content = bytes.str();
    return {};
}

}  // namespace kite
