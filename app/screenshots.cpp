// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshots.hpp"

#include "app/logging.hpp"
#include "app/progress_keeping.hpp"
#include "app/screenshot_video.hpp"

#include "core/main_window.hpp"
#include "desktop/lazy_media.hpp"
#include "desktop/qt_game.hpp"
#include "desktop/settings_file.hpp"
#include "desktop/text_script.hpp"
#include "desktop/windows/history_window.hpp"
#include "desktop/windows/settings_window.hpp"
#include "game/windows.hpp"
#include "play/language_choice.hpp"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <vector>

namespace kite {

namespace {

class Gallery {
public:
    explicit Gallery(const QString& folder) : folder_(folder)
    {
        // A first game, in a data folder of its own: the texts read so far
        // are those of this one.
        QDir().mkpath(folder);
    }

    void shoot(const char* form, const QString& name)
    {
        game.host.syncAll();
        WindowView* view = game.host.viewFor(form);
        if (!view) {
            qCWarning(lcGallery, "no window %s for %s", form, qPrintable(name));
            ++failures;
            return;
        }
        save(*view, name);
    }
    void save(QWidget& widget, const QString& name)
    {
        const QString file = QDir(folder_).filePath(name + ".png");
        if (!widget.grab().save(file)) {
            qCWarning(lcGallery, "could not write %s", qPrintable(file));
            ++failures;
            return;
        }
        std::printf("%s\n", qPrintable(file));
    }
    void click(const char* form, const char* control)
    {
        Form* f = game.app().find(form);
        if (Control* c = f ? f->find(control) : nullptr)
            game.app().click(*f, *c);
        game.host.syncAll();
    }
    // Types the name into the game's own name box as soon as it opens, and
    // takes its picture first when a name for it is given.
    void answerNameBox(const QString& name, const QString& shot = QString())
    {
        QTimer::singleShot(10, [this, name, shot] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box) {
                answerNameBox(name, shot);
                return;
            }
            box->setTextValue(name);
            if (!shot.isEmpty())
                save(*box, shot);
            box->accept();
        });
    }
    // A message box of the game's, as the player meets it.
    void shootMessageBox(const char* text, const QString& name)
    {
        bool shot = false;
        QTimer::singleShot(0, [this, name, &shot] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                save(*box, name);
                shot = true;
                box->accept();
            }
        });
        game.host.messageBox(text);
        if (!shot)
            ++failures;
    }
    MainWindow& main() { return *dynamic_cast<MainWindow*>(game.app().find("Form4")); }
    // Shows exactly the given pictures over the room.
    void only(std::initializer_list<Control*> pictures)
    {
        MainWindow& w = main();
        for (Control* c : w.controls())
            if (c->container == &w.Picture1)
                c->visible = false;
        for (Control* c :
             {&w.Image1, &w.Image2, &w.Image3, &w.Image4, &w.Image5, &w.Image6, &w.Image7})
            c->visible = true;
        for (Control* c : pictures)
            c->visible = true;
    }

    // The same draws every time, so the gallery shows the same game; no
    // sound, whatever the machine has.
    ClockRandom random{1};
    SilentMedia media;
    QtGame game{gameDesign(), QtGame::Services{&random, nullptr, &media}};
    int failures = 0;

private:
    QString folder_;
};

// A record of the hero on a day with the given figures.
SaveRecord recordOn(int year, int month, int day, int stamina, int intellect, int money)
{
    GameState s;
    s.year = year;
    s.month = month;
    s.day = day;
    s.stamina = stamina;
    s.intellect = intellect;
    s.charm = intellect / 2;
    s.martial = 20;
    s.looks = 60;
    s.temperament = intellect / 4;
    s.cultivation = intellect / 5;
    s.sociability = intellect / 3;
    s.maturity = intellect / 10;
    s.favour = intellect / 3;
    s.money = money;
    return recordFromState(s);
}

// The records' times, a minute apart in the order they were written, on a
// fixed day: the gallery's picture is the same at every run.
void stampInOrder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.emplace_back(entry.last_write_time(), entry.path());
    std::sort(files.begin(), files.end());
    // 2000-03-16 12:00:00.5 UTC; half a second keeps the shown second whole.
    const auto first = std::chrono::system_clock::time_point(std::chrono::seconds(953208000)) +
                       std::chrono::milliseconds(500);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto wanted = first + std::chrono::minutes(i);
        const auto age = std::chrono::system_clock::now() - wanted;
        std::error_code ignored;
        fs::last_write_time(files[i].second,
                            fs::file_time_type::clock::now() -
                                std::chrono::duration_cast<fs::file_time_type::duration>(age),
                            ignored);
    }
}

// The save manager and the endings album over records and an album of their
// own, never the player's.
void shootProgressWindows(Gallery& g)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        ++g.failures;
        return;
    }
    const std::filesystem::path folder = scratch.path().toStdString();
    SaveShelf shelf(folder);
    const std::filesystem::path notebook = shelf.notebookFile();
    bool written = shelf.autosave(recordOn(2000, 3, 4, 80, 40, 120)).empty() &&
                   writeSaveFile(notebook, recordOn(2000, 3, 9, 65, 46, 90)).empty() &&
                   shelf.keepBackup().empty() &&
                   writeSaveFile(notebook, recordOn(2000, 3, 15, 100, 52, 300)).empty() &&
                   shelf.autosave(recordOn(2000, 3, 16, 100, 55, 300)).empty();
    EndingsAlbum album;
    album.reachOutcome(1, 3, {2026, 12, 1});
    album.reachEnding(1, 2, {2026, 12, 1});
    album.reachOutcome(4, 6, {2026, 12, 13});
    album.reachEnding(4, 4, {2026, 12, 13});
    written = written && saveAlbum(folder / albumFileName, album).empty();
    if (!written) {
        qCWarning(lcGallery, "could not write the records of the save manager's picture");
        ++g.failures;
        return;
    }
    stampInOrder(folder);
    PlaySession session(g.game.app(), folder, g.game.settings());
    ProgressKeeping keeping(g.game, session);
    keeping.openSaveManager();
    g.save(*keeping.saveManager(), "23-save-manager");
    keeping.openAlbum();
    // The gallery's rows settle in events posted while the window opens.
    QCoreApplication::sendPostedEvents();
    g.save(*keeping.albumWindow(), "24-endings-album");
}

}  // namespace

int writeScreenshots(const QString& folder)
{
    // In the characters the player chose, as the game would show them.
    setShownScript(chosenScript(loadSettings().script, QLocale::system()));
    setShownLanguage(chosenLanguage(loadSettings().script, messagesLocaleOfThisProcess()));
    // A caret that blinks would be drawn or not by chance: the name box's
    // picture is the same at every run, and the installed game's alike.
    QApplication::setCursorFlashTime(0);
    Gallery g(folder);
    g.game.start();
    g.shoot("Form1", "01-startup");
    g.click("Form1", "Command1");
    g.shoot("Form2", "02-title");
    g.click("Form2", "Command3");
    g.shoot("Form3", "03-opening-video-window");
    if (!shootPlayingVideo(g.game.host.viewFor("Form3"),
                           QDir(folder).filePath("03-opening-video-playing.png")))
        ++g.failures;
    // The video grows with the window, and sits in the fullscreen design.
    g.game.settings().setScaleForThisRun(200);
    if (!shootPlayingVideo(g.game.host.viewFor("Form3"),
                           QDir(folder).filePath("03-opening-video-playing-at-200-percent.png")))
        ++g.failures;
    g.game.settings().setScaleForThisRun(100);
    if (WindowView* window = g.game.host.viewFor("Form3")) {
        window->setFullscreen(true);
        if (!shootPlayingVideo(window,
                               QDir(folder).filePath("03-opening-video-playing-fullscreen.png")))
            ++g.failures;
        window->setFullscreen(false);
    }
    g.game.settings().setScaleForThisRun(300);
    g.shoot("Form3", "03-opening-video-window-at-300-percent");
    g.game.settings().setScaleForThisRun(100);
    g.click("Form3", "Command6");
    g.answerNameBox("小明", "03-name-box");
    g.click("Form2", "Command1");
    g.shoot("Form4", "04-new-game");

    MainWindow& w = g.main();
    for (int i = 0; i < 16; ++i)  // the opening question, then up to 灵儿's visit
        g.click("Form4", "Command17");
    g.shoot("Form4", "05-tutorial-visit");
    for (int i = 0; i < 7; ++i)
        g.click("Form4", "Command17");
    g.shoot("Form4", "06-room");
    g.game.settings().setScaleForThisRun(200);
    g.shoot("Form4", "06-room-at-200-percent");
    g.game.settings().setScaleForThisRun(100);
    // For learners: the Chinese original under the English.
    if (shownLanguage() == Language::English) {
        g.game.settings().edit([](Settings& s) { s.showOriginal = true; });
        g.shoot("Form4", "06-room-with-original");
        g.game.settings().setScaleForThisRun(300);
        g.shoot("Form4", "06-room-with-original-at-300-percent");
        g.game.settings().setScaleForThisRun(100);
        g.game.settings().edit([](Settings& s) { s.showOriginal = false; });
    }
    {
        HistoryWindow history(g.game.session().history(), 1.0, g.game.host.viewFor("Form4"));
        history.show();
        g.save(history, "06-message-history");
    }

    g.only({&w.Image8});
    // The game's own words at the school gate and in the shop.
    w.say(T("school_visit.open_course_choice",
            "这里是学校,和灵儿可是同班呢!\r\n(单击右方<课程>中的选项,来安排学习内容!)"));
    g.shoot("Form4", "07-school");
    g.only({&w.Image10});
    w.say(T("shop.enter_shop.1", "来到商店."));
    g.shoot("Form4", "08-shop");
    g.only({&w.Image18});
    g.shoot("Form4", "09-job");
    g.only({&w.Image11, &w.Image12});
    g.shoot("Form4", "10-road");
    g.only({&w.Image11, &w.Image13, &w.Image14, &w.Image15, &w.Image16, &w.Image17});
    g.shoot("Form4", "11-road-fight");

    struct Pose {
        Control* portrait;
        Control* backdrop;
        const char* name;
    };
    const Pose poses[] = {{&w.Image23, &w.Image30, "12-date-lingr-park"},
                          {&w.Image19, &w.Image31, "13-date-chunli-library"},
                          {&w.Image22, &w.Image32, "14-date-yueru-gym"},
                          {&w.Image21, &w.Image30, "15-date-chenpei-park"},
                          {&w.Image20, &w.Image32, "16-date-xiaomei-gym"}};
    for (const Pose& pose : poses) {
        g.only({pose.backdrop, pose.portrait});
        g.shoot("Form4", pose.name);
    }

    g.only({});
    w.Picture2.visible = true;
    for (Control* entry : {&w.Image25, &w.Image26, &w.Image27, &w.Image28, &w.Image29})
        entry->visible = true;
    g.shoot("Form4", "17-phone-list");
    g.only({&w.Image34});
    g.shoot("Form4", "18-group-picture");
    g.only({&w.Image33});
    g.shoot("Form4", "19-author-photo");

    // The credits roll on their own timers: let them run a while.
    g.game.app().show("Form6");
    g.game.host.syncAll();
    for (const auto& [milliseconds, name] :
         {std::pair{3000, "20-credits"}, std::pair{19000, "21-credits-end"}}) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        g.shoot("Form6", name);
    }

    // The ending's disc window, where the design's labels are tightest.
    g.game.app().show("Form5");
    g.shoot("Form5", "23-ending-video-window");
    g.game.settings().setScaleForThisRun(300);
    g.shoot("Form5", "23-ending-video-window-at-300-percent");
    g.game.settings().setScaleForThisRun(100);

    // As a player with a speech engine sees it; the gallery starts none.
    SettingsWindow::Facts facts;
    LazyMedia media({}, [](const std::string&) {});
    facts.soundFontInUse = QString::fromStdString(media.soundFont().string());
    SettingsWindow settings(Settings{}, facts);
    settings.adjustSize();
    g.save(settings, "22-settings");

    g.shootMessageBox(LazyMedia::missingModuleNotice, "25-message-box");

    shootProgressWindows(g);
    return g.failures;
}

}  // namespace kite
