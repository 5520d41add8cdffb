find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Defines deps::<name> from pkg-config modules. Their compiler flags are left out: every target must compile
# with the same ones to share the precompiled header.
function(import_package name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(deps::${name} INTERFACE IMPORTED)
    target_include_directories(deps::${name} INTERFACE ${${name}_INCLUDE_DIRS})
    target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

import_package(zip libzip)
import_package(zlib zlib)
import_package(json jsoncpp)
import_package(tinyxml tinyxml)
import_package(tinyxml2 tinyxml2)
if(GAME_BATTLE_TOOLS_ONLY)
    return()
endif()

find_package(JNI REQUIRED COMPONENTS JVM)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

import_package(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer glesv2)
import_package(tinygltf tinygltf)
import_package(curl libcurl)
import_package(sqlite sqlite3)
import_package(httplib cpp-httplib)
# The sandbox server's digests and random bytes, and its names' character properties and look-alikes.
import_package(crypto libcrypto)
import_package(icu icu-uc icu-i18n)

# The layout of cpp-httplib's classes depends on the options its library was built with.
list(FILTER httplib_CFLAGS_OTHER INCLUDE REGEX "^-DCPPHTTPLIB")
target_compile_options(deps::httplib INTERFACE ${httplib_CFLAGS_OTHER})

# The web view's page layout. Its package has no pkg-config file, only a CMake one.
find_package(litehtml REQUIRED)
add_library(deps::litehtml INTERFACE IMPORTED)
target_link_libraries(deps::litehtml INTERFACE litehtml)

add_library(deps::jni INTERFACE IMPORTED)
target_include_directories(deps::jni INTERFACE ${JNI_INCLUDE_DIRS})

# What Debian does not package is unpacked by scripts/setup.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/setup --print-dir
    OUTPUT_VARIABLE GAME_PACKAGES_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
set(BREAKPAD_DIR ${GAME_PACKAGES_DIR}/minidump/deps/breakpad/src)
set(MINIDUMP_STACKWALK ${GAME_PACKAGES_DIR}/minidump/bin/linux-x64/minidump_stackwalk)
set(ICON_SET_DIR ${GAME_PACKAGES_DIR}/icons)
if(NOT EXISTS ${BREAKPAD_DIR} OR NOT EXISTS ${ICON_SET_DIR})
    message(FATAL_ERROR "Breakpad or the icon set is missing: run scripts/setup")
endif()

set(breakpad_sources
    client/linux/crash_generation/crash_generation_client.cc
    client/linux/dump_writer_common/thread_info.cc
    client/linux/dump_writer_common/ucontext_reader.cc
    client/linux/handler/exception_handler.cc
    client/linux/handler/minidump_descriptor.cc
    client/linux/log/log.cc
    client/linux/microdump_writer/microdump_writer.cc
    client/linux/minidump_writer/linux_dumper.cc
    client/linux/minidump_writer/linux_ptrace_dumper.cc
    client/linux/minidump_writer/minidump_writer.cc
    client/linux/minidump_writer/pe_file.cc
    client/minidump_file_writer.cc
    common/convert_UTF.cc
    common/string_conversion.cc
    common/linux/elfutils.cc
    common/linux/file_id.cc
    common/linux/guid_creator.cc
    common/linux/linux_libc_support.cc
    common/linux/memory_mapped_file.cc
    common/linux/safe_readlink.cc)
list(TRANSFORM breakpad_sources PREPEND ${BREAKPAD_DIR}/)
add_library(breakpad STATIC ${breakpad_sources})
target_include_directories(breakpad SYSTEM PUBLIC ${BREAKPAD_DIR} ${GAME_PACKAGES_DIR}/minidump/deps)
target_compile_definitions(breakpad PUBLIC HAVE_GETCONTEXT)
target_compile_options(breakpad PRIVATE -w -fno-sanitize=all)
set_target_properties(breakpad PROPERTIES CXX_STANDARD 17 CXX_EXTENSIONS ON)
