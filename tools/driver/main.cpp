// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/driver.hpp"

#include <iostream>

int main()
{
    // Unties the C++ streams from C's stdio, which speeds line-by-line reading and writing.
    std::ios::sync_with_stdio(false);
    kite::Driver driver;
    driver.run(std::cin, std::cout);
    return 0;
}
