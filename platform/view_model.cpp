// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/view_model.hpp"

#include "platform/form.hpp"
#include "platform/hit_test.hpp"

#include <cstddef>

namespace kite {

namespace {

ControlRegion regionOf(const Control& c)
{
    // Walks up through the containers; the nearest control with a region set decides.
    for (const Control* at = &c; at; at = at->container)
        if (at->region != ControlRegion::None)
            return at->region;
    return ControlRegion::None;
}

}  // namespace

WindowModel viewModel(const Form& form)
{
    WindowModel model{.name = form.name,
                      .title = form.caption,
                      .description = form.description,
                      .titlePhrase = form.captionPhrase,
                      .descriptionPhrase = form.descriptionPhrase,
                      .width = form.clientWidth,
                      .height = form.clientHeight,
                      .controls = {}};
    // Bottom first, with every container ahead of its children.
    const std::vector<Control*> order = form.paintOrder();
    model.controls.reserve(order.size());
    // Maps a control's declaration index to its place in model.controls; -1 until that control is
    // placed.
    std::vector<int> placeOf(form.controls().size(), -1);
    for (const Control* c : order) {
        // A container comes earlier in paint order than its children, so its place is already
        // recorded when a child looks it up here.
        placeOf[static_cast<std::size_t>(c->index())] = static_cast<int>(model.controls.size());
        // Enabled and visible fold in every container above. Covered is tested only for a shown
        // control, so a hidden one is never marked covered and whatCovers is not asked about it.
        model.controls.push_back(ControlView{
            .index = c->index(),
            .container = c->container ? placeOf[static_cast<std::size_t>(c->container->index())]
                                      : -1,
            .name = c->name,
            .kind = c->kind,
            .role = c->role,
            .region = regionOf(*c),
            .rect = Form::absoluteRect(*c),
            .text = c->text,
            .picture = c->picture,
            .tooltip = c->tooltip,
            .description = c->description,
            .font = c->font,
            .words = c->words,
            .enabled = Form::enabledWithContainers(*c),
            .visible = Form::shownWithContainers(*c),
            .value = c->value,
            .border = c->border,
            .handPointer = c->handPointer,
            .covered = Form::shownWithContainers(*c) && !whatCovers(form, *c).empty(),
        });
    }
    return model;
}

}  // namespace kite
