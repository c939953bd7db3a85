// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard MIDI files for the tests: a writer for small pieces made on the
// spot, and a reader that tells when the notes of any file sound, following
// its tempo changes, to compare with what the synthesizer renders.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kite::test {

struct Note {
    int pitch = 60;
    double startBeat = 0;
    double beats = 1;
    int velocity = 100;
};

// A format 0 file at the given tempo with one instrument on channel 1.
std::string makeMidiFile(const std::vector<Note>& notes, double bpm, int program = 0);

struct NoteSpan {
    double firstNoteOn = 0;  // seconds
    double lastNoteOff = 0;  // seconds
    int notes = 0;
};

// Nothing for a file that is not a well-formed format 0 or 1 file with
// ticks per quarter note.
std::optional<NoteSpan> measureNotes(std::span<const char> file);

}  // namespace kite::test
