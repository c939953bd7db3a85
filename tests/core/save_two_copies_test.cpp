// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game saving into one folder at the same moment, while a
// third keeps loading: every load finds one whole record.

#include "core/save_load.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/room_fixture.hpp"

#include <string>

namespace kite::testing {
namespace {

constexpr int savesPerCopy = 300;

// Save number `n` of copy `copy`: twenty consecutive values that tell whose
// record it is, so that a record stitched from two saves shows.
SaveRecord recordOf(int copy, int n)
{
    SaveRecord record;
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        record.values[i] = static_cast<float>(copy * 100000 + n * 20) + static_cast<float>(i);
    return record;
}

// Empty when `bytes` is one whole record of one save; else what is wrong.
std::string whyNotOneRecord(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() != saveRecordSize)
        return std::to_string(bytes.size()) + " bytes";
    for (std::size_t i = 1; i < saveFieldCount; ++i) {
        if (floatAt(bytes, 4 * i) != floatAt(bytes, 0) + static_cast<float>(i))
            return "value " + std::to_string(i) + " belongs to another save";
    }
    return {};
}

pid_t startSaving(int copy)
{
    return startChild([copy] {
        for (int n = 0; n < savesPerCopy; ++n) {
            if (!writeSaveFile("kite3.rec", recordOf(copy, n)).empty())
                return false;
        }
        return true;
    });
}

bool running(pid_t child, int& status)
{
    return ::waitpid(child, &status, WNOHANG) == 0;
}

TEST(TwoCopies, SavingAtOnceNeverLeavesABrokenRecord)
{
    WorkFolder folder;
    ASSERT_EQ(writeSaveFile("kite3.rec", recordOf(0, 0)), "");

    const pid_t first = startSaving(1);
    const pid_t second = startSaving(2);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);

    int firstStatus = 0;
    int secondStatus = 0;
    bool firstRunning = true;
    bool secondRunning = true;
    int loads = 0;
    std::string firstProblem;
    while (firstRunning || secondRunning) {
        const std::vector<unsigned char> bytes = readBytes("kite3.rec");
        SaveRecord loaded;
        std::string problem = whyNotOneRecord(bytes);
        if (problem.empty())
            problem = readSaveFile("kite3.rec", loaded);
        if (!problem.empty() && firstProblem.empty())
            firstProblem = "load " + std::to_string(loads) + ": " + problem;
        ++loads;
        firstRunning = firstRunning && running(first, firstStatus);
        secondRunning = secondRunning && running(second, secondStatus);
    }
    EXPECT_EQ(firstProblem, "");
    EXPECT_TRUE(exitedWell(firstStatus)) << "a save failed";
    EXPECT_TRUE(exitedWell(secondStatus)) << "a save failed";

    // The last save of either copy is what stays, and nothing beside it.
    const std::vector<unsigned char> last = readBytes("kite3.rec");
    ASSERT_EQ(whyNotOneRecord(last), "");
    EXPECT_TRUE(floatAt(last, 0) == recordOf(1, savesPerCopy - 1).values[0] ||
                floatAt(last, 0) == recordOf(2, savesPerCopy - 1).values[0]);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kite::testing
