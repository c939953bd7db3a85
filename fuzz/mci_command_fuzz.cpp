// Feeds arbitrary text to the media command parser as one command. Whatever
// the bytes, it keeps its promises: a failure says why, an accepted command
// has a device and only its verb's options, and case never matters.

#include "tests/platform/mci_properties.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string problem = kite::test::mciParseProblem(text);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
