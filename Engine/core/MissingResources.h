#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The ledger of layouts, controls, pictures and texts that were asked for and are missing or malformed.
/// The game carries on without them; a test fails.
class MissingResources {
public:
    /// Records and logs an entry, once however often it is met: report("picture", "icon/wood.png").
    static void report(std::string_view kind, std::string_view name);

    /// The entries so far, each as "kind: name". Empties the ledger.
    static std::vector<std::string> take();

    /// Declares the look-ups of this thread optional for as long as it lives: nothing is recorded.
    class Optional {
    public:
        Optional();
        ~Optional();
        Optional(const Optional&) = delete;
        Optional& operator=(const Optional&) = delete;
    };
};

} // namespace engine
