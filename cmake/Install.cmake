# Installing Tavrix: `cmake --install` (any prefix, DESTDIR respected) and the
# Debian package made by CPack (`cpack -G DEB` in the build folder, or the
# `package` target).
#
#   <games dir>/tavrix               the command: runs the game in the player's data folder
#   <libexec>/tavrix/tavrix          the game itself (its files are in the current folder)
#   <bin>/tavrix-check, -gen, -tune  the tools for puzzle and tune authors
#   <data>/tavrix/                   TXPUZ.DAT, GRAPHICS.DAT, QHELP.TXT, README.TXT
#   <doc>/README.TXT                 the player's guide
#   <man>/man6/tavrix.6, man1/tavrix-tools.1 (and a link for each tool)
#   <data>/applications/tavrix.desktop
include(GNUInstallDirs)

# Debian puts games in /usr/games; elsewhere the command goes with the other
# programs. Decided anew at each configure unless set, so that changing the
# prefix moves it too.
set(TAVRIX_INSTALL_GAMESDIR "" CACHE STRING
    "Where the tavrix command is installed, relative to the prefix (empty: games when the prefix is /usr, else the bin folder)")
if(TAVRIX_INSTALL_GAMESDIR)
  set(tavrix_gamesdir ${TAVRIX_INSTALL_GAMESDIR})
elseif(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(tavrix_gamesdir games)
else()
  set(tavrix_gamesdir ${CMAKE_INSTALL_BINDIR})
endif()
set(TAVRIX_INSTALL_GAMEDIR ${CMAKE_INSTALL_LIBEXECDIR}/tavrix CACHE STRING
    "Where the game program itself is installed (relative to the prefix)")
set(TAVRIX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tavrix CACHE STRING
    "Where the shipped data files are installed (relative to the prefix)")
set(TAVRIX_SHIPPED_FILES TXPUZ.DAT GRAPHICS.DAT QHELP.TXT README.TXT)

# tavrix_shell_word(out text): text as one single-quoted shell word.
function(tavrix_shell_word out text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# tavrix_launch_path(out dir file): the launcher's shell word for an installed
# file: relative to the launcher's folder when both folders are relative to the
# prefix, so that a staged or moved tree works; the full path otherwise.
function(tavrix_launch_path out dir file)
  if(IS_ABSOLUTE "${dir}" OR IS_ABSOLUTE "${tavrix_gamesdir}")
    set(full "${dir}")
    if(NOT IS_ABSOLUTE "${full}")
      set(full "${CMAKE_INSTALL_PREFIX}/${full}")
    endif()
    tavrix_shell_word(word "${full}${file}")
  else()
    file(RELATIVE_PATH rel "/prefix/${tavrix_gamesdir}" "/prefix/${dir}${file}")
    tavrix_shell_word(word "${rel}")
    set(word "\"$here\"/${word}")
  endif()
  set(${out} "${word}" PARENT_SCOPE)
endfunction()

# The command, made twice from one script: for the install, and for the build
# folder, where it runs the built game with the files of assets/ (./scripts/play).
tavrix_launch_path(TAVRIX_LAUNCH_GAME "${TAVRIX_INSTALL_GAMEDIR}" /tavrix)
tavrix_launch_path(TAVRIX_LAUNCH_DATA "${TAVRIX_INSTALL_DATADIR}" "")
configure_file(dist/tavrix.in ${CMAKE_BINARY_DIR}/dist/install/tavrix @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
get_target_property(tavrix_game_dir tavrix BINARY_DIR)
tavrix_shell_word(TAVRIX_LAUNCH_GAME "${tavrix_game_dir}/tavrix")
tavrix_shell_word(TAVRIX_LAUNCH_DATA "${PROJECT_SOURCE_DIR}/assets")
configure_file(dist/tavrix.in ${CMAKE_BINARY_DIR}/dist/tavrix @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

# The folders as shell variables, for the install test.
set(tavrix_layout "")
set(TAVRIX_GAMESDIR ${tavrix_gamesdir})
foreach(var IN ITEMS TAVRIX_GAMESDIR TAVRIX_INSTALL_GAMEDIR TAVRIX_INSTALL_DATADIR
                     CMAKE_INSTALL_BINDIR CMAKE_INSTALL_MANDIR CMAKE_INSTALL_DOCDIR
                     CMAKE_INSTALL_DATADIR PROJECT_VERSION PROJECT_SOURCE_DIR)
  tavrix_shell_word(word "${${var}}")
  string(APPEND tavrix_layout "${var}=${word}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/dist/layout.sh "${tavrix_layout}")

install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/install/tavrix DESTINATION ${tavrix_gamesdir})
install(TARGETS tavrix RUNTIME DESTINATION ${TAVRIX_INSTALL_GAMEDIR})
foreach(tool IN ITEMS tavrix-check tavrix-gen tavrix-tune)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
list(TRANSFORM TAVRIX_SHIPPED_FILES PREPEND ${PROJECT_SOURCE_DIR}/assets/
     OUTPUT_VARIABLE tavrix_shipped_paths)
install(FILES ${tavrix_shipped_paths} DESTINATION ${TAVRIX_INSTALL_DATADIR})
install(FILES assets/README.TXT DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES dist/tavrix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# One page for the three tools; `man tavrix-gen` and the others find it through links.
set(tavrix_man1 ${PROJECT_SOURCE_DIR}/dist/tavrix-tools.1)
foreach(tool IN ITEMS tavrix-check tavrix-gen tavrix-tune)
  file(CREATE_LINK tavrix-tools.1 ${CMAKE_BINARY_DIR}/dist/${tool}.1 SYMBOLIC)
  list(APPEND tavrix_man1 ${CMAKE_BINARY_DIR}/dist/${tool}.1)
endforeach()
install(FILES ${tavrix_man1} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES dist/tavrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The Debian package. Its dependencies come from the programs themselves
# (dpkg-shlibdeps), so the sound library is one only when the game was built
# with sound.
set(TAVRIX_PACKAGE_MAINTAINER "Tavrix developers <tavrix@example.org>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrix)
set(CPACK_PACKAGE_VENDOR "Tavrix developers")
set(CPACK_PACKAGE_CONTACT "${TAVRIX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword-anagram puzzle game for the terminal")
# The long description, wrapped as Debian shows it; an empty line parts paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tavrix Text-Mode Edition is a single-player crossword-anagram game on an"
  "80x25 character grid. Each puzzle is a small crossword whose words all come"
  "from the letters of one keyword: type words from the letter wheel, uncover"
  "the board words, collect bonus words and beat the time and error limits."
  "Up to nine players keep their records. It runs in colour or monochrome,"
  "with or without UTF-8, over SSH too."
  ""
  "The package also holds the tools for puzzle authors: a catalogue checker,"
  "a puzzle builder and a tune renderer.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  message(STATUS "The Debian package puts the tavrix command in "
                 "/usr/${tavrix_gamesdir}; configure with "
                 "-DCMAKE_INSTALL_PREFIX=/usr to have it in /usr/games")
endif()
include(CPack)
