# `make package`: a Debian package of the installed layout. The libraries it links come from
# dpkg-shlibdeps; the ones it opens at run time (the mixer, libcurl) and the fonts the install
# links to are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bonetide)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lead a herd of zombies against the pirates of the beach")
set(CPACK_PACKAGE_DESCRIPTION "A side-view arcade game: steer a herd of zombies along a scrolling beach;\nevery pirate the herd kills rises as a new zombie.")
set(CPACK_PACKAGE_CONTACT "Orvane <games@orvane.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4, fonts-dejavu-core, fonts-wqy-microhei, fonts-comic-neue")
include(CPack)
