// ISO 9660 images read directly, without mounting them.

#include "platform/disc/iso_image.hpp"
#include "tests/platform/disc/iso_damage.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Folder of the test videos and of disc.iso, which carries them, given to the build as a macro.
const fs::path fixtures = KITE_VIDEO_FIXTURES;

// Reads the whole file as raw bytes; when the file cannot be opened the stream reads nothing, so
// the result is an empty string.
std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The listing holds each file under its recorded path. find takes one component per folder level
// and matches them without regard to case, so the lower-case and upper-case lookups both succeed.
// Its result is the recorded path that readFile takes.
TEST(IsoImage, ListsAndReadsThePlainIso9660Names)
{
    const std::optional<IsoImage> image = IsoImage::open(fixtures / "disc.iso");
    ASSERT_TRUE(image);
    const auto& entries = image->entries();
    // A substring test, so the match holds whatever folder parts come before the name or suffix
    // comes after it.
    const auto opening = std::find_if(entries.begin(), entries.end(), [](const IsoImage::Entry& e) {
        return e.path.find("XTSELE11.AVI") != std::string::npos;
    });
    ASSERT_NE(opening, entries.end());
    EXPECT_FALSE(opening->folder);
    EXPECT_EQ(opening->size,
              static_cast<std::int64_t>(fs::file_size(fixtures / "cinepak_pcm.avi")));

    const std::optional<std::string> recorded = image->find({"program", "avi", "xtsele11.avi"});
    ASSERT_TRUE(recorded);
    EXPECT_EQ(image->readFile(*recorded), contents(fixtures / "cinepak_pcm.avi"));
    const std::optional<std::string> ending = image->find({"PROGRAM", "AVI", "XTSELE12.AVI"});
    ASSERT_TRUE(ending);
    EXPECT_EQ(image->readFile(*ending), contents(fixtures / "msvideo1_msadpcm.avi"));
}

// find succeeds only for a path of every component from the root down to a file. The bare name, a
// folder alone, a path missing its top folder, a path running past a file and an empty list all
// give nothing.
TEST(IsoImage, FindsOnlyFilesAtTheirWholePath)
{
    const std::optional<IsoImage> image = IsoImage::open(fixtures / "disc.iso");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->find({"xtsele11.avi"}));
    EXPECT_FALSE(image->find({"program", "avi"}));
    EXPECT_FALSE(image->find({"avi", "xtsele11.avi"}));
    EXPECT_FALSE(image->find({"program", "avi", "xtsele11.avi", "more"}));
    EXPECT_FALSE(image->find({}));
    EXPECT_FALSE(image->readFile("PROGRAM/AVI/NOTHERE.AVI"));
    EXPECT_FALSE(image->readFile("PROGRAM/AVI"));
}

// readFile's second argument caps the size it will read. The file's exact size reads, and one byte
// less is refused instead of being cut short.
TEST(IsoImage, RefusesAFileLargerThanAsked)
{
    const std::optional<IsoImage> image = IsoImage::open(fixtures / "disc.iso");
    ASSERT_TRUE(image);
    const std::optional<std::string> recorded = image->find({"program", "avi", "xtsele12.avi"});
    ASSERT_TRUE(recorded);
    const std::size_t size = fs::file_size(fixtures / "msvideo1_msadpcm.avi");
    EXPECT_FALSE(image->readFile(*recorded, size - 1));
    EXPECT_TRUE(image->readFile(*recorded, size));
}

// The 40000-byte text file is larger than the 16 sectors of 2048 bytes that come before the first
// volume descriptor, so length alone does not refuse it.
TEST(IsoImage, AnythingButAnIsoImageIsRefused)
{
    test::ScratchFolder scratch("iso");
    const std::string disc = contents(fixtures / "disc.iso");
    const fs::path files[] = {
        scratch.path() / "missing.iso",
        scratch.write("empty.iso", ""),
        scratch.write("text.iso", std::string(40000, 'x')),
        fixtures / "cinepak_pcm.avi",
        scratch.path(),
    };
    for (const fs::path& file : files)
        EXPECT_FALSE(IsoImage::open(file)) << file;
    // Cut before the volume descriptors end: not an image any more.
    EXPECT_FALSE(IsoImage::open(scratch.write("cut.iso", disc.substr(0, 33000))));
}

// The cut is 54 * 2048 + 1000 = 111592 bytes, so the ending video keeps only 1000 bytes of its
// first sector. The directory lies earlier and still opens, and the opening video lies wholly
// before the cut.
TEST(IsoImage, AFileCutShortInTheImageIsRefusedAndTheOthersStillRead)
{
    test::ScratchFolder scratch("cut");
    const std::string disc = contents(fixtures / "disc.iso");
    // The ending video starts at sector 54: cut inside it.
    const fs::path cut = scratch.write("cut.iso", disc.substr(0, 54 * 2048 + 1000));
    const std::optional<IsoImage> image = IsoImage::open(cut);
    ASSERT_TRUE(image);
    const std::optional<std::string> ending = image->find({"program", "avi", "xtsele12.avi"});
    ASSERT_TRUE(ending);
    EXPECT_FALSE(image->readFile(*ending));
    const std::optional<std::string> opening = image->find({"program", "avi", "xtsele11.avi"});
    ASSERT_TRUE(opening);
    EXPECT_EQ(image->readFile(*opening), contents(fixtures / "cinepak_pcm.avi"));
}

TEST(IsoImage, AnImageWhoseListingStartsOverIsRefused)
{
    // libarchive lists such an image from its start again, for ever.
    test::ScratchFolder scratch("again");
    const std::string disc = contents(fixtures / "disc.iso");
    const std::string damaged = test::withFileAtSector(disc, "XTSELE11.AVI;1", 0);
    // withFileAtSector returns the image unchanged when it cannot find the name, so this makes
    // sure the damage was really done.
    ASSERT_NE(damaged, disc);
    EXPECT_FALSE(IsoImage::open(scratch.write("again.iso", damaged)));
    // Elsewhere, the same damage leaves an image that reads.
    EXPECT_TRUE(IsoImage::open(
        scratch.write("moved.iso", test::withFileAtSector(disc, "XTSELE11.AVI;1", 20))));
}

}  // namespace
}  // namespace kite
