// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of the player's settings: defaults, every value brought into
// its range wherever it comes from, this run's layer that is never kept, and
// one change signal for each change.

#include "play/player_settings.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kite {
namespace {

// Hands out exactly what it was given, however wrong, and keeps every save.
class RawStore : public SettingsStore {
public:
    // Keeps the given settings untouched and hands a copy back on every load, so any value inside
    // or outside its range reaches PlayerSettings exactly as written.
    explicit RawStore(Settings given = {}) : given_(std::move(given)) {}
    Settings load() override { return given_; }
    // Always reports success and records each write, so the count of saved entries tells a change
    // that was kept apart from one that was skipped.
    bool save(const Settings& settings) override
    {
        saved.push_back(settings);
        return true;
    }
    std::vector<Settings> saved;

private:
    Settings given_;
};

// Each change with the values before and after it.
struct Heard {
    Settings before;
    Settings now;
};

class PlayerSettingsTest : public ::testing::Test {
protected:
    // Derived fixtures pass in what the store should hold; PlayerSettings then loads it while the
    // fixture is being built.
    explicit PlayerSettingsTest(Settings given = {}) : store(std::move(given)) {}

    RawStore store;
    PlayerSettings settings{store};
    std::vector<Heard> heard;
    // Members start in declaration order, so the store exists before settings takes it and heard
    // exists before the listener can push to it; they end in reverse order, so this handle ends
    // the connection before heard and settings go.
    Signal<const Settings&, const Settings&>::Connection listening =
        settings.changed.connect([this](const Settings& before, const Settings& now) {
            heard.push_back({before, now});
        });
};

TEST_F(PlayerSettingsTest, ANewPlayerStartsFromTheDefaults)
{
    // The store holds a default Settings, so these values are that default after the range rules,
    // and a scale of 0 stays 0.
    const Settings& s = settings.current();
    EXPECT_EQ(s.scalePercent, 0);  // follow the screen
    EXPECT_FALSE(s.fullscreen);
    EXPECT_EQ(s.musicVolume, 100);
    EXPECT_EQ(s.effectsVolume, 100);
    EXPECT_FALSE(s.muted);
    EXPECT_EQ(s.autoSpeed, 100);
    EXPECT_FALSE(s.readAloud);
    EXPECT_EQ(s.soundfont, "");
    EXPECT_TRUE(s.drives.empty());
    EXPECT_TRUE(store.saved.empty());  // reading writes nothing
}

// Each case runs twice, once through loading and once through edit, and both paths must give the
// same value.
TEST(PlayerSettingsRanges, EveryValueComesIntoItsRangeFromTheStoreAndFromAChange)
{
    struct Case {
        const char* name;
        std::function<void(Settings&)> set;
        std::function<int(const Settings&)> get;
        int expected;
    };
    const auto scale = [](const Settings& s) { return s.scalePercent; };
    const auto music = [](const Settings& s) { return s.musicVolume; };
    const auto effects = [](const Settings& s) { return s.effectsVolume; };
    const auto pace = [](const Settings& s) { return s.autoSpeed; };
    // The cases show scale steps of 100, 125, 150 and 200 up to 400. For example, 130 is 5 from
    // 125 and 20 from 150, so it becomes 125; 175 is 25 from both 150 and 200, and the tie goes to
    // 150.
    const Case cases[] = {
        {"music above", [](Settings& s) { s.musicVolume = 150; }, music, 100},
        {"music below", [](Settings& s) { s.musicVolume = -3; }, music, 0},
        {"effects at the edge", [](Settings& s) { s.effectsVolume = 0; }, effects, 0},
        {"effects lowest int", [](Settings& s) { s.effectsVolume = INT_MIN; }, effects, 0},
        {"auto too slow", [](Settings& s) { s.autoSpeed = 5; }, pace, 25},
        {"auto too fast", [](Settings& s) { s.autoSpeed = 1000; }, pace, 400},
        {"scale under the first step", [](Settings& s) { s.scalePercent = 50; }, scale, 100},
        {"scale between two steps", [](Settings& s) { s.scalePercent = 130; }, scale, 125},
        {"scale a tie goes down", [](Settings& s) { s.scalePercent = 175; }, scale, 150},
        {"scale above the last step", [](Settings& s) { s.scalePercent = 999; }, scale, 400},
        {"scale below zero", [](Settings& s) { s.scalePercent = -40; }, scale, 0},
        {"scale not chosen", [](Settings& s) { s.scalePercent = 0; }, scale, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings given;
        c.set(given);
        RawStore fromStore(given);
        EXPECT_EQ(c.get(PlayerSettings(fromStore).current()), c.expected);

        RawStore empty;
        // A fresh store for each case, so every edit starts from the defaults and no earlier
        // case's values leak in.
        PlayerSettings changed(empty);
        changed.edit(c.set);
        EXPECT_EQ(c.get(changed.current()), c.expected);
        // Nothing is saved when the value in range equals the default. For example, music 150
        // becomes 100, the default, so no change is made; effects 0 differs from 100 and is saved.
        if (!empty.saved.empty()) {
            EXPECT_EQ(c.get(empty.saved.back()), c.expected);  // kept in range too
        }
    }
}

TEST(PlayerSettingsRanges, OnlyNamedDrivesEToIAreKept)
{
    Settings given;
    given.drives = {{'D', "/media/d"}, {'E', "/media/e"}, {'G', ""}, {'I', "/i.iso"}, {'J', "/j"}};
    RawStore store(given);
    const DrivePlaces expected = {{'E', "/media/e"}, {'I', "/i.iso"}};
    EXPECT_EQ(PlayerSettings(store).current().drives, expected);
}

TEST_F(PlayerSettingsTest, EachChangeIsKeptAndHeardOnceAndANonChangeNotAtAll)
{
    settings.edit([](Settings& s) {
        s.musicVolume = 40;
        s.muted = true;
    });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].before.musicVolume, 100);
    EXPECT_EQ(heard[0].now.musicVolume, 40);
    EXPECT_TRUE(heard[0].now.muted);
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_TRUE(store.saved[0] == settings.current());

    // The same values again, or values that come into range as they are.
    settings.edit([](Settings& s) { s.musicVolume = 40; });
    settings.edit([](Settings& s) { s.autoSpeed = 100; });
    settings.change(settings.current());
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(store.saved.size(), 1u);

    // A listener gone hears nothing more.
    listening.disconnect();
    // Saving does not depend on listeners: the change is still written even though no one hears
    // it.
    settings.edit([](Settings& s) { s.muted = false; });
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(store.saved.size(), 2u);
}

class ThisRunTest : public PlayerSettingsTest {
protected:
    // The stored scale of 250 differs from every value this run sets, so the run's layer and the
    // player's own choice can be told apart.
    ThisRunTest() : PlayerSettingsTest(chosen()) {}
    static Settings chosen()
    {
        Settings s;
        s.scalePercent = 250;
        return s;
    }
};

TEST_F(ThisRunTest, TheCommandLinesScaleAndFullscreenAreShownButNeverKept)
{
    // Each setter signals once, which makes two signals in all, and neither writes to the store.
    settings.setScaleForThisRun(130);
    settings.setFullscreenForThisRun(true);
    EXPECT_EQ(settings.current().scalePercent, 125);  // the nearest step
    EXPECT_TRUE(settings.current().fullscreen);
    EXPECT_EQ(settings.chosen().scalePercent, 250);
    EXPECT_FALSE(settings.chosen().fullscreen);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(store.saved.empty());

    // Another change keeps the player's own scale and windowed choice.
    settings.edit([](Settings& s) { s.effectsVolume = 10; });
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].scalePercent, 250);
    EXPECT_FALSE(store.saved[0].fullscreen);
    EXPECT_EQ(settings.current().scalePercent, 125);
    EXPECT_TRUE(settings.current().fullscreen);
}

TEST_F(ThisRunTest, APlayersOwnChangeOfThisRunsValueIsTheirChoiceFromThenOn)
{
    settings.setScaleForThisRun(150);
    settings.setFullscreenForThisRun(true);
    // Editing the scale replaces this run's scale with the player's 200, but fullscreen is still
    // this run's, so the saved value stays windowed.
    settings.edit([](Settings& s) { s.scalePercent = 200; });
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].scalePercent, 200);
    EXPECT_FALSE(store.saved[0].fullscreen);  // still this run's
    EXPECT_TRUE(settings.current().fullscreen);

    // Windowed, as the file already says: nothing to keep, but shown.
    settings.edit([](Settings& s) { s.fullscreen = false; });
    EXPECT_FALSE(settings.current().fullscreen);
    EXPECT_EQ(store.saved.size(), 1u);
    settings.edit([](Settings& s) { s.fullscreen = true; });
    ASSERT_EQ(store.saved.size(), 2u);
    EXPECT_TRUE(store.saved[1].fullscreen);
    EXPECT_EQ(store.saved[1].scalePercent, 200);
}

TEST_F(ThisRunTest, ThisRunsValueEqualToTheChosenOneChangesNothing)
{
    // Both values equal what the store already holds, so neither counts as a change.
    settings.setScaleForThisRun(250);
    settings.setFullscreenForThisRun(false);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(store.saved.empty());
}

TEST(SignalTest, ConnectionsEndWithTheirHandleEvenDuringAnEventAndMayOutliveTheSignal)
{
    std::vector<std::string> calls;
    auto signal = std::make_unique<Signal<int>>();
    Signal<int>::Connection second;
    Signal<int>::Connection first = signal->connect([&](int n) {
        calls.push_back("first " + std::to_string(n));
        // Disconnecting during notify takes effect at once, so the second handler is skipped for
        // this same event.
        second.disconnect();  // skipped from this very event on
    });
    second = signal->connect([&](int n) { calls.push_back("second " + std::to_string(n)); });
    Signal<int>::Connection third;
    {
        Signal<int>::Connection gone =
            signal->connect([&](int n) { calls.push_back("gone " + std::to_string(n)); });
        // The moved-from handle leaves the scope here, and the connection lives on in third.
        third = std::move(gone);  // the moved-from handle ends nothing
    }
    signal->notify(1);
    const std::vector<std::string> expected = {"first 1", "gone 1"};
    EXPECT_EQ(calls, expected);

    // Assigning an empty handle ends the connection the old one held.
    first = Signal<int>::Connection();  // replaced: disconnected
    signal->notify(2);
    EXPECT_EQ(calls.back(), "gone 2");
    EXPECT_EQ(calls.size(), 3u);
    signal.reset();
    // The signal is gone by now; disconnecting only has to leave the handle empty without touching
    // the destroyed signal.
    third.disconnect();  // after the signal: harmless
}

}  // namespace
}  // namespace kite
