# The hardening flags the distribution builds its packages with, as
# dpkg-buildflags gives them (hardening=+all): stack protector, format
# checks, _FORTIFY_SOURCE, full RELRO and immediate binding. The build type
# keeps choosing the optimisation and debugging flags, and debugging
# information keeps the real source paths.
#
# Included from the top CMakeLists.txt before any target is made. Off with
# -DAMBERDOOR_HARDENING=OFF; a sanitizer build takes the link flags only,
# since _FORTIFY_SOURCE hides the string functions from AddressSanitizer.
option(AMBERDOOR_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
if(NOT AMBERDOOR_HARDENING)
  return()
endif()

# A distribution's own package build passes these flags itself.
if(CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without the distribution's hardening flags")
  return()
endif()

function(amberdoor_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
            "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
            ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

amberdoor_buildflags(LDFLAGS hardening_link_flags)
add_link_options(${hardening_link_flags})
if(AMBERDOOR_SANITIZE)
  return()
endif()

amberdoor_buildflags(CXXFLAGS hardening_compile_flags)
amberdoor_buildflags(CPPFLAGS hardening_preprocessor_flags)
add_compile_options(${hardening_compile_flags})
# _FORTIFY_SOURCE needs an optimised build and warns in every file otherwise.
foreach(flag IN LISTS hardening_preprocessor_flags)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
endforeach()
