# Builds for a phone's processor with Debian's cross compilers and multiarch libraries:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/Cross.cmake -DGAME_CROSS_ARCH=armhf|arm64 [-DGAME_CROSS_COMPILER=clang++] ...
# Only the battle tools build this way (GAME_BATTLE_TOOLS_ONLY); they run under qemu-user.
set(GAME_CROSS_ARCH armhf CACHE STRING "armhf (32-bit ARM) or arm64")
set(GAME_CROSS_COMPILER g++ CACHE STRING "g++ or clang++")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GAME_CROSS_ARCH GAME_CROSS_COMPILER)

if(GAME_CROSS_ARCH STREQUAL "armhf")
    set(triple arm-linux-gnueabihf)
    set(CMAKE_SYSTEM_PROCESSOR arm)
    set(emulator qemu-arm)
elseif(GAME_CROSS_ARCH STREQUAL "arm64")
    set(triple aarch64-linux-gnu)
    set(CMAKE_SYSTEM_PROCESSOR aarch64)
    set(emulator qemu-aarch64)
else()
    message(FATAL_ERROR "GAME_CROSS_ARCH is armhf or arm64, not '${GAME_CROSS_ARCH}'")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

if(GAME_CROSS_COMPILER STREQUAL "clang++")
    set(CMAKE_CXX_COMPILER clang++)
    set(CMAKE_CXX_COMPILER_TARGET ${triple})
else()
    set(CMAKE_CXX_COMPILER ${triple}-g++)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})

# Headers and libraries of the target come from its multiarch folders, programs from this machine.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triple}/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
