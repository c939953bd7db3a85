// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/girls.hpp"

#include <array>

namespace kite {

namespace {

// Array order sets each girl's index: index i is entry i - 1. The portrait is a pointer to a
// MainWindow member and is read through a window, as in w.*girl->portrait.
const std::array<Girl, 5> girls = {{
    {"灵儿", &MainWindow::Image23},
    {"丽", &MainWindow::Image19},
    {"月如", &MainWindow::Image22},
    {"佩", &MainWindow::Image21},
    {"小美", &MainWindow::Image20},
}};

}  // namespace

const Girl* girlByIndex(int index)
{
    // Rejects 0, negative numbers and numbers above 5 before indexing.
    if (index < 1 || index > static_cast<int>(girls.size()))
        return nullptr;
    return &girls[static_cast<std::size_t>(index - 1)];
}

}  // namespace kite
