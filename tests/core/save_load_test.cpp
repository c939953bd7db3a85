// SPDX-License-Identifier: GPL-3.0-or-later
// The save and load buttons as a player uses them: through the notebook,
// with "kite3.rec" in the working folder.

#include "core/save_load.hpp"
#include "tests/support/room_fixture.hpp"

#include <functional>
#include <limits>

namespace kite::testing {
namespace {

const fs::path recFile = "kite3.rec";

// Sets every saved field to a value unlike the starting ones.
void makeProgress(GameState& s)
{
    // Each value differs from the starting ones (stamina 60, year 1999, month 9, day 1), so a
    // field that a save or a load skipped would show up in the comparisons.
    s.stamina = 37;
    s.intellect = 44;
    s.charm = -6;
    s.sociability = 18;
    s.cultivation = 27;
    s.looks = 81;
    s.martial = 52;
    s.temperament = 9;
    s.medicine = 3;
    s.maturity = -2;
    s.favour = 61;
    s.money = 1250;
    s.year = 2001;
    s.month = 4;
    s.day = 17;
    s.girlsMet = 5;
    s.schoolVisits = 50;
    s.jobVisits = 12;
    s.shopVisits = 51;
    s.streetWins = 50;
}

// The enabled states that the notebook, saving and loading switch.
struct Controls {
    // The fields follow the order that controls() reads the buttons in, which the tests'
    // brace-built expectations depend on.
    bool room, shop, school, job, runAway, save, load;
    // The defaulted equality lets EXPECT_EQ compare all seven flags at once.
    bool operator==(const Controls&) const = default;
};

// Lets gtest print both sides when an EXPECT_EQ on Controls fails.
std::ostream& operator<<(std::ostream& out, const Controls& c)
{
    return out << "room " << c.room << " shop " << c.shop << " school " << c.school << " job "
               << c.job << " runAway " << c.runAway << " save " << c.save << " load " << c.load;
}

class SaveLoad : public RoomFixture {
public:
    // For the failure cases' set-up functions.
    const fs::path& folderPath() const { return folder.path(); }
    // Public so the SaveFailure lambdas, which only get a SaveLoad&, can reach the folder and the
    // game state.
    GameState& gameState() { return state(); }

protected:
    Controls controls()
    {
        // Picture1 is room, Command2 shop, Command3 school, Command4 job, Command11 runAway,
        // Command15 save and Command16 load.
        return {w().Picture1.enabled, w().Command2.enabled,  w().Command3.enabled,
                w().Command4.enabled, w().Command11.enabled, w().Command15.enabled,
                w().Command16.enabled};
    }
    // The file of a save made with other values than the game's; the game
    // itself is left as it was.
    std::vector<unsigned char> savedProgressBytes()
    {
        const GameState before = state();
        // The progress values go into the file, and the game is then set back, so a later load has
        // something different to bring in.
        makeProgress(state());
        save();
        state() = before;
        // Redraws the date label from the restored state, so the label agrees with the game before
        // a test records it.
        showDateLabel(w());
        return readBytes(recFile);
    }
};

TEST_F(SaveLoad, ASaveThenALoadGivesBackTheTwentyValues)
{
    makeProgress(state());
    const GameState saved = state();
    save();
    EXPECT_EQ(w().Text1.text,
              "保存至此的游戏进度,已经完成,请继续吧!\r\n纪录时间是:2001 年 4 月 17 日");

    // A few fields are moved away from the saved values so that the load has something to
    // overwrite.
    state().stamina = 100;
    state().money = 0;
    state().year = 2002;
    state().month = 6;
    state().day = 30;
    state().streetWins = 3;
    load();
    expectSameState(saved, state());
    EXPECT_EQ(w().Text1.text,
              "读取上一次的游戏进度,已经完成,请继续吧!\r\n进度时间为: 2001 年 4 月 17 日");
    EXPECT_EQ(w().time.text, "2001 年 4 月 17 日");
}

// Twenty fields of four bytes each make 80 bytes; year, month and day are fields 12, 13 and 14, at
// offsets 48, 52 and 56.
TEST_F(SaveLoad, TheFileHoldsTheStartingValuesAtTheirOffsets)
{
    save();
    const std::vector<unsigned char> bytes = readBytes(recFile);
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(floatAt(bytes, 0), 60.0f);
    EXPECT_EQ(floatAt(bytes, 48), 1999.0f);
    EXPECT_EQ(floatAt(bytes, 52), 9.0f);
    EXPECT_EQ(floatAt(bytes, 56), 1.0f);
    // Nothing else is left in the folder: the temporary file was renamed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// Offset 44 is field 11 (money) and offset 76 is field 19 (streetWins); the file stays at 80 bytes
// rather than growing.
TEST_F(SaveLoad, ASecondSaveOverwritesTheSameEightyBytes)
{
    save();
    makeProgress(state());
    save();
    const std::vector<unsigned char> bytes = readBytes(recFile);
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(floatAt(bytes, 0), 37.0f);
    EXPECT_EQ(floatAt(bytes, 44), 1250.0f);
    EXPECT_EQ(floatAt(bytes, 76), 50.0f);
}

// The old file's first 80 bytes are replaced and the 13 bytes after them are kept, so the file
// keeps its length.
TEST_F(SaveLoad, BytesBeyondTheRecordSurviveASave)
{
    std::vector<unsigned char> old(80, 0);
    for (unsigned char c : std::string("later records"))
        old.push_back(c);
    writeBytes(recFile, old);
    save();
    const std::vector<unsigned char> bytes = readBytes(recFile);
    ASSERT_EQ(bytes.size(), old.size());
    EXPECT_EQ(floatAt(bytes, 0), 60.0f);
    EXPECT_EQ(std::string(bytes.begin() + 80, bytes.end()), "later records");
}

// A 13-byte file is shorter than one record, so the save leaves a whole 80-byte record rather than
// patching the old bytes.
TEST_F(SaveLoad, AShortOldFileIsReplacedByAFullRecord)
{
    writeBytes(recFile, std::vector<unsigned char>(13, 0xAB));
    save();
    EXPECT_EQ(readBytes(recFile).size(), 80u);
}

TEST_F(SaveLoad, SavingAndLoadingSwitchTheControlsInTheirOwnWays)
{
    // Opening the notebook turns off the room and the four outing controls and turns on save and
    // load.
    click(w().Image3);
    EXPECT_EQ(controls(), (Controls{false, false, false, false, false, true, true}));
    click(w().Command15);
    EXPECT_EQ(controls(), (Controls{true, true, true, true, true, false, false}));

    // Loading leaves the run-away button as it was.
    click(w().Image3);
    // Command11 was turned off when the notebook opened and a load leaves it off, unlike a save;
    // step becomes 120 and Command17 stays off.
    click(w().Command16);
    EXPECT_EQ(controls(), (Controls{true, true, true, true, false, false, false}));
    EXPECT_EQ(state().step, 120);
    EXPECT_FALSE(w().Command17.enabled);
}

TEST_F(SaveLoad, LoadingKeepsEverythingOutsideTheRecord)
{
    // The file now holds the starting values, and the loop sets the same fields outside the record
    // on both the game and the expected state.
    save();  // the starting values
    GameState want = state();
    for (GameState* s : {&state(), &want}) {
        s->playerName = "阿强";
        s->girlName = "月如";
        s->step = 1003;
        s->musicToggle = 1;
        s->calendarClicks = 7;
        s->portraitClicks = 3;
        s->confessionPhase = 1;
        s->homeDraw = 10;
    }
    // makeProgress changes only record fields, so the load must undo exactly those and keep the
    // names, step and counters set above.
    makeProgress(state());
    load();
    expectSameState(want, state());
}

TEST_F(SaveLoad, ASavedDateIsShownAsItWasWithoutNormalising)
{
    std::vector<unsigned char> bytes = savedProgressBytes();
    // Offset 56 is the day; 31 is a whole number, so it loads, and April 31 is shown as it is.
    putFloat(bytes, 56, 31.0f);
    writeBytes(recFile, bytes);
    load();
    EXPECT_EQ(state().day, 31);
    EXPECT_EQ(w().time.text, "2001 年 4 月 31 日");
}

// Each case prepares the working folder so that loading must fail.
struct LoadFailure {
    const char* name;
    // Gets the bytes of a good record and leaves the file missing, short, spoiled or replaced by a
    // folder.
    std::function<void(std::vector<unsigned char>& goodRecord)> prepare;
};

void PrintTo(const LoadFailure& c, std::ostream* out)
{
    *out << c.name;
}

class LoadFails : public SaveLoad, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(LoadFails, NothingChangesAndThePanelSaysWhy)
{
    // A good record of other values, spoiled by the case.
    std::vector<unsigned char> record = savedProgressBytes();
    // Without this the "missing" case, which writes nothing, would still find the good file.
    fs::remove(recFile);
    GetParam().prepare(record);
    // Recorded before the load, so the test can show afterwards that a failed load neither creates
    // nor removes the file.
    const bool existed = fs::exists(recFile);

    // The notebook is opened first, as a player must; the state and the label are recorded after
    // that click, so any change comes from the load.
    click(w().Image3);
    const GameState before = state();
    const std::string label = w().time.text;
    click(w().Command16);

    expectSameState(before, state());
    EXPECT_EQ(w().time.text, label);
    EXPECT_EQ(w().Text1.text.rfind("读取进度失败:", 0), 0u) << w().Text1.text;
    EXPECT_GT(w().Text1.text.size(), std::string("读取进度失败:").size());
    EXPECT_EQ(w().Text1.text.find_first_of("\r\n"), std::string::npos) << "one line";
    // A failed load still closes the notebook and leaves the controls as a successful load does,
    // with Command11 off.
    EXPECT_EQ(controls(), (Controls{true, true, true, true, false, false, false}));
    EXPECT_EQ(fs::exists(recFile), existed) << "loading never creates the file";
}

// Replaces one field of the good record and writes the whole record out as the save file.
void spoil(std::vector<unsigned char>& record, std::size_t offset, float value)
{
    putFloat(record, offset, value);
    writeBytes(recFile, record);
}

// The bad value sits after good ones, so a loader that copied field by field
// would already have changed the game.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFails,
    ::testing::Values(
        LoadFailure{"missing", [](auto&) {}},
        LoadFailure{"empty", [](auto&) { writeBytes(recFile, {}); }},
        LoadFailure{"seventy_nine_bytes",
                    [](auto& r) {
                        // One byte short of the 80-byte record.
                        writeBytes(recFile, {r.begin(), r.begin() + 79});
                    }},
        LoadFailure{"nan", [](auto& r) { spoil(r, 44, std::numeric_limits<float>::quiet_NaN()); }},
        LoadFailure{"infinity",
                    [](auto& r) { spoil(r, 76, std::numeric_limits<float>::infinity()); }},
        LoadFailure{"minus_infinity",
                    [](auto& r) { spoil(r, 60, -std::numeric_limits<float>::infinity()); }},
        LoadFailure{"one_and_a_half", [](auto& r) { spoil(r, 56, 1.5f); }},
        LoadFailure{"three_billion", [](auto& r) { spoil(r, 44, 3e9f); }},
        LoadFailure{"past_exact", [](auto& r) { spoil(r, 72, 16777218.0f); }},
        LoadFailure{"a_folder", [](auto&) { fs::create_directory(recFile); }}),
    [](const ::testing::TestParamInfo<LoadFailure>& info) { return std::string(info.param.name); });

// Three refusals in turn: no file, a 79-byte file whose size appears in the message, and an
// invalid money value at offset 44.
TEST_F(SaveLoad, ThePanelNamesTheReason)
{
    load();
    EXPECT_EQ(w().Text1.text, "读取进度失败:找不到存档文件 kite3.rec");
    writeBytes(recFile, std::vector<unsigned char>(79, 0));
    load();
    EXPECT_EQ(w().Text1.text, "读取进度失败:存档文件不完整,只有 79 个字节");
    std::vector<unsigned char> bytes(80, 0);
    putFloat(bytes, 44, 1.5f);
    writeBytes(recFile, bytes);
    load();
    EXPECT_EQ(w().Text1.text, "读取进度失败:存档文件已损坏,金钱的数值无效");
}

// After skipping the tutorial only the load button leads on.
class SkippedTutorial : public GameFixture {
protected:
    // Continue, Option2, continue: the tests then rely on Command16 being on and Picture1 being
    // off.
    SkippedTutorial()
    {
        pressContinue();
        click(w().Option2);
        pressContinue();
    }
    // Members are built before the constructor's body runs, so this folder exists before the
    // tutorial clicks above.
    WorkFolder folder;
};

TEST_F(SkippedTutorial, WithNothingSavedTheNewGameGoesOn)
{
    // With no save file the load fails, but the game must still leave the tutorial's dead end and
    // open the room.
    ASSERT_TRUE(w().Command16.enabled);
    ASSERT_FALSE(w().Picture1.enabled);
    const GameState before = state();
    click(w().Command16);
    expectSameState(before, state());
    EXPECT_TRUE(w().Picture1.enabled);
    EXPECT_TRUE(w().Command3.enabled);
    EXPECT_FALSE(w().Command16.enabled);
    EXPECT_FALSE(fs::exists(recFile));
    // The room answers and the day's outings are open.
    click(w().Image2);
    // An empty reason means Command3 can be clicked.
    EXPECT_EQ(whyNotClickable(w(), w().Command3), "");
}

// The file is built with encodeSaveRecord rather than the save button, so only the load path runs
// here.
TEST_F(SkippedTutorial, ASavedGameIsTakenUp)
{
    GameState saved = state();
    makeProgress(saved);
    SaveRecord record = recordFromState(saved);
    const SaveBytes bytes = encodeSaveRecord(record);
    writeBytes(recFile, {bytes.begin(), bytes.end()});
    click(w().Command16);
    expectSameState(saved, state());
    EXPECT_EQ(w().time.text, "2001 年 4 月 17 日");
}

// Each case makes the save impossible, then looks at what is on disk, then
// takes the cause away again.
struct SaveFailure {
    // Identifies the case in test names and in the output of PrintTo.
    const char* name;
    // Makes the next save fail.
    std::function<void(SaveLoad&)> prepare;
    // Checks that the disk is left as prepare made it.
    std::function<void(SaveLoad&)> checkDisk;
    // Removes the cause so the retry at the end can succeed.
    std::function<void(SaveLoad&)> repair;
};

void PrintTo(const SaveFailure& c, std::ostream* out)
{
    *out << c.name;
}

class SaveFails : public SaveLoad, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFails, TheOldFileAndTheGameStayAsTheyWere)
{
    GetParam().prepare(*this);
    click(w().Image3);
    const GameState before = state();
    click(w().Command15);

    expectSameState(before, state());
    EXPECT_EQ(w().Text1.text.rfind("保存进度失败:", 0), 0u) << w().Text1.text;
    EXPECT_EQ(w().Text1.text.find_first_of("\r\n"), std::string::npos) << "one line";
    // A failed save closes the notebook and turns the controls back on as a successful save does.
    EXPECT_EQ(controls(), (Controls{true, true, true, true, true, false, false}));
    GetParam().checkDisk(*this);

    // The player can try again from the notebook once the cause is gone.
    GetParam().repair(*this);
    save();
    EXPECT_EQ(w().Text1.text.rfind("保存至此的游戏进度", 0), 0u) << w().Text1.text;
    const std::vector<unsigned char> bytes = readBytes(recFile);
    ASSERT_GE(bytes.size(), 80u);
    // The retry uses the current money, which the repair may have changed, so it is read back from
    // the game at offset 44.
    EXPECT_EQ(floatAt(bytes, 44), static_cast<float>(state().money));
}

std::vector<unsigned char> oldRecord()
{
    // Stamina 12 and a trailing '#' make this file different from any save; the comparison covers
    // the byte past the record as well.
    std::vector<unsigned char> bytes(80, 0);
    putFloat(bytes, 0, 12.0f);
    bytes.push_back('#');
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFails,
    ::testing::Values(SaveFailure{"file_is_a_folder",
                                  [](SaveLoad&) { fs::create_directory(recFile); },
                                  [](SaveLoad&) { EXPECT_TRUE(fs::is_directory(recFile)); },
                                  [](SaveLoad&) { fs::remove(recFile); }},
                      SaveFailure{"temporary_cannot_be_made",
                                  [](SaveLoad&) {
                                      writeBytes(recFile, oldRecord());
                                      // A folder that is not empty takes the temporary file's
                                      // name, so the save cannot create it.
                                      fs::create_directories("kite3.rec.tmp/inside");
                                  },
                                  [](SaveLoad&) {
                                      EXPECT_EQ(readBytes(recFile), oldRecord());
                                      EXPECT_TRUE(fs::is_directory("kite3.rec.tmp/inside"));
                                  },
                                  [](SaveLoad&) { fs::remove_all("kite3.rec.tmp"); }},
                      SaveFailure{"working_folder_removed",
                                  [](SaveLoad& t) { fs::remove(t.folderPath()); },
                                  [](SaveLoad& t) { EXPECT_FALSE(fs::exists(t.folderPath())); },
                                  [](SaveLoad& t) {
                                      // The process's current folder was removed; the recreated
                                      // path is a new folder, so the test must change into it for
                                      // recFile to land there.
                                      fs::create_directory(t.folderPath());
                                      fs::current_path(t.folderPath());
                                  }},
                      SaveFailure{"value_too_large_for_the_record",
                                  [](SaveLoad& t) {
                                      writeBytes(recFile, oldRecord());
                                      // 2²⁴ + 1 is the first integer that a float cannot hold, so
                                      // it cannot be saved exactly; the repair uses 2²⁴, which a
                                      // float holds.
                                      t.gameState().money = 16777217;
                                  },
                                  [](SaveLoad&) { EXPECT_EQ(readBytes(recFile), oldRecord()); },
                                  [](SaveLoad& t) { t.gameState().money = 16777216; }}),
    [](const ::testing::TestParamInfo<SaveFailure>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kite::testing
