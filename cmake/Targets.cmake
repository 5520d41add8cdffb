set(standard_headers <algorithm> <array> <cmath> <cstdint> <deque> <functional> <list> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <vector>)

# Defines a target that only holds precompiled headers for others to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # ccache hashes this line in place of a hundred megabytes of precompiled header.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${ARGN} ${CMAKE_CXX_COMPILER_VERSION} ${GTest_VERSION}\n")
endfunction()

add_precompiled_headers(standard_pch ${standard_headers})
if(NOT GAME_BATTLE_TOOLS_ONLY)
    add_precompiled_headers(test_pch ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
    target_link_libraries(test_pch PUBLIC GTest::gmock)
endif()

# Gives one of our targets its sources and the project's settings.
#   FOLDERS  every .cpp below these      FILES  file patterns
#   LINKS    libraries                   PCH    the precompiled header (standard_pch unless given)
function(configure_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH" "FOLDERS;FILES;LINKS")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    foreach(pattern IN LISTS arg_FILES)
        file(GLOB sources CONFIGURE_DEPENDS ${pattern})
        target_sources(${name} PRIVATE ${sources})
    endforeach()
    target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/empty.cpp)
    if(NOT arg_PCH)
        set(arg_PCH standard_pch)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${arg_PCH})
    target_link_libraries(${name} PRIVATE ${arg_PCH})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    # The fuzz build is clang's, whose own warnings the other builds do not police: there they stay warnings.
    target_compile_options(${name} PRIVATE -Wall -Wextra $<$<NOT:$<BOOL:${GAME_FUZZ}>>:-Werror>)
    # g++ 12's optimiser reads a sum of strings such as std::string("ab") + text + "cd", which tests write everywhere,
    # as a copy out of bounds or past its end. The tests alone are spared those two warnings: the address checker's run
    # holds their bounds, and the game keeps them.
    if(arg_PCH STREQUAL "test_pch" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# The names of the folders directly below the current one.
function(list_folders result)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${result} ${entries} PARENT_SCOPE)
endfunction()

# Links the tests or benchmarks of an area with what they exercise. A low layer is linked alone and whole, so a
# call from it into a higher layer fails to link. Every other area runs against libgame.so.
function(link_area target area)
    if(area STREQUAL "engine")
        target_link_libraries(${target} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,engine> scene_support)
    elseif(area MATCHES "^(base|net|config|battle)$")
        target_link_libraries(${target} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,game_${area}>)
    else()
        target_link_libraries(${target} PRIVATE game sandbox_server scene_support game_support)
    endif()
    target_link_libraries(${target} PRIVATE test_support)
    add_dependencies(${target} content)
endfunction()
