#include "UI/equip/forge/NewEquipGet.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/equip/strengthen/EquipShare.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/CEquipDataManager.h"
#include "data/equip/EquipPower.h"
#include "data/hero/HeroDataManager.h"

namespace {

/// Where the arrival effect sits, from the middle of the icon holder.
constexpr float kEffectOffsetX = 77;
constexpr float kEffectOffsetY = 74;

} // namespace

void NewEquipGet::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    m_header.bind(find);
    m_infoTextId = findSavedText(find, m_pTextInfo, "m_pTextInfo");
    for (const char* caption : {"m_pTextRise", "m_pTextRefining"})
        fillText(find.get<engine::Text>(caption));
    if (auto* const panel = find.get<engine::Widget>("m_pPanelEquipStrong"))
        panel->setTouchEnabled(false);
    onClick("m_pBtnShare", [this] { onClickShare(); });
    onClick("m_pBtnRise", [this] { onClickWearByHero(); });
    onClick("m_pBtnRefining", [this] { onClickPutInStore(); });
}

void NewEquipGet::initData(const ShowData&)
{
    setText(m_pTextInfo, m_infoTextId);
    updateEquipData();
    playArrival();
}

void NewEquipGet::updateEquipData(int)
{
    if (m_header.attributes)
        m_header.attributes->removeAllItems();
    const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(m_keyId);
    const Stu_Equip_Cfg* const row =
        piece ? HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID) : nullptr;
    if (!row)
        return;
    const EquipData& data = piece->data;
    IbaseBagList* const icon = createBagIcon(data.configID);
    if (!icon)
        return;
    icon->setClickedFun([keyId = m_keyId](int) { showOwnedEquipDetail(keyId, 0); });
    if (m_header.icon) {
        m_header.icon->removeAllChildren();
        addFitted(m_header.icon, icon);
    }
    m_header.showPiece(*row);
    setText(m_header.level, m_header.levelTextId, data.level);
    initEquipAttribute(m_header.attributes, row, data.extraAttributes, 0, data.level, 0, true, false);
    setText(m_header.power, m_header.powerTextId, calculateEquipPower(data));
    // The texts have their lengths now: place them again.
    engine::layOut(getRootNode());
}

void NewEquipGet::playArrival()
{
    if (!m_header.icon)
        return;
    // A forge while it is open shows the new piece's arrival in place of the last one's.
    if (IEffect* const effect = IEffect::replaceOnParent(kArrivalEffect, *m_header.icon)) {
        const engine::Size size = m_header.icon->getContentSize();
        effect->setPosition(size.width / 2 + kEffectOffsetX, size.height / 2 + kEffectOffsetY);
    }
}

void NewEquipGet::onClickShare()
{
    const clientEquipData* const piece = CEquipDataManager::singleton()->getPlayerEquipInfoByKeyID(m_keyId);
    if (!piece || !HeroEquipConfig::singleton()->getEquipConfig(piece->data.configID))
        return;
    shareEquipToChat(piece->data);
}

void NewEquipGet::onClickWearByHero()
{
    // Once the piece has left the warehouse (worn or thrown away) its slot is unknown: there is nothing to wear.
    const CEquipDataManager& equipment = *CEquipDataManager::singleton();
    const clientEquipData* const piece = equipment.getEquipBagInfoByKeyID(m_keyId);
    if (!piece)
        return;
    // An open comparison would keep its own record and offer another piece.
    openComparison(heroesComparison(piece->data, piece->config.Position));
}

void NewEquipGet::onClickPutInStore()
{
    _doClose(false);
}
