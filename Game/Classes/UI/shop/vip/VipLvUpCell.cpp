/*
 * Builds one row of the level-up list by setting a buff of the player's current VIP level against
 * the buff of the same type one level lower. The comparison comes from sameKindBuffAt and the
 * written values from vipBuffValue, so both sides read alike. A cell must be created from its
 * layout before initData fills it.
 */
#include "UI/shop/vip/VipLvUpCell.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/vip/VipRules.h"
#include "config/buff/CBuffEffect.h"
#include "config/shop/CVipCfg.h"
#include "data/player/PlayerUser.h"

VipLvUpCell* VipLvUpCell::createCell()
{
    return createFromFile<VipLvUpCell>("ui/vip_4.csb");
}

void VipLvUpCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextOne, "m_pTextOne");
    find(m_pTextBefore, "TextNum_One");
    find(m_pTextVipAdd, "m_pTextVipAdd");
    find(m_pPanel_New, "m_pPanel_New");
    find(m_pImgProps_One, "m_pImgProps_One");
    find(m_pImgUp_One, "m_pImgUp_One");
    // Kept before initData can replace the label's text with "viplvup_info_new"; the comparison
    // form needs the layout's own text id.
    m_nameTextId = ownTextId(m_pTextOne);
}

void VipLvUpCell::initData(int buffId)
{
    const PlayerUser* const player = GetMainPlayer();
    const Buff_Effect_Data* const buff = CBuffEffect::singleton()->getBuffEffectData(buffId);
    if (!player || !buff)
        return;
    const auto level = static_cast<int>(player->getValue(AttributeNumber::VipLevel));
    setPicture(m_pImgProps_One, buff->Icon);
    // The first level is compared with level 0, whose buffs are usually none at all: then each of its buffs is new.
    if (level != 1 && !CVipCfg::singleton()->getVipCfgInfo(level - 1))
        return;

    const SSString name = tableText(buff->getNameTid());
    // At level 5 a buff is looked up among those of level 4: a match shows the old value and the
    // arrow, no match shows the "new" panel and hides both.
    if (const Buff_Effect_Data* const before = sameKindBuffAt(level - 1, *buff)) {
        safeVisible(m_pPanel_New, false);
        safeVisible(m_pImgUp_One, true);
        setText(m_pTextOne, m_nameTextId, name);
        runShowLongTextAction(m_pTextOne);
        safeVisible(m_pTextBefore, true);
        setText(m_pTextBefore, "viplvup_value", vipBuffValue(*before));
    } else {
        safeVisible(m_pPanel_New, true);
        safeVisible(m_pImgUp_One, false);
        setText(m_pTextOne, "viplvup_info_new", name);
        safeVisible(m_pTextBefore, false);
    }
    setText(m_pTextVipAdd, "viplvup_value_new", vipBuffValue(*buff));
}
