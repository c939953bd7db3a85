// SPDX-License-Identifier: GPL-3.0-or-later
// The player's volumes reach the synthesizer and the sound effects, on
// devices already open and on those opened later, and mute silences both.

#include "desktop/media/audio_back_end.hpp"
#include "desktop/media/fluid_midi.hpp"
#include "desktop/media/sound_levels.hpp"
#include "tests/desktop/media/midi_file.hpp"
#include "tests/desktop/media/wave_maker.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace kite {
namespace {

TEST(LoudnessFactor, FollowsThePercentAndMute)
{
    EXPECT_DOUBLE_EQ(loudnessFactor(100, false), 1.0);
    EXPECT_DOUBLE_EQ(loudnessFactor(0, false), 0.0);
    EXPECT_DOUBLE_EQ(loudnessFactor(250, false), 1.0);
    EXPECT_DOUBLE_EQ(loudnessFactor(-5, false), 0.0);
    for (int percent : {0, 1, 50, 100})
        EXPECT_DOUBLE_EQ(loudnessFactor(percent, true), 0.0) << percent;
    // Each step up is louder, and the middle of the scale is well under half
    // the amplitude, as the ear hears it.
    double previous = 0;
    for (int percent = 5; percent <= 100; percent += 5) {
        EXPECT_GT(loudnessFactor(percent, false), previous) << percent;
        previous = loudnessFactor(percent, false);
    }
    EXPECT_LT(loudnessFactor(50, false), 0.5);
    EXPECT_GT(loudnessFactor(50, false), 0.05);
}

// A back end that believes the machine has speakers, so that its sound
// effects are made even where the tests run without a sound card.
class WithSpeakers : public AudioBackEnd {
public:
    using AudioBackEnd::AudioBackEnd;

protected:
    bool hasWaveOutput() const override { return true; }
};

class SoundLevelsTest : public ::testing::Test {
protected:
    SoundLevelsTest()
    {
        folder.write("ao.wav", test::makeWave({}));
        folder.write("media.mid", test::makeMidiFile({{60, 0, 1}}, 120));
    }

    MciDevice device(int id, const char* file, MediaKind kind)
    {
        MciDevice d;
        d.id = id;
        d.name = d.element = file;
        d.file = folder.path() / file;
        d.kind = kind;
        return d;
    }

    test::ScratchFolder folder{"levels"};
    WithSpeakers backEnd;
};

TEST_F(SoundLevelsTest, VolumesReachDevicesOpenedBeforeAndAfter)
{
    const MciDevice effect = device(1, "ao.wav", MediaKind::Wave);
    const MciDevice music = device(2, "media.mid", MediaKind::Midi);
    ASSERT_FALSE(backEnd.load(effect));
    ASSERT_TRUE(backEnd.effectVolume(1));
    EXPECT_NEAR(*backEnd.effectVolume(1), 1.0, 1e-6);

    backEnd.setLevels({.music = 40, .effects = 70, .muted = false});
    EXPECT_NEAR(*backEnd.effectVolume(1), loudnessFactor(70, false), 1e-6);
    EXPECT_FALSE(backEnd.musicVolume());  // no synthesizer before the music opens

    ASSERT_FALSE(backEnd.load(music));
    ASSERT_TRUE(backEnd.musicVolume());
    EXPECT_NEAR(*backEnd.musicVolume(), loudnessFactor(40, false), 1e-6);

    const MciDevice later = device(3, "ao.wav", MediaKind::Wave);
    ASSERT_FALSE(backEnd.load(later));
    EXPECT_NEAR(*backEnd.effectVolume(3), loudnessFactor(70, false), 1e-6);

    backEnd.setLevels({.music = 90, .effects = 10, .muted = false});
    EXPECT_NEAR(*backEnd.musicVolume(), loudnessFactor(90, false), 1e-6);
    EXPECT_NEAR(*backEnd.effectVolume(1), loudnessFactor(10, false), 1e-6);
    EXPECT_NEAR(*backEnd.effectVolume(3), loudnessFactor(10, false), 1e-6);
}

TEST_F(SoundLevelsTest, MuteSilencesEverythingAndUnmuteRestoresTheVolumes)
{
    backEnd.setLevels({.music = 60, .effects = 80, .muted = true});
    ASSERT_FALSE(backEnd.load(device(1, "ao.wav", MediaKind::Wave)));
    ASSERT_FALSE(backEnd.load(device(2, "media.mid", MediaKind::Midi)));
    EXPECT_EQ(*backEnd.effectVolume(1), 0.0);
    EXPECT_EQ(*backEnd.musicVolume(), 0.0);

    backEnd.setLevels({.music = 60, .effects = 80, .muted = false});
    EXPECT_NEAR(*backEnd.effectVolume(1), loudnessFactor(80, false), 1e-6);
    EXPECT_NEAR(*backEnd.musicVolume(), loudnessFactor(60, false), 1e-6);
}

TEST_F(SoundLevelsTest, TellsTheSoundfontInUseOnceTheMusicHasOpened)
{
    const std::optional<std::filesystem::path> debian = FluidMidi::findSoundFont();
    ASSERT_TRUE(debian) << "install timgm6mb-soundfont or fluid-soundfont-gm";
    const std::filesystem::path mine = folder.path() / "mine.sf2";
    std::filesystem::create_symlink(*debian, mine);

    WithSpeakers chosen(mine);
    EXPECT_FALSE(chosen.soundFontInUse());  // nothing is loaded before the music opens
    ASSERT_FALSE(chosen.load(device(1, "media.mid", MediaKind::Midi)));
    EXPECT_EQ(chosen.soundFontInUse(), mine);

    folder.write("words.sf2", "not a soundfont");
    WithSpeakers mistaken(folder.path() / "words.sf2");
    ASSERT_FALSE(mistaken.load(device(1, "media.mid", MediaKind::Midi)));
    EXPECT_EQ(mistaken.soundFontInUse(), debian);
}

}  // namespace
}  // namespace kite
