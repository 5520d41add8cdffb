/*
 * Fills one row of a VIP page by comparing the level the page stands for with the player's own. A
 * page above the own level marks the buff as raised or new, while a page at or below it hides both
 * marks. The name and value are written first, and a new buff then overwrites them with its own
 * texts.
 */
#include "UI/shop/vip/CVipBuff.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/shop/vip/VipRules.h"
#include "config/buff/CBuffEffect.h"
#include "config/shop/CVipCfg.h"
#include "data/player/PlayerUser.h"

CVipBuff* CVipBuff::create()
{
    return createFromFile<CVipBuff>("ui/vip_1.csb");
}

void CVipBuff::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextOne, "m_pTextOne");
    find(m_pTextNum, "TextNum_One");
    find(m_pImgUp_One, "m_pImgUp_One");
    find(m_pImgProps_One, "m_pImgProps_One");
    find(m_pPanel_New, "m_pPanel_New");
    m_nameTextId = ownTextId(m_pTextOne);
}

void CVipBuff::initData(int pageLevel, int buffId)
{
    const PlayerUser* const player = GetMainPlayer();
    const Buff_Effect_Data* const buff = CBuffEffect::singleton()->getBuffEffectData(buffId);
    // Without a player or a config row the row keeps its layout texts.
    if (!player || !buff)
        return;
    const auto own = static_cast<int>(player->getValue(AttributeNumber::VipLevel));
    const SSString name = tableText(buff->getNameTid());

    setText(m_pTextOne, m_nameTextId, name);
    runShowLongTextAction(m_pTextOne);
    setText(m_pTextNum, pageLevel == own ? "vip_status_value" : "vip_status_value_1", vipBuffValue(*buff));

    // If the own level has no config row there is nothing to compare with, and both marks stay as
    // they are.
    if (own < pageLevel && CVipCfg::singleton()->getVipCfgInfo(own)) {
        if (const Buff_Effect_Data* const held = sameKindBuffAt(own, *buff)) {
            safeVisible(m_pPanel_New, false);
            // The arrow needs a real gain: 5 against 8 shows it, 8 against 8 does not.
            safeVisible(m_pImgUp_One, held->Value < buff->Value);
        } else {
            // New at this level. The free building time counts the configured free time here as everywhere else.
            safeVisible(m_pImgUp_One, true);
            safeVisible(m_pPanel_New, true);
            setText(m_pTextOne, "vip_status_info_1", name);
            setText(m_pTextNum, "vip_status_value_2", vipBuffValue(*buff));
        }
    } else if (own >= pageLevel) {
        safeVisible(m_pImgUp_One, false);
        safeVisible(m_pPanel_New, false);
    }
    setPicture(m_pImgProps_One, buff->Icon);
}
