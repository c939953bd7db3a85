// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace kite {

Control::Control(Form& owner, ControlKind kind, std::string_view name, Rect rect,
                 Control* container)
    : kind(kind),
      name(name),
      container(container),
      rect(rect),
      owner_(owner)
{
    // The form keeps only a pointer to this control, so the control must outlive any use the form
    // makes of it. The index is the control's place in the form's list, and layer starts equal to
    // it, so siblings paint in creation order until a layer is changed.
    index_ = owner.add(*this);
    layer = index_;
}

// Only a change from off to on counts as a restart; enabling a timer that is already enabled
// leaves restarts as it was.
void Control::setTimerEnabled(bool on)
{
    if (on && !enabled)
        ++restarts;
    enabled = on;
}

// Every call counts as a restart, even when the interval is unchanged.
void Control::setInterval(int milliseconds)
{
    interval = milliseconds;
    ++restarts;
}

Form::Form(Application& app, std::string_view name, std::string_view caption, int clientWidth,
           int clientHeight)
    : name(name),
      caption(caption),
      clientWidth(clientWidth),
      clientHeight(clientHeight),
      app_(app)
{}

int Form::add(Control& c)
{
    controls_.push_back(&c);
    // The returned index is the control's position: 0 for the first control added.
    return static_cast<int>(controls_.size()) - 1;
}

Control* Form::find(std::string_view controlName) const
{
    for (Control* c : controls_)
        if (c->name == controlName)
            return c;
    return nullptr;
}

Control* Form::withRole(ControlRole role) const
{
    for (Control* c : controls_)
        if (c->role == role)
            return c;
    return nullptr;
}

// The walk starts at the control itself, so its own visible flag counts as well as every
// container's.
bool Form::shownWithContainers(const Control& c)
{
    for (const Control* p = &c; p; p = p->container)
        if (!p->visible)
            return false;
    return true;
}

bool Form::enabledWithContainers(const Control& c)
{
    for (const Control* p = &c; p; p = p->container)
        if (!p->enabled)
            return false;
    return true;
}

// Rectangles are relative to their container, so each ancestor's left and top are added while the
// width and height stay as they are. For example, a control at (10, 20) in a container at (100,
// 50), itself in a container at (5, 5), ends up at (115, 75).
Rect Form::absoluteRect(const Control& c)
{
    Rect r = c.rect;
    for (const Control* p = c.container; p; p = p->container) {
        r.left += p->rect.left;
        r.top += p->rect.top;
    }
    return r;
}

// Depth first from the top level (container nullptr): each level's children are stable-sorted by
// layer, so equal layers keep the order of the form's list, and each child is followed by its
// whole subtree. Timers and anything inside a timer are left out.
std::vector<Control*> Form::paintOrder() const
{
    std::vector<Control*> order;
    std::function<void(const Control*)> visit = [&](const Control* parent) {
        std::vector<Control*> children;
        for (Control* c : controls_)
            if (c->container == parent && c->kind != ControlKind::Timer)
                children.push_back(c);
        std::stable_sort(children.begin(), children.end(),
                         [](const Control* a, const Control* b) { return a->layer < b->layer; });
        for (Control* c : children) {
            order.push_back(c);
            visit(c);
        }
    };
    visit(nullptr);
    return order;
}

namespace {

// The shown text is built before args is moved into the phrase; swapping the two lines would hand
// said a moved-from vector.
void keep(std::string& text, Phrase& words, const Template& t, std::vector<PhraseArg> args)
{
    text = said(t, args);
    words = phrase(t, std::move(args));
}

}  // namespace

void setText(Control& c, const Template& t, std::vector<PhraseArg> args)
{
    keep(c.text, c.words.text, t, std::move(args));
}

void setTooltip(Control& c, const Template& t, std::vector<PhraseArg> args)
{
    keep(c.tooltip, c.words.tooltip, t, std::move(args));
}

void setDescription(Control& c, const Template& t, std::vector<PhraseArg> args)
{
    keep(c.description, c.words.description, t, std::move(args));
}

void setCaption(Form& f, const Template& t, std::vector<PhraseArg> args)
{
    keep(f.caption, f.captionPhrase, t, std::move(args));
}

void setDescription(Form& f, const Template& t, std::vector<PhraseArg> args)
{
    keep(f.description, f.descriptionPhrase, t, std::move(args));
}

void setVerbatimText(Control& c, std::string_view text)
{
    c.text = text;
    // The phrase carries the text as a single verbatim argument named text, with both leading
    // fields empty.
    c.words.text = Phrase{"", "", {verbatim("text", text)}};
}

}  // namespace kite
