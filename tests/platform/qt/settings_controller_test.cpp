// The player's settings around the game's windows: F1 and the context menu
// open the settings window, M mutes, the volumes reach the sound back ends,
// read-aloud speaks new message text and buttons reached by the keyboard,
// and every control has a name for screen readers. None of it reaches the
// game's model.

#include "tests/platform/qt/game_view_fixture.hpp"
#include "platform/qt/comfort.hpp"
#include "platform/qt/media/audio_back_end.hpp"
#include "platform/qt/media/fluid_midi.hpp"
#include "platform/qt/media/qt_media.hpp"
#include "platform/qt/qt_game.hpp"
#include "platform/qt/settings_controller.hpp"
#include "platform/qt/settings_window.hpp"
#include "platform/qt/speech.hpp"
#include "tests/platform/qt/media/midi_file.hpp"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace kite {
namespace {

class RecordingSpeech : public Speech {
public:
    // Tests set reason to make speech look unavailable; said collects every text in order.
    QString unavailableReason() override { return reason; }
    void say(const QString& text) override { said.push_back(text); }

    QString reason;
    std::vector<QString> said;
};

// Members are built in declaration order: controller comes last because it holds settings and
// speech and saves through path(), which needs folder.
class SettingsControllerTest : public testing::GameViewFixture {
protected:
    // Reads the file back, showing a change was written, not just held in memory.
    Settings saved() const { return loadSettings(path()); }
    QString path() const { return folder.filePath("kite3.conf"); }

    // Sends a right click's menu request to a widget, and answers the menu
    // it opens with the given choice; false when no menu opened.
    bool rightClick(QWidget* target, QPoint at, bool choose)
    {
        bool menuShown = false;
        // If the context menu runs its own event loop, this zero timer fires inside it; if no menu
        // opens, the processEvents below runs the timer, which finds no popup and leaves menuShown
        // false.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuShown = true;
                // Return triggers the first action when choosing; Escape dismisses the menu.
                if (choose && !menu->actions().isEmpty())
                    menu->setActiveAction(menu->actions().first());
                QTest::keyClick(menu, choose ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        // The event carries both the local point and its global position, as a real right click
        // would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QApplication::processEvents();
        return menuShown;
    }

    // Saves the settings to the test's own file.
    std::function<void()> saveTo(const Settings& settings) const
    {
        // Captures this and settings by reference, so each save writes what settings holds at that
        // moment to this test's file; the Settings object must outlive the controller.
        return [this, &settings] { saveSettings(settings, path()); };
    }

    // QTemporaryDir deletes its folder on destruction, so each test starts without a saved file.
    QTemporaryDir folder;
    RecordingSpeech speech;
    Settings settings;
    SettingsController controller{settings, saveTo(settings), speech};
};

TEST_F(SettingsControllerTest, F1OpensTheSettingsWindowAndNeverReachesTheGame)
{
    toMainWindow();
    const int step = main().state.step;
    const std::string said = main().Text1.text;
    QTest::keyClick(&view("Form4"), Qt::Key_F1);
    ASSERT_NE(controller.settingsWindow(), nullptr);
    EXPECT_TRUE(controller.settingsWindow()->isVisible());
    EXPECT_EQ(main().state.step, step);
    EXPECT_EQ(main().Text1.text, said);
}

TEST_F(SettingsControllerTest, MMutesEverythingInAGameWindowOnly)
{
    toMainWindow();
    const int step = main().state.step;
    // M on a focused button of the game window mutes and saves, and leaves the step unchanged, so
    // the key was not taken as a press of that button.
    QTest::keyClick(widget("Form4", "Command17"), Qt::Key_M);
    EXPECT_TRUE(controller.settings().muted);
    EXPECT_TRUE(saved().muted);
    EXPECT_EQ(main().state.step, step);
    QTest::keyClick(&view("Form4"), Qt::Key_M);
    EXPECT_FALSE(controller.settings().muted);
    EXPECT_FALSE(saved().muted);

    // Typing elsewhere, in the name box for one, is typing.
    QLineEdit name;
    // This line edit belongs to no game window, so M there is ordinary typing.
    name.show();
    QTest::keyClick(&name, Qt::Key_M);
    EXPECT_EQ(name.text(), "m");
    EXPECT_FALSE(controller.settings().muted);
    // Ctrl+M is not M.
    QTest::keyClick(&view("Form4"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(controller.settings().muted);
}

TEST_F(SettingsControllerTest, ARightClickOpensTheMenuOnlyOffTheControls)
{
    toMainWindow();
    WindowView& window = view("Form4");
    // Between the room picture and the right-hand buttons there is bare window.
    const QPoint bare(5, 5);
    for (Control* c : main().controls()) {
        if (QWidget* w = window.widgetFor(*c)) {
            ASSERT_FALSE(w->rect().contains(w->mapFrom(&window, bare))) << c->name;
        }
    }
    // Escape leaves no settings window; choosing the menu's first action opens it.
    EXPECT_TRUE(rightClick(&window, bare, false));
    EXPECT_EQ(controller.settingsWindow(), nullptr);  // dismissed
    EXPECT_TRUE(rightClick(&window, bare, true));
    ASSERT_NE(controller.settingsWindow(), nullptr);
    controller.settingsWindow()->close();
    QApplication::processEvents();

    const int step = main().state.step;
    // A right click on a control opens no menu and does not advance the game.
    for (const char* control : {"Command17", "Picture1", "Image6"}) {
        SCOPED_TRACE(control);
        QWidget* target = widget("Form4", control);
        EXPECT_FALSE(rightClick(target, target->rect().center(), true));
        EXPECT_EQ(controller.settingsWindow(), nullptr);
    }
    EXPECT_EQ(main().state.step, step);
}

TEST_F(SettingsControllerTest, TheVolumesReachTheBackEnds)
{
    // A small MIDI file is written so that open has a real file to load.
    QTemporaryDir assets;
    QFile midi(assets.filePath("media.mid"));
    ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
    const std::string piece = test::makeMidiFile({{60, 0, 1}}, 120);
    midi.write(piece.data(), static_cast<qint64>(piece.size()));
    midi.close();
    QtMedia realMedia(assets.path().toStdString(), [](const std::string&) {});
    Settings start;
    start.musicVolume = 30;
    // Built with the volume already at 30, so the expected loudness at open shows the controller
    // applies its starting volume to media attached later.
    SettingsController withMedia(start, saveTo(start), speech);
    withMedia.attachMedia(&realMedia);
    realMedia.mciSendStringA("open media.mid");
    ASSERT_TRUE(realMedia.audio().musicVolume());
    EXPECT_NEAR(*realMedia.audio().musicVolume(), loudnessFactor(30, false), 1e-6);

    withMedia.openSettingsWindow();
    auto* slider = withMedia.settingsWindow()->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(slider->accessibleName(), "音乐音量");
    slider->setValue(75);
    EXPECT_NEAR(*realMedia.audio().musicVolume(), loudnessFactor(75, false), 1e-6);
    // saved() reads the fixture's file because saveTo(start) writes to the same path.
    EXPECT_EQ(saved().musicVolume, 75);

    withMedia.toggleMute();
    EXPECT_EQ(*realMedia.audio().musicVolume(), 0.0);
    auto* mute = withMedia.settingsWindow()->findChild<QCheckBox*>();
    ASSERT_NE(mute, nullptr);
    EXPECT_TRUE(mute->isChecked());  // the open window follows the M key
    mute->click();
    // Unmuting restores the factor for 75, the last slider value, not the starting 30.
    EXPECT_NEAR(*realMedia.audio().musicVolume(), loudnessFactor(75, false), 1e-6);
}

TEST_F(SettingsControllerTest, ScaleFullscreenAndAutoSpeedGoThroughTheComfortLayerBothWays)
{
    toMainWindow();
    Comfort& comfort = game.host.comfort();
    // Comfort and controller share settings and saver, so both write one file.
    comfort.useSettings(settings, saveTo(settings));
    controller.attachComfort(comfort);
    controller.openSettingsWindow();
    SettingsWindow& window = *controller.settingsWindow();
    auto* scale = window.findChild<QComboBox*>();
    ASSERT_NE(scale, nullptr);
    scale->setCurrentIndex(scale->findData(150));
    EXPECT_EQ(comfort.scalePercent(), 150);
    // 596 × 1.5 = 894 and 365 × 1.5 = 547.5, which the window shows as 548.
    EXPECT_EQ(view("Form4").size(), QSize(894, 548));  // 596 × 365 at 150%
    EXPECT_EQ(saved().scalePercent, 150);

    QSlider* pace = nullptr;
    // Several sliders exist, so this one is picked by its accessible name.
    for (QSlider* slider : window.findChildren<QSlider*>())
        if (slider->accessibleName() == "自动播放速度")
            pace = slider;
    ASSERT_NE(pace, nullptr);
    pace->setValue(8);  // twice the normal pace
    EXPECT_EQ(comfort.autoSpeed(), 200);
    EXPECT_EQ(saved().autoSpeed, 200);

    // Ctrl+= in a game window shows in the open settings window.
    QTest::keyClick(&view("Form4"), Qt::Key_Equal, Qt::ControlModifier);
    // Ctrl+= raised the scale from 150 to 200, and the open window's combo box followed.
    EXPECT_EQ(comfort.scalePercent(), 200);
    EXPECT_EQ(scale->currentData().toInt(), 200);

    // Data 0 selects the follow-the-screen entry, saved as 0.
    scale->setCurrentIndex(scale->findData(0));  // follow the screen again
    EXPECT_EQ(saved().scalePercent, 0);
}

TEST_F(SettingsControllerTest, TheSettingsWindowNamesTheSoundfontInUse)
{
    // Before any music has played: the player's choice, else Debian's. The
    // game hands the media its choice when it starts, as here.
    const std::optional<std::filesystem::path> debian = FluidMidi::findSoundFont();
    // The test needs an installed soundfont to compare against.
    ASSERT_TRUE(debian) << "install timgm6mb-soundfont or fluid-soundfont-gm";
    // Opens the window and returns the text of the label whose accessible name has this prefix, or
    // an empty string when none does.
    auto shownSoundFont = [](SettingsController& c) {
        c.openSettingsWindow();
        for (QLabel* label : c.settingsWindow()->findChildren<QLabel*>())
            if (label->accessibleName().startsWith("音色库:"))
                return label->text();
        return QString();
    };
    const auto silent = [](const std::string&) {};
    QtMedia debianMedia({}, silent);
    controller.attachMedia(&debianMedia);
    EXPECT_EQ(shownSoundFont(controller), QString::fromStdString(debian->string()));

    const QString mine = folder.filePath("钢琴.sf2");
    // A link gives a real soundfont under another name, so the shown path must be the chosen one,
    // not the found one.
    ASSERT_TRUE(QFile::link(QString::fromStdString(debian->string()), mine));
    Settings chosen;
    chosen.soundfont = mine;
    SettingsController choosing(chosen, saveTo(chosen), speech);
    QtMedia choosingMedia({}, silent, mine.toStdString());
    choosing.attachMedia(&choosingMedia);
    EXPECT_EQ(shownSoundFont(choosing), mine);

    Settings wrong;
    wrong.soundfont = folder.filePath("kite3.conf");  // not a soundfont: Debian's plays
    SettingsController mistaken(wrong, saveTo(wrong), speech);
    QtMedia mistakenMedia({}, silent, wrong.soundfont.toStdString());
    mistaken.attachMedia(&mistakenMedia);
    // A file that is not a soundfont leads back to the found soundfont's path.
    EXPECT_EQ(shownSoundFont(mistaken), QString::fromStdString(debian->string()));
}

TEST_F(SettingsControllerTest, ReadAloudSpeaksNewPanelTextAndFocusedButtonsOnlyWhenOn)
{
    toMainWindow();
    main().say("灵儿:你好!");
    game.host.syncAll();
    // Read-aloud is still off, so nothing is spoken.
    EXPECT_TRUE(speech.said.empty());

    Settings on = controller.settings();
    on.readAloud = true;
    controller.update(on);
    main().say("灵儿:你好!\r\n");
    game.host.syncAll();
    main().Text1.text += "小明:你好!\r\n";
    game.host.syncAll();
    // The repeated line with only a break added speaks nothing; the appended line is spoken
    // without its line break.
    ASSERT_EQ(speech.said.size(), 1u);  // a line break alone says nothing
    EXPECT_EQ(speech.said[0], "小明:你好!");

    QWidget* next = widget("Form4", "Command17");
    // The window is made active so the focus change below produces focus events.
    QApplication::setActiveWindow(&view("Form4"));
    next->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(speech.said.size(), 2u);
    EXPECT_EQ(speech.said[1], "继续");
    // Focus is cleared first so setFocus is a real change and reports its reason.
    next->clearFocus();
    next->setFocus(Qt::MouseFocusReason);  // a click speaks nothing
    EXPECT_EQ(speech.said.size(), 2u);
}

TEST_F(SettingsControllerTest, WithoutASpeechEngineReadAloudIsDisabledWithTheReason)
{
    speech.reason = "没有安装语音引擎";
    controller.openSettingsWindow();
    SettingsWindow* window = controller.settingsWindow();
    ASSERT_NE(window, nullptr);
    QCheckBox* readAloud = nullptr;
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->accessibleName() == "朗读")
            readAloud = box;
    ASSERT_NE(readAloud, nullptr);
    EXPECT_FALSE(readAloud->isEnabled());
    // The reason sits in a label found by its object name.
    auto* reason = window->findChild<QLabel*>("speechUnavailable");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text(), "没有安装语音引擎");
}

// The name a screen reader gets for a widget.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // An empty string when no interface exists, so isEmpty checks also catch widgets with none.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(SettingsControllerTest, EveryControlOfEveryWindowHasAName)
{
    auto checkAll = [this](const char* formName) {
        SCOPED_TRACE(formName);
        WindowView* v = game.host.viewFor(formName);
        ASSERT_NE(v, nullptr);
        for (Control* c : v->form().controls()) {
            // Timers are skipped.
            if (c->kind == ControlKind::Timer)
                continue;
            EXPECT_FALSE(spokenName(v->widgetFor(*c)).isEmpty()) << c->name;
        }
    };
    checkAll("Form1");
    toMainWindow();
    checkAll("Form4");
    EXPECT_EQ(spokenName(widget("Form4", "Command17")), "继续");
    EXPECT_EQ(spokenName(widget("Form4", "Image6")), "单人床");
    EXPECT_EQ(spokenName(widget("Form4", "Image23")), "灵儿");
    for (const char* other : {"Form2", "Form3", "Form5", "Form6"}) {
        // Each remaining form is shown and synced so its view and widgets exist before checking.
        game.app().show(other);
        game.host.syncAll();
        checkAll(other);
    }

    controller.openSettingsWindow();
    for (QWidget* w : controller.settingsWindow()->findChildren<QWidget*>()) {
        // Only buttons of any kind, sliders and combo boxes count as controls; labels and
        // containers are not checked.
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QSlider*>(w) ||
                             qobject_cast<QComboBox*>(w);
        if (control) {
            EXPECT_FALSE(spokenName(w).isEmpty()) << w->metaObject()->className();
        }
    }
}

TEST_F(SettingsControllerTest, NewPanelTextBecomesThePanelsName)
{
    // Qt tells screen readers of every change of a widget's name; the panel's
    // name follows its newest text.
    toMainWindow();
    QWidget* panel = widget("Form4", "Text1");
    main().say("灵儿:早上好!\r\n你今天去学校吗?\r\n");
    game.host.syncAll();
    // The panel's name is its text with "\r\n" turned into "\n" and the trailing break dropped.
    EXPECT_EQ(spokenName(panel), "灵儿:早上好!\n你今天去学校吗?");
    main().say("");
    game.host.syncAll();
    // Even after empty text the panel keeps a non-empty name.
    EXPECT_FALSE(spokenName(panel).isEmpty());  // an empty panel is still named
}

}  // namespace
}  // namespace kite
