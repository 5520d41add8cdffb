/*
 * Redraws a player's castle from one synced record in a single pass, from the plate text down to
 * the level. setData takes the plate from plateOf, which rests on ownerOf, and the effect number
 * of an office from officeEffect. The effect nodes are emptied before they are filled, so one
 * model can take record after record without piling up marks. An effect node that is null is
 * passed over, and only its mark is left out.
 */
#include "map/model/MapCastleModel.h"

#include "Engine/render/Sprite.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "config/dominion/CDominionConfig.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "map/model/NodeTreeOrderHooker.h"

#include <algorithm>

namespace {

// Masks over the record's state, tested one by one, so several can hold together: state 3 shows
// both the shield and the fire.
constexpr uint8_t kShieldBit = 1;
constexpr uint8_t kBurningBit = 2;
constexpr uint8_t kFlagBit = 4;
constexpr uint8_t kAttackedBit = 8;
constexpr int kShieldEffect = 1058;
constexpr int kAttackMarkEffect = 1085;
constexpr int kFlagEffect = 1092;
constexpr int kOfficeEffectBase = 1104;
constexpr int kFirstOfficeOfLevel4Effect = 1142;
/// The office's icon fits its seal.
constexpr float kOfficeIconSize = 32;

std::string inBrackets(const std::string& shortName)
{
    return "(" + shortName + ")";
}

} // namespace

std::string MapCastleModel::getUIFilePath(int /*layoutIndex*/) const
{
    return "scene/map_select_grid_2.csb";
}

// The player is tested before the league, so his own castle is Self whatever the member list says.
// While there is no main player, only the league test is left.
MapCastleModel::Owner MapCastleModel::ownerOf(const SCastleSynInfoBase& record)
{
    const PlayerUser* self = GetMainPlayer();
    if (self && static_cast<uint64_t>(self->getJovID()) == record.ownerId)
        return Owner::Self;
    if (LeagueDataManager::singleton()->isMember(record.ownerId))
        return Owner::LeagueMember;
    return Owner::Other;
}

// For the player and his league mates the short name comes from the player's own league data, not
// from the record.
std::pair<std::string, std::string> MapCastleModel::plateOf(const SCastleSynInfoBase& record)
{
    const LeagueDataManager& league = *LeagueDataManager::singleton();
    switch (ownerOf(record)) {
    case Owner::Self:
        return {"map_player_name_own", league.isSelfInLeague() ? inBrackets(league.getLeagueInfo().shortName) : ""};
    case Owner::LeagueMember:
        return {"map_player_name_guild", inBrackets(league.getLeagueInfo().shortName)};
    case Owner::Other:
        break;
    }
    // A stranger's league is known only from the record. League id 0 gives an empty argument, so
    // the plate doesn't show a bare "()".
    return {"map_player_name_other", record.leagueId != 0 ? inBrackets(record.leagueShortName) : ""};
}

// The office type counts only at level 4: level 2 gives 1106 for any type, while level 4 gives
// 1108 for type 2 and 1142 for type 1.
int MapCastleModel::officeEffect(int dominionLevel, int officeType)
{
    return dominionLevel == 4 && officeType == 1 ? kFirstOfficeOfLevel4Effect : kOfficeEffectBase + dominionLevel;
}

void MapCastleModel::setData(const SCastleSynInfoBase& record, NodeTreeOrderDrawer* drawer)
{
    m_record = record;

    const auto [plate, leaguePart] = plateOf(record);
    setText(m_textName, plate, leaguePart, record.ownerName);
    if (auto* name = dynamic_cast<engine::Text*>(m_textName))
        runShowLongTextAction(name);

    // The old banner goes even when the new record has no league, so an owner who left his league
    // doesn't keep its banner.
    if (m_bannerNode) {
        m_bannerNode->removeAllChildren();
        if (record.leagueId != 0)
            showBanner(record.flagId);
    }

    if (m_effBurn) {
        m_effBurn->removeAllChildren();
        if (record.state & kBurningBit) {
            SimpleCSReader reader;
            if (engine::Node* fire = reader.Read("effect/e_b_map_city_burn.csb")) {
                m_effBurn->addChild(fire);
                reader.PlayAnimation("autoplay");
            }
        }
    }

    if (m_effAtkInfo) {
        m_effAtkInfo->removeAllChildren();
        const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(record.officeDominionId);
        // The attack mark and the office share this node and the attack wins: an attacked castle
        // that holds an office shows only the attack mark.
        if (record.state & kAttackedBit) {
            IEffect::createFromID(kAttackMarkEffect, m_effAtkInfo);
        } else if (record.officeDominionId != 0 && record.officeType != 0 && dominion) {
            if (IEffect* office = IEffect::createFromID(officeEffect(dominion->Lv, record.officeType), m_effAtkInfo)) {
                // The hooker becomes a sibling of the office effect under m_effAtkInfo, so
                // emptying that node for the next record removes both. Pass 1 is not a plate pass,
                // so the hooker never slides the office sideways.
                NodeTreeOrderHooker::attach(office, drawer, 1);
                const DominionPlace* place =
                    CDominionPlaceConfig::singleton()->getPlaceInfo(record.officeDominionId, record.officeType);
                if (place) {
                    if (auto* icon = engine::create<engine::Sprite>(place->Icon)) {
                        // The smaller ratio keeps the whole icon inside the square: 64 by 32 gives
                        // min(0.5, 1) and is drawn 32 by 16. Raising each side to at least 1
                        // avoids a division by zero.
                        const engine::Size size = icon->getContentSize();
                        icon->setScale(std::min(kOfficeIconSize / std::max(size.width, 1.0F),
                                                kOfficeIconSize / std::max(size.height, 1.0F)));
                        office->addChild(icon);
                    }
                }
            }
        }
    }

    if (m_effProtect) {
        m_effProtect->removeAllChildren();
        if (record.state & kShieldBit) {
            if (IEffect* shield = IEffect::createFromID(kShieldEffect, m_effProtect))
                shield->setTag(kShieldEffect);
        }
    }

    // The record comes again with every change of the castle: the flag it shows is one, and goes with the bit.
    if (m_modelLayer) {
        // Unlike the effect nodes, this layer is not emptied here, so the flag has to be removed
        // by its own id when the bit is off.
        if (record.state & kFlagBit)
            IEffect::replaceOnParent(kFlagEffect, *m_modelLayer);
        else
            IEffect::clearOnParent(kFlagEffect, *m_modelLayer);
    }

    setNumber(m_textLevel, record.level);
}
