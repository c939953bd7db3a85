#pragma once
// What lets the player sit comfortably in front of the game without changing
// it: the windows' scale and fullscreen, skip (Ctrl held) and auto-advance
// (A), the history of the message panel (PageUp, H, the wheel), and stepping
// back (Backspace, Ctrl+Z) and forward (Ctrl+Y, Ctrl+Shift+Z). Skip and auto
// press 继续 exactly as a click on it does; the game cannot tell.

#include "platform/qt/message_history.hpp"

#include <QSize>
#include <QTimer>

#include <functional>

class QKeyEvent;

namespace kite {

class QtHost;
class WindowView;
struct Settings;

class Comfort {
public:
    explicit Comfort(QtHost& host);

    // The windowed scale in percent, one of scaleSteps.
    int scalePercent() const { return scalePercent_; }
    // Snaps to the nearest step, lays out every window again, remembers it.
    void setScalePercent(int percent);
    // Back to the step that suits the screen, and to following the screen
    // on later starts.
    void followScreen();
    bool isFullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    // The pace of auto-advance in percent of the normal one (25-400).
    int autoSpeed() const { return autoSpeed_; }
    void setAutoSpeed(int percent);
    bool isAutoOn() const { return autoOn_; }
    void setAutoOn(bool on);
    bool isSkipping() const { return skipTimer_.isActive(); }

    // The default scale is the largest step at which the window the game is
    // played in (its size at 100%) fits the screen comfortably.
    void suitDefaultScaleTo(QSize mainWindow);
    // Takes the scale, fullscreen and auto speed from the player's settings;
    // later changes go back into the same object and are saved with `save`.
    void useSettings(Settings& settings, std::function<void()> save);
    // --scale: this run only, the file keeps the player's choice.
    void overrideScaleForThisRun(int percent);
    // --fullscreen: starts in fullscreen without changing the file.
    void startFullscreen();
    // Called after scale, fullscreen, auto speed or auto changed.
    std::function<void()> changed;
    // Told each new text of the message panel: whether the player reads it
    // for the first time ever; it is remembered as read. Unset: every text
    // counts as read before.
    std::function<bool(const QString& text)> firstReading;
    // Whether skipping goes on over text never read before (off: it stops
    // there) and whether the keys step back and forward; the settings say.
    bool skipsUnread() const;
    bool stepsBack() const;

    // How long auto-advance lets a message stand: 1.5 s plus 60 ms for
    // every character, at the normal pace.
    int autoDelayMs(const QString& text) const;

    // Message and input boxes: their text at the windows' scale.
    void fitDialog(QWidget& dialog) const;
    // The scale the windows are shown at now (fullscreen: the one that fits).
    double shownScale() const;

    const MessageHistory& history() const { return history_; }
    // Shows the history over `parent`; the game's timers hold meanwhile.
    void openHistory(QWidget* parent);

    // From the host's views.
    void prepare(WindowView& view);
    void panelText(WindowView& view, const QString& text);
    bool keyPress(WindowView& view, QKeyEvent& event);
    bool keyRelease(WindowView& view, QKeyEvent& event);
    void activation(WindowView& view, bool active);

private:
    enum class Next { Press, Wait, Stop };
    // Whether skip or auto may press 继续 now, and whether they should stop.
    Next canAdvance() const;
    void pressContinue();
    void skipTick();
    void autoTick();
    void restartAutoTimer();
    void stopSkip();
    void relayOut();
    void remember();
    WindowView* mainView() const;

    QtHost& host_;
    Settings* settings_ = nullptr;
    std::function<void()> save_;
    int scalePercent_ = 100;
    int defaultScale_ = 100;
    bool fullscreen_ = false;
    int autoSpeed_ = 100;
    bool autoOn_ = false;
    QString lastPanelText_;
    MessageHistory history_;
    QTimer skipTimer_;
    QTimer autoTimer_;
};

}  // namespace kite
