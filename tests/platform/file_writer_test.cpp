// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game writes is replaced whole or not at all: a system call
// that fails at any step of a write leaves the old file as it was and says
// why.

#include "platform/file_calls.hpp"
#include "platform/save_file.hpp"
#include "tests/support/file_faults.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first 80 bytes saveFileStart writes. The old file starts with 80 'o' bytes, so only the
// start changes and "later records" must survive.
const std::string recordStart(80, 'n');

// One way the game writes a file, and what it makes of the same old file.
struct Writer {
    const char* name;
    std::function<FileFailure(const fs::path&)> write;
    std::string oldBytes;
    std::string newBytes;
};

// Lets gtest name a parameter by its label in failure output instead of dumping its bytes and
// function.
void PrintTo(const Writer& w, std::ostream* out)
{
    *out << w.name;
}

class WriteFailingAtEachCall : public ::testing::TestWithParam<Writer> {
protected:
    test::ScratchFolder folder{"writer"};
    const fs::path file = folder.path() / "kept.dat";
    // The sibling name a write may use along the way; after a write that succeeds, nothing may be
    // left under it.
    const fs::path temporary = folder.path() / "kept.dat.tmp";
};

// A first run counts the file calls a successful write makes. Then, for each of those calls in
// turn, the old file is put back, only that call is made to fail, and the file must hold the old
// bytes or the new ones whole. After that, an unfailing write must still work.
TEST_P(WriteFailingAtEachCall, LeavesTheOldFileWholeOrTheNewOne)
{
    const Writer& writer = GetParam();
    folder.write("kept.dat", writer.oldBytes);
    std::size_t callCount = 0;
    {
        WatchedCalls counting([&](const std::string&) { ++callCount; });
        // The counting calls are in force only inside these braces, so folder.write and bytesOf
        // outside them are not counted.
        ScopedFileCalls scope(counting);
        ASSERT_EQ(writer.write(file), "");
    }
    ASSERT_EQ(bytesOf(file), writer.newBytes);
    // More than 8 calls means the loop below reaches many distinct steps of the write.
    ASSERT_GT(callCount, 8u);

    std::set<std::string> outcomes;
    for (std::size_t failAt = 0; failAt < callCount; ++failAt) {
        SCOPED_TRACE("call " + std::to_string(failAt) + " of " + std::to_string(callCount) +
                     " failed");
        folder.write("kept.dat", writer.oldBytes);
        FileFailure failure;
        {
            FailingCall failing(failAt);
            ScopedFileCalls scope(failing);
            failure = writer.write(file);
        }
        // A failed call the writer can bear lets it report success, and then the new bytes must be
        // there. A reported failure must leave the old bytes untouched and name its reason.
        if (failure.empty()) {
            EXPECT_EQ(bytesOf(file), writer.newBytes);
            outcomes.insert("new");
        } else {
            EXPECT_EQ(bytesOf(file), writer.oldBytes) << failure;
            outcomes.insert("old");
        }

        // The disk behaves again: the same write works, and leaves nothing
        // beside the file. (A temporary file whose lock was never taken may
        // be another copy's, so a failed write cannot always remove it.)
        folder.write("kept.dat", writer.oldBytes);
        EXPECT_EQ(writer.write(file), "");
        EXPECT_EQ(bytesOf(file), writer.newBytes);
        EXPECT_FALSE(fs::exists(temporary));
        // Stops at the first call index that breaks a rule, so a single fault is not reported once
        // per remaining index.
        if (HasFailure())
            break;
    }
    // Otherwise the failures did not reach both sides of the rename.
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
}

// replace sets the whole contents. change hands the current contents to a function and writes its
// result, so "line\n" becomes "line\nmore\n". record_start overwrites only the first 80 bytes.
// Each case's name becomes its test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriteFailingAtEachCall,
    ::testing::Values(Writer{"replace",
                             [](const fs::path& f) { return replaceFile(f, "new album\n"); },
                             "old album\n", "new album\n"},
                      Writer{"change",
                             [](const fs::path& f) {
                                 return changeFile(f, [](std::string_view current) {
                                     return std::string(current) + "more\n";
                                 });
                             },
                             "line\n", "line\nmore\n"},
                      Writer{"record_start",
                             [](const fs::path& f) {
                                 // Views recordStart's characters as unsigned bytes.
                                 const std::span<const unsigned char> start(
                                     reinterpret_cast<const unsigned char*>(recordStart.data()),
                                     recordStart.size());
                                 return saveFileStart(f, start);
                             },
                             std::string(80, 'o') + "later records",
                             recordStart + "later records"}),
    [](const ::testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

// A missing file is not a failure and clears the content to "". A folder is a failure and leaves
// the content as it was.
TEST(WholeFile, ReadsWhatIsThereNothingForNoFileAndRefusesAFolder)
{
    test::ScratchFolder folder("whole");
    std::string content = "untouched";
    EXPECT_EQ(readWholeFile(folder.path() / "missing.txt", content), "");
    EXPECT_EQ(content, "");

    // Built with an explicit length of 10 so that the trailing NUL is part of the file, showing
    // that reading stops only at the file's end.
    folder.write("there.txt", std::string("two\nlines\0", 10));
    EXPECT_EQ(readWholeFile(folder.path() / "there.txt", content), "");
    EXPECT_EQ(content, std::string("two\nlines\0", 10));

    fs::create_directory(folder.path() / "folder.txt");
    content = "untouched";
    EXPECT_EQ(readWholeFile(folder.path() / "folder.txt", content), "folder.txt 不是一个普通文件");
    EXPECT_EQ(content, "untouched");
}

// changeFile hands an empty view to its function when there is no file. Writing over a folder is
// refused, the folder remains, and no temporary is left beside it.
TEST(ChangeFile, StartsFromNothingWhenThereIsNoFileAndRefusesToWriteOverAFolder)
{
    test::ScratchFolder folder("change");
    const fs::path file = folder.path() / "new.txt";
    std::string seen = "not called";
    EXPECT_EQ(changeFile(file,
                         [&](std::string_view current) {
                             seen = current;
                             return std::string("first\n");
                         }),
              "");
    EXPECT_EQ(seen, "");
    EXPECT_EQ(bytesOf(file), "first\n");

    fs::create_directory(folder.path() / "folder.txt");
    EXPECT_EQ(replaceFile(folder.path() / "folder.txt", "x"),
              "folder.txt 不是一个普通文件,无法写入");
    EXPECT_TRUE(fs::is_directory(folder.path() / "folder.txt"));
    EXPECT_FALSE(fs::exists(folder.path() / "folder.txt.tmp"));
}

}  // namespace
}  // namespace kite::testing
