#include "UI/equip/forge/HeroEquipPicture.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/EquipPieceGrid.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"

namespace {

constexpr int kHolderTag = kGridHolderTag;
constexpr int kDetailTag = 11;

/// The record of a catalogue piece: nobody's, at level 1.
EquipData listedPiece(int configId)
{
    EquipData piece;
    piece.configID = configId;
    return piece;
}

} // namespace

HeroEquipPicture::~HeroEquipPicture()
{
    if (m_detail)
        m_detail->removeFromParent();
}

void HeroEquipPicture::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    fillText(find.get<engine::Text>("m_pTextinfo"));
    auto* const title = find.get<engine::Text>("m_pTextTitle");
    fillText(title);
    runShowLongTextAction(title);
    // A tab's dull face is its chosen look.
    static constexpr Tab kTabs[] = {
        {"m_pBtnTable_1", nullptr, 1},
        {"m_pBtnTable_2", nullptr, 2},
        {"m_pBtnTable_3", nullptr, 3},
        {"m_pBtnTable_4", nullptr, 4},
    };
    static_assert(std::size(kTabs) == kEquipSlotCount);
    m_tabs.bind(
        find, onClick, kTabs, [this](const Tab& tab) { selectType(tab.type); }, TabBar<Tab>::Look::DullButton);
    for (const Tab& tab : kTabs) {
        if (auto* button = find.optional<engine::Button>(tab.button)) {
            fillText(button);
            button->setPressedActionEnabled(false);
        }
    }
    find(m_pPanelList, "m_pPanelList");
}

void HeroEquipPicture::initControls()
{
    m_table = createGridTable(m_pPanelList, this);
    m_rowSize = HeroEquipWearCell::createCell()->getContentSize();
    if (m_detail)
        m_detail->removeFromParent();
    m_detail = HeroEquipClickDeatailInfo::createCell();
    m_detailSize = m_detail->getContentSize();
}

void HeroEquipPicture::initData()
{
    if (m_type >= 1 && m_type <= kEquipSlotCount)
        selectType(m_type);
}

void HeroEquipPicture::selectType(int type)
{
    m_type = type;
    m_tabs.light(m_tabs.find([type](const Tab& tab) { return tab.type == type; }));
    if (!m_tabs.selected())
        return;
    initVecList();
    if (m_table)
        m_table->reloadData();
}

void HeroEquipPicture::initVecList()
{
    m_list.clear();
    const HeroEquipConfig& table = *HeroEquipConfig::singleton();
    for (const int id : table.getBestEquipQualityByType(static_cast<EquipType>(m_type))) {
        const Stu_Equip_Cfg* const row = table.getEquipConfig(id);
        if (row && row->Quality == kListedQuality)
            m_list.push_back(listedPiece(id));
    }
    m_grid.reset(m_list.size());
}

void HeroEquipPicture::onEquipCellClicked(int row, int column)
{
    if (!m_table)
        return;
    const bool open = m_grid.tap(row, column);
    const int position = static_cast<int>(kEquipRowWidth) * row + column + 1;
    if (position <= std::ssize(m_list))
        m_selectedRecord = open ? m_list[static_cast<size_t>(position - 1)] : listedPiece(0);
    reloadKeepingDetail(m_table, m_grid);
}

void HeroEquipPicture::compareSelected() const
{
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(m_selectedRecord.configID);
    Stu_Equip_Compare_Data compare;
    compare.worn = m_selectedRecord;
    if (!m_list.empty())
        compare.selected = m_list.front();
    compare.listKind = 0;
    compare.candidates = m_list;
    compare.mode = 0;
    compare.heroId = 0;
    compare.type = row ? row->Position : static_cast<EquipType>(m_type);
    openComparison(compare);
}

int HeroEquipPicture::numberOfCellsInTableView(engine::TableView*)
{
    return m_grid.tableRows();
}

engine::Size HeroEquipPicture::tableCellSizeForIndex(engine::TableView*, int index)
{
    return equipGridCellSize(m_grid, index, m_rowSize, m_detail.get(), m_selectedRecord, m_detailSize);
}

engine::TableViewCell* HeroEquipPicture::tableCellAtIndex(engine::TableView* table, int index)
{
    engine::TableViewCell* const cell = table->dequeueOrCreateCell();
    CUIScrollViewTouchWrapper* const wrapper = gridCellWrapper(*cell, *table);
    if (m_grid.isDetail(index)) {
        const bool known = showEquipDetail(m_detail, static_cast<EquipType>(m_type), m_selectedRecord);
        const engine::Ref<HeroEquipClickDeatailInfo> detail = m_detail;
        if (known) {
            detail->setShowMakeEquip("herouinew_equipmakecue_button_make", m_selectedRecord.configID);
            detail->setShowCompare("equiphandbook_equipcue_button_compare", [] {
                if (const HeroEquipPicture* const open = _getDialog())
                    open->compareSelected();
            });
        }
        placeGridDetail(*wrapper, detail, m_pPanelList ? m_pPanelList->getContentSize().width : 0, kDetailTag);
        return cell;
    }
    if (m_list.empty())
        return cell;
    showEquipGridRow(*wrapper, guarded([this](int row, int column) { onEquipCellClicked(row, column); }), m_list,
                     m_grid.gridRowAt(index), m_grid.selected(), true);
    return cell;
}

bool HeroEquipPicture::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    std::vector<SSString> parts;
    SSString(name).splitTo(parts, '/');
    if (parts.size() >= 3 && parts[0] == "id") {
        HeroEquipIcon* const icon = findGridIcon(m_table, parts[1].toInteger());
        if (icon)
            callback(icon->findWidget(parts[2].AsStdString()));
        return icon != nullptr;
    }
    if (parts.size() >= 2 && parts[0] == "detail") {
        for (const auto& cell :
             m_table ? m_table->getVisibleCells() : std::vector<engine::Ref<engine::TableViewCell>>{}) {
            engine::Node* const wrapper = cell->getChildByTag(kHolderTag);
            auto* const detail =
                wrapper ? dynamic_cast<HeroEquipClickDeatailInfo*>(wrapper->getChildByTag(kDetailTag)) : nullptr;
            if (detail) {
                callback(detail->findWidget(parts[1].AsStdString()));
                return true;
            }
        }
        return false;
    }
    return IUniqueDialog::getWidgetAsync(name, callback);
}
