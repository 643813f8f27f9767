# `make package`: two Debian packages of the installed layout, as games in Debian are split:
# bonetide (the programs, menu entry, icons, metadata and manual pages; built for the machine)
# and bonetide-data (everything under share/games/bonetide; the same on every architecture).
# The programs' library dependencies come from dpkg-shlibdeps. The mixer and libcurl are opened
# at run time and the game plays without them (silently, or without online services), so they
# are recommended, at least at the versions whose headers the build used.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bonetide)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Bonetide developers <bonetide@orvane.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME bonetide)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "bonetide-data (= ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})")
set(CPACK_COMPONENT_GAME_DESCRIPTION "lead a herd of zombies against the pirates of the beach
Bonetide is a side-view arcade game: steer the lead zombie of a herd along
a scrolling beach. Every pirate the herd kills rises as a new zombie; a level
is won when the herd reaches its target size and then storms the beach.
It plays with the mouse, touch, the keyboard or a gamepad, in nine languages.")

# The package that owns a library file, for the recommended versions.
function(bt_package_of library out)
  execute_process(COMMAND dpkg-query -S ${library} OUTPUT_VARIABLE owner ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "[:,].*" "" owner "${owner}")
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()
bt_package_of(libSDL2_mixer-2.0.so.0 bt_mixer_package)
bt_package_of(libcurl.so.4 bt_curl_package)
if(NOT bt_mixer_package)
  set(bt_mixer_package libsdl2-mixer-2.0-0)
endif()
if(NOT bt_curl_package)
  set(bt_curl_package libcurl4)
endif()
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS
    "${bt_mixer_package} (>= ${SDL2_MIXER_VERSION}), ${bt_curl_package} (>= ${CURL_VERSION})")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME bonetide-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei, fonts-comic-neue")
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for the zombie herd arcade game Bonetide
Bonetide is a side-view arcade game: steer the lead zombie of a herd along
a scrolling beach. Every pirate the herd kills rises as a new zombie.
.
This package holds the game's scenes, templates, levels, art and sound.")
include(CPack)
