// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the settings file reader through a file, as the
// game reads it. Whatever the bytes, the values are in range and what is
// saved loads back unchanged. Run it with TMPDIR on a memory file system
// (/dev/shm): every input is a file written and read.

#include "tests/desktop/settings_properties.hpp"

#include <QCoreApplication>
#include <QDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString& scratchFolder()
{
    static const QString folder = [] {
        const QString made = QDir::tempPath() + "/kite-settings-fuzz-" +
                             QString::number(QCoreApplication::applicationPid());
        QDir().mkpath(made);
        return made;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // One input size in sixteen also goes through a save and a load back.
    const bool roundTrip = bytes.size() % 16 == 0;
    const std::string problem = kite::test::settingsProblem(bytes, scratchFolder(), roundTrip);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
