#include "Sandbox/server/Feature.h"
#include "Sandbox/server/JsonText.h"
#include "Sandbox/server/Server.h"
#include "Sandbox/server/features/Heroes.h"
#include "Sandbox/server/features/Login.h"

#include <json/json.h>

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {
namespace {

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kTooManyRequests = 429;
constexpr std::string_view kSnapshotPrefix = "hero_info_";
constexpr std::string_view kUploadedEnding = ".gz";

/// The snapshots that a player has posted of his heroes, by hero id: one for each hero he has, so that what one
/// player posts is bounded and is his alone.
struct HeroFiles {
    static constexpr KeptName kKeptName{"hero files", 1};
    static constexpr NewcomerStart kNewcomerStart{Begins::AsTheSample, 1};
    std::map<int32_t, std::string> byHero;

    void fields(auto& io) { io(kept(byHero)); }
};

/// A snapshot's name: "hero_info_", the account of the player whose hero it is, "_" and the hero's id.
struct SnapshotName {
    int64_t accountId = 0;
    int32_t heroId = 0;
};

template <class Number>
bool readWhole(std::string_view digits, Number& number)
{
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return !digits.empty() && digits.front() != '-' && error == std::errc() && end == digits.data() + digits.size();
}

std::optional<SnapshotName> parseName(std::string_view name)
{
    if (!name.starts_with(kSnapshotPrefix))
        return std::nullopt;
    name.remove_prefix(kSnapshotPrefix.size());
    const size_t split = name.find('_');
    SnapshotName parsed;
    if (split == std::string_view::npos || !readWhole(name.substr(0, split), parsed.accountId) ||
        !readWhole(name.substr(split + 1), parsed.heroId))
        return std::nullopt;
    return parsed;
}

/// The client posts plain JSON under a name that ends in ".gz", with the access key of the account that the name
/// gives, and fetches it by the name without the ending. Only the account's own player posts his heroes.
HttpReply store(Server& server, const HttpRequest& request)
{
    const auto fileName = request.fileNames.find("video");
    if (fileName == request.fileNames.end() || !fileName->second.ends_with(kUploadedEnding))
        return {"", kBadRequest};
    const std::string_view name =
        std::string_view(fileName->second).substr(0, fileName->second.size() - kUploadedEnding.size());
    const auto parsed = parseName(name);
    if (!parsed)
        return {"", kBadRequest};
    Player* const owner = server.knownPlayer(parsed->accountId);
    if (!owner)
        return {"", kForbidden};
    const KeyCheck key = checkAccessKey(*owner, request.bodyField("signed_key"));
    if (key.verdict == KeyCheck::Busy)
        return {"", kTooManyRequests};
    if (key.verdict == KeyCheck::Wrong)
        return {.body = "", .status = kForbidden, .answerAtMillis = key.answerAtMillis};
    if (!findHero(*owner, parsed->heroId))
        return {"", kBadRequest};
    // What could not be kept is refused now, rather than lost at the next save.
    const std::string contents = request.field("video");
    if (!fitsKeptField(contents))
        return {"", kTooLarge};
    owner->state<HeroFiles>().byHero[parsed->heroId] = contents;
    return {"{}"};
}

HttpReply serve(Server& server, const HttpRequest& request)
{
    Json::Value missing(Json::objectValue);
    missing["error"]["errmsg"] = "no such file";
    const HttpReply none{jsonText(missing), kNotFound};
    const auto parsed = parseName(std::string_view(request.path).substr(request.path.rfind('/') + 1));
    Player* const owner = parsed ? server.knownPlayer(parsed->accountId) : nullptr;
    if (!owner)
        return none;
    const auto& files = owner->state<HeroFiles>().byHero;
    const auto found = files.find(parsed->heroId);
    return found == files.end() ? none : HttpReply{found->second};
}

void install(Server& server)
{
    server.http().route("/push.php", [&server](const HttpRequest& request) { return store(server, request); });
    server.http().route("/battle/" + std::string(kSnapshotPrefix),
                        [&server](const HttpRequest& request) { return serve(server, request); });
}

const Feature kHeroSnapshots("hero-snapshots", install);

} // namespace
} // namespace sandbox
