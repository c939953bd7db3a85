/*
 * Drives MciSession with text commands against a back end that only records each load, play, stop
 * and unload, then checks the MciError each command returns, the recorded calls and the devices
 * left open. A table of scenarios replays whole command sequences, each on a fresh session. Single
 * tests pin down what an open stores, how the media kind is chosen, that a refused load registers
 * nothing, that every opening gets a new id and that closeAll unloads in reverse order.
 * findMediaFile is tested on its own for search order, case folding and path forms. A
 * DriveResolver that answers one name shows that drive-letter paths are resolved only through it
 * and that an open device holds the resolved file until it is closed.
 */
#include "platform/mci_session.hpp"

#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Writes down what the session asks of its back end.
class LogBackEnd : public MediaBackEnd {
public:
    // Every call is logged, refused or not, so a test can count attempts; a refusal reports
    // BadFile with the device's element as its detail.
    MciError load(const MciDevice& device) override
    {
        log.push_back("load " + device.name);
        if (device.name == refuse)
            return {MciFault::BadFile, device.element};
        return {};
    }
    MciError play(const MciDevice& device, bool wait) override
    {
        // " wait" is appended only when the session passes wait, so the log shows whether a
        // command's wait word got through.
        log.push_back("play " + device.name + (wait ? " wait" : ""));
        return {};
    }
    // Stop and unload cannot fail here, so tests check only where they fall in the log.
    void stop(const MciDevice& device) override { log.push_back("stop " + device.name); }
    void unload(const MciDevice& device) override { log.push_back("unload " + device.name); }

    // Each entry is a verb and the device name, which is the alias when the open gave one and
    // otherwise the file name as first typed, e.g. "load Media.MID".
    std::vector<std::string> log;
    // Compared exactly, case included, against the device name passed to load.
    std::string refuse;
};

class MciSessionTest : public ::testing::Test {
protected:
    // Every file the scenarios open sits in the assets folder except the video, which is only in
    // the working folder, so both search places are used.
    MciSessionTest()
    {
        for (const char* name : {"media.mid", "dao.wav", "ao1.wav", "ao.wav"})
            assets.write(name, "RIFF");
        work.write("clip.avi", "RIFF");
    }

    test::ScratchFolder work{"work"};
    test::ScratchFolder assets{"assets"};
    // Declared after both folders because members are initialized in declaration order and the
    // session needs their paths.
    MciSession session{assets.path(), work.path()};
    // Shared by the whole test; the scenario loop clears its log between scenarios.
    LogBackEnd backEnd;
};

// Defaults mean success: a step that gives only a command expects MciError{None, ""}.
struct Step {
    std::string command;
    MciFault fault = MciFault::None;
    std::string detail = {};
};

// backEndLog is the complete expected call log; openAfter lists device names in the order
// devices() yields them.
struct Scenario {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> backEndLog;
    std::vector<std::string> openAfter;
};

// The expected result is FileNotFound carrying the path, not a parse fault, so the type, alias,
// parent and style words are accepted before the lookup fails.
const std::string videoOpen =
    "open f:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation parent  1234 style  "
    "1073741824";

TEST_F(MciSessionTest, FollowsTheDeviceRulesOverWholeSequences)
{
    // Rules the table fixes: names match without regard to case but keep the spelling of the
    // opening command; play on an unopened file loads and keeps it open; an alias replaces the
    // file name for lookups; failed or malformed commands never reach the back end; play accepts
    // "from 0" and refuses other starts or ends.
    const std::vector<Scenario> scenarios = {
        {"music off and on again",
         {{"open media.mid"},
          {"Play media.mid"},
          {"close media.mid"},
          {"open media.mid"},
          {"Play media.mid"}},
         {"load media.mid", "play media.mid", "unload media.mid", "load media.mid",
          "play media.mid"},
         {"media.mid"}},
        {"one exchange of a fight",
         {{"open dao.wav"},
          {"Play dao.wav"},
          {"open ao1.wav"},
          {"Play ao1.wav"},
          {"close dao.wav"},
          {"close ao1.wav"},
          {"open dao.wav"},
          {"Play dao.wav"},
          {"open ao.wav"},
          {"Play ao.wav"},
          {"close dao.wav"},
          {"close ao.wav"}},
         {"load dao.wav", "play dao.wav", "load ao1.wav", "play ao1.wav", "unload dao.wav",
          "unload ao1.wav", "load dao.wav", "play dao.wav", "load ao.wav", "play ao.wav",
          "unload dao.wav", "unload ao.wav"},
         {}},
        {"names in any case address one device",
         {{"open Media.MID"},
          {"PLAY media.mid"},
          {"close MEDIA.MID"},
          {"close media.mid", MciFault::NotOpen, "media.mid"}},
         {"load Media.MID", "play Media.MID", "unload Media.MID"},
         {}},
        {"play opens a file that is not open",
         {{"play dao.wav"}, {"open DAO.wav", MciFault::AlreadyOpen, "DAO.wav"}, {"play dao.wav"}},
         {"load dao.wav", "play dao.wav", "play dao.wav"},
         {"dao.wav"}},
        {"the video without its disc",
         {{videoOpen, MciFault::FileNotFound, "f:\\program\\avi\\xtsele11.avi"},
          {"break animation on 114", MciFault::NotOpen, "animation"},
          {"play Animation wait", MciFault::NotOpen, "Animation"},
          {"close Animation", MciFault::NotOpen, "Animation"}},
         {},
         {}},
        {"a video under its alias",
         {{"open clip.avi type AVIVideo alias Animation parent  1234 style  1073741824"},
          {"break animation on 114"},
          {"play Animation wait"},
          {"close Animation"}},
         {"load Animation", "play Animation wait", "unload Animation"},
         {}},
        {"an alias is taken once and hides the file name",
         {{"open dao.wav alias Boom"},
          {"open ao.wav alias BOOM", MciFault::AlreadyOpen, "BOOM"},
          {"close dao.wav", MciFault::NotOpen, "dao.wav"},
          {"close boom"}},
         {"load Boom", "unload Boom"},
         {}},
        {"missing files",
         {{"open missing.wav", MciFault::FileNotFound, "missing.wav"},
          {"play missing.wav", MciFault::FileNotFound, "missing.wav"},
          {"close missing.wav", MciFault::NotOpen, "missing.wav"}},
         {},
         {}},
        {"device types",
         {{"open notes.txt", MciFault::UnknownType, "notes.txt"},
          {"open dao.wav type cdaudio", MciFault::UnknownType, "cdaudio"},
          {"play notes", MciFault::NotOpen, "notes"},
          {"open media.mid type Sequencer alias tune"}},
         {"load tune"},
         {"tune"}},
        {"stop",
         {{"stop media.mid", MciFault::NotOpen, "media.mid"},
          {"open media.mid"},
          {"stop media.mid"}},
         {"load media.mid", "stop media.mid"},
         {"media.mid"}},
        {"play starts at the beginning only",
         {{"open media.mid"},
          {"play media.mid from 0"},
          {"play media.mid from 10", MciFault::Unsupported, "from 10"},
          {"play media.mid to 5", MciFault::Unsupported, "to 5"}},
         {"load media.mid", "play media.mid"},
         {"media.mid"}},
        {"malformed commands reach no device",
         {{"pause media.mid", MciFault::UnknownCommand, "pause"},
          {"open", MciFault::MissingDevice},
          {"open media.mid alias", MciFault::MissingValue, "alias"}},
         {},
         {}},
    };
    // A fresh session per scenario stops devices leaking between scenarios, and SCOPED_TRACE tags
    // each failure with the scenario's name.
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        MciSession fresh(assets.path(), work.path());
        backEnd.log.clear();
        // The whole MciError is compared, fault and detail together, and the command is streamed
        // so a failing step names itself.
        for (const Step& step : scenario.steps)
            EXPECT_EQ(fresh.execute(step.command, backEnd), (MciError{step.fault, step.detail}))
                << step.command;
        EXPECT_EQ(backEnd.log, scenario.backEndLog);
        std::vector<std::string> names;
        for (const MciDevice& d : fresh.devices())
            names.push_back(d.name);
        EXPECT_EQ(names, scenario.openAfter);
    }
}

// find ignores case ("ANIMATION"), yet name keeps the alias as typed and element keeps "Clip.AVI"
// as typed, while the file resolves to the lower-case clip.avi on disk.
TEST_F(MciSessionTest, KeepsWhatTheOpenCommandSaid)
{
    ASSERT_FALSE(session.execute(
        "open Clip.AVI type AVIVideo alias Animation parent  1234 style  1073741824", backEnd));
    const MciDevice* device = session.find("ANIMATION");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->name, "Animation");
    EXPECT_EQ(device->element, "Clip.AVI");
    EXPECT_EQ(device->kind, MediaKind::Video);
    EXPECT_EQ(device->parent, 1234u);
    EXPECT_EQ(device->style, 1073741824u);
    // equivalent compares the files themselves, since the stored path may not be spelled as the
    // test builds it.
    EXPECT_TRUE(fs::equivalent(device->file, work.path() / "clip.avi"));
    EXPECT_EQ(device->breakKey, 0u);

    // "on 114" sets the key, a bare "break" leaves it at 114, and "off" clears it back to 0.
    ASSERT_FALSE(session.execute("break animation on 114", backEnd));
    EXPECT_EQ(session.find("Animation")->breakKey, 114u);
    ASSERT_FALSE(session.execute("break Animation", backEnd));
    EXPECT_EQ(session.find("Animation")->breakKey, 114u);
    ASSERT_FALSE(session.execute("break Animation off", backEnd));
    EXPECT_EQ(session.find("Animation")->breakKey, 0u);
}

// An explicit type word wins over the extension: media.mid opened with type waveaudio becomes
// Wave.
TEST_F(MciSessionTest, KindFollowsTheTypeOrElseTheExtension)
{
    ASSERT_FALSE(session.execute("open media.mid", backEnd));
    ASSERT_FALSE(session.execute("open dao.wav", backEnd));
    // The alias is needed because media.mid is already open under its file name and would
    // otherwise give AlreadyOpen.
    ASSERT_FALSE(session.execute("open media.mid type waveaudio alias odd", backEnd));
    EXPECT_EQ(session.find("media.mid")->kind, MediaKind::Midi);
    EXPECT_EQ(session.find("dao.wav")->kind, MediaKind::Wave);
    EXPECT_EQ(session.find("odd")->kind, MediaKind::Wave);
}

// No device is registered after the refused load, so Play tries to open dao.wav again and fails
// the same way, leaving two loads in the log.
TEST_F(MciSessionTest, ARefusedLoadLeavesTheNameFree)
{
    backEnd.refuse = "dao.wav";
    EXPECT_EQ(session.execute("open dao.wav", backEnd), (MciError{MciFault::BadFile, "dao.wav"}));
    EXPECT_EQ(session.find("dao.wav"), nullptr);
    EXPECT_EQ(session.execute("Play dao.wav", backEnd), (MciError{MciFault::BadFile, "dao.wav"}));
    EXPECT_EQ(backEnd.log, (std::vector<std::string>{"load dao.wav", "load dao.wav"}));

    backEnd.refuse.clear();
    EXPECT_FALSE(session.execute("open dao.wav", backEnd));
    EXPECT_NE(session.find("dao.wav"), nullptr);
}

// Reopening after a close yields an id different from the closed opening's and from the still-open
// ao.wav.
TEST_F(MciSessionTest, EachOpeningGetsItsOwnId)
{
    ASSERT_FALSE(session.execute("open dao.wav", backEnd));
    const int first = session.find("dao.wav")->id;
    ASSERT_FALSE(session.execute("open ao.wav", backEnd));
    ASSERT_FALSE(session.execute("close dao.wav", backEnd));
    ASSERT_FALSE(session.execute("open dao.wav", backEnd));
    const int second = session.find("dao.wav")->id;
    EXPECT_NE(first, second);
    EXPECT_NE(second, session.find("ao.wav")->id);
}

// Unload order is newest first, addressed by name: "hit" is the alias of the last opening.
TEST_F(MciSessionTest, CloseAllClosesTheLatestFirst)
{
    for (const char* command : {"open media.mid", "open dao.wav", "open ao.wav alias hit"})
        ASSERT_FALSE(session.execute(command, backEnd));
    backEnd.log.clear();
    session.closeAll(backEnd);
    EXPECT_EQ(backEnd.log,
              (std::vector<std::string>{"unload hit", "unload dao.wav", "unload media.mid"}));
    EXPECT_TRUE(session.devices().empty());
}

struct LookupCase {
    std::string name;
    // The prefix picks the folder and the rest is a path inside it.
    std::string expected;  // "work/...", "assets/..." or "" for not found
};

// The working folder wins over the assets (both.wav), each path component matches without case,
// both slash kinds separate, ".\" is accepted, and folders, an empty name or a drive path find
// nothing.
TEST(FindMediaFile, LooksInTheWorkingFolderThenTheAssetsIgnoringCase)
{
    test::ScratchFolder work("work");
    test::ScratchFolder assets("assets");
    work.write("clip.avi", "x");
    work.write("both.wav", "x");
    work.write("Sub/Deep/Clip2.AVI", "x");
    fs::create_directories(work.path() / "folder.wav");
    assets.write("media.mid", "x");
    assets.write("both.wav", "x");
    assets.write("Only.WAV", "x");

    const LookupCase cases[] = {
        {"media.mid", "assets/media.mid"},
        {"both.wav", "work/both.wav"},
        {"MEDIA.MID", "assets/media.mid"},
        {"only.wav", "assets/Only.WAV"},
        {"sub\\deep\\clip2.avi", "work/Sub/Deep/Clip2.AVI"},
        {"SUB/DEEP/CLIP2.avi", "work/Sub/Deep/Clip2.AVI"},
        {".\\clip.avi", "work/clip.avi"},
        {"missing.wav", ""},
        {"folder.wav", ""},
        {"sub", ""},
        {"", ""},
        {"f:\\program\\avi\\xtsele11.avi", ""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<fs::path> found = findMediaFile(c.name, work.path(), assets.path());
        if (c.expected.empty()) {
            // The streamed path is evaluated only when the expectation fails, that is when found
            // holds a value.
            EXPECT_FALSE(found) << *found;
            continue;
        }
        ASSERT_TRUE(found);
        const bool inWork = c.expected.starts_with("work/");
        // For "work/Sub/Deep/Clip2.AVI", find('/') gives 4, so substr(5) is "Sub/Deep/Clip2.AVI",
        // joined to the work folder.
        const fs::path expected =
            (inWork ? work.path() : assets.path()) / c.expected.substr(c.expected.find('/') + 1);
        EXPECT_TRUE(fs::equivalent(*found, expected)) << *found;
        // The filename check requires the spelling on disk ("Only.WAV" for "only.wav"), which
        // equivalent alone would accept on a case-insensitive file system.
        EXPECT_EQ(found->filename(), expected.filename());
    }
}

// With both folders empty, an absolute path is returned unchanged when it matches exactly, a
// differently cased one still leads to the same file, and a missing one gives nothing.
TEST(FindMediaFile, TakesAbsolutePathsAsTheyAre)
{
    test::ScratchFolder work("work");
    const fs::path clip = work.write("Clip.avi", "x");
    const fs::path shouted = clip.parent_path() / "CLIP.AVI";
    EXPECT_EQ(findMediaFile(clip.string(), {}, {}), clip);
    ASSERT_TRUE(findMediaFile(shouted.string(), {}, {}));
    EXPECT_TRUE(fs::equivalent(*findMediaFile(shouted.string(), {}, {}), clip));
    EXPECT_FALSE(findMediaFile((work.path() / "none.avi").string(), {}, {}));
}

// With an empty working folder, media.mid is expected from the folder inWork makes current, ahead
// of the assets copy, while dao.wav, only in assets, still comes from there.
TEST(FindMediaFile, AnEmptyWorkingFolderMeansTheCurrentDirectory)
{
    test::ScratchFolder work("work");
    test::ScratchFolder assets("assets");
    work.write("media.mid", "x");
    assets.write("media.mid", "x");
    assets.write("dao.wav", "x");
    test::CurrentDirectory inWork(work.path());
    const std::optional<fs::path> music = findMediaFile("media.mid", {}, assets.path());
    ASSERT_TRUE(music);
    EXPECT_TRUE(fs::equivalent(*music, work.path() / "media.mid"));
    const std::optional<fs::path> sound = findMediaFile("dao.wav", {}, assets.path());
    ASSERT_TRUE(sound);
    EXPECT_TRUE(fs::equivalent(*sound, assets.path() / "dao.wav"));
}

// Hands out one file for one drive name and counts what it keeps alive.
class OneDrive : public DriveResolver {
public:
    // Every name asked is recorded; only this exact spelling, backslashes included, resolves, and
    // each answer carries a copy of held so its use_count counts live copies.
    std::optional<DriveFile> resolve(std::string_view name) override
    {
        asked.emplace_back(name);
        if (name != "g:\\program\\avi\\xtsele11.avi")
            return std::nullopt;
        return DriveFile{file, held};
    }
    fs::path file;
    // use_count starts at 1 for this member; each DriveFile still kept elsewhere adds one.
    std::shared_ptr<int> held = std::make_shared<int>(0);
    std::vector<std::string> asked;
};

// xtsele12 exists under a "g:" folder in the working folder yet stays FileNotFound once the
// resolver declines it, so drive names never fall back to the folders.
TEST_F(MciSessionTest, NamesWithADriveLetterGoOnlyToTheDrives)
{
    // A folder named like a drive in the working folder is never used.
    work.write("g:/program/avi/xtsele11.avi", "RIFF");
    work.write("g:/program/avi/xtsele12.avi", "RIFF");
    // Without a resolver set, this open fails even though a matching path exists under the working
    // folder.
    const std::string video = "open g:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation";
    EXPECT_EQ(session.execute(video, backEnd),
              (MciError{MciFault::FileNotFound, "g:\\program\\avi\\xtsele11.avi"}));

    OneDrive drive;
    drive.file = work.path() / "clip.avi";
    session.setDrives(&drive);
    EXPECT_EQ(session.execute("open g:\\program\\avi\\xtsele12.avi alias Other", backEnd).fault,
              MciFault::FileNotFound);
    EXPECT_EQ(session.execute(video, backEnd), MciError{});
    ASSERT_NE(session.find("animation"), nullptr);
    EXPECT_EQ(session.find("animation")->file, work.path() / "clip.avi");
    // Two owners: this member and the copy the open device keeps.
    EXPECT_EQ(drive.held.use_count(), 2) << "the open device keeps the drive's file";
    EXPECT_EQ(session.execute("open media.mid", backEnd), MciError{});
    // Only the two drive paths were asked; opening media.mid did not consult the resolver.
    EXPECT_EQ(drive.asked, (std::vector<std::string>{"g:\\program\\avi\\xtsele12.avi",
                                                     "g:\\program\\avi\\xtsele11.avi"}));
    EXPECT_EQ(session.execute("close Animation", backEnd), MciError{});
    EXPECT_EQ(drive.held.use_count(), 1) << "closing lets the drive's file go";
}

}  // namespace
}  // namespace kite
