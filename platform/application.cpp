// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.hpp"

#include <algorithm>

namespace kite {

namespace {

// The moment carries only its kind and the window's name; every other field keeps its default.
Moment windowMoment(MomentKind kind, const std::string& window)
{
    Moment moment;
    moment.kind = kind;
    moment.window = window;
    return moment;
}

}  // namespace

Application::Application(Platform& platform, WindowFactory factory)
    : platform(platform),
      factory_(std::move(factory))
{}

Application::~Application() = default;

// depth_ counts the handler runs in progress. Only the outermost run tells the windows' changes
// and frees the windows closed meanwhile. For example, a click whose handler shows a window whose
// load closes another window runs at depth 2, so that window waits in closed_ until the click
// returns.
template <typename Action>
void Application::event(Action action)
{
    ++depth_;
    action();
    --depth_;
    if (depth_ == 0)
        announceChanges();
    // A handler may close its own window; the object lives until it returns.
    if (depth_ == 0)
        closed_.clear();
}

void Application::start(std::string_view firstWindow)
{
    // This is set before the first show, so ended() turns true if that window cannot be made or
    // closes itself during its load.
    started_ = true;
    event([&] { show(firstWindow); });
}

Form* Application::show(std::string_view name)
{
    // A window already open is returned without being loaded again.
    if (Form* form = find(name))
        return form;
    std::unique_ptr<Form> created = factory_(name, *this);
    if (!created)
        return nullptr;
    Form& form = *created;
    form.serial_ = nextSerial_++;
    // The window joins the open list before its load, so that find and show called from inside the
    // load see it and do not create a second one.
    open_.push_back(std::move(created));
    // Raising depth_ around the load keeps a window closed during it in closed_ instead of freeing
    // it at once.
    ++depth_;
    form.load();
    --depth_;
    // The load may have closed the window again.
    if (find(name) == &form) {
        platform.host.windowShown(form);
        announce(windowMoment(MomentKind::WindowOpened, form.name));
    }
    // This gives nullptr when the load closed the window.
    return find(name);
}

void Application::close(Form& form)
{
    auto it = std::find_if(open_.begin(), open_.end(),
                           [&](const std::unique_ptr<Form>& f) { return f.get() == &form; });
    if (it == open_.end())
        return;
    ++depth_;
    form.unload();
    --depth_;
    // The search is done again because the unload may itself have closed this form. In that case
    // it is gone from open_, and it is not told closed or freed a second time.
    it = std::find_if(open_.begin(), open_.end(),
                      [&](const std::unique_ptr<Form>& f) { return f.get() == &form; });
    if (it == open_.end())
        return;
    std::unique_ptr<Form> owned = std::move(*it);
    open_.erase(it);
    platform.host.windowClosed(form);
    announce(windowMoment(MomentKind::WindowClosed, owned->name));
    // The window is kept alive until the outermost event ends. A close made outside any event
    // (depth 0) frees it here.
    closed_.push_back(std::move(owned));
    if (depth_ == 0)
        closed_.clear();
}

void Application::announce(Moment moment)
{
    moments.notify(moment);
}

void Application::announceChanges()
{
    // A copy: a listener may open or close a window, and one closed
    // meanwhile is not asked.
    for (Form* form : openWindows()) {
        // This compares addresses only, so a window closed by an earlier listener in this loop is
        // skipped without being touched.
        const bool open =
            std::any_of(open_.begin(), open_.end(),
                        [&](const std::unique_ptr<Form>& f) { return f.get() == form; });
        if (open)
            form->announceChanges();
    }
}

void Application::messageBox(std::string_view text)
{
    // What the last changes brought comes before the box that covers them.
    announceChanges();
    Moment box;
    box.kind = MomentKind::MessageBox;
    box.text = text;
    announce(std::move(box));
    platform.host.messageBox(text);
}

Form* Application::find(std::string_view name) const
{
    for (const auto& f : open_)
        if (f->name == name)
            return f.get();
    return nullptr;
}

std::vector<Form*> Application::openWindows() const
{
    std::vector<Form*> list;
    for (const auto& f : open_)
        list.push_back(f.get());
    return list;
}

void Application::click(Form& form, Control& control)
{
    event([&] {
        // All options sharing the clicked one's container are cleared and the clicked one is
        // selected before the form's handler runs, so the handler sees the new selection.
        if (control.kind == ControlKind::Option) {
            for (Control* other : form.controls())
                if (other->kind == ControlKind::Option && other->container == control.container)
                    other->value = false;
            control.value = true;
        }
        form.click(control);
    });
}

void Application::key(Form& form, int keyCode)
{
    event([&] { form.keyDown(keyCode); });
}

void Application::closeBox(Form& form)
{
    event([&] { close(form); });
}

void Application::tick(Form& form, Control& timer)
{
    event([&] { form.tick(timer); });
}

}  // namespace kite
