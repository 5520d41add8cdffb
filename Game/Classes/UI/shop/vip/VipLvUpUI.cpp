/*
 * Rebuilds the whole announcement from the player's current VIP level on each updateUI: the level
 * text, the badge, one VipLvUpCell per buff and the points still missing. The cells read the level
 * from the player themselves, so they are given just a buff id. Since updateUI may run again on an
 * open dialog, it clears the old badge and rows first.
 */
#include "UI/shop/vip/VipLvUpUI.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/vip/CVipUI.h"
#include "UI/shop/vip/VipLvUpCell.h"
#include "UI/shop/vip/VipRules.h"
#include "config/shop/CVipCfg.h"
#include "data/player/PlayerUser.h"

#include <cstdlib>

void VipLvUpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Node>("m_pTextVipName"));
    engine::Text* inquire = nullptr;
    if (find(inquire, "m_pTextInquire")) {
        fillText(inquire);
        inquire->setTouchEnabled(true);
        onClick("m_pTextInquire", [this] { onClickVipInfo(); });
    }
    find(m_pNodeVip, "m_pNodeVip");
    find(m_pTextVipLv, "m_pTextVipLv");
    find(m_pTextVipNext, "m_pTextVipNext");
    fillText(find.get<engine::Node>("m_pTextVipAdd"));
    find(m_pListViewVip, "m_pListViewVip");
    // Both text ids are taken while the labels still hold the layout's text, because updateUI
    // overwrites them and needs the ids again on a later run.
    m_levelTextId = ownTextId(m_pTextVipLv);
    m_nextTextId = ownTextId(m_pTextVipNext);
}

void VipLvUpUI::updateUI()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const int64_t level = player->getValue(AttributeNumber::VipLevel);
    setText(m_pTextVipLv, m_levelTextId, level);
    if (m_pNodeVip) {
        // showVipLevelEffect leaves a parent that already has a badge alone, so without this
        // clearing the former level's badge would stay.
        m_pNodeVip->removeAllChildren();
        showVipLevelEffect(level, m_pNodeVip);
    }
    if (m_pListViewVip)
        m_pListViewVip->removeAllItems();
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(static_cast<int>(level));
    if (!row)
        return;
    for (const int buffId : vipLevelBuffs(static_cast<int>(level))) {
        VipLvUpCell* const cell = VipLvUpCell::createCell();
        cell->initData(buffId);
        if (m_pListViewVip)
            m_pListViewVip->pushBackItem(cell);
    }
    const auto points = static_cast<int32_t>(player->getValue(AttributeNumber::VipPoints));
    // With 500 points in the level's row and 300 gathered, 200 is shown; the top level shows 0.
    setText(m_pTextVipNext, m_nextTextId, level == kTopVipLevel ? 0 : std::abs(row->VipPoint - points));
}

void VipLvUpUI::onClickVipInfo()
{
    CVipUI::showUI(false);
    close();
}
