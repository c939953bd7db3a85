// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play session as the page reads it: its state, history, save manager,
// album, settings and table of actions as JSON, and the settings kept in the
// browser's local storage under the desktop's keys. The page draws it all
// and keeps none of it.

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

    // One setting, its value in the words of the settings file; false for a
    // key no setting has.
    bool setSetting(std::string_view key, std::string_view value);

    // The table of actions with the keys bound to them.
    static std::string actionsJson();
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
