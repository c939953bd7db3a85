// SPDX-License-Identifier: GPL-3.0-or-later
// The media module loaded on first use: nothing of the sound libraries is in
// the process before, everything set before the load reaches the module, the
// commands keep their order across the wait, and a missing or broken module
// leaves a silent game and one notice.

#include "desktop/lazy_media.hpp"
#include "tests/support/own_process.hpp"
#include "tests/support/scratch_folder.hpp"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace kite {
namespace {

using Lines = std::vector<std::string>;

using test::mapped;

// The stand-in module tells every call it receives as a message.
class LazyMediaCrossing : public ::testing::Test {
protected:
    // Every message the module reports, in the order it arrived.
    Lines reports;
    // Lets a test act while a report is being made, as code does when a box is open.
    std::function<void(const std::string&)> onReport;
    // Built with an audio folder, the reporter above, a sound font and the recording module's
    // path.
    LazyMedia media{"audio-folder",
                    [this](const std::string& message) {
                        reports.push_back(message);
                        if (onReport)
                            onReport(message);
                    },
                    "chosen.sf2", KITE_RECORDING_MODULE};
};

TEST_F(LazyMediaCrossing, WhatWasSetBeforeTheLoadArrivesFirstThenTheCommandsInOrder)
{
    // Levels are set twice before the load; only the later ones, 35 45 muted, are expected to
    // arrive.
    media.setSoundLevels({30, 40, false});
    media.useDiscDrives({{"G=disc.iso"}, {}, {}});
    media.setSoundLevels({35, 45, true});
    media.mciExecute("open one.mid");
    media.mciSendStringA("open quiet.mid");
    media.mciExecute("play one.mid");
    EXPECT_FALSE(media.loaded());
    EXPECT_TRUE(reports.empty()) << "something crossed before the next frame";

    QWidget window;
    window.resize(100, 100);
    window.show();
    // Showing a window lets the first frame come, after which the module loads; the wait is capped
    // at five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.loaded(); }, 5000));
    EXPECT_EQ(reports,
              (Lines{"created audio-folder", "drives G=disc.iso", "levels 35 45 muted",
                     "execute open one.mid", "send open quiet.mid", "execute play one.mid"}));

    // Once loaded, everything goes straight through.
    reports.clear();
    media.setSoundLevels({100, 0, false});
    media.mciSendStringA("close one.mid");
    // Once loaded, each call is reported straight away; the unmuted levels show no muted word.
    EXPECT_EQ(reports, (Lines{"levels 100 0", "send close one.mid"}));
    EXPECT_EQ(media.soundFont(), "chosen.sf2");
}

TEST_F(LazyMediaCrossing, WithoutAnyWindowTheCommandsWaitNoLongerThanAMoment)
{
    // Without any window the command still loads the module within the wait.
    media.mciExecute("open one.mid");
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.loaded(); }, 5000));
    EXPECT_EQ(reports, (Lines{"created audio-folder", "execute open one.mid"}));
}

TEST_F(LazyMediaCrossing, AfterTheFirstFrameACommandLoadsTheModuleWhereItIsSent)
{
    QWidget window;
    window.resize(100, 100);
    window.show();
    // The first frame, or the longest wait without one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.framed(); }, 10000));
    EXPECT_FALSE(media.loaded()) << "loaded without a command";
    media.mciExecute("open one.mid");
    // After the frame the command loads the module at once, without waiting for the event loop.
    ASSERT_TRUE(media.loaded());
    EXPECT_EQ(reports, (Lines{"created audio-folder", "execute open one.mid"}));
}

TEST_F(LazyMediaCrossing, ACommandThatWaitsForItsEndLoadsTheModuleAtOnce)
{
    media.mciExecute("open one.mid");
    // A command ending in wait needs its answer, so it loads the module before returning; the
    // queued open goes ahead of it.
    media.mciSendStringA("play Animation wait");
    ASSERT_TRUE(media.loaded());
    EXPECT_EQ(reports,
              (Lines{"created audio-folder", "execute open one.mid", "send play Animation wait"}));
}

TEST_F(LazyMediaCrossing, AskingForTheSoundFontLoadsTheModule)
{
    // Asking for the sound font needs the module, so it loads it.
    EXPECT_EQ(media.soundFont(), "chosen.sf2");
    EXPECT_TRUE(media.loaded());
}

TEST_F(LazyMediaCrossing, ACommandSentWhileAMessageIsOpenKeepsItsPlaceInTheQueue)
{
    // As when a timer fires while the first failure's box is open.
    onReport = [&](const std::string& message) {
        if (message == "execute open one.mid")
            media.mciExecute("open late.mid");
    };
    media.mciExecute("open one.mid");
    media.mciExecute("open two.mid");
    media.load();
    EXPECT_EQ(reports, (Lines{"created audio-folder", "execute open one.mid",
                              "execute open two.mid", "execute open late.mid"}));
}

// The real module.
TEST(LazyMediaModule, TheSoundLibrariesAreMappedOnlyOnceTheModuleIsLoaded)
{
    // Libraries that must not be in the process until the module is loaded.
    const Lines libraries{"libfluidsynth", "libQt6Multimedia", "libarchive"};
    Lines reports;
    LazyMedia media(
        {}, [&](const std::string& message) { reports.push_back(message); }, {}, KITE_MEDIA_MODULE);
    media.mciExecute("open nowhere.mid");
    for (const std::string& library : libraries)
        EXPECT_FALSE(mapped(library)) << library << " is mapped before the module is loaded";
    media.load();
    ASSERT_TRUE(media.loaded());
    for (const std::string& library : libraries)
        EXPECT_TRUE(mapped(library)) << library;
    // The real back end answered the command that waited.
    EXPECT_NE(std::find(reports.begin(), reports.end(),
                        "无法执行媒体命令 \"open nowhere.mid\": 找不到文件 \"nowhere.mid\""),
              reports.end());
}

TEST(LazyMediaModule, MissingOrBrokenTheGameGoesOnSilentlyAndThePlayerIsToldOnce)
{
    // Three ways to fail: a path that is not there, a text file named like the module, and a
    // module without its entry.
    test::ScratchFolder folder{"lazy-media"};
    const std::filesystem::path notALibrary = folder.path() / "kite-media.so";
    std::ofstream(notALibrary) << "not a shared library\n";
    const std::filesystem::path withoutEntry = KITE_RECORDING_MODULE_WITHOUT_ENTRY;
    for (const std::filesystem::path& module :
         {folder.path() / "missing" / "kite-media.so", notALibrary, withoutEntry}) {
        SCOPED_TRACE(module.string());
        Lines reports;
        LazyMedia media(
            {}, [&](const std::string& message) { reports.push_back(message); }, {}, module);
        media.setSoundLevels({10, 10, true});
        media.mciExecute("open media.mid");
        // After the failed load, every call goes quietly, the sound font is empty and the only
        // report is the one notice.
        media.load();
        media.mciExecute("Play media.mid");
        media.mciExecute("play Animation wait");
        EXPECT_TRUE(media.soundFont().empty());
        EXPECT_FALSE(media.loaded());
        EXPECT_EQ(reports, (Lines{LazyMedia::missingModuleNotice}));
    }
}

TEST(LazyMediaModule, TheModuleBesideTheProgramComesBeforeTheInstalledOne)
{
    test::ScratchFolder folder{"lazy-media-place"};
    const QString program = QString::fromStdString(folder.path().string());
    // With nothing beside the program the installed module is found outside the program's folder.
    const std::filesystem::path installed = LazyMedia::installedModuleFile(program);
    EXPECT_EQ(installed.filename(), "kite-media.so");
    EXPECT_NE(installed.parent_path(), folder.path())
        << "an installed game looks in its lib folder";

    // An empty file of the right name beside the program is enough to be chosen first.
    std::ofstream(folder.path() / "kite-media.so") << "";
    EXPECT_EQ(LazyMedia::installedModuleFile(program), folder.path() / "kite-media.so");
}

}  // namespace
}  // namespace kite

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Keeps a desktop's sound server out of reach, as on CI.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kite-lazy-media-tests");
    // The application is made before the tests run, since the widgets and timers they use need it.
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
