set(STOCKADE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <boost/describe.hpp> <boost/mp11/algorithm.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# One precompiled header serves every layer above the engine, whose flags differ.
# The target that owns it must have a source, hence the empty one.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${STOCKADE_COMMON_HEADERS})

# Every source file below a folder, but for its main.cpp.
function(stockade_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of one folder. Further arguments are the libraries it stands on.
function(stockade_library name folder)
    stockade_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC common ${ARGN})
    if(name STREQUAL "engine")
        target_compile_options(engine PRIVATE $<$<CONFIG:Dev>:-O1>)
        target_precompile_headers(${name} PRIVATE ${STOCKADE_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# A command-line program. Further arguments are the libraries it stands on.
function(stockade_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} CLI11::CLI11)
endfunction()
