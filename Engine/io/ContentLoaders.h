#pragma once

#include "Engine/core/Registry.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Every loader of a file that the program reads, registered beside its own code: what must hold of every loader (that
/// it says in one line what it could not read, that it reads in time in line with the file's length) is checked of
/// each registered one, so that a new loader is checked as soon as it registers, without a list to add it to.
class ContentLoaders {
public:
    struct Loader {
        /// Names it in a check's report, such as "the operator's settings".
        std::string name;
        /// The file that it reads: a path under an asset root ("resource/local/settings.xml"), or the full path of
        /// one of the game's own files in the writable folder.
        std::function<std::string()> file;
        /// Reads the file now, as the game does when it starts or when it first needs the file.
        std::function<void()> load;
        /// The most bytes that it reads of the file, 0 when it sets no bound of its own.
        size_t largestBytes = 0;
    };

    /// Registers a loader while it lives, as a static object in the loader's source file does for the whole run.
    using Registration = Registry<Loader>::Registration;

    /// In the order that they registered.
    static std::vector<Loader> all() { return Registry<Loader>::all(); }
};

} // namespace engine
