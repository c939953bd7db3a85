// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/fluid_midi.hpp"

#include "tests/desktop/media/measuring_sound_font.hpp"
#include "tests/desktop/media/midi_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Quieter than this (about -40 dB) counts as silence.
constexpr int audibleLevel = 330;

// The samples are interleaved stereo, so sample index / 2 is the frame and the frame / rate is the
// time in seconds. The rate is set by the fixture's render helpers before any of these methods are
// used.
struct Rendering {
    std::vector<std::int16_t> stereo;
    int rate = 0;

    double seconds() const { return static_cast<double>(stereo.size() / 2) / rate; }

    // Times of the first and last sample above the audible level.
    std::pair<double, double> audibleSpan() const
    {
        // Both channels are scanned. Index 88200 at 44100 Hz maps to frame 44100, which is 1.0 s.
        // The result is (-1, -1) when no sample is louder than the audible level.
        std::size_t first = stereo.size();
        std::size_t last = 0;
        for (std::size_t i = 0; i < stereo.size(); ++i)
            if (std::abs(stereo[i]) > audibleLevel) {
                first = std::min(first, i);
                last = i;
            }
        if (first == stereo.size())
            return {-1, -1};
        return {static_cast<double>(first / 2) / rate, static_cast<double>(last / 2) / rate};
    }

    double rms(double from, double to) const
    {
        // Times are rounded down to whole frames, and the end is clamped to what was rendered. An
        // empty or inverted range gives 0.
        const auto begin = static_cast<std::size_t>(from * rate) * 2;
        const auto end = std::min(stereo.size(), static_cast<std::size_t>(to * rate) * 2);
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i)
            sum += static_cast<double>(stereo[i]) * stereo[i];
        return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
    }

    // This is the share of samples pinned at either int16 limit, which shows the gain driving the
    // output past full scale.
    double clippedShare() const
    {
        std::size_t clipped = 0;
        for (std::int16_t s : stereo)
            if (s == 32767 || s == -32768)
                ++clipped;
        return static_cast<double>(clipped) / static_cast<double>(stereo.size());
    }
};

class MidiRender : public ::testing::Test {
protected:
    // Every test gets a fresh FluidMidi with the measuring soundfont. The ASSERT ends the test if
    // the soundfont is missing or refused.
    void SetUp() override
    {
        const fs::path soundFont = test::measuringSoundFont();
        ASSERT_TRUE(fs::exists(soundFont)) << soundFont << ": install timgm6mb-soundfont";
        ASSERT_TRUE(midi.loadSoundFont(soundFont));
    }

    // Renders while the player of the key runs, at most limit seconds.
    void renderWhilePlaying(Rendering& out, int key, double limit)
    {
        out.rate = midi.sampleRate();
        // The output comes in blocks of 1024 frames, so the rendering may run past the limit by up
        // to one block.
        std::vector<std::int16_t> block(2 * 1024);
        while (midi.playing(key) && out.seconds() < limit) {
            midi.render(block);
            out.stereo.insert(out.stereo.end(), block.begin(), block.end());
        }
    }

    void renderFor(Rendering& out, double seconds)
    {
        out.rate = midi.sampleRate();
        // This renders one block of exactly seconds × rate frames and appends it to what `out`
        // already holds.
        std::vector<std::int16_t> block(static_cast<std::size_t>(seconds * out.rate) * 2);
        midi.render(block);
        out.stereo.insert(out.stereo.end(), block.begin(), block.end());
    }

    FluidMidi midi;
};

// Four quarter notes at 120 beats a minute: two seconds of music.
const std::string arpeggio =
    test::makeMidiFile({{60, 0, 1}, {64, 1, 1}, {67, 2, 1}, {72, 3, 1}}, 120);

TEST_F(MidiRender, PlaysAPieceOnceFromItsStartAndThenFinishes)
{
    ASSERT_TRUE(midi.start(1, arpeggio));
    EXPECT_TRUE(midi.playing(1));
    Rendering out;
    renderWhilePlaying(out, 1, 30);
    EXPECT_FALSE(midi.playing(1)) << "still playing after 30 s";

    const auto [first, last] = out.audibleSpan();
    EXPECT_GE(first, 0.0);
    // The first note starts at tick 0, so sound must begin within 50 ms.
    EXPECT_LT(first, 0.05);
    // The last note is released at 2.0 s, so sound must last at least to 1.9 s.
    EXPECT_GT(last, 1.9);
    EXPECT_LT(last, 3.5);  // the last note's release and the reverb
    // About 800 to 1000 with the General MIDI soundfonts at our gain, a third
    // of that at FluidSynth's default.
    EXPECT_GT(out.rms(0, 2), 500) << "gain too low";
    EXPECT_LT(out.clippedShare(), 0.001) << "gain too high";
}

TEST_F(MidiRender, PlaysAgainFromTheStartAfterTheEnd)
{
    ASSERT_TRUE(midi.start(1, arpeggio));
    Rendering once;
    renderWhilePlaying(once, 1, 30);
    // Starting the same key again after the piece has ended must play it from its beginning.
    ASSERT_TRUE(midi.start(1, arpeggio));
    EXPECT_TRUE(midi.playing(1));
    Rendering again;
    renderFor(again, 1.0);
    EXPECT_GT(again.rms(0, 1), 500);
    EXPECT_LT(again.audibleSpan().first, 0.05);
}

TEST_F(MidiRender, StopSilencesTheNotesAtOnce)
{
    // An organ, which holds its notes at full level.
    const std::string longNote = test::makeMidiFile({{60, 0, 16}, {64, 0, 16}}, 120, 19);
    ASSERT_TRUE(midi.start(7, longNote));
    Rendering before;
    renderFor(before, 0.5);
    midi.stop(7);
    EXPECT_FALSE(midi.playing(7));
    EXPECT_FALSE(midi.anyPlaying());
    Rendering after;
    renderFor(after, 1.0);
    // The level is measured from 0.1 s so the note's attack is skipped.
    ASSERT_GT(before.rms(0.1, 0.5), 500);
    // Only the reverb's echo may remain.
    EXPECT_LT(after.rms(0.3, 1.0), before.rms(0.1, 0.5) / 20);
}

TEST_F(MidiRender, TheMusicVolumeScalesNotesAlreadySounding)
{
    const std::string longNote = test::makeMidiFile({{60, 0, 16}, {64, 0, 16}}, 120, 19);
    ASSERT_TRUE(midi.start(3, longNote));
    Rendering full;
    renderFor(full, 0.6);
    // The volume applies to notes already sounding, not only to those started afterwards.
    midi.setVolume(0.25);
    EXPECT_NEAR(midi.volume(), 0.25, 1e-6);
    Rendering quarter;
    renderFor(quarter, 0.6);
    midi.setVolume(0);
    Rendering silent;
    renderFor(silent, 0.6);
    // Muted notes fade out for good; the next ones sound at full level.
    midi.setVolume(1);
    // Restarting the piece at volume 1 must sound at full level again, even though the earlier
    // notes were muted.
    ASSERT_TRUE(midi.start(3, longNote));
    Rendering back;
    renderFor(back, 0.6);

    const double level = full.rms(0.2, 0.6);
    ASSERT_GT(level, 500);
    // A quarter of the volume must give a quarter of the level, within ±0.05.
    EXPECT_NEAR(quarter.rms(0.2, 0.6) / level, 0.25, 0.05);
    EXPECT_LT(silent.rms(0.2, 0.6), level / 200);
    EXPECT_NEAR(back.rms(0.2, 0.6) / level, 1.0, 0.1);
}

TEST_F(MidiRender, RefusesBytesThatAreNoMidiFile)
{
    // Neither a wave header nor a bare MIDI header tag is accepted as a piece.
    EXPECT_FALSE(midi.start(1, std::string("RIFF\x10\x00\x00\x00WAVEfmt ", 16)));
    EXPECT_FALSE(midi.start(1, std::string("MThd")));
    EXPECT_FALSE(midi.playing(1));
}

TEST(MidiFileReader, MeasuresWhenTheNotesSound)
{
    // Four notes at 120 bpm: the first starts at 0 s, and the last ends at beat 4, which is 2.0 s.
    const std::optional<test::NoteSpan> span = test::measureNotes(arpeggio);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->notes, 4);
    EXPECT_DOUBLE_EQ(span->firstNoteOn, 0.0);
    EXPECT_DOUBLE_EQ(span->lastNoteOff, 2.0);

    // At 60 bpm a beat lasts one second, so a note from beat 2 lasting 2 beats spans 2.0 s to 4.0
    // s.
    const std::string late = test::makeMidiFile({{60, 2, 2}}, 60);
    ASSERT_TRUE(test::measureNotes(late));
    EXPECT_DOUBLE_EQ(test::measureNotes(late)->firstNoteOn, 2.0);
    EXPECT_DOUBLE_EQ(test::measureNotes(late)->lastNoteOff, 4.0);
    // A header that stops after its length has no format, track count or division, so the reads
    // fail.
    EXPECT_FALSE(test::measureNotes(std::string("MThd\x00\x00\x00\x06", 8)));
}

TEST_F(MidiRender, TheGameMusicSoundsForAsLongAsItsScore)
{
    const fs::path file = fs::path(KITE_AUDIO_ASSETS) / "media.mid";
    if (!fs::exists(file))
        GTEST_SKIP() << "media.mid has not been made yet (tools/audio)";
    ASSERT_TRUE(FluidMidi::isMidiFile(file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<test::NoteSpan> score = test::measureNotes(bytes);
    ASSERT_TRUE(score) << "media.mid is not a well-formed MIDI file";
    ASSERT_GT(score->notes, 100);

    ASSERT_TRUE(midi.start(1, bytes));
    Rendering out;
    // Thirty seconds past the last note-off leaves room for release and reverb tails, and still
    // ends a piece that never stops.
    renderWhilePlaying(out, 1, score->lastNoteOff + 30);
    EXPECT_FALSE(midi.playing(1));

    const auto [first, last] = out.audibleSpan();
    EXPECT_NEAR(first, score->firstNoteOn, 0.3);
    // A closing chord may fade out before its notes are released.
    EXPECT_GT(last, score->lastNoteOff - 3.0);
    EXPECT_LT(last, score->lastNoteOff + 5.0);
    EXPECT_GT(out.rms(score->firstNoteOn, score->lastNoteOff), 800);
    EXPECT_LT(out.clippedShare(), 0.001);
    // No long hole in the middle of the piece.
    for (double at = score->firstNoteOn; at + 3 < score->lastNoteOff; at += 1)
        EXPECT_GT(out.rms(at, at + 3), 50) << "silent around " << at << " s";
}

}  // namespace
}  // namespace kite
