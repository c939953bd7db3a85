// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/web_play.hpp"

#include "play/album_gallery.hpp"
#include "play/album_json.hpp"
#include "play/language_choice.hpp"

#include "game/girl_names.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <vector>

// clang-format off
// The text kept under a key, or nothing (a null pointer) when none is.
EM_JS(char*, kite_page_storage_get, (const char* key), {
    let text = null;
    try {
        // Any exception from localStorage (storage switched off or refused) is swallowed, so the
        // key reads as absent and a null pointer comes back. A found text is copied into a buffer
        // from _malloc, which the caller must free.
        text = localStorage.getItem("kite3." + UTF8ToString(key));
    } catch (error) {
    }
    if (text === null)
        return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
})

EM_JS(int, kite_page_storage_set, (const char* key, const char* value), {
    try {
        // setItem can throw, for instance when the quota is full. The 0 returned then makes
        // LocalStorage::set report false instead of failing the module.
        localStorage.setItem("kite3." + UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (error) {
        return 0;
    }
})

EM_JS(int, kite_page_storage_erase, (const char* key), {
    try {
        // A removal that throws is reported as 0 in the same way; removing a key that was never
        // kept does not throw and counts as done.
        localStorage.removeItem("kite3." + UTF8ToString(key));
        return 1;
    } catch (error) {
        return 0;
    }
})
// clang-format on

namespace kite {

namespace {

using Json = nlohmann::ordered_json;

// What the page's help and buttons call each action.
Template captionOf(PlayerAction action)
{
    // An action outside these cases reaches the empty Template after the switch.
    switch (action) {
    case PlayerAction::Continue: return T("web.action.continue", "继续");
    case PlayerAction::StepBack: return T("web.action.step_back", "后退");
    case PlayerAction::StepForward: return T("web.action.step_forward", "前进");
    case PlayerAction::History: return T("web.action.history", "历史消息");
    case PlayerAction::Auto: return T("web.action.auto", "自动前进");
    case PlayerAction::Skip: return T("web.action.skip", "快进");
    case PlayerAction::Settings: return T("web.action.settings", "设置");
    case PlayerAction::SaveManager: return T("web.action.save_manager", "存档管理");
    case PlayerAction::Album: return T("web.action.album", "结局回顾");
    case PlayerAction::Fullscreen: return T("web.action.fullscreen", "全屏");
    case PlayerAction::Mute: return T("web.action.mute", "声音开关");
    case PlayerAction::NextControl: return T("web.action.next_control", "选择下一个按钮");
    case PlayerAction::PreviousControl: return T("web.action.previous_control", "选择上一个按钮");
    case PlayerAction::ShowOriginal: return T("web.action.show_original", "显示中文原文");
    }
    return {};
}

std::string sayTemplate(Language language, const Template& t)
{
    // The template's source text is passed as the Chinese, so a phrase missing in the chosen
    // language still has text to show.
    return sayIn(language, phrase(t), t.source);
}

// The player's choice of characters in the store's own words, so that the
// page sends back what the store reads; following the system is kept as no
// word at all.
std::string scriptName(const Settings& s)
{
    // The whole settings object is written into a throwaway in-memory store only to read back the
    // single "script" word. An absent word means the store left it at its default, shown as
    // "follow-system".
    MemoryKeyValues kept;
    KeyValueSettingsStore(kept).save(s);
    return kept.get("script").value_or("follow-system");
}

// A setting's range as the settings themselves keep it.
struct RangeOf {
    // A visitor for forEachSetting. Only int settings that carry a Range match the first overload;
    // every other setting falls to the template and is ignored. When no key matches, the caller's
    // Range keeps whatever it started with.
    std::string_view wanted;
    Range& found;
    void operator()(std::string_view key, int&, Range range) const
    {
        if (key == wanted)
            found = range;
    }
    template <typename Value>
    void operator()(std::string_view, Value&) const
    {}
};

// "Ctrl+Shift+Z", as the page names a key with its modifiers.
std::string chordText(const KeyChord& chord)
{
    std::string text;
    // A chord whose key is Control itself is shown as "Control", not "Ctrl+Control". Shift and Alt
    // have no such check.
    if (chord.ctrl && chord.key != "Control")
        text += "Ctrl+";
    if (chord.shift)
        text += "Shift+";
    if (chord.alt)
        text += "Alt+";
    return text.append(chord.key);
}

// The settings a browser's player can change, in the order of the window,
// captioned in the page's language.
Json settingsModel(const Settings& s, Language language)
{
    Json list = Json::array();
    // Ranges are read from a default Settings, not the player's. A key forEachSetting does not
    // know ends up with low and high both 0. Step is chosen per caller: autoSpeed moves by 25
    // while the volumes move by 1.
    const auto range = [&](std::string_view key, const Template& caption, int value, int step) {
        Settings any;
        Range kept{0, 0};
        forEachSetting(any, RangeOf{key, kept});
        list.push_back({{"key", key},
                        {"caption", sayTemplate(language, caption)},
                        {"kind", "range"},
                        {"value", value},
                        {"low", kept.low},
                        {"high", kept.high},
                        {"step", step}});
    };
    const auto check = [&](std::string_view key, const Template& caption, bool value) {
        list.push_back({{"key", key},
                        {"caption", sayTemplate(language, caption)},
                        {"kind", "check"},
                        {"value", value}});
    };
    range("musicVolume", T("web.setting.music_volume", "音乐音量"), s.musicVolume, 1);
    range("effectsVolume", T("web.setting.effects_volume", "音效音量"), s.effectsVolume, 1);
    check("muted", T("web.setting.muted", "全部静音 (M)"), s.muted);
    range("autoSpeed", T("web.setting.auto_speed", "自动播放速度 (%)"), s.autoSpeed, 25);
    check("stepBack", T("web.setting.step_back", "可以后退 (Backspace 或 Ctrl+Z 后退,Ctrl+Y 前进)"),
          s.stepBack);
    check("skipUnread", T("web.setting.skip_unread", "跳过未读文字 (按住 Ctrl 时)"), s.skipUnread);
    check("readAloud", T("web.setting.read_aloud", "朗读新的文字"), s.readAloud);
    // Each language is named in its own words, so a player who cannot read
    // the page's language still finds his own.
    list.push_back(
        {{"key", "script"},
         {"caption", sayTemplate(language, T("web.setting.script", "文字"))},
         {"kind", "choice"},
         {"value", scriptName(s)},
         {"choices",
          Json::array(
              {Json::array({"follow-system", sayTemplate(language, T("web.setting.follow_browser",
                                                                     "跟随浏览器的语言"))}),
               Json::array({"simplified", "简体中文"}), Json::array({"traditional", "繁體中文"}),
               Json::array({"english", "English"})})}});
    // The learners' Chinese under the English: nothing to show in Chinese.
    if (language == Language::English)
        check("showOriginal", T("web.setting.show_original", "在英文下显示中文原文 (O)"),
              s.showOriginal);
    return list;
}

}  // namespace

std::optional<std::string> LocalStorage::get(std::string_view key) const
{
    // The string_view may not end in a NUL, so a terminated copy is made. It lives until the end
    // of the full expression, which covers the JS call.
    char* kept = kite_page_storage_get(std::string(key).c_str());
    if (!kept)
        return std::nullopt;
    std::string text(kept);
    // The text is copied out before the JS-allocated buffer is released; freeing earlier would
    // leave `text` built from freed memory.
    std::free(kept);
    return text;
}

bool LocalStorage::set(std::string_view key, std::string_view value)
{
    return kite_page_storage_set(std::string(key).c_str(), std::string(value).c_str()) != 0;
}

bool LocalStorage::erase(std::string_view key)
{
    return kite_page_storage_erase(std::string(key).c_str()) != 0;
}

// True means the key names a setting, not that the value was understood. Reading the value is left
// to the store's load, with its own words and ranges.
bool WebPlay::setSetting(std::string_view key, std::string_view value)
{
    // The settings as the store writes them, with the one value changed,
    // read back as the store reads them: the same words, the same ranges.
    MemoryKeyValues values;
    KeyValueSettingsStore words(values);
    PlayerSettings& settings = session.settings();
    Settings current = settings.current();
    // A key the store leaves out at its default (following the system's
    // languages) is still one that can be set.
    bool known = false;
    // The generic lambda matches every setting whatever its extra arguments, so any key
    // forEachSetting visits counts as known. This includes the script, which save may leave out at
    // its default.
    forEachSetting(current,
                   [&](std::string_view name, auto&&...) { known = known || name == key; });
    // An unknown key returns before anything is saved or changed.
    if (!known)
        return false;
    words.save(current);
    values.set(key, value);
    // The whole settings object is reloaded and handed to change, not just the one field.
    settings.change(words.load());
    return true;
}

Language WebPlay::language() const
{
    return chosenLanguage(session.settings().current().script, browserLanguage_);
}

bool WebPlay::setLanguageForThisVisit(std::string_view tag)
{
    const std::optional<ScriptChoice> choice = scriptChoiceForLanguageTag(tag);
    // An unrecognised tag leaves the script choice as it was.
    if (!choice)
        return false;
    session.settings().setScriptForThisRun(*choice);
    return true;
}

std::string WebPlay::say(const Phrase& words, std::string_view chinese) const
{
    return sayIn(language(), words, chinese);
}

std::string WebPlay::actionsJson() const
{
    Json list = Json::array();
    std::vector<PlayerAction> listed;
    // One entry is made per distinct action, in the order each action first appears among the
    // default bindings. Every binding then adds its chord to that entry's keys. For example, two
    // bindings for StepBack give one entry with two keys.
    for (const KeyBinding& binding : defaultKeyBindings()) {
        auto it = std::find(listed.begin(), listed.end(), binding.action);
        if (it == listed.end()) {
            listed.push_back(binding.action);
            list.push_back({{"name", actionName(binding.action)},
                            {"caption", sayTemplate(language(), captionOf(binding.action))},
                            {"keys", Json::array()},
                            {"page", !performedByPlay(binding.action)}});
            // push_back may reallocate `listed` and invalidate `it`, so it is pointed afresh at
            // the element just added.
            it = listed.end() - 1;
        }
        // `listed` and `list` grow together, so an action's index in `listed` is its entry's index
        // in `list`.
        list[static_cast<std::size_t>(it - listed.begin())]["keys"].push_back(
            chordText(binding.chord));
    }
    return list.dump();
}

// The working directory is the save folder, hence ".". store_ is declared before session, so it is
// built before session is given a reference to it.
WebPlay::WebPlay(Application& app) : session(app, ".", store_)
{
    // The counter only rises; it is never reset while the page is open.
    saved_ = app.moments.connect([this](const Moment& moment) {
        if (moment.kind == MomentKind::Saved)
            ++gamesSaved_;
    });
}

std::string WebPlay::stateJson()
{
    const Settings& s = session.settings().current();
    StepHistory& steps = session.steps();
    const PaceState pace = session.pace();
    const auto& history = session.history();
    const Json state = {
        {"auto", pace.autoOn},
        {"skipping", pace.skipping},
        {"canStepBack", s.stepBack && steps.backSteps() > 0},
        {"canStepForward", s.stepBack && steps.forwardSteps() > 0},
        {"stepsBack", steps.backSteps()},
        {"stepsForward", steps.forwardSteps()},
        {"textsShown", textsShown_},
        {"lastText",
         history.empty() ? std::string() : say(history.back().words, history.back().text)},
        // The Chinese of the latest text, which a learner may read under
        // the English.
        {"lastOriginal", history.empty() ? std::string() : history.back().text},
        {"language", language() == Language::English ? "en" : "zh"},
        {"gamesSaved", gamesSaved_},
        {"settings",
         {{"musicVolume", s.musicVolume},
          {"effectsVolume", s.effectsVolume},
          {"muted", s.muted},
          {"autoSpeed", s.autoSpeed},
          {"readAloud", s.readAloud},
          {"stepBack", s.stepBack},
          {"skipUnread", s.skipUnread},
          {"showOriginal", s.showOriginal},
          {"script", scriptName(s)}}},
        {"settingsModel", settingsModel(s, language())},
    };
    return state.dump();
}

std::string WebPlay::historyJson() const
{
    Json history = Json::array();
    // Each entry carries its text in the page's language and the Chinese as kept.
    for (const HistoryEntry& entry : session.history())
        history.push_back({{"text", say(entry.words, entry.text)},
                           {"original", entry.text},
                           {"firstReading", entry.firstReading}});
    return history.dump();
}

std::string WebPlay::savesJson()
{
    Json rows = Json::array();
    for (const SaveRow& row : session.saveRows())
        rows.push_back({{"code", session.codeOf(static_cast<int>(rows.size()))},
                        {"name", say(row.nameWords, row.name)},
                        {"gameDate", say(row.gameDateWords, row.gameDate)},
                        {"figures", say(row.figuresWords, row.figures)},
                        {"written", row.written},
                        {"removable", row.removable},
                        {"loadable", row.loadable}});
    return rows.dump();
}

std::string WebPlay::saveOperation(std::string_view operation, int row, std::string_view file)
{
    // An operation name not matched below leaves `told` empty, so the page gets an empty string.
    std::string told;
    if (operation == "import")
        told = session.importFrom(std::filesystem::path(file));
    else if (operation == "restore")
        told = session.restore(row);
    else if (operation == "remove")
        told = session.remove(row);
    else if (operation == "export")
        told = session.exportTo(row, std::filesystem::path(file));
    // Nothing told (a row that is gone) is nothing to say in any language.
    return told.empty() ? told : say(session.toldWords(), told);
}

std::string WebPlay::importCodeJson(std::string_view code)
{
    const PlaySession::CodeImport answer = session.importCode(code);
    // "taken" comes straight from the session; "told" is put into the page's language.
    return Json{{"taken", answer.taken}, {"told", say(answer.toldWords, answer.told)}}.dump();
}

std::string WebPlay::albumJson() const
{
    // The gallery is built from the session's album and then written as JSON in the page's current
    // language.
    return albumGalleryJson(albumGallery(session.album()), language());
}

}  // namespace kite
