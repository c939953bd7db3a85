// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/wave_file.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace kite {

namespace {

std::uint16_t le16(const unsigned char* p)
{
    // RIFF stores numbers least significant byte first: {0x10, 0x27} gives 10000.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool readExactly(std::ifstream& in, unsigned char* into, std::size_t count)
{
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    // gcount() tells how many bytes arrived, so a file ending early gives false, not partial data.
    return static_cast<std::size_t>(in.gcount()) == count;
}

constexpr std::uint16_t extensible = 0xFFFE;

}  // namespace

std::uint64_t WaveInfo::frames() const
{
    // Samples round up to whole bytes: 2 channels of 12 bits take 4 bytes a frame, so 1000 data
    // bytes make 250 frames; zero channels or bits give 0 frames instead of dividing by zero.
    const std::uint64_t frameBytes = std::uint64_t(channels) * ((bitsPerSample + 7u) / 8u);
    return frameBytes == 0 ? 0 : dataBytes / frameBytes;
}

double WaveInfo::seconds() const
{
    return sampleRate == 0 ? 0.0 : static_cast<double>(frames()) / sampleRate;
}

bool WaveInfo::playable() const
{
    if (channels == 0 || sampleRate == 0)
        return false;
    if (format == pcm)
        return bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 ||
               bitsPerSample == 32;
    return format == ieeeFloat && bitsPerSample == 32;
}

std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    // The first 12 bytes must be "RIFF", a size, then "WAVE".
    if (!in || !readExactly(in, riff.data(), riff.size()) ||
        std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WaveInfo info;
    bool haveFormat = false;
    std::array<unsigned char, 8> header{};
    // Walks the chunks one 8-byte header at a time (four-letter id, little-endian size); the file
    // ending before a data chunk gives nothing.
    while (readExactly(in, header.data(), header.size())) {
        const std::uint32_t size = le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 40> fmt{};
            // At most 40 bytes are kept; 16 is the smallest format chunk, and the extensible form
            // needs 26.
            const std::uint32_t kept = std::min<std::uint32_t>(size, fmt.size());
            if (size < 16 || !readExactly(in, fmt.data(), kept))
                return std::nullopt;
            // Skips the unkept rest plus the pad byte of an odd size: size 18 skips 0, size 41
            // skips 2.
            in.seekg(static_cast<std::streamoff>(size - kept) + (size & 1u), std::ios::cur);
            info.format = le16(fmt.data());
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = le32(fmt.data() + 4);
            info.bitsPerSample = le16(fmt.data() + 14);
            // The extensible header keeps the real format in its sub-format GUID.
            if (info.format == extensible) {
                if (size < 26)
                    return std::nullopt;
                // The sub-format GUID starts at offset 24, and its first two bytes hold the real
                // format code.
                info.format = le16(fmt.data() + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // A data chunk before any format chunk is refused.
            if (!haveFormat)
                return std::nullopt;
            const std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            const std::streamoff available = in.tellg() - start;
            // The count is capped at what follows the header: a chunk claiming 1,000,000 bytes
            // with 600 left gives 600.
            info.dataBytes = std::min<std::uint64_t>(size, static_cast<std::uint64_t>(available));
            return info;
        } else {
            // Chunks are padded to an even size.
            in.seekg(static_cast<std::streamoff>(size) + (size & 1u), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace kite
