// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads an ISO 9660 disc image (with or without Joliet and Rock Ridge names)
// directly, without mounting it, through libarchive. Only ISO 9660 is
// accepted: a zip or tar file named as a drive is not a disc.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

class IsoImage {
public:
    struct Entry {
        std::string path;  // as the image records it, folders joined with '/'
        std::int64_t size = 0;
        bool folder = false;
    };

    // Reads the image's directory; nothing for a file that is not a readable
    // ISO 9660 image, and nothing, without reading, for a pipe or a character
    // device (only a plain file or a block device holds an image).
    static std::optional<IsoImage> open(const std::filesystem::path& file);

    const std::vector<Entry>& entries() const { return entries_; }

    // The recorded path of the file whose components match (see discNamesMatch).
    std::optional<std::string> find(const std::vector<std::string>& components) const;

    // The bytes of the file recorded as path; nothing when it is missing,
    // unreadable or larger than maxBytes.
    std::optional<std::string> readFile(std::string_view path,
                                        std::size_t maxBytes = std::size_t{64} << 20) const;

    // Streams the file recorded as path into an open file descriptor.
    bool copyFile(std::string_view path, int fd) const;

private:
    explicit IsoImage(std::filesystem::path file) : file_(std::move(file)) {}
    template <typename Sink>
    bool readEntry(std::string_view path, Sink sink) const;

    std::filesystem::path file_;
    std::vector<Entry> entries_;
    std::uint64_t headers_ = 0;  // what the listing gave, folders and nameless ones too
};

}  // namespace kite
