// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/media/midi_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace kite::test {

namespace {

// This writes a MIDI variable-length quantity: seven bits per byte, most significant group first,
// with bit 0x80 set on every byte but the last. The loop builds from the low end, inserting each
// byte at the front. For example, 480 becomes 0x83 0x60, and 0 becomes a single zero byte.
void putVarLen(std::string& out, std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while (value >>= 7)
        bytes.insert(bytes.begin(), static_cast<char>((value & 0x7F) | 0x80));
    out += bytes;
}

// Only the low `bytes` bytes are written, big-endian, and higher bits are dropped. For example,
// putBig(out, 6, 4) appends 00 00 00 06.
void putBig(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// This value is written as the header's division, and every beat count is turned into ticks with
// it.
constexpr int ticksPerBeat = 480;

// A bounds-checked cursor. Reading past the end yields 0 and clears ok_ instead of throwing, so a
// run of reads can be checked once with ok() afterwards.
class Reader {
public:
    explicit Reader(std::span<const char> bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    bool ok() const { return ok_; }
    std::size_t position() const { return at_; }

    std::uint32_t byte()
    {
        if (at_ >= bytes_.size()) {
            ok_ = false;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    // This reads `count` bytes as one big-endian number. Bytes missing at the end read as 0.
    std::uint32_t big(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | byte();
        return value;
    }
    // A value may take at most four bytes, as MIDI allows, which gives up to 28 bits. A fourth
    // byte that still has its continuation bit set marks the reader as failed.
    std::uint32_t varLen()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return value;
        }
        ok_ = false;
        return value;
    }
    // The comparison uses the bytes remaining, which cannot underflow even when at_ has passed the
    // end. The cursor still advances on failure, so position() no longer matches any track end.
    void skip(std::size_t count)
    {
        if (count > bytes_.size() - std::min(at_, bytes_.size()))
            ok_ = false;
        at_ += count;
    }

private:
    std::span<const char> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace

std::string makeMidiFile(const std::vector<Note>& notes, double bpm, int program)
{
    // (tick, order, bytes): at one tick, note-offs before note-ons.
    std::vector<std::pair<std::pair<long, int>, std::string>> events;
    for (const Note& n : notes) {
        // Beats are rounded to whole ticks. For example, startBeat 1.5 gives tick 720.
        const long on = std::lround(n.startBeat * ticksPerBeat);
        const long off = std::lround((n.startBeat + n.beats) * ticksPerBeat);
        // The events are a channel 1 note-on with the note's velocity, and a note-off with
        // velocity 0.
        events.push_back({{on, 1}, {char(0x90), char(n.pitch), char(n.velocity)}});
        events.push_back({{off, 0}, {char(0x80), char(n.pitch), char(0)}});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::string track;
    putVarLen(track, 0);
    track += "\xFF\x51\x03";
    // The tempo is stored as microseconds per beat. For example, 120 bpm gives 60,000,000 / 120 =
    // 500000.
    putBig(track, static_cast<std::uint32_t>(std::lround(60'000'000 / bpm)), 3);
    putVarLen(track, 0);
    // The program change comes at tick 0, before any note, so every note uses the chosen
    // instrument.
    track += {char(0xC0), char(program)};
    long now = 0;
    for (const auto& [when, bytes] : events) {
        // Each event stores the ticks since the one before it. The events are sorted, so the
        // difference is never negative.
        putVarLen(track, static_cast<std::uint32_t>(when.first - now));
        track += bytes;
        now = when.first;
    }
    putVarLen(track, 0);
    // The explicit length of 3 keeps the end-of-track meta event's zero byte.
    track += std::string("\xFF\x2F\x00", 3);

    // The header has a length of 6, format 0, one track, and 480 ticks per beat. The track length
    // comes from the finished track.
    std::string file = "MThd";
    putBig(file, 6, 4);
    putBig(file, 0, 2);
    putBig(file, 1, 2);
    putBig(file, ticksPerBeat, 2);
    file += "MTrk";
    putBig(file, static_cast<std::uint32_t>(track.size()), 4);
    return file + track;
}

std::optional<NoteSpan> measureNotes(std::span<const char> file)
{
    Reader in(file);
    // The first read checks the header chunk tag that makeMidiFile writes, and the second checks
    // the length 6. The || stops after the first mismatch.
    if (in.big(4) != 0x4D546864 || in.big(4) != 6)
        return std::nullopt;
    const std::uint32_t format = in.big(2);
    const std::uint32_t tracks = in.big(2);
    const std::uint32_t division = in.big(2);
    // Format 2 is refused. So is a division with its top bit set, which the MIDI standard uses for
    // frames per second rather than ticks per beat. A division of 0 would divide by zero in
    // seconds().
    if (!in.ok() || format > 1 || division == 0 || (division & 0x8000))
        return std::nullopt;

    // Tempo starts at the MIDI default of 500000. A tempo event at any tick, from any track, goes
    // into this one map, and a later one at the same tick replaces the earlier.
    std::map<long, double> tempo{{0, 500000.0}};  // tick -> microseconds per beat
    std::vector<long> ons;
    std::vector<long> offs;
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (in.big(4) != 0x4D54726B)
            return std::nullopt;
        const std::uint32_t length = in.big(4);
        // The track's end comes from its declared length. A length that runs past the file makes
        // the reads fail before the loop gets there.
        const std::size_t end = in.position() + length;
        long tick = 0;
        std::uint32_t status = 0;
        while (in.ok() && in.position() < end) {
            tick += static_cast<long>(in.varLen());
            std::uint32_t first = in.byte();
            if (first == 0xFF) {
                const std::uint32_t type = in.byte();
                const std::uint32_t length = in.varLen();
                // Only a three-byte tempo event is read. Any other meta event, and a tempo of the
                // wrong length, is skipped over.
                if (type == 0x51 && length == 3)
                    tempo[tick] = in.big(3);
                else
                    in.skip(length);
                continue;
            }
            if (first == 0xF0 || first == 0xF7) {
                in.skip(in.varLen());
                continue;
            }
            // A status byte is remembered for the running status that may follow. A data byte with
            // no status before it makes the file malformed.
            if (first & 0x80) {
                status = first;
                first = in.byte();
            } else if (status == 0) {
                return std::nullopt;
            }
            const std::uint32_t kind = status & 0xF0;
            // Program change and channel pressure carry one data byte, and every other channel
            // message carries two.
            const std::uint32_t second = (kind == 0xC0 || kind == 0xD0) ? 0 : in.byte();
            // A note-on with velocity 0 counts as a note-off, as MIDI allows.
            if (kind == 0x90 && second > 0)
                ons.push_back(tick);
            else if (kind == 0x80 || kind == 0x90)
                offs.push_back(tick);
        }
        // A track must end exactly where its length says. Overrunning it, or stopping short after
        // a failed read, refuses the file.
        if (!in.ok() || in.position() != end)
            return std::nullopt;
    }
    if (ons.empty() || offs.empty())
        return std::nullopt;

    // This sums, for each tempo segment before the tick, its ticks times microseconds per beat,
    // divided by the division. For example, the arpeggio's last note-off at tick 1920 gives 1920 ×
    // 500000 / 480 / 1e6 = 2.0 s.
    const auto seconds = [&](long tick) {
        double total = 0;
        long from = 0;
        double usPerBeat = 500000.0;
        for (const auto& [at, value] : tempo) {
            if (at >= tick)
                break;
            total += (at - from) * usPerBeat / division / 1e6;
            from = at;
            usPerBeat = value;
        }
        return total + (tick - from) * usPerBeat / division / 1e6;
    };
    // The span runs from the earliest note-on to the latest note-off, over all tracks. The note
    // count is the number of note-ons.
    return NoteSpan{seconds(*std::min_element(ons.begin(), ons.end())),
                    seconds(*std::max_element(offs.begin(), offs.end())),
                    static_cast<int>(ons.size())};
}

}  // namespace kite::test
