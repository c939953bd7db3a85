// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings kept as texts under keys, by every store that keeps
// strings: the desktop's INI file and the browser's local storage. One table
// of keys and one word for each value, so that a value reads back alike from
// either. A drive is kept under "drives/E" and so on.

#include "play/player_settings.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

class KeyValues {
public:
    virtual ~KeyValues() = default;
    virtual std::optional<std::string> get(std::string_view key) const = 0;
    // False when the storage refused it.
    virtual bool set(std::string_view key, std::string_view value) = 0;
    virtual bool erase(std::string_view key) = 0;
};

class MemoryKeyValues : public KeyValues {
public:
    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    bool erase(std::string_view key) override;
    const std::map<std::string, std::string, std::less<>>& all() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

class KeyValueSettingsStore : public SettingsStore {
public:
    explicit KeyValueSettingsStore(KeyValues& values) : values_(values) {}
    // A value that is missing or not of its kind leaves the default.
    Settings load() override;
    bool save(const Settings& settings) override;

private:
    KeyValues& values_;
};

}  // namespace kite
