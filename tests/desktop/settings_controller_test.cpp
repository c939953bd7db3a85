// SPDX-License-Identifier: GPL-3.0-or-later
// The player's settings around the game's windows: F1 and the context menu
// open the settings window, M mutes, the volumes reach the sound back ends,
// read-aloud speaks new message text and buttons reached by the keyboard,
// and every control has a name for screen readers. The window and the keys
// change the one set of settings, and the window follows every change. None
// of it reaches the game's model.

#include "desktop/accessibility/speech.hpp"
#include "desktop/media/audio_back_end.hpp"
#include "desktop/media/fluid_midi.hpp"
#include "desktop/media/qt_media.hpp"
#include "desktop/qt_game.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/text_script.hpp"
#include "desktop/windows/settings_window.hpp"
#include "tests/desktop/game_view_fixture.hpp"
#include "tests/desktop/media/midi_file.hpp"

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

// A Speech that reports `reason` as why it cannot speak and records every text handed to say, so a
// test can check exactly what read-aloud spoke and in which order.
class RecordingSpeech : public Speech {
public:
    QString unavailableReason() override { return reason; }
    void say(const QString& text) override { said.push_back(text); }

    // Returned as it stands by unavailableReason; a test sets it to a non-empty text before
    // opening the settings window to see read-aloud disabled with that text shown.
    QString reason;
    // Each say call appends one entry, so the tests count utterances by its size.
    std::vector<QString> said;
};

// Members are built after those of GameViewFixture and in declaration order, so controller is made
// after folder and speech, which it is handed; settings, store and game come from the fixture.
class SettingsControllerTest : public testing::GameViewFixture {
protected:
    // What the store has kept, as against settings.current(); tests check both to see that a
    // change is applied and also kept.
    const Settings& saved() const { return store.kept(); }

    // Sends a right click's menu request to a widget, and answers the menu
    // it opens with the given choice; false when no menu opened.
    bool rightClick(QWidget* target, QPoint at, bool choose)
    {
        bool menuShown = false;
        // Queued before the event is sent: if the widget runs the menu in its own event loop, this
        // zero timer fires inside that loop, otherwise at processEvents below; either way it finds
        // the open popup and closes it, so the test never waits on a menu.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                menuShown = true;
                // With choose set but an empty menu, Return is pressed with no action active.
                if (choose && !menu->actions().isEmpty())
                    menu->setActiveAction(menu->actions().first());
                // Return triggers the active first entry, which the tests expect to open the
                // settings window; Escape dismisses the menu with nothing chosen.
                QTest::keyClick(menu, choose ? Qt::Key_Return : Qt::Key_Escape);
            }
        });
        // The position is in the target's coordinates and the global one is mapped from it, as a
        // real right click carries both.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        // Runs the timer when the menu did not block, and any work the choice left queued.
        QApplication::processEvents();
        return menuShown;
    }

    // Temporary folder for files a test makes, such as the soundfont link.
    QTemporaryDir folder;
    RecordingSpeech speech;
    // The host pointer links the controller to the game's windows for F1, M and the menu; the
    // volume test builds one without it.
    SettingsController controller{settings, speech, &game.host};
};

TEST_F(SettingsControllerTest, F1OpensTheSettingsWindowAndNeverReachesTheGame)
{
    toMainWindow();
    // The step and the panel text are taken before F1 so that any reaching into the game's model
    // would show as a change.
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
    // The key goes to a button, not the window, and still mutes: M is taken anywhere in a game
    // window, and the step does not move.
    QTest::keyClick(widget("Form4", "Command17"), Qt::Key_M);
    EXPECT_TRUE(settings.current().muted);
    EXPECT_TRUE(saved().muted);
    EXPECT_EQ(main().state.step, step);
    // A second M, now on the window itself, unmutes: M toggles.
    QTest::keyClick(&view("Form4"), Qt::Key_M);
    EXPECT_FALSE(settings.current().muted);
    EXPECT_FALSE(saved().muted);

    // Typing elsewhere, in the name box for one, is typing.
    QLineEdit name;
    name.show();
    QTest::keyClick(&name, Qt::Key_M);
    EXPECT_EQ(name.text(), "m");
    EXPECT_FALSE(settings.current().muted);
    // Ctrl+M is not M.
    QTest::keyClick(&view("Form4"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(settings.current().muted);
}

TEST_F(SettingsControllerTest, ARightClickOpensTheMenuOnlyOffTheControls)
{
    toMainWindow();
    WindowView& window = view("Form4");
    // Between the room picture and the right-hand buttons there is bare window.
    const QPoint bare(5, 5);
    for (Control* c : main().controls()) {
        if (QWidget* w = window.widgetFor(*c)) {
            // mapFrom turns the window's point into the control's own coordinates, in which its
            // rect starts at zero.
            ASSERT_FALSE(w->rect().contains(w->mapFrom(&window, bare))) << c->name;
        }
    }
    EXPECT_TRUE(rightClick(&window, bare, false));
    EXPECT_EQ(controller.settingsWindow(), nullptr);  // dismissed
    EXPECT_TRUE(rightClick(&window, bare, true));
    ASSERT_NE(controller.settingsWindow(), nullptr);
    // The checks below expect settingsWindow() to be null again, so the window closed here must be
    // let go once events are processed.
    controller.settingsWindow()->close();
    QApplication::processEvents();

    const int step = main().state.step;
    for (const char* control : {"Command17", "Picture1", "Image6"}) {
        SCOPED_TRACE(control);
        QWidget* target = widget("Form4", control);
        // On a control no menu opens at all; choose is true so that any menu that did open would
        // have opened the settings window.
        EXPECT_FALSE(rightClick(target, target->rect().center(), true));
        EXPECT_EQ(controller.settingsWindow(), nullptr);
    }
    // None of the right clicks moved the game on.
    EXPECT_EQ(main().state.step, step);
}

TEST_F(SettingsControllerTest, TheVolumesReachTheBackEnds)
{
    QTemporaryDir assets;
    QFile midi(assets.filePath("media.mid"));
    ASSERT_TRUE(midi.open(QIODevice::WriteOnly));
    // A short file made by the MIDI test helper gives the real media back end something to open.
    const std::string piece = test::makeMidiFile({{60, 0, 1}}, 120);
    midi.write(piece.data(), static_cast<qint64>(piece.size()));
    midi.close();
    QtMedia realMedia(assets.path().toStdString(), [](const std::string&) {});
    // Settings of their own that start at volume 30, so the first check shows the stored value
    // reaching the back end on attach rather than a default.
    Settings start;
    start.musicVolume = 30;
    MemorySettingsStore startStore(start);
    PlayerSettings startSettings(startStore);
    SettingsController withMedia(startSettings, speech);
    withMedia.attachMedia(&realMedia);
    // Music is opened through the MCI string command, as the game does, after the controller is
    // attached.
    realMedia.mciSendStringA("open media.mid");
    ASSERT_TRUE(realMedia.audio().musicVolume());
    EXPECT_NEAR(*realMedia.audio().musicVolume(), loudnessFactor(30, false), 1e-6);

    withMedia.openSettingsWindow();
    auto* slider = withMedia.settingsWindow()->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // findChild takes the first slider; checking its name makes a reordering fail here instead of
    // quietly moving another setting.
    ASSERT_EQ(slider->accessibleName(), "音乐音量");
    // setValue emits valueChanged as a drag would; the new value reaches both the back end and the
    // store.
    slider->setValue(75);
    EXPECT_NEAR(*realMedia.audio().musicVolume(), loudnessFactor(75, false), 1e-6);
    EXPECT_EQ(startStore.kept().musicVolume, 75);

    // Called directly, as the M key does; music volume drops to exactly zero.
    withMedia.toggleMute();
    EXPECT_EQ(*realMedia.audio().musicVolume(), 0.0);
    auto* mute = withMedia.settingsWindow()->findChild<QCheckBox*>();
    ASSERT_NE(mute, nullptr);
    EXPECT_TRUE(mute->isChecked());  // the open window follows the M key
    // Unmuting through the box brings back 75, the last value set, not the starting 30.
    mute->click();
    EXPECT_NEAR(*realMedia.audio().musicVolume(), loudnessFactor(75, false), 1e-6);
}

TEST_F(SettingsControllerTest, ScaleFullscreenAndAutoSpeedReachTheWindowsAndComeBackToTheWindow)
{
    toMainWindow();
    controller.openSettingsWindow();
    SettingsWindow& window = *controller.settingsWindow();
    auto* scale = window.findChild<QComboBox*>();
    ASSERT_NE(scale, nullptr);
    // Scale entries carry their percent as item data, so findData(150) picks the 150% entry.
    scale->setCurrentIndex(scale->findData(150));
    EXPECT_EQ(comfort().display.scalePercent(), 150);
    EXPECT_EQ(view("Form4").size(), QSize(894, 548));  // 596 × 365 at 150%
    EXPECT_EQ(saved().scalePercent, 150);

    QSlider* pace = nullptr;
    // The window holds more than one slider, so the pace slider is found by its accessible name.
    for (QSlider* slider : window.findChildren<QSlider*>())
        if (slider->accessibleName() == "自动播放速度")
            pace = slider;
    ASSERT_NE(pace, nullptr);
    pace->setValue(8);  // twice the normal pace
    // Slider position 8 is stored as autoSpeed 200.
    EXPECT_EQ(settings.current().autoSpeed, 200);
    EXPECT_EQ(saved().autoSpeed, 200);

    // The keys in a game window show in the open settings window.
    QTest::keyClick(&view("Form4"), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(comfort().display.scalePercent(), 200);
    EXPECT_EQ(scale->currentData().toInt(), 200);
    QCheckBox* fullscreen = nullptr;
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        if (box->accessibleName() == "全屏")
            fullscreen = box;
    ASSERT_NE(fullscreen, nullptr);
    // F11 in the game window turns fullscreen on and the box follows; clicking the box then turns
    // it off on the display and in the store.
    QTest::keyClick(&view("Form4"), Qt::Key_F11);
    EXPECT_TRUE(fullscreen->isChecked());
    fullscreen->click();
    EXPECT_FALSE(comfort().display.isFullscreen());
    EXPECT_FALSE(saved().fullscreen);

    scale->setCurrentIndex(scale->findData(0));  // follow the screen again
    EXPECT_EQ(saved().scalePercent, 0);
    // Zero is what is kept, while the display takes the step that screenStep() gives.
    EXPECT_EQ(comfort().display.scalePercent(), comfort().display.screenStep());
}

TEST_F(SettingsControllerTest, TheSettingsWindowNamesTheSoundfontInUse)
{
    // Before any music has played: the player's choice, else Debian's. The
    // game hands the media its choice when it starts, as here.
    const std::optional<std::filesystem::path> debian = FluidMidi::findSoundFont();
    // With no choice made, findSoundFont must find an installed soundfont; the message names
    // packages that give one.
    ASSERT_TRUE(debian) << "install timgm6mb-soundfont or fluid-soundfont-gm";
    // Settings with only the soundfont chosen and everything else at its default.
    const auto settingsWith = [](const QString& soundfont) {
        Settings chosen;
        chosen.soundfont = soundfont.toStdString();
        return chosen;
    };
    // Finds the label whose accessible name starts with the soundfont prefix and returns its text,
    // or an empty string if none matches.
    auto shownSoundFont = [](SettingsController& c) {
        c.openSettingsWindow();
        for (QLabel* label : c.settingsWindow()->findChildren<QLabel*>())
            if (label->accessibleName().startsWith("音色库:"))
                return label->text();
        return QString();
    };
    const auto silent = [](const std::string&) {};
    // No folder and no soundfont choice, so the media must fall back to the one found above.
    QtMedia debianMedia({}, silent);
    controller.attachMedia(&debianMedia);
    EXPECT_EQ(shownSoundFont(controller), QString::fromStdString(debian->string()));

    const QString mine = folder.filePath("钢琴.sf2");
    // A link under a non-ASCII name to the installed soundfont makes a valid file, so the window
    // must show exactly the chosen path, characters and all.
    ASSERT_TRUE(QFile::link(QString::fromStdString(debian->string()), mine));
    MemorySettingsStore chosenStore(settingsWith(mine));
    PlayerSettings chosen(chosenStore);
    SettingsController choosing(chosen, speech);
    // The choice goes to the media as well as the settings, as the game hands it over at start.
    QtMedia choosingMedia({}, silent, mine.toStdString());
    choosing.attachMedia(&choosingMedia);
    EXPECT_EQ(shownSoundFont(choosing), mine);

    // Not a soundfont: Debian's plays.
    const QString notSoundFont = folder.filePath("kite3.conf");
    MemorySettingsStore wrongStore(settingsWith(notSoundFont));
    PlayerSettings wrong(wrongStore);
    SettingsController mistaken(wrong, speech);
    QtMedia mistakenMedia({}, silent, notSoundFont.toStdString());
    mistaken.attachMedia(&mistakenMedia);
    EXPECT_EQ(shownSoundFont(mistaken), QString::fromStdString(debian->string()));
}

TEST_F(SettingsControllerTest, ReadAloudSpeaksNewPanelTextAndFocusedButtonsOnlyWhenOn)
{
    toMainWindow();
    setVerbatimText(main().Text1, "灵儿:你好!");
    game.host.syncAll();
    // Read-aloud is off, so new text says nothing.
    EXPECT_TRUE(speech.said.empty());

    settings.edit([](Settings& s) { s.readAloud = true; });
    // The text is unchanged apart from an added line break, which is all that is new here.
    setVerbatimText(main().Text1, "灵儿:你好!\r\n");
    game.host.syncAll();
    // Only the appended line is spoken, without its line break.
    main().Text1.text += "小明:你好!\r\n";
    game.host.syncAll();
    ASSERT_EQ(speech.said.size(), 1u);  // a line break alone says nothing
    EXPECT_EQ(speech.said[0], "小明:你好!");

    QWidget* next = widget("Form4", "Command17");
    // The window must be active for setFocus to move focus and be seen.
    QApplication::setActiveWindow(&view("Form4"));
    // Tab focus counts as reaching the button by the keyboard, so its text is spoken.
    next->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(speech.said.size(), 2u);
    EXPECT_EQ(speech.said[1], "继续");
    // Focus is cleared first so that the next setFocus is a fresh change of focus.
    next->clearFocus();
    next->setFocus(Qt::MouseFocusReason);  // a click speaks nothing
    EXPECT_EQ(speech.said.size(), 2u);
}

TEST_F(SettingsControllerTest, ChoosingTraditionalShowsEveryWindowInItAndIsKept)
{
    toMainWindow();
    // Read-aloud is on before the switch, to prove the switch itself speaks nothing.
    settings.edit([](Settings& s) { s.readAloud = true; });
    controller.openSettingsWindow();
    QComboBox* script = nullptr;
    for (auto* box : controller.settingsWindow()->findChildren<QComboBox*>())
        if (box->accessibleName() == "文字")
            script = box;
    ASSERT_NE(script, nullptr);
    // The entry is picked by its shown text.
    script->setCurrentIndex(script->findText("繁體中文"));
    QApplication::processEvents();

    EXPECT_EQ(saved().script, ScriptChoice::Traditional);
    EXPECT_EQ(widget<QPushButton>("Form4", "Command17")->text(), "繼續");
    EXPECT_TRUE(speech.said.empty()) << "the same text in other characters is not read again";
    ASSERT_NE(controller.settingsWindow(), nullptr);
    // The title must equal the simplified title passed through shownText and also differ from it,
    // so the settings window itself was redrawn in the new script.
    EXPECT_EQ(controller.settingsWindow()->windowTitle(), shownText(QStringLiteral("设置")));
    EXPECT_NE(controller.settingsWindow()->windowTitle(), "设置");
    setVerbatimText(main().Text1, "灵儿:你好!\r\n");
    game.host.syncAll();
    ASSERT_EQ(speech.said.size(), 1u);
    // New text is spoken in the converted characters, not as the game wrote it.
    EXPECT_EQ(speech.said[0], shownText(QStringLiteral("灵儿:你好!")));
    EXPECT_NE(speech.said[0], "灵儿:你好!");

    // A change made through settings rather than the window also redraws the game windows and is
    // kept.
    settings.edit([](Settings& s) { s.script = ScriptChoice::Simplified; });
    EXPECT_EQ(widget<QPushButton>("Form4", "Command17")->text(), "继续");
    EXPECT_EQ(saved().script, ScriptChoice::Simplified);
}

TEST_F(SettingsControllerTest, WithoutASpeechEngineReadAloudIsDisabledWithTheReason)
{
    // Set before the window opens, since the window reads the reason when it is built.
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
    // The reason label is found by its object name.
    auto* reason = window->findChild<QLabel*>("speechUnavailable");
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text(), "没有安装语音引擎");
}

// The name a screen reader gets for a widget.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface gives an empty name, so the checks fail rather than
    // crash.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(SettingsControllerTest, EveryControlOfEveryWindowHasAName)
{
    auto checkAll = [this](const char* formName) {
        SCOPED_TRACE(formName);
        WindowView* v = game.host.viewFor(formName);
        ASSERT_NE(v, nullptr);
        for (Control* c : v->form().controls()) {
            // Timers have no widget to name, so they are skipped.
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
        // Each other form is shown and synced so that its view exists before it is checked.
        game.app().show(other);
        game.host.syncAll();
        checkAll(other);
    }

    controller.openSettingsWindow();
    for (QWidget* w : controller.settingsWindow()->findChildren<QWidget*>()) {
        // Only buttons, sliders and combo boxes are checked; QAbstractButton covers both check
        // boxes and push buttons, while labels and containers are left out.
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
    setVerbatimText(main().Text1, "灵儿:早上好!\r\n你今天去学校吗?\r\n");
    game.host.syncAll();
    // Windows line breaks become plain ones and the trailing break is dropped.
    EXPECT_EQ(spokenName(panel), "灵儿:早上好!\n你今天去学校吗?");
    setVerbatimText(main().Text1, "");
    game.host.syncAll();
    EXPECT_FALSE(spokenName(panel).isEmpty());  // an empty panel is still named
}

}  // namespace
}  // namespace kite
