// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader on random files: a bounded, seeded run of what
// its fuzzer does at length (see settings_properties.hpp).

#include "tests/desktop/settings_properties.hpp"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kite {
namespace {

// Files made of the settings' own lines, their near-misses and noise.
class SettingsFileMaker {
public:
    // The same seed gives the same sequence of files on every run, so a failure can be reproduced.
    explicit SettingsFileMaker(unsigned seed) : gen_(seed) {}

    // Makes 0 to 13 lines; for each, gen_() % 6 chooses a section header on 0, up to 11 random
    // bytes on 1, and a key=value line on 2 to 5, so most lines are settings. Each line then gets
    // a random ending, and the empty ending joins it to the next.
    QByteArray file()
    {
        // Good section names alongside malformed ones: an unclosed bracket, an empty name and
        // escaped characters.
        static const std::vector<std::string> sections = {"[General]", "[drives]", "[%General]",
                                                          "[drives",   "[]",       "[dr\\ives]"};
        // Real keys together with drive letters inside and outside E to I, a lower-case letter,
        // section paths written into the key, an empty key and a bare "=".
        static const std::vector<std::string> keys = {
            "scale", "fullscreen", "musicVolume", "effectsVolume",
            "muted", "autoSpeed",  "readAloud",   "soundfont",
            "E",     "F",          "I",           "J",
            "e",     "drives\\G",  "drives/H",    "",
            "=",     "scale\\x"};
        // Numbers at, inside and beyond the ranges, values too big for an int, other number forms,
        // booleans in several spellings, quoting, paths, QSettings' @ forms, escapes and comment
        // starts.
        static const std::vector<std::string> values = {"150",
                                                        "0",
                                                        "99",
                                                        "1000",
                                                        "-5",
                                                        "2147483648",
                                                        "99999999999999999999",
                                                        "1e3",
                                                        "0x64",
                                                        "true",
                                                        "false",
                                                        "yes",
                                                        "off",
                                                        "TRUE",
                                                        "",
                                                        "\"\"",
                                                        "\"quoted, with comma\"",
                                                        "/media/cd",
                                                        "disc.iso",
                                                        "a,b,c",
                                                        "@Invalid()",
                                                        "@Variant(\\0\\0\\0\\x7f)",
                                                        "@ByteArray(x)",
                                                        "@Rect(1 2 3 4)",
                                                        "\\",
                                                        "\\x4e2d",
                                                        "中文.sf2",
                                                        ";comment",
                                                        "#x"};
        static const std::vector<std::string> ends = {"\n", "\r\n", "\r", ""};
        std::string text;
        const int lines = static_cast<int>(gen_() % 14);
        for (int i = 0; i < lines; ++i) {
            switch (gen_() % 6) {
            case 0: text += pick(sections); break;
            case 1:
                for (int b = static_cast<int>(gen_() % 12); b > 0; --b)
                    text.push_back(static_cast<char>(gen_()));
                break;
            // One key line in ten has spaces around the equals sign.
            default: text += pick(keys) + (gen_() % 10 ? "=" : " = ") + pick(values);
            }
            text += pick(ends);
        }
        return QByteArray::fromStdString(text);
    }

private:
    const std::string& pick(const std::vector<std::string>& from)
    {
        // Returns a reference into one of the static lists, which live as long as the program.
        return from[gen_() % from.size()];
    }
    std::mt19937 gen_;
};

TEST(SettingsRandomInput, AnyFileGivesValuesInRangeThatSaveAndLoadBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A fixed seed keeps the 300 files the same from run to run.
    SettingsFileMaker maker(20261213);
    for (int i = 0; i < 300; ++i) {
        const QByteArray bytes = maker.file();
        // All files share one folder; settingsProblem gives each write a modification time of its
        // own, so no run reads the bytes of an earlier one. A failure prints the file that caused
        // it.
        ASSERT_EQ(test::settingsProblem(bytes, folder.path()), "") << bytes.toStdString();
    }
}

}  // namespace
}  // namespace kite
