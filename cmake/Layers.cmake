# What every target starts from: GLM, fmt and one precompiled header of those and the standard library.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
set(MAROVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(marovane_base STATIC ${PROJECT_BINARY_DIR}/Empty.cpp)
target_compile_definitions(marovane_base PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(marovane_base PUBLIC glm fmt)
target_precompile_headers(marovane_base PRIVATE ${MAROVANE_COMMON_HEADERS})

# Declares the static library of src/<name> (or of FOLDER). Its headers are reached through an include root that holds
# nothing but a link to its folder, so an include of a layer that it does not USE fails to compile.
function(marovane_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;WRAPS" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${PROJECT_SOURCE_DIR}/src/${name})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${ARG_FOLDER} ${root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    target_precompile_headers(${name} REUSE_FROM marovane_base)
endfunction()

# Declares a program: one main file on top of a layer.
function(marovane_program name main layer)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
    target_precompile_headers(${name} REUSE_FROM marovane_base)
    add_dependencies(${name} baked_assets)
endfunction()
