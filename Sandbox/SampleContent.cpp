/*
 * Gives the engine's file system two asset roots, the stored content before the generated, and one
 * search path, "resource/".
 */
#include "Sandbox/SampleContent.h"

#include "Engine/io/FileSystem.h"

namespace sandbox {

void mountSampleContent()
{
    auto& files = engine::FileSystem::instance();
    files.setAssetRoots({STORED_CONTENT_DIR, GENERATED_CONTENT_DIR});
    files.setSearchPaths({"resource/"});
}

} // namespace sandbox
