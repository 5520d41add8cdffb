/*
 * Caches the league's quest list and quest rewards by version. A version message only notes the
 * newest number; the request methods compare it with that of the held copy and ask the server when
 * the two differ, and the reply replaces the copy together with its version. The player's own
 * quest is kept apart, without a version.
 */
#include "data/league/LeagueDataManager.h"

#include "net/MessageSubject.h"

void LeagueDataManager::listenToQuests()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &LeagueDataManager::onQuestVersionChanged);
    hub->registerListener(this, &LeagueDataManager::onQuestRewardVersionChanged);
    hub->registerListener(this, &LeagueDataManager::onSyncQuestList);
    hub->registerListener(this, &LeagueDataManager::onSyncQuestRewardList);
    hub->registerListener(this, &LeagueDataManager::onSyncOwnerQuestInfo);
    hub->registerListener(this, &LeagueDataManager::onSyncCompleteQuestCount);
}

void LeagueDataManager::clearQuests()
{
    // Announced and held versions are reset alike, so they compare equal and nothing is requested
    // until a new version is announced.
    m_questListVersion = kNoVersion;
    m_questRewardVersion = kNoVersion;
    m_questList.version = kNoVersion;
    m_questList.quests.clear();
    m_questRewards.version = kNoVersion;
    for (auto& list : m_questRewards.lists)
        list.clear();
}

void LeagueDataManager::reqQuestListInfo()
{
    if (m_questListVersion == m_questList.version)
        return;
    // Old quests are dropped before the reply comes, but the held version stays, so another call
    // before then asks again. With 7 announced and 5 held, the request carries 7.
    m_questList.quests.clear();
    CMSG_REQUEST_LEAGUE_QUEST_LIST_INFO request;
    request.version = m_questListVersion;
    sendMessage(request);
}

void LeagueDataManager::reqQuestRewardInfo()
{
    if (m_questRewardVersion == m_questRewards.version)
        return;
    for (auto& list : m_questRewards.lists)
        list.clear();
    CMSG_REQUEST_LEAGUE_QUEST_AWARD_INFO request;
    request.version = m_questRewardVersion;
    sendMessage(request);
}

void LeagueDataManager::onQuestVersionChanged(const CMSG_SYNC_LEAGUE_QUEST_VERSION& message)
{
    // Nothing is fetched here; the new list is asked for at the next reqQuestListInfo.
    m_questListVersion = message.version;
}

void LeagueDataManager::onQuestRewardVersionChanged(const CMSG_SYNC_LEAGUE_QUEST_AWARD_VERSION& message)
{
    m_questRewardVersion = message.version;
}

void LeagueDataManager::onSyncQuestList(const CMSG_RESPONSE_LEAGUE_QUEST_LIST_INFO& message)
{
    // Copies the version too, which is what stops further requests.
    m_questList = message;
}

void LeagueDataManager::onSyncQuestRewardList(const CMSG_RESPONSE_LEAGUE_QUEST_AWARD_INFO& message)
{
    m_questRewards = message;
}

void LeagueDataManager::onSyncOwnerQuestInfo(const CMSG_SYNC_OWNER_LEAGUE_QUEST_INFO& message)
{
    m_ownQuest = message;
}

void LeagueDataManager::onSyncCompleteQuestCount(const CMSG_SYNC_LEAGUE_QUEST_COMPELETE_COUNT& message)
{
    // The other fields keep what onSyncOwnerQuestInfo last stored.
    m_ownQuest.progress = message.progress;
}
