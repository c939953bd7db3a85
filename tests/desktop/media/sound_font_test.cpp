// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/fluid_midi.hpp"

#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh scratch folder with two links to the same installed soundfont under
// different names, a file that ends in .sf2 but holds no soundfont, and a path that is never
// created.
class SoundFontLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::optional<fs::path> installed = FluidMidi::findSoundFont();
        // An assertion that fails in SetUp ends the test before its body runs, so the cases below
        // never meet an empty optional.
        ASSERT_TRUE(installed) << "install timgm6mb-soundfont or fluid-soundfont-gm";
        // Two distinct names for real soundfonts, so that the test tells
        // which one was taken.
        chosen = folder.path() / "chosen.sf2";
        debian = folder.path() / "debian.sf2";
        // Both links resolve to the same file, so only the returned path tells which one was
        // taken.
        fs::create_symlink(fs::canonical(*installed), chosen);
        fs::create_symlink(fs::canonical(*installed), debian);
        notAFont = folder.write("notes.sf2", "RIFF but not a soundfont");
    }

    test::ScratchFolder folder{"soundfont"};
    fs::path chosen;
    fs::path debian;
    fs::path notAFont;
    fs::path missing = folder.path() / "missing.sf2";
};

TEST_F(SoundFontLookup, ThePlayersChoiceFirstThenTheFirstRealCandidate)
{
    struct Case {
        const char* what;
        fs::path choice;
        std::vector<fs::path> candidates;
        std::optional<fs::path> found;
    };
    // The cases expect the player's choice first, then the candidates in order, with missing or
    // unreadable files skipped. For example, {missing, notAFont, debian} gives debian, and nullopt
    // comes back only when nothing at all is usable.
    const std::vector<Case> cases = {
        {"chosen font", chosen, {debian}, chosen},
        {"no choice", {}, {debian}, debian},
        {"chosen file missing", missing, {debian}, debian},
        {"chosen file not a soundfont", notAFont, {debian}, debian},
        {"missing and broken candidates skipped", {}, {missing, notAFont, debian}, debian},
        {"nothing usable", missing, {missing, notAFont}, std::nullopt},
        {"no candidates at all", {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The label names the failing case, since every case runs inside one test.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FluidMidi::findSoundFont(c.choice, c.candidates), c.found);
    }
}

TEST(SoundFontList, StartsWithDebiansDefaultAlternative)
{
    const auto fonts = FluidMidi::debianSoundFonts();
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.front(), fs::path("/usr/share/sounds/sf2/default-GM.sf2"));
}

}  // namespace
}  // namespace kite
