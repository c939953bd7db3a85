// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's media commands, carried out by the media module (see
// desktop/media/media_module.hpp), which is loaded when the first command comes.
// So that loading it never holds up the first window, commands sent before
// any window has painted its first frame wait for it, in order; later ones,
// and one that waits for its own end ("play Animation wait"), load the module
// at once. Without the module the game goes on silently and the player is
// told once.

#include "desktop/media/media_module.hpp"
#include "platform/phrase.hpp"

#include <QString>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

class FrameWatch;

class LazyMedia : public MediaModule, private MediaModuleHost {
public:
    // A text of the catalogue, which the message box says in the player's
    // language.
    static constexpr Template missingModule =
        T("desktop.media.missing_module", "无法加载媒体模块,游戏将静音运行.");
    static constexpr const char* missingModuleNotice = missingModule.source.data();

    using ReportError = std::function<void(const std::string& message)>;

    // soundFont: the player's General MIDI soundfont; empty: one that Debian
    // installs. moduleFile: empty for the module beside the program or where
    // it is installed.
    LazyMedia(std::filesystem::path audioFolder, ReportError reportError,
              std::filesystem::path soundFont = {}, std::filesystem::path moduleFile = {});
    LazyMedia(const LazyMedia&) = delete;
    LazyMedia& operator=(const LazyMedia&) = delete;
    ~LazyMedia() override;

    void mciExecute(std::string_view command) override;
    void mciSendStringA(std::string_view command) override;
    // Kept until the module is loaded.
    void useDiscDrives(const DriveChoices& choices) override;
    // Kept until the module is loaded.
    void setSoundLevels(const SoundLevels& levels) override;
    // Loads the module to find out.
    std::filesystem::path soundFont() override;

    // Loads the module if it is not yet, then carries out the commands that
    // were waiting for it.
    void load();
    bool loaded() const { return media_ != nullptr; }
    // Whether a first frame has been shown (or the longest wait for one has
    // passed), after which a command loads the module where it is sent.
    bool framed() const { return framed_; }

    // Where the program looks for its module: beside itself (the build
    // tree), then where the installed program's module is installed.
    static std::filesystem::path installedModuleFile(const QString& programFolder);

private:
    struct Pending {
        std::string command;
        bool reportFailure;
    };

    void send(std::string_view command, bool reportFailure);
    void run(const Pending& pending);
    void reportError(const std::string& message) override;

    std::filesystem::path audioFolder_;
    std::filesystem::path soundFont_;
    ReportError reportError_;
    std::filesystem::path moduleFile_;
    std::optional<DriveChoices> drives_;
    std::optional<SoundLevels> levels_;
    std::unique_ptr<FrameWatch> firstFrame_;
    std::deque<Pending> pending_;
    std::unique_ptr<MediaModule> media_;
    bool framed_ = false;
    bool tried_ = false;
    bool flushing_ = false;
};

}  // namespace kite
