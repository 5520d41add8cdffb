/*
 * Turns the operators' XML into a ServerList and tells whom maintenance keeps out. The read method
 * walks the sections below the root and gives the items of each to the reader for its kind. Items
 * of an Update section that readUpdateItem does not know go on to publishSetting, which writes
 * them straight into CGlobalControl, CUrlConfig or CProductManager. Reading a list therefore
 * changes shared settings as well as filling the returned value, and names that nobody knows are
 * ignored.
 */
#include "app/logic/ServerList.h"

#include "app/settings/CGlobalControl.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/settings/CUrlConfig.h"
#include "data/shop/CProductManager.h"

#include <tinyxml.h>

namespace {

// Pairs an element's name with the setter it drives. The two names can differ, as with
// EventCenterShowFlag and setActiveFlag, so look a switch up here. A new one needs only a new row.
constexpr std::pair<std::string_view, void (CGlobalControl::*)(bool)> kSwitches[] = {
    {"CashShowFlag", &CGlobalControl::setCashShowFlag},
    {"RateShowFlag", &CGlobalControl::setShowGooglePraise},
    {"GoogleScoreFlag", &CGlobalControl::setTaskGiftFlag},
    {"FbRewardFlag", &CGlobalControl::setFbGiftFlag},
    {"OfferShowFlag", &CGlobalControl::setOfferShowFlag},
    {"VideoOfferShowFlag", &CGlobalControl::setTutorialFlag},
    {"LinkShowFlag", &CGlobalControl::setLinkShowFlag},
    {"LoginShowFlag", &CGlobalControl::setLoginShowFlag},
    {"BulletinPageShowFlag", &CGlobalControl::setBulletinShowFlag},
    {"EventShowFlag", &CGlobalControl::setEventShowFlag},
    {"FbLikeShowFlag", &CGlobalControl::setFbLikeShowFlag},
    {"EventCenterShowFlag", &CGlobalControl::setActiveFlag},
};

/// Empty for a missing element. The host may escape an ampersand twice, or inside a CDATA section.
SSString textOf(const TiXmlElement* element)
{
    // The parser has already decoded the text once, so "&amp;amp;" arrives here as "&amp;" and
    // leaves as "&".
    return SSString(element != nullptr ? element->GetText() : nullptr).replace("&amp;", "&");
}

/// Calls `visit(name, text)` for each child that has a text.
template <class Visit>
void forEachItem(const TiXmlElement* parent, const Visit& visit)
{
    // A null parent gives no items, which covers a Page section without children. Skipping empty
    // texts means that an empty element counts as missing: an empty version leaves the optional
    // unset.
    for (auto* item = parent ? parent->FirstChildElement() : nullptr; item; item = item->NextSiblingElement()) {
        if (const SSString text = textOf(item); !text.empty())
            visit(std::string_view(item->Value()), text);
    }
}

void publishSetting(std::string_view name, const SSString& text)
{
    CGlobalControl* const control = CGlobalControl::singleton();
    // A switch that the document does not name keeps its value, as there is no reset before
    // reading.
    for (const auto& [switchName, setSwitch] : kSwitches) {
        if (name == switchName)
            (control->*setSwitch)(text.toInteger() != 0);
    }

    if (name == "event_tip")
        control->setEventTipFlag(text.toInteger());
    else if (name == "start_time")
        control->setMaintainStartTime(text.AsStdString());
    else if (name == "end_time")
        control->setMaintainEndTime(text.AsStdString());
    else if (name == "url")
        CUrlConfig::singleton()->setUpdateVersonUrl(text.c_str());
    else if (name == "translation")
        CUrlConfig::singleton()->setTranslationUrl(text.c_str());
    else if (name == "giftpackFlag")
        CProductManager::singleton()->setPopGiftPackEnabled(text.toInteger() != 0);
    else if (name == "giftpackId")
        CProductManager::singleton()->setFirstPopGiftPack(text.toInteger());
}

// Repeated elements add up: the update flags can only be turned on, ids join the sets, and each
// "recommend" becomes a list of its own. An update is due only for a version above the client's,
// not for an equal one.
void readUpdateItem(ServerList& list, std::string_view name, const SSString& text, int clientVersion)
{
    // Only a positive number closes the game, whereas the switches in publishSetting take anything
    // but 0 as on.
    if (name == "isMaintain")
        list.wholeGameClosed = text.toInteger() > 0;
    else if (name == "version")
        list.version = text.AsStdString();
    else if (name == "version_prompt")
        list.updateOffered |= Version_StrToInt(text.c_str()) > clientVersion;
    else if (name == "version_compel")
        list.updateForced |= Version_StrToInt(text.c_str()) > clientVersion;
    else if (name == "whitelist")
        text.splitTo([&](const SSString& id) { list.whiteList.insert(id.toInteger64()); }, ',');
    else if (name == "server")
        text.splitTo([&](const SSString& id) { list.closedServers.insert(id.toInteger()); }, ',');
    else if (name == "recommend")
        text.splitTo(list.recommendations.emplace_back(), ',');
    else
        publishSetting(name, text);
}

// The items come from the first child element of a Page section; its other children are not read.
// If a name occurs again, the later text wins.
void readPageItem(ServerList& list, std::string_view name, const SSString& text)
{
    if (name == "Message")
        list.maintenanceText = text.AsStdString();
    else if (name == "Notice")
        list.noticeText = text.AsStdString();
    else if (name == "Update")
        list.offeredUpdateText = text.AsStdString();
    else if (name == "CompelUpdate")
        list.forcedUpdateText = text.AsStdString();
}

/// A server's children are its host, port and domain by position, whatever their names.
void readLoginServers(ServerList& list, const TiXmlElement& section)
{
    for (auto* server = section.FirstChildElement(); server; server = server->NextSiblingElement()) {
        const TiXmlElement* const host = server->FirstChildElement();
        // An entry without a host is dropped, while a missing port or domain is allowed.
        if (textOf(host).empty())
            continue;
        const TiXmlElement* const port = host->NextSiblingElement();
        const TiXmlElement* const domain = port != nullptr ? port->NextSiblingElement() : nullptr;
        // A missing or empty port takes the default. As the domain is found by position, a server
        // that has a domain but no port of its own still needs an empty port element before it.
        const int portNumber = textOf(port).empty() ? CSystemEnvironment::kDefaultLoginPort : textOf(port).toInteger();
        list.loginServers.push_back(
            {textOf(host).AsStdString(), textOf(domain).AsStdString(), static_cast<uint16_t>(portNumber)});
    }
}

} // namespace

ServerList ServerList::read(const TiXmlElement& root, int clientVersion)
{
    ServerList list;
    for (auto* section = root.FirstChildElement(); section; section = section->NextSiblingElement()) {
        // Sections may come in any order and may repeat, since each reader adds to the same list.
        const std::string_view kind = section->Value();
        if (kind == "Update")
            forEachItem(section, [&](auto name, auto& text) { readUpdateItem(list, name, text, clientVersion); });
        else if (kind == "LoginServer")
            readLoginServers(list, *section);
        else if (kind == "Page")
            forEachItem(section->FirstChildElement(), [&](auto name, auto& text) { readPageItem(list, name, text); });
    }
    return list;
}

// Leaves closedServers aside; the optional update page uses this answer to tell whether
// maintenance applies.
bool ServerList::isWholeGameClosedTo(int64_t accountId) const
{
    return wholeGameClosed && !whiteList.contains(accountId);
}

bool ServerList::isClosedTo(int64_t accountId, int serverId) const
{
    // The test for 0 keeps an account without a server from being shut out by a stray 0 among the
    // closed ids.
    const bool ownServerClosed = serverId != 0 && closedServers.contains(serverId);
    // The white list outweighs both kinds of closure, so a listed account gets in even when its
    // own server is closed.
    return (wholeGameClosed || ownServerClosed) && !whiteList.contains(accountId);
}
