/*
 * Tracks who holds the offices of the territory last asked about and carries grants and dismissals
 * to the server. A full list replaces all holders and cool-downs and opens the dialog; later
 * results change single offices. Dismissals are applied before the server answers: the holder
 * moves to `m_vacated`, from which a refusal restores him and a success deletes him. Apart from
 * that, the player's own office is kept as a config row whose effects feed the logic state.
 */
#include "data/dominion/CDominionMemberManager.h"

#include "UI/dominion/offices/CDominionMembersUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/tips/CSystemTip.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CLogicStateManager.h"
#include "net/MessageSubject.h"
#include "net/messages/dominionDetail.h"

namespace {

void showResultTip(const char* textId, const CMSG_SET_DOMINION_OFFICIAL_RESULT& message)
{
    // The player may not be in the league's member list, or the office not in the config. Then the
    // text is shown without names.
    const SLeagueMemberSynInfo* const member = LeagueDataManager::getInstance()->getMember(message.playerId);
    const DominionPlace* const place = CDominionPlaceConfig::singleton()->getPlaceInfo(
        static_cast<int>(message.dominionId), static_cast<int>(message.placeId));
    if (member && place)
        CSystemTip::showTid(textId, member->name, tableText(place->TID));
    else
        CSystemTip::showTid(textId);
}

} // namespace

void CDominionMemberManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &CDominionMemberManager::onMsgDominionInfo);
    hub->registerListener(this, &CDominionMemberManager::onMsgPlaceInfo);
    hub->registerListener(this, &CDominionMemberManager::onMsgOfficeResult);
    CLogicStateManager::singleton()->addLogicState(this);
}

CDominionMemberManager::~CDominionMemberManager()
{
    // Undoes the registration made in init, which passed a pointer to this object.
    CLogicStateManager::singleton()->delRegLogicState(this);
}

void CDominionMemberManager::requestDominionSimple(unsigned dominionId) const
{
    CMSG_QUERY_DOMINION_SIMPLE_BATTLE_INFO request;
    request.dominionId = dominionId;
    sendMessage(request);
}

void CDominionMemberManager::requestDominionPlace(unsigned dominionId) const
{
    CMSG_QUERY_DOMINION_OFFICIAL_INFO request;
    request.dominionId = dominionId;
    sendMessage(request);
}

const SLeagueMemberSynInfo* CDominionMemberManager::getMemberByPlace(unsigned placeId) const
{
    // Two lookups in a row: office to player id, then player id to league member. Either one can
    // fail and give null.
    const uint64_t* const holder = findRow(m_holders, placeId);
    return holder ? LeagueDataManager::getInstance()->getMember(*holder) : nullptr;
}

unsigned CDominionMemberManager::getCoolTimeByPlace(unsigned placeId) const
{
    return findRowOrEmpty(m_coolDowns, placeId);
}

void CDominionMemberManager::grantPlayer(unsigned placeId, unsigned long long playerId) const
{
    grantPlayer(m_dominionId, placeId, playerId);
}

void CDominionMemberManager::requestGrantPlace(unsigned placeId, unsigned long long& playerId) const
{
    grantPlayer(m_dominionId, placeId, playerId);
}

void CDominionMemberManager::grantPlayer(unsigned dominionId, unsigned placeId, unsigned long long playerId) const
{
    CMSG_SET_DOMINION_OFFICIAL request;
    request.dominionId = dominionId;
    request.placeId = placeId;
    request.playerId = playerId;
    sendMessage(request);
}

void CDominionMemberManager::vacate(unsigned placeId, unsigned dominionId)
{
    const auto holder = m_holders.find(placeId);
    if (holder == m_holders.end())
        return;
    // Remember the holder before erasing, because the erase invalidates the iterator. There is one
    // record per player, so vacating a second office of the same player overwrites the first.
    m_vacated[holder->second] = {dominionId, placeId};
    m_holders.erase(holder);
}

void CDominionMemberManager::redrawPlace(unsigned placeId)
{
    if (CDominionMembersUI* const dialog = CDominionMembersUI::_getDialog())
        dialog->updateCellByPlaceID(placeId);
}

void CDominionMemberManager::dismissPlayer(unsigned placeId)
{
    if (const uint64_t* const holder = findRow(m_holders, placeId)) {
        // The request has to go out before vacate, which erases the row that `holder` points to.
        // The dismissal constant takes the place of the office id in the message.
        grantPlayer(m_dominionId, CMSG_SET_DOMINION_OFFICIAL::kDismiss, *holder);
        vacate(placeId, m_dominionId);
    }
    onOfficalChange();
}

void CDominionMemberManager::dismissPlayer(unsigned placeId, unsigned dominionId, const unsigned long long& playerId)
{
    // The request is sent for whatever territory is named; the local change below happens only if
    // it is the one shown and the office is held.
    grantPlayer(dominionId, CMSG_SET_DOMINION_OFFICIAL::kDismiss, playerId);
    dismissPlayerWithoutNoticeServer(placeId, dominionId);
}

void CDominionMemberManager::dismissPlayerWithoutNoticeServer(unsigned placeId, unsigned dominionId)
{
    if (dominionId != m_dominionId || !m_holders.contains(placeId))
        return;
    vacate(placeId, dominionId);
    redrawPlace(placeId);
}

void CDominionMemberManager::restoreVacated(uint64_t playerId)
{
    const auto vacated = m_vacated.find(playerId);
    if (vacated == m_vacated.end())
        return;
    // A copy, because the erase on the next line destroys the entry.
    const Vacated place = vacated->second;
    m_vacated.erase(vacated);
    // The record is used up even if it no longer applies. If player 7 was taken from office 3 and
    // player 9 was granted it before the refusal arrives, 9 stays and 7 is not put back.
    if (place.dominionId != m_dominionId || m_holders.contains(place.placeId))
        return;
    m_holders[place.placeId] = playerId;
    onOfficalChange();
    redrawPlace(place.placeId);
}

void CDominionMemberManager::synSelfPlace(int dominionId, int placeId)
{
    const DominionPlace* const place = dominionId == 0 && placeId == 0
                                           ? nullptr
                                           : CDominionPlaceConfig::singleton()->getPlaceInfo(dominionId, placeId);
    // Rows are compared by address, so a repeated report of the same office triggers no change.
    if (place == m_selfPlace)
        return;
    m_selfPlace = place;
    onChange();
}

void CDominionMemberManager::onOfficalChange()
{
    // The count is derived from the holders and replaces the one from the short battle
    // information. It must therefore run after the holders have changed.
    m_simpleInfo.occupiedPlaces = static_cast<uint16_t>(m_holders.size());
    if (CDominionMembersUI* const dialog = CDominionMembersUI::_getDialog())
        dialog->updateBaseUI();
}

void CDominionMemberManager::calculateState()
{
    std::vector<int>& effects = getClearVec();
    if (m_selfPlace)
        effects = m_selfPlace->EffectID;
}

void CDominionMemberManager::onMsgDominionInfo(const CMSG_SYNC_DOMINION_SIMPLE_BATTLE_INFO& message)
{
    m_simpleInfo.dominionId = message.dominionId;
    m_simpleInfo.occupiedPlaces = message.occupiedPlaces;
    m_simpleInfo.heroCount = message.heroCount;
    m_simpleInfo.heroLimit = message.heroLimit;
    m_simpleInfo.gatherChoice = message.gatherChoice;
    const uint64_t now = SSTimer::getServerTime();
    // The subtraction is unsigned and would wrap once the end has passed. An end of 160 at time
    // 100 gives 60; an end of 90 gives 0.
    m_simpleInfo.remainingSeconds = message.endTime > now ? message.endTime - now : 0;
}

void CDominionMemberManager::onMsgPlaceInfo(const CMSG_SYNC_DOMINION_OFFICIAL_INFO& message)
{
    // The list is complete, so nothing old may survive it. Clearing the vacated records too means
    // that a refusal arriving later finds nothing to restore over the new holders.
    m_holders.clear();
    m_coolDowns.clear();
    m_vacated.clear();
    m_dominionId = message.dominionId;
    for (const SDominionOfficialInfoBase& office : message.offices) {
        m_coolDowns[office.placeId] = office.coolDownEnd;
        // Player id 0 marks a vacant office. It gets a cool-down but no holder row, which keeps
        // the size of `m_holders` equal to the number of occupied offices.
        if (office.playerId != 0)
            m_holders[office.placeId] = office.playerId;
    }
    // Every show builds the dialog's list anew from the holders.
    CDominionMembersUI::showUI(false);
    dispathMember();
}

void CDominionMemberManager::onMsgOfficeResult(const CMSG_SET_DOMINION_OFFICIAL_RESULT& message)
{
    using Result = CMSG_SET_DOMINION_OFFICIAL_RESULT::Result;
    switch (message.result) {
    case Result::Granted:
    case Result::AlsoGranted:
        // The server has settled this player's case, so a later refusal must not bring back his
        // former office.
        m_vacated.erase(message.playerId);
        // A result for another territory leaves the holders alone and just shows the tip.
        if (message.dominionId == m_dominionId) {
            if (message.playerId != 0)
                m_holders[message.placeId] = message.playerId;
            else
                m_holders.erase(message.placeId);
            m_coolDowns[message.placeId] = message.coolDownEnd;
            onOfficalChange();
            if (CDominionMembersUI* const dialog = CDominionMembersUI::_getDialog()) {
                dialog->updateCellByPlaceID(message.placeId);
                dialog->updateCellByPlaceIDEx(message.placeId);
            }
        }
        showResultTip("office_table_grant_prompt_text", message);
        break;
    case Result::Dismissed:
        // The office was already vacated when the dismissal was sent, so only the record for
        // undoing it is dropped.
        m_vacated.erase(message.playerId);
        showResultTip("office_table_sacked_prompt_text", message);
        break;
    default:
        // A refused dismissal or move leaves the holder where he was.
        restoreVacated(message.playerId);
        // The text ids count one higher than the result codes: code 4 shows the text ending in 5.
        CSystemTip::showTid("appointment_failure_prompt_" + std::to_string(static_cast<unsigned>(message.result) + 1));
        break;
    }
}
