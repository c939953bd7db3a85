// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings window: volumes, mute, scale, the characters (文字),
// fullscreen, auto speed, stepping back, skipping unread text, read-aloud and
// the soundfont. Every change takes effect at once and is handed on; the
// window holds no other state. A change of the language says every text of
// it again in place.

#include "desktop/shown_words.hpp"
#include "play/player_settings.hpp"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QSlider;

namespace kite {

class SettingsWindow : public SayingWindow<QDialog> {
public:
    struct Facts {
        // Empty when read-aloud can work; else why not.
        QString speechUnavailable;
        // The soundfont the music plays with, or empty when there is none.
        QString soundFontInUse;
    };

    SettingsWindow(const Settings& settings, const Facts& facts, QWidget* parent = nullptr);

    // Shows values changed elsewhere (the M key, say) without handing them on.
    void setSettings(const Settings& settings);
    const Settings& settings() const { return settings_; }
    // What is known of the machine now: read-aloud may work in one language
    // and lack a voice in another.
    void setFacts(const Facts& facts);

    std::function<void(const Settings&)> changed;

private:
    void buildSound(QFormLayout& form);
    void buildView(QFormLayout& form);
    void buildSpeech(QFormLayout& form);
    void buildSoundFont(QFormLayout& form);
    void showValues();
    void showSpeechFacts();
    // A row of the form whose label is a text of the catalogue.
    void addRow(QFormLayout& form, const Template& label, QWidget* field);
    void change(const std::function<void(Settings&)>& edit);

    Settings settings_;
    Facts facts_;
    // The soundfont chosen in this window, used from the next start.
    QString chosenSoundFont_;
    QSlider* music_ = nullptr;
    QLabel* musicValue_ = nullptr;
    QSlider* effects_ = nullptr;
    QLabel* effectsValue_ = nullptr;
    QCheckBox* muted_ = nullptr;
    QComboBox* scale_ = nullptr;
    QComboBox* script_ = nullptr;
    QCheckBox* fullscreen_ = nullptr;
    QSlider* autoSpeed_ = nullptr;
    QLabel* autoSpeedValue_ = nullptr;
    QCheckBox* readAloud_ = nullptr;
    QLabel* speechReason_ = nullptr;
    QCheckBox* showOriginal_ = nullptr;
    QCheckBox* stepBack_ = nullptr;
    QCheckBox* skipUnread_ = nullptr;
    QLabel* soundFont_ = nullptr;
};

}  // namespace kite
