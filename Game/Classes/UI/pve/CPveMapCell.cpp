/*
 * Fills a chapter's map layout with stage points and tells the host which node to scroll to.
 * showInfo walks the chapter's stages, pairs them with numbered nodes and keeps the points by
 * stage id. updatePoint and getPointLayer then work from that table, so they find nothing until
 * showInfo has run. The host has to be set before showInfo for its focus stage to count.
 */
#include "UI/pve/CPveMapCell.h"

#include "UI/framework/reader/NumberedName.h"
#include "UI/pve/CPveMainUI.h"
#include "UI/pve/CPvePointCell.h"
#include "config/campaign/CPveConfig.h"

namespace {

constexpr int kPointTag = 101;

} // namespace

CPveMapCell* CPveMapCell::create(const char* layoutFile)
{
    if (!layoutFile)
        return nullptr;
    CPveMapCell* map = createFromFile<CPveMapCell>(layoutFile);
    map->setFileName(layoutFile);
    return map;
}

void CPveMapCell::showInfo(const PveInfo* chapter)
{
    m_nodes.clear();
    m_points.clear();
    if (!chapter)
        return;
    const int focusStage = m_host ? m_host->getFocusPoint() : 0;
    engine::Node* focusNode = nullptr;
    int n = 1;
    for (const auto& [stageId, stage] : chapter->stages) {
        // The number rises even when a node is missing, so a gap leaves the later stages on their
        // own nodes.
        engine::Node* node = findWidget(numberedName("m_pNode_%d", n++));
        m_nodes.push_back(node);
        if (!node)
            continue;
        auto* point = dynamic_cast<CPvePointCell*>(node->getChildByTag(kPointTag));
        if (!point) {
            point = CPvePointCell::create();
            // The point stands centred on its node.
            point->setAnchorPoint({0.5f, 0.5f});
            node->addChild(point, 0, kPointTag);
        }
        point->showInfo(&stage);
        m_points[stageId] = point;
        // With a focus stage set, only that stage matches. With 0, the last open stage in the loop
        // wins, since a later match replaces an earlier one.
        const bool focus = focusStage != 0 ? focusStage == stageId : point->getState() == CPvePointCell::Open;
        if (focus)
            focusNode = node;
    }
    if (m_host)
        m_host->moveScrollViewTo(focusNode);
    m_chapter = chapter;
}

void CPveMapCell::updatePoint(int stageId)
{
    if (!m_chapter)
        return;
    for (const auto& [id, point] : m_points)
        point->updatePoint(stageId);
}

engine::Widget* CPveMapCell::getPointLayer(int stageId) const
{
    const auto point = m_points.find(stageId);
    return point == m_points.end() ? nullptr : point->second->getWidget();
}
