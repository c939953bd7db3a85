// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own windows in English: the settings, the save manager, the
// album, the history, a message box and the name box draw no Chinese
// character of their own; a change of language mid-scene says every open
// window again with nothing lost; and the learners' toggle shows the Chinese
// original under the English and hides it again.

#include "catalogue/catalogue.hpp"
#include "desktop/accessibility/speech.hpp"
#include "desktop/lazy_media.hpp"
#include "desktop/qt_input_box.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"
#include "desktop/windows/album_window.hpp"
#include "desktop/windows/history_window.hpp"
#include "desktop/windows/save_code_panel.hpp"
#include "desktop/windows/save_manager_window.hpp"
#include "desktop/windows/settings_window.hpp"
#include "tests/desktop/game_view_fixture.hpp"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kite {
namespace {

// Chinese characters and the full-width punctuation that goes with them.
bool hasChinese(const QString& text)
{
    // A character counts when its UTF-16 unit falls in any of the three ranges; characters beyond
    // the Basic Multilingual Plane arrive as surrogate pairs, whose units lie outside all three,
    // so such characters are never counted.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3400 && u <= 0x9fff) || (u >= 0x3000 && u <= 0x303f) ||
            (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    // An empty text, or one with no unit in the ranges, holds no Chinese.
    return false;
}

// Every text a window and its widgets show or hand a screen reader that
// holds Chinese, each with where it was found.
QStringList chineseIn(QWidget& window)
{
    QStringList found;
    // Records a text only when it holds Chinese, tagged with the widget's class name and which
    // property it came from, so a failure message points at the widget.
    const auto look = [&found](const QWidget* widget, const char* what, const QString& text) {
        if (hasChinese(text))
            found << QStringLiteral("%1 %2: %3")
                         .arg(QString::fromLatin1(widget->metaObject()->className()),
                              QString::fromLatin1(what), text);
    };
    // findChildren searches recursively by default but leaves out the window itself, which is why
    // it is put at the front of the list next.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        // The choices of 文字 are each labelled in their own language.
        if (w->property(keepsItsCharactersProperty).toBool())
            continue;
        // Only a top-level window shows its title, so a child widget's title is not looked at.
        if (w->isWindow())
            look(w, "title", w->windowTitle());
        look(w, "name", w->accessibleName());
        look(w, "description", w->accessibleDescription());
        look(w, "tooltip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            look(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            look(w, "text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            look(w, "title", group->title());
        // Every choice in the list is checked, not just the one that is showing.
        if (auto* choices = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < choices->count(); ++i)
                look(w, "choice", choices->itemText(i));
        // Both the hint shown while empty and any text already typed are checked.
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            look(w, "placeholder", line->placeholderText());
            look(w, "text", line->text());
        }
        if (auto* text = qobject_cast<QPlainTextEdit*>(w))
            look(w, "text", text->toPlainText());
        // The header and every cell of each top-level row are checked; child rows under them are
        // not walked.
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                look(w, "header", tree->headerItem()->text(column));
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                for (int column = 0; column < tree->columnCount(); ++column)
                    look(w, "cell", tree->topLevelItem(row)->text(column));
        }
    }
    // An empty list means nothing in the window or its widgets showed Chinese.
    return found;
}

// The texts of a modal box the call opens, walked while it is open; the box
// is then closed. Nothing when no box opened.
std::optional<QStringList> chineseInModal(const std::function<void()>& open)
{
    // Stays empty unless the timer finds a modal widget, which lets the caller tell that no box
    // opened from a box with no Chinese.
    std::optional<QStringList> found;
    // The timer is queued before open() and fires once an event loop runs, which for a modal box
    // is the box's own loop, so the box is already the active modal widget.
    QTimer::singleShot(0, [&found] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            found = chineseIn(*box);
            // Rejecting ends the box's loop, so open() returns and the result can be read.
            if (auto* dialog = qobject_cast<QDialog*>(box))
                dialog->reject();
        }
    });
    open();
    return found;
}

// Keeps every text it is asked to say, so a test can check that nothing was read aloud.
class RecordingSpeech : public Speech {
public:
    QString unavailableReason() override { return {}; }
    void say(const QString& text) override { said.push_back(text); }
    std::vector<QString> said;
};

// The game's texts shown in Chinese again after each test: the language is
// the whole view's.
class InEitherLanguage : public testing::GameViewFixture {
protected:
    // Each test starts in Simplified Chinese whatever the test before it left behind.
    InEitherLanguage() { showIn(Language::Chinese); }
    ~InEitherLanguage() override
    {
        // Both the language and the learners' toggle are shared by the whole view, so they are put
        // back here or the next test would start in English or with the original shown.
        showIn(Language::Chinese);
        setOriginalShown(false);
    }
    // The script is always set to Simplified along with the language.
    static void showIn(Language language)
    {
        setShownLanguage(language);
        setShownScript(Script::Simplified);
    }
    // Changes the player's stored choice rather than the shown language directly; the mid-scene
    // tests expect the panel and the open windows to follow this change.
    void choose(ScriptChoice choice)
    {
        settings.edit([choice](Settings& s) { s.script = choice; });
    }
};

// What the play layer hands the save manager and the album comes through
// as it is: the rows here are already English, as they will be once the
// play layer says them from the catalogue.
SaveManagerWindow::Actions oneRecord()
{
    // Only the rows are filled; every other action is left as default.
    SaveManagerWindow::Actions actions;
    actions.rows = [] {
        // One row with every field set, including a code and a link, so the code panel has
        // something to show.
        SaveManagerWindow::Row row;
        row.key = "notebook";
        row.name = "Notebook save";
        row.gameDate = "September 1, 1999";
        row.figures = "Stamina 60, Intellect 10";
        row.sheet = "Stamina 60\nIntellect 10";
        row.written = "2026-12-13 08:05:09";
        row.removable = true;
        row.loadable = true;
        row.code = "KITE-ABCD-EFGH";
        row.link = "https://example.org/#save=KITE-ABCD-EFGH";
        return std::vector<SaveManagerWindow::Row>{row};
    };
    return actions;
}

AlbumWindow::Gallery oneGirl()
{
    // One page with one reached outcome and one locked ending, matching the count "Reached 1 / 2".
    AlbumWindow::Page page;
    page.girl = "Ling'er";
    page.portrait = "Form4/Image23";
    page.count = "Reached 1 / 2";
    page.outcomes = {{"Wants to know you better", "Form4/Image30", "Form4/Image23", true,
                      "December 13, 2026", "Reached"}};
    page.endings = {{"Married two years later", "", "Form4/Picture1", false, "Locked", "Locked"}};
    // The same count text is given for the page and for the gallery as a whole.
    return {{page}, "Reached 1 / 2"};
}

// Two messages from the catalogue, one of them with the hero's typed name.
std::deque<HistoryEntry> twoMessages()
{
    // Both templates carry Chinese text, so said() must render them in English for the English
    // check to pass.
    const Template shop = T("shop.enter_shop.1", "来到商店.");
    const Template silent = T("confession.falls_silent", "{name}:......");
    // The hero's name is handed in as it was typed, filling the {name} slot of the second message.
    const std::vector<PhraseArg> hero = {verbatim("name", "Ming")};
    // Each entry pairs the text said with a flag and its phrase; only the second entry's flag is
    // true.
    return {{said(shop), false, phrase(shop)}, {said(silent, hero), true, phrase(silent, hero)}};
}

TEST_F(InEitherLanguage, EveryOwnWindowShowsNoChineseInEnglishAndItsOwnChineseOtherwise)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    // Each case builds a fresh window, because the window is built again after each switch of
    // language below.
    const Case cases[] = {
        {"settings",
         [] { return std::make_unique<SettingsWindow>(Settings{}, SettingsWindow::Facts{}); }},
        {"save manager with a record",
         [] { return std::make_unique<SaveManagerWindow>(oneRecord(), 1.0); }},
        {"album", [] { return std::make_unique<AlbumWindow>(oneGirl, 1.0); }},
        {"history with messages",
         [] { return std::make_unique<HistoryWindow>(twoMessages(), 1.0, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is set before the window is made, so the window takes it from its
        // construction.
        showIn(Language::English);
        const std::unique_ptr<QWidget> english = c.make();
        english->show();
        const QStringList left = chineseIn(*english);
        EXPECT_TRUE(left.isEmpty()) << left.join('\n').toStdString();

        showIn(Language::Chinese);
        const std::unique_ptr<QWidget> chinese = c.make();
        // The Chinese window is not shown; walking its widgets is enough to find its own Chinese.
        EXPECT_FALSE(chineseIn(*chinese).isEmpty()) << "the same window in Chinese";
    }
}

TEST_F(InEitherLanguage, TheGamesBoxesShowNoChineseInEnglish)
{
    // The name box is built on the game's host, the same one that opens the game's message boxes.
    QtInputBox nameBox(game.host);
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a message box of the game's",
         [this] { game.host.messageBox(LazyMedia::missingModuleNotice); }},
        {"the name box",
         [&nameBox] {
             // Title and prompt come from the catalogue with their Chinese text, and the box
             // starts with nothing typed.
             nameBox.ask(
                 said(T("name_box.title", "输入姓名")),
                 said(T("name_box.prompt", "请输入你的姓名 (可以使用中文姓名,但不宜超过3个汉字):")),
                 "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showIn(Language::English);
        const std::optional<QStringList> english = chineseInModal(c.open);
        // No value means no modal box was active when the timer fired, so nothing was checked.
        ASSERT_TRUE(english.has_value()) << "the box opened";
        EXPECT_TRUE(english->isEmpty()) << english->join('\n').toStdString();

        showIn(Language::Chinese);
        const std::optional<QStringList> chinese = chineseInModal(c.open);
        ASSERT_TRUE(chinese.has_value());
        EXPECT_FALSE(chinese->isEmpty()) << "the same box in Chinese";
    }
}

class LanguageMidScene : public InEitherLanguage {
protected:
    LanguageMidScene()
    {
        // Reading aloud is switched on so that any text said again after a switch would reach the
        // recording speech.
        settings.edit([](Settings& s) { s.readAloud = true; });
        toMainWindow();
        // On into the story, past the opening question.
        QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
        // Whatever was said on the way to the main window is dropped, so the tests only see speech
        // from their own steps.
        speech.said.clear();
    }

    QString english()
    {
        const MainWindow& w = main();
        // The main window's words rendered in English, falling back to its own text; "a\r\nb"
        // becomes "a\nb" so it compares with the panel's plain text.
        return QString::fromStdString(sayIn(Language::English, w.Text1.words.text, w.Text1.text))
            .replace("\r\n", "\n");
    }
    // The game's own text, with line ends turned into "\n" the same way.
    QString chinese() { return QString::fromStdString(main().Text1.text).replace("\r\n", "\n"); }
    // A message as the history keeps it: no line breaks or blanks after it.
    static QString trimmed(QString text)
    {
        // "Hi\n\n " loses its newlines and blank and becomes "Hi".
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return text;
    }

    RecordingSpeech speech;
    // Members are built in declaration order, so speech exists before the controller is given it;
    // the fixture's game and settings are built even earlier.
    SettingsController controller{settings, speech, &game.host};
};

TEST_F(LanguageMidScene, ASwitchSaysThePanelTheHistoryAndEveryOpenWindowAgainWithNothingLost)
{
    QPlainTextEdit* panel = view("Form4").messagePanel();
    ASSERT_NE(panel, nullptr);
    const std::string written = main().Text1.text;
    // If the message had no English of its own both languages would match and the steps below
    // would prove nothing.
    ASSERT_NE(english(), chinese()) << "a text of the catalogue with its English";
    controller.openSettingsWindow();
    SettingsWindow* settingsWindow = controller.settingsWindow();
    ASSERT_NE(settingsWindow, nullptr);
    HistoryWindow history(game.session().history(), 1.0, nullptr);
    history.show();
    SaveManagerWindow manager(oneRecord(), 1.0);
    manager.show();
    // Typed text that must survive every switch.
    manager.codePanel()->input()->setText("typed");

    struct Step {
        ScriptChoice choice;
        QString settingsTitle;
        QString managerTitle;
        bool english;
    };
    // English, back to Simplified, then English again, so both directions and a repeat of the same
    // choice are checked.
    const Step steps[] = {
        {ScriptChoice::English, "Settings", "Saved Games", true},
        {ScriptChoice::Simplified, "设置", "存档管理", false},
        {ScriptChoice::English, "Settings", "Saved Games", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.settingsTitle.toStdString());
        choose(step.choice);
        // The text the panel must now show in the language of this step.
        const QString message = step.english ? english() : chinese();
        EXPECT_EQ(panel->toPlainText(), message);
        // Only what is shown changes; the game's own text stays exactly as it was written.
        EXPECT_EQ(main().Text1.text, written) << "the game's own text stays";
        // The history keeps messages without trailing blanks, so its text ends with the trimmed
        // message.
        EXPECT_TRUE(history.textView()->toPlainText().endsWith(trimmed(message)));
        // Same pointer: the settings window is said again in place, not closed and opened anew.
        EXPECT_EQ(controller.settingsWindow(), settingsWindow) << "the same window, said again";
        EXPECT_TRUE(settingsWindow->isVisible());
        EXPECT_EQ(settingsWindow->windowTitle(), step.settingsTitle);
        EXPECT_EQ(manager.windowTitle(), step.managerTitle);
        // The selected row is still the first one after the switch.
        EXPECT_EQ(manager.list()->currentItem(), manager.list()->topLevelItem(0));
        EXPECT_EQ(manager.codePanel()->input()->text(), "typed");
        EXPECT_EQ(chineseIn(*settingsWindow).isEmpty(), step.english);
        EXPECT_EQ(chineseIn(manager).isEmpty(), step.english);
    }
    // Three switches, yet nothing reached the recording speech.
    EXPECT_TRUE(speech.said.empty()) << "the same text in another language is nothing new";
}

TEST_F(LanguageMidScene, AnOpenMessageBoxIsSaidAgain)
{
    struct Seen {
        QString text;
        QString button;
    };
    std::vector<Seen> seen;
    // Runs inside the message box's own loop, switches the language twice while the box is open,
    // records its text and OK button each time, then accepts to end the loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (ScriptChoice choice : {ScriptChoice::English, ScriptChoice::Simplified}) {
            choose(choice);
            seen.push_back({box->text(), box->button(QMessageBox::Ok)->text()});
        }
        box->accept();
    });
    game.host.messageBox(LazyMedia::missingModuleNotice);
    // Two entries only if the timer found an open QMessageBox; otherwise nothing was recorded.
    ASSERT_EQ(seen.size(), 2u) << "the box opened";
    EXPECT_EQ(seen[0].text, "The media module could not be loaded; the game will run silently.");
    EXPECT_EQ(seen[0].button, "OK");
    // Back in Simplified the box shows the notice's own text, read from UTF-8.
    EXPECT_EQ(seen[1].text, QString::fromUtf8(LazyMedia::missingModuleNotice));
    EXPECT_EQ(seen[1].button, "确定");
}

// The smaller type of a panel's last line.
double lastLineSize(QPlainTextEdit& panel)
{
    // The character format at the very end of the document, where the original line ends.
    QTextCursor end(panel.document());
    end.movePosition(QTextCursor::End);
    const QFont font = end.charFormat().font();
    // The size in pixels when the font has one, otherwise in points.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}
double firstLineSize(QPlainTextEdit& panel)
{
    // The panel's base font, the type of the English text above the original.
    const QFont font = panel.font();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

TEST_F(LanguageMidScene, TheLearnersToggleShowsTheOriginalUnderTheEnglishAndHidesIt)
{
    QPlainTextEdit* panel = view("Form4").messagePanel();
    ASSERT_NE(panel, nullptr);
    // O goes to Form4's window, and syncAll lets the host apply the changed setting before
    // anything is checked.
    const auto pressO = [this] {
        QTest::keyClick(view("Form4").windowHandle(), Qt::Key_O);
        game.host.syncAll();
    };

    // Under Chinese the key changes nothing: there is no other language to show under it.
    pressO();
    EXPECT_FALSE(settings.current().showOriginal) << "nothing to show under Chinese";
    EXPECT_EQ(panel->toPlainText(), chinese());

    choose(ScriptChoice::English);
    // The English, a line break, then the Chinese without its trailing blanks.
    const QString both = english() + '\n' + trimmed(chinese());
    pressO();
    EXPECT_TRUE(settings.current().showOriginal);
    EXPECT_EQ(panel->toPlainText(), both);
    EXPECT_LT(lastLineSize(*panel), firstLineSize(*panel)) << "the original in smaller type";
    // A history built now keeps both lines of the message.
    HistoryWindow history(game.session().history(), 1.0, nullptr);
    EXPECT_TRUE(
        history.textView()->toPlainText().endsWith(trimmed(english()) + '\n' + trimmed(chinese())));
    // Turning the original on says nothing new aloud.
    EXPECT_TRUE(speech.said.empty()) << "the original is not read aloud";

    // Wrapped in the panel at every scale, never cut off at its edge.
    for (int percent : {100, 200, 300}) {
        SCOPED_TRACE(percent);
        settings.setScaleForThisRun(percent);
        game.host.syncAll();
        EXPECT_EQ(panel->toPlainText(), both);
        QAbstractTextDocumentLayout* layout = panel->document()->documentLayout();
        qreal height = 0;
        for (QTextBlock block = panel->document()->begin(); block.isValid(); block = block.next()) {
            EXPECT_LE(layout->blockBoundingRect(block).width(), panel->viewport()->width());
            height += layout->blockBoundingRect(block).height();
        }
        if (height > panel->viewport()->height()) {
            EXPECT_GT(panel->verticalScrollBar()->maximum(), 0) << "the rest is scrolled to";
        }
    }
    // Back to the normal scale before the toggle is turned off again.
    settings.setScaleForThisRun(100);

    // Pressing O a second time hides the original, in the panel and in a history built afterwards.
    pressO();
    EXPECT_FALSE(settings.current().showOriginal);
    EXPECT_EQ(panel->toPlainText(), english());
    HistoryWindow without(game.session().history(), 1.0, nullptr);
    EXPECT_FALSE(without.textView()->toPlainText().contains(trimmed(chinese())));
}

}  // namespace
}  // namespace kite
