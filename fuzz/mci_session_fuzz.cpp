// Runs arbitrary text as media commands, one a line, in a session against a
// back end that takes everything. Whatever the bytes, the session's table of
// open devices stays consistent with its back end. Slower than the parser's
// target: every "open" looks for its file on disk.

#include "tests/platform/mci_properties.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A few files for "open" to find, made once per run.
const fs::path& assetFolder()
{
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("kite-mci-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made);
        for (const char* name : {"media.mid", "dao.wav", "ao.wav", "clip.avi", "Song.MID"})
            std::ofstream(made / name) << "RIFF";
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string problem =
        kite::test::mciSessionProblem(kite::test::linesOf(text), assetFolder());
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
