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

// The container the centre of the control lies outside of, or the topmost
// visible control over it; with childrenCover false, the control's own
// children lie on it rather than hide it.
std::string covering(const Form& form, const Control& control, bool childrenCover)
{
    const Rect target = Form::absoluteRect(control);
    const int x = target.left + target.width / 2;
    const int y = target.top + target.height / 2;
    for (const Control* p = control.container; p; p = p->container)
        if (!contains(Form::absoluteRect(*p), x, y))
            return "outside its container " + p->name;

    const std::vector<Control*> order = form.paintOrder();
    const auto self = std::find(order.begin(), order.end(), &control);
    if (self == order.end())
        return {};
    // The topmost visible control over the point wins the click.
    for (auto it = order.end(); it != self + 1;) {
        --it;
        const Control& above = **it;
        if (isAncestor(above, control) || !Form::shownWithContainers(above))
            continue;
        if (!childrenCover && isAncestor(control, above))
            continue;
        if (contains(Form::absoluteRect(above), x, y))
            return "covered by " + above.name;
    }
    return {};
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
    return covering(form, control, true);
}

std::string whatCovers(const Form& form, const Control& control)
{
    return covering(form, control, false);
}

}  // namespace kite
