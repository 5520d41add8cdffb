/*
 * Lets the player shorten the upgrade of a territory building by donating, in a normal and a
 * critical form. initData stores the building, its level, the seconds left and the critical flag
 * in m_param, and the update methods redraw their parts of the dialog from it. A click goes
 * through donate, which sends the request and disables both buttons. The server's building message
 * then brings the new remaining time, which redraws the countdown and enables the buttons again,
 * or closes the dialog when no time is left. The player's league cool-down is shown as a ring and
 * blocks donations once it reaches its ceiling.
 */
#include "UI/league/war/DominionBuildingSpeedUpUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/render/RadialProgress.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/MessageBoxParams.h"
#include "UI/framework/tips/CTipUI.h"
#include "UI/framework/tips/CTipUIManager.h"
#include "UI/league/tech/DonationCoolDown.h"
#include "UI/league/war/DominionBuildingUpgradeUI.h"
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "app/frame/CContinualRunner.h"
#include "base/Countdown.h"
#include "base/Formatting.h"
#include "base/SSTimer.h"
#include "base/Saturate.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/display/CImagePathConfig.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/DominionDonation.h"
#include "config/enums/BuildingType.h"
#include "config/enums/EffectType.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/league/CLeagueTechManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/dominion.h"

namespace {

// The player's amount of a resource, given the numeric id that the price tables use. Needs a main
// player to exist.
int64_t held(int attribute)
{
    return GetMainPlayer()->getValue(static_cast<AttributeNumber>(attribute));
}

// The returned characters belong to the configuration entry. Null means that there is no such
// icon, and callers then leave the picture as it is.
const char* commonIcon(int id)
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(id);
    return icon ? icon->Icon.c_str() : nullptr;
}

} // namespace

DominionBuildingSpeedUpUI::DominionBuildingSpeedUpUI()
{
    CUserManager::singleton()->RegListener(this);
}

DominionBuildingSpeedUpUI::~DominionBuildingSpeedUpUI()
{
    CUserManager::singleton()->UnRegListener(this);
    // Takes back the need that onClickNormalBtn may have recorded for a resource that ran short,
    // so that it does not outlast the dialog.
    for (AttributeNumber attribute : {AttributeNumber::Food, AttributeNumber::Wood, AttributeNumber::Iron})
        recordResourceNeed(attribute, 0);
}

// The table row for the building's present level, looked up anew on each call because m_param can
// change. Null when the table has no such row, so each caller has to check before using it.
const DominionBuidlingLevelUpConfig* DominionBuildingSpeedUpUI::levelRow() const
{
    return CDominionBuildingConfig::singleton()->getBuildingLvlUpConfig(
        static_cast<int>(m_param.dominionId), static_cast<int>(m_param.buildingId), static_cast<int>(m_param.level));
}

void DominionBuildingSpeedUpUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageBuild, "m_pImageBuild");
    find(m_pTextExplanation, "m_pTextExplanation");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pTextLvnow, "m_pTextLvnow");
    find(m_pTextLvnext, "m_pTextLvnext");
    // Hidden until initControls finds a next level to show.
    safeVisible(m_pTextLvnext, false);
    find(m_pButton_1, "m_pButton_1");
    find(m_pButton_2, "m_pButton_2");
    find(m_pTextTime, "m_pTextTime");
    find(m_pLoadingBar, "m_pLoadingBar");
    find(m_pTextTips, "m_pTextTips");
    find(m_pTextCdtime, "m_pTextCdtime");
    find(m_pTextResources1, "m_pTextResources1");
    find(m_pTextContribution1, "m_pTextContribution1");
    find(m_pTextResources2, "m_pTextResources2");
    find(m_pTextContribution2, "m_pTextContribution2");
    find(m_pTextUpnum, "m_pTextUpnum");
    find(m_pImgResources, "m_pImgResources");
    find(m_pTextUnknown, "m_pTextUnknown");
    find(m_pTextContribution3, "m_pTextContribution3");
    find(m_pNodeEff, "m_pNodeEff");
    find(m_pNode_3, "Node_3");
    if (auto* sprite = find.optional<engine::Sprite>("m_pSpriteLoading")) {
        // The ring is built from the sprite and takes over its place and anchor under the same
        // parent, while the sprite itself is hidden. Without the sprite m_ring stays null, which
        // updateCoolDownTime allows for.
        m_ring = engine::create<engine::RadialProgress>(sprite);
        if (m_ring) {
            m_ring->setReverseDirection(true);
            m_ring->setAnchorPoint(sprite->getAnchorPoint());
            m_ring->setPosition(sprite->getPosition());
            sprite->setVisible(false);
            sprite->getParent()->addChild(m_ring.get());
        }
    }
    onClick("m_pButton_1", [this] { onClickNormalBtn(); });
    onClick("m_pButton_2", [this] { onClickCritilBtn(); });
}

void DominionBuildingSpeedUpUI::initData(const ShowData& data)
{
    // Only stores the data; initControls and the update methods read it, so it has to be set
    // before they draw.
    m_param = data;
}

void DominionBuildingSpeedUpUI::initControls()
{
    // Created once, so running initControls again does not add a second row to the node.
    if (!m_row && m_pNode_3) {
        m_row = LeagueDominionInfoCell::create();
        m_row->setNextButtonVisible(false);
        m_pNode_3->addChild(m_row);
    }
    const auto* config = CDominionBuildingConfig::singleton();
    const DominionBuildingConfig* building =
        config->getBuildingConifig(static_cast<int>(m_param.dominionId), static_cast<int>(m_param.buildingId));
    const DominionBuidlingLevelUpConfig* current = levelRow();
    // Without its table rows the dialog stops here: no countdown starts and no message listener is
    // registered.
    if (!building || !current)
        return;
    // Null at the highest level. The label for the next level then stays hidden, and the list is
    // built with the current level only.
    const DominionBuidlingLevelUpConfig* next =
        config->getBuildingLvlUpConfig(static_cast<int>(m_param.dominionId), static_cast<int>(m_param.buildingId),
                                       static_cast<int>(m_param.level) + 1);
    setPicture(m_pImageBuild, building->Icon);
    setText(m_pTextExplanation, "guild_buildinfo_other", TextConfigManager::singleton()->getText(building->Info));
    setText(m_pTextLvnow, "guild_buildinfo_lvnow", m_param.level);
    if (next) {
        setText(m_pTextLvnext, "guild_buildinfo_lvnext", m_param.level + 1);
        safeVisible(m_pTextLvnext, true);
    }
    DominionBuildingUpgradeUI::initListView(m_pListViewAll, current, next, "guild_buildup_other");
    updateTimeCounter();
    // updateTips and updateBtns also store the reductions, honour and contributions that the click
    // handlers pass on to donate, so both must have run before a click.
    updateTips();
    updateCoolDownTime();
    updateBtns();
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &DominionBuildingSpeedUpUI::onBuildInfo);
    // Only the critical flag is taken from this message; it decides whether the second button can
    // be used.
    hub->registerListener<CMSG_DOMINION_BUILD_PLAYER_INFO>(
        this, [this](const auto& message) { updateUIByCritil(message.critical); });
    playEffect(nullptr);
}

void DominionBuildingSpeedUpUI::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    if (attribute != ExtraAttributeNumber::LeagueCoolDown)
        return;
    // A new cool-down restarts the ring and its text. The building's countdown is restarted too,
    // from the seconds last stored in m_param.
    updateCoolDownTime();
    updateTimeCounter();
}

void DominionBuildingSpeedUpUI::updateUIByCritil(bool critical)
{
    m_param.critical = critical;
    updateCanCritil();
}

void DominionBuildingSpeedUpUI::updateUIByBuildRemainTime(int remaining)
{
    m_param.remaining = remaining;
    updateTimeCounter();
}

bool DominionBuildingSpeedUpUI::isNeedClearCdCost() const
{
    // Only a cool-down at the ceiling or above it stops a donation; a shorter one that is still
    // running does not. With a ceiling of 14400, 14399 still allows one more.
    return GetMainPlayer()->getLeagueCoolDown() >= CLeagueTechConfig::singleton()->getTotalDonateTime();
}

void DominionBuildingSpeedUpUI::updateCloseUI(uint32_t dominionId, uint32_t buildingId)
{
    // Both ids must match, so the end of another building's work leaves this dialog open.
    if (dominionId == m_param.dominionId && buildingId == m_param.buildingId)
        close();
}

void DominionBuildingSpeedUpUI::updateTimeCounter()
{
    if (m_row) {
        SDominionInfoBase dominion;
        dominion.dominionId = m_param.dominionId;
        dominion.level = static_cast<int16_t>(m_param.level);
        // The row wants a point in server time, not a duration, so the seconds left are converted.
        // Zero stands for no work in progress.
        dominion.buildEndTime = m_param.remaining > 0 ? serverTimeAfter(m_param.remaining) : 0;
        m_row->initWareHouseInfo(dominion);
        m_row->setVisible(true);
    }
    const DominionBuidlingLevelUpConfig* current = levelRow();
    if (!current)
        return;
    // A negative remainder counts as 0; cast to unsigned for the text below, it would turn into a
    // huge time.
    const int left = std::max(m_param.remaining, 0);
    if (m_pTextTime) {
        const TextInfo& style = TextConfigManager::singleton()->getConfig("guild_buildup_time");
        setStyledText(m_pTextTime, style, style.filled(FormateDateTime(static_cast<uint32_t>(left))));
        // Stops the counter of an earlier call first; otherwise two counters would write to the
        // same label.
        m_pTextTime->stopAllActions();
        m_pTextTime->runAction(CTimeTextCounterAction::create(style.text, left, 0, 3));
    }
    // The table's build time after the player's build speed effect. The percentage has to be
    // measured against this adjusted time, not the raw one.
    const unsigned total =
        GetMainPlayer()->getTimeSpeed(EffectType::DominionBuildSpeed, static_cast<unsigned>(current->Time));
    // The 64-bit cast keeps the subtraction signed, since unsigned arithmetic would wrap if more
    // time were left than the total. With 3600 in total and 900 left, 2700 * 100 / 3600 gives 75.
    const int elapsed = total == 0 ? 0 : static_cast<int>((static_cast<int64_t>(total) - left) * 100 / total);
    if (m_pLoadingBar) {
        m_pLoadingBar->stopAllActions();
        // The bar shows what is left: in the example of 75 elapsed it starts at 25 and runs down
        // to 0 over the 900 seconds.
        m_pLoadingBar->runAction(CArcLoadingBarProgressAction::create(static_cast<float>(100 - elapsed), 0, left));
    }
}

void DominionBuildingSpeedUpUI::updateCoolDownTime()
{
    const int coolDown = GetMainPlayer()->getLeagueCoolDown();
    const int cap = CLeagueTechConfig::singleton()->getTotalDonateTime();
    // 3600 seconds of a 14400 ceiling give 25. A ceiling of 0 counts as full, which also avoids
    // the division.
    const float ratio = cap > 0 ? static_cast<float>(coolDown) / static_cast<float>(cap) * 100.0f : 100.0f;
    if (m_ring) {
        m_ring->stopAllActions();
        if (ratio < 99) {
            engine::RadialProgress* ring = m_ring.get();
            const float from = ring->getPercent();
            // The ring first moves from its present position to the new ratio in half a second,
            // then empties over the length of the cool-down. The actions run on the same ring
            // whose pointer they capture.
            m_ring->runAction(engine::act::sequence(
                {engine::act::tween(0.5, from, ratio, [ring](float value) { ring->setPercent(value); }),
                 engine::act::tween(std::max(coolDown, 0), ratio, 0,
                                    [ring](float value) { ring->setPercent(value); })}));
        } else {
            // Near or at the ceiling the ring stands still at 99 instead of running down.
            m_ring->setPercent(99);
        }
    }
    if (m_pTextCdtime) {
        const TextInfo& style = TextConfigManager::singleton()->getConfig("guild_buildup_cd");
        // Clamped at 0 because a negative cool-down would become a very large unsigned time.
        setStyledText(m_pTextCdtime, style,
                      style.filled(FormateDateTime(static_cast<uint32_t>(std::max(coolDown, 0)))));
        m_pTextCdtime->stopAllActions();
        m_pTextCdtime->runAction(CTimeTextCounterAction::create(style.text, std::max(coolDown, 0), 0, 3));
    }
}

void DominionBuildingSpeedUpUI::updateTips()
{
    // Without an embassy the donation is worth what it is at embassy level 1.
    int embassy = 1;
    if (CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Embassy))
        embassy = building->getLevel();
    // Kept in members so that the tip after a donation names the same seconds as the labels here.
    m_normalReduction = territoryDonationSeconds(false, embassy);
    m_critReduction = territoryDonationSeconds(true, embassy);
    const SSString normalText = FormatTime(static_cast<uint32_t>(m_normalReduction), E_FormateTimeType::Seconds);
    const SSString criticalText = FormatTime(static_cast<uint32_t>(m_critReduction), E_FormateTimeType::Seconds);
    setText(m_pTextTips, "guild_buildup_txt", normalText);
    setText(m_pTextResources2, "guild_buildup_upget2", normalText);
    setText(m_pTextContribution2, "guild_buildup_upget2", criticalText);
}

void DominionBuildingSpeedUpUI::updateBtns()
{
    const DominionBuidlingLevelUpConfig* current = levelRow();
    if (!current)
        return;
    const CLeagueTechConfig* settings = CLeagueTechConfig::singleton();
    m_normalHonour = settings->getBuildNormalDonate().Honor;
    m_critHonour = settings->getBuildCritDonate().Honor;
    m_normalContribution = settings->getBuildNormalDonate().ContributionValue;
    m_critContribution = settings->getBuildCritDonate().ContributionValue;
    setText(m_pTextResources1, "guild_buildup_upget1", m_normalHonour);
    setText(m_pTextContribution1, "guild_buildup_hitupget1", m_critHonour);
    if (const char* icon = commonIcon(current->Resource.first))
        setPicture(m_pImgResources, icon);
    setText(m_pTextUpnum, "guild_buildup_up", current->Resource.second);
    if (m_pButton_1) {
        // A shortage only turns the title red. The button stays enabled because its click handler
        // then leads to the resource purchase.
        if (held(current->Resource.first) < current->Resource.second)
            m_pButton_1->setTitleColor(engine::Color{255, 20, 20, 255});
        // Undoes the disabling that donate leaves behind; onBuildInfo reaches this point when the
        // server's message arrives.
        safeEnableButton(m_pButton_1, true);
        SetButtonGray(m_pButton_1, false);
    }
    updateCanCritil();
}

// The critical button needs both the flag from the server and enough of its price resource. It is
// called on its own when the flag changes and at the end of updateBtns.
void DominionBuildingSpeedUpUI::updateCanCritil()
{
    const NumberValue& price = CLeagueTechConfig::singleton()->getBuildCritResource();
    if (m_param.critical) {
        safeEnableButton(m_pButton_2, true);
        SetButtonGray(m_pButton_2, false);
        safeVisible(m_pTextContribution3, true);
        // This widget carries the price's icon, whatever its name says; the amount goes into
        // m_pTextUnknown.
        if (const char* icon = commonIcon(price.first))
            setPicture(m_pTextContribution3, icon);
        setText(m_pTextUnknown, "guild_buildup_hitup", price.second);
    } else {
        safeEnableButton(m_pButton_2, false);
        SetButtonGray(m_pButton_2, true);
        safeVisible(m_pTextContribution3, false);
        setText(m_pTextUnknown, "guild_donate_btn");
    }
    // Comes last so that it overrides the enabling above. With a price of 10 and 9 held, the price
    // stays visible but the button is grey.
    if (held(price.first) < price.second) {
        safeEnableButton(m_pButton_2, false);
        SetButtonGray(m_pButton_2, true);
    }
}

void DominionBuildingSpeedUpUI::playEffect(const char* animation)
{
    if (!m_pNodeEff)
        return;
    // Clears the node first, so effects from repeated clicks do not pile up.
    m_pNodeEff->removeAllChildren();
    IEffect::createFromID(kDonationEffect, m_pNodeEff, animation);
}

void DominionBuildingSpeedUpUI::onClickNormalBtn()
{
    const DominionBuidlingLevelUpConfig* current = levelRow();
    if (!current)
        return;
    if (held(current->Resource.first) < current->Resource.second) {
        // The need is recorded before the purchase dialog opens, and nothing is donated on this
        // path. The player has to click again after buying.
        recordResourceNeed(static_cast<AttributeNumber>(current->Resource.first), current->Resource.second);
        CBuyResourceUI::showUI(false, {.attribute = static_cast<AttributeNumber>(current->Resource.first)});
        return;
    }
    donate(CMSG_DOMINION_BUILD_ACCELERATE::Normal, "yunshu", m_normalReduction, m_normalHonour, m_normalContribution);
}

void DominionBuildingSpeedUpUI::onClickCritilBtn()
{
    // No price check here: the handler relies on updateCanCritil having disabled the button when
    // the flag is off or the resource is short.
    donate(CMSG_DOMINION_BUILD_ACCELERATE::Critical, "jiashu", m_critReduction, m_critHonour, m_critContribution);
}

void DominionBuildingSpeedUpUI::donate(uint8_t kind, const char* animation, int reduction, int honour, int contribution)
{
    // At the ceiling nothing is sent. The player gets the offer to clear the cool-down instead,
    // and both buttons stay as they are.
    if (isNeedClearCdCost()) {
        playEffect("chaozai");
        clearCdCost();
        return;
    }
    CMSG_DOMINION_BUILD_ACCELERATE request;
    request.kind = kind;
    request.dominionId = static_cast<uint16_t>(m_param.dominionId);
    sendMessage(request);
    playEffect(animation);
    const TextConfigManager* texts = TextConfigManager::singleton();
    // Copies, so that filling in the numbers leaves the shared configuration texts unchanged. The
    // tip shows the values stored on this side and does not wait for the server's answer.
    TextInfo lines[3] = {texts->getConfig("reduce_time"), texts->getConfig("honor_value"),
                         texts->getConfig("guild_contribution_domain_value")};
    lines[0].text = lines[0].filled(reduction);
    lines[1].text = lines[1].filled(honour);
    lines[2].text = lines[2].filled(contribution);
    const CImagePathConfig* paths = CImagePathConfig::singleton();
    CTipUIManager::singleton()->showTip({{paths->getPath("aui_main_65").c_str(), &lines[0]},
                                         {paths->getPath("aui_lm_27").c_str(), &lines[1]},
                                         {paths->getPath("aui_contribution").c_str(), &lines[2]}});
    // Prevents a second request before the server has reported back. The building message enables
    // the buttons again through updateBtns.
    for (engine::Button* button : {m_pButton_1, m_pButton_2}) {
        safeEnableButton(button, false);
        SetButtonGray(button, true);
    }
}

void DominionBuildingSpeedUpUI::clearCdCost()
{
    // The callback uses this and runs only after the player has answered, hence the guarded
    // wrapper. It replaces the overload animation with the plain effect.
    offerToClearDonationCoolDown(CoolDownClearing::Anyone, guarded([this] { playEffect(nullptr); }));
}

void DominionBuildingSpeedUpUI::onBuildInfo(const CMSG_DOMINION_BUILD_INFO& message)
{
    // The message can concern any building, so both ids are compared before anything is changed.
    if (message.dominion.dominionId != m_param.dominionId || message.dominion.buildingId != m_param.buildingId)
        return;
    if (message.dominion.remainingSeconds == 0) {
        // Posted rather than called directly, so the dialog is not torn down inside its own
        // message handler. The lambda captures nothing and so does not depend on this object still
        // existing.
        CContinualRunner::singleton()->PostUserEvent([] { closeUI(); });
        return;
    }
    // Stored first, because updateTimeCounter reads the seconds from m_param.
    m_param.remaining = message.dominion.remainingSeconds;
    updateTimeCounter();
    updateBtns();
}
