#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compose the background theme and write it to assets/audio/media.mid.

The whole score is text in this file, so a change to the music is a
reviewable diff.  Notation:

  melody  "A4:1.5 G4:0.5 r:1 | ..."  pitch (C4 = middle C) or r for a rest,
                                    then its length in quarter-note beats;
                                    "|" marks a bar line and every bar must
                                    add up to four beats.
  chords  "F | Am | Bb C | F"       one or more chord names per bar; several
                                    chords share their bar equally.

Form (4/4, about two minutes):
  Intro   4 bars  F major, piano alone, strings and bass join
  A      16 bars  F major, flute tune, piano arpeggios
  B       8 bars  D minor, clarinet tune, nylon guitar, light percussion;
                  its last bar (D7) pivots to G major
  A'     16 bars  G major, flute tune varied, clarinet counter-line,
                  percussion returns for the climax phrase
  Coda    4 bars  G major, the opening motif echoed softly, slowing down
                  to a long tonic chord

Standard library only; the output is byte-for-byte the same on every run.
"""

import math
import struct
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent.parent / "assets" / "audio" / "media.mid"

PPQ = 480
BEATS_PER_BAR = 4
TEMPO_BPM = 98

# ---------------------------------------------------------------- the score

INTRO_CHORDS = "Fmaj7 | Bb | Gm7 | C7"

A_CHORDS = """
F  | Am | Bb    | C  | F | Am | Bb C | F |
Bb | Am | Gm7   | C7 | F | Dm | Gm7 C | F
"""
A_MELODY = """
A4:1.5 G4:0.5 A4:1 C5:1 | E5:1.5 D5:0.5 C5:2      | D5:1.5 C5:0.5 Bb4:1 D5:1            | C5:1.5 D5:0.5 E5:2 |
A4:1.5 G4:0.5 A4:1 C5:1 | E5:1.5 F5:0.5 E5:1 C5:1 | D5:1 F5:1 E5:1 D5:0.5 E5:0.5        | F5:3 r:1           |
F5:1.5 E5:0.5 D5:1 F5:1 | E5:1.5 D5:0.5 C5:1 E5:1 | D5:1.5 C5:0.5 Bb4:1 A4:0.5 Bb4:0.5  | C5:1 E5:1 G5:2     |
A5:1.5 G5:0.5 F5:1 C5:1 | D5:1.5 E5:0.5 F5:1 A5:1 | F5:1 D5:0.5 Bb4:0.5 C5:1 E5:1       | F5:4
"""

B_CHORDS = "Dm | Bb | C | Fmaj7 | Dm | Bb | Am7 | D7"
B_MELODY = """
D5:1 F5:1 A5:1.5 G5:0.5   | F5:2 D5:1 Bb4:1        | C5:1 E5:1 G5:1.5 F5:0.5 | E5:1 F5:1 C5:2 |
D5:1 F5:1 A5:1 D6:1       | D6:1.5 C6:0.5 Bb5:1 F5:1 | E5:1.5 G5:0.5 A5:1 C6:1 | A5:2 F#5:1 D5:1
"""

# A' is A a whole tone higher; bar 5 is decorated and bars 12 and 14 climb
# higher, so the last phrase peaks above anything heard before.
A2_CHORDS = """
G | Bm | C   | D  | G | Bm | C D   | G |
C | Bm | Am7 | D7 | G | Em | Am7 D | G
"""
A2_MELODY = """
B4:1.5 A4:0.5 B4:1 D5:1           | F#5:1.5 E5:0.5 D5:2       | E5:1.5 D5:0.5 C5:1 E5:1            | D5:1.5 E5:0.5 F#5:2 |
B4:1.5 A4:0.5 B4:0.5 C5:0.5 D5:1  | F#5:1.5 G5:0.5 F#5:1 D5:1 | E5:1 G5:1 F#5:1 E5:0.5 F#5:0.5    | G5:3 r:1            |
G5:1.5 F#5:0.5 E5:1 G5:1          | F#5:1.5 E5:0.5 D5:1 F#5:1 | E5:1.5 D5:0.5 C5:1 B4:0.5 C5:0.5  | D5:1 F#5:1 A5:1 C6:1 |
B5:1.5 A5:0.5 G5:1 D5:1           | E5:1 G5:1 B5:1.5 A5:0.5   | G5:1 E5:0.5 C5:0.5 D5:1 F#5:1     | G5:4
"""
# A quiet clarinet line of chord tones under the tune, moving where it holds or rests.
A2_COUNTER = """
B3:4      | D4:4      | E4:2 G4:2 | F#4:2 A4:2 |
G4:2 D4:2 | F#4:4     | E4:2 F#4:2 | G4:2 B4:1 A4:1 |
E4:4      | D4:2 F#4:2 | C4:2 E4:2 | F#4:2 C5:1 A4:1 |
B4:4      | G4:2 B4:2 | A4:2 F#4:2 | G4:4
"""

CODA_CHORDS = "Em7 | C | Am7 D7 | G"
CODA_MELODY = "B4:1.5 A4:0.5 B4:1 D5:1 | E5:1.5 D5:0.5 C5:2 | E5:1.5 D5:0.5 C5:1 B4:0.5 A4:0.5 | G4:4"

# Bar where each section starts.
INTRO, A, B, A2, CODA, END = 0, 4, 20, 28, 44, 48

# ------------------------------------------------------------- instruments

# name: (channel, GM program, volume, pan, reverb, chorus)
INSTRUMENTS = {
    "flute":    (0, 73, 112, 60, 60, 10),
    "clarinet": (1, 71, 104, 76, 60, 10),
    "piano":    (2, 0, 108, 46, 50, 0),
    "guitar":   (3, 24, 104, 88, 50, 10),
    "bass":     (4, 32, 112, 64, 30, 0),
    "strings":  (5, 49, 96, 80, 80, 30),
    "drums":    (9, 0, 92, 70, 40, 0),
}

# Extra beats the final chord is held, fading out, so the piece ends at rest.
FERMATA = 3
TAIL_BEATS = 1.5

# General MIDI percussion keys used.
KICK, SIDE_STICK, SHAKER, RIDE, TRIANGLE = 36, 37, 82, 51, 81

# ------------------------------------------------------------ the notation

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {  # intervals above the root: third, fifth, optional seventh
    "": (4, 7), "m": (3, 7), "7": (4, 7, 10), "m7": (3, 7, 10),
    "maj7": (4, 7, 11), "sus4": (5, 7),
}


def pitch_class(name):
    pc = STEPS[name[0]]
    for accidental in name[1:]:
        pc += {"#": 1, "b": -1}[accidental]
    return pc % 12


def note_number(name):
    """'Bb4' -> 70; middle C is C4 = 60."""
    letters = name.rstrip("0123456789")
    return 12 * (int(name[len(letters):]) + 1) + STEPS[letters[0]] + \
        sum({"#": 1, "b": -1}[a] for a in letters[1:])


def bars_of(text):
    return [bar.split() for bar in text.replace("\n", " ").split("|")]


def parse_melody(text):
    """Return [(beat, pitch or None, length)], checking every bar is full."""
    notes, beat = [], 0.0
    for number, bar in enumerate(bars_of(text), 1):
        start = beat
        for token in bar:
            name, length = token.split(":")
            notes.append((beat, None if name == "r" else note_number(name), float(length)))
            beat += float(length)
        if beat - start != BEATS_PER_BAR:
            raise ValueError(f"bar {number} ({' '.join(bar)}) holds {beat - start} beats")
    return notes


class Chord:
    def __init__(self, name, beat, length):
        root = name[:2] if len(name) > 1 and name[1] in "#b" else name[:1]
        self.name, self.beat, self.length = name, beat, length
        self.root = pitch_class(root)
        self.intervals = QUALITIES[name[len(root):]]

    @property
    def third(self):
        return self.intervals[0]

    @property
    def fifth(self):
        return self.intervals[1]

    @property
    def seventh(self):
        return self.intervals[2] if len(self.intervals) > 2 else None

    def pitch_classes(self):
        return [self.root] + [(self.root + i) % 12 for i in self.intervals]

    def root_in(self, low):
        """The root's note number in the octave starting at `low`."""
        return low + (self.root - low) % 12


def parse_chords(text):
    chords = []
    for number, bar in enumerate(bars_of(text)):
        for i, name in enumerate(bar):
            length = BEATS_PER_BAR / len(bar)
            chords.append(Chord(name, number * BEATS_PER_BAR + i * length, length))
    return chords


# ------------------------------------------------------------- performance

class Song:
    """Notes and controller moves per instrument, in beats from the start."""

    def __init__(self):
        self.notes = {name: [] for name in INSTRUMENTS}
        self.controls = {name: [] for name in INSTRUMENTS}
        self.tempos = []      # (beat, bpm)
        self.meta = []        # (beat, meta type, payload bytes)

    def note(self, instrument, beat, pitch, length, velocity):
        velocity = max(1, min(127, int(round(velocity))))
        self.notes[instrument].append((beat, pitch, length, velocity))

    def control(self, instrument, beat, number, value):
        self.controls[instrument].append((beat, number, max(0, min(127, int(round(value))))))

    def ramp(self, instrument, number, start, end, first, last, step=0.25):
        """A smooth controller change from `first` to `last` over beats start..end."""
        count = max(1, int(round((end - start) / step)))
        for i in range(count + 1):
            shape = 0.5 - 0.5 * math.cos(math.pi * i / count)
            self.control(instrument, start + (end - start) * i / count,
                         number, first + (last - first) * shape)


def accent(beat):
    """Metric weight: strong downbeat, medium third beat, light offbeats."""
    in_bar = beat % BEATS_PER_BAR
    if in_bar != int(in_bar):
        return -5
    return (8, 0, 4, 1)[int(in_bar)]


def phrase_arch(beat, phrase_beats=16):
    """Swell towards the middle of each four-bar phrase and relax at its end."""
    return 6 * math.sin(math.pi * (beat % phrase_beats) / phrase_beats)


def play_melody(song, instrument, text, bar, base, legato=0.95, transpose=0):
    start = bar * BEATS_PER_BAR
    for beat, pitch, length in parse_melody(text):
        if pitch is None:
            continue
        pitch += transpose
        # Higher notes sing out a little more, as a player would push them.
        velocity = base + accent(beat) + phrase_arch(beat) + 0.6 * (pitch - 72)
        song.note(instrument, start + beat, pitch, length * legato, velocity)


def tone(chord, label, root):
    """Chord tone named by its distance above `root` (the chord's lowest note)."""
    return root + {
        "R": 0,
        "5": chord.fifth,
        "8": 12,
        "10": 12 + chord.third,
        "12": 12 + chord.fifth,
        "7": chord.seventh if chord.seventh else 12,
    }[label]


def arpeggio(song, instrument, text, bar, pattern, low, base, step=0.5):
    """Broken chords; each note rings on to the next chord like a held pedal."""
    start = bar * BEATS_PER_BAR
    labels = pattern.split()
    for chord in parse_chords(text):
        root = chord.root_in(low)
        count = int(chord.length / step)
        pitches = [tone(chord, labels[i % len(labels)], root) for i in range(count)]
        for i, pitch in enumerate(pitches):
            # Ring until the chord changes or the same key is struck again.
            again = [j for j in range(i + 1, count) if pitches[j] == pitch]
            length = ((again[0] if again else count) - i) * step
            beat = chord.beat + i * step
            velocity = base + accent(beat) + phrase_arch(beat) + (4 if i == 0 else 0)
            song.note(instrument, start + beat, pitch, length, velocity)


def bass_line(song, text, bar, pattern, base, low=40):
    """`pattern` is a bar's worth, e.g. 'R:2 5:2'; a chord that lasts half a
    bar plays only the pattern's first half."""
    start = bar * BEATS_PER_BAR
    steps = [(label, float(length)) for label, length in
             (token.split(":") for token in pattern.split())]
    for chord in parse_chords(text):
        root = chord.root_in(low)
        beat, end = chord.beat, chord.beat + chord.length
        for label, length in steps:
            if beat >= end:
                break
            length = min(length, end - beat)
            velocity = base + accent(beat) + (0 if label == "R" else -6)
            song.note("bass", start + beat, tone(chord, label, root), length * 0.92, velocity)
            beat += length


def close_voicing(chord, previous, low=50, high=72):
    """Four chord notes in close position near the previous voicing, so the
    pad moves smoothly; a triad doubles its lowest note an octave up."""
    classes = chord.pitch_classes()
    candidates = []
    for bottom in range(low, low + 12):
        if bottom % 12 not in classes:
            continue
        notes = sorted(bottom + (pc - bottom) % 12 for pc in classes)
        if len(notes) == 3:
            notes.append(bottom + 12)
        if notes[-1] <= high:
            candidates.append(notes)
    if not previous:
        return candidates[len(candidates) // 2]
    return min(candidates, key=lambda v: (sum(abs(a - b) for a, b in zip(v, previous)), v))


def pad(song, instrument, text, bar, base, doubled=False, previous=None):
    start = bar * BEATS_PER_BAR
    for chord in parse_chords(text):
        previous = close_voicing(chord, previous)
        # The octave below thickens the strings, unless it would crowd the bass.
        notes = previous + ([previous[0] - 12] if doubled and previous[0] - 12 >= 43 else [])
        for pitch in notes:
            song.note(instrument, start + chord.beat, pitch, chord.length,
                      base + (3 if chord.beat % 8 == 0 else 0))
    return previous


def strum(song, instrument, text, bar, beats, base, low=55):
    """Short offbeat chords, the strings sounded a hair apart like a real strum."""
    start = bar * BEATS_PER_BAR
    for chord in parse_chords(text):
        voicing = close_voicing(chord, None, low, low + 19)
        bar_top = chord.beat - chord.beat % BEATS_PER_BAR
        for beat in (bar_top + hit for hit in beats):
            if not chord.beat <= beat < chord.beat + chord.length:
                continue
            for i, pitch in enumerate(voicing):
                song.note(instrument, start + beat + 0.03 * i, pitch, 0.45, base - 2 * i)


def groove(song, first_bar, bars, base, fill=False, with_backbeat=True):
    """Soft shaker eighths, kick on one and three, side stick on two and four."""
    for n in range(bars):
        top = (first_bar + n) * BEATS_PER_BAR
        for i in range(8):
            song.note("drums", top + i * 0.5, SHAKER, 0.25, base - 6 + (6 if i % 2 else 0))
        song.note("drums", top, KICK, 0.5, base + 6)
        song.note("drums", top + 2, KICK, 0.5, base - 6)
        if with_backbeat:
            # In the last bar the fill takes over the fourth beat.
            for beat in ((1,) if fill and n == bars - 1 else (1, 3)):
                song.note("drums", top + beat, SIDE_STICK, 0.25, base)
    if fill:
        last = (first_bar + bars - 1) * BEATS_PER_BAR
        for i, beat in enumerate((3.0, 3.25, 3.5, 3.75)):
            song.note("drums", last + beat, SIDE_STICK, 0.25, base - 8 + 5 * i)


# ---------------------------------------------------------------- arranging

PIANO_ARP = "R 5 8 10 7 10 8 5"
GUITAR_ARP = "R 8 10 5 12 10 8 5"


def compose():
    song = Song()

    def beats(bar):
        return bar * BEATS_PER_BAR

    song.tempos = [(0, TEMPO_BPM), (beats(B + 7) + 2, 90), (beats(A2), TEMPO_BPM),
                   (beats(CODA + 2), 90), (beats(CODA + 3), 80), (beats(CODA + 3) + 2, 70)]
    song.meta += [(0, 0x59, bytes([0xFF, 0]))]            # one flat, major: F
    song.meta += [(beats(A2), 0x59, bytes([1, 0]))]       # one sharp, major: G
    for bar, name in ((INTRO, "Intro"), (A, "A"), (B, "B"), (A2, "A2"), (CODA, "Coda")):
        song.meta.append((beats(bar), 0x06, name.encode("ascii")))

    # Intro: piano alone for two bars, strings and bass fade in under it.
    arpeggio(song, "piano", INTRO_CHORDS, INTRO, PIANO_ARP, 45, 66)
    song.ramp("strings", 11, beats(INTRO + 2), beats(A), 40, 100)
    pad(song, "strings", "Gm7 | C7", INTRO + 2, 60)
    bass_line(song, "Gm7 | C7", INTRO + 2, "R:4", 60)

    # A: the tune on flute.
    play_melody(song, "flute", A_MELODY, A, 84)
    arpeggio(song, "piano", A_CHORDS, A, PIANO_ARP, 45, 62)
    voicing = pad(song, "strings", A_CHORDS, A, 56)
    bass_line(song, A_CHORDS, A, "R:2 5:2", 70)

    # B: darker colour and a gentle groove; the piano rests.
    play_melody(song, "clarinet", B_MELODY, B, 86)
    arpeggio(song, "guitar", B_CHORDS, B, GUITAR_ARP, 40, 68)
    pad(song, "strings", B_CHORDS, B, 60, previous=voicing)
    bass_line(song, B_CHORDS, B, "R:1.5 R:0.5 5:1 8:1", 74)
    groove(song, B, 8, 54, fill=True)

    # A': a tone higher, counter-line, fuller strings, groove at the climax.
    song.note("drums", beats(A2), RIDE, 2, 52)
    play_melody(song, "flute", A2_MELODY, A2, 90)
    play_melody(song, "clarinet", A2_COUNTER, A2, 64)
    arpeggio(song, "piano", A2_CHORDS, A2, PIANO_ARP, 45, 66)
    voicing = pad(song, "strings", A2_CHORDS, A2, 62, doubled=True)
    bass_line(song, A2_CHORDS, A2, "R:1.5 R:0.5 5:2", 74)
    second_half = "\n".join(A2_CHORDS.strip().split("\n")[1:])
    strum(song, "guitar", second_half, A2 + 8, (1.5, 3.5), 54)
    groove(song, A2 + 8, 8, 48, with_backbeat=False)
    song.note("drums", beats(CODA), TRIANGLE, 2, 50)

    # Coda: the motif once more, quieter, then a rolled tonic chord.
    play_melody(song, "flute", CODA_MELODY, CODA, 70)
    arpeggio(song, "piano", "Em7 | C | Am7 D7", CODA, "R 5 8 10", 45, 56, step=1)
    for i, pitch in enumerate((43, 50, 55, 59, 62, 67, 71)):   # G major, low to high
        song.note("piano", beats(CODA + 3) + 0.12 * i, pitch, 4 - 0.12 * i, 60 - 2 * i)
    pad(song, "strings", CODA_CHORDS, CODA, 54, previous=voicing)
    bass_line(song, CODA_CHORDS, CODA, "R:4", 62)
    hold_last_chord(song, beats(END), FERMATA)
    return song


def hold_last_chord(song, end, extra):
    """Stretch every note still sounding at the last bar line and fade the
    sustaining instruments to almost nothing before they are released."""
    for name, notes in song.notes.items():
        notes[:] = [(beat, pitch, length + extra if abs(beat + length - end) < 0.5 else length,
                     velocity) for beat, pitch, length, velocity in notes]
    for name in ("flute", "strings", "bass"):
        song.ramp(name, 11, end - 2, end + extra, 100, 20)


# ------------------------------------------------------------ the MIDI file

def vlq(value):
    """MIDI variable-length quantity: 7 bits a byte, high bit set on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def ticks(beat):
    return int(round(beat * PPQ))


def chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def track(events, end_tick):
    """events: (tick, rank, bytes); rank orders events that share a tick
    (note-offs before controllers before note-ons)."""
    body, now = b"", 0
    for tick, _, data in sorted(events):
        body += vlq(tick - now) + data
        now = tick
    body += vlq(end_tick - now) + b"\xFF\x2F\x00"
    return chunk(b"MTrk", body)


def meta(kind, payload):
    return bytes([0xFF, kind]) + vlq(len(payload)) + payload


def last_beat(song):
    """Where the file ends: the last note-off plus a little silence for the reverb."""
    return max(beat + length for notes in song.notes.values()
               for beat, _, length, _ in notes) + TAIL_BEATS


def write_midi(song, path):
    end = ticks(last_beat(song))

    conductor = [(0, 0, meta(0x03, b"Spring Afternoon")),
                 (0, 0, meta(0x58, bytes([4, 2, 24, 8])))]          # 4/4
    for beat, bpm in song.tempos:
        conductor.append((ticks(beat), 1, meta(0x51, struct.pack(">I", round(60_000_000 / bpm))[1:])))
    for beat, kind, payload in song.meta:
        conductor.append((ticks(beat), 2, meta(kind, payload)))
    tracks = [track(conductor, end)]

    for name, (channel, program, volume, pan, reverb, chorus) in INSTRUMENTS.items():
        events = [(0, 0, meta(0x03, name.encode("ascii")))]
        setup = [(0xC0, program)] + [(0xB0, cc, value) for cc, value in
                                    ((7, volume), (10, pan), (91, reverb), (93, chorus), (11, 100))]
        for i, message in enumerate(setup):
            events.append((0, 1 + i, bytes([message[0] | channel, *message[1:]])))
        for beat, number, value in song.controls[name]:
            events.append((ticks(beat), 20, bytes([0xB0 | channel, number, value])))
        for beat, pitch, length, velocity in song.notes[name]:
            on, off = ticks(beat), ticks(beat + length)
            events.append((on, 30, bytes([0x90 | channel, pitch, velocity])))
            events.append((max(off, on + 1), 10, bytes([0x80 | channel, pitch, 0])))
        tracks.append(track(events, end))

    header = chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), PPQ))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(header + b"".join(tracks))


def duration_seconds(song):
    """Playing time up to the last note-off plus the tail, following the tempo map."""
    last = last_beat(song)
    seconds, changes = 0.0, sorted(song.tempos) + [(last, None)]
    for (beat, bpm), (next_beat, _) in zip(changes, changes[1:]):
        seconds += (min(next_beat, last) - beat) * 60 / bpm
    return seconds


if __name__ == "__main__":
    song = compose()
    write_midi(song, OUT)
    print(f"wrote {OUT.name}: {duration_seconds(song):.1f} s")
