# Finds libsquish, the DXT block (de)compression library (Debian: libsquish-dev).
# Defines the imported target Squish::Squish. For another toolchain, point
# CMAKE_PREFIX_PATH (or Squish_ROOT) at a folder with include/squish.h and
# lib/libsquish.*.
find_path(Squish_INCLUDE_DIR squish.h)
find_library(Squish_LIBRARY squish)
# Debian's static libsquish runs its loops through GCC's OpenMP library.
if(Squish_LIBRARY MATCHES "\\.a$" AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_library(Squish_OpenMP_LIBRARY NAMES libgomp.so.1)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Squish REQUIRED_VARS Squish_LIBRARY Squish_INCLUDE_DIR)

if(Squish_FOUND AND NOT TARGET Squish::Squish)
  add_library(Squish::Squish UNKNOWN IMPORTED)
  set_target_properties(Squish::Squish PROPERTIES
    IMPORTED_LOCATION "${Squish_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${Squish_INCLUDE_DIR}")
  if(Squish_OpenMP_LIBRARY)
    set_target_properties(Squish::Squish PROPERTIES INTERFACE_LINK_LIBRARIES "${Squish_OpenMP_LIBRARY}")
  endif()
endif()
mark_as_advanced(Squish_INCLUDE_DIR Squish_LIBRARY Squish_OpenMP_LIBRARY)
