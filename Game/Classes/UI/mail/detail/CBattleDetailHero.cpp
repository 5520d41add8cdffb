/*
 * Fills one row of a player's block with a picture and four figures. initUI is the way in: it has
 * setHead build the picture on the first use only, then writes the figures anew. m_hasPicture is
 * what parts the two, so whatever setHead writes, the army and level included, stays as the first
 * item set it. A row should therefore be reused only for the same item, which the owning block
 * sees to by keeping rows by kind and id.
 */
#include "UI/mail/detail/CBattleDetailHero.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/hero/HeroCellTemplate.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "config/city/CTrapConfigManager.h"
#include "config/display/CModelConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/troop/SoldierConfig.h"

CBattleDetailHero* CBattleDetailHero::create()
{
    auto* row = createFromFile<CBattleDetailHero>("ui/mail_battlefield_info.csb");
    row->setAnchorPoint({0.5F, 0.5F});
    return row;
}

void CBattleDetailHero::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The controls are numbered from 1, so m_values[0] is m_pTextBattlefield1.
    for (size_t i = 0; i < m_values.size(); ++i)
        find(m_values[i], "m_pTextBattlefield" + std::to_string(i + 1));
    find(m_pNodeHerolist, "m_pNodeHerolist");
    find(m_pImageArmy, "m_pImageArmy");
    find(m_pTextLv, "m_pTextLv");
    find(m_pTextHerolv, "m_pTextHerolv");
}

float CBattleDetailHero::getHeight() const
{
    const engine::Node* const root = getRootNode();
    return root ? root->getContentSize().height : 0;
}

void CBattleDetailHero::initUI(const RoundItemInfo& item)
{
    if (!m_hasPicture && m_pNodeHerolist)
        setHead(item);
    // The order is that of the four columns: alive, hero kills, army kills, losses.
    const int32_t values[] = {item.alive, item.heroKill, item.armyKill, item.loss};
    for (size_t i = 0; i < m_values.size(); ++i)
        fillText(m_values[i], values[i]);
}

void CBattleDetailHero::setHead(const RoundItemInfo& item)
{
    if (m_hasPicture || !m_pNodeHerolist)
        return;
    // Set before the lookups, so a trap without a config row leaves the picture empty and is not
    // looked up again.
    m_hasPicture = true;
    bool armyShown = false;
    switch (item.kind) {
    case RoundItemInfo::kTower: {
        auto* picture = engine::create<engine::ImageView>();
        picture->setPicture(CClientGlobalConfig::singleton()->TowerIcon);
        addFitted(m_pNodeHerolist, picture);
        break;
    }
    case RoundItemInfo::kTrap:
        if (const TrapConfig* const trap = CTrapConfigManager::singleton()->getTrap(item.id)) {
            auto* picture = engine::create<engine::ImageView>();
            picture->setPicture(trap->pitfall_icon);
            addFitted(m_pNodeHerolist, picture);
        }
        break;
    // Heroes come here, and so would a kind that is neither tower nor trap.
    default: {
        HeroSelectCell* const hero = HeroSelectCell::create();
        hero->setEnabled(false);
        hero->setHero(item.id, 0, item.star);
        addFitted(m_pNodeHerolist, hero);
        // The army is shown only if the item has one and both its level entry and its model are
        // found; otherwise the icon and its level are hidden below.
        if (item.armyId != 0) {
            const SoldierLvCfg* const soldier =
                SoldierConfig::singleton()->getSoldierLvCfgInfo(item.armyId, item.armyLevel);
            const SoldierModelInfo* const model =
                soldier != nullptr ? CModelConfig::singleton()->getSoldierInfo(soldier->ModelID) : nullptr;
            if (model != nullptr) {
                setImageTexture(m_pImageArmy, model->IconSmall);
                fillText(m_pTextLv, item.armyLevel);
                armyShown = true;
            }
        }
        break;
    }
    }
    safeVisible(m_pImageArmy, armyShown);
    safeVisible(m_pTextLv, armyShown);
    // Towers, traps and heroes below level 1 get an empty text, which clears what the layout had
    // there.
    if (item.kind == RoundItemInfo::kHero && item.level >= 1)
        fillText(m_pTextHerolv, item.level);
    else
        setString(m_pTextHerolv, SSString());
}
