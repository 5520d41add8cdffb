/*
 * Lays up to two player nodes side by side in a widget sized from a measured node.
 */
#include "UI/pve/PvpStanceFullInfoUICell.h"

#include "Engine/core/Object.h"
#include "UI/pve/PvpStanceFullInfoUINode.h"

PvpStanceFullInfoUICell* PvpStanceFullInfoUICell::createCell()
{
    auto* cell = new PvpStanceFullInfoUICell;
    engine::ReleasePool::add(cell);
    cell->setAnchorPoint({0, 0});
    // This node serves only for measuring: a width of 300 makes the row 600 wide and puts the
    // second player at 300.
    cell->m_nodeSize = PvpStanceFullInfoUINode::create()->getContentSize();
    cell->setContentSize({cell->m_nodeSize.width * 2, cell->m_nodeSize.height});
    return cell;
}

void PvpStanceFullInfoUICell::setPlayerInfo(const std::vector<StancePlayerInfo>& players)
{
    for (size_t i = 0; i < players.size() && i < 2; ++i) {
        PvpStanceFullInfoUINode* node = PvpStanceFullInfoUINode::create();
        // A missing node leaves its half empty; the other player doesn't move.
        if (!node)
            continue;
        node->setPlayerInfo(players[i]);
        node->setAnchorPoint({0, 0});
        node->setPosition({i == 0 ? 0 : m_nodeSize.width, 0});
        addChild(node);
    }
}
