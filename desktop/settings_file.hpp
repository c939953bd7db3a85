// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the player's settings in one INI file (kite3/kite3.conf in the XDG
// config folder). A missing, unreadable or corrupt file gives the defaults;
// values out of range come back in range.

#include "play/player_settings.hpp"

#include <QString>

namespace kite {

// The settings file's path: $XDG_CONFIG_HOME/kite3/kite3.conf.
QString settingsPath();

// Reads the file; on a corrupt or unreadable file logs one warning and
// gives the defaults.
Settings loadSettings(const QString& path = settingsPath());
// Writes every value; returns false when the file could not be written.
bool saveSettings(const Settings& settings, const QString& path = settingsPath());

class SettingsFile : public SettingsStore {
public:
    explicit SettingsFile(QString path = settingsPath()) : path_(std::move(path)) {}
    Settings load() override { return loadSettings(path_); }
    // A file that cannot be written is logged; the game goes on.
    bool save(const Settings& settings) override;

private:
    QString path_;
};

}  // namespace kite
