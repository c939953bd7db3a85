/*
 * Keeps one WindowView for each shown Form and one QTimer for each running timer control, and
 * mirrors the application's state into them. Clicks, keys, close boxes and timer ticks go to the
 * Application; syncAll then refreshes every view, matches the timers to the game's, and quits once
 * the game has ended. Comfort gets the views' keys, panel text, activation and wheel. Ticks are
 * dropped while modalDepth_ is above zero.
 */
#include "platform/qt/qt_host.hpp"

#include "platform/qt/frame_watch.hpp"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kite {

QtHost::QtHost() = default;

QtHost::~QtHost()
{
    // A view entry may be null (views() and nativeHandle skip such entries); deleting null does
    // nothing.
    for (auto& [key, entry] : timers_)
        delete entry.timer;
    for (auto& [form, view] : views_)
        delete view.data();
}

void QtHost::windowShown(Form& form)
{
    // Game events go to the Application through this host; comfort events go to comfort_. Panel
    // text reaches comfort_ first, then every listener added by addPanelTextListener.
    WindowView::Callbacks callbacks;
    callbacks.click = [this](Form& f, Control& c) { click(f, c); };
    callbacks.key = [this](Form& f, int code) { key(f, code); };
    callbacks.closeBox = [this](Form& f) { closeBox(f); };
    callbacks.panelText = [this](WindowView& v, const QString& text) {
        comfort_.panelText(v, text);
        for (const auto& listener : panelTextListeners_)
            listener(text);
    };
    callbacks.keyPress = [this](WindowView& v, QKeyEvent& e) { return comfort_.keyPress(v, e); };
    callbacks.keyRelease = [this](WindowView& v, QKeyEvent& e) {
        return comfort_.keyRelease(v, e);
    };
    callbacks.activation = [this](WindowView& v, bool active) { comfort_.activation(v, active); };
    callbacks.panelWheelUp = [this](WindowView& v) { comfort_.openHistory(&v); };
    auto* view = new WindowView(form, std::move(callbacks));
    // Registered before prepare and the listeners run, so viewFor and views() already find it from
    // inside them.
    views_[&form] = view;
    comfort_.prepare(*view);
    for (const auto& listener : viewListeners_)
        listener(*view);
    view->present();
    view->raise();
    view->activateWindow();
    // Starts the new window's running timers at once.
    syncTimers();
}

void QtHost::syncBeforeModal()
{
    syncAll();
    if (!app_)
        return;
    // A window still loading when the box opens comes up when it closes:
    // its pictures are drawn once the box is on screen.
    preparing_ = std::make_unique<FrameWatch>([this] {
        const qreal ratio = qApp->devicePixelRatio();
        for (const Form* form : app_->openWindows())
            if (!views_.contains(form))
                WindowView::preparePictures(*form, comfort_.shownScale(), ratio);
    });
}

void QtHost::windowClosed(Form& form)
{
    const auto it = views_.find(&form);
    if (it == views_.end())
        return;
    // The entry may be null. deleteLater defers the deletion to the event loop, so code still
    // running on the view's stack is not left holding a dead object.
    if (WindowView* view = it->second) {
        view->detach();
        view->hide();
        view->deleteLater();
    }
    views_.erase(it);
}

void QtHost::messageBox(std::string_view text)
{
    syncAll();
    // Taken before the box exists, so the box is parented to the window the player was in.
    QWidget* parent = QApplication::activeWindow();
    modal([&] {
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                        QMessageBox::Ok, parent);
        box.button(QMessageBox::Ok)->setText("确定");
        // The icon is a picture a screen reader would otherwise call nothing.
        if (auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label"))
            icon->setAccessibleName("提示");
        comfort_.fitDialog(box);
        return box.exec();
    });
}

long long QtHost::nativeHandle(const Form& form)
{
    const auto it = views_.find(&form);
    // 0 for a form with no live view.
    if (it == views_.end() || !it->second)
        return 0;
    return static_cast<long long>(it->second->winId());
}

WindowView* QtHost::viewFor(std::string_view formName) const
{
    // If two open forms share a name, the one met first in views_' order is returned.
    for (const auto& [form, view] : views_)
        if (form->name == formName)
            return view;
    return nullptr;
}

std::vector<WindowView*> QtHost::views() const
{
    std::vector<WindowView*> all;
    for (const auto& [form, view] : views_)
        if (view)
            all.push_back(view);
    return all;
}

void QtHost::addPanelTextListener(std::function<void(const QString& text)> listener)
{
    panelTextListeners_.push_back(std::move(listener));
}

void QtHost::addViewListener(std::function<void(WindowView& view)> listener)
{
    viewListeners_.push_back(std::move(listener));
}

void QtHost::click(Form& form, Control& control)
{
    app_->click(form, control);
    // Every game event is followed by a full sync, so the views and timers show its effects.
    syncAll();
}

void QtHost::key(Form& form, int keyCode)
{
    app_->key(form, keyCode);
    syncAll();
}

void QtHost::closeBox(Form& form)
{
    app_->closeBox(form);
    syncAll();
}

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
    // Looked up by serial, not by pointer, so a tick for a window closed meanwhile finds nothing
    // and is ignored.
    Form* form = formBySerial(formSerial);
    if (!form)
        return;
    Control* timer = form->controls()[static_cast<std::size_t>(controlIndex)];
    // A timer the game stopped since the last sync does not fire.
    if (!timer->timerRunning())
        return;
    app_->tick(*form, *timer);
    syncAll();
}

void QtHost::syncTimers()
{
    // Keyed by form serial and control index. An entry whose restarts count is unchanged keeps
    // running untouched, so its period goes on; a changed count (say 3 to 4) reuses the QTimer but
    // starts it again, beginning a full period.
    std::map<std::pair<int, int>, TimerEntry> next;
    for (Form* form : app_->openWindows()) {
        for (Control* c : form->controls()) {
            if (c->kind != ControlKind::Timer || !c->timerRunning())
                continue;
            const std::pair key{form->serial(), c->index()};
            auto old = timers_.find(key);
            if (old != timers_.end() && old->second.restarts == c->restarts) {
                next[key] = old->second;
                timers_.erase(old);
                continue;
            }
            QTimer* timer = old != timers_.end() ? old->second.timer : nullptr;
            if (old != timers_.end())
                timers_.erase(old);
            if (!timer) {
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
        entry.timer->stop();
        // deleteLater, not delete: this may run inside that very timer's timeout through tick and
        // syncAll.
        entry.timer->deleteLater();
    }
    timers_ = std::move(next);
}

void QtHost::syncAll()
{
    if (!app_)
        return;
    for (auto& [form, view] : views_)
        if (view)
            view->sync();
    syncTimers();
    // The views are synced first, so the game's last state is drawn before the event loop quits.
    if (app_->ended())
        QCoreApplication::quit();
}

}  // namespace kite
