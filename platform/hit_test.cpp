// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hit_test.hpp"

#include <algorithm>

namespace kite {

namespace {

bool contains(const Rect& r, int x, int y)
{
    return x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height;
}

bool isAncestor(const Control& maybeAncestor, const Control& c)
{
    for (const Control* p = c.container; p; p = p->container)
        if (p == &maybeAncestor)
            return true;
    return false;
}

}  // namespace

std::string whyNotClickable(const Form& form, const Control& control)
{
    if (control.kind == ControlKind::Timer)
        return control.name + " is a timer";
    for (const Control* p = &control; p; p = p->container) {
        if (!p->visible)
            return p->name + " is hidden";
        if (!p->enabled)
            return p->name + " is disabled";
    }
    const Rect target = Form::absoluteRect(control);
    const int x = target.left + target.width / 2;
    const int y = target.top + target.height / 2;
    for (const Control* p = control.container; p; p = p->container)
        if (!contains(Form::absoluteRect(*p), x, y))
            return "outside its container " + p->name;

    const std::vector<Control*> order = form.paintOrder();
    const auto self = std::find(order.begin(), order.end(), &control);
    // The topmost visible control over the point wins the click.
    for (auto it = order.end(); it != self + 1;) {
        --it;
        const Control& above = **it;
        if (isAncestor(above, control) || !Form::shownWithContainers(above))
            continue;
        if (contains(Form::absoluteRect(above), x, y))
            return "covered by " + above.name;
    }
    return {};
}

}  // namespace kite
