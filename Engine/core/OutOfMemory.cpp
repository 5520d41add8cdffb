#include "Engine/core/OutOfMemory.h"

#include "Engine/core/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <system_error>
#include <typeinfo>

namespace engine {
namespace {

const char* programName = "the program";
/// Made at the start: once memory has run out, the demangler may get none.
char* demangled = nullptr;
size_t demangledSize = 0;
constexpr size_t kDemangledBytes = 4096;

/// The runtime's own objects and this file's: not the place that asked for memory.
bool isRuntime(const char* object)
{
    return object == nullptr || std::strstr(object, "libstdc++") != nullptr ||
           std::strstr(object, "libc.so") != nullptr || std::strstr(object, "libgcc_s") != nullptr ||
           std::strstr(object, "libasan") != nullptr || std::strstr(object, "libubsan") != nullptr;
}

/// The innermost function of the program's own that the exception came from, as "name" or "object+offset". Called
/// by the terminate handler: below it lie the runtime's frames of terminate and of the throw, then the thrower's.
void whereItAsked(char* out, size_t size)
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    bool pastTheHandler = false;
    for (int i = 0; i < count; ++i) {
        Dl_info info = {};
        const bool known = dladdr(frames[i], &info) != 0;
        if (!pastTheHandler) {
            pastTheHandler = known && isRuntime(info.dli_fname);
            continue;
        }
        if (!known || isRuntime(info.dli_fname))
            continue;
        const char* name = info.dli_sname;
        int status = -1;
        if (name != nullptr && demangled != nullptr) {
            size_t length = demangledSize;
            char* const result = abi::__cxa_demangle(name, demangled, &length, &status);
            if (status == 0 && result != nullptr) {
                demangled = result;
                demangledSize = std::max(demangledSize, length);
                name = result;
            }
        }
        const char* const slash = info.dli_fname != nullptr ? std::strrchr(info.dli_fname, '/') : nullptr;
        const char* const object = slash != nullptr ? slash + 1 : (info.dli_fname != nullptr ? info.dli_fname : "");
        if (name != nullptr)
            std::snprintf(out, size, "%s (%s)", name, object);
        else
            std::snprintf(out, size, "%s+0x%zx", object,
                          static_cast<size_t>(static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase)));
        return;
    }
    std::snprintf(out, size, "an unknown place");
}

/// Says the line through the log, and straight to the standard error where the log itself cannot be had.
void say(const char* line)
{
    try {
        log("%s", line);
    } catch (...) {
        const size_t length = std::strlen(line);
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, length);
        [[maybe_unused]] const ssize_t ended = ::write(STDERR_FILENO, "\n", 1);
    }
}

[[noreturn]] void sayWhyItEnds()
{
    char thread[32] = "";
    if (pthread_getname_np(pthread_self(), thread, sizeof thread) != 0 || thread[0] == '\0')
        std::snprintf(thread, sizeof thread, "unnamed");
    char where[512];
    char line[1024];
    const std::exception_ptr error = std::current_exception();
    try {
        if (error)
            std::rethrow_exception(error);
        std::snprintf(line, sizeof line, "%s ends: terminate was called with no exception, in the thread %s",
                      programName, thread);
    } catch (const std::bad_alloc&) {
        whereItAsked(where, sizeof where);
        std::snprintf(line, sizeof line, "%s ran out of memory: an allocation was refused in the thread %s, in %s",
                      programName, thread, where);
    } catch (const std::system_error& failure) {
        whereItAsked(where, sizeof where);
        const int code = failure.code().value();
        if (failure.code().category() == std::generic_category() && (code == EAGAIN || code == ENOMEM)) {
            std::snprintf(line, sizeof line,
                          "%s ran out of memory: %s (%s), in the thread %s, in %s; a thread's stack may be what "
                          "could not be had",
                          programName, failure.what(), std::strerror(code), thread, where);
        } else {
            std::snprintf(line, sizeof line, "%s ends: nothing caught %s, in the thread %s, in %s", programName,
                          failure.what(), thread, where);
        }
    } catch (const std::exception& failure) {
        whereItAsked(where, sizeof where);
        std::snprintf(line, sizeof line, "%s ends: nothing caught %s (%s), in the thread %s, in %s", programName,
                      failure.what(), typeid(failure).name(), thread, where);
    } catch (...) {
        std::snprintf(line, sizeof line,
                      "%s ends: nothing caught an exception that is no std::exception, in the "
                      "thread %s",
                      programName, thread);
    }
    say(line);
    std::abort();
}

} // namespace

void reportRunningOutOfMemory(const char* program)
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    programName = program;
    demangledSize = kDemangledBytes;
    demangled = static_cast<char*>(std::malloc(demangledSize));
    // The first backtrace loads what it needs; after memory has run out it might get none.
    void* frames[1];
    backtrace(frames, 1);
    std::set_terminate(sayWhyItEnds);
}

} // namespace engine
