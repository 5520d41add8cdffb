/*
 * Receives the server's messages about the player, stores what they carry and then tells the user
 * listeners or opens the matching window. Storing comes before telling, because most notifications
 * carry no data and listeners read the new state back through getters. Attributes, name and extra
 * attributes go into the main player; statistics, another player's details and the kingdoms are
 * kept here. The request methods just send: their replies arrive later through the handlers
 * registered in init().
 */
#include "data/player/CUserManager.h"

#include "Engine/core/Log.h"
#include "UI/city/npc/CNpcHelpUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/role/CRoleOther.h"
#include "UI/role/CRoleUI.h"
#include "app/analytics/CFbAppEvent.h"
#include "app/analytics/CUserCollection.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/KeptTexts.h"
#include "net/MessageSubject.h"

void CUserManager::init()
{
    auto* hub = MessageSubject::singleton();
    hub->registerListener(this, &CUserManager::onMainPlayerAttrChange);
    hub->registerListener(this, &CUserManager::onAttributeInfo);
    hub->registerListener(this, &CUserManager::onOwnDetail);
    hub->registerListener(this, &CUserManager::onOtherDetail);
    hub->registerListener(this, &CUserManager::onExtraAttributeChange);
    hub->registerListener(this, &CUserManager::onExtraAttributeInfo);
    hub->registerListener(this, &CUserManager::onServerList);
    hub->registerListener(this, &CUserManager::onEffectReport);
    hub->registerListener(this, &CUserManager::onNpcHelp);
    hub->registerListener(this, &CUserManager::onRenamed);
    hub->registerListener(this, &CUserManager::onDropReward);
}

void CUserManager::dispathAttrChange(AttributeNumber attribute) const
{
    // A lambda, since onMainPlayerAttrChange is overloaded and its bare address would not say
    // which form is meant.
    forEachListener([&](IUserListener& listener) { listener.onMainPlayerAttrChange(attribute); });
}

void CUserManager::dispathAttrChange(AttributeNumber attribute, int64_t oldValue, int64_t newValue) const
{
    forEachListener([&](IUserListener& listener) { listener.onMainPlayerAttrChange(attribute, oldValue, newValue); });
}

void CUserManager::dispathDetail() const
{
    notifyListeners(&IUserListener::onMainPlayerDetail);
}

void CUserManager::dispathExtraAttrChange(ExtraAttributeNumber attribute) const
{
    notifyListeners(&IUserListener::onMainPlayerExtraAttr, attribute);
}

void CUserManager::diaspathNameChange() const
{
    notifyListeners(&IUserListener::onMainPlayerNameChange);
}

// The window opens without waiting for the reply. onOwnDetail() stores the statistics later and
// calls dispathDetail().
void CUserManager::requestSelfInfo()
{
    sendMessage(CMSG_GET_MYSELF_EXTRA_ATTRIBUTE());
    CRoleUI::showUI();
}

void CUserManager::requestPlayerInfo(int64_t playerId, unsigned serverId)
{
    CMSG_GET_OTHER_EXTRA_ATTRIBUTE request;
    request.playerId = playerId;
    request.serverId = serverId;
    sendMessage(request);
}

// The main player's HeadId is left alone here; it changes when the server's message brings a new
// value.
void CUserManager::requestChgHead(int headId, int itemId)
{
    CMSG_CHANGE_AVATAR_REQUEST request;
    request.headId = headId;
    request.itemId = itemId;
    sendMessage(request);
}

const SServerInfo* CUserManager::getServerInfo(int serverId) const
{
    return findRow(m_servers, serverId);
}

void CUserManager::onMainPlayerAttrChange(const CMSG_SYN_ATTRIBUTE_CHANGE& message)
{
    // Numbers outside the stored range are dropped before they reach the player or a listener.
    if (message.attribute < AttributeNumber::None || message.attribute > AttributeNumber::LastStored)
        return;
    // Read before setValue() overwrites it; the second announcement and the spending check need
    // it.
    const int64_t oldValue = GetMainPlayer()->getValue(message.attribute);
    GetMainPlayer()->setValue(message.attribute, message.value);
    // Both forms go out for each change, so a listener that overrides both hears of it twice. It
    // goes out even when the value is the same.
    dispathAttrChange(message.attribute);
    dispathAttrChange(message.attribute, oldValue, message.value);

    if (message.attribute == AttributeNumber::Gold && message.value < oldValue) {
        // Gold that falls from 500 to 380 reports 120. The subtraction is unsigned because a
        // signed one could overflow for values at the far ends of the range.
        const auto spent = static_cast<int64_t>(static_cast<uint64_t>(oldValue) - static_cast<uint64_t>(message.value));
        CFbAppEvent::SpentCredit(CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall), spent);
    }
    // The time until energy is full depends on the value just stored, so its notice has to be
    // planned again.
    if (message.attribute == AttributeNumber::Energy)
        onNotifyMessageChanged();
}

void CUserManager::onAttributeInfo(const CMSG_ATTRIBUTE_INFO& message)
{
    using enum AttributeNumber;
    // Pairs each attribute with its field, so the whole record is stored by one loop and without
    // an announcement per value.
    const std::pair<AttributeNumber, int64_t> values[] = {
        {LordLevel, message.lordLevel},
        {Reserved51, message.reserved51},
        {HeadId, message.headId},
        {BattlePower, message.battlePower},
        {Energy, message.energy},
        {Gold, message.gold},
        {Reserved2, message.reserved2},
        {Food, message.food},
        {Wood, message.wood},
        {Iron, message.iron},
        {Silver, message.silver},
        {GoldCharged, message.goldCharged},
        {DragonTokens, message.dragonTokens},
        {LeagueHonour, message.leagueHonour},
        {VipLevel, message.vipLevel},
        {VipPoints, message.vipPoints},
        {Reserved16, message.reserved16},
        {EquipUpgradePoints, message.equipUpgradePoints},
        {Trophies, message.trophies},
    };
    PlayerUser* player = GetMainPlayer();
    player->setName(message.name.c_str());
    player->setGM(message.gmFlag == 1);
    for (const auto& [attribute, value] : values)
        player->setValue(attribute, value);

    m_firstTime = message.firstTime;
    m_lastLogoutTime = message.lastLogoutTime;
    m_loginTime = message.serverTime;
    // Set before the announcement below, so that listeners already work with the new server time.
    SSTimer::initServerTime(static_cast<uint32_t>(message.serverTime));
    // A logout time of 0 marks a player who has never logged out, which is reported as a new
    // player.
    if (m_lastLogoutTime == 0)
        CUserCollection::singleton()->sendStatisticsMessage(ENUM_GAMELADER::NewPlayerLoaded, 1);
    // One announcement for the whole record, after the last value is stored; no listener sees a
    // half-filled player.
    dispathAttrChange(All);
}

void CUserManager::onOwnDetail(const CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE& message)
{
    // Stored first: the announcement has no arguments, and listeners fetch the data with
    // getMyAttrData().
    m_myAttr = message.statistics;
    dispathDetail();
}

void CUserManager::onOtherDetail(const CMSG_SYN_OTHER_EXTRA_ATTRIBUTE& message)
{
    // The card lays out the names as they are kept: a name of a whole frame would cost it a frame's time.
    m_otherAttr = message.player;
    cutTexts(m_otherAttr);
    // A card open for someone else starts again from its top.
    CRoleOther::closeUI();
    CRoleOther::showUI(false, {.player = m_otherAttr});
}

void CUserManager::onExtraAttributeChange(const CMSG_SYN_EXTRA_ATTRIBUTE_CHANGE& message)
{
    // The player may drop the attribute or store it in another form, such as an end time for the
    // league cooldown. Listeners get just its number and should read it through the player.
    GetMainPlayer()->setExtraAttr(message.attribute, message.value);
    dispathExtraAttrChange(message.attribute);
}

void CUserManager::onExtraAttributeInfo(const CMSG_EXTRA_ATTRIBUTE_INFO& message)
{
    for (const auto& [attribute, value] : message.values)
        GetMainPlayer()->setExtraAttr(attribute, value);
    // Sent once after the loop, so listeners find all the values in place.
    dispathExtraAttrChange(ExtraAttributeNumber::All);
}

// Lists add to each other: kingdoms from an earlier list stay. With 990 kept and 20 new ones
// named, 10 are filed and 10 are left out and logged.
void CUserManager::onServerList(const CMSG_SYNC_SERVER_INFO_LIST& message)
{
    if (const size_t leftOut = fileRealms(m_servers, message.servers); leftOut > 0)
        engine::log("The server list names more than %zu kingdoms: %zu of them are not kept.", kMostRealms, leftOut);
}

void CUserManager::onEffectReport(const CMSG_PM_EFFECT_RETURN& message)
{
    // A copy of a configured text, whose wording is replaced on the next line while its other
    // settings are kept.
    TextInfo report = TextConfigManager::singleton()->getConfig("item_ui_btn_01");
    report.text = SSString("nLordValue:{1};nHeroValue:{2}").format(message.lordValue, message.heroValue);
    ConfirmParam box;
    box.content = &report;
    // No callback: the box just shows the two values, and the answer has no effect.
    CMessageBoxMgr::singleton()->showConfirm(box, nullptr);
}

void CUserManager::onNpcHelp(const CMSG_NPC_HELP_RETURN& message)
{
    if (!CNpcHelpUI::_getDialog())
        CNpcHelpUI::showUI(false, {message.helpKind, 1});
    // Asked for again, since the dialog may have been opened just above. One that was open already
    // is moved on in the same way.
    if (auto* offer = CNpcHelpUI::_getDialog())
        offer->updateNext();
}

void CUserManager::onRenamed(const CMSG_CHANGE_NAME_RETURN& message)
{
    if (message.result == 0 && message.isWhole())
        GetMainPlayer()->setName(message.name.c_str());
    // Announced after a refused change too, when the name is still the old one; listeners must not
    // take this call as a success.
    diaspathNameChange();
}

void CUserManager::onDropReward(const CMSG_SYN_DROP_REWARD& message)
{
    std::vector<RewardInfo> rewards;
    for (const MSG_DROP_REWARD& drop : message.rewards) {
        // Every type other than a resource is shown as an item.
        const auto kind = drop.type == MSG_DROP_REWARD::kResource ? RewardInfo::Kind::Resource : RewardInfo::Kind::Item;
        rewards.push_back({.kind = kind, .id = drop.id, .amount = drop.amount});
    }
    RewardEffect::showReward(rewards);
}
