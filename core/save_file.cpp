// The save file on disk. A save never leaves a half-written "kite3.rec":
// it writes a temporary file beside it, forces it to disk and then renames it
// over the old one, which the system does in one step.

#include "core/save_load.hpp"

#include <fstream>
#include <system_error>
#include <vector>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kite {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const fs::path& file)
{
    return file.filename().string();
}

// Asks the system to put the file's (or a folder's) bytes on the disk.
bool syncToDisk([[maybe_unused]] const fs::path& path, [[maybe_unused]] bool folder)
{
#if __has_include(<unistd.h>)
    const int fd = ::open(path.c_str(), folder ? O_RDONLY : O_WRONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#else
    return true;  // no such call here: the stream was flushed
#endif
}

// Whatever an earlier file holds after its first record, so that a save does
// not cut it off. Empty when there is no such file or nothing after 80 bytes.
Failure readTail(const fs::path& file, std::vector<char>& tail)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (ec)
        return "无法访问原来的存档文件 " + nameOf(file);
    if (!fs::is_regular_file(status))
        return nameOf(file) + " 不是一个普通文件,存档无法写入";
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "无法读取原来的存档文件 " + nameOf(file);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    const auto record = static_cast<std::streamoff>(saveRecordSize);
    if (size > record) {
        tail.resize(static_cast<std::size_t>(size - record));
        in.seekg(record);
        in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    }
    if (!in || size < 0)
        return "无法读取原来的存档文件 " + nameOf(file);
    return {};
}

Failure writeTemporary(const fs::path& temporary, const SaveBytes& bytes,
                       const std::vector<char>& tail)
{
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out)
        return "无法在存档所在的文件夹里建立临时文件";
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
    out.flush();
    out.close();
    if (!out)
        return "写入临时文件时出错,磁盘可能已满";
    if (!syncToDisk(temporary, false))
        return "无法把存档写到磁盘上";
    return {};
}

}  // namespace

Failure writeSaveFile(const fs::path& file, const SaveRecord& record)
{
    std::vector<char> tail;
    if (Failure failure = readTail(file, tail); !failure.empty())
        return failure;

    fs::path temporary = file;
    temporary += ".tmp";
    if (Failure failure = writeTemporary(temporary, encodeSaveRecord(record), tail);
        !failure.empty()) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failure;
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return "无法用新的存档替换 " + nameOf(file);
    }
    // The rename itself reaches the disk with the folder; the save has
    // already succeeded, so a failure here is not the player's concern.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    syncToDisk(folder, true);
    return {};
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
