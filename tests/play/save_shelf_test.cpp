// SPDX-License-Identifier: GPL-3.0-or-later
// The records the save manager lists: autosaves and backups kept ten deep,
// the notebook's record never touched by an autosave, and restore, delete,
// export and import with good files and broken ones.

#include "tests/play/shelf_fixture.hpp"
#include "tests/support/file_faults.hpp"

#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace kite::testing {
namespace {

// Named relative to the current folder, where the fixture's shelf is opened.
const fs::path notebook = "kite3.rec";
// Bytes after the record in a notebook file. Shelf actions must leave them in place.
const std::string laterRecords = "later records";

std::vector<unsigned char> notebookFile(const SaveRecord& record)
{
    // The record comes first, then the later bytes.
    std::vector<unsigned char> bytes = bytesOf(record);
    bytes.insert(bytes.end(), laterRecords.begin(), laterRecords.end());
    return bytes;
}

std::vector<float> firstValuesFrom(float newest, float oldest)
{
    // Whole steps from newest down to oldest inclusive: (12, 3) gives the ten values 12, 11, …, 3.
    std::vector<float> values;
    for (float v = newest; v >= oldest; --v)
        values.push_back(v);
    return values;
}

using AutosaveRotation = ShelfFixture;

TEST_F(AutosaveRotation, KeepsTheNewestTenAndNeverTouchesTheNotebook)
{
    writeBytes(notebook, notebookFile(recordFrom(500)));
    // Twelve autosaves, so the two oldest must be dropped.
    for (int i = 1; i <= 12; ++i)
        ASSERT_EQ(shelf.autosave(recordFrom(static_cast<float>(i))), "");

    EXPECT_EQ(firstValues(shelf, ShelfKind::Autosave), firstValuesFrom(12, 3));
    // The notebook must come out byte for byte as written, later records included.
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
    EXPECT_TRUE(entriesOf(shelf, ShelfKind::Backup).empty());
    // Each autosave is the bare record.
    for (const ShelfEntry& e : entriesOf(shelf, ShelfKind::Autosave))
        EXPECT_EQ(readBytes(e.file).size(), saveRecordSize) << e.file;
}

TEST_F(AutosaveRotation, MakesNoNotebookRecordWhereThereWasNone)
{
    ASSERT_EQ(shelf.autosave(recordFrom(1)), "");
    // An autosave must not create a notebook file.
    EXPECT_FALSE(fs::exists(notebook));
    EXPECT_EQ(firstValues(shelf, ShelfKind::Autosave), std::vector<float>{1});
}

TEST_F(AutosaveRotation, TheSameRecordTwiceInARowIsKeptOnce)
{
    ASSERT_EQ(shelf.autosave(recordFrom(1)), "");
    ASSERT_EQ(shelf.autosave(recordFrom(1)), "");
    ASSERT_EQ(shelf.autosave(recordFrom(2)), "");
    ASSERT_EQ(shelf.autosave(recordFrom(1)), "");
    // Only a repeat of the newest is skipped: the second 1 is dropped, while the 1 after 2 is
    // kept.
    EXPECT_EQ(firstValues(shelf, ShelfKind::Autosave), (std::vector<float>{1, 2, 1}));
}

TEST_F(AutosaveRotation, TheConfessionsAutosaveIsMarkedEvenWhenTheRecordIsTheDays)
{
    ASSERT_EQ(shelf.autosave(recordFrom(1)), "");
    // Same record as the newest, yet kept because its moment differs.
    ASSERT_EQ(shelf.autosave(recordFrom(1), SaveShelf::Moment::BeforeConfession), "");
    const std::vector<ShelfEntry> kept = entriesOf(shelf, ShelfKind::Autosave);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].beforeConfession);
    // Newest first: serial 2 carries the confession suffix in its file name.
    EXPECT_EQ(kept[0].file.filename(), "auto-000002-before-confession.rec");
    EXPECT_FALSE(kept[1].beforeConfession);
    ASSERT_EQ(shelf.autosave(recordFrom(2)), "");
    // Serials keep counting whatever the moment, so the next one is 3.
    EXPECT_EQ(entriesOf(shelf, ShelfKind::Autosave).front().serial, 3);
}

TEST_F(AutosaveRotation, AFailingDiskKeepsTheTenThereAndSaysWhy)
{
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(shelf.autosave(recordFrom(static_cast<float>(i))), "");
    {
        // File calls fail as on a full disk while the scope lives. The shelf must say so and lose
        // no kept record.
        FullDisk full(0);
        ScopedFileCalls scope(full);
        EXPECT_EQ(shelf.autosave(recordFrom(11)), "磁盘已满,存档没有写入");
    }
    EXPECT_EQ(firstValues(shelf, ShelfKind::Autosave), firstValuesFrom(10, 1));
}

// The process killed between any two system calls of an autosave, with ten
// already kept: the notebook's record is untouched, every record listed is
// whole, and the next autosave brings the shelf back to the newest ten.
TEST_F(AutosaveRotation, KilledAtAnyPointLeavesOnlyWholeRecords)
{
    writeBytes(notebook, notebookFile(recordFrom(500)));
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(shelf.autosave(recordFrom(static_cast<float>(i))), "");
    // A copy of the ten autosaves, put back before each killed run so every run starts from the
    // same shelf.
    const fs::path saved = folder.path() / "saved";
    fs::create_directory(saved);
    fs::copy("autosave", saved / "autosave");

    std::size_t callCount = 0;
    {
        // One unkilled run counts the file calls an autosave makes; each becomes a kill point
        // below.
        WatchedCalls counting([&](const std::string&) { ++callCount; });
        ScopedFileCalls scope(counting);
        ASSERT_EQ(shelf.autosave(recordFrom(11)), "");
    }
    // Ensures the watcher saw calls and the loop has several kill points.
    ASSERT_GT(callCount, 5u);

    std::set<std::size_t> kinds;  // how many autosaves a killed one left
    // Calls are numbered from 0, so killAt == callCount lets the child's autosave finish.
    for (std::size_t killAt = 0; killAt <= callCount; ++killAt) {
        SCOPED_TRACE("killed before call " + std::to_string(killAt));
        fs::remove_all("autosave");
        fs::copy(saved / "autosave", "autosave");

        // The kill happens in a forked child, so this process survives to inspect what the dying
        // autosave left.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::size_t calls = 0;
            WatchedCalls killer([&](const std::string&) {
                // The watcher runs before each call, so SIGKILL stops the child just before call
                // number killAt.
                if (calls++ == killAt)
                    ::raise(SIGKILL);
            });
            ScopedFileCalls scope(killer);
            ::_exit(shelf.autosave(recordFrom(11)).empty() ? 0 : 1);
        }
        int status = 0;
        // Only the files matter afterwards; the child's status is not read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
        const std::vector<ShelfEntry> kept = entriesOf(shelf, ShelfKind::Autosave);
        for (const ShelfEntry& e : kept)
            EXPECT_TRUE(e.record.has_value()) << e.file << ": " << e.problem;
        // Collects how many autosaves each kill point left, to compare with the two states
        // expected at the end.
        kinds.insert(kept.size());

        // The next autosave must repair whatever a kill left: exactly ten, with 12 newest.
        ASSERT_EQ(shelf.autosave(recordFrom(12)), "");
        const std::vector<float> after = firstValues(shelf, ShelfKind::Autosave);
        ASSERT_EQ(after.size(), SaveShelf::kept);
        EXPECT_EQ(after.front(), 12.0f);
        // Stops so that one broken kill point does not repeat its failures for every later one.
        if (HasFailure())
            break;
    }
    // Killed before the new record was in place, and after it was but
    // before the oldest went.
    EXPECT_EQ(kinds, (std::set<std::size_t>{10u, 11u}));
}

using Backups = ShelfFixture;

TEST_F(Backups, KeepTheNotebookRecordTenDeepAndOnlyWhenItChanged)
{
    // With no notebook file, keepBackup succeeds and keeps nothing.
    ASSERT_EQ(shelf.keepBackup(), "") << "no record yet: nothing to keep";
    EXPECT_TRUE(entriesOf(shelf, ShelfKind::Backup).empty());

    for (int i = 1; i <= 12; ++i) {
        writeBytes(notebook, notebookFile(recordFrom(static_cast<float>(i))));
        ASSERT_EQ(shelf.keepBackup(), "");
        // The second call finds the notebook unchanged since the last backup and keeps no copy.
        // Twelve changes leave 12 down to 3.
        ASSERT_EQ(shelf.keepBackup(), "");
    }
    EXPECT_EQ(firstValues(shelf, ShelfKind::Backup), firstValuesFrom(12, 3));
}

TEST_F(Backups, ABrokenNotebookRecordIsNotKept)
{
    // Forty zero bytes are shorter than a record. keepBackup skips the file without an error.
    writeBytes(notebook, std::vector<unsigned char>(40, 0));
    EXPECT_EQ(shelf.keepBackup(), "");
    EXPECT_TRUE(entriesOf(shelf, ShelfKind::Backup).empty());
}

using Listing = ShelfFixture;

TEST_F(Listing, NewestFirstWithEveryKindAndOnlyTheShelfsOwnFiles)
{
    using namespace std::chrono_literals;
    ASSERT_EQ(shelf.autosave(recordFrom(1)), "");
    writeBytes(notebook, bytesOf(recordFrom(2)));
    ASSERT_EQ(shelf.keepBackup(), "");
    ASSERT_EQ(shelf.autosave(recordFrom(3)), "");
    // What a killed save leaves and what the player puts there himself.
    writeBytes("autosave/auto-000009.rec.tmp", bytesOf(recordFrom(9)));
    // The .tmp file and notes.txt must not be listed. The three-byte backup-000002.rec is listed
    // as broken.
    writeBytes("autosave/notes.txt", {'h', 'i'});
    writeBytes("backup/backup-000002.rec", {1, 2, 3});

    // Times an hour back, a minute apart, fix the listing order, with the notebook newest.
    const auto base = fs::file_time_type::clock::now() - 1h;
    fs::last_write_time("autosave/auto-000001.rec", base);
    fs::last_write_time("backup/backup-000001.rec", base + 1min);
    fs::last_write_time("autosave/auto-000002.rec", base + 2min);
    fs::last_write_time("backup/backup-000002.rec", base + 3min);
    fs::last_write_time(notebook, base + 4min);

    const std::vector<ShelfEntry> all = shelf.entries();
    ASSERT_EQ(all.size(), 5u);
    // The order follows written time alone, mixing kinds. The notebook's serial is 0.
    const std::vector<std::pair<ShelfKind, long long>> order = {
        {ShelfKind::Notebook, 0}, {ShelfKind::Backup, 2},   {ShelfKind::Autosave, 2},
        {ShelfKind::Backup, 1},   {ShelfKind::Autosave, 1},
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].kind, order[i].first) << "entry " << i;
        EXPECT_EQ(all[i].serial, order[i].second) << "entry " << i;
    }
    EXPECT_GT(all[0].written, all[1].written);
    EXPECT_FALSE(all[1].record.has_value());
    // A file too short for a record is still listed, with no record and the loader's reason.
    EXPECT_EQ(all[1].problem, "存档文件不完整,只有 3 个字节");
}

TEST(RecordSummary, ShowsTheGamesDateAndTheHerosMainFigures)
{
    GameState s;
    s.year = 2000;
    s.month = 3;
    s.day = 5;
    s.stamina = 60;
    s.intellect = 12;
    s.charm = 7;
    s.martial = 30;
    s.favour = 45;
    s.money = 1200;
    // Looks is set, but the expected figures leave it out.
    s.looks = 99;
    const SaveRecord record = recordFromState(s);
    EXPECT_EQ(gameDateOf(record), "2000 年 3 月 5 日");
    EXPECT_EQ(figuresOf(record), "体力 60  智力 12  魅力 7  武力 30  好感度 45  金钱 1200");
}

class ShelfActions : public ShelfFixture {
protected:
    void SetUp() override
    {
        // Every action test starts with record 500 plus later bytes in the notebook, and one
        // autosave of 7.
        writeBytes(notebook, notebookFile(recordFrom(500)));
        ASSERT_EQ(shelf.autosave(recordFrom(7)), "");
    }
    ShelfEntry only(ShelfKind kind)
    {
        const std::vector<ShelfEntry> found = entriesOf(shelf, kind);
        EXPECT_EQ(found.size(), 1u);
        // A wrong count is recorded as a failure. The default entry lets the test carry on.
        return found.empty() ? ShelfEntry{} : found.front();
    }
};

TEST_F(ShelfActions, RestoreReplacesTheNotebookRecordAndKeepsTheOldOneAsABackup)
{
    ASSERT_EQ(shelf.restore(only(ShelfKind::Autosave)), "");
    std::vector<unsigned char> expected = notebookFile(recordFrom(7));
    // Only the record part is replaced; the notebook's later bytes stay.
    EXPECT_EQ(readBytes(notebook), expected) << "the later records stay";
    // The replaced record 500 is kept as a backup.
    EXPECT_EQ(firstValues(shelf, ShelfKind::Backup), std::vector<float>{500});

    // And back again from the backup.
    ASSERT_EQ(shelf.restore(only(ShelfKind::Backup)), "");
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
    // Restoring the backup keeps the record it replaces, 7, as the newest backup, and the restored
    // 500 stays listed.
    EXPECT_EQ(firstValues(shelf, ShelfKind::Backup), (std::vector<float>{7, 500}));
}

TEST_F(ShelfActions, RestoringTheRecordTheNotebookHoldsKeepsNoBackup)
{
    // The notebook now holds exactly record 7, without later bytes.
    writeBytes(notebook, bytesOf(recordFrom(7)));
    ASSERT_EQ(shelf.restore(only(ShelfKind::Autosave)), "");
    // Nothing changes, so no backup is kept.
    EXPECT_TRUE(entriesOf(shelf, ShelfKind::Backup).empty());
    EXPECT_EQ(readBytes(notebook), bytesOf(recordFrom(7)));
}

TEST_F(ShelfActions, RestoringTheOldestOfTenBackupsStillWorks)
{
    for (int i = 1; i <= 10; ++i) {
        writeBytes(notebook, bytesOf(recordFrom(static_cast<float>(i))));
        ASSERT_EQ(shelf.keepBackup(), "");
    }
    writeBytes(notebook, bytesOf(recordFrom(100)));
    // Entries are newest first, so back() is the backup of record 1.
    const ShelfEntry oldest = entriesOf(shelf, ShelfKind::Backup).back();
    // The backup of 100 that restore makes pushes out the eleventh, the very file being restored.
    // Restore must still put record 1 in place.
    ASSERT_EQ(shelf.restore(oldest), "");
    EXPECT_EQ(readBytes(notebook), bytesOf(recordFrom(1)));
    std::vector<float> expected = {100};
    for (float v : firstValuesFrom(10, 2))
        expected.push_back(v);
    // Afterwards the backups are 100, then 10 down to 2.
    EXPECT_EQ(firstValues(shelf, ShelfKind::Backup), expected);
}

TEST_F(ShelfActions, RestoreOfARecordGoneMeanwhileChangesNothing)
{
    const ShelfEntry autosave = only(ShelfKind::Autosave);
    // Removed after it was listed.
    fs::remove(autosave.file);
    // Refused by file name, and no backup is kept for a restore that did not happen.
    EXPECT_EQ(shelf.restore(autosave), "找不到存档文件 auto-000001.rec");
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
    EXPECT_TRUE(entriesOf(shelf, ShelfKind::Backup).empty());
}

TEST_F(ShelfActions, DeleteRemovesAnAutosaveOrABackupButNeverTheNotebookRecord)
{
    ASSERT_EQ(shelf.keepBackup(), "");
    EXPECT_EQ(shelf.remove(only(ShelfKind::Autosave)), "");
    EXPECT_EQ(shelf.remove(only(ShelfKind::Backup)), "");
    // The notebook's record is refused by its file name and stays as it was.
    EXPECT_EQ(shelf.remove(only(ShelfKind::Notebook)), "笔记本的存档 kite3.rec 不能删除");
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
    // Only the notebook entry is left.
    EXPECT_EQ(shelf.entries().size(), 1u);
}

TEST_F(ShelfActions, ExportWritesTheBareRecordAndRefusesABrokenOne)
{
    const fs::path outside = folder.path() / "elsewhere" / "mine.rec";
    fs::create_directory(outside.parent_path());
    ASSERT_EQ(shelf.exportTo(only(ShelfKind::Notebook), outside), "");
    // The export holds the bare record, without the notebook's later bytes.
    EXPECT_EQ(readBytes(outside), bytesOf(recordFrom(500)));

    std::vector<unsigned char> broken = bytesOf(recordFrom(7));
    // Bytes 8 to 11 hold the third value. 2.5 is not whole, so the reason names 魅力.
    putFloat(broken, 8, 2.5f);
    writeBytes(only(ShelfKind::Autosave).file, broken);
    EXPECT_EQ(shelf.exportTo(only(ShelfKind::Autosave), outside), "存档文件已损坏,魅力的数值无效");
    // A refused export leaves the earlier exported file as it was.
    EXPECT_EQ(readBytes(outside), bytesOf(recordFrom(500)));
}

TEST_F(ShelfActions, ImportTakesAGoodRecordIntoTheNotebookAndKeepsTheOldOne)
{
    std::vector<unsigned char> file = bytesOf(recordFrom(42));
    // Bytes after the record in an imported file are dropped; the notebook keeps its own later
    // bytes.
    file.insert(file.end(), {'x', 'y'});
    writeBytes("chosen.rec", file);
    ASSERT_EQ(shelf.importFrom("chosen.rec"), "");
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(42)));
    EXPECT_EQ(firstValues(shelf, ShelfKind::Backup), std::vector<float>{500});
}

// Each broken file is refused with the loader's own reason.
struct BrokenFile {
    const char* name;
    std::function<std::vector<unsigned char>()> bytes;
    const char* reason;
};

// gtest prints a parameter through this, so failures show the case name.
void PrintTo(const BrokenFile& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<unsigned char> recordWith(std::size_t field, float value)
{
    std::vector<unsigned char> bytes = bytesOf(recordFrom(42));
    // Four bytes per value, so field 11 starts at byte 44.
    putFloat(bytes, 4 * field, value);
    return bytes;
}

// Inherits ShelfActions' SetUp, so each refused import meets the notebook with record 500 and one
// autosave.
class ImportRefused : public ShelfActions, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ImportRefused, WithTheReasonAndNothingChanges)
{
    // bytes is a function, so each case's file is built when its test runs.
    writeBytes("chosen.rec", GetParam().bytes());
    const std::vector<ShelfEntry> before = shelf.entries();
    EXPECT_EQ(shelf.importFrom("chosen.rec"), GetParam().reason);
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
    // A refused import adds nothing to the listing and keeps no backup.
    EXPECT_EQ(shelf.entries().size(), before.size());
    EXPECT_TRUE(entriesOf(shelf, ShelfKind::Backup).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefused,
    ::testing::Values(
        BrokenFile{"empty", [] { return std::vector<unsigned char>{}; },
                   "存档文件不完整,只有 0 个字节"},
        BrokenFile{"short",
                   [] {
                       std::vector<unsigned char> b = bytesOf(recordFrom(42));
                       // One byte short of the 80-byte record.
                       b.resize(79);
                       return b;
                   },
                   "存档文件不完整,只有 79 个字节"},
        BrokenFile{"not_a_number",
                   [] { return recordWith(0, std::numeric_limits<float>::quiet_NaN()); },
                   "存档文件已损坏,体力的数值无效"},
        BrokenFile{"infinite",
                   [] { return recordWith(11, std::numeric_limits<float>::infinity()); },
                   "存档文件已损坏,金钱的数值无效"},
        BrokenFile{"not_whole", [] { return recordWith(14, 3.5f); },
                   "存档文件已损坏,日子的数值无效"},
        BrokenFile{"too_large", [] { return recordWith(19, 33554432.0f); },
                   "存档文件已损坏,打架胜利次数的数值无效"}));

TEST_F(ShelfActions, ImportOfAFileThatIsNotThereOrIsAFolderIsRefused)
{
    // A missing file and a folder get different reasons. The notebook stays as it was.
    EXPECT_EQ(shelf.importFrom("nowhere.rec"), "找不到存档文件 nowhere.rec");
    fs::create_directory("folder.rec");
    EXPECT_EQ(shelf.importFrom("folder.rec"), "folder.rec 不是一个普通文件");
    EXPECT_EQ(readBytes(notebook), notebookFile(recordFrom(500)));
}

}  // namespace
}  // namespace kite::testing
