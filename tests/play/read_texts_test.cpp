// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the player has read: kept across runs in a file written whole
// or not at all, and a damaged file read as nothing read yet.

#include "tests/play/step_fixture.hpp"

#include "platform/file_calls.hpp"
#include "play/read_texts.hpp"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace kite::testing {
namespace {

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class ReadTextsTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    const std::filesystem::path file = std::filesystem::path(readTextsFileName);
};

TEST_F(ReadTextsTest, RemembersEachTextOnceAndAcrossRuns)
{
    {
        ReadTexts texts(file);
        EXPECT_EQ(texts.size(), 0u);
        EXPECT_FALSE(texts.wasRead("好好休息一下吧..."));
        EXPECT_TRUE(texts.markRead("好好休息一下吧..."));
        EXPECT_FALSE(texts.markRead("好好休息一下吧...")) << "read twice is not new";
        EXPECT_TRUE(texts.markRead("欢迎光临!"));
        EXPECT_TRUE(texts.wasRead("欢迎光临!"));
        EXPECT_EQ(texts.writeFailure(), "");
    }
    ReadTexts again(file);  // the next run of the game
    EXPECT_EQ(again.size(), 2u);
    EXPECT_TRUE(again.wasRead("好好休息一下吧..."));
    EXPECT_TRUE(again.wasRead("欢迎光临!"));
    EXPECT_FALSE(again.wasRead("欢迎光临"));  // one character short is another text
    EXPECT_FALSE(again.markRead("欢迎光临!"));
}

TEST_F(ReadTextsTest, ABlankPanelIsNeverNewText)
{
    ReadTexts texts(file);
    for (const char* blank : {"", "\r\n", "  \t"}) {
        EXPECT_FALSE(texts.markRead(blank));
        EXPECT_TRUE(texts.wasRead(blank));
    }
    EXPECT_EQ(texts.size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing to keep, nothing written";
}

struct Damage {
    const char* what;
    std::string bytes;
};

class DamagedReadTexts : public ReadTextsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedReadTexts, CountAsNothingReadAndAreWrittenAfresh)
{
    writeBytes(file, GetParam().bytes);
    ReadTexts texts(file);
    EXPECT_EQ(texts.size(), 0u);
    EXPECT_TRUE(texts.markRead("第一句"));
    EXPECT_EQ(ReadTexts(file).size(), 1u) << "the next write makes the file whole again";
}

// A good file for reference: "kite3 read texts 1\n" then 16 hex digits a line.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedReadTexts,
    ::testing::Values(Damage{"empty", ""}, Damage{"another header", "kite3 read texts 2\n"},
                      Damage{"cut in a line", "kite3 read texts 1\n0123456789abcdef\n0123"},
                      Damage{"a line without its end", "kite3 read texts 1\n0123456789abcdef"},
                      Damage{"not hexadecimal", "kite3 read texts 1\n0123456789abcdeg\n"},
                      Damage{"a sign", "kite3 read texts 1\n-123456789abcdef\n"},
                      Damage{"binary", std::string("\0\xff\x10kite", 7)}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// The rename that puts the new file in place fails: the old one stays whole.
class FailingRename : public FileCalls {
public:
    int rename(const char*, const char*) override
    {
        errno = EIO;
        return -1;
    }
};

TEST_F(ReadTextsTest, AFailedWriteLeavesTheOldFileWholeAndKeepsTheTextForThisRun)
{
    ReadTexts texts(file);
    texts.markRead("第一句");
    const std::string before = fileBytes(file);
    {
        FailingRename calls;
        ScopedFileCalls failing(calls);
        EXPECT_TRUE(texts.markRead("第二句"));
        EXPECT_NE(texts.writeFailure(), "");
    }
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file) += ".tmp"));
    EXPECT_TRUE(texts.wasRead("第二句"));
    // The next text that is written takes both.
    EXPECT_TRUE(texts.markRead("第三句"));
    EXPECT_EQ(texts.writeFailure(), "");
    EXPECT_TRUE(ReadTexts(file).wasRead("第二句"));
}

}  // namespace
}  // namespace kite::testing
