# Sets `result` to the sources in the given folders and below them, except the programs' entry points.
function(lanternfall_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Only library headers are precompiled, so that editing one of ours rebuilds no more than its users.
set(LANTERNFALL_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <vector> <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp>)

function(lanternfall_library name)
    lanternfall_sources(sources ${ARGN})
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/src/engine/scene/Math.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${LANTERNFALL_COMMON_HEADERS})
endfunction()
