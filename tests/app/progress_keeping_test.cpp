// SPDX-License-Identifier: GPL-3.0-or-later
// Autosaves, backups, the save manager (F2) and the endings album (F4) on
// the Qt view: the keys open the windows and never reach the game, the
// notebook's save keeps the record it replaces, and a restore loads the
// record as 读取进度 does where the player could press it.

#include "app/progress_keeping.hpp"
#include "desktop/accessibility/speech.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/text_script.hpp"
#include "desktop/windows/qr_image.hpp"
#include "desktop/windows/save_code_panel.hpp"
#include "platform/save_file.hpp"
#include "play/save_code.hpp"
#include "tests/desktop/game_view_fixture.hpp"
#include "tests/support/room_fixture.hpp"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace kite::testing {
namespace {

// Reports no reason for being unavailable and says nothing, so the SettingsController below can be
// built without producing sound.
class SilentSpeech : public Speech {
public:
    QString unavailableReason() override { return {}; }
    void say(const QString&) override {}
};

// Returns column `col` of each top-level row, in row order, or an empty list for an empty tree.
// Tests compare whole lists, so row 0, the newest record, comes first.
QStringList column(const QTreeWidget& list, int col)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(col);
    return texts;
}

// The work folder and an album from earlier games, there before the game
// and its session come.
struct EarlierGames {
    // EarlierGames is listed before GameViewFixture as a base class, so this folder and the album
    // file exist before the game and its session are built.
    WorkFolder folder;
    // 月如's third outcome and its ending.
    const Failure albumOnDisk =
        replaceFile(albumFileName, "outcome 3 3 2026-12-13\nending 3 2 2026-12-13\n");
};

class ProgressKeepingTest : public EarlierGames, public GameViewFixture {
protected:
    // By the time the body runs, `speech`, `controller` and `keeping` are already built, so the
    // menu entries are added to a live controller. Members are built in declaration order, which
    // is why `speech` is declared before `controller`, which holds it.
    ProgressKeepingTest() : GameViewFixture(".") { keeping.addToMenu(controller); }

    // The ASSERTs return only from this helper. A test calling it goes on after a failure, with
    // that failure already recorded.
    void press(const char* control)
    {
        auto* button = widget<QAbstractButton>("Form4", control);
        ASSERT_NE(button, nullptr) << control;
        ASSERT_TRUE(button->isEnabled()) << control;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Clicks the centre of the widget drawn for `object`. This reaches the game the way a player's
    // click does, not by calling the control directly.
    void clickObject(Control& object)
    {
        QWidget* picture = view("Form4").widgetFor(object);
        ASSERT_NE(picture, nullptr);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    }
    // A new game played through the opening question and the tutorial.
    void toRoom()
    {
        toMainWindow();
        press("Command17");
        QTest::mouseClick(widget<QAbstractButton>("Form4", "Option1"), Qt::LeftButton);
        // The count of presses is tied to the tutorial's length. If the tutorial gains or loses a
        // step, the ASSERT on Command3 below reports it.
        for (int i = 0; i < 22; ++i)
            press("Command17");
        ASSERT_TRUE(main().Command3.enabled) << "the hero stands in his room";
    }
    void rest(int days)
    {
        // Queues two random draws before clicking Image6. The second one lies at the middle of the
        // days-th of five equal bands of [0, 1): days 3 gives (2 + 0.5) / 5 = 0.5, and days 2
        // gives 0.3. The tests that follow expect 3 days from the 1st to give the 4th.
        random.push(0.5);
        random.push((days - 1 + 0.5) / 5);
        clickObject(main().Image6);
    }
    SaveManagerWindow& manager()
    {
        // Opens the window through the F2 key on the game's view, as the player would, rather than
        // calling ProgressKeeping directly.
        QTest::keyClick(&view("Form4"), Qt::Key_F2);
        EXPECT_NE(keeping.saveManager(), nullptr);
        return *keeping.saveManager();
    }
    void choose(SaveManagerWindow& window, int row)
    {
        // Only changes the current row. The tests rely on the window refreshing its sheet and code
        // panel on that change.
        window.list()->setCurrentItem(window.list()->topLevelItem(row));
    }

    SilentSpeech speech;
    SettingsController controller{settings, speech, &game.host};
    ProgressKeeping keeping{game};
};

TEST_F(ProgressKeepingTest, AutosavesFromTheRoomListedByF2WhichNeverReachesTheGame)
{
    toRoom();
    rest(3);
    // Step and text are taken before F2, so the checks below show the key did not advance the
    // game.
    const int step = main().state.step;
    const std::string said = main().Text1.text;
    SaveManagerWindow& window = manager();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(main().state.step, step);
    EXPECT_EQ(main().Text1.text, said);
    EXPECT_EQ(column(*window.list(), 0), (QStringList{"自动存档", "自动存档"}));
    EXPECT_EQ(column(*window.list(), 1), (QStringList{"1999 年 9 月 4 日", "1999 年 9 月 1 日"}));
    EXPECT_TRUE(column(*window.list(), 2).first().startsWith("体力 100  智力 "));
    // Autosaves are kept apart from the notebook's record: resting writes two autosaves, but no
    // kite3.rec.
    EXPECT_FALSE(fs::exists("kite3.rec"));
}

TEST_F(ProgressKeepingTest, TheChosenRecordShowsEveryFigureAsTheBooksInTheRoomDo)
{
    // The books' first line names the hero, whom a record does not keep.
    const auto books = [this] {
        clickObject(main().Image2);
        // section("\r\n", 1) keeps everything from the second line on, dropping the hero's name.
        // The remaining CR LF pairs become LF so the text compares equal to the sheet.
        return QString::fromStdString(main().Text1.text).section("\r\n", 1).replace("\r\n", "\n");
    };
    toRoom();
    const QString first = books();
    rest(3);
    const QString rested = books();
    ASSERT_NE(first, rested) << "resting changed the hero's looks";
    SaveManagerWindow& window = manager();
    ASSERT_EQ(window.list()->topLevelItemCount(), 2);
    EXPECT_EQ(window.sheet()->text(), rested);
    EXPECT_TRUE(window.sheet()->isVisible());
    choose(window, 1);
    EXPECT_EQ(window.sheet()->text(), first);
    EXPECT_TRUE(window.sheet()->text().startsWith("现在你的成熟度:"));
}

TEST_F(ProgressKeepingTest, ASessionGoneBeforeTheGameIsNoLongerCalled)
{
    fs::create_directory("elsewhere");
    {
        // The session is destroyed at the end of this scope, before the game is played. Playing
        // afterwards must write its autosave only in ".", not in "elsewhere".
        PlaySession elsewhere{game.app(), "elsewhere", settings};
    }
    toRoom();
    EXPECT_TRUE(SaveShelf("elsewhere").entries().empty());
    EXPECT_EQ(SaveShelf(".").entries().size(), 1u);
}

TEST_F(ProgressKeepingTest, TheNotebooksSaveKeepsTheRecordItReplaces)
{
    toRoom();
    clickObject(main().Image3);
    press("Command15");
    // The first notebook save has nothing to replace, so the backup folder is either absent or
    // empty.
    EXPECT_TRUE(!fs::exists("backup") || fs::is_empty("backup")) << "nothing to keep yet";
    rest(2);
    clickObject(main().Image3);
    press("Command15");
    SaveManagerWindow& window = manager();
    EXPECT_EQ(column(*window.list(), 0).first(), "笔记本存档");
    // Rested 2 days from the 1st, the new notebook save is dated the 3rd. The record it replaced,
    // from the 1st, is listed as a backup.
    EXPECT_EQ(column(*window.list(), 1).first(), "1999 年 9 月 3 日");
    const QStringList kinds = column(*window.list(), 0);
    ASSERT_TRUE(kinds.contains("备份"));
    EXPECT_EQ(column(*window.list(), 1)[kinds.indexOf("备份")], "1999 年 9 月 1 日");
}

TEST_F(ProgressKeepingTest, RestoreLoadsAtOnceWhereTheNotebookCouldLoad)
{
    toRoom();
    rest(3);
    SaveManagerWindow& window = manager();
    ASSERT_EQ(column(*window.list(), 1).last(), "1999 年 9 月 1 日");

    // The notebook is closed: the record waits in kite3.rec.
    choose(window, window.list()->topLevelItemCount() - 1);
    QTest::mouseClick(window.restoreButton(), Qt::LeftButton);
    EXPECT_TRUE(window.message()->text().contains("读取进度"))
        << window.message()->text().toStdString();
    // With the notebook closed, a restore only writes kite3.rec: the day stays 4 and the message
    // points the player to 读取进度.
    EXPECT_EQ(main().state.day, 4);
    SaveRecord record;
    ASSERT_EQ(readSaveFile("kite3.rec", record), "");
    EXPECT_EQ(gameDateOf(record), "1999 年 9 月 1 日");

    // With the notebook open, the restore loads as 读取进度 does. The
    // record chosen stays chosen though the list has grown above it.
    clickObject(main().Image3);
    const int last = window.list()->topLevelItemCount() - 1;
    ASSERT_EQ(column(*window.list(), 0)[last], "自动存档");
    // Opening the notebook autosaves again and adds rows above. The chosen row is expected to
    // follow its record to the new last index.
    EXPECT_EQ(window.list()->indexOfTopLevelItem(window.list()->currentItem()), last);
    QTest::mouseClick(window.restoreButton(), Qt::LeftButton);
    EXPECT_EQ(window.message()->text(), "已放入 kite3.rec 并读取,请继续吧。");
    EXPECT_EQ(main().state.day, 1);
    EXPECT_EQ(main().Text1.text.rfind("读取上一次的游戏进度,已经完成", 0), 0u) << main().Text1.text;
    EXPECT_FALSE(main().Command16.enabled);

    // The loaded game goes its own way: the 4th, autosaved before the
    // load, is autosaved again; the 1st, which kite3.rec holds, is not.
    const QStringList before = column(*window.list(), 1);
    // 0.9 differs from the 0.5 drawn before the load, while the second draw again asks for 3 days.
    // The new autosave is dated the 4th once more, and no new row is dated the 1st.
    random.push(0.9);  // another draw than before the load
    random.push((3 - 1 + 0.5) / 5);
    clickObject(main().Image6);
    const QStringList after = column(*window.list(), 1);
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.count("1999 年 9 月 4 日"), before.count("1999 年 9 月 4 日") + 1);
    EXPECT_EQ(after.count("1999 年 9 月 1 日"), before.count("1999 年 9 月 1 日"));
}

TEST_F(ProgressKeepingTest, DeleteAndImportThroughTheWindow)
{
    toRoom();
    writeBytes("broken.rec", {1, 2, 3});
    SaveManagerWindow& window = manager();
    // These two hooks replace the dialogs: every confirmation says yes, and the file chooser
    // always returns broken.rec.
    window.confirm = [](const QString&) { return true; };
    window.chooseFile = [](bool) { return QStringLiteral("broken.rec"); };
    QTest::mouseClick(window.importButton(), Qt::LeftButton);
    // A 3-byte file is refused with its size in the message, and no kite3.rec is left behind.
    EXPECT_EQ(window.message()->text(), "导入失败:存档文件不完整,只有 3 个字节,存档没有改变。");
    EXPECT_FALSE(fs::exists("kite3.rec"));

    // After the refused import, only the autosave from reaching the room is listed.
    ASSERT_EQ(window.list()->topLevelItemCount(), 1);
    choose(window, 0);
    EXPECT_TRUE(window.removeButton()->isEnabled());
    QTest::mouseClick(window.removeButton(), Qt::LeftButton);
    EXPECT_EQ(window.message()->text(), "已删除。");
    EXPECT_EQ(window.list()->topLevelItemCount(), 0);
}

// The Chinese characters in a text; empty when it has none.
QString chineseIn(const QString& text)
{
    // Keeps only Han-script characters. Full-width punctuation is not Han, so English text that
    // uses it still yields an empty string.
    QString found;
    for (const QChar ch : text)
        if (ch.script() == QChar::Script_Han)
            found += ch;
    return found;
}

// What the play layer hands the save manager and the album reaches the
// player in English too: the rows, the chosen record's figures, the
// answers to his actions, the album's girls, outcomes and counts.
TEST_F(ProgressKeepingTest, InEnglishThePlayLayersTextsAreSaidInEnglish)
{
    toRoom();
    rest(3);
    setShownLanguage(Language::English);
    struct BackToChinese {
        // The destructor runs at scope end even when an ASSERT returns early, so later tests start
        // in Chinese again.
        ~BackToChinese() { setShownLanguage(Language::Chinese); }
    } restore;

    SaveManagerWindow& window = manager();
    // Rebuilds the rows after the language change, so the cells are said in English.
    window.refresh();
    ASSERT_EQ(window.list()->topLevelItemCount(), 2);
    for (int col = 0; col < 3; ++col)
        for (const QString& cell : column(*window.list(), col)) {
            EXPECT_FALSE(cell.isEmpty()) << "column " << col;
            EXPECT_EQ(chineseIn(cell), QString()) << cell.toStdString();
        }
    choose(window, 1);
    EXPECT_EQ(chineseIn(window.sheet()->text()), QString()) << window.sheet()->text().toStdString();
    window.confirm = [](const QString&) { return true; };
    // Deletes row 1, the older autosave, because confirm answers yes. The answer shown must be
    // English too.
    QTest::mouseClick(window.removeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.message()->text().isEmpty());
    EXPECT_EQ(chineseIn(window.message()->text()), QString())
        << window.message()->text().toStdString();

    QTest::keyClick(&view("Form4"), Qt::Key_F4);
    AlbumWindow* album = keeping.albumWindow();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(chineseIn(album->summary()->text()), QString());
    for (const QLabel* heading : album->headings())
        EXPECT_EQ(chineseIn(heading->text()), QString()) << heading->text().toStdString();
    for (AlbumCellView* cell : album->cells()) {
        const auto shown = cell->contents();
        EXPECT_EQ(chineseIn(shown.title + shown.caption + shown.name), QString())
            << (shown.title + " / " + shown.caption + " / " + shown.name).toStdString();
    }
}

// The settings file of a player who set the site's address, in a config
// folder of the test's own.
class SaveCodeWindowTest : public ProgressKeepingTest {
protected:
    // Points the config folder at the test's work folder, so setSiteAddress writes the file the
    // game reads, at kite3/kite3.conf under it.
    SaveCodeWindowTest() { qputenv("XDG_CONFIG_HOME", QDir::currentPath().toUtf8()); }
    ~SaveCodeWindowTest() override { qunsetenv("XDG_CONFIG_HOME"); }
    void setSiteAddress(const std::string& address)
    {
        fs::create_directories("kite3");
        // replaceFile returns an empty Failure on success. The address is written as given, an
        // empty one included.
        ASSERT_EQ(replaceFile("kite3/kite3.conf", "[site]\naddress=" + address + "\n"), "");
    }
    static QString shownCode(const SaveCodePanel& panel)
    {
        // The code may be shown wrapped over several lines. The line breaks are removed so the
        // text parses and compares as one code.
        return panel.code()->text().remove('\n');
    }
};

TEST_F(SaveCodeWindowTest, TheChosenRecordsCodeAndTheQrCodeOfTheSitesLink)
{
    setSiteAddress("https://kite3.example.org/play/");
    toRoom();
    rest(3);
    SaveManagerWindow& window = manager();
    const SaveCodePanel& panel = *window.codePanel();
    ASSERT_TRUE(panel.code()->isVisible());
    const QString code = shownCode(panel);
    SaveRecord record;
    ASSERT_EQ(parseSaveCode(code.toStdString(), record), "") << code.toStdString();
    EXPECT_EQ(gameDateOf(record), "1999 年 9 月 4 日");
    EXPECT_TRUE(panel.code()->textInteractionFlags() & Qt::TextSelectableByMouse);
    QTest::mouseClick(panel.copyButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), code);

    // The QR code is the link to the page with the code in its fragment.
    ASSERT_TRUE(panel.qr()->isVisible());
    const QImage qr = panel.qr()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QString link = "https://kite3.example.org/play/#save=" + code;
    // At scale 1 each module is one pixel, so the width is the module count. The shown image must
    // be a whole multiple of it and equal to qrImage at that scale: for example, 29 modules shown
    // 232 px wide means scale 8.
    const int modules = qrImage(link, 1).width();
    ASSERT_GT(modules, 0);
    ASSERT_EQ(qr.width() % modules, 0);
    EXPECT_EQ(qr, qrImage(link, qr.width() / modules));

    choose(window, 1);
    const QString older = shownCode(panel);
    ASSERT_EQ(parseSaveCode(older.toStdString(), record), "");
    EXPECT_EQ(gameDateOf(record), "1999 年 9 月 1 日");
}

TEST_F(SaveCodeWindowTest, WithoutTheSitesAddressTheCodeAlone)
{
    toRoom();
    // No address, and one that is no web page's: no link to make a QR code of.
    for (const std::string& address : {std::string(), std::string("javascript:alert(1)")}) {
        setSiteAddress(address);
        SaveManagerWindow& window = manager();
        window.refresh();
        EXPECT_TRUE(window.codePanel()->code()->isVisible()) << address;
        EXPECT_FALSE(shownCode(*window.codePanel()).isEmpty()) << address;
        EXPECT_FALSE(window.codePanel()->qr()->isVisible()) << address;
    }
    // A plain http address on the loopback host is enough for a QR image.
    setSiteAddress("http://127.0.0.1:8080/");
    manager().refresh();
    EXPECT_TRUE(keeping.saveManager()->codePanel()->qr()->isVisible());
}

TEST_F(SaveCodeWindowTest, ACodeTypedInIsImportedAndABadOneRefusedWithItsReason)
{
    toRoom();
    rest(3);
    SaveManagerWindow& window = manager();
    choose(window, 1);
    const QString code = shownCode(*window.codePanel());
    QLineEdit& input = *window.codePanel()->input();

    // left(10) keeps characters 0–9 and mid(11) resumes after index 10, so the 11th character
    // becomes 'U'. The message counts from 1 and names position 11.
    const QString typo = code.left(10) + "U" + code.mid(11);
    input.setText(typo);
    QTest::mouseClick(window.codePanel()->importButton(), Qt::LeftButton);
    EXPECT_EQ(window.message()->text(),
              "存档码无效:第 11 个字符“U”不是存档码里的字符,存档没有改变。");
    // A refused code is left in the box so the player can correct it.
    EXPECT_EQ(input.text(), typo) << "the player corrects what he typed";
    EXPECT_FALSE(fs::exists("kite3.rec"));

    // Enter in the box, with the window in front as the player's typing puts
    // it: the game's window, behind, would take Enter as 继续.
    QApplication::setActiveWindow(&window);
    // The code is typed in lower case with spaces for dashes, and must still be accepted.
    input.setText(code.toLower().replace('-', ' '));
    QTest::keyClick(&input, Qt::Key_Return);
    EXPECT_EQ(window.message()->text(),
              "已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。");
    EXPECT_TRUE(input.text().isEmpty());
    SaveRecord record;
    ASSERT_EQ(readSaveFile("kite3.rec", record), "");
    EXPECT_EQ(gameDateOf(record), "1999 年 9 月 1 日");
    // The imported record becomes kite3.rec, listed first as the notebook's save.
    EXPECT_EQ(window.list()->topLevelItem(0)->text(0), "笔记本存档");
}

TEST_F(ProgressKeepingTest, F4ShowsTheAlbumWithEveryGirlAndTheLockedEntries)
{
    ASSERT_EQ(albumOnDisk, "");
    toMainWindow();
    const int step = main().state.step;
    QTest::keyClick(&view("Form4"), Qt::Key_F4);
    // F4 must not advance the game, just as F2 must not.
    EXPECT_EQ(main().state.step, step);
    AlbumWindow* album = keeping.albumWindow();
    ASSERT_NE(album, nullptr);
    QStringList girls;
    for (const QLabel* heading : album->headings())
        girls << heading->text().section(' ', 0, 0);
    EXPECT_EQ(girls, (QStringList{"灵儿", "丽", "月如", "佩", "小美"}));
    // 55 cells are 5 girls with 11 each. Only 月如, the third heading, has the two entries from the
    // album file.
    EXPECT_TRUE(album->headings().at(2)->text().endsWith("已达成 2 / 11"));
    EXPECT_TRUE(album->headings().at(0)->text().endsWith("已达成 0 / 11"));
    EXPECT_EQ(album->summary()->text(), "已达成 2 / 55");

    const std::vector<AlbumCellView*> cells = album->cells();
    ASSERT_EQ(cells.size(), 55u);
    // 月如's eleven cells: her seven outcomes, then the four endings.
    const auto yueru = [&](std::size_t i) { return cells.at(22 + i)->contents(); };
    EXPECT_EQ(yueru(2).title, "愿意继续了解对方");
    EXPECT_TRUE(yueru(2).reached);
    EXPECT_EQ(yueru(2).caption, "2026-12-13");
    EXPECT_EQ(yueru(2).name, "愿意继续了解对方,首次达成 2026-12-13");
    EXPECT_TRUE(yueru(2).picture.endsWith("/pictures/Form4/Image22.svg"))
        << yueru(2).picture.toStdString();
    EXPECT_TRUE(yueru(2).backdrop.endsWith("/pictures/Form4/Image32.svg"))
        << yueru(2).backdrop.toStdString();
    EXPECT_FALSE(yueru(0).reached);
    EXPECT_EQ(yueru(0).caption, "未解锁");
    EXPECT_EQ(yueru(0).name, "她也一直喜欢着他,未解锁");
    EXPECT_EQ(yueru(8).title, "两年后结婚");
    EXPECT_TRUE(yueru(8).reached);
    EXPECT_TRUE(yueru(8).picture.endsWith("/pictures/Form4/Picture1.svg"))
        << yueru(8).picture.toStdString();
    EXPECT_TRUE(yueru(8).backdrop.isEmpty());
}

TEST_F(ProgressKeepingTest, TheRightClickMenuOffersBothWindowsBelowTheSettings)
{
    toMainWindow();
    QStringList offered;
    // A zero timer fires once the context menu's own event loop is running. It reads the offered
    // actions, then picks index 1, the save manager, with Return, which closes the menu.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                offered << action->text();
            menu->setActiveAction(menu->actions().at(1));
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            view("Form4").mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&view("Form4"), &event);
    // Lets the chosen action open the save manager before the checks run.
    QApplication::processEvents();
    EXPECT_EQ(offered, (QStringList{"设置... (F1)", "存档管理... (F2)", "结局回顾... (F4)"}));
    ASSERT_NE(keeping.saveManager(), nullptr);
    EXPECT_TRUE(keeping.saveManager()->isVisible());
}

}  // namespace
}  // namespace kite::testing
