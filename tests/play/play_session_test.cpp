// SPDX-License-Identifier: GPL-3.0-or-later
// The play session both views share, on the headless game: auto-advance and
// skipping press 继续 by the view's clock and stop where the player must
// look, the history keeps what the panel said with what was new, steps go
// back and forward, and the save manager's rows and buttons answer in the
// player's words.

#include "catalogue/catalogue.hpp"
#include "play/play_session.hpp"
#include "play/save_code.hpp"
#include "tests/play/shelf_fixture.hpp"
#include "tests/school/school_fixture.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Every moment reads as this local time, which is why the written column is "2026-12-13 08:05:09".
constexpr LocalTime fixedTime{2026, 12, 13, 8, 5, 9};

// now always gives the epoch and the conversion always gives fixedTime, so nothing in the session
// depends on the real clock.
PlayClock fixedClock()
{
    return {[] { return std::chrono::system_clock::time_point{}; },
            [](std::chrono::system_clock::time_point) { return fixedTime; }};
}

// A new game in the main window, every click of the player's going through
// the session as a view sends it.
class PlaySessionTest : public GameFixture {
protected:
    // The connections are kept in members for the fixture's lifetime, so the counters see every
    // signal the tests cause.
    PlaySessionTest()
    {
        paceChanges_ = session.paceChanged.connect([this](const PaceState&) { ++paceChanges; });
        newTexts_ = session.newText.connect(
            [this](const HistoryEntry& entry) { texts.push_back(entry.text); });
        restored_ = session.windowRestored.connect([this] { ++restored; });
    }

    void act(Control& control)
    {
        // A click the game would not take fails here, naming the control, instead of some later
        // check failing.
        ASSERT_EQ(whyNotClickable(w(), control), "") << control.name;
        session.playerClick(w(), control);
    }
    void answerTheOpeningQuestion()
    {
        act(w().Command17);
        act(w().Option1);
    }
    void playTutorial()
    {
        answerTheOpeningQuestion();
        // The 22 presses of Continue after the question run the tutorial to its end in the hero's
        // room.
        for (int i = 0; i < 22; ++i)
            act(w().Command17);
        ASSERT_TRUE(w().Command3.enabled) << "the hero stands in his room";
    }
    void rest(int days)
    {
        // Queues the scripted draws the rest takes, with the days in the second draw, before
        // Image6 is clicked; rest(3) from 9/1 lands on 9/4.
        rnd({drawing(5, 10, 5), drawing(days, 5, 1)});
        act(w().Image6);
    }
    void editSettings(const std::function<void(Settings&)>& edit) { session.settings().edit(edit); }

    WorkFolder folder;
    MemorySettingsStore store;
    // Declared after folder and store, so it is built after them and destroyed before them.
    PlaySession session{app, ".", store, fixedClock()};
    int paceChanges = 0;
    int restored = 0;
    std::vector<std::string> texts;

private:
    Signal<const PaceState&>::Connection paceChanges_;
    Signal<const HistoryEntry&>::Connection newTexts_;
    Signal<>::Connection restored_;
};

// --- Pace.

TEST(AutoDelay, OneAndAHalfSecondsAndSixtyMillisecondsAPrintedCharacterAtThePlayersSpeed)
{
    struct Case {
        const char* text;
        int speed;
        int ms;
    };
    const Case cases[] = {
        {"", 100, 1500},
        {"你好!", 100, 1680},
        {"你好!", 50, 3360},             // twice as slow
        {"你好!", 400, 420},             // four times as fast
        {" 你 好\r\n!\r\n", 100, 1680},  // blanks and line breaks are not read
        {"你　好", 100, 1620},           // the ideographic space is a blank too
        {"abc", 25, 6720},
    };
    // A fresh app and session for each case, so one speed does not carry into the next.
    for (const Case& c : cases) {
        WorkFolder folder;
        ScriptedPlatform scripted;
        Application app{scripted.platform, makeWindow};
        MemorySettingsStore store;
        PlaySession session{app, ".", store, fixedClock()};
        session.settings().edit([&](Settings& s) { s.autoSpeed = c.speed; });
        EXPECT_EQ(session.autoDelayMs(c.text), c.ms) << c.text << " at " << c.speed;
    }
}

TEST_F(PlaySessionTest, AutoPressesContinueOnceTheTextHasStoodItsTimeAndStopsAtAQuestion)
{
    ASSERT_TRUE(session.perform(PlayerAction::Auto));
    EXPECT_TRUE(session.pace().autoOn);
    EXPECT_EQ(paceChanges, 1);
    const int wait = session.autoDelayMs(w().Text1.text);
    // Turning auto on starts the wait for the text already shown, at its full length.
    ASSERT_EQ(session.msUntilDue(), wait);

    const int step = state().step;
    session.advance(wait - 1);
    EXPECT_EQ(state().step, step) << "a message stands its whole time";
    EXPECT_EQ(session.msUntilDue(), 1);
    session.advance(1);
    ASSERT_TRUE(w().Option1.visible) << "继续 led to the opening question";
    EXPECT_EQ(session.msUntilDue(), session.autoDelayMs(w().Text1.text))
        << "the new text waits its own time";

    // The question waits for the player: auto goes off instead of pressing.
    session.advance(*session.msUntilDue());
    EXPECT_FALSE(session.pace().autoOn);
    EXPECT_EQ(session.msUntilDue(), std::nullopt);
    EXPECT_TRUE(w().Option1.visible);
    EXPECT_EQ(paceChanges, 2);
}

TEST_F(PlaySessionTest, AFasterSpeedShortensTheWaitUnderWay)
{
    session.setAutoOn(true);
    // Changing the speed mid-wait puts the remaining wait at the new length: at 200, an empty text
    // waits 1500 × 100 / 200 = 750 ms.
    editSettings([](Settings& s) { s.autoSpeed = 200; });
    EXPECT_EQ(session.msUntilDue(), session.autoDelayMs(w().Text1.text));
    EXPECT_EQ(session.autoDelayMs(""), 750);
}

// Skipping from the first text of the tutorial: where it stops, by whether
// the texts were read before and whether the setting skips unread ones.
TEST_F(PlaySessionTest, SkipStopsAtTheFirstTextNeverReadUnlessTheSettingSaysSkipIt)
{
    struct Case {
        bool skipUnread;
        bool readBefore;   // the first three texts, read and stepped back over
        int textsSkipped;  // before skipping stopped by itself
        bool inTheRoom;    // the tutorial over, 继续 has nothing left
    };
    // Unread texts: skipping stops at the first one, adding 1 entry. Three read texts: 3 plus the
    // first unread, 4 in all. With skipUnread on, it runs through all 21 to the room.
    const Case cases[] = {
        {false, false, 1, false},
        {false, true, 4, false},
        {true, false, 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "skipUnread " << c.skipUnread << ", read before " << c.readBefore);
        ScriptedPlatform scripted;
        scripted.inputBox.answer("小明");
        Application app{scripted.platform, makeWindow};
        app.start("Form4");
        auto& w = *dynamic_cast<MainWindow*>(app.find("Form4"));
        WorkFolder here;
        MemorySettingsStore store;
        PlaySession session{app, ".", store, fixedClock()};
        session.settings().edit([&](Settings& s) { s.skipUnread = c.skipUnread; });
        session.playerClick(w, w.Command17);
        session.playerClick(w, w.Option1);
        session.playerClick(w, w.Command17);  // the answer given
        const std::string first = w.Text1.text;
        if (c.readBefore) {
            for (int i = 0; i < 3; ++i)
                session.playerClick(w, w.Command17);
            for (int i = 0; i < 3; ++i)
                ASSERT_TRUE(session.perform(PlayerAction::StepBack));
            ASSERT_EQ(w.Text1.text, first);
        }
        const std::size_t before = session.history().size();
        ASSERT_TRUE(session.perform(PlayerAction::Skip));
        // The first skip press is due at once; later ones come every skipPeriodMs.
        EXPECT_EQ(session.msUntilDue(), 0) << "the first press at once";
        // The cap keeps a skip that never stops from looping forever; the check after the loop
        // then fails.
        for (int i = 0; i < 100 && session.pace().skipping; ++i)
            session.advance(PlaySession::skipPeriodMs);
        EXPECT_FALSE(session.pace().skipping);
        EXPECT_EQ(session.history().size() - before, static_cast<std::size_t>(c.textsSkipped));
        // The entry where skipping stopped is always a first reading.
        EXPECT_TRUE(session.history().back().firstReading);
        EXPECT_EQ(w.Command3.enabled, c.inTheRoom);
    }
}

// While interrupted, both paces stop and Skip and Continue are refused. Once the interruption is
// lifted, Continue reaches the game again.
TEST_F(PlaySessionTest, SkipAndAutoStopWhenSomethingComesInFrontOfTheGame)
{
    ASSERT_TRUE(session.perform(PlayerAction::Skip));
    session.setAutoOn(true);
    session.setInterrupted(true);
    EXPECT_EQ(session.pace().skipping, false);
    EXPECT_EQ(session.pace().autoOn, false);
    EXPECT_FALSE(session.perform(PlayerAction::Skip));
    EXPECT_FALSE(session.perform(PlayerAction::Continue));
    session.setInterrupted(false);
    const int step = state().step;
    EXPECT_TRUE(session.perform(PlayerAction::Continue));
    EXPECT_NE(state().step, step);
}

TEST_F(PlaySessionTest, AWindowThatComesStopsSkipAndAuto)
{
    ASSERT_TRUE(session.perform(PlayerAction::Skip));
    session.setAutoOn(true);
    // afterEvent stops skip and auto only when a window has appeared; with none shown, both go on.
    session.afterEvent();
    ASSERT_TRUE(session.pace().skipping) << "nothing came yet";
    ASSERT_NE(app.show("Form2"), nullptr);
    session.afterEvent();
    EXPECT_FALSE(session.pace().skipping);
    EXPECT_FALSE(session.pace().autoOn);
}

// --- The history.

TEST_F(PlaySessionTest, TheHistoryKeepsWhatThePanelSaidAndWhetherItWasNew)
{
    answerTheOpeningQuestion();
    act(w().Command17);
    ASSERT_GE(session.history().size(), 2u);
    // The first text was on the panel before the newText connection existed, so it is in the
    // history but was never signalled.
    EXPECT_EQ(texts.size() + 1, session.history().size())
        << "every text told but the one shown before anyone listened";
    for (const HistoryEntry& entry : session.history())
        EXPECT_TRUE(entry.firstReading) << entry.text;
    const std::string last = session.history().back().text;
    // firstReadingOf takes the panel's text with its line ends and still matches the trimmed
    // entry.
    EXPECT_TRUE(session.firstReadingOf(last + "\r\n"));

    // The same texts in another game are read before, once the batch that
    // holds them has been written.
    session.flushReadTexts(ReadTexts::Clock::now() + std::chrono::seconds(1));
    ReadTexts again{readTextsFileName};
    std::string shown = w().Text1.text;  // read with its lines joined by LF
    std::erase(shown, '\r');
    EXPECT_TRUE(again.wasRead(shown));
    // Stepping back shows a text again, and its new history entry is marked as read before.
    ASSERT_TRUE(session.perform(PlayerAction::StepBack));
    EXPECT_FALSE(session.history().back().firstReading);
    EXPECT_FALSE(session.firstReadingOf(session.history().back().text));
}

TEST_F(PlaySessionTest, TheHistoryHoldsTheLastThreeHundredMessagesWithoutBlanksOrLineEnds)
{
    const std::size_t before = session.history().size();
    // Empty and whitespace-only panels add no entry.
    session.panelShown("");
    session.panelShown(" \r\n");
    EXPECT_EQ(session.history().size(), before) << "an empty panel is not a message";
    for (int i = 0; i < 310; ++i)
        session.panelShown("第 " + std::to_string(i) + " 句\r\n");
    // 310 messages into a capacity of 300 leave messages 10 to 309, each with its CRLF trimmed.
    ASSERT_EQ(session.history().size(), PlaySession::historyCapacity);
    EXPECT_EQ(session.history().front().text, "第 10 句");
    EXPECT_EQ(session.history().back().text, "第 309 句");
    // The same text shown again is the text still on the panel, not a new message, so no entry is
    // added.
    session.panelShown("第 309 句\r\n");
    EXPECT_EQ(session.history().back().text, "第 309 句");
    EXPECT_EQ(session.history()[PlaySession::historyCapacity - 2].text, "第 308 句")
        << "the text still shown is no new message";
}

TEST_F(PlaySessionTest, TheHistoryKeepsThePhraseEachMessageWasFilledFrom)
{
    answerTheOpeningQuestion();
    act(w().Command17);
    ASSERT_FALSE(w().Text1.words.text.id.empty()) << "the tutorial's texts are the catalogue's";
    const HistoryEntry& last = session.history().back();
    EXPECT_EQ(last.words, w().Text1.words.text);
    // Filling the catalogue's Chinese with the saved args and trimming CR and trailing LF and
    // spaces gives back the stored text.
    std::string filled = fill(catalogueEntry(last.words.id)->chinese, last.words.args);
    std::erase(filled, '\r');
    while (!filled.empty() && (filled.back() == '\n' || filled.back() == ' '))
        filled.pop_back();
    EXPECT_EQ(filled, last.text) << "the phrase says the same message";

    struct Case {
        const char* name;
        std::string told;
        Phrase first;   // told by a view, before the game
        Phrase second;  // the same text again, as the game tells it
        Phrase kept;
    };
    const Phrase shop = phrase(T("shop.enter_shop.1", "来到商店."));
    const Phrase outside = Phrase{"", "", {verbatim("text", "小明")}};
    // Each case starts with an empty panel so its text counts as new. A phrase fills an entry that
    // had none, an empty phrase never replaces one, and the trailing space in the second case is
    // trimmed before texts are compared.
    const Case cases[] = {
        {"a phrase told later joins its text", "来到商店.\r\n", {}, shop, shop},
        {"a phrase stays when the text comes again without", "来到商店. \r\n", shop, {}, shop},
        {"words from outside the catalogue keep theirs", "小明\r\n", outside, {}, outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.panelShown("", {});
        session.panelShown(c.told, c.first);
        session.panelShown(c.told, c.second);
        EXPECT_EQ(session.history().back().words, c.kept);
    }
}

// --- Steps.

TEST_F(PlaySessionTest, StepsGoBackAndForwardOnlyWhileTheSettingAllowsThem)
{
    answerTheOpeningQuestion();
    const std::string question = w().Text1.text;
    act(w().Command17);
    const std::string next = w().Text1.text;
    session.setAutoOn(true);
    // Stepping back switches auto off and signals windowRestored once.
    ASSERT_TRUE(session.perform(PlayerAction::StepBack));
    EXPECT_FALSE(session.pace().autoOn) << "auto would press on at once";
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(w().Text1.text, question);
    ASSERT_TRUE(session.perform(PlayerAction::StepForward));
    EXPECT_EQ(w().Text1.text, next);
    // At the newest step, StepForward is refused.
    EXPECT_FALSE(session.perform(PlayerAction::StepForward)) << "nothing further";

    editSettings([](Settings& s) { s.stepBack = false; });
    // With the setting off, StepBack is refused and the text stays where it was.
    EXPECT_FALSE(session.perform(PlayerAction::StepBack));
    EXPECT_EQ(w().Text1.text, next);
    EXPECT_EQ(restored, 2);
}

TEST_F(PlaySessionTest, TheViewsOwnActionsAreHandedToTheView)
{
    std::vector<PlayerAction> handed;
    const auto connection =
        session.viewAction.connect([&](PlayerAction a) { handed.push_back(a); });
    const int step = state().step;
    // None of these is performedByPlay; perform accepts each, hands it to viewAction in order and
    // leaves the game's step untouched.
    for (PlayerAction a : {PlayerAction::History, PlayerAction::Settings, PlayerAction::SaveManager,
                           PlayerAction::Album, PlayerAction::Fullscreen, PlayerAction::Mute,
                           PlayerAction::NextControl, PlayerAction::PreviousControl}) {
        EXPECT_FALSE(performedByPlay(a));
        EXPECT_TRUE(session.perform(a));
    }
    EXPECT_EQ(handed.size(), 8u);
    EXPECT_EQ(handed.front(), PlayerAction::History);
    EXPECT_EQ(state().step, step) << "none of them reaches the game";
}

// --- The save manager.

TEST_F(PlaySessionTest, AutosavesFromTheRoomAreRowsInThePlayersWords)
{
    int changes = 0;
    const auto connection = session.savesChanged.connect([&] { ++changes; });
    playTutorial();
    rest(3);
    // Two autosaves, one when the tutorial ends on 9/1 and one after the rest lands on 9/4, so two
    // changes. Rows are listed newest first.
    EXPECT_EQ(changes, 2);
    const std::vector<SaveRow> rows = session.saveRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "自动存档");
    EXPECT_EQ(rows[0].gameDate, "1999 年 9 月 4 日");
    EXPECT_EQ(rows[1].gameDate, "1999 年 9 月 1 日");
    EXPECT_EQ(rows[0].figures.rfind("体力 100  智力 ", 0), 0u) << rows[0].figures;
    // The written column comes from fixedClock, not the file's own time.
    EXPECT_EQ(rows[0].written, "2026-12-13 08:05:09");
    EXPECT_TRUE(rows[0].removable);
    EXPECT_TRUE(rows[0].loadable);
    EXPECT_NE(rows[0].key, rows[1].key);
}

TEST_F(PlaySessionTest, TheNotebooksSaveKeepsTheRecordItReplacesAsABackup)
{
    playTutorial();
    // A notebook save on 9/1, then another on 9/3 after a two-day rest. The second replaces the
    // first, which stays as the one backup row. The notebook row is listed first and cannot be
    // removed.
    act(w().Image3);
    act(w().Command15);
    rest(2);
    act(w().Image3);
    act(w().Command15);
    const std::vector<SaveRow> rows = session.saveRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].name, "笔记本存档");
    EXPECT_FALSE(rows[0].removable);
    EXPECT_EQ(rows[0].gameDate, "1999 年 9 月 3 日");
    std::vector<std::string> backups;
    for (const SaveRow& row : rows)
        if (row.name == "备份")
            backups.push_back(row.gameDate);
    EXPECT_EQ(backups, std::vector<std::string>{"1999 年 9 月 1 日"});
}

TEST_F(PlaySessionTest, ARestoreLoadsAtOnceOnlyWhereTheNotebookCouldLoad)
{
    playTutorial();
    rest(3);
    std::vector<SaveRow> rows = session.saveRows();
    ASSERT_EQ(rows.back().gameDate, "1999 年 9 月 1 日");
    const int oldest = static_cast<int>(rows.size()) - 1;

    // Away from the notebook, a restore only writes kite3.rec: the day stays 4, while the file now
    // holds 9/1.
    EXPECT_EQ(session.restore(oldest),
              "已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。");
    EXPECT_EQ(state().day, 4);
    SaveRecord record;
    ASSERT_EQ(readSaveFile("kite3.rec", record), "");
    EXPECT_EQ(gameDateOf(record), "1999 年 9 月 1 日");

    act(w().Image3);  // the notebook, whose 读取进度 is there to press
    rows = session.saveRows();
    ASSERT_EQ(rows.back().gameDate, "1999 年 9 月 1 日");
    // With the notebook open, the same restore also loads: the day goes back to 1 and Command16 is
    // no longer enabled.
    EXPECT_EQ(session.restore(static_cast<int>(rows.size()) - 1),
              "已放入 kite3.rec 并读取,请继续吧。");
    EXPECT_EQ(state().day, 1);
    EXPECT_FALSE(w().Command16.enabled);
}

TEST_F(PlaySessionTest, TheButtonsAnswerInThePlayersWords)
{
    playTutorial();
    writeBytes("broken.rec", {1, 2, 3});
    // A file of only 3 bytes fails to import and leaves no kite3.rec behind.
    EXPECT_EQ(session.importFrom("broken.rec"),
              "导入失败:存档文件不完整,只有 3 个字节,存档没有改变。");
    EXPECT_FALSE(fs::exists("kite3.rec"));

    ASSERT_EQ(session.saveRows().size(), 1u);
    // With one row, -1 and 1 are both out of range, and every button answers with an empty text
    // and does nothing.
    for (int row : {-1, 1}) {
        EXPECT_EQ(session.restore(row), "") << row;
        EXPECT_EQ(session.remove(row), "") << row;
        EXPECT_EQ(session.exportTo(row, "out.rec"), "") << row;
    }
    EXPECT_EQ(session.exportTo(0, "out.rec"), "已导出到 out.rec");
    EXPECT_EQ(session.remove(0), "已删除。");
    EXPECT_TRUE(session.saveRows().empty());
    EXPECT_EQ(session.importFrom("out.rec"),
              "已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。");
    EXPECT_TRUE(fs::exists("kite3.rec"));
}

TEST_F(PlaySessionTest, ACodeIsTakenInAsAnImportAndABadOneChangesNothing)
{
    playTutorial();
    rest(3);
    std::vector<SaveRow> rows = session.saveRows();
    const int oldest = static_cast<int>(rows.size()) - 1;
    ASSERT_EQ(rows.back().gameDate, "1999 年 9 月 1 日");
    const std::string code = session.codeOf(oldest);
    // saveCodeLength characters plus one separator per saveCodeGroup.
    ASSERT_EQ(code.size(), saveCodeLength + saveCodeLength / saveCodeGroup);
    for (int row : {-1, oldest + 1})
        EXPECT_EQ(session.codeOf(row), "") << row;

    // A record holding 500 sits in kite3.rec, so the checks can tell whether an import touched it.
    writeBytes("kite3.rec", bytesOf(recordFrom(500)));
    std::string damaged = code;
    // Flips one character between A and B, which the checksum catches.
    damaged[3] = damaged[3] == 'A' ? 'B' : 'A';
    const PlaySession::CodeImport refused = session.importCode(damaged);
    EXPECT_FALSE(refused.taken);
    EXPECT_EQ(refused.told, "存档码无效:存档码的校验不对,可能有字符抄错了,存档没有改变。");
    EXPECT_EQ(readBytes("kite3.rec"), bytesOf(recordFrom(500)));
    // The record left in kite3.rec is listed as one more row than before.
    EXPECT_EQ(session.saveRows().size(), rows.size() + 1);

    const PlaySession::CodeImport taken = session.importCode(code);
    EXPECT_TRUE(taken.taken);
    EXPECT_EQ(taken.told, "已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。");
    SaveRecord record;
    ASSERT_EQ(readSaveFile("kite3.rec", record), "");
    EXPECT_EQ(gameDateOf(record), "1999 年 9 月 1 日");
    // The record the code replaced is kept, as an import keeps it.
    std::vector<float> backups;
    // The backup the accepted code left behind holds the record with 500, which the code replaced.
    for (const ShelfEntry& e : entriesOf(SaveShelf("."), ShelfKind::Backup))
        backups.push_back(e.record->values[0]);
    EXPECT_EQ(backups, std::vector<float>{500});
}

// --- The save manager in another language.

// Whether a text holds a CJK character: an English text never should, but
// for the words the game and the player brought in verbatim.
bool holdsChinese(std::string_view text)
{
    // Every CJK ideograph and the full-width punctuation is encoded from
    // U+3000 upward with a lead byte of 0xE3 to 0xE9 or 0xEF.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Compared as unsigned, so bytes of 0x80 and above are not negative.
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= 0xE3 && byte <= 0xE9) || byte == 0xEF;
    });
}

TEST_F(PlaySessionTest, TheRowsSayTheSameInChineseAndHaveTheirEnglish)
{
    playTutorial();
    rest(3);
    // A notebook save after the rest puts its row first, giving at least three rows.
    act(w().Image3);
    act(w().Command15);
    const std::vector<SaveRow> rows = session.saveRows();
    ASSERT_GE(rows.size(), 3u);
    for (const SaveRow& row : rows) {
        EXPECT_EQ(sayIn(Language::Chinese, row.nameWords, "?"), row.name);
        EXPECT_EQ(sayIn(Language::Chinese, row.gameDateWords, "?"), row.gameDate);
        EXPECT_EQ(sayIn(Language::Chinese, row.figuresWords, "?"), row.figures);
        // No English rendering may hold a CJK lead byte, for any of a row's three phrases.
        for (const Phrase* words : {&row.nameWords, &row.gameDateWords, &row.figuresWords})
            EXPECT_FALSE(holdsChinese(sayIn(Language::English, *words, "?"))) << row.figures;
    }
    EXPECT_EQ(sayIn(Language::English, rows[0].nameWords, rows[0].name), "Notebook save");
    EXPECT_EQ(sayIn(Language::English, rows[0].gameDateWords, rows[0].gameDate),
              "September 4, 1999");
    const std::string figures = sayIn(Language::English, rows[0].figuresWords, rows[0].figures);
    // A figure stays on the line of its name.
    EXPECT_EQ(figures.rfind("Stamina\u00a0100  Intellect\u00a0", 0), 0u) << figures;
    EXPECT_NE(figures.find("  Money\u00a0"), std::string::npos) << figures;
}

TEST_F(PlaySessionTest, WhatTheButtonsTellHasItsEnglish)
{
    playTutorial();
    writeBytes("broken.rec", {1, 2, 3});
    struct Case {
        const char* what;
        std::function<std::string()> press;
        const char* english;  // the start of it
        bool allEnglish;      // false: a reason from the saved file stays as the game gave it
    };
    const std::vector<Case> cases = {
        {"a file that will not load", [&] { return session.importFrom("broken.rec"); },
         "Import failed: ", false},
        {"an export",
         [&] {
             // Lists the rows first, as the other tests do before using a row index.
             session.saveRows();
             return session.exportTo(0, "out.rec");
         },
         "Exported to out.rec", true},
        {"a removal", [&] { return session.remove(0); }, "Deleted.", true},
        {"an import to load later", [&] { return session.importFrom("out.rec"); },
         "Put into kite3.rec. Back in your room, open the notebook and press “Load”", true},
        {"a code too short", [&] { return session.importCode("AAAA").told; },
         "The save code is not valid: A save code has 134 characters; this one has 4.", true},
        {"a code with a stranger", [&] { return session.importCode("AA?A").told; },
         "The save code is not valid: Character 3, “?”, is not one a save code uses.", true},
    };
    for (const Case& c : cases) {
        const std::string told = c.press();
        ASSERT_FALSE(told.empty()) << c.what;
        // What the last button said must be what its phrase says in Chinese.
        EXPECT_EQ(sayIn(Language::Chinese, session.toldWords(), "?"), told) << c.what;
        const std::string english = sayIn(Language::English, session.toldWords(), told);
        EXPECT_EQ(english.rfind(c.english, 0), 0u) << c.what << ": " << english;
        if (c.allEnglish) {
            EXPECT_FALSE(holdsChinese(english)) << c.what << ": " << english;
        }
    }
    // A refused code carries the same phrase that toldWords holds afterwards.
    const PlaySession::CodeImport refused = session.importCode("AAAA");
    EXPECT_EQ(refused.toldWords, session.toldWords());
}

TEST_F(PlaySessionTest, TheHistoryKeepsThePhraseOfEachText)
{
    answerTheOpeningQuestion();
    act(w().Command17);
    ASSERT_GE(session.history().size(), 2u);
    for (const HistoryEntry& entry : session.history()) {
        EXPECT_FALSE(entry.words.id.empty()) << entry.text;
        std::string english = sayIn(Language::English, entry.words, entry.text);
        EXPECT_NE(english, entry.text);
        // The name the player typed is said as typed, in Chinese here.
        const std::string& name = state().playerName;
        ASSERT_FALSE(name.empty());
        // The typed name is said verbatim, so it is cut out before checking the rest for Chinese.
        for (auto at = english.find(name); at != std::string::npos; at = english.find(name))
            english.erase(at, name.size());
        EXPECT_FALSE(holdsChinese(english)) << english;
    }
}

// --- The player's clock and the key table.

TEST(LocalTimeText, EveryFieldInItsFixedWidth)
{
    // Each field is zero-padded, so year 999 prints as 0999.
    EXPECT_EQ(localTimeText({2026, 12, 13, 8, 5, 9}), "2026-12-13 08:05:09");
    EXPECT_EQ(localTimeText({999, 1, 2, 23, 59, 0}), "0999-01-02 23:59:00");
}

TEST(PlayerActions, TheDefaultKeysAndTheNamesTheViewsUse)
{
    struct Case {
        KeyChord chord;
        PlayerAction action;
    };
    // The flags after a key tell chords apart: Z with the first flag steps back, with the first
    // two flags it steps forward, and Enter with the fourth flag toggles fullscreen.
    const Case cases[] = {
        {{"Enter"}, PlayerAction::Continue},
        {{"Space"}, PlayerAction::Continue},
        {{"Backspace"}, PlayerAction::StepBack},
        {{"Z", true}, PlayerAction::StepBack},
        {{"Y", true}, PlayerAction::StepForward},
        {{"Z", true, true}, PlayerAction::StepForward},
        {{"A"}, PlayerAction::Auto},
        {{"PageUp"}, PlayerAction::History},
        {{"H"}, PlayerAction::History},
        {{"Control", true}, PlayerAction::Skip},
        {{"F1"}, PlayerAction::Settings},
        {{"F2"}, PlayerAction::SaveManager},
        {{"F4"}, PlayerAction::Album},
        {{"F11"}, PlayerAction::Fullscreen},
        {{"Enter", false, false, true}, PlayerAction::Fullscreen},
        {{"M"}, PlayerAction::Mute},
        {{"Tab"}, PlayerAction::NextControl},
        {{"Tab", false, true}, PlayerAction::PreviousControl},
    };
    for (const Case& c : cases) {
        PlayerAction found{};
        ASSERT_TRUE(actionForKey(c.chord, found)) << c.chord.key;
        EXPECT_EQ(found, c.action) << c.chord.key;
        PlayerAction named{};
        // Each action's name must lead back to that same action.
        ASSERT_TRUE(actionNamed(actionName(c.action), named));
        EXPECT_EQ(named, c.action);
    }
    PlayerAction none{};
    // Plain Z, A with the first flag, Enter with the first flag and Q are bound to nothing, and
    // "jump" names no action.
    for (KeyChord unbound :
         {KeyChord{"Z"}, KeyChord{"A", true}, KeyChord{"Enter", true}, KeyChord{"Q"}})
        EXPECT_FALSE(actionForKey(unbound, none)) << unbound.key;
    EXPECT_FALSE(actionNamed("jump", none));
}

}  // namespace
}  // namespace kite::testing
