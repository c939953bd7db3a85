// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play session as the page reads it: its state, history, save manager,
// album, settings and table of actions as JSON, and the settings kept in the
// browser's local storage under the desktop's keys. The page draws it all
// and keeps none of it.

#include "catalogue/catalogue.hpp"
#include "platform/application.hpp"
#include "platform/moments.hpp"
#include "play/key_value_settings.hpp"
#include "play/play_session.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kite {

// The browser's local storage, each key under "kite3." so that other pages
// of the same site keep theirs. Storage that refuses (a private window, a
// full disk) keeps nothing: the choices last while the page is open.
class LocalStorage : public KeyValues {
public:
    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    bool erase(std::string_view key) override;
};

class WebPlay {
public:
    // The page has made the save folder the working directory.
    explicit WebPlay(Application& app);

    // The language the page reads the game in: the player's choice of 文字,
    // ?lang= for this visit, else the browser's first language.
    Language language() const;
    // The browser's first language ("en-US", "zh-TW"), as the page hears of
    // it at the start and whenever it changes.
    void setBrowserLanguage(std::string_view tag) { browserLanguage_ = tag; }
    // ?lang=zh_CN|zh_TW|en: false for any other word, which changes nothing.
    bool setLanguageForThisVisit(std::string_view tag);
    // A text of the game with its phrase, in the page's language.
    std::string say(const Phrase& words, std::string_view chinese) const;

    // One setting, its value in the words of the settings file; false for a
    // key no setting has.
    bool setSetting(std::string_view key, std::string_view value);

    // The table of actions with the keys bound to them.
    std::string actionsJson() const;
    // Auto, skipping, the steps, the latest text, how many times the game
    // was saved since the page loaded, and the settings.
    std::string stateJson();
    std::string historyJson() const;
    std::string savesJson();
    // "restore", "remove" or "export" (into `file`) on a row of the last
    // savesJson, or "import" of `file`: what to tell the player.
    std::string saveOperation(std::string_view operation, int row, std::string_view file);
    // A 存档码 taken in as an import: {"taken": ..., "told": ...}.
    std::string importCodeJson(std::string_view code);
    std::string albumJson() const;

private:
    std::string browserLanguage_;
    LocalStorage storage_;
    KeyValueSettingsStore store_{storage_};

public:
    PlaySession session;

private:
    int textsShown_ = 0;
    Signal<const HistoryEntry&>::Connection newText_ =
        session.newText.connect([this](const HistoryEntry&) { ++textsShown_; });
    // The page asks the browser to keep its storage once the player has
    // something worth keeping.
    int gamesSaved_ = 0;
    Signal<const Moment&>::Connection saved_;
};

}  // namespace kite
