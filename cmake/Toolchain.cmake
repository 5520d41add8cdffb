set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Battles must give the same result on every machine, so the compiler may not fuse floating-point steps.
add_compile_options(-fPIC -fno-semantic-interposition -ffp-contract=off)
# 32-bit ARM g++ notes each passed or returned structure whose layout an old compiler version laid out otherwise.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR STREQUAL "arm")
    add_compile_options(-Wno-psabi)
endif()

set(GAME_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
# The fuzz preset sets this, and builds with clang, whose sanitizer and fuzzer runtimes live in the executable.
option(GAME_FUZZ "Build the fuzz targets" OFF)
if(GAME_SANITIZERS)
    add_compile_options(-fsanitize=${GAME_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GAME_SANITIZERS})
endif()

# Debian's cross compilers cannot find mold, so it is used only where the compiler can link with it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold GAME_LINKS_WITH_MOLD)
if(GAME_LINKS_WITH_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sources are named from the checkout's root in messages and line tables, so that an object another checkout put in the
# compiler cache names this checkout's files.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# Paths are hashed relative to the checkout, so that checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()
