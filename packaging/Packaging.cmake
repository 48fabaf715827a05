# Installing Amberdoor and packing it as a Debian package.
#
#   cmake --install <build> [--prefix /usr]   the program, its desktop entry,
#                                             AppStream metainfo, icons, manual
#                                             page, copyright and changelog
#   (cd <build> && cpack -G DEB)              amberdoor_<version>_<arch>.deb
#
# Included from the top CMakeLists.txt once the amberdoor target exists.
include(GNUInstallDirs)

# Installing and packing take what has been built. Without this, every
# install and every cpack run would first go over all the tree's targets,
# tests included: seconds of make for nothing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# Debian keeps games in /usr/games, off the path of system programs.
set(AMBERDOOR_INSTALL_GAMESDIR games CACHE STRING
    "Where the program is installed, relative to the prefix")
set(AMBERDOOR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(AMBERDOOR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${AMBERDOOR_NAME})

set(_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(_generated_dir ${CMAKE_BINARY_DIR}/packaging)

# Qt's project setup asks for an $ORIGIN run path, which means nothing for an
# installed program: it finds its libraries where the build found them
# (nothing extra for a system Qt).
set_target_properties(amberdoor PROPERTIES
  INSTALL_RPATH ""
  INSTALL_RPATH_USE_LINK_PATH ON)
install(TARGETS amberdoor RUNTIME DESTINATION ${AMBERDOOR_INSTALL_GAMESDIR})

# The desktop entry starts the program by its full path, which is known only
# when installing: `cmake --install --prefix` and cpack choose the prefix then.
set(_desktop_entry ${_generated_dir}/${AMBERDOOR_APP_ID}.desktop)
install(CODE "
  set(AMBERDOOR_APP_ID [[${AMBERDOOR_APP_ID}]])
  set(AMBERDOOR_NAME [[${AMBERDOOR_NAME}]])
  set(games_dir [[${AMBERDOOR_INSTALL_GAMESDIR}]])
  cmake_path(ABSOLUTE_PATH games_dir BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\" NORMALIZE)
  set(AMBERDOOR_EXEC \"\${games_dir}/\${AMBERDOOR_NAME}\")
  configure_file([[${_packaging_dir}/app.desktop.in]] [[${_desktop_entry}]] @ONLY)
")
install(FILES ${_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${_packaging_dir}/app.metainfo.xml.in
               ${_generated_dir}/${AMBERDOOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_generated_dir}/${AMBERDOOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the heart picture as it is, and drawn at each size desktops ask for
# by the tool that draws the program's pictures ahead (assets/), so that they
# look as the program's own window icons do.
set(_icon_picture ${CMAKE_SOURCE_DIR}/assets/pictures/heart.svg)
install(FILES ${_icon_picture}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${AMBERDOOR_APP_ID}.svg)
set(_icon_dir ${_generated_dir}/icons)
set(_icons)
foreach(size IN LISTS AMBERDOOR_ICON_SIZES)
  set(icon ${_icon_dir}/${size}x${size}/apps/${AMBERDOOR_APP_ID}.png)
  list(APPEND _icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
list(JOIN AMBERDOOR_ICON_SIZES "," _icon_sizes)
add_custom_command(OUTPUT ${_icons}
  COMMAND amberdoor_render_pictures --hicolor ${AMBERDOOR_APP_ID} --sizes ${_icon_sizes}
          ${_icon_dir} ${_icon_picture}
  DEPENDS amberdoor_render_pictures ${_icon_picture}
  COMMENT "Drawing the icons"
  VERBATIM)

# The manual page and the Debian changelog, compressed as Debian wants them:
# at the strongest level, without a time stamp or file name inside.
find_program(GZIP gzip REQUIRED)
configure_file(${_packaging_dir}/amberdoor.6.in ${_generated_dir}/man/${AMBERDOOR_NAME}.6 @ONLY)
set(_manual_page ${_generated_dir}/man/${AMBERDOOR_NAME}.6.gz)
add_custom_command(OUTPUT ${_manual_page}
  COMMAND ${GZIP} -9nkf ${_generated_dir}/man/${AMBERDOOR_NAME}.6
  DEPENDS ${_generated_dir}/man/${AMBERDOOR_NAME}.6
  VERBATIM)
set(_changelog ${_generated_dir}/doc/changelog.gz)
add_custom_command(OUTPUT ${_changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${_packaging_dir}/debian/changelog ${_generated_dir}/doc/changelog
  COMMAND ${GZIP} -9nf ${_generated_dir}/doc/changelog
  DEPENDS ${_packaging_dir}/debian/changelog
  VERBATIM)
add_custom_target(amberdoor_install_data ALL DEPENDS ${_icons} ${_manual_page} ${_changelog})
install(FILES ${_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_packaging_dir}/debian/copyright ${_changelog} DESTINATION ${AMBERDOOR_DOC_DIR})

# The Debian package. dpkg-shlibdeps finds the libraries the binary links;
# the lists name what the program loads behind the linker's back.
function(amberdoor_read_package_list file out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^[ \t]*[^# \t]")
  list(TRANSFORM lines STRIP)
  set(${out} ${lines} PARENT_SCOPE)
endfunction()
amberdoor_read_package_list(${_packaging_dir}/runtime-depends.txt AMBERDOOR_RUNTIME_DEPENDS)
amberdoor_read_package_list(${_packaging_dir}/runtime-recommends.txt AMBERDOOR_RUNTIME_RECOMMENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${AMBERDOOR_NAME})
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
list(JOIN AMBERDOOR_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN AMBERDOOR_RUNTIME_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

# cpack dates the archive and every file in it by SOURCE_DATE_EPOCH, so two
# packages of one source are the same byte for byte: the source's own date
# when the builder gives none (packaging/SourceDate.cmake).
if(DEFINED AMBERDOOR_SOURCE_DATE_EPOCH)
  set(CPACK_PROJECT_CONFIG_FILE ${_generated_dir}/CPackSourceDate.cmake)
  file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @AMBERDOOR_SOURCE_DATE_EPOCH@)
endif()
]])
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

include(CPack)
