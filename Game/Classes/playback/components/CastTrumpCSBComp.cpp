/*
 * Fills a panel of three cells with battlefield cards and hangs the panel on one side's card area.
 * The layout is read and its cells bound when the actor loads. The card ids come later by event,
 * and that handler creates the card actors, seats their roots in the cells and then moves the
 * panel's own root. Deactivation goes back to the stored ids to find the cards still seated, and
 * after it the root is gone until the actor is loaded again.
 */
#include "playback/components/CastTrumpCSBComp.h"

#include "Engine/scene/Node.h"
#include "UI/framework/reader/Binding.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/stage/VideoBattleManager.h"
#include "playback/worker/BattleInterface.h"

#include <string>

using namespace engine;
using namespace playback;

// The property gets the address of the member, so its readers see the ids of the latest event and
// must not use the pointer after this component is gone.
CastTrumpCSBComp::CastTrumpCSBComp(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType))
{
    set(dancer, prop::showList, &m_cards);
}

CastTrumpCSBComp::~CastTrumpCSBComp() = default;

void CastTrumpCSBComp::initialize()
{
    listen<kSetCardIds>(this, &CastTrumpCSBComp::onSetCardIds);
}

void CastTrumpCSBComp::onLoaded(bool loaded)
{
    if (!loaded)
        return;
    Node* const root = m_reader.Read(SC_FILE_PATH);
    if (root != nullptr)
        bindController(Finder(m_reader), BindByName(m_reader), BindByPtr());
    set(getOwner(), prop::animController, &m_reader);
    set(getOwner(), prop::rootNode, root);
    m_root = root;
}

void CastTrumpCSBComp::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    // The layout counts its cells from 1: index 0 binds m_pNodeCardcell_1 and index 2 binds
    // m_pNodeCardcell_3.
    for (size_t i = 0; i < m_cells.size(); ++i)
        find(m_cells[i], "m_pNodeCardcell_" + std::to_string(i + 1));
}

std::array<Core::DancerID, 3> CastTrumpCSBComp::shownCards(const std::vector<Core::DancerID>& cards)
{
    // Fewer than two ids give three default ids. Two ids show the second one twice, and of seven
    // ids the cells get those at 0, 1 and 6.
    if (cards.size() < 2)
        return {};
    return {cards[0], cards[1], cards.back()};
}

void CastTrumpCSBComp::onSetCardIds(const CardIdsPayload& ids)
{
    if (ids.ids != nullptr)
        m_cards = *ids.ids;
    else
        m_cards.clear();
    // The list is replaced before this check, so a group of five still updates what the property
    // shows, but makes no cards.
    if (m_cards.size() < kFewestCards)
        return;

    Core::Dancer* const scene = sceneDancer();
    const bool attackInTop = get(scene, prop::attackInTop);
    const std::array<Core::DancerID, 3> shown = shownCards(m_cards);
    int side = -1;
    for (size_t i = 0; i < shown.size(); ++i) {
        Node* const cell = m_cells[i];
        const Core::DancerID& id = shown[i];
        if (cell == nullptr)
            continue;
        // A card with this id may already be on the stage. It has to go before the new one is made
        // under the same id, and if it is still there afterwards the cell is skipped.
        dancers().removeDancer(id, true);
        if (dancers().doesDancerExist(id) != nullptr)
            continue;
        const std::shared_ptr<battle::CFightHero> hero = DancerManagerChannel::getFightHeroBySessionID(id);
        if (!hero)
            continue;
        const auto camp = static_cast<uint32_t>(hero->getCampType());
        const int type = cardDancerTypeOf(camp);
        Core::Dancer* const card = dancers().createDancer(type, id);
        if (card == nullptr)
            continue;
        // Keeps the type of the last card made. It stays -1 when no card could be made, and then
        // the panel is not moved below.
        side = type;
        int amount = 0;
        int maximum = 0;
        if (const BattleInterface* const translator = VideoBattleManager::singleton()->translator())
            translator->getCardArmyAmount(id, amount, maximum);
        const std::shared_ptr<battle::CFightArmy> army = hero->getArmy();
        set(card, prop::heroLv, static_cast<int>(hero->getLevel()));
        set(card, prop::soldierLv, army ? static_cast<int>(army->getArmyLevel()) : 0);
        set(card, prop::soldierMaxAmount, maximum);
        set(card, prop::soldierAmount, amount);
        set(card, prop::dancerPosition, attackInTop ? 1 : 0);
        set(card, prop::campType, camp);
        set(card, prop::dancerName, VideoBattleManager::singleton()->getPlayerName(id));
        card->initializeComponents();
        card->setLoaded(true);
        card->setActive(true);
        if (Node* const root = get(card, prop::rootNode)) {
            cell->removeAllChildren();
            cell->addChild(root);
        } else {
            // Without a root there is nothing to seat in the cell, so the new actor is taken off
            // the stage again.
            dancers().removeDancer(id, true);
        }
    }

    Node* sideNode = nullptr;
    if (side == kAttackerCard)
        sideNode = get(scene, prop::attackDancersNode);
    else if (side == kDefenderCard)
        sideNode = get(scene, prop::defenceDancersNode);
    Node* const root = get(getOwner(), prop::rootNode);
    if (sideNode != nullptr && root != nullptr) {
        sideNode->removeAllChildren();
        root->removeFromParent(false);
        sideNode->addChild(root);
    }
}

void CastTrumpCSBComp::onSetActive(bool active)
{
    if (active)
        return;
    // The cards still in the cells go with the panel, so that a card of the group that comes on later is made again
    // and flown in, rather than told to move within a cell that is gone.
    const std::array<Core::DancerID, 3> shown = shownCards(m_cards);
    for (size_t i = 0; i < shown.size(); ++i) {
        Core::Dancer* const card = m_cells[i] != nullptr ? dancers().doesDancerExist(shown[i]) : nullptr;
        const Node* const cardRoot = card != nullptr ? get(card, prop::rootNode) : nullptr;
        // A card whose root has since moved to another parent is no longer the panel's, and stays
        // on the stage.
        if (cardRoot != nullptr && cardRoot->getParent() == m_cells[i])
            dancers().removeDancer(shown[i], true);
    }
    if (Node* const root = get(getOwner(), prop::rootNode)) {
        root->removeFromParent(true);
        set(getOwner(), prop::rootNode, nullptr);
    }
    m_root = nullptr;
}
