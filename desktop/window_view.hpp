// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt window that mirrors one game window: one widget per control,
// updated from the model after every event. Widgets hold no game state.
//
// The controls sit on a canvas laid out at the view's scale; in fullscreen
// the canvas is centred on a dark background at the largest scale that fits.

#include "platform/form.hpp"
#include "platform/view_model.hpp"

#include <QWidget>

#include <functional>
#include <map>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;

class QAbstractButton;

namespace kite {

class Announcer;
class FocusRing;
class ScaledStyle;

class WindowView : public QWidget {
public:
    struct Callbacks {
        std::function<void(Form&, Control&)> click;
        std::function<void(Form&, int keyCode)> key;
        std::function<void(Form&)> closeBox;
        // Keys the game's own windows never saw (scale, skip, history...);
        // return true when taken. Releases come too, for keys held down.
        std::function<bool(WindowView&, QKeyEvent&)> keyPress;
        std::function<bool(WindowView&, QKeyEvent&)> keyRelease;
        std::function<void(WindowView&, bool active)> activation;
        // The wheel turned up over the message panel with nothing above to
        // scroll to.
        std::function<void(WindowView&)> panelWheelUp;
    };

    WindowView(Form& form, Callbacks callbacks);
    ~WindowView() override;

    // Copies the model into the widgets: enabled, visible, text, geometry,
    // stacking.
    void sync();
    // Called when the game has closed the window itself.
    void detach();
    bool attached() const { return form_ != nullptr; }

    Form& form() const { return *form_; }
    QWidget* widgetFor(const Control& control) const;
    // The main window's message panel; nullptr on the other windows.
    QPlainTextEdit* messagePanel() const { return panel_; }

    // The window's size at 100%, from the model.
    QSize contentPixels() const;
    // Windowed scale (1.0 = 100%).
    void setScale(double scale);
    void setFullscreen(bool on);
    // The scale the controls are drawn at now: the windowed one, or in
    // fullscreen the one that fits the screen.
    double shownScale() const { return shownScale_; }
    // A control's font at the scale shown, as the window's design sizes it
    // (the words may be drawn smaller, down to a floor, to fit).
    QFont designedFont(const QWidget& widget) const;
    // Shows the window the way it is set: windowed or fullscreen.
    void present();
    // Shows every text and font again, after the player chose other
    // characters.
    void showScript();

    // Draws the pictures a window not shown yet shows first, between events,
    // while the player is busy elsewhere (typing a name, reading a message):
    // the window then comes up without drawing them.
    static void preparePictures(const Form& form, double scale, qreal ratio);

    // The little mark in the panel's corner that says auto-advance is on.
    void setAutoMark(bool shown);
    bool autoMarkShown() const;

    // The controls keyboard focus moves over, in reading order: enabled and
    // shown buttons, options, clickable pictures and texts to read, top to
    // bottom, then left to right.
    std::vector<QWidget*> focusOrder() const;
    // The focus to one of those controls, with the ring around it, as Tab
    // would put it there.
    void focusControl(QWidget* control);
    // The focus to the next or the previous control of that order, as Tab
    // and Shift+Tab move it.
    void moveFocus(bool next) { focusNextPrevChild(next); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeWidget(const WindowModel& window, const ControlView& c, Control& control,
                        QWidget* parent);
    QWidget* makeWidgetOfKind(const WindowModel& window, const ControlView& c, QWidget* parent,
                              const QString& text, const std::function<void()>& forward);
    void announceOnContinue(const WindowModel& window, const QString& text);
    // A text box's text, with the original under it for learners.
    void showBoxText(QPlainTextEdit& box, const QString& text, const QString& original,
                     const WindowModel& window);
    // A key on a focused text to read; true when it is dealt with.
    bool textKey(QKeyEvent& event);
    void keepTextsFromActivation();
    void layOut();
    void applyShownScale(double scale);
    void placeAutoMark();
    void watchScreen();

    Form* form_;
    QSize design_;  // the window's size at 100%
    Callbacks callbacks_;
    QWidget* canvas_ = nullptr;
    ScaledStyle* style_ = nullptr;
    FocusRing* ring_ = nullptr;
    Announcer* announcer_ = nullptr;  // the panel's new texts, for screen readers
    QPlainTextEdit* panel_ = nullptr;
    QLabel* autoMark_ = nullptr;
    std::map<const Control*, QWidget*> widgets_;
    std::map<QWidget*, QFont> baseFonts_;
    void fitCaption(QAbstractButton& button, const QString& text);
    // True when only the shorter form fitted.
    bool fitWords(QAbstractButton& button, const QString& text, const QString& shorter);
    void fitWords(QLabel& label, const QString& text, const QString& shorter);
    double scale_ = 1.0;
    double shownScale_ = 1.0;
    bool fullscreen_ = false;
    bool watchingScreen_ = false;
};

}  // namespace kite
