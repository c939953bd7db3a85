// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the player has read: kept across runs in a file written whole
// or not at all, in batches rather than a write for every line, merged with
// what another copy of the game wrote, and a damaged file read as nothing
// read yet.

#include "tests/progress/step_fixture.hpp"

#include "platform/file_calls.hpp"
#include "progress/read_texts.hpp"
#include "tests/support/file_faults.hpp"

#include <chrono>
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
    texts.flush();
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

TEST_F(ReadTextsTest, AFailedWriteLeavesTheOldFileWholeAndKeepsTheTextForThisRun)
{
    ReadTexts texts(file);
    texts.markRead("第一句");
    texts.flush();
    const std::string before = fileBytes(file);
    {
        FailingRename calls;
        ScopedFileCalls failing(calls);
        EXPECT_TRUE(texts.markRead("第二句"));
        texts.flush();
        EXPECT_NE(texts.writeFailure(), "");
    }
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file) += ".tmp"));
    EXPECT_TRUE(texts.wasRead("第二句"));
    // The next text that is written takes both.
    EXPECT_TRUE(texts.markRead("第三句"));
    texts.flush();
    EXPECT_EQ(texts.writeFailure(), "");
    EXPECT_TRUE(ReadTexts(file).wasRead("第二句"));
}

// The view's clock looks in now and then; the texts read meanwhile wait for
// the first of them to have waited a batch, then go in one write.
TEST_F(ReadTextsTest, AreWrittenTogetherOnceTheFirstHasWaitedABatch)
{
    const ReadTexts::Clock::time_point start{};
    const auto ms = [](int n) { return std::chrono::milliseconds(n); };
    ASSERT_LE(ReadTexts::batch + ms(250), std::chrono::seconds(1))
        << "a killed game would lose more than a second";
    std::size_t writes = 0;
    WatchedCalls watched(
        [&](const std::string& call) { writes += call.starts_with("rename ") ? 1 : 0; });
    ScopedFileCalls scope(watched);

    ReadTexts texts(file);
    texts.markRead("第一句", start);
    texts.flushDue(start);
    texts.markRead("第二句", start + ms(300));
    texts.flushDue(start + ReadTexts::batch - ms(1));
    EXPECT_EQ(writes, 0u);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(texts.waiting());

    texts.flushDue(start + ReadTexts::batch);
    EXPECT_EQ(writes, 1u);
    EXPECT_FALSE(texts.waiting());
    EXPECT_EQ(ReadTexts(file).size(), 2u);

    // Nothing new, nothing written; a text read again is not new.
    texts.markRead("第二句", start + ms(2000));
    texts.flushDue(start + ms(5000));
    EXPECT_EQ(writes, 1u);

    // The next batch counts from its own first text.
    texts.markRead("第三句", start + ms(6000));
    texts.flushDue(start + ms(6000) + ReadTexts::batch - ms(1));
    EXPECT_EQ(writes, 1u);
    texts.flushDue(start + ms(6000) + ReadTexts::batch);
    EXPECT_EQ(writes, 2u);
    EXPECT_EQ(ReadTexts(file).size(), 3u);
}

TEST_F(ReadTextsTest, WhatIsStillWaitingIsWrittenWhenTheGameEnds)
{
    {
        ReadTexts texts(file);
        texts.markRead("第一句");
        EXPECT_TRUE(texts.waiting());
    }
    EXPECT_TRUE(ReadTexts(file).wasRead("第一句"));
}

TEST_F(ReadTextsTest, ADiskThatRefusedIsAskedAgainABatchLater)
{
    const ReadTexts::Clock::time_point start{};
    ReadTexts texts(file);
    texts.markRead("第一句", start);
    {
        FailingRename calls;
        ScopedFileCalls failing(calls);
        texts.flushDue(start + ReadTexts::batch);
    }
    EXPECT_NE(texts.writeFailure(), "");
    EXPECT_TRUE(texts.waiting());
    texts.flushDue(start + 2 * ReadTexts::batch - std::chrono::milliseconds(1));
    EXPECT_FALSE(std::filesystem::exists(file));
    texts.flushDue(start + 2 * ReadTexts::batch);
    EXPECT_EQ(texts.writeFailure(), "");
    EXPECT_FALSE(texts.waiting());
    EXPECT_TRUE(ReadTexts(file).wasRead("第一句"));
}

// Two copies of the game open at once: each write adds to what the other
// wrote, and each learns the other's texts as it writes.
TEST_F(ReadTextsTest, TwoCopiesKeepEachOthersTexts)
{
    ReadTexts first(file);
    ReadTexts second(file);
    first.markRead("第一份读的");
    second.markRead("第二份读的");
    first.flush();
    second.flush();
    EXPECT_TRUE(second.wasRead("第一份读的"));
    EXPECT_FALSE(second.markRead("第一份读的")) << "already read in the other copy";

    first.markRead("第一份又读的");
    first.flush();
    EXPECT_TRUE(first.wasRead("第二份读的"));
    const ReadTexts after(file);
    EXPECT_EQ(after.size(), 3u);
    for (const char* text : {"第一份读的", "第二份读的", "第一份又读的"})
        EXPECT_TRUE(after.wasRead(text)) << text;
}

}  // namespace
}  // namespace kite::testing
