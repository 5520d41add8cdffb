/*
 * Fills and runs the donation dialog for one technology under study. initUI stores the technology
 * in m_info, fills the labels from the config tables and starts two one-second countdowns, for the
 * study time and for the player's cool-down. Either donation button passes the same gates in
 * order: study still running, cool-down below its ceiling, enough of the resource. Only then does
 * it send a request and announce the gain. Manager and player events later replace the locally
 * counted numbers. The countdowns and both buttons do nothing while m_info is null.
 */
#include "UI/league/tech/CLeagueTechDonate.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/render/RadialProgress.h"
#include "Engine/render/Sprite.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/tips/CTipUI.h"
#include "UI/framework/tips/CTipUIManager.h"
#include "UI/league/tech/DonationCoolDown.h"
#include "base/Formatting.h"
#include "config/buff/CBuffEffect.h"
#include "config/display/CImagePathConfig.h"
#include "config/league/CLeagueTechConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/messages/leagueTech.h"

using namespace engine;

namespace {

constexpr int kDonationEffect = 1098;
constexpr int kHonourIcon = 9;
constexpr int kReductionIcon = 102;

// Returns a pointer into the config entry's own string, or null for an id without an entry. On
// null initUI leaves the picture as it is, and showGains passes the null on.
const char* commonIcon(int id)
{
    const UICommonIcon* icon = CClientGlobalConfig::singleton()->getUICommonIcon(id);
    return icon ? icon->Icon.c_str() : nullptr;
}

/// A box with one button that only closes it.
void showNotice(const TextInfo& text)
{
    const TextInfo cancel = TextConfigManager::singleton()->getConfig("ui_msg_quit_btn");
    ConfirmParam box;
    // The box is given addresses, so text and cancel both have to stay alive while showConfirm
    // runs.
    box.content = &text;
    box.buttonText = &cancel;
    CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
}

// Works on a copy of the table's entry: the values go into the copy, which keeps the entry's
// style, and the entry itself keeps its placeholders for the next call.
TextInfo filled(const SSString& textId, const auto&... values)
{
    TextInfo text = TextConfigManager::singleton()->getConfig(textId.view());
    text.text = text.filled(values...);
    return text;
}

} // namespace

CLeagueTechDonate::CLeagueTechDonate()
{
    // Both managers are handed a raw pointer to this dialog, so the destructor has to undo each
    // registration, or a later event would reach a destroyed object.
    CUserManager::singleton()->RegListener(this);
    CLeagueTechManager::singleton()->RegListener(this);
}

CLeagueTechDonate::~CLeagueTechDonate()
{
    CUserManager::singleton()->UnRegListener(this);
    CLeagueTechManager::singleton()->UnRegListener(this);
}

void CLeagueTechDonate::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"m_pTextSuper", "m_pTextOrdinary", "m_pTextDonatebtn", "m_pTextCdtxt"})
        fillText(find.optional<Text>(caption));
    find(m_pImage_3, "Image_3");
    find(m_pTextTechname, "m_pTextTechname");
    find(m_pTextinfo, "m_pTextinfo");
    find(m_pTextDeveloped, "m_pTextDeveloped");
    find(m_pTextDes, "m_pTextDes");
    find(m_pTextNowlv, "m_pTextNowlv");
    find(m_pTextNextlv, "m_pTextNextlv");
    find(m_pTextNowlvnum, "m_pTextNowlvnum");
    find(m_pTextNextnum, "m_pTextNextnum");
    find(m_pTextDonatetime, "m_pTextDonatetime");
    find(m_pLoadingBar_1, "LoadingBar_1");
    find(m_pTextCd, "m_pTextCd");
    find(m_pSpriteLoading, "m_pSpriteLoading");
    find(m_pImage_16, "Image_16");
    find(m_pText, "Text");
    find(m_pTextNum1, "m_pTextNum1");
    find(m_pTextNum2, "m_pTextNum2");
    find(m_pText_7, "Text_7");
    find(m_pTextNum3, "m_pTextNum3");
    find(m_pTextNum4, "m_pTextNum4");
    find(m_pButton_1, "Button_1");
    find(m_pNodeGold, "m_pNodeGold");
    find(m_pTextDonatebtn, "m_pTextDonatebtn");
    find(m_pImageBg1, "m_pImageBg1");
    find(m_pImageBg2, "m_pImageBg2");
    find(m_pNodeEff, "m_pNodeEff");
    onClick("m_pButtonNomal", [this] { onBtnNormal(); });
    onClick("Button_1", [this] { onBtnCrit(); });

    // The cool-down is drawn by a radial built from the layout's sprite. It takes over the
    // sprite's parent, anchor and position, so it lies in the same spot, and the sprite itself is
    // hidden. Without the sprite m_radial stays null, which updateCoolDown allows for.
    if (m_pSpriteLoading) {
        m_radial = create<RadialProgress>(m_pSpriteLoading);
        if (m_radial) {
            m_pSpriteLoading->setVisible(false);
            m_radial->setVisible(true);
            m_radial->setReverseDirection(true);
            m_radial->setName("m_radialCoolDown");
            if (Node* parent = m_pSpriteLoading->getParent())
                parent->addChild(m_radial);
            m_radial->setAnchorPoint(m_pSpriteLoading->getAnchorPoint());
            m_radial->setPosition(m_pSpriteLoading->getPosition());
        }
    }
}

void CLeagueTechDonate::initData(const ShowData& data)
{
    initUI(CLeagueTechManager::singleton()->getLeagueTechInfo(data.techId));
}

void CLeagueTechDonate::initUI(const LeagueTechInfo* info)
{
    if (!info || !info->row)
        return;
    // Set before the helpers below run, because updateTime and updateCoolDown return at once
    // without it. Only the pointer is kept, so the manager's record has to outlive its use here.
    m_info = info;
    const TechInfo& row = *info->row;
    setImageTexture(m_pImage_3, row.Icon);
    const int highest = CLeagueTechConfig::singleton()->getMaxLevTechInfo(row.ID);
    if (const TextInfo* name = TextConfigManager::singleton()->tryGetConfig(row.Tid)) {
        fillText(m_pTextTechname, name->text, row.Lv);
        fillText(m_pTextinfo, name->text, row.Lv, highest);
        fillText(m_pTextDeveloped, name->text, row.Lv);
    } else {
        fillText(m_pTextTechname);
        fillText(m_pTextinfo);
        fillText(m_pTextDeveloped);
    }
    // Level 4 of 5 shows the first background, level 5 of 5 the second.
    const bool belowHighest = static_cast<unsigned>(row.Lv) < static_cast<unsigned>(highest);
    safeVisible(m_pImageBg1, belowHighest);
    safeVisible(m_pImageBg2, !belowHighest);
    if (m_pTextDes) {
        // The label's own text id gives the style in both cases; its wording is used only when the
        // technology has no description entry.
        const TextInfo style = TextConfigManager::singleton()->getConfig(ownTextId(m_pTextDes).view());
        const TextInfo* about = TextConfigManager::singleton()->tryGetConfig(row.Info);
        setStyledText(m_pTextDes, style, about ? about->text : style.text);
    }
    setText(m_pTextNowlv, "guild_donate_lv");
    setText(m_pTextNextlv, "guild_donate_nextlv");

    const CBuffEffect* const buffs = CBuffEffect::singleton();
    const Buff_Effect_Data* now = buffs->getBuffEffectData(row.EffectID);
    if (now) {
        const TextInfo text = league_tech::effectText("guild_donate_lvnum", *now);
        setStyledText(m_pTextNowlvnum, text, text.text);
    }
    if (row.next) {
        if (const Buff_Effect_Data* next = buffs->getBuffEffectData(row.next->EffectID)) {
            const TextInfo text = league_tech::effectText("guild_donate_nextlvnum", *next);
            setStyledText(m_pTextNextnum, text, text.text);
            // With no effect at the present level, the label for it is built from the next level's
            // effect instead. When neither level has an effect, both value labels keep the text
            // they had.
            if (!now) {
                const TextInfo zero = league_tech::zeroEffectText("guild_donate_lvnum", *next);
                setStyledText(m_pTextNowlvnum, zero, zero.text);
            }
        }
    }

    // The count has to be in place before updateTime, which shows it and then lowers it: from 90
    // the label reads 90 and m_studyTime is 89 on return.
    m_studyTime = static_cast<uint32_t>(CLeagueTechManager::singleton()->getStudyTechTime(row.ID));
    updateTime();
    PlayerUser* const player = GetMainPlayer();
    // Without a main player the cool-down and both prices are skipped, while the rewards further
    // down are still filled in.
    if (player) {
        m_coolDown = static_cast<uint32_t>(player->getLeagueCoolDown());
        updateCoolDown();
    }

    const float factor = league_tech::embassyFactor();
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    if (m_pImage_16)
        if (const char* icon = commonIcon(row.DonateResource.first))
            setImageTexture(m_pImage_16, icon);
    if (m_pText && player) {
        showPriceText(m_pText, static_cast<AttributeNumber>(row.DonateResource.first), row.DonateResource.second, "",
                      "guild_donate_nomal_btn_red");
    }
    fillText(m_pTextNum1, table->getNorDonate().Honor);
    // The buttons pass the result of the same calculation to showGains, so the reduction promised
    // here equals the one announced later as long as the embassy factor has not changed.
    fillText(m_pTextNum2, league_tech::donationReduction(factor, table->getNorDonate().ReduceCDMul));
    if (m_pText_7 && player) {
        const NumberValue& crit = table->getCritResource();
        showPriceText(m_pText_7, static_cast<AttributeNumber>(crit.first), crit.second, "", "guild_donate_hit_btn_red");
    }
    fillText(m_pTextNum3, league_tech::donationReduction(factor, table->getCritDonate().ReduceCDMul));
    updateDonate();
    // Laid out last, when the texts that can change a widget's size are in place.
    if (Node* root = getRootNode())
        layOut(root);
}

league_tech::DonateState CLeagueTechDonate::checkDonate() const
{
    // Asks the manager for the time left instead of using m_studyTime, which is only counted
    // locally between events. Without a technology the time passed on is 0.
    const int left = m_info ? CLeagueTechManager::singleton()->getStudyTechTime(m_info->techId) : 0;
    return league_tech::donateState(m_info != nullptr, left, m_coolDown,
                                    CLeagueTechConfig::singleton()->getTotalDonateTime());
}

// One tick of the study countdown, run by initUI, by the science event and by its own delayed
// action. With 2 left it shows 2 and keeps 1; a second later it shows 1 and keeps 0; the next call
// returns at the guard, which ends the chain.
void CLeagueTechDonate::updateTime()
{
    if (!m_info || !m_info->row || m_studyTime == 0 || !m_pTextDonatetime)
        return;
    // The pending tick has to go before a new one is set. Otherwise a refresh from an event would
    // leave two chains running, and the time would fall by two each second.
    m_pTextDonatetime->stopAllActions();
    m_pTextDonatetime->runAction(act::callAfter(1.0, [this] { updateTime(); }));
    fillText(m_pTextDonatetime, SSString(FormateDateTime(m_studyTime)));
    if (m_pLoadingBar_1)
        m_pLoadingBar_1->setPercent(league_tech::studyLeftPercent(m_studyTime, m_info->row->Time));
    --m_studyTime;
}

// Counts like updateTime, except that zero is shown too: the radial and the text are updated
// first, and another tick is set only while the count is above 0. From 1 it shows 1, then 0, and
// stops.
void CLeagueTechDonate::updateCoolDown()
{
    if (!m_info || !m_info->row || !m_pTextCd)
        return;
    const int ceiling = CLeagueTechConfig::singleton()->getTotalDonateTime();
    if (m_radial) {
        m_radial->stopAllActions();
        m_radial->setPercent(league_tech::coolDownPercent(m_coolDown, ceiling));
    }
    // Reaching the ceiling already counts as full: with a ceiling of 3600, 3599 gets the normal
    // text and 3600 the red one. The wider type lets the unsigned count be compared with the
    // signed ceiling.
    const bool belowCeiling = static_cast<int64_t>(m_coolDown) < ceiling;
    setText(m_pTextCd, belowCeiling ? "guild_donate_cd" : "guild_donate_cd_red", SSString(FormateDateTime(m_coolDown)));
    if (m_coolDown != 0) {
        m_pTextCd->stopAllActions();
        m_pTextCd->runAction(act::callAfter(1.0, [this] { updateCoolDown(); }));
        --m_coolDown;
    }
}

void CLeagueTechDonate::updateDonate()
{
    // The manager's flag alone decides whether the critical button can be tapped and which of
    // m_pNodeGold and m_pTextDonatebtn is visible. It is read anew on each call, so a change of
    // the flag shows only after another call.
    const bool critical = CLeagueTechManager::singleton()->getPlayerInfo()->critical;
    if (m_pButton_1) {
        m_pButton_1->setEnabled(critical);
        SetButtonGray(m_pButton_1, !critical);
    }
    safeVisible(m_pNodeGold, critical);
    safeVisible(m_pTextDonatebtn, !critical);
    fillText(m_pTextNum4, CLeagueTechConfig::singleton()->getCritDonate().Honor);
}

bool CLeagueTechDonate::stillStudied()
{
    // m_info and its row are used unchecked from here on, so callers have to test both first.
    if (CLeagueTechManager::singleton()->getStudyTechTime(m_info->techId) != 0)
        return true;
    TextInfo text = TextConfigManager::singleton()->getConfig("guild_msg_donate_leveluped");
    // The notice names the level after the one in the row: a row at level 4 announces 5. Without a
    // name entry the text goes out unfilled.
    if (const TextInfo* name = TextConfigManager::singleton()->tryGetConfig(m_info->row->Tid))
        text.text = text.filled(name->text, m_info->row->Lv + 1);
    showNotice(text);
    // Once this has run, callers must leave the dialog alone; both buttons return as soon as they
    // get false.
    closeUI();
    return false;
}

// Announces a donation from the config values the caller passes in, without waiting for an answer
// to the request. The tip is given addresses of the local texts and of the characters in
// contributionIcon, so these locals have to last until showTip returns.
void CLeagueTechDonate::showGains(const char* resourceIcon, int64_t honour, int reduction, int64_t paid,
                                  int contribution) const
{
    const TextInfo honourText = filled("item_ui_05", honour);
    const TextInfo reductionText = filled("item_ui_06", reduction);
    const TextInfo paidText = filled("item_ui_06", paid);
    const TextInfo contributionText = filled("guild_contribution_domain_value", contribution);
    const std::string contributionIcon = CImagePathConfig::singleton()->getPath("aui_contribution");
    CTipUIManager::singleton()->showTip({
        {commonIcon(kHonourIcon), &honourText},
        {commonIcon(kReductionIcon), &reductionText},
        {resourceIcon, &paidText},
        {contributionIcon.empty() ? nullptr : contributionIcon.c_str(), &contributionText},
    });
}

void CLeagueTechDonate::onBtnNormal()
{
    PlayerUser* const player = GetMainPlayer();
    // stillStudied stands last because it reads m_info->row and may close the dialog; the tests
    // before it have to pass first.
    if (!m_info || !m_info->row || !player || !stillStudied())
        return;
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    // At or above the ceiling no donation is sent; the tap plays an effect and offers to clear the
    // cool-down. With a ceiling of 3600, a count of 3600 stops here and 3599 goes on.
    if (static_cast<uint32_t>(table->getTotalDonateTime()) <= m_coolDown) {
        addCoolDownEffect("chaozai");
        clearCdCost();
        return;
    }
    const NumberValue cost = m_info->row->DonateResource;
    const auto resource = static_cast<AttributeNumber>(cost.first);
    // Holding exactly the cost is enough: for a cost of 500, 500 passes, while 499 leads to
    // buyResource and no request is sent.
    if (player->getValue(resource) < cost.second) {
        CMessageBoxMgr::singleton()->buyResource(resource);
        return;
    }
    addCoolDownEffect("yunshu");
    const int techId = m_info->techId;
    CLeagueTechManager::singleton()->requestDonate(eDonateType::Normal, techId);
    const LeagueDonateRule& rule = table->getNorDonate();
    showGains(commonIcon(cost.first), rule.Honor,
              league_tech::donationReduction(league_tech::embassyFactor(), rule.ReduceCDMul), cost.second,
              rule.ContributionValue);
}

// Passes the same gates as onBtnNormal, but the price is the table's single critical price and not
// the technology's own resource. It relies on updateDonate to enable the button only while the
// critical flag is set.
void CLeagueTechDonate::onBtnCrit()
{
    PlayerUser* const player = GetMainPlayer();
    if (!m_info || !m_info->row || !player || !stillStudied())
        return;
    const CLeagueTechConfig* const table = CLeagueTechConfig::singleton();
    if (static_cast<uint32_t>(table->getTotalDonateTime()) <= m_coolDown) {
        addCoolDownEffect("chaozai");
        clearCdCost();
        return;
    }
    const NumberValue cost = table->getCritResource();
    const auto resource = static_cast<AttributeNumber>(cost.first);
    if (player->getValue(resource) < cost.second) {
        CMessageBoxMgr::singleton()->buyResource(resource);
        return;
    }
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    manager->requestDonate(eDonateType::Critical, m_info->techId);
    addCoolDownEffect("jiashu");
    const LeagueDonateRule& rule = table->getCritDonate();
    showGains(commonIcon(cost.first), rule.Honor,
              league_tech::donationReduction(league_tech::embassyFactor(), rule.ReduceCDMul), cost.second,
              rule.ContributionValue);
    // The flag is changed before updateDonate rereads it. The other way round, the button would
    // keep its old state until the next player event.
    manager->setCritFromClient(false);
    updateDonate();
}

void CLeagueTechDonate::clearCdCost()
{
    // The callback only resets the effect. It leaves m_coolDown alone, which takes its new value
    // in onMainPlayerExtraAttr when the player's attribute changes.
    offerToClearDonationCoolDown(CoolDownClearing::FromVipLevel, guarded([this] { addCoolDownEffect(nullptr); }));
}

void CLeagueTechDonate::addCoolDownEffect(const char* animation)
{
    if (!m_pNodeEff)
        return;
    // Clears the previous effect first, so that repeated taps do not pile effects up on the node.
    m_pNodeEff->removeAllChildren();
    IEffect::createFromID(kDonationEffect, m_pNodeEff, animation);
}

void CLeagueTechDonate::onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event)
{
    if (!m_info)
        return;
    if (event == E_LEAGUE_TECH_EVENT_SCIENCE_INFO) {
        // The manager's time replaces the local count, and updateTime restarts the ticking from
        // it. If it is 0, updateTime returns at its guard, and a later tap learns of the end
        // through stillStudied.
        m_studyTime = static_cast<uint32_t>(CLeagueTechManager::singleton()->getStudyTechTime(m_info->techId));
        updateTime();
    } else if (event == E_LEAGUE_TECH_EVENT_PLAYER_INFO) {
        updateDonate();
    }
}

void CLeagueTechDonate::onMainPlayerExtraAttr(ExtraAttributeNumber attribute)
{
    if (attribute != ExtraAttributeNumber::LeagueCoolDown)
        return;
    if (PlayerUser* player = GetMainPlayer()) {
        // The player's value overrides the local count, which corrects any drift and picks up both
        // a donation's increase and a clearing.
        m_coolDown = static_cast<uint32_t>(player->getLeagueCoolDown());
        updateCoolDown();
    }
}
