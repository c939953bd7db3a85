// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the save code's reader: every text is either the
// one code of a loadable record or refused with the record untouched and a
// one-line reason (see tests/play/save_code_properties.hpp).

#include "tests/play/save_code_properties.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!kite::test::saveCodeProblem(text).empty())
        std::abort();
    return 0;
}
