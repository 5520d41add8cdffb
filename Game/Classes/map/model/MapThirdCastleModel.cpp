/*
 * Draws a computer-run castle from its record and the NPC row that the record points to. Names and
 * banner come from the row, the level from the record, and the shield is put up without testing
 * any state.
 */
#include "map/model/MapThirdCastleModel.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "config/dominion/CDominionNpcConfig.h"
#include "config/text/TextConfigManager.h"

namespace {

constexpr int kShieldEffect = 1058;

} // namespace

std::string MapThirdCastleModel::getUIFilePath(int layoutIndex) const
{
    return "scene/map_select_grid_" + std::to_string(layoutIndex) + ".csb";
}

void MapThirdCastleModel::setData(const SThirdForceSynInfoBase& record)
{
    // The record is stored before the row is looked up, so getData returns the new one even when a
    // missing row leaves the old picture.
    m_record = record;
    const DominionNpcConfigData* npc = CDominionNpcConfig::singleton()->getinfo(record.npcId);
    if (!npc)
        return;
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const std::string title = "(" + texts.getText(npc->LeagueShortName).AsStdString() + ")" +
                              texts.getText(npc->AllianceCradle).AsStdString();
    setStyledText(m_textName, texts.getConfig("map_player_name_other"), SSString(title));
    if (auto* name = dynamic_cast<engine::Text*>(m_textName))
        runShowLongTextAction(name);
    if (m_bannerNode) {
        m_bannerNode->removeAllChildren();
        IEffect::createFromID(npc->FlagId, m_bannerNode);
    }
    if (m_effProtect) {
        // Emptying the node first keeps repeated records from stacking shields.
        m_effProtect->removeAllChildren();
        IEffect::createFromID(kShieldEffect, m_effProtect);
    }
    setNumber(m_textLevel, record.level);
}
