#pragma once
// The player's volumes for the music and the sound effects. They scale what
// the back ends play and never change which commands the game sends.

namespace kite {

struct SoundLevels {
    int music = 100;    // percent
    int effects = 100;  // percent
    bool muted = false;
};

// The factor (0 to 1) that a volume in percent multiplies the sound by. The
// percent follows the ear, not the amplitude: half-way sounds half as loud.
double loudnessFactor(int percent, bool muted);

}  // namespace kite
