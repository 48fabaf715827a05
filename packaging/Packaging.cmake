# Installing Amberdoor and packing it as a Debian package.
#
#   cmake --install <build> [--prefix /usr]   the program, its desktop entry,
#                                             AppStream metainfo and icon
#   (cd <build> && cpack -G DEB)              amberdoor_<version>_<arch>.deb
#
# Included from the top CMakeLists.txt once the amberdoor target exists.
include(GNUInstallDirs)

set(AMBERDOOR_APP_ID org.example.Amberdoor)
set(_amberdoor_packaging_dir ${CMAKE_CURRENT_LIST_DIR})

# Qt's project setup asks for an $ORIGIN run path, which means nothing for a
# program in /usr/bin: the installed binary finds its libraries where the
# build found them (nothing extra for a system Qt).
set_target_properties(amberdoor PROPERTIES
  INSTALL_RPATH ""
  INSTALL_RPATH_USE_LINK_PATH ON)

install(TARGETS amberdoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_amberdoor_packaging_dir}/${AMBERDOOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_amberdoor_packaging_dir}/${AMBERDOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/assets/pictures/heart.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${AMBERDOOR_APP_ID}.svg)

# The Debian package. Besides the shared libraries dpkg-shlibdeps finds in
# the binary, the program loads at run time what no linker sees: Qt's SVG
# image and icon plugins (libqt6svg6), the platform plugins (Debian ships
# xcb in libqt6gui6, which shlibdeps brings; qt6-qpa-plugins holds the rest
# and is only recommended by libqt6gui6) and the fonts that the program's
# font substitutions name (ui/platform/fonts.cpp).
set(AMBERDOOR_RUNTIME_PACKAGES
  libqt6svg6
  qt6-qpa-plugins
  fonts-liberation
  fonts-comic-neue
  fonts-linuxlibertine
  fonts-dejavu-core
)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME amberdoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Amberdoor developers")
set(CPACK_PACKAGE_CONTACT "The Amberdoor developers <amberdoor@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://amberdoor.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Type two names and Amberdoor gives their love percentage, a two-digit
number, with a face that shows the mood. It opens with a gilded frame,
counts your visits, offers a love quote of the day, shows the word for
love in eight languages and writes a summer love story from your answers.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN AMBERDOOR_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
