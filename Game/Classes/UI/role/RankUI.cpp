#include "UI/role/RankUI.h"

#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/CUIScrollViewTouchWrapper.h"
#include "UI/role/RankRules.h"
#include "UI/role/RankShow.h"
#include "app/windows/CLoadingManager.h"
#include "config/text/TextConfigManager.h"

using namespace engine;

void RankUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextOwn, "Text_17");
    m_titleTextId = savedTextId(m_pTextTitle);
    m_ownTextId = savedTextId(m_pTextOwn);
    find(m_pPanelAll, "m_pPanelAll");
    if (m_pPanelAll) {
        m_table = create<TableView>(m_pPanelAll->getContentSize(), this);
        m_table->setDirection(ScrollDirection::Vertical);
        m_table->setAnchorPoint({0, 0});
        m_table->setPosition({0, 0});
        m_pPanelAll->addChild(m_table);
        m_cellSize.width = m_pPanelAll->getContentSize().width;
    }
    find(m_pTextWorldleaguepower, "m_pTextWorldleaguepower");
    fillText(m_pTextWorldleaguepower);
}

void RankUI::initControls()
{
    m_cellSize.height = RankCell::create()->getCellSize().height;
}

void RankUI::initData(const Core::DataStream& stream)
{
    show(readRankShow(stream));
}

void RankUI::show(const RankShow& input)
{
    m_rankType = input.type;
    if (m_pTextTitle)
        TextConfigManager::singleton()->putSecondTidStringIntoFirstTid(m_titleTextId, input.titleId, m_pTextTitle);
    if (input.places) {
        m_entries.clear();
        for (const RankInfo& entry : *input.places)
            m_entries.push_back(ClientRankInfo::from(entry));
    } else if (m_pPanelAll) {
        CLoadingManager::singleton()->addListener(m_pPanelAll, CMSG_RANK_INFO_RETURN::kId);
    }
    if (m_table)
        m_table->reloadData();

    if (m_pTextOwn) {
        const int32_t own = input.ownPosition;
        if (own == kRankNotRanked) {
            const char* const none = static_cast<RankType>(m_rankType) == RankType::WorldLeaguePower
                                         ? "rank_list_myrank_over2"
                                         : "rank_list_myrank_over";
            setText(m_pTextOwn, m_ownTextId, tableText(none));
        } else if (own < 0) {
            setText(m_pTextOwn, "rank_list_myrank_over1", own);
        } else {
            setText(m_pTextOwn, m_ownTextId, own);
        }
    }
    safeVisible(m_pTextOwn, !m_entries.empty());
    safeVisible(m_pTextWorldleaguepower, static_cast<RankType>(m_rankType) == RankType::WorldLeaguePower);
}

void RankUI::onClose()
{
    m_entries.clear();
}

TableViewCell* RankUI::tableCellAtIndex(TableView* table, int index)
{
    TableViewCell* cell = table->dequeueOrCreateCell();
    auto* wrapper = dynamic_cast<CUIScrollViewTouchWrapper*>(cell->getChildByTag(SC_CELL_CHILD_TAG));
    if (!wrapper) {
        cell->removeAllChildren();
        wrapper = CUIScrollViewTouchWrapper::create(table);
        wrapper->setAnchorPoint({0, 0});
        cell->addChild(wrapper, SC_CELL_CHILD_TAG, SC_CELL_CHILD_TAG);
    }
    wrapper->setContentSize(m_cellSize);
    auto* row = dynamic_cast<RankCell*>(wrapper->getChildByTag(SC_CELL_CHILD_TAG));
    if (!row) {
        row = RankCell::create();
        if (row->getChildrenCount() == 0)
            return cell;
        row->setAnchorPoint({0, 0});
        row->setPosition({0, 0});
        wrapper->addChild(row, SC_CELL_CHILD_TAG, SC_CELL_CHILD_TAG);
    }
    if (index >= 0 && index < static_cast<int>(m_entries.size()))
        row->setRankInfo(m_rankType, m_entries[static_cast<size_t>(index)], index + 1);
    return cell;
}
