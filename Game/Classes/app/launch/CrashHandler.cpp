#include "app/launch/CrashHandler.h"

#include "Engine/io/FileSystem.h"
#include "Engine/platform/Host.h"
#include "base/OperatorSettings.h"

#include <client/linux/handler/exception_handler.h>

#include <atomic>

namespace {

constexpr int kNoDumpServer = -1;

/// Built in advance: the heap cannot be trusted after a crash.
const engine::HostMethod kSendLog{"com/Tool", "autoSendLog", "()V"};

bool onDumpWritten(const google_breakpad::MinidumpDescriptor&, void*, bool succeeded)
{
    // A JVM answers the crash by aborting, which brings the dying process here a second time.
    static std::atomic_flag reported;
    if (!reported.test_and_set())
        engine::callHost(kSendLog);
    return succeeded;
}

std::string createDumpDirectory()
{
    std::string directory = OperatorSettings::singleton().externalStorageDir() + "mnt/sdcard/external-sd";
    engine::FileSystem::createDirectories(directory);
    return directory;
}

} // namespace

void installCrashHandler()
{
    static const google_breakpad::MinidumpDescriptor descriptor(createDumpDirectory());
    static google_breakpad::ExceptionHandler handler(descriptor, nullptr, onDumpWritten, nullptr, true, kNoDumpServer);
}
