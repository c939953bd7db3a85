// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/view_json.hpp"

#include "platform/view_model.hpp"

#include <nlohmann/json.hpp>

namespace kite {

namespace {

using Json = nlohmann::ordered_json;

// Lowercase names for the page's "kind"; a kind without a case gets the empty name.
std::string kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Option: return "option";
    case ControlKind::Frame: return "frame";
    case ControlKind::Label: return "label";
    case ControlKind::TextBox: return "textbox";
    case ControlKind::PictureBox: return "picturebox";
    case ControlKind::Image: return "image";
    case ControlKind::Timer: return "timer";
    }
    return "";
}

// The page's names for the roles: both answers are "answer" to it.
std::string roleName(ControlRole role)
{
    switch (role) {
    case ControlRole::Continue: return "continue";
    case ControlRole::MessagePanel: return "messages";
    case ControlRole::Yes:
    case ControlRole::No: return "answer";
    case ControlRole::None: break;
    }
    // ControlRole::None, like any role without a case, ends with the empty name.
    return "";
}

std::string regionName(ControlRegion region)
{
    switch (region) {
    case ControlRegion::Scene: return "scene";
    case ControlRegion::Panel: return "panel";
    case ControlRegion::Commands: return "commands";
    case ControlRegion::None: break;
    }
    // The empty region stands for a window of one part.
    return "";
}

// Members go out in the order set here, since ordered_json keeps it.
Json controlJson(const ControlView& c, Language language)
{
    Json out = Json::object();
    out["name"] = c.name;
    out["kind"] = kindName(c.kind);
    out["left"] = c.rect.left;
    out["top"] = c.rect.top;
    out["width"] = c.rect.width;
    out["height"] = c.rect.height;
    // Text, tooltip and description each go through sayIn with the control's catalogue words and
    // its own text; the "short" member below appears only when sayShortIn gives a non-empty
    // caption.
    out["text"] = sayIn(language, c.words.text, c.text);
    // A shorter caption for a control too small for the whole words.
    if (std::string shorter = sayShortIn(language, c.words.text); !shorter.empty())
        out["short"] = std::move(shorter);
    out["picture"] = c.picture;
    out["tooltip"] = sayIn(language, c.words.tooltip, c.tooltip);
    out["description"] = sayIn(language, c.words.description, c.description);
    out["font"] = c.font;
    out["enabled"] = c.enabled;
    out["visible"] = c.visible;
    out["value"] = c.value;
    out["border"] = c.border;
    out["hand"] = c.handPointer;
    out["role"] = roleName(c.role);
    out["region"] = regionName(c.region);
    out["covered"] = c.covered;
    out["container"] = c.container;
    return out;
}

}  // namespace

// Walks stacking from the bottom up, so the last window in the array is the one on top.
std::string viewJson(const Application& app, const std::vector<const Form*>& stacking,
                     Language language)
{
    Json windows = Json::array();
    for (const Form* form : stacking) {
        // Drawn only when the application's lookup by this name returns this very form; otherwise
        // the window is left out.
        if (app.find(form->name) != form)
            continue;
        const WindowModel model = viewModel(*form);
        Json controls = Json::array();
        for (const ControlView& c : model.controls)
            controls.push_back(controlJson(c, language));
        // Caption and description are said in the language from the model's phrases, with its
        // plain title and description passed too.
        windows.push_back(
            {{"name", model.name},
             {"caption", sayIn(language, model.titlePhrase, model.title)},
             {"description", sayIn(language, model.descriptionPhrase, model.description)},
             {"width", model.width},
             {"height", model.height},
             {"controls", std::move(controls)}});
    }
    // The dump below is compact and keeps UTF-8 unescaped; the replace handler puts U+FFFD for bad
    // bytes where the default handler would throw.
    Json out = {{"windows", std::move(windows)}, {"ended", app.ended()}};
    // A text the game builds from a typed name may hold bytes that are not
    // UTF-8; the page still gets a text it can read.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kite
