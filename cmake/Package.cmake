# The Debian packages, made by CPack (`cpack -G DEB` in the build folder, or the
# `package` target) from the components of cmake/Install.cmake: tavrix, the
# game, and tavrix-tools, the authors' tools. Their library dependencies come
# from the programs themselves (dpkg-shlibdeps); the sound library, which the
# game loads only when a tune plays, is recommended by name when the game was
# built with sound: without it the game is silent.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VENDOR "The Tavrix developers")
set(CPACK_PACKAGE_CONTACT "${TAVRIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game tools)
# An install rule outside these components would be left out of both packages.
get_cmake_property(tavrix_components COMPONENTS)
list(REMOVE_ITEM tavrix_components ${CPACK_COMPONENTS_ALL})
if(tavrix_components)
  list(JOIN CPACK_COMPONENTS_ALL " or " tavrix_known)
  message(FATAL_ERROR "Install rules of components no package holds: ${tavrix_components} "
                      "(give each install() the COMPONENT ${tavrix_known})")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# Each description is a summary line and paragraphs wrapped as Debian shows
# them; an empty line parts paragraphs.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME tavrix)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The words view shows the meanings from WordNet when it is installed.
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS wordnet-base)
get_property(tavrix_sound_package GLOBAL PROPERTY TAVRIX_SOUND_PACKAGE)
if(tavrix_sound_package)
  set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "${tavrix_sound_package}")
endif()
string(JOIN "\n" CPACK_DEBIAN_GAME_DESCRIPTION
  "crossword-anagram puzzle game for the terminal"
  "Tavrix Text-Mode Edition is a single-player crossword-anagram game on an"
  "80x25 character grid. Each puzzle is a small crossword whose words all come"
  "from the letters of one keyword: type words from the letter wheel, uncover"
  "the board words, collect bonus words and beat the time and error limits."
  "Up to nine players keep their records. It runs in colour or monochrome,"
  "with or without UTF-8, over SSH too."
  ""
  "The tools for puzzle authors are in the package tavrix-tools.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME tavrix-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
# tavrix-gen builds puzzles from the SCOWL word lists and judges their board
# words by WordNet's files; the other tools need no more than their arguments.
set(CPACK_DEBIAN_TOOLS_PACKAGE_RECOMMENDS "scowl, wordnet-base")
set(CPACK_DEBIAN_TOOLS_PACKAGE_SUGGESTS tavrix)
string(JOIN "\n" CPACK_DEBIAN_TOOLS_DESCRIPTION
  "puzzle and tune tools for the Tavrix game"
  "The tools for authors of Tavrix puzzles and tunes: tavrix-check checks a"
  "puzzle catalogue and its pictures as the game reads them, tavrix-gen builds"
  "a catalogue of puzzles from the SCOWL word lists, and tavrix-tune renders"
  "the game's music strings to a WAV file."
  ""
  "The game itself is in the package tavrix.")

# Packaging with the placeholder maintainer says so in the build log, at
# configure time and again when the packages are made.
if(TAVRIX_PACKAGE_MAINTAINER STREQUAL TAVRIX_PACKAGE_MAINTAINER_PLACEHOLDER)
  string(CONCAT TAVRIX_PACKAGE_MAINTAINER_WARNING
    "The packages name the placeholder maintainer \"${TAVRIX_PACKAGE_MAINTAINER}\". "
    "Configure with -DTAVRIX_PACKAGE_MAINTAINER=\"Name <address>\" before you publish them.")
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    message(WARNING "${TAVRIX_PACKAGE_MAINTAINER_WARNING}")
  endif()
else()
  set(TAVRIX_PACKAGE_MAINTAINER_WARNING "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageConfig.cmake.in
               ${CMAKE_BINARY_DIR}/dist/PackageConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/dist/PackageConfig.cmake)

if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "The Debian package puts the tavrix command in "
                 "/usr/${tavrix_gamesdir}; configure with "
                 "-DCMAKE_INSTALL_PREFIX=/usr to have it in /usr/games")
endif()
include(CPack)
