# Where the build lays out the packaged data. Programs find it relative to themselves.
set(PELLOW_SHARE_DIR ${CMAKE_BINARY_DIR}/share/pellow)

# Everything that fills PELLOW_SHARE_DIR hangs off this target.
add_custom_target(package_data ALL)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)

# Gives a target every source file below a folder, so that adding a file needs no edit here.
function(pellow_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
endfunction()

# pellow_library(<name> <folder> [USES <library>...] [PRIVATE <library>...])
function(pellow_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE")
    add_library(${name} STATIC)
    pellow_sources(${name} ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# pellow_program(<name> <main file> <library>...)
function(pellow_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# pellow_hot_first(<program>)
# Lays out the functions that run from the start to a screen at rest, and on its frames, one after the other at the head
# of the program's code, in the order of cmake/FunctionOrder.txt (scripts/order-functions writes it). The system maps a
# program's code in blocks around each page that runs, so those functions, spread over all of it, kept nearly all of it
# in memory. Functions that the file does not name follow it as before.
function(pellow_hot_first name)
    set(order ${PROJECT_SOURCE_DIR}/cmake/FunctionOrder.txt)
    if(LLD)
        target_link_options(${name} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${order}
                            LINKER:--no-warn-symbol-ordering LINKER:--gc-sections)
        set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${order})
    endif()
endfunction()
