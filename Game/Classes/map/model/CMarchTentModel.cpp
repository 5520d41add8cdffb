/*
 * Shows the owner of a camped army and fetches its heroes on request. initData stores the station,
 * showMarchInfo asks the server with the station's id, and onSyncInfo builds a march from the
 * reply and opens the dialog. m_querying links the last two: it blocks a second request and tells
 * the reply handler that there is a listener to take off.
 */
#include "map/model/CMarchTentModel.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/march/MarchInfoUI.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

std::string CMarchTentModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/resource.csb";
}

int CMarchTentModel::initData(const SStationSynInfoBase& record)
{
    m_station = record;
    // Set before the layer check, so it applies even without a name layer.
    setArrayType(arrayTypeOf(record.ownerId));
    if (!m_layerName)
        return 0;
    if (record.ownerId == 0) {
        m_layerName->setVisible(false);
        return 0;
    }
    // An earlier record without an owner may have hidden the layer.
    m_layerName->setVisible(true);
    const std::string owner = record.ownerLeagueShortName.empty()
                                  ? record.ownerName
                                  : "(" + record.ownerLeagueShortName + ")" + record.ownerName;
    setText(m_textName, "build_operate_text_name", owner);
    if (auto* name = dynamic_cast<engine::Text*>(m_textName))
        runShowLongTextAction(name);
    return 0;
}

void CMarchTentModel::showMarchInfo()
{
    if (m_querying)
        return;
    m_querying = true;
    MessageSubject* hub = MessageSubject::singleton();
    // Registered before the query goes out, so that the reply finds its listener.
    hub->registerListener(this, &CMarchTentModel::onSyncInfo);
    if (hub->getNetClient()) {
        CMSG_QUERY_MARCH_ARMY_INFO query;
        query.tentId = m_station.id;
        hub->sendMessage(query);
    }
}

void CMarchTentModel::onSyncInfo(const CMSG_SYNC_MARCH_ARMY_INFO& reply)
{
    ModelMarchInfo march;
    march.startTile = ModelMarchInfo::tileOf(m_station.x, m_station.y);
    // A camped army goes nowhere, so the march starts and ends on the station's tile.
    march.targetTile = march.startTile;
    march.ownerName = m_station.ownerName;
    march.ownerLeagueShortName = m_station.ownerLeagueShortName;
    const PlayerUser* self = GetMainPlayer();
    ModelMarchInfo::GroupInfo& group = march.groups.emplace_back();
    // The group carries the player's own id, or 0 when there is no main player.
    group.playerId = self ? static_cast<uint64_t>(self->getJovID()) : 0;
    group.armies = reply.armies;
    // By reference, since the power is written into the group's own copy of the armies; the others
    // keep the reply's value.
    for (SMarchArmyInfo& army : group.armies) {
        // The table has every hero; only the player's own carry a power of his.
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(static_cast<int>(army.heroId));
        if (hero && hero->isOwned)
            army.power = static_cast<uint32_t>(hero->power);
    }
    MarchInfoUI::showUI(false, {.march = std::move(march)});
    // Called without a pending request, the handler still opens the dialog but leaves the
    // listeners alone.
    if (m_querying)
        MessageSubject::singleton()->unregisterListener(this);
    m_querying = false;
}
