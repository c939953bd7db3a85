// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game standing in the hero's room after the tutorial, played inside a
// fresh working folder of its own so that save files never meet.

#include "tests/support/game_fixture.hpp"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace kite::testing {

namespace fs = std::filesystem;

// Makes a new empty folder the working directory; restores the old one and
// removes the folder afterwards.
class WorkFolder {
public:
    WorkFolder() : previous_(fs::current_path())
    {
        std::random_device entropy;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string stem = std::string("kite-home-") + (test ? test->name() : "test");
        for (char& c : stem)  // parameterised test names hold a '/'
            if (c == '/')
                c = '_';
        do {
            path_ = fs::temp_directory_path() / (stem + "-" + std::to_string(entropy()));
        } while (!fs::create_directory(path_));
        fs::current_path(path_);
    }
    ~WorkFolder()
    {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path previous_;
    fs::path path_;
};

inline std::vector<unsigned char> readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& file, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The little-endian single-precision float at a byte offset, decoded here
// independently of the game's own encoder.
inline float floatAt(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b)
        bits |= static_cast<std::uint32_t>(bytes.at(offset + b)) << (8 * b);
    return std::bit_cast<float>(bits);
}

inline void putFloat(std::vector<unsigned char>& bytes, std::size_t offset, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t b = 0; b < 4; ++b)
        bytes.at(offset + b) = static_cast<unsigned char>(bits >> (8 * b));
}

// Every field of the two states alike, named in the failure message.
inline void expectSameState(const GameState& want, const GameState& got)
{
    for (const GameStateField& f : gameStateFields()) {
        if (f.number)
            EXPECT_EQ(want.*f.number, got.*f.number) << "field " << f.name;
        else
            EXPECT_EQ(want.*f.text, got.*f.text) << "field " << f.name;
    }
}

class RoomFixture : public GameFixture {
protected:
    RoomFixture() { playTutorial(); }

    // The notebook opens the save and load buttons.
    void save()
    {
        click(w().Image3);
        click(w().Command15);
    }
    void load()
    {
        click(w().Image3);
        click(w().Command16);
    }

    WorkFolder folder;
};

}  // namespace kite::testing
