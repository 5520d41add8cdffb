/*
 * Owns the heroes' records and keeps sorted lists of their ids. Server messages, used items and
 * changes in the player's state update the records. Where that can move a hero in the lists or
 * between them, _sortHeroID rebuilds them and announces new counts, and data listeners are told
 * the ids that changed. A record has to exist before server data can reach it, so the message
 * handler for heroes adds it if needed.
 */
#include "data/hero/HeroDataManager.h"

#include "base/Countdown.h"
#include "config/hero/HeroConfig.h"
#include "data/KnownRecords.h"
#include "data/item/ItemManager.h"
#include "data/player/CLogicStateManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/hero.h"

#include <algorithm>
#include <tuple>

namespace {

using Heroes = std::vector<const ClientHeroInfo*>;

/// The heroes' ids by descending key, the larger id first among equals.
template <class Key>
std::vector<int> idsSortedBy(const Heroes& heroes, Key key)
{
    // A pair compares its key first and its id second, and sorting through reverse iterators puts
    // the largest in front.
    std::vector<std::pair<std::invoke_result_t<Key, const ClientHeroInfo&>, int>> keysAndIds;
    keysAndIds.reserve(heroes.size());
    for (const ClientHeroInfo* hero : heroes)
        keysAndIds.emplace_back(key(*hero), hero->heroID);
    std::sort(keysAndIds.rbegin(), keysAndIds.rend());

    std::vector<int> ids;
    ids.reserve(heroes.size());
    for (const auto& keyAndId : keysAndIds)
        ids.push_back(keyAndId.second);
    return ids;
}

// Tuples compare from left to right, so quality 4 at level 1 comes before quality 3 at level 50.
auto ownedKey(const ClientHeroInfo& hero)
{
    return std::tuple(hero.quality, hero.level, hero.star);
}

auto powerKey(const ClientHeroInfo& hero)
{
    return std::tuple(hero.power, hero.quality, hero.level, hero.star);
}

auto levelKey(const ClientHeroInfo& hero)
{
    return std::tuple(hero.level, hero.quality, hero.score);
}

// The share of chips decides between heroes of equal quality and score, so this order can move
// when a chip count changes.
auto preparationKey(const ClientHeroInfo& hero)
{
    return std::tuple(hero.quality, hero.score, hero.getChipPercent());
}

auto handbookKey(const ClientHeroInfo& hero)
{
    return std::tuple(hero.quality, hero.score);
}

// std::invoke lets matches be a lambda or a pointer to a member, as with &ClientHeroInfo::isOwned.
// The pointers returned belong to the records and are valid only as long as those exist.
template <class Predicate>
Heroes collectable(const std::map<int, std::unique_ptr<ClientHeroInfo>>& records, Predicate matches)
{
    Heroes heroes;
    for (const auto& [id, hero] : records) {
        if (hero->isCollectable() && std::invoke(matches, *hero))
            heroes.push_back(hero.get());
    }
    return heroes;
}

} // namespace

void HeroDataManager::init()
{
    MessageSubject* const hub = MessageSubject::singleton();
    hub->registerListener(this, &HeroDataManager::onCmsgHeroInfo);
    hub->registerListener(this, &HeroDataManager::onCmsgHeroSkillCD);
    hub->registerListener(this, &HeroDataManager::onCmsgHeroDrawInfo);
    hub->registerListener(this, &HeroDataManager::onCmsgHeroDrawReturn);
    hub->registerListener(this, &HeroDataManager::onCmsgHeroKillMonsterAward);
    hub->registerListener(this, &HeroDataManager::onCmsgHeroDrawExtraInfo);
    hub->registerListener(this, &HeroDataManager::onMsgHeroAutoRecurit);
    // The results of setting and strengthening souls only play their effects in the soul dialogs, while open; the
    // hero itself comes in its own message.
    hub->ignoreMessage<CMSG_HERO_SOUL_EMBED_RESULT>();
    hub->ignoreMessage<CMSG_HERO_SOUL_STRENGTHEN_RESULT>();
    ItemManager::singleton()->bindItemUseResultCallback(
        this, [this](const std::vector<int>&, const std::vector<int>& itemIds) { onItemDataChanged(itemIds); });
    CLogicStateManager::singleton()->regListener(this, [this] { onLogicStateChanged(); });

    m_networkClear = DelayCaller::create([this](int) { onNetWorkDataClear(); });
    onNetWorkDataClear();

    addAllHeroes();
    m_handbook = idsSortedBy(collectable(m_heroes, [](const ClientHeroInfo&) { return true; }), handbookKey);
}

void HeroDataManager::OnGameReloaded()
{
    _release();
    addAllHeroes();
}

void HeroDataManager::_release()
{
    // Destroys the records, so a pointer from getHeroInfoByID must not be kept across a reload.
    m_heroes.clear();
    m_dataListeners.clear();
    m_ownedCountListeners.clear();
    onNetWorkDataClear();
}

void HeroDataManager::addAllHeroes()
{
    // A hero that cannot be created is left out and the rest still load. The lists are sorted
    // once, after the loop.
    for (const auto& [id, row] : HeroConfig::singleton()->getAllHeroCfg())
        _addHeroInfo(id);
    _sortHeroID();
}

bool HeroDataManager::_addHeroInfo(int heroId)
{
    if (m_heroes.contains(heroId))
        return true;
    std::unique_ptr<ClientHeroInfo> hero = ClientHeroInfo::create(heroId);
    if (!hero)
        return false;
    m_heroes.emplace(heroId, std::move(hero));
    return true;
}

ClientHeroInfo* HeroDataManager::getHeroInfoByID(int heroId) const
{
    const auto* const hero = findRow(m_heroes, heroId);
    return hero ? hero->get() : nullptr;
}

void HeroDataManager::_sortHeroID()
{
    const Heroes owned = collectable(m_heroes, &ClientHeroInfo::isOwned);
    m_owned = idsSortedBy(owned, ownedKey);
    m_ownedByPower = idsSortedBy(owned, powerKey);
    m_ownedByLevel = idsSortedBy(owned, levelKey);
    m_preparing = idsSortedBy(collectable(m_heroes, &ClientHeroInfo::isPreparation), preparationKey);
    m_ready = idsSortedBy(collectable(m_heroes, &ClientHeroInfo::isReadiness), handbookKey);

    // Announced after the lists are rebuilt, so a listener that reads them finds the new order.
    _setActiveHeroCount(static_cast<unsigned>(m_owned.size()));
    _setReadnessHeroCount(static_cast<unsigned>(m_ready.size()));
}

void HeroDataManager::_setActiveHeroCount(unsigned count)
{
    // The arguments are evaluated before the call, so the new count is already stored when
    // listeners run. Going from 3 to 5 owned heroes sends 3 and 5.
    if (count != m_announcedOwnedCount)
        m_ownedCountListeners.notify(std::exchange(m_announcedOwnedCount, count), count);
}

void HeroDataManager::_setReadnessHeroCount(unsigned count)
{
    if (std::exchange(m_announcedReadyCount, count) != count)
        m_readyCountListeners.notify(count);
}

void HeroDataManager::getHeroIDsBySoldierID(int soldierType, HeroIds& heroIds) const
{
    const auto leadsThem = [&](const ClientHeroInfo& hero) { return hero.soldierType == soldierType; };
    heroIds = idsSortedBy(collectable(m_heroes, leadsThem), handbookKey);
}

// Owned heroes are browsed by level; the others as the ready ones followed by those in
// preparation. An unknown id gives an empty list, for which _getLastHeroID and _getNextHeroID
// return 0.
HeroDataManager::HeroIds HeroDataManager::neighboursOf(int heroId) const
{
    const ClientHeroInfo* const hero = getHeroInfoByID(heroId);
    if (!hero)
        return {};
    if (hero->isOwned)
        return m_ownedByLevel;
    HeroIds notOwned = m_ready;
    notOwned.insert(notOwned.end(), m_preparing.begin(), m_preparing.end());
    return notOwned;
}

// Steps back one place and wraps round: in the list 4, 7, 9 the id 7 gives 4, and 4 gives 9. An id
// that is not in the list gives the first entry. The search runs from the back, so found + 1 is
// the entry before the one found.
int HeroDataManager::_getLastHeroID(int heroId, const HeroIds& list)
{
    if (list.empty())
        return 0;
    const auto found = std::find(list.rbegin(), list.rend(), heroId);
    if (found == list.rend())
        return list.front();
    return found + 1 == list.rend() ? list.back() : *(found + 1);
}

// Steps forward and wraps round: in the list 4, 7, 9 the id 9 gives 4, and so does an id that is
// missing.
int HeroDataManager::_getNextHeroID(int heroId, const HeroIds& list)
{
    if (list.empty())
        return 0;
    const auto found = std::find(list.begin(), list.end(), heroId);
    return found == list.end() || found + 1 == list.end() ? list.front() : *(found + 1);
}

void HeroDataManager::_costResChanged(int heroId, ClientHeroInfo::Resources& held)
{
    const ClientHeroInfo* const hero = singleton()->getHeroInfoByID(heroId);
    if (!hero)
        return;
    // try_emplace keeps an amount that held already has, so calls for several heroes can fill one
    // map.
    for (const DoubleIDValue& cost : hero->soldier.recruitCost)
        held.try_emplace(cost.id, GetMainPlayer()->getValue(static_cast<AttributeNumber>(cost.id)));
}

void HeroDataManager::registerHeroDataChangedCallback(const CallbackOwner* owner,
                                                      std::function<void(const HeroIds&)> callback)
{
    if (owner && callback)
        m_dataListeners.bind(owner, std::move(callback));
}

void HeroDataManager::registerHeroCountChanged(const CallbackOwner* owner,
                                               std::function<void(unsigned, unsigned)> callback)
{
    if (owner && callback)
        m_ownedCountListeners.bind(owner, std::move(callback));
}

void HeroDataManager::registerReadnessHeroCountChanged(const CallbackOwner* owner,
                                                       std::function<void(unsigned)> callback)
{
    if (owner && callback)
        m_readyCountListeners.bind(owner, std::move(callback));
}

bool HeroDataManager::_heroDataChanged(const HeroInfo& info)
{
    // The order matters: once _addHeroInfo has succeeded, the lookup cannot return null. A hero
    // whose record cannot be created counts as unchanged.
    return _addHeroInfo(info.heroID) && getHeroInfoByID(info.heroID)->setServerInfo(info, true);
}

void HeroDataManager::onCmsgHeroInfo(const CMSG_HERO_INFO& message)
{
    HeroIds changed;
    for (const HeroInfo& info : keptRecords(CMSG_HERO_INFO::kId, IdKind::Hero, message.heroes, &HeroInfo::heroID)) {
        if (_heroDataChanged(info))
            changed.push_back(info.heroID);
    }
    // Sorted before the callback, so listeners see lists that match the new data. The callback is
    // made even when no hero changed.
    _sortHeroID();
    _onCallback(changed);
}

void HeroDataManager::onCmsgHeroSkillCD(const CMSG_HERO_SKILL_CD& message)
{
    HeroIds changed;
    for (const auto& [heroId, secondsLeft] : message.cooldowns) {
        ClientHeroInfo* const hero = getHeroInfoByID(heroId);
        // No time left is stored as 0 without computing an end, and a negative end is raised to 0.
        const int end = secondsLeft == 0 ? 0 : std::max(endAfterSeconds(secondsLeft), 0);
        if (hero && std::exchange(hero->skillCDEnd, end) != end)
            changed.push_back(heroId);
    }
    _onCallback(changed);
}

void HeroDataManager::onMsgHeroAutoRecurit(const CMSG_HERO_AUTO_RECRUIT_AT_DEFEND_FLAG& message)
{
    HeroIds changed;
    for (const auto& [heroId, autoRecruit] : message.flags) {
        ClientHeroInfo* const hero = getHeroInfoByID(heroId);
        if (hero && std::exchange(hero->autoRecruit, autoRecruit) != autoRecruit)
            changed.push_back(heroId);
    }
    if (!changed.empty())
        _onCallback(changed);
}

void HeroDataManager::onHeroCastSkill(int heroId)
{
    ClientHeroInfo* const hero = getHeroInfoByID(heroId);
    if (!hero || secondsUntil(hero->skillCDEnd) > 0)
        return;
    CMSG_HERO_USE_SKILL request;
    request.heroId = heroId;
    sendMessage(request);
    // The cooldown starts here without waiting for an answer, so a further cast is refused above
    // until it runs out. A later onCmsgHeroSkillCD replaces this end with one based on the
    // server's seconds.
    hero->skillCDEnd = endAfterSeconds(hero->skillCD);
    _onCallback({heroId});
}

void HeroDataManager::onItemDataChanged(const std::vector<int>& itemIds)
{
    const auto hasChanged = [&](int itemId) {
        return std::find(itemIds.begin(), itemIds.end(), itemId) != itemIds.end();
    };
    for (const auto& [id, hero] : m_heroes) {
        // An item can matter as the hero's piece or as the soldiers' upgrade item, so both ids are
        // compared, for heroes that are not owned too.
        if (hasChanged(hero->pieceID) || hasChanged(hero->soldier.upgradeItemID))
            hero->onChipChanged();
    }
    _sortHeroID();
}

void HeroDataManager::onLogicStateChanged()
{
    // Goes through checkEffectID because its final fold reads the player's effects. That fold
    // skips heroes that are not owned, and the callback names the owned ones.
    for (const auto& [id, hero] : m_heroes)
        hero->checkEffectID();
    _onCallback(m_ownedByLevel);
}
