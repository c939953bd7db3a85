// SPDX-License-Identifier: GPL-3.0-or-later
// Broken videos and discs, played for real: a video cut short or whose
// header lies, a disc image cut short or damaged, a drive that is a device
// or a pipe.
// Each play returns by itself, nothing is said (the disc's commands are
// silent), and a good video plays to its end afterwards.

#include "desktop/media/video_back_end.hpp"
#include "tests/desktop/media/video_fixture.hpp"
#include "tests/platform/disc/iso_damage.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kite {
namespace {

namespace fs = std::filesystem;

std::string fixtureBytes(const char* name)
{
    std::ifstream in(test::videoFixtures() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t b = 0; b < 4; ++b)
        bytes.at(at + b) = static_cast<char>(value >> (8 * b));
}

// Where a chunk's four-character code first appears, from `from` on.
std::size_t chunk(const std::string& bytes, std::string_view code, std::size_t from = 0)
{
    const std::size_t at = bytes.find(code, from);
    EXPECT_NE(at, std::string::npos) << code;
    return at == std::string::npos ? 0 : at;
}

constexpr std::uint32_t huge = 0x7ffffff0;

// The Cinepak test video with one lie told in its header.
struct AviLie {
    const char* label;
    void (*tell)(std::string& avi);
};

const AviLie aviLies[] = {
    {"the file claims 2 GiB", [](std::string& avi) { put32(avi, 4, huge); }},
    {"the file claims to end inside its header", [](std::string& avi) { put32(avi, 4, 100); }},
    {"the frames' list claims 2 GiB",
     [](std::string& avi) { put32(avi, chunk(avi, "movi") - 4, huge); }},
    {"the header claims a day of frames",
     [](std::string& avi) {
         put32(avi, chunk(avi, "avih") + 8 + 16, 15 * 86400);
         for (std::size_t at = chunk(avi, "strh"); at != std::string::npos;
              at = avi.find("strh", at + 4))
             put32(avi, at + 8 + 32, huge);
     }},
    {"the index points past the end",
     [](std::string& avi) {
         const std::size_t index = chunk(avi, "idx1");
         for (std::size_t entry = index + 8; entry + 16 <= avi.size(); entry += 16)
             put32(avi, entry + 8, huge);
     }},
    {"the picture claims 30000 x 30000 pixels",
     [](std::string& avi) {
         const std::size_t avih = chunk(avi, "avih");
         put32(avi, avih + 8 + 32, 30000);
         put32(avi, avih + 8 + 36, 30000);
         const std::size_t strf = chunk(avi, "strf");
         put32(avi, strf + 8 + 4, 30000);
         put32(avi, strf + 8 + 8, 30000);
     }},
};

// Whether anything opened a pipe for reading while it watched: the reader
// would wait there for ever for a writer, so the watcher lets it go on by
// opening the other end and closing it at once.
class PipeWatch {
public:
    explicit PipeWatch(fs::path pipe) : pipe_(std::move(pipe)), thread_([this] { watch(); }) {}
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    ~PipeWatch()
    {
        done_ = true;
        thread_.join();
    }
    bool readerWaited() const { return readerWaited_; }

private:
    void watch()
    {
        while (!done_) {
            // Without a reader this fails at once (ENXIO).
            const int fd = ::open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                readerWaited_ = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path pipe_;
    std::atomic<bool> done_{false};
    std::atomic<bool> readerWaited_{false};
    std::thread thread_;
};

class VideoFaultTest : public test::VideoTest {
protected:
    struct Outcome {
        bool loaded = false;  // the player was given the file
        bool hung = false;    // the play had to be broken off
    };

    // Opens and plays video `file` of drive F:, which is at `place`, as the
    // game does. Should the play still run long after every limit of the
    // back end, a guard presses the break key and the play counts as hung.
    Outcome playFrom(const fs::path& place, const char* file = "11")
    {
        DiscDrives withFault{{{"F=" + place.string(), "G=" + disc.path().string()}, {}, {}},
                             [] { return std::string(); }};
        media.setDrives(&withFault);
        Outcome outcome;
        open('f', file);
        media.mciSendStringA("break animation on 114");
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            outcome.hung = true;
            test::sendKey(&window, Qt::Key_F3);
        });
        guard.start(6 * (VideoBackEnd::stallLimit + VideoBackEnd::overrunLimit));
        play();
        outcome.loaded = surface() != nullptr;
        media.mciSendStringA("close Animation");
        media.setDrives(&drives);
        return outcome;
    }

    void expectAGoodVideoStillPlays()
    {
        onDisc("cinepak_pcm.avi");
        expectPlaysToTheEnd();
        EXPECT_EQ(surface(), nullptr);
        EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
    }

    test::ScratchFolder scratch{"faults"};
};

TEST_F(VideoFaultTest, AVideoCutShortOrWithALyingHeaderEndsByItself)
{
    for (const AviLie& lie : aviLies) {
        SCOPED_TRACE(lie.label);
        std::string avi = fixtureBytes("cinepak_pcm.avi");
        lie.tell(avi);
        const fs::path folder = scratch.path() / "lie";
        fs::remove_all(folder);
        scratch.write("lie/PROGRAM/AVI/XTSELE11.AVI", avi);
        EXPECT_FALSE(playFrom(folder).hung);
        expectAGoodVideoStillPlays();
    }
    SCOPED_TRACE("a video cut in half");
    const fs::path folder = scratch.path() / "cut";
    scratch.write("cut/PROGRAM/AVI/XTSELE11.AVI", fixtureBytes("truncated.avi"));
    EXPECT_FALSE(playFrom(folder).hung);
    expectAGoodVideoStillPlays();
}

TEST_F(VideoFaultTest, AnImageCutShortOrDamagedGivesNoVideo)
{
    // The test disc: volume descriptors in sectors 16 and 17, path tables,
    // then the directories in sectors 23 to 25; XTSELE11.AVI fills sectors
    // 26 to 53, XTSELE12.AVI (25104 bytes) starts at sector 54.
    const std::string image = fixtureBytes("disc.iso");
    struct Damage {
        const char* label;
        std::string image;
        const char* file;
    };
    const Damage damages[] = {
        {"cut before the volume descriptors", image.substr(0, 8 * 2048), "11"},
        {"cut inside the volume descriptors", image.substr(0, 16 * 2048 + 1000), "11"},
        {"cut inside the directories", image.substr(0, 24 * 2048 + 100), "11"},
        {"cut inside the opening video", image.substr(0, 40 * 2048), "11"},
        {"one byte short of the ending video", image.substr(0, 54 * 2048 + 25104 - 1), "12"},
        {"the opening video recorded at sector 0",
         test::withFileAtSector(image, "XTSELE11.AVI;1", 0), "12"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.label);
        const fs::path file = scratch.write("damaged.iso", damage.image);
        const Outcome outcome = playFrom(file, damage.file);
        EXPECT_FALSE(outcome.loaded) << "a part of a video was played";
        EXPECT_FALSE(outcome.hung);
        expectAGoodVideoStillPlays();
    }
}

TEST_F(VideoFaultTest, ADriveOnADeviceOrAPipeGivesNoVideo)
{
    const fs::path pipe = scratch.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A mounted disc whose video is a link to a device.
    fs::create_directories(scratch.path() / "linked/PROGRAM/AVI");
    fs::create_symlink("/dev/zero", scratch.path() / "linked/PROGRAM/AVI/XTSELE11.AVI");

    const fs::path places[] = {"/dev/zero", "/dev/null", pipe, scratch.path() / "linked"};
    for (const fs::path& place : places) {
        SCOPED_TRACE(place);
        Outcome outcome;
        bool readerWaited = false;
        {
            PipeWatch watch(pipe);
            outcome = playFrom(place);
            readerWaited = watch.readerWaited();
        }
        EXPECT_FALSE(readerWaited) << "the game waited on a pipe";
        EXPECT_FALSE(outcome.loaded);
        EXPECT_FALSE(outcome.hung);
        expectAGoodVideoStillPlays();
    }
}

}  // namespace
}  // namespace kite
