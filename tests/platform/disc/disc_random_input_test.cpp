// SPDX-License-Identifier: GPL-3.0-or-later
// The disc path resolver and the ISO 9660 reader on random input: a bounded,
// seeded run of what the fuzzers do at length, so that every build checks the
// same promises (see disc_properties.hpp).

#include "tests/platform/disc/disc_properties.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = KITE_VIDEO_FIXTURES;

// Names, drive choices and mount tables made of the pieces real ones have,
// near-misses of them and noise, sharing places so that a mounted disc is
// sometimes one the player named too.
class DriveInputMaker {
public:
    explicit DriveInputMaker(unsigned seed) : gen_(seed) {}

    std::string name()
    {
        std::string text = pick({"g:", "E:", "i:", "h:", "j:", "c:", "D:", "", ":", "gg"});
        for (int i = static_cast<int>(gen_() % 5); i > 0; --i) {
            text += pick({"\\", "/", "\\\\", ""});
            text += pick({"program", "avi", "xtsele11.avi", "XTSELE12.AVI;1", ".", "..", "", "a b",
                          "~", noise()});
        }
        return text;
    }

    std::vector<std::string> commandLine()
    {
        std::vector<std::string> mappings;
        for (int i = static_cast<int>(gen_() % 4); i > 0; --i)
            mappings.push_back(pick({"G=", "g=", "E=", "I=", "J=", "e", "=", "", noise()}) +
                               place());
        return mappings;
    }

    std::map<char, std::string> settings()
    {
        std::map<char, std::string> chosen;
        for (int i = static_cast<int>(gen_() % 4); i > 0; --i)
            chosen[pick({"D", "E", "F", "G", "I", "J", "e", "g", "\n"})[0]] = place();
        return chosen;
    }

    std::string mountTable()
    {
        std::string table;
        for (int i = static_cast<int>(gen_() % 7); i > 0; --i) {
            table += pick({"/dev/sr0", "/dev/loop3", "proc", "", noise()});
            table += pick({" ", "\t", "  "}) + place() + pick({" ", "\t"});
            table += pick({"iso9660", "udf", "ext4", "iso9660x", "UDF", ""});
            table += pick({" ro 0 0", " rw", "", "\t" + noise()});
            table += pick({"\n", "\n", "\n\n", ""});
        }
        return table;
    }

private:
    std::string place()
    {
        return pick({"/media/a", "/media/b", "/media/c", "/mnt/x\\040y", "/mnt/\\134z", "\\",
                     "\\04", "~", "~/discs/game.iso", "~other", "", noise()});
    }

    std::string noise()
    {
        std::string bytes;
        for (int i = static_cast<int>(gen_() % 6); i > 0; --i)
            bytes.push_back(static_cast<char>(gen_()));
        return bytes;
    }

    std::string pick(std::initializer_list<std::string> choices)
    {
        return *(choices.begin() + gen_() % choices.size());
    }

    std::mt19937 gen_;
};

TEST(DiscRandomInput, NamesDriveChoicesAndMountTablesKeepTheirPromises)
{
    DriveInputMaker maker(20261213);
    for (int i = 0; i < 5000; ++i) {
        const DriveChoices choices{maker.commandLine(), maker.settings(), test::playerHome()};
        const std::string table = maker.mountTable();
        const std::string name = maker.name();
        std::string shown = "name \"" + name + "\", mappings";
        for (const std::string& mapping : choices.commandLine)
            shown += " \"" + mapping + "\"";
        shown += ", mount table:\n" + table;
        ASSERT_EQ(test::driveAssignmentProblem(choices, table, name), "") << shown;
    }
}

// A damaged copy of the test disc: bytes changed where the volume
// descriptors, path tables and directories lie, numbers there set to their
// extremes, and the image cut short.
class ImageDamager {
public:
    ImageDamager(std::string image, unsigned seed) : image_(std::move(image)), gen_(seed) {}

    std::string damaged()
    {
        std::string bytes = image_;
        const std::size_t metadataBegin = 16 * 2048;
        const std::size_t metadataEnd = 26 * 2048;
        for (int i = static_cast<int>(gen_() % 8); i > 0; --i) {
            const std::size_t at = metadataBegin + gen_() % (metadataEnd - metadataBegin);
            switch (gen_() % 3) {
            case 0: bytes[at] = static_cast<char>(gen_()); break;
            case 1: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (gen_() % 8))); break;
            default: {
                // A little-endian 32-bit number: 0, tiny, huge or all ones.
                const std::uint32_t values[] = {0, 1, 0x7fffffff, 0xffffffff, 0x10000};
                const std::uint32_t v = values[gen_() % std::size(values)];
                for (int b = 0; b < 4 && at + b < bytes.size(); ++b)
                    bytes[at + b] = static_cast<char>(v >> (8 * b));
            }
            }
        }
        if (gen_() % 3 == 0)
            bytes.resize(gen_() % bytes.size());
        return bytes;
    }

private:
    std::string image_;
    std::mt19937 gen_;
};

TEST(DiscRandomInput, DamagedImagesAreReadSafely)
{
    std::ifstream in(fixtures / "disc.iso", std::ios::binary);
    const std::string disc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(disc.size() % 2048, 0u);
    test::ScratchFolder scratch("damaged");
    ASSERT_EQ(test::isoImageProblem(scratch.write("whole.iso", disc)), "");

    ImageDamager damager(disc, 7);
    int stillImages = 0;
    for (int i = 0; i < 300; ++i) {
        const fs::path file = scratch.write("damaged.iso", damager.damaged());
        ASSERT_EQ(test::isoImageProblem(file), "") << "image " << i;
        stillImages += IsoImage::open(file).has_value();
    }
    // Damage that left nothing readable would test only the refusal.
    EXPECT_GT(stillImages, 60);
    EXPECT_LT(stillImages, 290);
}

}  // namespace
}  // namespace kite
