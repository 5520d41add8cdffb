#pragma once

#include <string_view>

namespace sandbox {

class Server;

/// Adds a feature to every server. Each file in features/ ends in one:
///     const Feature kItems("items", install);
class Feature {
public:
    using Install = void (*)(Server&);

    Feature(std::string_view name, Install install);

    /// In the order of their names, so that nothing depends on the link order.
    static void installAll(Server& server);
};

} // namespace sandbox
