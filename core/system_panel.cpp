// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system_panel.hpp"

#include "core/main_window.hpp"

namespace kite {

namespace {

// musicToggle alternates. From 0, a press makes it 1 and closes the music. The next press makes it
// 2, reopens and plays, then resets it to 0.
void pressMusic(MainWindow& w)
{
    // The caption names what the next press will do.
    ++w.state.musicToggle;
    if (w.state.musicToggle == 1) {
        w.mciExecute("close media.mid");
        setText(w.Command13, T("main.button.music_on", "音乐开"));
        return;
    }
    w.mciExecute("open media.mid");
    setText(w.Command13, T("main.button.music_off", "音乐关"));
    w.mciExecute("Play media.mid");
    w.state.musicToggle = 0;
}

void pressAbout(MainWindow& w)
{
    w.say(T(
        "system_panel.press_about",
        "\r\n\r\n网址:kite3.example.org   即时通讯:00000000\r\n电子邮件:author@kite3.example.org  或  kite3@example.org"));
}

}  // namespace

// Enables the music button only once the music is already playing, so its first press closes it.
void startMusic(MainWindow& w)
{
    w.mciExecute("open media.mid");
    w.mciExecute("Play media.mid");
    MainWindow::enable(w.Command13);
}

// Command13 toggles the music; Command12 shows the about text in the panel.
void addSystemPanel(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Command13", pressMusic);
    handlers.clicks.emplace("Command12", pressAbout);
}

}  // namespace kite
