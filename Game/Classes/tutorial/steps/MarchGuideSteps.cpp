// The guides through a first march on the world map: "DoCollectResource" from the city to a resource field's menu and
// the dispatch dialog until a gathering is under way, and "DoMonsterAttack" through the monster search, the
// monster's attack dialog and the dispatch dialog until an attack on it is sent. Each looks at what the player sees,
// waits for the change that moves the guide on, and meanwhile runs the script's steps for that situation.

#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IBaseDialog.h"
#include "app/reload/GameReloadManager.h"
#include "app/reload/IGameReloaded.h"
#include "config/enums/MarchType.h"
#include "map/world/CMapSwitchUI.h"
#include "map/world/RurerevMap.h"
#include "net/MessageSubject.h"
#include "net/messages/map.h"
#include "tutorial/CTutorialManager.h"
#include "tutorial/TutFunc_BaseFunc.h"

#include <algorithm>

namespace {

constexpr const char* kDispatchDialog = "hero_gust";
constexpr const char* kMonsterAttackDialog = "pve_map_1_monster";
/// The world map's controls, open while the map is shown.
constexpr const char* kMapControls = "main_list_1";
/// The gather button of a resource field's ring menu.
constexpr const char* kGatherButton = "menu/map_operate_4";
constexpr const char* kFoundMonster = "found_monster";

constexpr uint8_t kGatheringMarch = 1;
constexpr uint8_t kMonsterAttackMarch = 2;
constexpr uint8_t kMonsterAttackMarchHome = kMonsterAttackMarch + static_cast<uint8_t>(EMarchType::Returning);

void advance()
{
    CTutorialManager::singleton()->Next(nullptr);
}

/// The gather button of the open ring menu on the map; null when no such menu is open.
engine::Node* findGatherButton()
{
    engine::Node* button = nullptr;
    bool found = false;
    RurerevMap::getInstance()->getWidgetAsync(kGatherButton, [&](engine::Node* widget) {
        button = widget;
        found = true;
    });
    return found ? button : nullptr;
}

/// Guides the player to send a march that gathers resources.
class TutFunc_DoCollectResource : public TutFunc_BaseFunc {
public:
    TutFunc_DoCollectResource() { GameReloadManager::getInstance()->Register(&m_restart); }

    void execute(const TiXmlElement* element) override
    {
        TutFunc_BaseFunc::execute(element);
        MessageSubject::singleton()->registerListener<CMSG_NOTIFY_OWNER_MARCH>(
            this, [](const CMSG_NOTIFY_OWNER_MARCH&) { advance(); });
    }

    /// Also silences the watch on the tile menu, and the search for a field that its map group may have started,
    /// which would otherwise outlive the guide and point a later step's mask at a field.
    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
        dropCallbacks();
        if (ITutorialFunction* search = TutorialFunctions::GetObj("WaitForMapResource"))
            search->clear();
    }

protected:
    int doNext() override
    {
        RurerevMap* map = RurerevMap::getInstance();
        if (isGathering(*map))
            return done();
        if (IBaseDialog* dispatch = _findDialog(kDispatchDialog)) {
            setListenUI(dispatch, {});
            if (engine::Node* gather = findGatherButton())
                gather->setOnExitCallback(nullptr);
            m_dispatchSeen = true;
            return runStep("AtHeroSelect");
        }
        if (map->isVisible()) {
            if (engine::Node* gather = findGatherButton()) {
                // The menu closes when the player leaves it, and when the gather button opens the dispatch dialog:
                // only the first moves the guide back.
                gather->setOnExitCallback(guarded([this] {
                    if (!m_dispatchSeen)
                        advance();
                }));
                setListenUI(nullptr, kDispatchDialog);
                return runStep("AtMenu");
            }
            if (childName() == "AtFirst")
                TutorialUIClearFocusEffect();
            return runStep("AtMap");
        }
        setListenUI(nullptr, kMapControls);
        return runStep("AtFirst");
    }

private:
    static bool isGathering(const RurerevMap& map)
    {
        if (!map.getCollectInfos().empty())
            return true;
        return std::ranges::any_of(map.getOwnMarchNotices(),
                                   [](const auto& notice) { return notice.second.marchType == kGatheringMarch; });
    }

    bool m_dispatchSeen = false;
    /// Another account has not seen the dispatch dialog yet. Apart from the step, whose registrations end with
    /// each use.
    struct Restart : IGameReloaded {
        explicit Restart(bool& seen) : dispatchSeen(seen) {}
        void OnGameReloaded() override { dispatchSeen = false; }
        bool& dispatchSeen;
    } m_restart{m_dispatchSeen};
};

/// Guides the player to find a monster on the map and send an attack on it.
class TutFunc_DoMonsterAttack : public TutFunc_BaseFunc {
public:
    enum Progress : int32_t { Searching = 0, MonsterFound = 1, AttackDialogSeen = 2, AttackSent = 3 };

    void execute(const TiXmlElement* element) override
    {
        // A tutorial started again after the hunt's march has left, on a dropped connection or a new start, had the
        // notice of that march before the guide began: the attack is sent, and another would find no march slot
        // free. The hunt out, or on its way home, counts as that notice.
        m_progress = isHunting(*RurerevMap::getInstance()) ? AttackSent : Searching;
        m_searchClosed = false;
        TutFunc_BaseFunc::execute(element);
    }

    void clear() override
    {
        UIManager::singleton()->removeEvent(this);
        MessageSubject::singleton()->unregisterListener(this);
        RurerevMap::getInstance()->setOnFoundMonsterEvent(nullptr);
        // The wait for the map's query and the attack dialog's close end with the guide.
        dropCallbacks();
    }

protected:
    int doNext() override
    {
        if (m_progress >= AttackSent)
            return done();
        MessageSubject::singleton()->registerListener<CMSG_NOTIFY_OWNER_MARCH>(
            this, [this](const CMSG_NOTIFY_OWNER_MARCH& notice) {
                if (notice.marchType != kMonsterAttackMarch)
                    return;
                m_progress = AttackSent;
                advance();
            });
        RurerevMap* map = RurerevMap::getInstance();
        IBaseDialog* attack = _findDialog(kMonsterAttackDialog);
        if (m_progress >= AttackDialogSeen) {
            if (IBaseDialog* dispatch = _findDialog(kDispatchDialog)) {
                setListenUI(dispatch, {});
                if (attack)
                    attack->setOnExitCallback(nullptr);
                return runStep("AtHeroSelect");
            }
        }
        if (attack) {
            m_progress = AttackDialogSeen;
            setListenUI(attack, {});
            setListenUI(nullptr, kDispatchDialog);
            return runStep("AtMonsterAttack");
        }
        engine::Node* monster = nullptr;
        map->getWidgetAsync(kFoundMonster, [&monster](engine::Node* widget) { monster = widget; });
        if (monster) {
            m_progress = MonsterFound;
            setListenUI(nullptr, kMonsterAttackDialog);
            map->setOnFoundMonsterEvent(nullptr);
            showSearch(false);
            return runStep("AtMonsterFound");
        }
        m_progress = Searching;
        if (m_searchClosed)
            showSearch(true);
        map->setOnFoundMonsterEvent(guarded([](uint64_t) { advance(); }));
        if (map->isVisible()) {
            if (map->isQueryPending()) {
                map->setOnQueryResult(guarded([] {
                    RurerevMap::getInstance()->setOnQueryResult(nullptr);
                    advance();
                }));
            }
            return runStep("AtBigMap");
        }
        setListenUI(nullptr, kMapControls);
        return runStep("AtMain");
    }

private:
    static bool isHunting(const RurerevMap& map)
    {
        return std::ranges::any_of(map.getOwnMarchNotices(), [](const auto& notice) {
            return notice.second.marchType == kMonsterAttackMarch || notice.second.marchType == kMonsterAttackMarchHome;
        });
    }

    /// The map shows the monster that the search found in the middle of the view, where on a tablet the search's
    /// panel stands over it: the panel is closed while the player goes to the monster, and opened again when the
    /// guide must search once more.
    void showSearch(bool show)
    {
        CMapSwitchUI* controls = CMapSwitchUI::_getDialog();
        if (!controls || controls->isMonsterFindShown() == show)
            return;
        controls->showMonsterFindForNow(show);
        m_searchClosed = !show;
    }

    int32_t m_progress = Searching;
    /// The guide closed the monster search once it had found the monster.
    bool m_searchClosed = false;
};

REGISTER_TUTORIAL_FUNCTION("DoCollectResource", TutFunc_DoCollectResource);
REGISTER_TUTORIAL_FUNCTION("DoMonsterAttack", TutFunc_DoMonsterAttack);

} // namespace
