// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/video_back_end.hpp"

#include "desktop/media/video_surface.hpp"
#include "platform/form.hpp"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QShortcutEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <fstream>
#include <functional>
#include <utility>

namespace kite {

namespace {

bool looksLikeAvi(const std::filesystem::path& file)
{
    char header[12] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(header, sizeof header))
        return false;
    return std::string_view(header, 4) == "RIFF" && std::string_view(header + 8, 4) == "AVI ";
}

// While a video plays with "wait": every click, key and wheel turn anywhere
// in the game is dropped; the break key ends the play; the close box ends it
// and is remembered, to be pressed again once the handler is done.
class InputBlocker : public QObject {
public:
    InputBlocker(QWidget* window, int breakKey, std::function<void()> end)
        : window_(window),
          breakKey_(breakKey),
          end_(std::move(end))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool closeRequested() const { return closeRequested_; }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        switch (event->type()) {
        // A key that is also a window's shortcut (F3 is) comes as a
        // shortcut override and then as the shortcut, never as a key press.
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (breakKey_ != 0 && static_cast<QKeyEvent*>(event)->key() == breakKey_)
                end_();
            return true;
        case QEvent::Shortcut:
            if (breakKey_ != 0 &&
                static_cast<QShortcutEvent*>(event)->key() == QKeySequence(breakKey_))
                end_();
            return true;
        case QEvent::Close:
            if (target == window_.data()) {
                closeRequested_ = true;
                event->ignore();
                end_();
                return true;
            }
            return false;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::InputMethod: return true;
        default: return false;
        }
    }

private:
    QPointer<QWidget> window_;
    int breakKey_;
    std::function<void()> end_;
    bool closeRequested_ = false;
};

}  // namespace

int qtKeyForKeyCode(std::uint64_t keyCode)
{
    if (keyCode >= static_cast<std::uint64_t>(keyF1) &&
        keyCode < static_cast<std::uint64_t>(keyF1) + 24)
        return Qt::Key_F1 + static_cast<int>(keyCode - keyF1);
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return static_cast<int>(
            keyCode);  // Qt's codes for letters and digits are their ASCII codes
    if (keyCode == static_cast<std::uint64_t>(keyEscape))
        return Qt::Key_Escape;
    return 0;
}

VideoBackEnd::VideoBackEnd() = default;

VideoBackEnd::~VideoBackEnd()
{
    for (auto& [id, video] : videos_)
        delete video.surface.data();
}

MciError VideoBackEnd::load(const MciDevice& device)
{
    if (!looksLikeAvi(device.file))
        return {MciFault::BadFile, device.element};

    QWidget* window = device.parent ? QWidget::find(static_cast<WId>(*device.parent)) : nullptr;
    auto* surface = new VideoSurface(window);
    surface->hide();
    auto* player = new QMediaPlayer(surface);
    player->setVideoSink(surface->sink());
    // Without a sound output the video plays on, silently: the notice about
    // that comes with the music, never in the middle of the disc's commands,
    // which the game sends to be silent.
    if (!QMediaDevices::audioOutputs().isEmpty())
        player->setAudioOutput(new QAudioOutput(surface));
    player->setSource(QUrl::fromLocalFile(QString::fromStdString(device.file.string())));
    videos_[device.id] = Video{surface, player};
    return {};
}

MciError VideoBackEnd::play(const MciDevice& device, bool wait)
{
    const auto it = videos_.find(device.id);
    if (it == videos_.end() || !it->second.player || !it->second.surface)
        return {};
    Video& video = it->second;
    video.player->setPosition(0);
    video.surface->show();
    video.surface->raise();
    video.player->play();
    if (wait)
        waitForEnd(device.id, device.breakKey);
    return {};
}

void VideoBackEnd::waitForEnd(int id, std::uint64_t breakKey)
{
    const auto find = [this, id]() -> Video* {
        const auto it = videos_.find(id);
        if (it == videos_.end() || !it->second.player || !it->second.surface)
            return nullptr;
        return &it->second;
    };
    Video* video = find();
    if (!video)
        return;
    QPointer<QMediaPlayer> player = video->player;
    QPointer<QWidget> window = video->surface->window();

    QEventLoop loop;
    // Ends the play at once: the player stops before any other event runs.
    const auto end = [&] {
        if (player && player->playbackState() != QMediaPlayer::StoppedState &&
            player->mediaStatus() != QMediaPlayer::EndOfMedia)
            player->stop();
        loop.quit();
    };
    InputBlocker blocker(window, qtKeyForKeyCode(breakKey), end);

    QElapsedTimer clock;
    clock.start();
    qint64 lastProgress = 0;
    qint64 lastPosition = -1;
    video->surface->onFrame = [&] { lastProgress = clock.elapsed(); };

    QObject::connect(
        player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                end();
        });
    QObject::connect(player, &QMediaPlayer::errorOccurred, &loop, [&] { end(); });
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, &loop,
                     [&](QMediaPlayer::PlaybackState state) {
                         if (state == QMediaPlayer::StoppedState)
                             end();
                     });
    QTimer watchdog;
    watchdog.setInterval(100);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        if (!player || !find()) {
            loop.quit();
            return;
        }
        const qint64 now = clock.elapsed();
        if (player->position() != lastPosition) {
            lastPosition = player->position();
            lastProgress = now;
        }
        const qint64 duration = player->duration();
        if (now - lastProgress > stallLimit.count() ||
            (duration > 0 && now > duration + overrunLimit.count()))
            end();
    });
    watchdog.start();

    // The player may have failed or finished before the loop starts.
    if (player->mediaStatus() == QMediaPlayer::InvalidMedia ||
        player->error() != QMediaPlayer::NoError)
        end();
    else
        loop.exec();

    if (Video* still = find())
        still->surface->onFrame = nullptr;
    if (blocker.closeRequested() && window)
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
}

void VideoBackEnd::stop(const MciDevice& device)
{
    const auto it = videos_.find(device.id);
    if (it != videos_.end() && it->second.player)
        it->second.player->stop();
}

void VideoBackEnd::unload(const MciDevice& device)
{
    const auto it = videos_.find(device.id);
    if (it == videos_.end())
        return;
    // The window shows its own controls again.
    delete it->second.surface.data();
    videos_.erase(it);
}

}  // namespace kite
