/*
 * Fills a pop-up with one piece of equipment and stretches its panel when the attribute rows need
 * more room than the layout gives. Binding keeps the panel's original height; each show stores its
 * data and redraws from that height, so growth does not add up over repeated shows. A ready-made
 * piece arrives under a combined id: the part before the factor finds the picture, texts and
 * power, while the whole id finds the preset attributes.
 */
#include "UI/common/equip/HeroEquipDetailInfo.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/attributes/EquipAttributeList.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/equip/EquipPower.h"

#include <algorithm>

namespace {

/// The gap under the description.
constexpr float kDescriptionGap = 2;

} // namespace

float detailPanelGrowth(float rowsHeight, float listHeight, float powerHeight, float descriptionHeight)
{
    // With a list of 300, a power line of 20 and a description of 58, the gap makes 60 and the
    // room is 220. Rows of 250 then give a growth of 30, and rows of 200 give 0, so the panel
    // never shrinks.
    const float room = listHeight - powerHeight - (descriptionHeight + kDescriptionGap);
    return std::max(rowsHeight - room, 0.0f);
}

void HeroEquipDetailInfo::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pNodeEquipment, "m_pNodeEquipment");
    find(m_pTextEquipment_Name, "m_pTextEquipment_Name");
    find(m_pTextEquipment_lv, "m_pTextEquipment_lv");
    find(m_pTextEquipment_Upper_limit, "m_pTextEquipment_Upper_limit");
    find(m_pTextEquipment_Upper_limit_add, "m_pTextEquipment_Upper_limit_add");
    find(m_pTextDescription, "m_pTextDescription");
    find(m_pTextEquipment_power, "m_pTextEquipment_power");
    find(m_pListView, "m_pListView");
    find(m_pPanel, "Panel_1");
    if (m_pPanel)
        m_panelHeight = m_pPanel->getContentSize().height;
}

void HeroEquipDetailInfo::initData(const ShowData& data)
{
    m_data = data;
    showPiece();
}

void HeroEquipDetailInfo::showPiece()
{
    // A show on the open pop-up starts from an empty holder and list, and from the panel's own height.
    if (m_pNodeEquipment)
        m_pNodeEquipment->removeAllChildren();
    if (m_pListView)
        m_pListView->removeAllItems();
    // The list's height is read further down as the base of the growth, so a panel stretched by an
    // earlier show is laid out at its own height first.
    if (m_pPanel && m_pPanel->getContentSize().height != m_panelHeight) {
        m_pPanel->setContentSize({m_pPanel->getContentSize().width, m_panelHeight});
        engine::layOut(m_pPanel);
    }

    EquipData piece = m_data.piece;
    const bool encoded = m_data.mode == kEncodedId;
    const int encodedId = piece.configID;
    // Integer division drops the piece's own number: with a factor of 1000, 100101002 becomes
    // 100101. The whole id stays in encodedId for the preset lookup.
    if (encoded)
        piece.configID = encodedId / Stu_Equip_Diy::kIdFactor;
    const HeroEquipConfig& equipment = *HeroEquipConfig::singleton();
    const Stu_Equip_Cfg* row = equipment.getEquipConfig(piece.configID);
    if (!row)
        return;

    if (m_pNodeEquipment) {
        HeroEquipIcon* icon = HeroEquipIcon::createCell();
        icon->setItemID(piece.configID);
        icon->setShowEquipLv(piece.level);
        // An empty handler still counts as a handler, so a tap on this icon does not open the
        // pop-up over itself.
        icon->setClickedFun([](int) {});
        m_pNodeEquipment->addChild(icon);
    }
    const TextConfigManager& texts = *TextConfigManager::singleton();
    setText(m_pTextEquipment_Name, CClientGlobalConfig::singleton()->getEquipShowNameByQuality(row->Quality),
            texts.getText(row->NameID));
    fillText(m_pTextEquipment_lv, piece.level);

    float listHeight = m_pListView ? m_pListView->getContentSize().height : 0;
    float rowsHeight = 0;
    if (!encoded) {
        rowsHeight =
            initEquipAttribute(m_pListView, row, piece.extraAttributes, piece.heroID, piece.level, 0, false, false);
    } else if (const Stu_Equip_Diy* preset = equipment.getEquipDiyConfig(encodedId)) {
        // The preset's extras stand in for the piece's own. When the preset is not found, no rows
        // are added and their height stays 0.
        const std::vector<unsigned> extras(preset->ExtraBuff.begin(), preset->ExtraBuff.end());
        rowsHeight = initEquipAttribute(m_pListView, row, extras, piece.heroID, piece.level, 0, false, false);
    }

    // The power is worked out from the copy, whose config id is the plain one by now.
    fillText(m_pTextEquipment_power, calculateEquipPower(piece));
    const float powerHeight = m_pTextEquipment_power ? m_pTextEquipment_power->getContentSize().height : 0;
    float descriptionHeight = 0;
    if (m_pTextDescription) {
        // Only the width is fixed; the height is taken from the rendered text afterwards, so a
        // description that wraps counts with its real height in the growth.
        m_pTextDescription->setTextAreaSize({m_pTextDescription->getContentSize().width, 0});
        setText(m_pTextDescription, row->DepictID);
        m_pTextDescription->setContentSize(m_pTextDescription->getRenderedSize());
        engine::layOut(m_pTextDescription);
        descriptionHeight = m_pTextDescription->getContentSize().height;
    }
    if (!m_pPanel)
        return;
    fillText(m_pTextEquipment_Upper_limit, row->MaxLv);
    safeVisible(m_pTextEquipment_Upper_limit_add, false);
    if (const float growth = detailPanelGrowth(rowsHeight, listHeight, powerHeight, descriptionHeight); growth > 0) {
        m_pPanel->setContentSize({m_pPanel->getContentSize().width, m_panelHeight + growth});
    }
    // The texts have their lengths now: place them again, and the frame with the panel.
    engine::layOut(getRootNode());
}
