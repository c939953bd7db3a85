// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/audio_back_end.hpp"

#include "desktop/media/fluid_midi.hpp"
#include "desktop/media/wave_file.hpp"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

namespace kite {

namespace {

using namespace std::chrono_literals;

// "play ... wait": the caller's window takes no input until the sound ends,
// but keeps painting, and its timers keep running.
void waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // Returning at once when already done skips starting a nested event loop.
    if (done())
        return;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // Nothing signals the end, so it is polled every 20 ms; the wait can overrun the limit by up
    // to one poll.
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > limit.count())
            loop.quit();
    });
    poll.start();
    // User input is left in the queue, not dropped; it is delivered once the loop ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QUrl fileUrl(const std::filesystem::path& file)
{
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

}  // namespace

AudioBackEnd::AudioBackEnd(std::filesystem::path chosenSoundFont)
    : chosenSoundFont_(std::move(chosenSoundFont))
{}

AudioBackEnd::~AudioBackEnd()
{
    // The sound effects go first, then the synthesizer, before the maps and the rest are
    // destroyed.
    sounds_.clear();
    midi_.reset();
}

MciError AudioBackEnd::load(const MciDevice& device)
{
    switch (device.kind) {
    case MediaKind::Midi: return loadMidi(device);
    case MediaKind::Wave: return loadWave(device);
    case MediaKind::Video: break;
    }
    return {MciFault::Unsupported, "视频播放"};
}

MciError AudioBackEnd::loadMidi(const MciDevice& device)
{
    // The whole file is read into memory under the device id; loading the same id again replaces
    // its bytes.
    if (!FluidMidi::isMidiFile(device.file))
        return {MciFault::BadFile, device.element};
    std::ifstream in(device.file, std::ios::binary);
    if (!in)
        return {MciFault::BadFile, device.element};
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Called for its effect: the first MIDI load sets up the synthesizer and any notice; the file
    // is kept even when nothing can be heard.
    midiAudible();
    midiFiles_[device.id] = std::move(bytes);
    return {};
}

MciError AudioBackEnd::loadWave(const MciDevice& device)
{
    const std::optional<WaveInfo> info = readWaveInfo(device.file);
    if (!info || !info->playable())
        return {MciFault::BadFile, device.element};
    // Stored before the output check, so a file is still checked and timed on a machine with no
    // output.
    soundSeconds_[device.id] = info->seconds();
    // Without an output the load succeeds but no effect is made, so play later finds none and
    // returns success silently.
    if (!waveAudible())
        return {};
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(fileUrl(device.file));
    sounds_[device.id] = std::move(sound);
    applyEffectsLevel(device.id);
    return {};
}

void AudioBackEnd::applyEffectsLevel(int deviceId)
{
    const double level = loudnessFactor(levels_.effects, levels_.muted);
    // at() needs an effect under this id; both callers pass only ids that sounds_ holds.
    sounds_.at(deviceId)->setVolume(static_cast<float>(level));
    effectLevels_[deviceId] = level;
}

MciError AudioBackEnd::play(const MciDevice& device, bool wait)
{
    const int id = device.id;
    if (device.kind == MediaKind::Midi) {
        const auto file = midiFiles_.find(id);
        // A device that was never loaded, or silent MIDI, plays as a success that makes no sound.
        if (file == midiFiles_.end() || !midiAudible())
            return {};
        if (!midi_->start(id, file->second))
            return {MciFault::BadFile, device.element};
        if (wait)
            waitUntil([this, id] { return !midi_ || !midi_->playing(id); }, 30min);
        return {};
    }
    if (device.kind == MediaKind::Wave) {
        const auto sound = sounds_.find(id);
        if (sound == sounds_.end())
            return {};
        sound->second->play();
        if (wait) {
            // Looked up on every poll: a timer may close the device meanwhile.
            const auto ms = std::chrono::milliseconds(static_cast<long>(soundSeconds_[id] * 1000));
            waitUntil(
                [this, id] {
                    const auto it = sounds_.find(id);
                    // A sound still loading is not yet playing, so Loading has to count as not
                    // finished.
                    return it == sounds_.end() || (it->second->status() != QSoundEffect::Loading &&
                                                   !it->second->isPlaying());
                },
                ms + 2s);
        }
        return {};
    }
    return {MciFault::Unsupported, "视频播放"};
}

void AudioBackEnd::stop(const MciDevice& device)
{
    // The kind is not checked: both engines are asked, and each ignores an id it does not hold.
    if (midi_)
        midi_->stop(device.id);
    if (const auto sound = sounds_.find(device.id); sound != sounds_.end())
        sound->second->stop();
}

void AudioBackEnd::unload(const MciDevice& device)
{
    if (midi_)
        midi_->stop(device.id);
    // Erasing an absent id does nothing, so unloading an unknown device changes nothing.
    midiFiles_.erase(device.id);
    sounds_.erase(device.id);
    effectLevels_.erase(device.id);
    soundSeconds_.erase(device.id);
}

std::vector<std::string> AudioBackEnd::takeNotices()
{
    // Each notice is handed out once; the list is left empty.
    return std::exchange(notices_, {});
}

void AudioBackEnd::setLevels(const SoundLevels& levels)
{
    levels_ = levels;
    if (midi_)
        midi_->setVolume(loudnessFactor(levels_.music, levels_.muted));
    // Only open effects are set here; a synthesizer made later takes levels_ when midiAudible
    // creates it.
    for (const auto& [id, sound] : sounds_)
        applyEffectsLevel(id);
}

std::optional<double> AudioBackEnd::musicVolume() const
{
    if (!midi_)
        return std::nullopt;
    return midi_->volume();
}

std::optional<double> AudioBackEnd::effectVolume(int deviceId) const
{
    const auto level = effectLevels_.find(deviceId);
    if (level == effectLevels_.end())
        return std::nullopt;
    return level->second;
}

bool AudioBackEnd::hasWaveOutput() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

bool AudioBackEnd::midiAudible()
{
    // Decided on the first call only; later calls return the stored answer even if the devices
    // change.
    if (!midiAudible_) {
        midi_ = std::make_unique<FluidMidi>();
        midi_->setVolume(loudnessFactor(levels_.music, levels_.muted));
        std::optional<std::filesystem::path> soundFont = FluidMidi::findSoundFont(chosenSoundFont_);
        // A soundfont that is found but fails to load counts as none, so the player gets the
        // soundfont notice.
        if (soundFont && !midi_->loadSoundFont(*soundFont))
            soundFont.reset();
        soundFontInUse_ = soundFont;
        if (!soundFont)
            notices_.push_back(noSoundFontNotice);
        else if (!midi_->startAudio())
            notices_.push_back(noAudioNotice);
        midiAudible_ = midi_->hasAudio();
    }
    return *midiAudible_;
}

bool AudioBackEnd::waveAudible()
{
    if (!waveAudible_) {
        // Checked once; a device plugged in later is not noticed, and the notice is left only the
        // first time.
        waveAudible_ = hasWaveOutput();
        if (!*waveAudible_)
            notices_.push_back(noAudioNotice);
    }
    return *waveAudible_;
}

}  // namespace kite
