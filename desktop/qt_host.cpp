// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_host.hpp"

#include "desktop/frame_watch.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"
#include "platform/steps.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace kite {

QtHost::QtHost() = default;

// Timers and views still held are deleted directly here; a view already destroyed leaves a null
// QPointer, and deleting null does nothing.
QtHost::~QtHost()
{
    for (auto& [key, entry] : timers_)
        delete entry.timer;
    for (auto& [form, view] : views_)
        delete view.data();
}

void QtHost::attach(Application& app)
{
    app_ = &app;
    // Each moment the game reports is checked against the steps kept, and text moments are passed
    // on to the message panel.
    moments_ = app.moments.connect([this](const Moment& moment) {
        // When a step keeper is set and this moment ends the steps it keeps, the keeper forgets
        // them before any text goes out.
        if (steps_ && stepsEndAt(moment))
            steps_->forget();
        if (moment.kind == MomentKind::Text)
            toldText(moment.text);
    });
}

void QtHost::toldText(const std::string& text)
{
    // Told in the game's own characters, not as shown in other ones; the
    // model joins lines with CR LF, Qt with LF.
    const QString written =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).replace("\r\n", "\n");
    // Only the first view with a message panel gets the text; the map is ordered by Form address,
    // so with several panels that order decides.
    for (WindowView* view : views())
        if (view->messagePanel()) {
            panelText.notify(*view, written);
            return;
        }
}

void QtHost::windowShown(Form& form)
{
    WindowView::Callbacks callbacks;
    callbacks.click = [this](Form& f, Control& c) { click(f, c); };
    callbacks.key = [this](Form& f, int code) { key(f, code); };
    callbacks.closeBox = [this](Form& f) { closeBox(f); };
    // route builds one handler per direction; each stroke starts untaken, and the return tells the
    // view whether some feature used the key.
    const auto route = [this](bool pressed) {
        return [this, pressed](WindowView& v, QKeyEvent& event) {
            KeyStroke stroke{event, pressed};
            keys.notify(v, stroke);
            return stroke.taken;
        };
    };
    callbacks.keyPress = route(true);
    callbacks.keyRelease = route(false);
    callbacks.activation = [this](WindowView& v, bool active) { activation.notify(v, active); };
    callbacks.panelWheelUp = [this](WindowView& v) { panelWheelUp.notify(v); };
    // The host owns the view through views_ until windowClosed hands it to deleteLater or the
    // destructor deletes it.
    auto* view = new WindowView(form, std::move(callbacks));
    views_[&form] = view;
    // A new window takes the current scale and fullscreen setting before it is presented, so it
    // comes up at the same size as the others.
    view->setScale(scale_);
    view->setFullscreen(fullscreen_);
    view->present();
    view->raise();
    view->activateWindow();
    // The new form's running timers get their QTimers now rather than at the next event.
    syncTimers();
}

void QtHost::syncBeforeModal()
{
    // The views are brought up to date first, so the window that opens the box shows its latest
    // state behind it.
    syncAll();
    if (!app_)
        return;
    // A window still loading when the box opens comes up when it closes:
    // its pictures are drawn once the box is on screen.
    preparing_ = std::make_unique<FrameWatch>([this] {
        const qreal ratio = qApp->devicePixelRatio();
        // Open forms that have no view yet are the windows still loading; their pictures are
        // prepared at the scale and device pixel ratio shown now.
        for (const Form* form : app_->openWindows())
            if (!views_.contains(form))
                WindowView::preparePictures(*form, shownScale(), ratio);
    });
}

void QtHost::windowClosed(Form& form)
{
    const auto it = views_.find(&form);
    if (it == views_.end())
        return;
    // The QPointer is null when the view was already destroyed; the entry is erased either way.
    // detach comes before hide, and deleteLater leaves the destruction to Qt's event loop.
    if (WindowView* view = it->second) {
        view->detach();
        view->hide();
        view->deleteLater();
    }
    views_.erase(it);
}

namespace {

// The game's message box, said again in another language when the player
// changes it.
class GameMessageBox : public SayingWindow<QMessageBox> {
public:
    GameMessageBox(std::string_view text, QWidget* parent)
        : SayingWindow<QMessageBox>(QMessageBox::Information, QString(), QString(), QMessageBox::Ok,
                                    parent),
          text_(text)
    {
        // The title is read again on each call, so it follows the application's display name; the
        // game's text is kept as given and put into words at each call.
        texts.add([this] {
            const std::string title = QApplication::applicationDisplayName().toStdString();
            setWindowTitle(shownWords(title, knownPhrase(title)));
            setText(shownWords(text_, knownPhrase(text_)));
            button(QMessageBox::Ok)->setText(shownOwn(T("desktop.ok", "确定")));
            // The icon is a picture a screen reader would otherwise call
            // nothing.
            if (auto* icon = findChild<QLabel*>("qt_msgboxex_icon_label"))
                icon->setAccessibleName(shownOwn(T("desktop.message_box.icon", "提示")));
        });
    }

private:
    std::string text_;
};

}  // namespace

void QtHost::messageBox(std::string_view text)
{
    // A box the game did not tell of, too: the player has read it.
    if (steps_)
        steps_->forget();
    syncAll();
    // The parent is the window active after the sync.
    QWidget* parent = QApplication::activeWindow();
    // While the box runs, modal keeps the depth above zero, so timer ticks are dropped until exec
    // returns.
    modal([&] {
        GameMessageBox box(text, parent);
        fitDialog(box);
        return box.exec();
    });
}

long long QtHost::nativeHandle(const Form& form)
{
    const auto it = views_.find(&form);
    // 0 for a form with no view or a view already destroyed.
    if (it == views_.end() || !it->second)
        return 0;
    return static_cast<long long>(it->second->winId());
}

WindowView* QtHost::viewFor(std::string_view formName) const
{
    // A linear search; with several open windows of one name, the one with the lowest Form address
    // wins.
    for (const auto& [form, view] : views_)
        if (form->name == formName)
            return view;
    return nullptr;
}

bool QtHost::showsGame(const QWidget& window) const
{
    for (const auto& [form, view] : views_)
        if (view.data() == &window)
            return true;
    return false;
}

std::vector<WindowView*> QtHost::views() const
{
    std::vector<WindowView*> all;
    for (const auto& [form, view] : views_)
        if (view)
            all.push_back(view);
    return all;
}

void QtHost::setDisplay(double scale, bool fullscreen)
{
    scale_ = scale;
    fullscreen_ = fullscreen;
    for (WindowView* view : views()) {
        view->setScale(scale_);
        view->setFullscreen(fullscreen_);
    }
}

double QtHost::shownScale() const
{
    // The active window counts only when it is a game view; otherwise the first view in map order,
    // and with no view the scale last set.
    if (const auto* active = dynamic_cast<const WindowView*>(QApplication::activeWindow()))
        return active->shownScale();
    const std::vector<WindowView*> all = views();
    return all.empty() ? scale_ : all.front()->shownScale();
}

void QtHost::fitDialog(QWidget& dialog) const
{
    // A font set in pixels is scaled and rounded, one set in points is scaled exactly; the
    // application's 12 px font at 1.5 becomes 18 px.
    QFont font = dialog.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * shownScale())));
    else
        font.setPointSizeF(font.pointSizeF() * shownScale());
    dialog.setFont(font);
}

void QtHost::addClickListener(std::function<void(Form&, Control&)> listener)
{
    clickListeners_.push_back(std::move(listener));
}

void QtHost::addEventListener(std::function<void()> listener)
{
    eventListeners_.push_back(std::move(listener));
}

// Listeners run before the views sync, so what they change is shown in the same pass.
void QtHost::eventHandled()
{
    for (const auto& listener : eventListeners_)
        listener();
    syncAll();
}

void QtHost::keepSteps(StepKeeper* keeper)
{
    // The keeper being replaced forgets its steps first.
    if (steps_)
        steps_->forget();
    steps_ = keeper;
}

template <typename Action>
void QtHost::playerAction(Form& form, const Control* control, Action action)
{
    // The keeper sees the form and control before the game acts (null control for a key), then
    // afterAction without them, since the action may close the form.
    if (steps_)
        steps_->beforeAction(form, control);
    action();
    // The form may be gone by now; the keeper was told so.
    if (steps_)
        steps_->afterAction();
    eventHandled();
}

void QtHost::click(Form& form, Control& control)
{
    // Click listeners run before the keeper and the game; close boxes and ticks reach no keeper.
    for (const auto& listener : clickListeners_)
        listener(form, control);
    playerAction(form, &control, [&] { app_->click(form, control); });
}

void QtHost::key(Form& form, int keyCode)
{
    playerAction(form, nullptr, [&] { app_->key(form, keyCode); });
}

void QtHost::closeBox(Form& form)
{
    app_->closeBox(form);
    eventHandled();
}

// Timers are keyed by serial rather than by Form pointer, so a tick for a window since closed
// finds no form and is dropped.
Form* QtHost::formBySerial(int serial) const
{
    for (Form* form : app_->openWindows())
        if (form->serial() == serial)
            return form;
    return nullptr;
}

void QtHost::tick(int formSerial, int controlIndex)
{
    // A tick that falls while a modal box is open is dropped, not queued:
    // the timer's next period brings the next one.
    if (modalDepth_ > 0)
        return;
    Form* form = formBySerial(formSerial);
    if (!form)
        return;
    // The timer may have stopped between the QTimer firing and this call.
    Control* timer = form->controls()[static_cast<std::size_t>(controlIndex)];
    if (!timer->timerRunning())
        return;
    app_->tick(*form, *timer);
    eventHandled();
}

void QtHost::syncTimers()
{
    // The table is rebuilt on every call: each running timer of an open form moves into next, and
    // whatever remains in timers_ is stopped below.
    std::map<std::pair<int, int>, TimerEntry> next;
    for (Form* form : app_->openWindows()) {
        for (Control* c : form->controls()) {
            if (c->kind != ControlKind::Timer || !c->timerRunning())
                continue;
            const std::pair key{form->serial(), c->index()};
            auto old = timers_.find(key);
            // An unchanged restart count leaves the QTimer running untouched, so its period does
            // not start over; with 3 stored and 4 now, the same QTimer is started again with the
            // current interval.
            if (old != timers_.end() && old->second.restarts == c->restarts) {
                next[key] = old->second;
                timers_.erase(old);
                continue;
            }
            QTimer* timer = old != timers_.end() ? old->second.timer : nullptr;
            if (old != timers_.end())
                timers_.erase(old);
            if (!timer) {
                // New QTimers have no parent; the host frees them itself. PreciseTimer keeps the
                // model's millisecond intervals instead of Qt's coarse rounding.
                timer = new QTimer;
                timer->setTimerType(Qt::PreciseTimer);
                QObject::connect(timer, &QTimer::timeout,
                                 [this, key] { tick(key.first, key.second); });
            }
            timer->start(c->interval);
            next[key] = {timer, c->restarts};
        }
    }
    // Whatever is left has stopped or belongs to a closed window.
    for (auto& [key, entry] : timers_) {
        // deleteLater, not delete: this can run inside one of these timers' own timeout, through
        // tick, eventHandled and syncAll.
        entry.timer->stop();
        entry.timer->deleteLater();
    }
    timers_ = std::move(next);
}

void QtHost::syncAll()
{
    // Before attach there is nothing to sync.
    if (!app_)
        return;
    for (auto& [form, view] : views_)
        if (view)
            view->sync();
    syncTimers();
    // The application does not quit on its last window closing, so the game's end is checked here
    // after every sync.
    if (app_->ended())
        QCoreApplication::quit();
}

}  // namespace kite
