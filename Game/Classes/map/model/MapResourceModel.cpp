/*
 * Shows a resource field's level and who gathers on it. onNodeLoaded collects the layout's nodes
 * and hides those that need a record, and initData later fills in the level and picks the mark
 * through arrayTypeOf and setArrayType. The stored record also serves getIcon and the comparison
 * with the next record.
 */
#include "map/model/MapResourceModel.h"

#include "UI/framework/WidgetUtils.h"
#include "base/SSTimer.h"
#include "config/map/CResourceConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"

std::string MapResourceModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/resource.csb";
}

void MapResourceModel::onNodeLoaded(engine::Node* node)
{
    const std::string& name = node->getName();
    // Of several nodes with the same name, the first one becomes the mark.
    const auto firstOnly = [node](engine::Node*& field) {
        if (!field)
            field = node;
    };
    if (name == "m_pimgMonster_1") {
        firstOnly(m_ownMarker);
    } else if (name == "m_pimgMonster_3") {
        firstOnly(m_otherMarker);
    } else if (name == "m_pimgMonster_2") {
        firstOnly(m_memberMarker);
    } else if (name == "m_pImgLv") {
        m_imgLevel = node;
        // The level's background stays hidden until initData finds a row for the field, so no
        // placeholder level is seen.
        node->setVisible(false);
    } else if (name == "m_pLayerName") {
        m_layerName = node;
        node->setVisible(false);
    } else if (name == "m_pBannerNode") {
        m_bannerNode = node;
    } else if (name == "m_pTextLv") {
        m_textLevel = node;
        fillText(node);
    } else if (name == "m_pTextName") {
        m_textName = node;
    } else if (name == "m_pLayerMonstername" || name == "m_pTextTime" || name == "Sprite_1") {
        node->setVisible(false);
    }
}

// Id 0 means nobody gathers, and it is tested first so that it never reaches the comparison with
// the player or the league.
MapResourceModel::ArrayType MapResourceModel::arrayTypeOf(uint64_t occupantId)
{
    if (occupantId == 0)
        return None;
    const PlayerUser* self = GetMainPlayer();
    if (self && static_cast<uint64_t>(self->getJovID()) == occupantId)
        return Own;
    return LeagueDataManager::singleton()->isMember(occupantId) ? LeagueMember : Other;
}

void MapResourceModel::setArrayType(int type)
{
    safeVisible(m_ownMarker, type == Own);
    safeVisible(m_memberMarker, type == LeagueMember);
    safeVisible(m_otherMarker, type == Other);
}

bool MapResourceModel::initData(const SResourceSyncInfoBase& record)
{
    // The comparison has to come before the assignment below, which overwrites the old values.
    const bool changed = record.occupantId != m_record.occupantId || record.gatherRate != m_record.gatherRate;
    // Only the base part is assigned, as the incoming record has no arrival time; that is stamped
    // separately on the next line.
    static_cast<SResourceSyncInfoBase&>(m_record) = record;
    m_record.syncTime = SSTimer::getTimeCountMS();
    setArrayType(arrayTypeOf(record.occupantId));
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(record.typeId);
    // Without a row for the type, the level keeps what it showed before.
    if (row && m_textLevel) {
        setNumber(m_textLevel, row->lv);
        m_textLevel->setVisible(true);
        safeVisible(m_imgLevel, true);
    }
    safeVisible(m_layerName, false);
    return changed;
}

// The icon takes two lookups: the record's type id gives the row, and the row's type gives the
// icon.
std::string MapResourceModel::getIcon() const
{
    const SResourceConfigInfo* row = CResourceConfig::singleton()->getResourceConfigInfo(m_record.typeId);
    if (!row)
        return {};
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(row->type);
    return icon ? icon->Icon : std::string();
}
