/*
 * Holds two sets of hero queues: presets that the player edits, and marches that are out, keyed by
 * queue id. A preset edit changes the local list, notifies the bound callbacks and sends the whole
 * list to the server, whose own message of that type replaces it. March messages update the map
 * and then rewrite the state of the heroes from it. The march count also decides whether another
 * expedition may leave.
 */
#include "data/march/HeroQueueDataManager.h"

#include "UI/city/science/OpenResearch.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/shop/vip/CVipUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "config/settings/CGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/defence/CCityPlusManager.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/heroQueues.h"

#include <algorithm>

namespace {

// The text is copied from the table before the number of slots is filled in, so the table's entry
// keeps its placeholder. The answer handler captures nothing and can run after this function has
// returned; an answer other than the two buttons does nothing.
void offerMoreSlots(int slots)
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    TextInfo content = texts->getConfig("attackui_shortbattlenum_info");
    content.text = content.filled(slots);

    TwoButtonParam param;
    param.content = &content;
    param.yesText = &texts->getConfig("attackui_shortarmycue_button_govip");
    param.noText = &texts->getConfig("attackui_shortarmycue_button_goscience");
    CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent answer) {
        if (answer == eMessageBoxEvent::Confirm)
            CVipUI::showUI(false);
        else if (answer == eMessageBoxEvent::No)
            openResearch();
    });
}

} // namespace

void HeroQueueDataManager::init()
{
    MessageSubject* hub = MessageSubject::singleton();
    hub->registerListener(this, &HeroQueueDataManager::onCmsgHeroCandidateQueueInfo);
    hub->registerListener(this, &HeroQueueDataManager::onCmsgHeroQueueArmyReturn);
    hub->registerListener(this, &HeroQueueDataManager::onCmsgHeroQueueExpeditionInfo);
}

// Only the containers are emptied: callbacks are not notified and hero states stay until the next
// march message.
void HeroQueueDataManager::OnGameReloaded()
{
    m_presets.clear();
    m_marches.clear();
}

// An empty preset still gives a pointer; null means that the index is out of range. The pointer
// holds only until the presets change.
const HeroQueueDataManager::HeroIds* HeroQueueDataManager::getPresetQueueInfoByIndex(int index) const
{
    return index >= 0 && index < std::ssize(m_presets) ? &m_presets[index] : nullptr;
}

// The queue at `index` is left out of the search. An index that matches no preset, such as -1,
// searches them all.
bool HeroQueueDataManager::isHeroInOtherQueue(int index, int heroId) const
{
    for (int other = 0; other < std::ssize(m_presets); ++other) {
        const HeroIds& heroes = m_presets[other];
        if (other != index && std::find(heroes.begin(), heroes.end(), heroId) != heroes.end())
            return true;
    }
    return false;
}

void HeroQueueDataManager::onHeroPresetQueueInfoChanged(int index, const HeroIds& heroes)
{
    if (index < 0 || index >= SC_MAX_QUEUE_COUNT)
        return;
    // Presets have no gaps: with two of them, index 4 appends at position 2. An append needs an
    // index at or past the end yet below SC_MAX_QUEUE_COUNT, so it cannot push the list over that
    // limit.
    if (index < std::ssize(m_presets))
        m_presets[index] = heroes;
    else
        m_presets.push_back(heroes);
    m_callbacks.notify();
    _sendPresetQueueInfoToServer();
}

void HeroQueueDataManager::removePresetQueueInfoByIndex(int index)
{
    if (!getPresetQueueInfoByIndex(index))
        return;
    // Later presets move down by one, so after removing index 1 of three, the former index 2 is
    // found at 1.
    m_presets.erase(m_presets.begin() + index);
    m_callbacks.notify();
    _sendPresetQueueInfoToServer();
}

void HeroQueueDataManager::_sendPresetQueueInfoToServer() const
{
    CMSG_HERO_CANDIDATE_QUEUE_INFO message;
    message.queues = m_presets;
    sendMessage(message);
}

void HeroQueueDataManager::registerPresetQueueInfoChanged(const CallbackOwner* owner, std::function<void()> callback)
{
    // An empty function is ignored and leaves an earlier binding of the owner in place.
    if (callback)
        m_callbacks.bind(owner, std::move(callback));
}

const HeroQueueDataManager::HeroIds* HeroQueueDataManager::getExpeditionQueueByID(int queueId) const
{
    const auto queue = m_marches.find(queueId);
    return queue != m_marches.end() ? &queue->second : nullptr;
}

// Adds the marches counted in the player's OtherMarches value to the hero queues held here: 2 and
// 3 give 5.
int64_t HeroQueueDataManager::marchesOut() const
{
    const auto others = static_cast<uint64_t>(GetMainPlayer()->getValue(AttributeNumber::OtherMarches));
    return static_cast<int64_t>(others + m_marches.size());
}

// More than a query: a refusal also opens a message box. With 3 slots and 3 marches out, 3 < 3
// fails; if the configured maximum is 5, the player is offered ways to more slots, and if it is 3,
// only told that the limit is reached.
bool HeroQueueDataManager::canExpedition() const
{
    const int slots = GetMainPlayer()->getMaxMarchCount();
    if (marchesOut() < slots)
        return true;
    if (slots < CGlobalConfig::singleton()->getQueueMaxCount())
        offerMoreSlots(slots);
    else
        CMessageBoxMgr::singleton()->showConfirm("attackui_fullbattlenum_info", nullptr,
                                                 "attackui_fullbattlenum_button_ok");
    return false;
}

void HeroQueueDataManager::setAutoRecruitForUI(bool on)
{
    // An unchanged setting returns early and so spares a write of the settings file.
    if (on == m_autoRecruit)
        return;
    m_autoRecruit = on;
    CSystemEnvironment::singleton()->saveLocalFile();
}

void HeroQueueDataManager::onCmsgHeroCandidateQueueInfo(const CMSG_HERO_CANDIDATE_QUEUE_INFO& message)
{
    m_presets = message.queues;
    m_callbacks.notify();
}

void HeroQueueDataManager::onCmsgHeroQueueExpeditionInfo(const CMSG_HERO_QUEUE_EXPEDITION_INFO& message)
{
    // The message carries the full set, so queues missing from it count as returned.
    m_marches.clear();
    for (const auto& queue : message.queues)
        m_marches[queue.queueId] = queue.heroIds;
    _resetHeroStatus();
}

void HeroQueueDataManager::onCmsgHeroQueueArmyReturn(const CMSG_HERO_QUEUE_ARMY_RETURN& message)
{
    m_marches.erase(message.queueId);
    _resetHeroStatus();
}

// Rebuilds hero states from m_marches in two passes: the active heroes are first set home with
// queue 0, then those in a march are set out with its id. In the other order the first step would
// undo the second. Call it after the map has been updated.
void HeroQueueDataManager::_resetHeroStatus() const
{
    HeroDataManager* heroes = HeroDataManager::singleton();
    std::vector<int> changed;
    const auto place = [&](int heroId, bool isOut, int queueId) {
        ClientHeroInfo* hero = heroes->getHeroInfoByID(heroId);
        if (!hero)
            return;
        // Compared before the state is overwritten, or no change would be found. A state of 1
        // means out, 0 home.
        if (hero->state != int{isOut})
            changed.push_back(heroId);
        hero->state = isOut;
        hero->queueID = queueId;
    };

    for (const int heroId : heroes->getActiveHeroID())
        place(heroId, false, 0);
    for (const auto& [queueId, heroIds] : m_marches) {
        for (const int heroId : heroIds)
            place(heroId, true, queueId);
    }
    // Runs after both passes, so that whoever is told finds the final states.
    heroes->_onCallback(changed);
    CCityPlusManager::singleton()->refreshPlusUI();
}
