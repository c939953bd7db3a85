// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/wave_file.hpp"

#include "tests/desktop/media/wave_maker.hpp"
#include "tests/support/scratch_folder.hpp"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace kite {
namespace {

namespace fs = std::filesystem;

// One row of the table: the bytes of a file, the fields readWaveInfo should report for it, and
// whether the reader should judge it playable.
struct HeaderCase {
    std::string name;
    std::string bytes;
    // Expected when the header reads at all:
    std::uint16_t format;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint16_t bits;
    // Compared with WaveInfo::frames(), a value the reader works out. For the cut-short row it is
    // the 100 frames actually present, not the million bytes the data chunk claims.
    std::uint64_t frames;
    // In the table, true goes only to 8, 16 and 24-bit PCM and to 32-bit float. Each of those has
    // at least one channel; 64-bit float, ADPCM, 12-bit PCM and zero channels are all false.
    bool playable;
};

// A default 16-bit mono file at 22050 Hz with 2205 frames, with one extra chunk placed between
// "WAVE" and "fmt ". The reader has to walk over a chunk it does not know to find the format.
std::string withChunkBeforeFormat(const std::string& chunk)
{
    test::WaveShape shape;
    shape.chunkBeforeFormat = chunk;
    return test::makeWave(shape);
}

// With extensible set, the format tag written is 0xFFFE and the real code goes into the extension.
// The extensible row still expects format 1, so the reader must take the code from there.
std::string make(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                 std::uint16_t bits, std::uint32_t frames, bool extensible = false)
{
    test::WaveShape shape;
    shape.format = format;
    shape.channels = channels;
    shape.sampleRate = rate;
    shape.bitsPerSample = bits;
    shape.frames = frames;
    shape.extensible = extensible;
    return test::makeWave(shape);
}

// 100 frames of 16-bit mono is 200 bytes of samples under a data size field of 1,000,000, the
// shape of a file cut off partway.
std::string claimingMoreThanItHas()
{
    test::WaveShape shape;
    shape.frames = 100;
    shape.dataSizeClaimed = 1'000'000;
    return test::makeWave(shape);
}

TEST(WaveHeader, ReadsTheFormatOfEachKindOfFile)
{
    // In the odd-sized row the LIST chunk declares 3 bytes but 4 follow, because RIFF pads odd
    // chunks to an even length; skipping only 3 would land one byte short of "fmt ". The length 12
    // is passed explicitly because the string holds NUL bytes.
    const HeaderCase cases[] = {
        {"16-bit mono", make(1, 1, 22050, 16, 6615), 1, 1, 22050, 16, 6615, true},
        {"16-bit stereo", make(1, 2, 44100, 16, 441), 1, 2, 44100, 16, 441, true},
        {"8-bit", make(1, 1, 11025, 8, 1000), 1, 1, 11025, 8, 1000, true},
        {"extensible 24-bit", make(1, 2, 48000, 24, 480, true), 1, 2, 48000, 24, 480, true},
        {"32-bit float", make(3, 1, 8000, 32, 80), 3, 1, 8000, 32, 80, true},
        {"64-bit float", make(3, 1, 8000, 64, 80), 3, 1, 8000, 64, 80, false},
        {"ADPCM", make(2, 1, 22050, 4, 0), 2, 1, 22050, 4, 0, false},
        {"12-bit PCM", make(1, 1, 22050, 12, 10), 1, 1, 22050, 12, 10, false},
        {"no channels", make(1, 0, 22050, 16, 0), 1, 0, 22050, 16, 0, false},
        {"odd-sized chunk first",
         withChunkBeforeFormat(std::string("LIST\x03\x00\x00\x00"
                                           "abc\x00",
                                           12)),
         1, 1, 22050, 16, 2205, true},
        {"data cut short", claimingMoreThanItHas(), 1, 1, 22050, 16, 100, true},
    };
    // Every row overwrites the same case.wav in one scratch folder.
    test::ScratchFolder folder("wave");
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT_TRUE returns from the whole test on the first refused row, so later rows go
        // unchecked; SCOPED_TRACE names the row that failed.
        const std::optional<WaveInfo> info = readWaveInfo(folder.write("case.wav", c.bytes));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->format, c.format);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->sampleRate, c.sampleRate);
        EXPECT_EQ(info->bitsPerSample, c.bits);
        EXPECT_EQ(info->frames(), c.frames);
        EXPECT_EQ(info->playable(), c.playable);
    }
}

// Each buffer, and a path that does not exist, must make readWaveInfo return an empty optional.
TEST(WaveHeader, RefusesWhatIsNotAWaveFile)
{
    const std::string good = make(1, 1, 22050, 16, 100);
    std::string notWave = good;
    // Offset 8 is the form type after "RIFF" and its 4-byte size; replacing it leaves a sound RIFF
    // header of another kind.
    notWave.replace(8, 4, "AVI ");
    std::string noFormat = good;
    // Offset 12 is the first chunk tag, which is "fmt " in a file made without a leading chunk;
    // renaming it leaves no format chunk at all.
    noFormat.replace(12, 4, "junk");
    // A RIFF WAVE header and a format chunk too short to hold the fields the reader needs, with no
    // data chunk after it. The explicit length of 28 keeps the embedded NUL bytes.
    const std::string formatTooShort = std::string(
        "RIFF\x14\x00\x00\x00WAVEfmt \x08\x00\x00\x00\x01\x00\x01\x00\x22\x56\x00\x00", 28);
    // 36 bytes is the 12-byte RIFF header plus the format chunk's 8-byte header and 16-byte body.
    // This is everything up to the data chunk, with no data chunk.
    const std::pair<std::string, std::string> cases[] = {
        {"empty", ""},
        {"text", "this is not a sound"},
        {"RIFF of another kind", notWave},
        {"no format chunk", noFormat},
        {"format chunk too short", formatTooShort},
        {"header only", good.substr(0, 36)},
        {"MIDI", "MThd\x00\x00\x00\x06"},
    };
    test::ScratchFolder folder("wave");
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readWaveInfo(folder.write("bad.wav", bytes)));
    }
    // A path that was never written must be refused as well, not only bad contents.
    EXPECT_FALSE(readWaveInfo(folder.path() / "missing.wav"));
}

// What Qt's decoder makes of a file: frames, sample rate, channels.
struct Decoded {
    // Set only by the finished signal; after an error or the 10-second timeout it stays false.
    bool finished = false;
    QString error;
    qint64 frames = 0;
    QAudioFormat format;
};

// Runs a QAudioDecoder over the file inside a local event loop and adds up the frame count of
// every buffer it delivers. The loop ends on finished, on error, or when the timer fires; after a
// timeout, finished is false and error is empty.
Decoded decode(const fs::path& file)
{
    Decoded result;
    QAudioDecoder decoder;
    QEventLoop loop;
    // The loop is the context object, so these connections go away when the loop is destroyed at
    // return and cannot call into the dead locals.
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        result.frames += buffer.frameCount();
        // Each buffer overwrites the format, so the result carries the last buffer's format.
        result.format = buffer.format();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        result.finished = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        result.error = decoder.errorString();
        loop.quit();
    });
    // The timer is armed before start, so a decoder that never signals cannot hang the run.
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    decoder.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    decoder.start();
    loop.exec();
    return result;
}

TEST(GameSoundEffects, AreShortSixteenBitPcmThatQtDecodes)
{
    for (const char* name : {"dao.wav", "ao1.wav", "ao.wav"}) {
        SCOPED_TRACE(name);
        const fs::path file = fs::path(KITE_AUDIO_ASSETS) / name;
        // GTEST_SKIP ends the whole test, so one missing file also skips the names after it.
        if (!fs::exists(file))
            GTEST_SKIP() << name << " has not been made yet (tools/audio)";
        const std::optional<WaveInfo> info = readWaveInfo(file);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->format, WaveInfo::pcm);
        EXPECT_EQ(info->bitsPerSample, 16);
        EXPECT_TRUE(info->channels == 1 || info->channels == 2);
        EXPECT_TRUE(info->sampleRate == 11025 || info->sampleRate == 22050 ||
                    info->sampleRate == 44100 || info->sampleRate == 48000)
            << info->sampleRate;
        // Each effect is closed three seconds after it starts.
        EXPECT_GT(info->seconds(), 0.05);
        EXPECT_LT(info->seconds(), 3.0);

        const Decoded decoded = decode(file);
        ASSERT_TRUE(decoded.finished) << decoded.error.toStdString();
        ASSERT_GT(decoded.format.sampleRate(), 0);
        EXPECT_EQ(decoded.format.channelCount(), info->channels);
        // The decoder's duration is its frame count over its own sample rate. It has to agree with
        // the header's duration to within 20 ms.
        const double seconds = static_cast<double>(decoded.frames) / decoded.format.sampleRate();
        EXPECT_NEAR(seconds, info->seconds(), 0.02);
    }
}

TEST(GameSoundEffects, QtDecodesAFileTheHeaderReaderAccepts)
{
    test::ScratchFolder folder("wave");
    // 11025 stereo frames at 22050 Hz make 0.5 s, the value checked below.
    const fs::path file = folder.write("tone.wav", make(1, 2, 22050, 16, 11025));
    const Decoded decoded = decode(file);
    ASSERT_TRUE(decoded.finished) << decoded.error.toStdString();
    EXPECT_EQ(decoded.format.channelCount(), 2);
    EXPECT_NEAR(static_cast<double>(decoded.frames) / decoded.format.sampleRate(), 0.5, 0.02);
}

}  // namespace
}  // namespace kite
