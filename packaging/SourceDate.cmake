# The one date that builds and packages of this source carry, so that two
# builds of one source give the same files, byte for byte: SOURCE_DATE_EPOCH
# when the builder gives one (as Debian's package builds do), otherwise the
# date of the newest entry in packaging/debian/changelog, in seconds since
# 1970 (UTC).
#
# Build steps that write a date into what they make read it from the
# environment: Qt's resource compiler would otherwise keep each picture's
# file time, and the pictures drawn ahead are new with every build. cpack
# takes it too (packaging/Packaging.cmake).
#
# Included from the top CMakeLists.txt before any target is made.
set(_changelog ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_changelog})

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(AMBERDOOR_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
  if(NOT DPKG_PARSECHANGELOG)
    message(WARNING "dpkg-parsechangelog (dpkg-dev) not found: builds and packages carry the "
                    "times they were made at")
    return()
  endif()
  execute_process(
    COMMAND ${DPKG_PARSECHANGELOG} --file ${_changelog} --show-field Timestamp
    OUTPUT_VARIABLE AMBERDOOR_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT AMBERDOOR_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: '${AMBERDOOR_SOURCE_DATE_EPOCH}'")
endif()

# Every custom build step (the resource compiler, drawing the pictures and
# icons, compressing the manual page) runs with it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${AMBERDOOR_SOURCE_DATE_EPOCH}")
