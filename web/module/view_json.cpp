#include "web/module/view_json.hpp"

#include <nlohmann/json.hpp>

namespace kite {

namespace {

using Json = nlohmann::ordered_json;

std::string_view kindName(ControlKind kind)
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

// The controls a view treats specially. The main window's story controls
// are the only ones the page needs to know.
std::string_view roleOf(const Form& form, const Control& c)
{
    if (form.name != "Form4")
        return "";
    if (c.name == "Command17")
        return "continue";
    if (c.name == "Text1")
        return "messages";
    if (c.name == "Option1" || c.name == "Option2")
        return "answer";
    return "";
}

Json controlJson(const Form& form, const Control& c)
{
    const Rect r = Form::absoluteRect(c);
    Json out = Json::object();
    out["name"] = c.name;
    out["kind"] = std::string(kindName(c.kind));
    out["left"] = r.left;
    out["top"] = r.top;
    out["width"] = r.width;
    out["height"] = r.height;
    out["text"] = c.text;
    out["picture"] = c.picture;
    out["tooltip"] = c.tooltip;
    out["font"] = c.font;
    out["enabled"] = Form::enabledWithContainers(c);
    out["visible"] = Form::shownWithContainers(c);
    out["value"] = c.value;
    out["border"] = c.border;
    out["hand"] = c.handPointer;
    out["role"] = std::string(roleOf(form, c));
    return out;
}

}  // namespace

std::string viewJson(const Application& app, const std::vector<const Form*>& stacking)
{
    Json windows = Json::array();
    for (const Form* form : stacking) {
        if (app.find(form->name) != form)
            continue;
        Json controls = Json::array();
        for (const Control* c : form->paintOrder())
            controls.push_back(controlJson(*form, *c));
        windows.push_back({{"name", form->name},
                           {"caption", form->caption},
                           {"width", form->clientWidth},
                           {"height", form->clientHeight},
                           {"controls", std::move(controls)}});
    }
    Json out = {{"windows", std::move(windows)}, {"ended", app.ended()}};
    // A text the game builds from a typed name may hold bytes that are not
    // UTF-8; the page still gets a text it can read.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kite
