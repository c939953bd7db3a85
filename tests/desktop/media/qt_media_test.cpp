// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/qt_media.hpp"

#include "desktop/media/audio_back_end.hpp"
#include "tests/desktop/media/midi_file.hpp"
#include "tests/desktop/media/wave_maker.hpp"
#include "tests/support/scratch_folder.hpp"

#include <QAudioDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kite {
namespace {

// The notice about having no sound output is sent at most once per run, and it is filtered out
// wherever the test is about failures.
const std::string noAudio = AudioBackEnd::noAudioNotice;

class QtMediaTest : public ::testing::Test {
protected:
    // The fixture writes the good files, plus three broken ones: a wave header with nothing after
    // it, text under a .mid name, and a wave header under a .avi name. The members are built in
    // declaration order, so `reports` exists before `media`, whose callback writes into it.
    QtMediaTest()
    {
        assets.write("media.mid", test::makeMidiFile({{60, 0, 1}, {67, 1, 1}}, 120));
        for (const char* name : {"dao.wav", "ao1.wav", "ao.wav"})
            assets.write(name, test::makeWave({}));
        assets.write("broken.wav", "RIFF\x04\x00\x00\x00WAVE");
        assets.write("words.mid", "not music at all");
        assets.write("words.avi", "RIFF\x04\x00\x00\x00WAVE");
    }

    // What the player was told, without the once-a-run notices.
    std::vector<std::string> failures() const
    {
        std::vector<std::string> out;
        for (const std::string& m : reports)
            if (m != noAudio && m != AudioBackEnd::noSoundFontNotice)
                out.push_back(m);
        return out;
    }

    test::ScratchFolder assets{"assets"};
    std::vector<std::string> reports;
    QtMedia media{assets.path(), [this](const std::string& m) { reports.push_back(m); }};
};

const char* const musicStart[] = {"open media.mid", "Play media.mid"};

// One exchange of a fight, then the music button pressed twice.
const char* const fightAndMusicButton[] = {
    "open dao.wav",  "Play dao.wav", "open ao1.wav",    "Play ao1.wav",   "close dao.wav",
    "close ao1.wav", "open dao.wav", "Play dao.wav",    "open ao.wav",    "Play ao.wav",
    "close dao.wav", "close ao.wav", "close media.mid", "open media.mid", "Play media.mid",
};

// Across three rounds of the fight and the music button, the player must be told about the missing
// output exactly once, not once per command.
TEST_F(QtMediaTest, WithoutASoundDeviceTellsThePlayerOnceThenPlaysSilently)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound output";
    for (const char* command : musicStart)
        media.mciExecute(command);
    for (int round = 0; round < 3; ++round)
        for (const char* command : fightAndMusicButton)
            media.mciExecute(command);
    EXPECT_EQ(reports, std::vector<std::string>{noAudio});
}

TEST_F(QtMediaTest, TheGameSequencesRaiseNoError)
{
    for (const char* command : musicStart)
        media.mciExecute(command);
    for (const char* command : fightAndMusicButton)
        media.mciExecute(command);
    // The game's own sequences, including closing music and reopening it, must not produce a
    // single failure.
    EXPECT_EQ(failures(), std::vector<std::string>{});
}

struct FailingCase {
    std::vector<std::string> before;  // sent first, and must succeed
    std::string command;
    std::string reason;
};

// Each case runs on a fresh QtMedia twice. Through mciExecute it must report exactly one message.
// Through mciSendStringA it must report nothing.
TEST_F(QtMediaTest, AFailingCommandIsReportedOnceUnderExecuteAndNeverUnderSendString)
{
    const std::string videoOpen =
        "open f:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation parent  1234 style  "
        "1073741824";
    const FailingCase cases[] = {
        {{}, "open missing.mid", "找不到文件 \"missing.mid\""},
        {{}, "Play missing.wav", "找不到文件 \"missing.wav\""},
        {{}, "close media.mid", "设备 \"media.mid\" 没有打开"},
        {{}, "open broken.wav", "文件 \"broken.wav\" 的格式不对"},
        {{}, "open words.mid", "文件 \"words.mid\" 的格式不对"},
        {{}, "play Animation wait", "设备 \"Animation\" 没有打开"},
        {{}, videoOpen, "找不到文件 \"f:\\program\\avi\\xtsele11.avi\""},
        {{}, "open words.avi type AVIVideo alias Animation", "文件 \"words.avi\" 的格式不对"},
        {{"open media.mid"}, "open Media.mid", "设备名 \"Media.mid\" 已经在使用"},
        {{}, "pause media.mid", "不认识的命令 \"pause\""},
        {{}, "open media.mid from 5", "这个命令不接受选项 \"from\""},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.command);
        for (bool execute : {true, false}) {
            std::vector<std::string> told;
            QtMedia fresh(assets.path(), [&](const std::string& m) {
                if (m != noAudio && m != AudioBackEnd::noSoundFontNotice)
                    told.push_back(m);
            });
            for (const std::string& first : c.before)
                fresh.mciExecute(first);
            // The setup commands must succeed first. Otherwise the message checked below could
            // come from them.
            ASSERT_EQ(told, std::vector<std::string>{});
            if (execute)
                fresh.mciExecute(c.command);
            else
                fresh.mciSendStringA(c.command);
            // The expected message wraps the whole command in quotes after the fixed prefix, then
            // adds the reason. The Media.mid case shows that device names collide regardless of
            // letter case.
            const std::vector<std::string> expected =
                execute ? std::vector<std::string>{"无法执行媒体命令 \"" + c.command +
                                                   "\": " + c.reason}
                        : std::vector<std::string>{};
            EXPECT_EQ(told, expected);
        }
    }
}

TEST_F(QtMediaTest, TheDiscVideoWithoutADiscStaysSilent)
{
    // Every command here goes through mciSendStringA, so even the video on a disc that is not
    // there must produce no report.
    media.mciSendStringA(
        "open f:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation parent  1234 style  "
        "1073741824");
    media.mciSendStringA("break animation on 114");
    media.mciSendStringA("play Animation wait");
    media.mciSendStringA("close Animation");
    EXPECT_EQ(reports, std::vector<std::string>{});
}

TEST_F(QtMediaTest, ACommandSentWhileTheMessageIsShownFindsEverythingSettled)
{
    // The message box runs an event loop; the fight's timer may fire in it
    // and send its next commands.
    std::vector<std::string> told;
    // The callback needs the object it belongs to, but the lambda cannot name the object being
    // built. So the pointer is filled in just after construction.
    QtMedia* self = nullptr;
    QtMedia reentered(assets.path(), [&](const std::string& m) {
        if (m == noAudio || m == AudioBackEnd::noSoundFontNotice)
            return;
        told.push_back(m);
        // The nested commands run only for the first message. The message their own failing close
        // produces is the second, so it triggers nothing, and the recursion stops.
        if (told.size() == 1) {
            self->mciExecute("close dao.wav");
            self->mciExecute("open dao.wav");
            self->mciExecute("close ao.wav");
        }
    });
    self = &reentered;
    reentered.mciExecute("open dao.wav");
    // DAO.wav collides with the open dao.wav. Inside the callback, dao.wav is closed and reopened,
    // and the close of ao.wav, never opened, fails. The expected order shows the outer message is
    // told before the nested one.
    reentered.mciExecute("open DAO.wav");
    EXPECT_EQ(told, (std::vector<std::string>{
                        "无法执行媒体命令 \"open DAO.wav\": 设备名 \"DAO.wav\" 已经在使用",
                        "无法执行媒体命令 \"close ao.wav\": 设备 \"ao.wav\" 没有打开",
                    }));
    // dao.wav was reopened inside the callback, so this Play and close succeed and the count stays
    // at two.
    reentered.mciExecute("Play dao.wav");
    reentered.mciExecute("close dao.wav");
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(QtMediaTest, FilesAreFoundInTheWorkingDirectoryBeforeTheAssets)
{
    test::ScratchFolder work("work");
    // The broken dao.wav in the working directory hides the good one in the assets. ao.wav exists
    // only in the assets, so it still opens without complaint.
    work.write("dao.wav", "broken");
    test::CurrentDirectory inWork(work.path());
    media.mciExecute("open dao.wav");
    media.mciExecute("open ao.wav");
    EXPECT_EQ(failures(), std::vector<std::string>{
                              "无法执行媒体命令 \"open dao.wav\": 文件 \"dao.wav\" 的格式不对"});
}

}  // namespace
}  // namespace kite
