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
#
# ORDER lists the layer's folders, the highest first. Then a folder's sources, and a check that includes each of its
# headers, see only the folders after it in the list, so an include of a higher folder fails to compile too; the
# layer's users see all of them.
function(marovane_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "USES;WRAPS;ORDER" ${ARGN})
    if(NOT ARG_FOLDER)
        set(ARG_FOLDER ${PROJECT_SOURCE_DIR}/src/${name})
    endif()
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${ARG_FOLDER} ${root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_WRAPS})
    target_precompile_headers(${name} REUSE_FROM marovane_base)
    if(NOT ARG_ORDER)
        target_include_directories(${name} PUBLIC ${root})
        return()
    endif()

    target_include_directories(${name} INTERFACE ${root})
    foreach(folder IN LISTS ARG_ORDER)
        if(NOT IS_DIRECTORY ${ARG_FOLDER}/${folder})
            message(FATAL_ERROR "The ordered folder ${name}/${folder} does not exist")
        endif()
    endforeach()
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${ARG_FOLDER} ${ARG_FOLDER}/*)
    foreach(entry IN LISTS entries)
        if(NOT entry IN_LIST ARG_ORDER)
            message(FATAL_ERROR "${name}/${entry} has no place in the order of ${name}'s folders")
        endif()
    endforeach()

    set(index 0)
    foreach(folder IN LISTS ARG_ORDER)
        # A fresh root each time, so that a folder taken out of the order leaves no link behind.
        set(folderRoot ${PROJECT_BINARY_DIR}/include/${name}-folders/${folder})
        file(REMOVE_RECURSE ${folderRoot})
        file(MAKE_DIRECTORY ${folderRoot}/${name})
        list(SUBLIST ARG_ORDER ${index} -1 visible)
        foreach(lower IN LISTS visible)
            file(CREATE_LINK ${ARG_FOLDER}/${lower} ${folderRoot}/${name}/${lower} SYMBOLIC)
        endforeach()

        file(GLOB_RECURSE folderSources CONFIGURE_DEPENDS ${ARG_FOLDER}/${folder}/*.cpp)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${ARG_FOLDER} ${ARG_FOLDER}/${folder}/*.h)
        # A quoted include is first looked for beside the file, past any include root: only rooted paths keep the order.
        foreach(file IN LISTS folderSources headers)
            get_filename_component(file ${file} ABSOLUTE BASE_DIR ${ARG_FOLDER})
            file(STRINGS ${file} relative REGEX "^[ \t]*#[ \t]*include[ \t]*\"\\.")
            if(relative)
                message(FATAL_ERROR "${file} includes by a relative path, which the folder order cannot check: ${relative}")
            endif()
        endforeach()
        list(TRANSFORM headers PREPEND "#include \"${name}/")
        list(TRANSFORM headers APPEND "\"\n")
        string(JOIN "" check ${headers})
        set(checkSource ${PROJECT_BINARY_DIR}/folders/${name}-${folder}-headers.cpp)
        file(CONFIGURE OUTPUT ${checkSource} CONTENT "${check}")
        target_sources(${name} PRIVATE ${checkSource})
        set_source_files_properties(${folderSources} ${checkSource} TARGET_DIRECTORY ${name} PROPERTIES
                                    INCLUDE_DIRECTORIES ${folderRoot})
        math(EXPR index "${index} + 1")
    endforeach()
endfunction()

# Declares a program: one main file on top of a layer.
function(marovane_program name main layer)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
    target_precompile_headers(${name} REUSE_FROM marovane_base)
    add_dependencies(${name} baked_assets)
endfunction()
