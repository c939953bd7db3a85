#pragma once
// The player's choices, kept in one INI file (kite3/kite3.conf in the XDG
// config folder). A missing, unreadable or corrupt file gives the defaults;
// values out of range are clamped. None of this reaches the game's rules.

#include <QString>

#include <map>

namespace kite {

struct Settings {
    // The windows' scale in percent; 0 means "not chosen yet": the view picks
    // the largest step that fits the screen.
    int scalePercent = 0;
    bool fullscreen = false;
    int musicVolume = 100;    // 0-100
    int effectsVolume = 100;  // 0-100
    bool muted = false;
    // Auto-advance speed in percent of the normal pace (50 = twice as slow).
    int autoSpeed = 100;  // 25-400
    bool readAloud = false;
    // Backspace and Ctrl+Z step back over the last action in the main window.
    bool stepBack = true;
    // Skipping goes on over text never read before instead of stopping there.
    bool skipUnread = false;
    // A General MIDI soundfont chosen by the player; empty: look one up.
    QString soundfont;
    // Disc drives: letter 'E' to 'I' to a folder or an ISO 9660 image.
    std::map<char, QString> drives;
};

// The settings file's path: $XDG_CONFIG_HOME/kite3/kite3.conf.
QString settingsPath();

// Reads the file; on a corrupt or unreadable file prints one line on stderr
// and gives the defaults.
Settings loadSettings(const QString& path = settingsPath());
// Writes every value; returns false when the file could not be written.
bool saveSettings(const Settings& settings, const QString& path = settingsPath());

}  // namespace kite
