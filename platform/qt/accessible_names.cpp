// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessible_names.hpp"

#include <QWidget>

#include <string_view>

namespace kite {

namespace {

struct Description {
    std::string_view form;
    std::string_view control;
    const char* text;
};

// Pictures without a tooltip, and labels that can be empty, described in the
// game's language.
constexpr Description descriptions[] = {
    {"Form1", "Picture1", "作者在电脑前"},
    {"Form2", "Picture1", "纸鸢时光3.0 标题画面"},
    {"Form4", "Picture1", "主角的房间"},
    {"Form4", "Picture2", "电话簿"},
    {"Form4", "Image8", "学校"},
    {"Form4", "Image10", "商店里的柜台"},
    {"Form4", "Image11", "田野间的乡间小路"},
    {"Form4", "Image12", "主角在走路"},
    {"Form4", "Image13", "主角出拳"},
    {"Form4", "Image14", "主角的一击"},
    {"Form4", "Image15", "街头混混"},
    {"Form4", "Image16", "混混出拳"},
    {"Form4", "Image17", "混混的一击"},
    {"Form4", "Image18", "快餐店的柜台后面"},
    {"Form4", "Image19", "春丽"},
    {"Form4", "Image20", "孙小美"},
    {"Form4", "Image21", "陈佩"},
    {"Form4", "Image22", "林月如"},
    {"Form4", "Image23", "灵儿"},
    {"Form4", "Image25", "电话簿:灵儿"},
    {"Form4", "Image26", "电话簿:春丽"},
    {"Form4", "Image27", "电话簿:林月如"},
    {"Form4", "Image28", "电话簿:陈佩"},
    {"Form4", "Image29", "电话簿:孙小美"},
    {"Form4", "Image30", "约会地点:公园"},
    {"Form4", "Image31", "约会地点:图书馆"},
    {"Form4", "Image32", "约会地点:体育馆"},
    {"Form4", "Image33", "照片"},
    {"Form4", "Image34", "游戏人物的合影"},
    {"Form4", "time", "日期"},
    {"Form4", "Text1", "消息栏"},
    {"Form6", "Picture1", "片尾:开着黄花的草丛"},
    {"Form6", "Picture2", "片尾:草地"},
    {"Form6", "Picture3", "主角在走路"},
    {"Form6", "Picture4", "主角在走路"},
    {"Form6", "Picture5", "片尾:青山和灌木"},
    {"Form6", "Picture6", "片尾:蓝天白云"},
};

QString describe(const Form& form, const Control& control)
{
    for (const Description& d : descriptions)
        if (d.form == form.name && d.control == control.name)
            return QString::fromUtf8(d.text);
    return {};
}

QString shown(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace("\r\n", "\n")
        .trimmed();
}

}  // namespace

QString accessibleName(const Form& form, const Control& control)
{
    switch (control.kind) {
    case ControlKind::Image:
    case ControlKind::PictureBox:
        return control.tooltip.empty() ? describe(form, control) : shown(control.tooltip);
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::TextBox: {
        const QString text = shown(control.text);
        return text.isEmpty() ? describe(form, control) : text;
    }
    case ControlKind::Timer: break;
    }
    return {};
}

void updateAccessibleName(QWidget& widget, const Form& form, const Control& control)
{
    // Setting a new name sends assistive technology a name-changed event.
    if (const QString name = accessibleName(form, control); widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

}  // namespace kite
