// SPDX-License-Identifier: GPL-3.0-or-later
// A save when the machine misbehaves: the process killed between any two of
// the save's system calls, a disk that fills up, a folder that cannot be
// written. The old record or the new one is always there, whole.

#include "core/save_load.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/file_faults.hpp"
#include "tests/support/room_fixture.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace kite::testing {
namespace {

const fs::path recFile = "kite3.rec";
const fs::path tempFile = "kite3.rec.tmp";
const std::string laterRecords = "later records";

// A record whose twenty values all differ from another record's.
SaveRecord recordFrom(float first)
{
    SaveRecord record;
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        record.values[i] = first + static_cast<float>(i);
    return record;
}

// The file a save of `record` leaves when the old file ended in laterRecords.
std::vector<unsigned char> fileOf(const SaveRecord& record)
{
    const SaveBytes bytes = encodeSaveRecord(record);
    std::vector<unsigned char> file(bytes.begin(), bytes.end());
    file.insert(file.end(), laterRecords.begin(), laterRecords.end());
    return file;
}

std::set<std::string> folderNames()
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

class KilledSave : public ::testing::Test {
protected:
    WorkFolder folder;
    const SaveRecord oldRecord = recordFrom(1);
    const SaveRecord newRecord = recordFrom(101);
};

// The calls one save makes, in order.
std::vector<std::string> callsOfOneSave(const SaveRecord& record)
{
    std::vector<std::string> calls;
    WatchedCalls watched([&](const std::string& call) { calls.push_back(call); });
    ScopedFileCalls scope(watched);
    EXPECT_EQ(writeSaveFile(recFile, record), "");
    return calls;
}

TEST_F(KilledSave, AtEveryPointTheRecordIsTheOldOrTheNewOneWhole)
{
    writeBytes(recFile, fileOf(oldRecord));
    const std::size_t callCount = callsOfOneSave(newRecord).size();
    ASSERT_GT(callCount, 5u);

    std::set<std::string> outcomes;
    bool leftATemporary = false;
    for (std::size_t killAt = 0; killAt <= callCount; ++killAt) {
        SCOPED_TRACE("killed before call " + std::to_string(killAt) + " of " +
                     std::to_string(callCount));
        fs::remove(tempFile);
        writeBytes(recFile, fileOf(oldRecord));

        const int status =
            runKilledBefore(killAt, [&] { return writeSaveFile(recFile, newRecord).empty(); });
        if (killAt < callCount)
            ASSERT_TRUE(killed(status));
        else
            ASSERT_TRUE(exitedWell(status));

        const std::vector<unsigned char> onDisk = readBytes(recFile);
        if (onDisk == fileOf(oldRecord))
            outcomes.insert("old");
        else if (onDisk == fileOf(newRecord))
            outcomes.insert("new");
        else
            ADD_FAILURE() << "kite3.rec holds " << onDisk.size() << " bytes of neither record";

        // Loading takes the record, never what a killed save left beside it.
        leftATemporary = leftATemporary || fs::exists(tempFile);
        SaveRecord loaded = recordFrom(-1);
        EXPECT_EQ(readSaveFile(recFile, loaded), "");
        EXPECT_TRUE(loaded.values == oldRecord.values || loaded.values == newRecord.values);

        // The next save replaces a leftover temporary file.
        const SaveRecord third = recordFrom(1001);
        EXPECT_EQ(writeSaveFile(recFile, third), "");
        EXPECT_EQ(readBytes(recFile), fileOf(third));
        EXPECT_EQ(folderNames(), std::set<std::string>{"kite3.rec"});
        if (HasFailure())
            break;
    }
    // Otherwise the points above did not reach both sides of the rename.
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "new"}));
    EXPECT_TRUE(leftATemporary);
}

// Killing a process keeps what it wrote; losing the power does not. Only a
// record forced to disk may replace the old one, and the rename is forced
// to disk with its folder.
TEST_F(KilledSave, TheNewRecordReachesTheDiskBeforeItTakesTheOldOnesPlace)
{
    writeBytes(recFile, fileOf(oldRecord));
    const std::vector<std::string> calls = callsOfOneSave(newRecord);
    const auto at = [&](const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto lastWrite =
        calls.rend() - std::find(calls.rbegin(), calls.rend(), "write kite3.rec.tmp") - 1;
    ASSERT_GE(lastWrite, 0) << "no write";
    const auto rename = at("rename kite3.rec.tmp kite3.rec");
    ASSERT_LT(rename, static_cast<long>(calls.size())) << "no rename";
    EXPECT_LT(at("lock kite3.rec.tmp"), at("truncate kite3.rec.tmp"));
    EXPECT_LT(lastWrite, at("fsync kite3.rec.tmp"));
    EXPECT_LT(at("fsync kite3.rec.tmp"), rename);
    EXPECT_LT(rename, at("fsync ."));
}

// Each case makes one of the save's calls fail as a misbehaving disk does.
struct DiskFault {
    const char* name;
    std::function<std::unique_ptr<FileCalls>()> calls;
    const char* panel;
};

void PrintTo(const DiskFault& c, std::ostream* out)
{
    *out << c.name;
}

template <typename Calls, typename... Args>
std::function<std::unique_ptr<FileCalls>()> make(Args... args)
{
    return [=] { return std::make_unique<Calls>(args...); };
}

class SaveOnAFaultyDisk : public RoomFixture, public ::testing::WithParamInterface<DiskFault> {};

TEST_P(SaveOnAFaultyDisk, TheOldSaveStaysThePanelSaysWhyAndTheGameGoesOn)
{
    writeBytes(recFile, fileOf(recordFrom(1)));
    state().money = 4321;
    click(w().Image3);
    const GameState before = state();
    {
        const std::unique_ptr<FileCalls> faulty = GetParam().calls();
        ScopedFileCalls scope(*faulty);
        click(w().Command15);
    }
    EXPECT_EQ(w().Text1.text, std::string("保存进度失败:") + GetParam().panel);
    EXPECT_EQ(readBytes(recFile), fileOf(recordFrom(1)));
    EXPECT_EQ(folderNames(), std::set<std::string>{"kite3.rec"});
    expectSameState(before, state());
    EXPECT_TRUE(w().Picture1.enabled);
    EXPECT_TRUE(w().Command3.enabled);

    // Once the disk behaves again, the same game saves.
    save();
    EXPECT_EQ(w().Text1.text.rfind("保存至此的游戏进度", 0), 0u) << w().Text1.text;
    const std::vector<unsigned char> bytes = readBytes(recFile);
    ASSERT_EQ(bytes.size(), 80u + laterRecords.size());
    EXPECT_EQ(floatAt(bytes, 44), 4321.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveOnAFaultyDisk,
    ::testing::Values(
        DiskFault{"disk_already_full", make<FullDisk>(std::size_t{0}), "磁盘已满,存档没有写入"},
        DiskFault{"disk_full_inside_the_record", make<FullDisk>(std::size_t{30}),
                  "磁盘已满,存档没有写入"},
        DiskFault{"disk_full_inside_the_later_records", make<FullDisk>(std::size_t{85}),
                  "磁盘已满,存档没有写入"},
        DiskFault{"read_only_disk", make<RefusingFolder>(EROFS),
                  "存档所在的磁盘是只读的,存档没有写入"},
        DiskFault{"folder_not_writable", make<RefusingFolder>(EACCES),
                  "没有权限在存档所在的文件夹里写入"},
        DiskFault{"disk_gives_up_on_sync", make<FailingSync>(), "无法把存档写到磁盘上"},
        DiskFault{"rename_fails", make<FailingRename>(), "无法用新的存档替换 kite3.rec"}),
    [](const ::testing::TestParamInfo<DiskFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kite::testing
