/*
 * Adds the parts of a castle to the base map object: a name plate, a level, a banner and state
 * marks. onNodeLoaded collects their nodes while the layout loads, and initController must come
 * after that, as it needs the plate's node and the creature. From then on the plate is shown and
 * hidden through its hooker.
 */
#include "map/model/MapCastleBaseModel.h"

#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "config/league/LeagueConfigManager.h"
#include "map/model/CModel.h"
#include "map/model/NodeTreeOrderHooker.h"

#include <cstdlib>

namespace {

/// Text labels of the map's layouts carry a text id; they take that entry's text and style.
void localise(engine::Node* label)
{
    fillText(label);
}

} // namespace

float randomAnimationSpeed()
{
    // Only the low twelve bits: the spread is cosmetic.
    const auto r = static_cast<float>(lrand48() & 0xFFF);
    // The draw runs from 0 to 4095: 0 gives 0.9 and 4095 gives 1.1.
    return 0.9F + r * 0.2F / 4095.0F;
}

void MapCastleBaseModel::onNodeLoaded(engine::Node* node)
{
    const std::string& name = node->getName();
    if (name == "m_pTextName") {
        m_textName = node;
    } else if (name == "m_pTextTime") {
        m_textTime = node;
        // The time label, like the protection time and image below, starts hidden.
        node->setVisible(false);
    } else if (name == "m_pTextLevel") {
        m_textLevel = node;
        localise(node);
    } else if (name == "m_pText_protecttime") {
        m_textProtectTime = node;
        localise(node);
        node->setVisible(false);
    } else if (name == "m_pEffBurn") {
        m_effBurn = node;
    } else if (name == "m_pLayerName") {
        m_layerName = node;
    } else if (name == "m_pBannerNode") {
        m_bannerNode = node;
    } else if (name == "m_pEffProtect") {
        m_effProtect = node;
    } else if (name == "m_pEffAtkInfo") {
        m_effAtkInfo = node;
    } else if (name == "m_pimgprotect") {
        m_imgProtect = node;
        node->setVisible(false);
    }
}

void MapCastleBaseModel::initController(NodeTreeOrderDrawer* drawer)
{
    // A repeated call keeps the first hooker, but draws a new speed for the creature.
    if (m_layerName && !m_nameHooker)
        m_nameHooker = NodeTreeOrderHooker::attach(m_layerName, drawer, 0);
    if (m_model)
        m_model->setTimeSpeed(randomAnimationSpeed());
}

void MapCastleBaseModel::setNameIconVisible(bool visible)
{
    if (m_nameHooker)
        m_nameHooker->setVisible(visible);
}

bool MapCastleBaseModel::isNameIconVisible() const
{
    // Before initController has attached a hooker this is false, whatever the plate itself shows.
    return m_nameHooker && m_nameHooker->isVisible();
}

void MapCastleBaseModel::showBanner(uint32_t flagId)
{
    if (!m_bannerNode)
        return;
    const int effectId = LeagueConfigManager::singleton()->getFlagEffID(static_cast<int>(flagId));
    // For flag 7, a table value of 120 creates effect 120, and a value of 0 creates effect 7.
    IEffect::createFromID(effectId != 0 ? effectId : static_cast<int>(flagId), m_bannerNode);
}
