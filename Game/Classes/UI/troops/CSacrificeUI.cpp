/*
 * Shows the price of the next offering, asks the server to make one and opens the rewards when the
 * answer comes. The manager's callback leads to onMsgServerRewardBack(), which renews the price
 * and then shows the choice. m_shownCount ties the price on screen to the offering count it was
 * worked out for, and onClickSacrifice() sends only while the two still agree.
 */
#include "UI/troops/CSacrificeUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/troops/CSacrificeRewardUI.h"
#include "base/Formatting.h"
#include "config/troop/CSoulOfferConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/expedition/CLaunchExpedition.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CSacrificeManager.h"

namespace {

constexpr float kPressedZoom = 0.1f;

} // namespace

CSacrificeUI::CSacrificeUI()
{
    // The callback captures this, so the destructor has to remove it under the same key.
    CSacrificeManager::singleton()->bindFunction(this, [this] { onMsgServerRewardBack(); });
}

CSacrificeUI::~CSacrificeUI()
{
    CSacrificeManager::singleton()->unBindFunction(this);
}

int CSacrificeUI::nextPrice(int offeringCount)
{
    const int level = CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall);
    // A negative count costs nothing and never reaches the price table.
    if (offeringCount < 0)
        return 0;
    return CSoulOfferConfig::singleton()->getSacrificeNeedSiliverByCount(level, offeringCount);
}

void CSacrificeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    if (auto* button = find.get<engine::Button>("m_pButtonMaterial1")) {
        button->setZoomScale(kPressedZoom);
        onClick("m_pButtonMaterial1", [this] { onClickSacrifice(); });
    }
    fillText(find.get<engine::Text>("m_pTextTitle"));
    fillText(find.get<engine::Text>("m_pTextNote"));
    setText(find.get<engine::Text>("Text_1_23"), "offer_name_1");
    m_costTemplate = findSavedText(find, m_pTextGoldnum4, "m_pTextGoldnum4");
    fillText(find.get<engine::Text>("Text_3_27"));
    // Has to follow findSavedText(), which supplies the label and the template that the price is
    // written with.
    updateNumUI();
}

void CSacrificeUI::updateNumUI()
{
    const int count = CSacrificeManager::singleton()->getSacrificeCount();
    if (m_pTextGoldnum4)
        setText(m_pTextGoldnum4, m_costTemplate, FormatThousandsSeparator(nextPrice(count)));
    // Kept even when the label is absent, since onClickSacrifice() compares against it.
    m_shownCount = count;
}

void CSacrificeUI::onClickSacrifice()
{
    if (!CLaunchExpedition::isCanExpedition()) {
        CSystemTip::showTid("guild_anabasis_openlv");
        return;
    }
    const int count = CSacrificeManager::singleton()->getSacrificeCount();
    if (const PlayerUser* player = GetMainPlayer()) {
        // Exactly enough silver passes: a price of 500 with 500 held goes on. Without a player
        // object this check is skipped.
        if (player->getValue(AttributeNumber::Silver) < nextPrice(count)) {
            CSystemTip::showTid("build_ui_msg_nocost_siliver");
            return;
        }
    }
    // If the price was shown for count 3 and the manager now has 4, the player would pay a price
    // not seen. Nothing is sent then; a tip appears and the dialog closes.
    if (count == m_shownCount) {
        CSacrificeManager::singleton()->sendMsgToServerSacrifice();
        return;
    }
    CSystemTip::showTid("build_ui_msg_new");
    close();
}

void CSacrificeUI::showChoiceSacrificeItem()
{
    std::vector<SSimpleDropInfoEx> drops = CSacrificeManager::singleton()->getSacrificeRewardItemVec();
    if (!drops.empty())
        CSacrificeRewardUI::showUI(false, {std::move(drops)});
}

void CSacrificeUI::onMsgServerRewardBack()
{
    updateNumUI();
    showChoiceSacrificeItem();
}
