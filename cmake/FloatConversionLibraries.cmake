# The number text's conversions (platform/core/FloatConversion.cpp) use two
# header-only libraries on every build: fast_float and {fmt}, as Debian
# packages them (libfast-float-dev, libfmt-dev). A cross build searches only
# its own root, and the host's /usr/include must not be on its include path,
# so the two libraries' folders are copied into the build and put on the path
# alone, as system headers: their warnings are not ours to hold to -Werror.
find_path(ORVELIN_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(ORVELIN_FMT_INCLUDE_DIR fmt/format-inl.h
          PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(orvelin_conversion_headers ${PROJECT_BINARY_DIR}/conversion-headers)
file(COPY ${ORVELIN_FAST_FLOAT_INCLUDE_DIR}/fast_float DESTINATION ${orvelin_conversion_headers})
file(COPY ${ORVELIN_FMT_INCLUDE_DIR}/fmt DESTINATION ${orvelin_conversion_headers})
include_directories(SYSTEM ${orvelin_conversion_headers})
