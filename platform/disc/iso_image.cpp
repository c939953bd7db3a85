// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disc/iso_image.hpp"

#include "platform/disc/disc_name.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kite {

namespace {

struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveCloser>;

// Only a file or a drive's block device holds an image: a pipe or a terminal
// would keep the reader waiting for ever, and a device such as /dev/zero
// never ends.
bool mayHoldImage(const std::filesystem::path& file)
{
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(file, ec).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::block;
}

Archive openArchive(const std::filesystem::path& file)
{
    if (!mayHoldImage(file))
        return nullptr;
    Archive a(archive_read_new());
    if (!a)
        return nullptr;
    archive_read_support_format_iso9660(a.get());
    if (archive_read_open_filename(a.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK)
        return nullptr;
    return a;
}

// Every entry of an image has a directory record of 34 bytes at least, so an
// image lists at most a 34th of its size. A listing that goes on longer only
// repeats itself: libarchive starts a damaged image over and over, for ever,
// when a file's data is recorded at sector 0.
std::uint64_t mostEntries(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const off_t end = ::lseek(fd, 0, SEEK_END);
    ::close(fd);
    return end > 0 ? static_cast<std::uint64_t>(end) / 34 : 0;
}

// "./PROGRAM/AVI/X.AVI" and "PROGRAM/AVI/X.AVI" name the same entry.
std::vector<std::string_view> splitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

}  // namespace

std::optional<IsoImage> IsoImage::open(const std::filesystem::path& file)
{
    Archive a = openArchive(file);
    if (!a)
        return std::nullopt;
    IsoImage image(file);
    const std::uint64_t most = mostEntries(file);
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return std::nullopt;
        if (++image.headers_ > most)
            return std::nullopt;
        const char* path = archive_entry_pathname(entry);
        if (!path)
            continue;
        Entry e;
        e.path = path;
        e.size = archive_entry_size(entry);
        e.folder = archive_entry_filetype(entry) == AE_IFDIR;
        image.entries_.push_back(std::move(e));
    }
    return image;
}

std::optional<std::string> IsoImage::find(const std::vector<std::string>& components) const
{
    const Entry* loose = nullptr;
    for (const Entry& e : entries_) {
        if (e.folder)
            continue;
        const std::vector<std::string_view> parts = splitPath(e.path);
        if (parts.size() != components.size())
            continue;
        bool exact = true;
        bool same = true;
        for (std::size_t i = 0; same && i < parts.size(); ++i) {
            exact = exact && parts[i] == components[i];
            same = discNamesMatch(parts[i], components[i]);
        }
        if (same && exact)
            return e.path;
        if (same && !loose)
            loose = &e;
    }
    if (loose)
        return loose->path;
    return std::nullopt;
}

template <typename Sink>
bool IsoImage::readEntry(std::string_view path, Sink sink) const
{
    Archive a = openArchive(file_);
    if (!a)
        return false;
    archive_entry* entry = nullptr;
    // No further than the listing went when the image was opened.
    for (std::uint64_t seen = 0; seen < headers_; ++seen) {
        const int status = archive_read_next_header(a.get(), &entry);
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            return false;
        const char* name = archive_entry_pathname(entry);
        if (!name || name != path || archive_entry_filetype(entry) == AE_IFDIR)
            continue;
        char buffer[64 * 1024];
        for (;;) {
            const la_ssize_t got = archive_read_data(a.get(), buffer, sizeof buffer);
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            if (!sink(buffer, static_cast<std::size_t>(got)))
                return false;
        }
    }
    return false;
}

std::optional<std::string> IsoImage::readFile(std::string_view path, std::size_t maxBytes) const
{
    std::string bytes;
    const bool read = readEntry(path, [&](const char* data, std::size_t size) {
        if (size > maxBytes - bytes.size())
            return false;
        bytes.append(data, size);
        return true;
    });
    if (!read)
        return std::nullopt;
    return bytes;
}

bool IsoImage::copyFile(std::string_view path, int fd) const
{
    return readEntry(path, [fd](const char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size);
            if (written <= 0)
                return false;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    });
}

}  // namespace kite
