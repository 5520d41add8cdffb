// The native methods of the Java class engine.NativeEngine, through which a host opens, runs and closes the engine.

#include "Engine/audio/AudioEngine.h"
#include "Engine/io/FileSystem.h"
#include "Engine/platform/Application.h"
#include "Engine/platform/JavaHost.h"
#include "Engine/scene/Director.h"

#include <clocale>

using namespace engine;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    // The JVM adopts the user's locale, whose decimal comma would break every number in a data file.
    std::setlocale(LC_NUMERIC, "C");
    static JavaHost host(machine);
    Host::install(&host);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_engine_NativeEngine_setDirectories(JNIEnv* env, jclass, jobjectArray assetRoots,
                                                               jstring writableDir)
{
    FileSystem::instance().setAssetRoots(jni::toStrings(env, assetRoots));
    FileSystem::instance().setWritableDir(jni::toString(env, writableDir));
}

JNIEXPORT jboolean JNICALL Java_engine_NativeEngine_launch(JNIEnv*, jclass, jint displayMode, jint width, jint height)
{
    DisplayOptions options;
    options.mode = static_cast<DisplayMode>(displayMode);
    options.frameSize = {width, height};
    AudioEngine::instance().setOutputEnabled(options.mode == DisplayMode::Window);
    return Application::launch(options);
}

JNIEXPORT void JNICALL Java_engine_NativeEngine_runMainLoop(JNIEnv*, jclass)
{
    Director::instance().runMainLoop();
}

JNIEXPORT void JNICALL Java_engine_NativeEngine_quit(JNIEnv*, jclass)
{
    Director::instance().end();
}

JNIEXPORT jboolean JNICALL Java_engine_NativeEngine_saveScreenshot(JNIEnv* env, jclass, jstring path)
{
    return Director::instance().saveScreenshot(jni::toString(env, path));
}

JNIEXPORT void JNICALL Java_engine_NativeEngine_terminate(JNIEnv*, jclass)
{
    Application::terminate();
}

} // extern "C"
