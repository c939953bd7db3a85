// SPDX-License-Identifier: GPL-3.0-or-later
// Where the drives E: to I: are, and how names on a disc are matched.

#include "platform/disc/disc_drives.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened yields an empty string.
std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// KITE_VIDEO_FIXTURES is a build-time macro naming the folder that holds disc.iso and the AVI
// files the tests compare against.
const fs::path fixtures = KITE_VIDEO_FIXTURES;

// One parse case: the expected drive letter in upper case, and the folders and file in order.
struct NameCase {
    const char* name;
    char drive;  // 0: not a name on a disc drive
    std::vector<std::string> components;
};

TEST(DiscName, SplitsTheDriveFromTheFoldersAndFile)
{
    // The letter comes back in upper case. Slash and backslash both separate, and a doubled
    // separator gives no empty part. "h:x.avi" needs no separator. C: and J: lie outside E to I. A
    // bare drive or a root gives no file. "." and ".." parts, names without a drive and "" are all
    // refused.
    const NameCase cases[] = {
        {"g:\\program\\avi\\xtsele11.avi", 'G', {"program", "avi", "xtsele11.avi"}},
        {"E:/PROGRAM/AVI/XTSELE12.AVI", 'E', {"PROGRAM", "AVI", "XTSELE12.AVI"}},
        {"i:\\program\\\\avi\\x.avi", 'I', {"program", "avi", "x.avi"}},
        {"h:x.avi", 'H', {"x.avi"}},
        {"c:\\program\\avi\\xtsele11.avi", 0, {}},
        {"j:\\x.avi", 0, {}},
        {"g:", 0, {}},
        {"g:\\", 0, {}},
        {"g:\\program\\..\\x.avi", 0, {}},
        {"g:\\.\\x.avi", 0, {}},
        {"media.mid", 0, {}},
        {"", 0, {}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DiscName> parsed = parseDiscName(c.name);
        // An ASSERT inside the loop stops the whole test at the first case whose acceptance
        // differs.
        ASSERT_EQ(parsed.has_value(), c.drive != 0);
        if (parsed) {
            EXPECT_EQ(parsed->drive, c.drive);
            EXPECT_EQ(parsed->components, c.components);
        }
    }
}

TEST(DiscName, MatchesWithoutCaseAndVersionSuffix)
{
    struct Case {
        const char* recorded;
        const char* wanted;
        bool same;
    };
    // A ";n" suffix is ignored only when n is digits, and "README.;1" shows that a trailing dot is
    // dropped too. The wanted name may carry the suffix itself. A letter suffix, an extra
    // extension or a missing extension never matches, and neither does an empty recorded name.
    const Case cases[] = {
        {"XTSELE11.AVI;1", "xtsele11.avi", true},
        {"XTSELE11.AVI", "xtsele11.avi", true},
        {"xtsele11.avi", "XTSELE11.AVI", true},
        {"xtsele11.avi;12", "xtsele11.avi", true},
        {"README.;1", "readme", true},
        {"PROGRAM", "program", true},
        {"XTSELE11.AVI;1", "xtsele11.avi;1", true},
        {"XTSELE11.AVI;1", "xtsele12.avi", false},
        {"XTSELE11.AVI;X", "xtsele11.avi", false},
        {"XTSELE11.AVI.BAK", "xtsele11.avi", false},
        {"XTSELE11", "xtsele11.avi", false},
        {"", "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(discNamesMatch(c.recorded, c.wanted), c.same) << c.recorded << " / " << c.wanted;
}

TEST(DiscFolder, FindsTheFileWhateverCaseTheDiscShows)
{
    // One folder holds upper-case names with a ";1" suffix, the other lower-case names, so a
    // lookup must match either way.
    test::ScratchFolder upper("upper");
    upper.write("PROGRAM/AVI/XTSELE11.AVI;1", "upper");
    test::ScratchFolder lower("lower");
    lower.write("program/avi/xtsele11.avi", "lower");
    // Writing a file inside xtsele12.avi makes that name a folder. A lookup that ends on a folder
    // where a file is wanted must fail.
    lower.write("program/avi/xtsele12.avi/inside", "a folder, not a file");

    const std::vector<std::string> opening = {"program", "avi", "xtsele11.avi"};
    ASSERT_TRUE(findOnDisc(upper.path(), opening));
    EXPECT_EQ(contents(*findOnDisc(upper.path(), opening)), "upper");
    ASSERT_TRUE(findOnDisc(lower.path(), {"PROGRAM", "AVI", "XTSELE11.AVI"}));
    EXPECT_EQ(contents(*findOnDisc(lower.path(), {"PROGRAM", "AVI", "XTSELE11.AVI"})), "lower");

    // Refused in turn: a folder named as the file, a path that stops at a folder, a wrong folder,
    // and a disc root that does not exist.
    EXPECT_FALSE(findOnDisc(lower.path(), {"program", "avi", "xtsele12.avi"}));
    EXPECT_FALSE(findOnDisc(lower.path(), {"program", "avi"}));
    EXPECT_FALSE(findOnDisc(lower.path(), {"program", "video", "xtsele11.avi"}));
    EXPECT_FALSE(findOnDisc(upper.path() / "missing", opening));
}

TEST(DriveMapping, ReadsTheLetterAndExpandsHome)
{
    // The home folder is passed in rather than read from the environment, so each case's expected
    // place is fixed.
    const fs::path home = "/home/player";
    struct Case {
        const char* mapping;
        char letter;  // 0: refused
        fs::path place;
    };
    // Only "~" on its own or a "~/" prefix is expanded. "~other" and a "~" later in the path stay
    // as written. A lower-case letter is accepted and comes back in upper case. J:, an empty place
    // and a missing '=' are refused.
    const Case cases[] = {
        {"G=~/discs/game.iso", 'G', "/home/player/discs/game.iso"},
        {"e=/media/cdrom", 'E', "/media/cdrom"},
        {"I=~", 'I', "/home/player"},
        {"F=discs/~/x.iso", 'F', "discs/~/x.iso"},
        {"H=~other/x.iso", 'H', "~other/x.iso"},
        {"J=/media/cdrom", 0, {}},
        {"G=", 0, {}},
        {"G/media/cdrom", 0, {}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapping);
        const auto parsed = parseDriveMapping(c.mapping, home);
        ASSERT_EQ(parsed.has_value(), c.letter != 0);
        if (parsed) {
            EXPECT_EQ(parsed->first, c.letter);
            EXPECT_EQ(parsed->second, c.place);
        }
    }
}

TEST(MountTable, ListsOpticalDiscsAndImagesInTheOrderOfTheirMountPoints)
{
    // ext4, proc and fuse.fuseiso lines are dropped, while iso9660 and udf are kept whether the
    // device is sr or loop. The octal escapes \040, \011 and \134 become a space, a tab and a
    // backslash. The repeated line is listed once. Broken and blank lines are skipped, and the
    // last line is read without a newline. The result is sorted by mount point.
    const char* table = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                        "proc /proc proc rw 0 0\n"
                        "/dev/sr1 /media/player/Second\\040Disc udf ro,nosuid 0 0\n"
                        "/dev/loop3 /mnt/image iso9660 ro 0 0\n"
                        "/dev/sr0 /media/player/KITE3 iso9660 ro,nosuid 0 0\n"
                        "fuseiso /home/player/iso fuse.fuseiso ro 0 0\n"
                        "/dev/sr0 /media/player/KITE3 iso9660 ro,nosuid 0 0\n"
                        "broken line\n"
                        "\n"
                        "/dev/loop4 /mnt/tab\\011and\\134slash iso9660 ro 0 0";
    const std::vector<fs::path> expected = {"/media/player/KITE3", "/media/player/Second Disc",
                                            "/mnt/image", "/mnt/tab\tand\\slash"};
    EXPECT_EQ(discMountPoints(table), expected);
    EXPECT_EQ(discMountPoints(""), std::vector<fs::path>{});
    EXPECT_EQ(discMountPoints("/dev/sda1 / ext4 rw 0 0\n"), std::vector<fs::path>{});
}

TEST(DriveAssignment, NamedPlacesFirstThenMountedDiscsOnTheLettersLeft)
{
    // The table lists b, a, c, so the cases show that letters follow the sorted mount points, not
    // the table's order.
    const std::string mounts = "/dev/sr0 /media/b iso9660 ro 0 0\n"
                               "/dev/sr1 /media/a udf ro 0 0\n"
                               "/dev/sr2 /media/c iso9660 ro 0 0\n";
    struct Case {
        const char* label;
        std::vector<std::string> commandLine;
        std::map<char, std::string> settings;
        std::string mounts;
        std::map<char, fs::path> expected;
    };
    // Traced: when E and F are named, mounts a, b and c take G, H and I. When H names /media/b, a
    // and c take E and F. With E to G named, only a and b fit in H and I, and c is left out. A
    // settings letter of lower-case e counts as E, while D and an empty place for F are dropped.
    const Case cases[] = {
        {"mounted discs only, E: first",
         {},
         {},
         mounts,
         {{'E', "/media/a"}, {'F', "/media/b"}, {'G', "/media/c"}}},
        {"nothing at all", {}, {}, "", {}},
        {"the command line over the settings",
         {"G=/x.iso"},
         {{'G', "/y.iso"}, {'H', "/z"}},
         "",
         {{'G', "/x.iso"}, {'H', "/z"}}},
        {"the first --drive of a letter holds",
         {"g=/first.iso", "G=/second.iso"},
         {},
         "",
         {{'G', "/first.iso"}}},
        {"mounts take the free letters",
         {"E=/x.iso"},
         {{'F', "/y"}},
         mounts,
         {{'E', "/x.iso"}, {'F', "/y"}, {'G', "/media/a"}, {'H', "/media/b"}, {'I', "/media/c"}}},
        {"a named mount is not given a second letter",
         {"H=/media/b"},
         {},
         mounts,
         {{'E', "/media/a"}, {'F', "/media/c"}, {'H', "/media/b"}}},
        {"five letters at most",
         {"E=/1", "F=/2", "G=/3"},
         {},
         mounts,
         {{'E', "/1"}, {'F', "/2"}, {'G', "/3"}, {'H', "/media/a"}, {'I', "/media/b"}}},
        {"refused mappings and letters are left out",
         {"J=/x", "G"},
         {{'D', "/y"}, {'e', "/z"}, {'F', ""}},
         "",
         {{'E', "/z"}}},
        {"home in either place",
         {"F=~/f.iso"},
         {{'G', "~/g"}},
         "",
         {{'F', "/home/player/f.iso"}, {'G', "/home/player/g"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // DriveChoices holds the command-line mappings, the settings and the home folder, in that
        // order.
        const DriveChoices choices{c.commandLine, c.settings, "/home/player"};
        EXPECT_EQ(assignDrives(choices, c.mounts), c.expected);
    }
}

TEST(DriveAssignment, ResolvesAGameNameToItsDriveAndComponents)
{
    const DriveChoices choices{{"G=/discs/game.iso"}, {}, "/home/player"};
    const std::string mounts = "/dev/sr0 /media/cdrom iso9660 ro 0 0\n";
    // G comes from the command line. The only mount takes E, the first free letter. F has no place
    // and a name without a drive parses to nothing, so both give nullopt.
    const auto onG = resolveDiscPath(mounts, choices, "g:\\program\\avi\\xtsele11.avi");
    ASSERT_TRUE(onG);
    EXPECT_EQ(onG->drive, "/discs/game.iso");
    EXPECT_EQ(onG->components, (std::vector<std::string>{"program", "avi", "xtsele11.avi"}));
    const auto onE = resolveDiscPath(mounts, choices, "e:\\program\\avi\\xtsele12.avi");
    ASSERT_TRUE(onE);
    EXPECT_EQ(onE->drive, "/media/cdrom");
    EXPECT_FALSE(resolveDiscPath(mounts, choices, "f:\\program\\avi\\xtsele11.avi"));
    EXPECT_FALSE(resolveDiscPath(mounts, choices, "media.mid"));
}

TEST(DiscDrives, OpensAFileOnAMountedFolder)
{
    test::ScratchFolder disc("disc");
    disc.write("PROGRAM/AVI/XTSELE11.AVI;1", "opening");
    const std::string table = "/dev/sr0 " + disc.path().string() + " iso9660 ro 0 0\n";
    // The mount table comes from this callback, so the test decides which folders count as mounted
    // discs.
    DiscDrives drives({}, [&] { return table; });
    const std::optional<DriveFile> file = drives.resolve("e:\\program\\avi\\xtsele11.avi");
    ASSERT_TRUE(file);
    EXPECT_EQ(contents(file->file), "opening");
    // F has no disc, and xtsele12.avi is not on this one.
    EXPECT_FALSE(drives.resolve("f:\\program\\avi\\xtsele11.avi"));
    EXPECT_FALSE(drives.resolve("e:\\program\\avi\\xtsele12.avi"));
}

TEST(DiscDrives, ReadsAnImageWithoutMountingItAndLeavesNoFileBehind)
{
    // The copy goes to the temporary folder: one of the test's own.
    test::ScratchFolder temporary("tmp");
    // TMPDIR is saved to be restored afterwards. When it was unset, previous is null and the
    // unsetenv branch is taken below.
    const char* previous = std::getenv("TMPDIR");
    const std::string restore = previous ? previous : "";
    ::setenv("TMPDIR", temporary.path().c_str(), 1);

    // There are no mounts. G maps straight to the image fixture, which is read without being
    // mounted.
    DiscDrives drives({{"G=" + (fixtures / "disc.iso").string()}, {}, "/home/player"},
                      [] { return std::string(); });
    std::optional<DriveFile> file = drives.resolve("g:\\program\\avi\\xtsele11.avi");
    // The second name uses upper case and forward slashes for another file on the same image.
    std::optional<DriveFile> again = drives.resolve("G:/PROGRAM/AVI/XTSELE12.AVI");
    // Checked while both DriveFiles are still held: the temporary folder has no entries, although
    // both files can be read.
    const bool emptyWhileOpen = fs::is_empty(temporary.path());
    const std::optional<DriveFile> missing = drives.resolve("g:\\program\\avi\\xtsele13.avi");
    const std::optional<DriveFile> folder = drives.resolve("g:\\program\\avi");

    // TMPDIR is restored before any ASSERT, so a failing ASSERT cannot leave it pointing at the
    // scratch folder.
    if (previous)
        ::setenv("TMPDIR", restore.c_str(), 1);
    else
        ::unsetenv("TMPDIR");

    ASSERT_TRUE(file);
    ASSERT_TRUE(again);
    // Each name on the image gives the bytes of a different fixture AVI.
    EXPECT_EQ(contents(file->file), contents(fixtures / "cinepak_pcm.avi"));
    EXPECT_EQ(contents(again->file), contents(fixtures / "msvideo1_msadpcm.avi"));
    EXPECT_TRUE(emptyWhileOpen) << "the copy has a name in the temporary folder";
    const fs::path copy = file->file;
    file.reset();
    // Once its DriveFile is reset, the file's path no longer exists, while the still-held one's
    // path does.
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(again->file));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(folder);
}

TEST(DiscDrives, ADriveThatLeadsNowhereFindsNothing)
{
    test::ScratchFolder scratch("nowhere");
    const fs::path notAnImage = scratch.write("notes.iso", "just some text, not a disc");
    // A missing file, a text file and a real AVI that is no disc image: each drive resolves
    // nothing.
    for (const std::string& mapping :
         {"G=" + (scratch.path() / "missing.iso").string(), "G=" + notAnImage.string(),
          "G=" + (fixtures / "cinepak_pcm.avi").string()}) {
        SCOPED_TRACE(mapping);
        DiscDrives drives({{mapping}, {}, "/home/player"}, [] { return std::string(); });
        EXPECT_FALSE(drives.resolve("g:\\program\\avi\\xtsele11.avi"));
    }
}

}  // namespace
}  // namespace kite
