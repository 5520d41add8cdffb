#include "Engine/core/OutOfMemory.h"
#include "app/launch/AppDelegate.h"
#include "app/launch/CrashHandler.h"

#include <jni.h>

/// The host calls this once it has loaded the library and named its directories, before it launches the engine.
extern "C" JNIEXPORT void JNICALL Java_com_GameActivity_nativeStart(JNIEnv*, jobject)
{
    installCrashHandler();
    engine::reportRunningOutOfMemory("the game");
    engine::Application::install(std::make_unique<AppDelegate>());
}
