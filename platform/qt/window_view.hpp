#pragma once
// The Qt window that mirrors one game window: one widget per control,
// updated from the model after every event. Widgets hold no game state.

#include "platform/form.hpp"

#include <QWidget>

#include <functional>
#include <map>

namespace kite {

class WindowView : public QWidget {
public:
    struct Callbacks {
        std::function<void(Form&, Control&)> click;
        std::function<void(Form&, int keyCode)> key;
        std::function<void(Form&)> closeBox;
    };

    WindowView(Form& form, Callbacks callbacks);

    // Copies the model into the widgets: enabled, visible, text, geometry,
    // stacking.
    void sync();
    // Called when the game has closed the window itself.
    void detach();

    Form& form() const { return *form_; }
    QWidget* widgetFor(const Control& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeWidget(Control& control, QWidget* parent);
    QWidget* makeWidgetOfKind(Control& control, QWidget* parent, const QString& text,
                              const std::function<void()>& forward);

    Form* form_;
    Callbacks callbacks_;
    std::map<const Control*, QWidget*> widgets_;
};

}  // namespace kite
