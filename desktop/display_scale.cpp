// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/display_scale.hpp"

#include "desktop/qt_host.hpp"
#include "desktop/scale.hpp"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace kite {

DisplayScale::DisplayScale(QtHost& host, PlayerSettings& settings, QSize mainWindow)
    : host_(host),
      settings_(settings)
{
    // Without a primary screen, screenStep_ keeps its default of 100.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        screenStep_ = defaultScaleStep(mainWindow, screen->availableGeometry().size());
    settingsChanged_ =
        settings_.changed.connect([this](const Settings& before, const Settings& now) {
            // Only a change of scale or fullscreen redraws the windows; other settings changes
            // leave them alone.
            if (before.scalePercent != now.scalePercent || before.fullscreen != now.fullscreen)
                show();
        });
    keys_ = host_.keys.connect([this](WindowView& view, KeyStroke& stroke) { key(view, stroke); });
    // The action only flips the stored setting; the settings signal above then calls show().
    host_.actions.setHandler(PlayerAction::Fullscreen, [this](QWidget&) {
        setFullscreen(!isFullscreen());
        return true;
    });
    // Applied once here, because the settings signal fires only on later changes.
    show();
}

DisplayScale::~DisplayScale()
{
    // The handler is cleared so the host's table keeps no lambda that captures this destroyed
    // object.
    host_.actions.setHandler(PlayerAction::Fullscreen, {});
}

int DisplayScale::scalePercent() const
{
    const int chosen = settings_.current().scalePercent;
    // A stored 0 means following the screen, so the step found at construction is used instead.
    return chosen == 0 ? screenStep_ : chosen;
}

bool DisplayScale::isFullscreen() const
{
    return settings_.current().fullscreen;
}

void DisplayScale::setScalePercent(int percent)
{
    settings_.edit([percent](Settings& s) { s.scalePercent = percent; });
}

void DisplayScale::followScreen()
{
    settings_.edit([](Settings& s) { s.scalePercent = 0; });
}

void DisplayScale::setFullscreen(bool on)
{
    settings_.edit([on](Settings& s) { s.fullscreen = on; });
}

void DisplayScale::show()
{
    host_.setDisplay(scalePercent() / 100.0, isFullscreen());
}

void DisplayScale::key(WindowView&, KeyStroke& stroke)
{
    const Qt::KeyboardModifiers modifiers = stroke.event.modifiers() & ~Qt::KeypadModifier;
    // A stroke already taken by an earlier listener, or a key release, is left alone; extra
    // modifiers such as Shift do not stop it.
    if (stroke.taken || !stroke.pressed || !(modifiers & Qt::ControlModifier))
        return;
    switch (stroke.event.key()) {
    case Qt::Key_Equal:
    // Key_Equal is matched along with Key_Plus, so Ctrl+= works without Shift.
    case Qt::Key_Plus: setScalePercent(scaleStepUp(scalePercent())); break;
    case Qt::Key_Minus: setScalePercent(scaleStepDown(scalePercent())); break;
    case Qt::Key_0: followScreen(); break;
    // Other Ctrl keys return before the stroke is marked taken, so later listeners still see them.
    default: return;
    }
    stroke.taken = true;
}

}  // namespace kite
