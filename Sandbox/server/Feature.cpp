/*
 * Collects features as their Feature objects are constructed and later runs each one's install
 * function on a server. The registry is sorted by name, which gives installAll its order.
 */
#include "Sandbox/server/Feature.h"

#include <map>

namespace sandbox {
namespace {

std::multimap<std::string_view, Feature::Install>& registry()
{
    // A function-local static exists by the first use, even when a Feature in another file is
    // constructed during static initialisation, before this file's own globals would be.
    static std::multimap<std::string_view, Feature::Install> features;
    return features;
}

} // namespace

Feature::Feature(std::string_view name, Install install)
{
    // A multimap keeps both of two features with the same name. Only a view of the name is stored,
    // so its characters must outlive the registry, as a literal's do.
    registry().emplace(name, install);
}

void Feature::installAll(Server& server)
{
    for (const auto& [name, install] : registry())
        install(server);
}

} // namespace sandbox
