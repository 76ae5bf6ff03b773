# The language settings of every Orvelin project: the main build and the
# ones configured on their own (tools/host/, tests/model/cross/). C++20
# without compiler extensions, and an optimised build unless another is asked
# for.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()
