/*
 * Publishes the card list of a trumps group and moves the group's panel into a cell of its side.
 * The constructor shares the list's address as a property, so later changes show through it
 * without another set. Loading stores the panel's root as a property, which the card-id handler
 * reads back to place it; while no root is set, ids only update the list and the count.
 * Deactivation removes the panel and clears the root, so placing stops until the next load.
 */
#include "playback/components/TrumpsCSBComponent.h"

#include "Engine/scene/Node.h"
#include "UI/framework/reader/Binding.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"

using namespace engine;
using namespace playback;

TrumpsCSBComponent::TrumpsCSBComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType))
{
    if (Core::Property<DancerIDList*>* const shown = find(dancer, prop::showList); shown && shown->get() != &m_cards)
        shown->set(&m_cards);
}

TrumpsCSBComponent::~TrumpsCSBComponent() = default;

void TrumpsCSBComponent::initialize()
{
    watch(getOwner(), prop::count, this, [this](const int& old, const int& now) { onCountChanged(old, now); });
    listen<kSetCardIds>(this, &TrumpsCSBComponent::onSetCardIds);
}

void TrumpsCSBComponent::onSetCardIds(const CardIdsPayload& cards)
{
    if (cards.ids != nullptr)
        m_cards = *cards.ids;
    else
        m_cards.clear();
    // The list is filled first, so whoever reacts to the count finds the ids that belong to it.
    Core::Dancer* const self = getOwner();
    set(self, prop::count, static_cast<int>(m_cards.size()));

    Node* const root = get(self, prop::rootNode);
    Core::Dancer* const scene = sceneDancer();
    if (root == nullptr || scene == nullptr)
        return;
    NodeList* cells = nullptr;
    const int type = get(self, prop::dancerType, -1);
    if (type == kAttackerTrumps)
        cells = get(scene, prop::attackCampsiteCells);
    else if (type == kDefenderTrumps)
        cells = get(scene, prop::defenceCampsiteCells);
    if (cells == nullptr || cells->size() < kCellCount)
        return;
    Node* const cell = (*cells)[kMiddleCell];
    if (cell == nullptr || root->getParent() == cell)
        return;

    // The place kept is the old parent's origin in world space, not the panel's own offset; with
    // no parent the cell stands in, which gives (0, 0).
    const Node* const from = root->getParent() != nullptr ? root->getParent() : cell;
    const Vec2 world = from->convertToWorldSpace({});
    root->removeFromParent(false);
    cell->removeAllChildren();
    cell->addChild(root);
    root->setPosition(cell->convertToNodeSpace(world));
}

void TrumpsCSBComponent::onLoaded(bool loaded)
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

void TrumpsCSBComponent::bindController(const Finder&, const BindByName&, const BindByPtr&) {}

void TrumpsCSBComponent::onSetActive(bool active)
{
    if (active)
        return;
    if (Node* const root = get(getOwner(), prop::rootNode)) {
        root->removeFromParent(true);
        set(getOwner(), prop::rootNode, nullptr);
    }
    m_root = nullptr;
}
