// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WAV files made on the spot, right or wrong in chosen ways.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace kite::test {

// The defaults give 16-bit mono PCM at 22050 Hz with 2205 frames, a tenth of a second.
struct WaveShape {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t frames = 2205;
    bool extensible = false;
    std::string chunkBeforeFormat;      // a whole chunk, header included
    std::int64_t dataSizeClaimed = -1;  // -1: the true size
};

// Appends the low `bytes` bytes of value, least significant first, as every WAV field is stored.
inline void putLittle(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 16-bit files carry a 440 Hz tone at half scale; other sizes carry silence.
inline std::string makeWave(const WaveShape& shape)
{
    // Each sample is rounded up to whole bytes: 12 bits take 2 bytes and 4 bits take 1. So the
    // mono 4-bit file has 1-byte frames and the stereo 24-bit file has 6-byte frames.
    const std::uint32_t frameBytes = shape.channels * ((shape.bitsPerSample + 7u) / 8u);
    std::string data;
    for (std::uint32_t f = 0; f < shape.frames; ++f)
        for (std::uint16_t c = 0; c < shape.channels; ++c) {
            if (shape.bitsPerSample == 16) {
                const double t = static_cast<double>(f) / shape.sampleRate;
                const auto v =
                    static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * 440 * t));
                putLittle(data, static_cast<std::uint16_t>(v), 2);
            } else {
                // One sample's worth of zero bytes per channel. With zero channels the inner loop
                // never runs and the data stays empty.
                data.append(frameBytes / shape.channels, '\0');
            }
        }

    std::string fmt;
    // With extensible set, the tag written here is 0xFFFE and shape.format is written further down
    // in the extension.
    putLittle(fmt, shape.extensible ? 0xFFFE : shape.format, 2);
    putLittle(fmt, shape.channels, 2);
    putLittle(fmt, shape.sampleRate, 4);
    // The byte rate is rate times frameBytes and the block alignment is frameBytes, both built
    // from the rounded-up sample size.
    putLittle(fmt, shape.sampleRate * frameBytes, 4);
    putLittle(fmt, frameBytes, 2);
    putLittle(fmt, shape.bitsPerSample, 2);
    if (shape.extensible) {
        // The extension holds its own size (22), the valid bits, a channel mask of 0, and the
        // subformat. The subformat is the format code followed by 14 fixed bytes that complete it.
        putLittle(fmt, 22, 2);
        putLittle(fmt, shape.bitsPerSample, 2);
        putLittle(fmt, 0, 4);
        putLittle(fmt, shape.format, 2);
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }

    std::string body = "WAVE" + shape.chunkBeforeFormat + "fmt ";
    putLittle(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt + "data";
    // A non-negative dataSizeClaimed replaces the true size in the header only; the samples
    // written stay the same.
    putLittle(body,
              static_cast<std::uint32_t>(shape.dataSizeClaimed >= 0 ? shape.dataSizeClaimed
                                                                    : data.size()),
              4);
    body += data;
    std::string file = "RIFF";
    // The RIFF size counts everything after this field: "WAVE", any leading chunk, fmt and data.
    putLittle(file, static_cast<std::uint32_t>(body.size()), 4);
    return file + body;
}

}  // namespace kite::test
