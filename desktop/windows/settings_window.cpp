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

QString percent(int value)
{
    return QStringLiteral("%1%").arg(value);
}

// A slider with its value written beside it, as one row.
QWidget* sliderRow(QSlider*& slider, QLabel*& value, const QString& name, int low, int high,
                   QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    slider = new QSlider(Qt::Horizontal, row);
    slider->setRange(low, high);
    slider->setAccessibleName(name);
    slider->setMinimumWidth(200);
    value = new QLabel(row);
    value->setMinimumWidth(44);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setAccessibleName(name);
    layout->addWidget(slider, 1);
    layout->addWidget(value);
    return row;
}

}  // namespace

SettingsWindow::SettingsWindow(const Settings& settings, const Facts& facts, QWidget* parent)
    : QDialog(parent),
      settings_(settings)
{
    // The drop-down lists are called by their names, before any is asked.
    installAccessibleControls();
    setWindowTitle(QStringLiteral("设置"));
    setAccessibleName(QStringLiteral("设置"));
    auto* layout = new QVBoxLayout(this);
    auto group = [this, layout](const QString& title) {
        auto* box = new QGroupBox(title, this);
        box->setAccessibleName(title);
        layout->addWidget(box);
        return new QFormLayout(box);
    };
    QFormLayout* sound = group(QStringLiteral("声音"));
    buildSound(*sound);
    buildSoundFont(*sound, facts);
    buildView(*group(QStringLiteral("画面与节奏")));
    buildSpeech(*group(QStringLiteral("朗读")), facts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setText(QStringLiteral("关闭"));
    close->setAccessibleName(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    showValues();
    showWidgetTexts(*this);
}

void SettingsWindow::buildSound(QFormLayout& form)
{
    form.addRow(QStringLiteral("音乐音量:"),
                sliderRow(music_, musicValue_, QStringLiteral("音乐音量"), 0, 100, this));
    form.addRow(QStringLiteral("音效音量:"),
                sliderRow(effects_, effectsValue_, QStringLiteral("音效音量"), 0, 100, this));
    connect(music_, &QSlider::valueChanged, this,
            [this](int v) { change([v](Settings& s) { s.musicVolume = v; }); });
    connect(effects_, &QSlider::valueChanged, this,
            [this](int v) { change([v](Settings& s) { s.effectsVolume = v; }); });

    muted_ = new QCheckBox(QStringLiteral("全部静音 (M)"), this);
    muted_->setAccessibleName(QStringLiteral("全部静音"));
    form.addRow(QString(), muted_);
    connect(muted_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.muted = on; }); });
}

void SettingsWindow::buildView(QFormLayout& form)
{
    scale_ = new QComboBox(this);
    scale_->setAccessibleName(QStringLiteral("窗口缩放"));
    scale_->addItem(QStringLiteral("自动(适合屏幕)"), 0);
    for (int step : scaleSteps)
        scale_->addItem(percent(step), step);
    form.addRow(QStringLiteral("窗口缩放:"), scale_);
    connect(scale_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int value = scale_->itemData(index).toInt();
        change([value](Settings& s) { s.scalePercent = value; });
    });

    // Each choice in its own characters, whichever are shown.
    script_ = new QComboBox(this);
    script_->setAccessibleName(QStringLiteral("文字"));
    script_->addItem(QStringLiteral("简体中文"), int(ScriptChoice::Simplified));
    script_->addItem(QStringLiteral("繁體中文"), int(ScriptChoice::Traditional));
    script_->addItem(QStringLiteral("English"), int(ScriptChoice::English));
    script_->setProperty(keepsItsCharactersProperty, true);
    form.addRow(QStringLiteral("文字:"), script_);
    connect(script_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto value = static_cast<ScriptChoice>(script_->itemData(index).toInt());
        change([value](Settings& s) { s.script = value; });
    });

    fullscreen_ = new QCheckBox(QStringLiteral("全屏 (F11)"), this);
    fullscreen_->setAccessibleName(QStringLiteral("全屏"));
    form.addRow(QString(), fullscreen_);
    connect(fullscreen_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.fullscreen = on; }); });

    form.addRow(
        QStringLiteral("自动播放速度:"),
        sliderRow(autoSpeed_, autoSpeedValue_, QStringLiteral("自动播放速度"), 1, 16, this));
    connect(autoSpeed_, &QSlider::valueChanged, this,
            [this](int v) { change([v](Settings& s) { s.autoSpeed = v * autoSpeedStep; }); });

    stepBack_ =
        new QCheckBox(QStringLiteral("可以后退 (Backspace 或 Ctrl+Z 后退,Ctrl+Y 前进)"), this);
    stepBack_->setAccessibleName(QStringLiteral("可以后退"));
    form.addRow(QString(), stepBack_);
    connect(stepBack_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.stepBack = on; }); });
    skipUnread_ = new QCheckBox(QStringLiteral("跳过未读文字 (按住 Ctrl 时)"), this);
    skipUnread_->setAccessibleName(QStringLiteral("跳过未读文字"));
    form.addRow(QString(), skipUnread_);
    connect(skipUnread_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.skipUnread = on; }); });
}

void SettingsWindow::buildSpeech(QFormLayout& form, const Facts& facts)
{
    readAloud_ = new QCheckBox(QStringLiteral("朗读新的文字和获得焦点的按钮"), this);
    readAloud_->setAccessibleName(QStringLiteral("朗读"));
    form.addRow(readAloud_);
    connect(readAloud_, &QCheckBox::toggled, this,
            [this](bool on) { change([on](Settings& s) { s.readAloud = on; }); });
    if (facts.speechUnavailable.isEmpty())
        return;
    readAloud_->setEnabled(false);
    readAloud_->setAccessibleDescription(facts.speechUnavailable);
    auto* reason = new QLabel(facts.speechUnavailable, this);
    reason->setObjectName("speechUnavailable");
    reason->setWordWrap(true);
    reason->setAccessibleName(facts.speechUnavailable);
    form.addRow(reason);
}

void SettingsWindow::buildSoundFont(QFormLayout& form, const Facts& facts)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString inUse = facts.soundFontInUse.isEmpty() ? QStringLiteral("没有找到")
                                                         : facts.soundFontInUse;
    soundFont_ = new QLabel(inUse, row);
    soundFont_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    soundFont_->setAccessibleName(QStringLiteral("音色库:") + inUse);
    auto* choose = new QPushButton(QStringLiteral("选择..."), row);
    choose->setAccessibleName(QStringLiteral("选择音色库"));
    layout->addWidget(soundFont_, 1);
    layout->addWidget(choose);
    form.addRow(QStringLiteral("音色库:"), row);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, QStringLiteral("选择 General MIDI 音色库"),
            QString::fromStdString(settings_.soundfont), QStringLiteral("音色库 (*.sf2 *.sf3)"));
        if (file.isEmpty())
            return;
        soundFont_->setText(file + shownText(QStringLiteral("(下次启动游戏时使用)")));
        soundFont_->setAccessibleName(shownText(QStringLiteral("音色库:")) + soundFont_->text());
        change([file](Settings& s) { s.soundfont = file.toStdString(); });
    });
}

void SettingsWindow::setSettings(const Settings& settings)
{
    settings_ = settings;
    showValues();
}

void SettingsWindow::showValues()
{
    const QSignalBlocker blockMusic(music_), blockEffects(effects_), blockMuted(muted_),
        blockScale(scale_), blockFullscreen(fullscreen_), blockAuto(autoSpeed_),
        blockRead(readAloud_), blockScript(script_), blockStepBack(stepBack_),
        blockSkipUnread(skipUnread_);
    music_->setValue(settings_.musicVolume);
    musicValue_->setText(percent(settings_.musicVolume));
    effects_->setValue(settings_.effectsVolume);
    effectsValue_->setText(percent(settings_.effectsVolume));
    muted_->setChecked(settings_.muted);
    const int scaleIndex = scale_->findData(settings_.scalePercent);
    scale_->setCurrentIndex(scaleIndex < 0 ? 0 : scaleIndex);
    fullscreen_->setChecked(settings_.fullscreen);
    // Until the player chooses, the characters the system's language gave.
    const ScriptChoice script = settings_.script != ScriptChoice::System ? settings_.script
                                : shownLanguage() == Language::English   ? ScriptChoice::English
                                : shownScript() == Script::Simplified    ? ScriptChoice::Simplified
                                                                      : ScriptChoice::Traditional;
    script_->setCurrentIndex(script_->findData(int(script)));
    autoSpeed_->setValue(settings_.autoSpeed / autoSpeedStep);
    autoSpeedValue_->setText(percent(autoSpeed_->value() * autoSpeedStep));
    readAloud_->setChecked(settings_.readAloud && readAloud_->isEnabled());
    stepBack_->setChecked(settings_.stepBack);
    skipUnread_->setChecked(settings_.skipUnread);
}

void SettingsWindow::change(const std::function<void(Settings&)>& edit)
{
    edit(settings_);
    showValues();
    if (changed)
        changed(settings_);
}

}  // namespace kite
