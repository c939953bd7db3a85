// SPDX-License-Identifier: GPL-3.0-or-later
// Broken media files: the synthesizer and the game's media commands survive
// them, tell what is wrong, and go on playing the files that are good.

#include "desktop/media/audio_back_end.hpp"
#include "desktop/media/fluid_midi.hpp"
#include "desktop/media/qt_media.hpp"
#include "tests/desktop/media/measuring_sound_font.hpp"
#include "tests/desktop/media/midi_file.hpp"
#include "tests/desktop/media/wave_maker.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

// The good piece is two notes, pitch 60 at beat 0 and pitch 64 at beat 1, each one beat long, at
// 120 beats a minute, so about one second of music. It follows every broken case, and it also
// serves as a file that is not a soundfont. As makeMidiFile lays out its header, the track count
// sits at offset 10, the ticks per beat at 12, and the track's length at 18. The patches below
// overwrite those offsets.
const std::string goodPiece = test::makeMidiFile({{60, 0, 1}, {64, 1, 1}}, 120);

// The file with its bytes from `at` replaced.
std::string patched(std::string bytes, std::size_t at, const std::string& with)
{
    // This overwrites exactly with.size() bytes, so the file keeps its length and only one field
    // changes. For example, patched(goodPiece, 12, two zero bytes) clears the ticks-per-beat
    // field. An `at` past the end makes replace throw std::out_of_range.
    bytes.replace(at, with.size(), with);
    return bytes;
}

// The noise is seeded, so each run gets the same bytes and a failing case can be reproduced. Each
// byte is the low eight bits of one mt19937 output.
std::string garbage(std::size_t size, unsigned seed)
{
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    return bytes;
}

// A file whose one track holds `events` (its length is counted here).
std::string pieceWithTrack(const std::string& events)
{
    // The track length goes into the chunk as four bytes. A track of 2^32 bytes or more would
    // wrap, but the tracks built here are at most a few hundred bytes.
    const auto length = static_cast<std::uint32_t>(events.size());
    // The explicit length of 18 is needed because the literal holds zero bytes, which would
    // otherwise end the string early.
    std::string file("MThd\0\0\0\x06\0\0\0\x01\x01\xE0MTrk", 18);
    // The length is written most significant byte first. For example, the 300 bytes of noise
    // become the bytes 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<char>((length >> shift) & 0xFF));
    return file + events;
}

// The name is passed to SCOPED_TRACE, so a failure says which kind of damage caused it.
struct BrokenMidi {
    const char* name;
    std::string bytes;
};

// This is the root mean square over both channels together. Here it is only applied to a full
// 8820-sample block, so the division is never by zero.
double rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (std::int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// A broken file either is refused or plays as far as it goes; either way the
// synthesizer plays the next good piece as if nothing had happened.
TEST(BrokenMusic, TheSynthesizerSurvivesAndPlaysTheNextGoodPiece)
{
    // The limit of 300 at the end was set with this particular soundfont, so the test refuses to
    // run without it rather than fall back on the system default.
    const fs::path soundFont = test::measuringSoundFont();
    ASSERT_TRUE(fs::exists(soundFont)) << soundFont << ": install timgm6mb-soundfont";
    // Each case damages the file differently. Some cut it short, some patch one header field of
    // the good piece, some fill it with noise, and some give a hand-made track whose events
    // contradict themselves.
    const std::vector<BrokenMidi> cases = {
        {"header only", goodPiece.substr(0, 14)},
        {"track cut short", goodPiece.substr(0, goodPiece.size() - 9)},
        {"track longer than the file", patched(goodPiece, 18, "\x7F\xFF\xFF\xFF")},
        {"track of noise", pieceWithTrack(garbage(300, 7))},
        {"header of noise", "MThd" + garbage(300, 8)},
        {"no ticks per beat", patched(goodPiece, 12, std::string("\0\0", 2))},
        {"frames per second instead of ticks", patched(goodPiece, 12, "\xE7\x28")},
        {"sixty-five thousand tracks declared", patched(goodPiece, 10, "\xFF\xFF")},
        {"tempo of zero", pieceWithTrack(std::string(
                              "\0\xFF\x51\x03\0\0\0\0\x90\x3C\x64\x60\x80\x3C\0\0\xFF\x2F\0", 19))},
        {"a delta time of days",
         pieceWithTrack(std::string("\xFF\xFF\xFF\x7F\x90\x3C\x64\0\xFF\x2F\0", 11))},
        {"running status without a status",
         pieceWithTrack(std::string("\0\x3C\x64\x60\x3C\0\0\xFF\x2F\0", 10))},
        {"a meta event longer than the track",
         pieceWithTrack(std::string("\0\xFF\x01\x7F\x7F\x7Fwords", 11))},
        {"a system exclusive without its end",
         pieceWithTrack(std::string("\0\xF0\x05\x7E\x7F", 5))},
    };
    // A fresh synthesizer per case keeps one case's leftovers from hiding or causing another's
    // failure. The good piece is then played on the same instance that met the broken file.
    for (const BrokenMidi& c : cases) {
        SCOPED_TRACE(c.name);
        FluidMidi midi;
        ASSERT_TRUE(midi.loadSoundFont(soundFont));
        // The block holds 4410 interleaved stereo frames, a tenth of a second at 44100 Hz. So the
        // cap of 30 blocks below makes the three seconds.
        std::vector<std::int16_t> block(2 * 4410);
        // A refused file is fine. A file that is accepted is played until it ends or the cap is
        // reached.
        if (midi.start(1, c.bytes)) {
            for (int i = 0; i < 30 && midi.playing(1); ++i)  // three seconds at most
                midi.render(block);
            // Stopping matters for files such as the one whose delta time lasts days, which would
            // otherwise still be playing at the check below.
            midi.stop(1);
        }
        // Whether the file was refused, ran out, or was stopped, key 1 must be left idle.
        EXPECT_FALSE(midi.playing(1));

        // Key 2 is a different key from the broken one, so this checks that a new player starts,
        // not that the old one restarts.
        ASSERT_TRUE(midi.start(2, goodPiece));
        midi.render(block);
        // Only this second block is measured, by which time the first note has sounded for a tenth
        // of a second. A threshold of 300 sits just under the level the render tests count as
        // audible.
        midi.render(block);
        EXPECT_GT(rms(block), 300) << "the good piece after the broken one is silent";
    }
}

// The damaged bytes are made from a genuine soundfont, so each case differs from a good file in
// just one way.
struct BrokenSoundFont {
    const char* name;
    std::function<std::string(const std::string& real)> bytes;
};

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing or damaged soundfont is refused; the synthesizer stays usable,
// silent, and takes a good soundfont afterwards.
TEST(BrokenSoundFont, IsRefusedAndAGoodOneStillLoadsAfterIt)
{
    // Any installed soundfont will do here because no levels are measured, only whether loading
    // succeeds.
    const std::optional<fs::path> soundFont = FluidMidi::findSoundFont();
    ASSERT_TRUE(soundFont) << "install timgm6mb-soundfont or fluid-soundfont-gm";
    const std::string real = readFile(*soundFont);
    // This requires a real, large file, so that the first kilobyte and the half-file cuts are
    // truly partial.
    ASSERT_GT(real.size(), 100000u);
    const std::vector<BrokenSoundFont> cases = {
        {"empty", [](const std::string&) { return std::string(); }},
        {"text", [](const std::string&) { return std::string("this is not a soundfont\n"); }},
        {"a MIDI file", [](const std::string&) { return goodPiece; }},
        {"only its first kilobyte", [](const std::string& r) { return r.substr(0, 1024); }},
        {"cut in half", [](const std::string& r) { return r.substr(0, r.size() / 2); }},
        {"its sizes lie", [](const std::string& r) { return patched(r, 4, "\xFF\xFF\xFF\x7F"); }},
        {"noise after a good header",
         [](const std::string& r) { return r.substr(0, 12) + garbage(20000, 9); }},
    };
    test::ScratchFolder folder("soundfont");
    for (const BrokenSoundFont& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes to the same broken.sf2, replacing the previous case's bytes.
        const fs::path file = folder.write("broken.sf2", c.bytes(real));
        FluidMidi midi;
        EXPECT_FALSE(midi.loadSoundFont(file));
        // Whether start accepts the piece with no soundfont loaded is left open. If it does,
        // rendering only has to come back, and its output is not checked.
        if (midi.start(1, goodPiece)) {
            std::vector<std::int16_t> block(2 * 4410);
            midi.render(block);
            midi.stop(1);
        }
        // ASSERT stops the loop here, because if a good soundfont no longer loads, the later cases
        // would prove nothing.
        ASSERT_TRUE(midi.loadSoundFont(*soundFont));
    }
    // A fresh instance checks that a path that does not exist is refused as well.
    FluidMidi midi;
    EXPECT_FALSE(midi.loadSoundFont(folder.path() / "missing.sf2"));
}

// The game's own command sequences meet broken files: each failing command
// under mciExecute is told in its message, naming the file; the sound
// effects and the music that are good go on without a word.
struct BrokenFileInPlay {
    const char* name;
    const char* file;
    std::string bytes;
    // These are the messages expected, in order. The good file's commands must add none.
    std::vector<std::string> told;
};

// Music is opened and played twice, with a close between. The expected lists below follow that
// pattern. Broken music gives five messages: open and Play fail, the close fails because nothing
// was opened, then open and Play fail again. A broken sound gives three.
const std::vector<std::string> startOfTheGame = {
    "open media.mid", "Play media.mid",  "open dao.wav",   "Play dao.wav",
    "close dao.wav",  "close media.mid", "open media.mid", "Play media.mid",
};

// The whole message is compared as one string, so the prefix, the quotes around the command and
// the colon must match QtMedia's text exactly.
std::string failed(const std::string& command, const std::string& reason)
{
    return "无法执行媒体命令 \"" + command + "\": " + reason;
}

TEST(BrokenFilesInPlay, EachFailingCommandIsToldAndTheRestPlays)
{
    const std::string badMusic = "文件 \"media.mid\" 的格式不对";
    const std::string badSound = "文件 \"dao.wav\" 的格式不对";
    const std::vector<BrokenFileInPlay> cases = {
        {"empty music",
         "media.mid",
         "",
         {failed("open media.mid", badMusic), failed("Play media.mid", badMusic),
          failed("close media.mid", "设备 \"media.mid\" 没有打开"),
          failed("open media.mid", badMusic), failed("Play media.mid", badMusic)}},
        {"music that is a picture",
         "media.mid",
         "<svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         {failed("open media.mid", badMusic), failed("Play media.mid", badMusic),
          failed("close media.mid", "设备 \"media.mid\" 没有打开"),
          failed("open media.mid", badMusic), failed("Play media.mid", badMusic)}},
        {"a sound without its format",
         "dao.wav",
         std::string("RIFF\x24\0\0\0WAVEdata\0\0\0\0", 20),
         {failed("open dao.wav", badSound), failed("Play dao.wav", badSound),
          failed("close dao.wav", "设备 \"dao.wav\" 没有打开")}},
        {"a sound whose format chunk is cut",
         "dao.wav",
         std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0", 22),
         {failed("open dao.wav", badSound), failed("Play dao.wav", badSound),
          failed("close dao.wav", "设备 \"dao.wav\" 没有打开")}},
        {"a sound with a chunk as long as the disk",
         "dao.wav",
         std::string("RIFF\x24\0\0\0WAVELIST\xFF\xFF\xFF\xFF", 20),
         {failed("open dao.wav", badSound), failed("Play dao.wav", badSound),
          failed("close dao.wav", "设备 \"dao.wav\" 没有打开")}},
    };
    for (const BrokenFileInPlay& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with fresh assets. Both good files are written first, and then one is
        // overwritten with the broken bytes.
        test::ScratchFolder assets("assets");
        assets.write("media.mid", goodPiece);
        assets.write("dao.wav", test::makeWave({}));
        assets.write(c.file, c.bytes);
        std::vector<std::string> told;
        {
            // Notices about the machine having no audio output or no soundfont depend on the
            // machine, not the file, so they are dropped. The enclosing block destroys the QtMedia
            // before the comparison, so anything it reports while shutting down is counted too.
            QtMedia media(assets.path(), [&](const std::string& m) {
                if (m != AudioBackEnd::noAudioNotice && m != AudioBackEnd::noSoundFontNotice)
                    told.push_back(m);
            });
            for (const std::string& command : startOfTheGame)
                media.mciExecute(command);
        }
        // Comparing the whole list also checks that the good file's commands stay silent.
        EXPECT_EQ(told, c.told);
    }
}

}  // namespace
}  // namespace kite
