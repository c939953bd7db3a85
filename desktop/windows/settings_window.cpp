// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/settings_window.hpp"

#include "desktop/accessibility/accessible_controls.hpp"
#include "desktop/text_script.hpp"
#include "platform/scale_steps.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kite {

namespace {

// The auto-advance pace moves in quarters of the normal pace.
constexpr int autoSpeedStep = 25;

// Formats a value such as 75 as "75%".
QString percent(int value)
{
    return QStringLiteral("%1%").arg(value);
}

// A slider with its value written beside it, as one row.
QWidget* sliderRow(QSlider*& slider, QLabel*& value, int low, int high, QWidget* parent)
{
    // The slider and the value label are handed back through the reference parameters, so the
    // caller's members point at the new widgets. Both are children of the returned row.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    slider = new QSlider(Qt::Horizontal, row);
    slider->setRange(low, high);
    slider->setMinimumWidth(200);
    value = new QLabel(row);
    value->setMinimumWidth(44);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(slider, 1);
    layout->addWidget(value);
    return row;
}

// A check box with its words and the shorter name a screen reader says.
QCheckBox* checkBox(SaidTexts& texts, QWidget* parent, const Template& words, const Template& name)
{
    // The visible words and the screen reader's name are set again each time the texts are read
    // anew, so both follow a change of language.
    auto* box = new QCheckBox(parent);
    texts.add([box, words, name] {
        box->setText(shownOwn(words));
        box->setAccessibleName(shownOwn(name));
    });
    return box;
}

}  // namespace

// settings_ and facts_ are the window's own copies. Every widget is built before showValues runs
// at the end, because showValues reaches every one of them.
SettingsWindow::SettingsWindow(const Settings& settings, const Facts& facts, QWidget* parent)
    : SayingWindow<QDialog>(parent),
      settings_(settings),
      facts_(facts)
{
    // The drop-down lists are called by their names, before any is asked.
    installAccessibleControls();
    texts.add([this] {
        setWindowTitle(shownOwn(T("desktop.settings.title", "设置")));
        setAccessibleName(windowTitle());
    });
    auto* layout = new QVBoxLayout(this);
    // Each group box gets a title that follows the language. The form layout it returns belongs to
    // the box, and the box is added to the window's column in the order the groups are made.
    auto group = [this, layout](const Template& title) {
        auto* box = new QGroupBox(this);
        texts.add([box, title] {
            box->setTitle(shownOwn(title));
            box->setAccessibleName(box->title());
        });
        layout->addWidget(box);
        return new QFormLayout(box);
    };
    // The sound group holds both the volume rows and the sound font row.
    QFormLayout* sound = group(T("desktop.settings.sound", "声音"));
    buildSound(*sound);
    buildSoundFont(*sound);
    buildView(*group(T("desktop.settings.display_and_pace", "画面与节奏")));
    buildSpeech(*group(T("desktop.settings.read_aloud", "朗读")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    texts.add([close] {
        close->setText(shownOwn(T("desktop.close", "关闭")));
        close->setAccessibleName(close->text());
    });
    // The Close button emits rejected, which closes the window; settings are applied as they
    // change, not on closing.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    showValues();
}

// The row's label is made here so that its text is read again whenever the language changes.
void SettingsWindow::addRow(QFormLayout& form, const Template& label, QWidget* field)
{
    auto* shown = new QLabel(this);
    texts.add([shown, label] { shown->setText(shownOwn(label)); });
    form.addRow(shown, field);
}

void SettingsWindow::buildSound(QFormLayout& form)
{
    // Both volumes run from 0 to 100, and showValues writes each beside its slider as a
    // percentage.
    addRow(form, T("desktop.settings.music_volume_label", "音乐音量:"),
           sliderRow(music_, musicValue_, 0, 100, this));
    addRow(form, T("desktop.settings.effects_volume_label", "音效音量:"),
           sliderRow(effects_, effectsValue_, 0, 100, this));
    texts.add([this] {
        const QString music = shownOwn(T("desktop.settings.music_volume", "音乐音量"));
        const QString effects = shownOwn(T("desktop.settings.effects_volume", "音效音量"));
        music_->setAccessibleName(music);
        musicValue_->setAccessibleName(music);
        effects_->setAccessibleName(effects);
        effectsValue_->setAccessibleName(effects);
    });
    // Every slider move goes through change, which stores the value, updates the widgets and
    // reports the new settings.
    connect(music_, &QSlider::valueChanged, this,
            [this](int v) { change([v](Settings& s) { s.musicVolume = v; }); });
    connect(effects_, &QSlider::valueChanged, this,
            [this](int v) { change([v](Settings& s) { s.effectsVolume = v; }); });

    muted_ = checkBox(texts, this, T("desktop.settings.mute_all_key", "全部静音 (M)"),
                      T("desktop.settings.mute_all", "全部静音"));
    // An empty label puts the check box in the field column, lined up under the sliders.
    form.addRow(QString(), muted_);
    connect(muted_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.muted = on; }); });
}

void SettingsWindow::buildView(QFormLayout& form)
{
    // A drop-down list is called by its name from its first entry on.
    scale_ = new QComboBox(this);
    texts.add([this] {
        scale_->setAccessibleName(shownOwn(T("desktop.settings.window_scale", "窗口缩放")));
    });
    // The first entry carries 0, which stands for the automatic scale; the others carry their
    // step's percentage. showValues finds the entry by this data.
    scale_->addItem(QString(), 0);
    for (int step : scaleSteps)
        scale_->addItem(percent(step), step);
    texts.add([this] {
        scale_->setItemText(0, shownOwn(T("desktop.settings.scale_auto", "自动(适合屏幕)")));
    });
    addRow(form, T("desktop.settings.window_scale_label", "窗口缩放:"), scale_);
    // Reads the entry's data rather than its index, so the stored value is the percentage itself,
    // or 0 for automatic.
    connect(scale_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int value = scale_->itemData(index).toInt();
        change([value](Settings& s) { s.scalePercent = value; });
    });

    // Each choice in its own characters, whichever are shown.
    script_ = new QComboBox(this);
    texts.add(
        [this] { script_->setAccessibleName(shownOwn(T("desktop.settings.script", "文字"))); });
    // The three entries are fixed strings, not templates, so they are never translated when the
    // language changes.
    script_->addItem(QStringLiteral("简体中文"), int(ScriptChoice::Simplified));
    script_->addItem(QStringLiteral("繁體中文"), int(ScriptChoice::Traditional));
    script_->addItem(QStringLiteral("English"), int(ScriptChoice::English));
    script_->setProperty(keepsItsCharactersProperty, true);
    addRow(form, T("desktop.settings.script_label", "文字:"), script_);
    // The entry's data is turned back into the ScriptChoice it was added with.
    connect(script_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto value = static_cast<ScriptChoice>(script_->itemData(index).toInt());
        change([value](Settings& s) { s.script = value; });
    });
    // For learners, and only while the game reads in English.
    showOriginal_ = checkBox(texts, this,
                             T("desktop.settings.show_original_key", "在英文下面显示中文原文 (O)"),
                             T("desktop.settings.show_original", "显示中文原文"));
    form.addRow(QString(), showOriginal_);
    // Visibility is checked each time the texts are read, so the box appears only while English is
    // shown. The stored setting is kept while it is hidden.
    texts.add([this] { showOriginal_->setVisible(shownLanguage() == Language::English); });
    connect(showOriginal_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.showOriginal = on; }); });

    fullscreen_ = checkBox(texts, this, T("desktop.settings.fullscreen_key", "全屏 (F11)"),
                           T("desktop.settings.fullscreen", "全屏"));
    form.addRow(QString(), fullscreen_);
    connect(fullscreen_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.fullscreen = on; }); });

    // The slider counts quarters of the normal pace, from 1 to 16: 1 is 25%, 4 is 100% and 16 is
    // 400%.
    addRow(form, T("desktop.settings.auto_speed_label", "自动播放速度:"),
           sliderRow(autoSpeed_, autoSpeedValue_, 1, 16, this));
    texts.add([this] {
        const QString name = shownOwn(T("desktop.settings.auto_speed", "自动播放速度"));
        autoSpeed_->setAccessibleName(name);
        autoSpeedValue_->setAccessibleName(name);
    });
    connect(autoSpeed_, &QSlider::valueChanged, this,
            [this](int v) { change([v](Settings& s) { s.autoSpeed = v * autoSpeedStep; }); });

    stepBack_ = checkBox(
        texts, this,
        T("desktop.settings.step_back_keys", "可以后退 (Backspace 或 Ctrl+Z 后退,Ctrl+Y 前进)"),
        T("desktop.settings.step_back", "可以后退"));
    form.addRow(QString(), stepBack_);
    connect(stepBack_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.stepBack = on; }); });
    skipUnread_ = checkBox(texts, this,
                           T("desktop.settings.skip_unread_key", "跳过未读文字 (按住 Ctrl 时)"),
                           T("desktop.settings.skip_unread", "跳过未读文字"));
    form.addRow(QString(), skipUnread_);
    connect(skipUnread_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.skipUnread = on; }); });
}

void SettingsWindow::buildSpeech(QFormLayout& form)
{
    readAloud_ = checkBox(texts, this,
                          T("desktop.settings.read_aloud_what", "朗读新的文字和获得焦点的按钮"),
                          T("desktop.settings.read_aloud", "朗读"));
    // A row with one widget spans both columns of the form.
    form.addRow(readAloud_);
    connect(readAloud_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.readAloud = on; }); });
    speechReason_ = new QLabel(this);
    speechReason_->setObjectName("speechUnavailable");
    speechReason_->setWordWrap(true);
    form.addRow(speechReason_);
    // Runs after both readAloud_ and speechReason_ exist, because it sets both.
    showSpeechFacts();
}

// An empty reason means speech is available. Any other reason disables the check box and shows the
// reason beneath it, both on screen and to a screen reader.
void SettingsWindow::showSpeechFacts()
{
    const QString& reason = facts_.speechUnavailable;
    readAloud_->setEnabled(reason.isEmpty());
    readAloud_->setAccessibleDescription(reason);
    speechReason_->setText(reason);
    speechReason_->setAccessibleName(reason);
    speechReason_->setVisible(!reason.isEmpty());
}

// The order matters. The read-aloud box must be enabled or disabled before showValues decides
// whether it shows as checked, and texts.again refreshes the sound font line, which reads facts_.
void SettingsWindow::setFacts(const Facts& facts)
{
    facts_ = facts;
    showSpeechFacts();
    texts.again();
    showValues();
}

void SettingsWindow::buildSoundFont(QFormLayout& form)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    soundFont_ = new QLabel(row);
    soundFont_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* choose = new QPushButton(row);
    // A file the player picked here comes first, with a note that it is used from the next start.
    // Otherwise the line shows the sound font in use, or a "not found" message when there is none.
    texts.add([this, choose] {
        // The file's own name is never converted: it names a file.
        const QString inUse =
            !chosenSoundFont_.isEmpty()
                ? chosenSoundFont_ +
                      shownOwn(T("desktop.settings.soundfont_next_start", "(下次启动游戏时使用)"))
            : facts_.soundFontInUse.isEmpty()
                ? shownOwn(T("desktop.settings.soundfont_missing", "没有找到"))
                : facts_.soundFontInUse;
        soundFont_->setText(inUse);
        soundFont_->setAccessibleName(shownOwn(T("desktop.settings.soundfont_name", "音色库:")) +
                                      inUse);
        choose->setText(shownOwn(T("desktop.settings.choose", "选择...")));
        choose->setAccessibleName(shownOwn(T("desktop.settings.choose_soundfont", "选择音色库")));
    });
    layout->addWidget(soundFont_, 1);
    layout->addWidget(choose);
    addRow(form, T("desktop.settings.soundfont_label", "音色库:"), row);
    connect(choose, &QPushButton::clicked, this, [this] {
        // The dialog opens at the sound font path currently stored in the settings.
        const QString file = QFileDialog::getOpenFileName(
            this,
            shownOwn(T("desktop.settings.choose_soundfont_title", "选择 General MIDI 音色库")),
            QString::fromStdString(settings_.soundfont),
            shownOwn(T("desktop.settings.soundfont_files", "音色库 (*.sf2 *.sf3)")));
        // A cancelled dialog leaves the setting and the label as they were.
        if (file.isEmpty())
            return;
        // Set before texts.again, so the label shows the new file with its next-start note. The
        // setting is then stored through change.
        chosenSoundFont_ = file;
        texts.again();
        change([file](Settings& s) { s.soundfont = file.toStdString(); });
    });
}

// Replaces the shown settings without calling changed, so settings that came from outside are not
// reported back.
void SettingsWindow::setSettings(const Settings& settings)
{
    settings_ = settings;
    showValues();
}

void SettingsWindow::showValues()
{
    // Signals are blocked while the widgets are set, so filling them in does not call change and
    // report the same values again. The blockers lift when the function returns.
    const QSignalBlocker blockMusic(music_), blockEffects(effects_), blockMuted(muted_),
        blockScale(scale_), blockFullscreen(fullscreen_), blockAuto(autoSpeed_),
        blockRead(readAloud_), blockScript(script_), blockStepBack(stepBack_),
        blockSkipUnread(skipUnread_), blockOriginal(showOriginal_);
    music_->setValue(settings_.musicVolume);
    musicValue_->setText(percent(settings_.musicVolume));
    effects_->setValue(settings_.effectsVolume);
    effectsValue_->setText(percent(settings_.effectsVolume));
    muted_->setChecked(settings_.muted);
    const int scaleIndex = scale_->findData(settings_.scalePercent);
    // A stored percentage that no entry carries falls back to the automatic entry.
    scale_->setCurrentIndex(scaleIndex < 0 ? 0 : scaleIndex);
    fullscreen_->setChecked(settings_.fullscreen);
    // Until the player chooses, the characters the system's language gave.
    const ScriptChoice script = settings_.script != ScriptChoice::System ? settings_.script
                                : shownLanguage() == Language::English   ? ScriptChoice::English
                                : shownScript() == Script::Simplified    ? ScriptChoice::Simplified
                                                                      : ScriptChoice::Traditional;
    script_->setCurrentIndex(script_->findData(int(script)));
    showOriginal_->setChecked(settings_.showOriginal);
    // Integer division rounds down to a quarter: a stored 110 shows as 4, and the label reads
    // 100%. A value under 25 gives 0, which the slider raises to its minimum of 1, so the label
    // reads 25%.
    autoSpeed_->setValue(settings_.autoSpeed / autoSpeedStep);
    autoSpeedValue_->setText(percent(autoSpeed_->value() * autoSpeedStep));
    // Shown as checked only while speech is available; the stored setting itself is not changed.
    readAloud_->setChecked(settings_.readAloud && readAloud_->isEnabled());
    stepBack_->setChecked(settings_.stepBack);
    skipUnread_->setChecked(settings_.skipUnread);
}

// The edit works on the window's copy of the settings, the widgets are shown again from it, and
// then the whole copy goes to changed, if a handler is set.
void SettingsWindow::change(const std::function<void(Settings&)>& edit)
{
    edit(settings_);
    showValues();
    if (changed)
        changed(settings_);
}

}  // namespace kite
