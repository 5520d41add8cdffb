find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)

file(REAL_PATH ${Java_JAVA_EXECUTABLE} java_program)
cmake_path(GET java_program PARENT_PATH java_bin)
find_library(JAVA_SIGNAL_LIBRARY jsig PATHS ${java_bin}/../lib NO_DEFAULT_PATH REQUIRED)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all -Werror)

# A sanitized library needs its sanitizer's runtime loaded first of all, which a JVM never does by itself: the
# launcher preloads it before libjsig. The JVM uses SIGSEGV and keeps memory to the end, which the runtime must allow.
set(sanitizer_preload "")
set(sanitizer_environment "")
if(GAME_SANITIZERS MATCHES "address|thread")
    if(GAME_SANITIZERS MATCHES "address")
        set(runtime libasan.so)
        set(options ASAN_OPTIONS)
    else()
        set(runtime libtsan.so)
        set(options TSAN_OPTIONS)
    endif()
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(sanitizer_preload "${runtime_path}:")
    set(sanitizer_environment
        "export ${options}=\"handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:\${${options}:-}\"")
endif()

# Compiles the current folder's java/ into a jar and writes bin/<name>, which runs it on the sample content.
#   MAIN  the main class      USES  another such program, whose classes it needs      OPTIONS  for the JVM
function(add_java_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN;USES;OPTIONS" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} java/*.java)
    add_jar(${name} SOURCES ${sources} INCLUDE_JARS ${arg_USES} OUTPUT_DIR ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})

    set(class_path ${name} ${arg_USES})
    list(TRANSFORM class_path REPLACE ".+" "${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/\\0.jar")
    list(JOIN class_path ":" class_path)
    configure_file(${PROJECT_SOURCE_DIR}/Sandbox/host/launch.sh.in ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name} @ONLY
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
