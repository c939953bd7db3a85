/*
 * Turns text commands into actions on the running game over a scripted platform, and answers each
 * with one JSON line. execute trims the line, ignores blank lines and comments, lets dump through
 * even after the program has ended, and hands every other command to dispatch, which picks a
 * handler by the first word and then syncs the virtual clock with the application. Each handler
 * checks its arguments and refuses with an error object before touching the application. dump
 * reads the open windows, the main window's state and the media calls and message boxes the
 * platform recorded, then clears those two lists so each entry is reported once.
 */
#include "tools/driver/driver.hpp"

#include "core/main_window.hpp"
#include "game/windows.hpp"
#include "platform/hit_test.hpp"
#include "tools/driver/json.hpp"

#include <charconv>
#include <cmath>
#include <vector>

namespace kite {

namespace {

// Only spaces and tabs are cut from the front, but a trailing '\r' is cut too, so CRLF input lines
// work.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits on runs of blanks: " Form1  F3 " is trimmed, cut at index 5 to give "Form1", and the
// rest, trimmed to "F3", has no blank left, so the result is {"Form1", "F3"}.
std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    while (!(s = trim(s)).empty()) {
        const std::size_t end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        if (end == std::string_view::npos)
            break;
        s.remove_prefix(end);
    }
    return out;
}

// The whole text must be consumed, so "12abc", an empty string, a leading '+', overflow and a '-'
// for an unsigned type all give nullopt.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Names are tried first, then F1 to F12, which map to keyF1 + n - 1 (F3 gives keyF1 + 2); "F99"
// fails that range and then fails as a plain number, so it is unknown; plain codes must be in
// 0..255.
std::optional<int> keyCode(std::string_view name)
{
    if (name == "Enter" || name == "Return")
        return keyEnter;
    if (name == "Escape" || name == "Esc")
        return keyEscape;
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        const auto n = parseNumber<int>(name.substr(1));
        if (n && *n >= 1 && *n <= 12)
            return keyF1 + *n - 1;
    }
    const auto code = parseNumber<int>(name);
    if (code && *code >= 0 && *code < 256)
        return code;
    return std::nullopt;
}

// An empty result means the control kind has no text member in dump.
std::string_view captionKey(ControlKind kind)
{
    switch (kind) {
    case ControlKind::TextBox: return "text";
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Frame:
    case ControlKind::Label: return "caption";
    default: return {};
    }
}

// Members are added in a fixed order because answers are compared with that order; a timer stops
// after enabled and interval.
json::Value controlJson(const Control& c)
{
    json::Value out = json::Value::object();
    out["enabled"] = c.enabled;
    if (c.kind == ControlKind::Timer) {
        out["interval"] = c.interval;
        return out;
    }
    out["visible"] = c.visible;
    if (const std::string_view key = captionKey(c.kind); !key.empty())
        out[std::string(key)] = c.text;
    if (c.kind == ControlKind::Option)
        out["value"] = c.value;
    if (!c.tooltip.empty())
        out["tooltip"] = c.tooltip;
    out["left"] = c.rect.left;
    out["top"] = c.rect.top;
    out["width"] = c.rect.width;
    out["height"] = c.rect.height;
    return out;
}

// Each field carries either a number or a text member pointer; numbers are used when present.
json::Value stateJson(const GameState& state)
{
    json::Value out = json::Value::object();
    for (const GameStateField& f : gameStateFields()) {
        if (f.number)
            out[std::string(f.name)] = state.*f.number;
        else
            out[std::string(f.name)] = state.*f.text;
    }
    return out;
}

}  // namespace

// app_ is built from platform_ and clock_ from app_, which relies on their order of declaration in
// the header.
Driver::Driver() : app_(platform_.platform, makeWindow), clock_(app_)
{
    app_.start(gameDesign().firstWindow);
    clock_.sync();
}

std::optional<std::string> Driver::execute(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() == '#')
        return std::nullopt;
    // The argument is the rest of the line, not trimmed here, so each handler trims it as it
    // needs.
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view()
                                                                      : line.substr(space + 1);
    // dump is handled before the ended check, so it still answers once the program has ended.
    if (command == "dump")
        return dump();
    if (app_.ended())
        return json::error("program ended");
    std::string answer = dispatch(command, argument);
    clock_.sync();
    return answer;
}

void Driver::run(std::istream& in, std::ostream& out)
{
    std::string line;
    // Only lines that get an answer produce output, and each answer is flushed at once so a reader
    // on a pipe sees it immediately.
    while (std::getline(in, line)) {
        if (const auto answer = execute(line))
            out << *answer << '\n' << std::flush;
    }
}

std::string Driver::dispatch(std::string_view command, std::string_view argument)
{
    if (command == "name") {
        // The text may contain spaces; only the line ending is dropped.
        std::string text(argument);
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
            text.pop_back();
        platform_.inputBox.answer(std::move(text));
        return json::ok();
    }
    if (command == "cancel") {
        platform_.inputBox.cancel();
        return json::ok();
    }
    if (command == "seed")
        return seed(argument);
    if (command == "rnd")
        return rnd(argument);
    if (command == "click")
        return click(trim(argument));
    if (command == "key")
        return key(argument);
    if (command == "closebox")
        return closeBox(argument);
    if (command == "advance")
        return advance(argument);
    if (command == "set")
        return set(argument);
    return json::error("unknown command: " + std::string(command));
}

// Checks run in order (dot, open window, known control, clickability), and the first that fails
// gives the answer; "Form1" fails at the dot.
std::string Driver::click(std::string_view target)
{
    const std::size_t dot = target.find('.');
    if (dot == std::string_view::npos)
        return json::error("expected FORM.CONTROL");
    const std::string_view formName = target.substr(0, dot);
    const std::string_view controlName = target.substr(dot + 1);
    Form* form = app_.find(formName);
    if (!form)
        return json::error("window " + std::string(formName) + " is not open");
    Control* control = form->find(controlName);
    if (!control)
        return json::error("unknown control " + std::string(controlName) + " in " +
                           std::string(formName));
    // An empty reason means the control can be clicked.
    if (const std::string why = whyNotClickable(*form, *control); !why.empty())
        return json::error(why);
    app_.click(*form, *control);
    return json::ok();
}

std::string Driver::key(std::string_view argument)
{
    const auto args = words(argument);
    if (args.size() != 2)
        return json::error("expected: key FORM KEY");
    Form* form = app_.find(args[0]);
    if (!form)
        return json::error("window " + std::string(args[0]) + " is not open");
    const auto code = keyCode(args[1]);
    if (!code)
        return json::error("unknown key " + std::string(args[1]));
    app_.key(*form, *code);
    return json::ok();
}

std::string Driver::closeBox(std::string_view argument)
{
    const std::string_view name = trim(argument);
    Form* form = app_.find(name);
    if (!form)
        return json::error("window " + std::string(name) + " is not open");
    app_.closeBox(*form);
    return json::ok();
}

std::string Driver::advance(std::string_view argument)
{
    // Negative numbers are refused and zero is accepted.
    const auto ms = parseNumber<long long>(trim(argument));
    if (!ms || *ms < 0)
        return json::error("expected a number of milliseconds");
    clock_.advance(*ms);
    return json::ok();
}

std::string Driver::seed(std::string_view argument)
{
    // "-1" and "4294967296" both fail the uint32_t parse.
    const auto value = parseNumber<std::uint32_t>(trim(argument));
    if (!value)
        return json::error("expected a whole number from 0 to 4294967295");
    platform_.random.seed = *value;
    return json::ok();
}

// Every word is checked before any is queued, so "0.5 abc" queues nothing; isfinite rejects NaN
// and infinity, and 1 itself is out of range.
std::string Driver::rnd(std::string_view argument)
{
    std::vector<double> values;
    for (std::string_view word : words(argument)) {
        // from_chars for double is not in every standard library yet.
        std::string text(word);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) ||
            value < 0 || value >= 1)
            return json::error("not a value in [0, 1): " + text);
        values.push_back(value);
    }
    if (values.empty())
        return json::error("expected values in [0, 1)");
    for (double v : values)
        platform_.random.push(v);
    return json::ok();
}

std::string Driver::set(std::string_view argument)
{
    argument = trim(argument);
    const std::size_t space = argument.find_first_of(" \t");
    const std::string_view name = argument.substr(0, space);
    const std::string_view value = space == std::string_view::npos ? std::string_view()
                                                                   : argument.substr(space + 1);
    // set works only while Form4 is open and is a MainWindow.
    auto* window = dynamic_cast<MainWindow*>(app_.find("Form4"));
    if (!window)
        return json::error("the main window is not open");
    const GameStateField* field = findGameStateField(name);
    if (!field)
        return json::error("unknown field " + std::string(name));
    // A text field takes the rest of the argument as it is; a number is trimmed and parsed.
    if (field->text) {
        window->state.*field->text = std::string(value);
        return json::ok();
    }
    const auto number = parseNumber<int>(trim(value));
    if (!number)
        return json::error("not a whole number: " + std::string(value));
    window->state.*field->number = *number;
    return json::ok();
}

// Copying the media calls and boxes and then clearing them means the next dump shows only what
// happened after this one.
std::string Driver::dump()
{
    json::Value out = json::Value::object();
    const auto windows = app_.openWindows();
    json::Value& open = out["open"] = json::Value::array();
    for (const Form* form : windows)
        open.push_back(form->name);
    for (const Form* form : windows) {
        json::Value& controls = out[form->name] = json::Value::object();
        for (const Control* c : form->controls())
            controls[c->name] = controlJson(*c);
    }
    if (const auto* window = dynamic_cast<const MainWindow*>(app_.find("Form4")))
        out["state"] = stateJson(window->state);
    json::Value& media = out["media"] = json::Value::array();
    for (const MediaCall& call : platform_.media.calls)
        media.push_back({{"call", call.call}, {"command", call.command}});
    platform_.media.calls.clear();
    json::Value& boxes = out["boxes"] = json::Value::array();
    for (const std::string& box : platform_.host.boxes)
        boxes.push_back(box);
    platform_.host.boxes.clear();
    return json::line(out);
}

}  // namespace kite
