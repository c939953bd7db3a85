// Feeds arbitrary bytes to the ISO 9660 reader as a disc image on disk: the
// bytes follow the image's 32 KiB system area, which the reader skips, so
// that every mutation lands in the volume descriptors, directories and files.
// Whatever the bytes, no crash or hang; every file listed is found by its own
// name; reads are repeatable, bounded, and agree with the copy the drives
// hand out. Run it with TMPDIR on a memory file system (/dev/shm). Seeds:
// small images from genisoimage (plain, -J, -R) without their first 32 KiB,
// e.g. `tail -c +32769 small.iso > corpus/small`. Also set
// ASAN_OPTIONS=max_allocation_size_mb=1024:allocator_may_return_null=1:
// libarchive allocates the size a directory claims (up to 4 GiB) before it
// finds the bytes missing; the system hands such memory out untouched, but
// the sanitizer's bookkeeping makes each such input take seconds.

#include "tests/platform/disc/disc_properties.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t systemArea = 16 * 2048;

// One file for every input, removed when the run ends.
struct ImageFile {
    fs::path path =
        fs::temp_directory_path() / ("kite-iso-fuzz-" + std::to_string(::getpid()) + ".iso");
    ~ImageFile()
    {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

const fs::path& imageFile()
{
    static const ImageFile file;
    return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(imageFile(), std::ios::binary | std::ios::trunc);
        const std::string zeros(systemArea, '\0');
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string problem = kite::test::isoImageProblem(imageFile());
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
