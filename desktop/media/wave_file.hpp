// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the header of a RIFF WAVE file, so that a sound effect that cannot
// play is refused when it is opened, whether or not the machine has a sound
// device to play it on.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kite {

struct WaveInfo {
    static constexpr std::uint16_t pcm = 1;
    static constexpr std::uint16_t ieeeFloat = 3;

    std::uint16_t format = 0;  // pcm or ieeeFloat; an extensible header gives its sub-format
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint64_t dataBytes = 0;  // what the file holds, even if its header claims more

    std::uint64_t frames() const;
    double seconds() const;
    // Formats Qt's WAV decoder plays: PCM of 8, 16, 24 or 32 bits, or 32-bit float.
    bool playable() const;
};

// Nothing for a file that is not a RIFF WAVE with a format and a data chunk.
std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file);

}  // namespace kite
