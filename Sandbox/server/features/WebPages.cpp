#include "Engine/io/FileSystem.h"
#include "Sandbox/server/Feature.h"
#include "Sandbox/server/Server.h"

#include <map>
#include <memory>
#include <string_view>

namespace sandbox {
namespace {

constexpr int kNotFound = 404;

/// The pages that the game's address table names, and the payment status page.
constexpr const char* kPages[] = {"announcements",   "bulletin", "community",   "events",  "feedback",
                                  "forum",           "help",     "maintenance", "missing", "payment-status",
                                  "payment-support", "privacy",  "support",     "terms",   "update"};
constexpr const char* kLanguages[] = {"en", "fr"};
/// The game's own pictures that the pages show, by their path under the content's resource folder.
constexpr const char* kPictures[] = {"city/notice_board.svg",     "city/event_centre.svg",
                                     "city/market.svg",           "icon/main/gift.svg",
                                     "icon/resource/gold.svg",    "icon/resource/trophy.svg",
                                     "icon/operate/handbook.svg", "icon/league/feature_members.svg"};

/// What the pages are made of, read once: the service answers on threads of its own.
struct Site {
    std::map<std::string, std::string> pages;
    std::map<std::string, std::string> pictures;
};

std::string read(const std::string& path)
{
    return engine::FileSystem::instance().read(path).value_or("");
}

/// The words of a piece of HTML, without its tags.
std::string wordsOf(std::string_view html)
{
    std::string words;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            words += c;
    }
    return words;
}

/// A page's file holds its body; the words of its first heading are also its title.
std::string wholePage(const std::string& language, const std::string& body, const std::string& style)
{
    const size_t start = body.find("<h1>");
    const size_t end = body.find("</h1>");
    const std::string title = start != std::string::npos && end != std::string::npos && end > start
                                  ? wordsOf(std::string_view(body).substr(start + 4, end - start - 4))
                                  : "";
    return "<!DOCTYPE html>\n<html lang=\"" + language + "\"><head><meta charset=\"utf-8\"><title>" + title +
           "</title><style>" + style + "</style></head>\n<body>\n" + body + "</body></html>\n";
}

Site readSite()
{
    Site site;
    const std::string style = read("web/style.css");
    for (const char* language : kLanguages) {
        for (const char* name : kPages) {
            const std::string key = std::string(language) + "/" + name;
            if (const std::string body = read("web/" + key + ".html"); !body.empty())
                site.pages[key] = wholePage(language, body, style);
        }
    }
    for (const char* picture : kPictures) {
        if (std::string bytes = read(picture); !bytes.empty())
            site.pictures[picture] = std::move(bytes);
    }
    return site;
}

/// A page of the language that the address names, or the page that says there is none.
HttpReply page(const Site& site, const std::string& key)
{
    if (const auto found = site.pages.find(key); found != site.pages.end())
        return {found->second};
    const auto missing = site.pages.find(key.starts_with("fr/") ? "fr/missing" : "en/missing");
    return {missing == site.pages.end() ? "" : missing->second, kNotFound};
}

void install(Server& server)
{
    auto site = std::make_shared<const Site>(readSite());
    // Only the names above are served: a path from outside never reaches the file system.
    server.http().route(
        "/pages/pictures/",
        [site](const HttpRequest& request) {
            const auto found = site->pictures.find(request.path.substr(std::string_view("/pages/pictures/").size()));
            return found == site->pictures.end() ? HttpReply{"", kNotFound} : HttpReply{found->second};
        },
        Reads::OwnData);
    server.http().route(
        "/pages/",
        [site](const HttpRequest& request) {
            return page(*site, request.path.substr(std::string_view("/pages/").size()));
        },
        Reads::OwnData);
    server.http().route(
        "/mycard/get_transaction.php",
        [site](const HttpRequest& request) {
            return page(*site, request.field("lang") == "fr" ? "fr/payment-status" : "en/payment-status");
        },
        Reads::OwnData);
}

const Feature kWebPages("web-pages", install);

} // namespace
} // namespace sandbox
