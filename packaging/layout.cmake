# SPDX-License-Identifier: GPL-3.0-or-later
# Who the game is and where its files go. Included by the top-level
# CMakeLists before any target, so every folder sees these names.

include(GNUInstallDirs)

# Reverse DNS of the game's web address; every installed file is named after it.
set(KITE_APP_ID "org.example.kite3")
# The day this version was released, for the metainfo, the man page and the
# package's changelog. Change it together with project(VERSION).
set(KITE_RELEASE_DATE "2026-12-13")

# Debian's layout for games (policy 11.11, FHS): the program in games/, its
# read-only data in share/games/. Both are relative, so a staged install, a
# relocated prefix or an AppDir keeps working.
set(KITE_INSTALL_BINDIR "games" CACHE STRING "Where the game's program is installed, below the prefix")
set(KITE_INSTALL_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/kite3"
    CACHE STRING "Where the game's pictures, music and sounds are installed, below the prefix")
# The media back end, a module the game loads on first use: a private
# library, so in a folder of the game's own below the library folder.
set(KITE_INSTALL_MODULEDIR "${CMAKE_INSTALL_LIBDIR}/kite3"
    CACHE STRING "Where the game's media module is installed, below the prefix")
# The installed program finds its data and its module through these paths
# from its own folder.
file(RELATIVE_PATH KITE_DATA_FROM_BINARY "/${KITE_INSTALL_BINDIR}" "/${KITE_INSTALL_DATADIR}")
file(RELATIVE_PATH KITE_MODULE_FROM_BINARY "/${KITE_INSTALL_BINDIR}" "/${KITE_INSTALL_MODULEDIR}")

# Included as "platform/version.hpp": the lowest layer, seen by every other.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.hpp.in
               ${PROJECT_BINARY_DIR}/generated/platform/version.hpp @ONLY)
add_library(kite_version INTERFACE)
target_include_directories(kite_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

# A program run from the build tree finds the source tree's assets through
# this link at the top of the build folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/kite3-assets SYMBOLIC)
