#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"

#include <map>
#include <string>

namespace sandbox {
namespace {

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr const char* kSnapshotPrefix = "hero_info_";
constexpr const char* kUploadedEnding = ".gz";
constexpr size_t kLargestSnapshot = 64 * 1024;

/// The hero snapshots that players have posted, by the name they are fetched by. The web service's threads reach
/// this only while the game server is not being polled.
struct Snapshots {
    std::map<std::string, std::string> byName;

    void fields(auto& io) { io(kept(byName)); }
};

/// A name is letters, digits and underscores, so that it can never reach outside the store.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name.size() < 128 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                  "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
}

/// The client posts plain JSON under a name that ends in ".gz", and fetches it by the name without it.
HttpReply store(Server& server, const HttpRequest& request)
{
    const auto fileName = request.fileNames.find("video");
    if (fileName == request.fileNames.end() || !fileName->second.ends_with(kUploadedEnding))
        return {"", kBadRequest};
    const std::string name = fileName->second.substr(0, fileName->second.size() - std::string(kUploadedEnding).size());
    const std::string contents = request.field("video");
    if (!name.starts_with(kSnapshotPrefix) || !isPlainName(name) || contents.size() > kLargestSnapshot)
        return {"", kBadRequest};
    server.state<Snapshots>().byName[name] = contents;
    return {"{}"};
}

HttpReply serve(Server& server, const HttpRequest& request)
{
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    const auto& stored = server.state<Snapshots>().byName;
    const auto found = stored.find(name);
    if (found == stored.end())
        return {R"({"error":{"errmsg":"no such file"}})", kNotFound};
    return {found->second};
}

void install(Server& server)
{
    server.http().route("/push.php", [&server](const HttpRequest& request) { return store(server, request); });
    server.http().route(std::string("/battle/") + kSnapshotPrefix,
                        [&server](const HttpRequest& request) { return serve(server, request); });
}

const Feature kHeroSnapshots("hero-snapshots", install);

} // namespace
} // namespace sandbox
