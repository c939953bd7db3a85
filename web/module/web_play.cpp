// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/web_play.hpp"

#include "core/main_window.hpp"
#include "game/girl_names.hpp"
#include "web/module/settings_text.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <utility>

namespace kite {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// What the panel has said that the player may read again.
constexpr std::size_t historyLength = 300;
// Skip presses on every 50 ms, once Ctrl has been held a moment on its own:
// it is also the first key of Ctrl+Z and the others.
constexpr double skipPeriodMs = 50;
constexpr double skipHoldMs = 250;

struct PlayerAction {
    std::string_view name;
    std::string_view caption;
    std::vector<std::string_view> keys;  // "Ctrl+Shift+Z": modifiers, then the key
    // Carried out by the page itself (it opens one of its windows).
    bool page = false;
};

const std::vector<PlayerAction>& actionTable()
{
    static const std::vector<PlayerAction> table = {
        {"stepBack", "后退", {"Backspace", "Ctrl+Z"}},
        {"stepForward", "前进", {"Ctrl+Y", "Ctrl+Shift+Z"}},
        {"auto", "自动前进", {"A"}},
        {"skipStart", "按住快进", {"Control"}},
        {"skipStop", "停止快进", {}},
        {"mute", "声音开关", {"M"}},
        {"history", "历史消息", {"H", "PageUp"}, true},
        {"settings", "设置", {"F1"}, true},
        {"saves", "存档管理", {"F2"}, true},
        {"album", "结局回顾", {"F4"}, true},
        {"fullscreen", "全屏", {"F11"}, true},
    };
    return table;
}

bool usable(const Control& c)
{
    return Form::enabledWithContainers(c) && Form::shownWithContainers(c);
}

bool shown(const Form& form, ControlRole role)
{
    const Control* c = form.withRole(role);
    return c && usable(*c);
}

void warn(const char* what, const Failure& failure)
{
    if (!failure.empty())
        std::fprintf(stderr, "kite3: %s: %s\n", what, failure.c_str());
}

AlbumDay today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string writtenText(std::chrono::system_clock::time_point written)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(written);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string kindName(const ShelfEntry& entry)
{
    if (entry.beforeConfession)
        return "自动存档(表白前)";
    switch (entry.kind) {
    case ShelfKind::Notebook: return "笔记本存档";
    case ShelfKind::Autosave: return "自动存档";
    case ShelfKind::Backup: return "备份";
    }
    return {};
}

// The player's choice of characters as the settings file writes it, with
// following the system's languages named too.
const char* scriptName(ScriptChoice choice)
{
    switch (choice) {
    case ScriptChoice::Simplified: return "simplified";
    case ScriptChoice::Traditional: return "traditional";
    case ScriptChoice::System: break;
    }
    return "follow-system";
}

// The settings a browser's player can change, in the order of the window.
Json settingsModel(const Settings& s)
{
    Json list = Json::array();
    const auto range = [&](std::string_view key, std::string_view caption, int value, int low,
                           int high, int step) {
        list.push_back({{"key", key},
                        {"caption", caption},
                        {"kind", "range"},
                        {"value", value},
                        {"low", low},
                        {"high", high},
                        {"step", step}});
    };
    const auto check = [&](std::string_view key, std::string_view caption, bool value) {
        list.push_back({{"key", key}, {"caption", caption}, {"kind", "check"}, {"value", value}});
    };
    range("musicVolume", "音乐音量", s.musicVolume, 0, 100, 1);
    range("effectsVolume", "音效音量", s.effectsVolume, 0, 100, 1);
    check("muted", "全部静音 (M)", s.muted);
    range("autoSpeed", "自动播放速度 (%)", s.autoSpeed, 25, 400, 25);
    check("stepBack", "可以后退 (Backspace 或 Ctrl+Z 后退,Ctrl+Y 前进)", s.stepBack);
    check("skipUnread", "跳过未读文字 (按住 Ctrl 时)", s.skipUnread);
    check("readAloud", "朗读新的文字", s.readAloud);
    // The page's own words for following the browser's languages.
    list.push_back({{"key", "script"},
                    {"caption", "文字"},
                    {"kind", "choice"},
                    {"value", scriptName(s.script)},
                    {"choices", Json::array({Json::array({"follow-system", "跟随浏览器的语言"}),
                                             Json::array({"simplified", "简体"}),
                                             Json::array({"traditional", "繁體"})})}});
    return list;
}

}  // namespace

WebPlay::WebPlay(Application& app, SettingsStore& store, fs::path folder,
                 std::function<const Form*()> topWindow)
    : app_(app),
      settings_(store),
      topWindow_(std::move(topWindow)),
      shelf_(folder),
      readTexts_(folder / readTextsFileName),
      albumFile_(folder / albumFileName)
{
    warn("the endings album could not be read", loadAlbum(albumFile_, album_));
}

MainWindow* WebPlay::mainWindow() const
{
    for (Form* form : app_.openWindows())
        if (auto* w = dynamic_cast<MainWindow*>(form))
            return w;
    return nullptr;
}

template <typename Action>
void WebPlay::playerAction(Form& form, const Control* control, Action action)
{
    MainWindow* w = mainWindow();
    // The notebook's 保存进度 is about to replace the record; its 读取进度
    // starts a new way through the school years.
    if (w && &form == w && control == &w->Command15 && usable(*control))
        warn("the saved game could not be kept as a backup", shelf_.keepBackup());
    loading_ = w && &form == w && control == &w->Command16 && usable(*control);
    steps_.beforeAction(form, control);
    action();
    steps_.afterAction();
    afterEvent();
}

void WebPlay::click(Form& form, Control& control)
{
    playerAction(form, &control, [&] { app_.click(form, control); });
}

void WebPlay::key(Form& form, int keyCode)
{
    playerAction(form, nullptr, [&] { app_.key(form, keyCode); });
}

void WebPlay::afterEvent()
{
    MainWindow* w = mainWindow();
    if (!w)
        return;
    if (std::exchange(loading_, false))
        autosaves_.loaded(*w);
    warn("the autosave was not written", autosaves_.observe(*w));
    if (observeEndings(*w, album_, today()))
        warn("the endings album was not written", saveAlbum(albumFile_, album_));
    watchPanel();
}

void WebPlay::watchPanel()
{
    MainWindow* w = mainWindow();
    const Control* panel = w ? w->withRole(ControlRole::MessagePanel) : nullptr;
    if (!panel || panel->text == panelText_)
        return;
    panelText_ = panel->text;
    autoWaitedMs_ = 0;
    if (panelText_.find_first_not_of(" \r\n\t") == std::string::npos)
        return;
    const bool firstReading = readTexts_.markRead(panelText_);
    warn("the texts read could not be kept", readTexts_.writeFailure());
    history_.push_back({panelText_, firstReading});
    ++textsShown_;
    if (history_.size() > historyLength)
        history_.pop_front();
    // New text is there to be read, not skipped.
    if (firstReading && !settings_.current().skipUnread)
        stopSkip();
}

bool WebPlay::canAdvance() const
{
    MainWindow* w = mainWindow();
    if (!w || topWindow_() != w)
        return false;
    // A question waits for the player's answer.
    if (shown(*w, ControlRole::Yes) || shown(*w, ControlRole::No))
        return false;
    return shown(*w, ControlRole::Continue);
}

void WebPlay::pressContinue()
{
    MainWindow* w = mainWindow();
    if (Control* next = w ? w->withRole(ControlRole::Continue) : nullptr)
        click(*w, *next);
}

double WebPlay::autoDelayMs() const
{
    // 1.5 s and 60 ms a character at the normal pace; the player's speed
    // is in percent of it.
    long long characters = 0;
    for (std::size_t i = 0; i < panelText_.size(); ++i) {
        const auto byte = static_cast<unsigned char>(panelText_[i]);
        const bool blank = byte == ' ' || byte == '\r' || byte == '\n' || byte == '\t';
        if ((byte & 0xC0) != 0x80 && !blank)
            ++characters;
    }
    return static_cast<double>((1500 + 60 * characters) * 100) / settings_.current().autoSpeed;
}

void WebPlay::advance(double ms)
{
    watchPanel();
    if (skipping_) {
        skipWaitedMs_ += ms;
        if (skipWaitedMs_ >= skipPeriodMs) {
            skipWaitedMs_ = 0;
            if (canAdvance())
                pressContinue();
            else
                stopSkip();
        }
    }
    if (autoOn_) {
        autoWaitedMs_ += ms;
        if (autoWaitedMs_ >= autoDelayMs()) {
            autoWaitedMs_ = 0;
            if (canAdvance())
                pressContinue();
            else
                setAuto(false);
        }
    }
}

void WebPlay::setAuto(bool on)
{
    autoOn_ = on;
    autoWaitedMs_ = 0;
}

bool WebPlay::perform(std::string_view action)
{
    MainWindow* w = mainWindow();
    if (action == "stepBack" || action == "stepForward") {
        if (!w || topWindow_() != w || !settings_.current().stepBack)
            return false;
        // Auto would press on at once from where the step led.
        setAuto(false);
        stopSkip();
        const bool moved = action == "stepBack" ? steps_.stepBack(*w) : steps_.stepForward(*w);
        // The panel shown again is no new text for the history.
        if (const Control* panel = w->withRole(ControlRole::MessagePanel))
            panelText_ = panel->text;
        return moved;
    }
    if (action == "auto") {
        setAuto(!autoOn_);
        return true;
    }
    if (action == "skipStart") {
        if (!skipping_)
            skipWaitedMs_ = skipPeriodMs - skipHoldMs;
        skipping_ = true;
        return true;
    }
    if (action == "skipStop") {
        stopSkip();
        return true;
    }
    if (action == "stopPace") {
        stopSkip();
        setAuto(false);
        return true;
    }
    if (action == "mute") {
        settings_.edit([](Settings& s) { s.muted = !s.muted; });
        return true;
    }
    return false;
}

bool WebPlay::setSetting(std::string_view key, std::string_view value)
{
    bool known = false;
    Settings current = settings_.current();
    forEachSetting(current,
                   [&](std::string_view name, auto&&...) { known = known || name == key; });
    if (!known)
        return false;
    std::string text = settingsText(current);
    text.append("\n[General]\n").append(key).append("=").append(value).append("\n");
    settings_.change(settingsFromText(text));
    return true;
}

std::string WebPlay::actionsJson()
{
    Json list = Json::array();
    for (const PlayerAction& action : actionTable())
        list.push_back({{"name", action.name},
                        {"caption", action.caption},
                        {"keys", action.keys},
                        {"page", action.page}});
    return list.dump();
}

std::string WebPlay::stateJson() const
{
    const Settings& s = settings_.current();
    Json state = {
        {"auto", autoOn_},
        {"skipping", skipping_},
        {"canStepBack", s.stepBack && steps_.backSteps() > 0},
        {"canStepForward", s.stepBack && steps_.forwardSteps() > 0},
        {"textsShown", textsShown_},
        {"lastText", history_.empty() ? std::string() : history_.back().text},
        {"settings",
         {{"musicVolume", s.musicVolume},
          {"effectsVolume", s.effectsVolume},
          {"muted", s.muted},
          {"autoSpeed", s.autoSpeed},
          {"readAloud", s.readAloud},
          {"stepBack", s.stepBack},
          {"skipUnread", s.skipUnread},
          {"script", scriptName(s.script)}}},
        {"settingsModel", settingsModel(s)},
    };
    return state.dump();
}

std::string WebPlay::historyJson() const
{
    Json history = Json::array();
    for (const Message& message : history_)
        history.push_back({{"text", message.text}, {"firstReading", message.firstReading}});
    return history.dump();
}

std::string WebPlay::savesJson()
{
    entries_ = shelf_.entries();
    Json rows = Json::array();
    for (const ShelfEntry& entry : entries_) {
        rows.push_back({{"name", kindName(entry)},
                        {"gameDate", entry.record ? gameDateOf(*entry.record) : std::string()},
                        {"figures", entry.record ? figuresOf(*entry.record) : entry.problem},
                        {"written", writtenText(entry.written)},
                        {"removable", entry.kind != ShelfKind::Notebook},
                        {"loadable", entry.record.has_value()}});
    }
    return rows.dump();
}

std::string WebPlay::loadNowOrLater()
{
    MainWindow* w = mainWindow();
    if (w && topWindow_() == w && usable(w->Command16)) {
        // The player's own click on 读取进度, by the same path.
        click(*w, w->Command16);
        return "已放入 kite3.rec 并读取,请继续吧。";
    }
    return "已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。";
}

std::string WebPlay::saveOperation(std::string_view operation, int row, std::string_view file)
{
    if (operation == "import") {
        if (Failure failure = shelf_.importFrom(fs::path(file)); !failure.empty())
            return "导入失败:" + failure + ",存档没有改变。";
        return loadNowOrLater();
    }
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    const ShelfEntry& entry = entries_[static_cast<std::size_t>(row)];
    if (operation == "restore") {
        if (Failure failure = shelf_.restore(entry); !failure.empty())
            return "恢复失败:" + failure;
        return loadNowOrLater();
    }
    if (operation == "remove") {
        if (Failure failure = shelf_.remove(entry); !failure.empty())
            return "删除失败:" + failure;
        return "已删除。";
    }
    if (operation == "export") {
        if (Failure failure = shelf_.exportTo(entry, fs::path(file)); !failure.empty())
            return "导出失败:" + failure;
        return {};
    }
    return {};
}

std::string WebPlay::albumJson() const
{
    Json pages = Json::array();
    const auto dayOf = [](const std::optional<AlbumDay>& day) {
        return day ? albumDayText(*day) : std::string();
    };
    for (int girl = 1; girl <= albumGirls; ++girl) {
        Json outcomes = Json::array();
        Json endings = Json::array();
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome)
            outcomes.push_back({{"title", outcomeTitle(outcome)},
                                {"reached", dayOf(album_.outcomeReached(girl, outcome))}});
        for (int ending = 1; ending <= endingTexts; ++ending)
            endings.push_back({{"title", endingTitle(ending)},
                               {"reached", dayOf(album_.endingReached(girl, ending))}});
        pages.push_back({{"girl", girlName(girl)}, {"outcomes", outcomes}, {"endings", endings}});
    }
    return pages.dump();
}

}  // namespace kite
