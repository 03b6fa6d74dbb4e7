find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    egl fontconfig freetype2 glesv2 imgui libcrypto libcurl muparser openal sdl2 stb yaml-cpp)

# What every layer may include.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_link_libraries(common INTERFACE Boost::headers fmt::fmt glm::glm)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
if(STOCKADE_SANITIZE)
    target_sources(common INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp>)
endif()

# What only the engine module that wraps it may include.
add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE
    PkgConfig::WRAPPED PkgConfig::BULLET nlohmann_json::nlohmann_json ${CSV_LIBRARY})
