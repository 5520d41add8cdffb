/*
 * Lists catalogue pieces of one slot type and lets a tapped one be forged or compared. Choosing a
 * tab stores the type, rebuilds the list from the config table and reloads the grid. A tap stores
 * the selected piece and then reloads, and the unfolded detail, its forge button and the
 * comparison all read that stored selection. Widgets inside the grid can also be looked up by a
 * path-like name.
 */
#include "UI/equip/forge/HeroEquipPicture.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/equip/HeroEquipIcon.h"
#include "UI/equip/wear/EquipCompare.h"
#include "UI/equip/wear/HeroEquipClickDeatailInfo.h"
#include "UI/equip/wear/HeroEquipWearCell.h"
#include "UI/framework/WidgetUtils.h"
#include "config/equip/HeroEquipConfig.h"

namespace {

constexpr int kHolderTag = kGridHolderTag;

/// The record of a catalogue piece: nobody's, at level 1.
EquipData listedPiece(int configId)
{
    EquipData piece;
    piece.configID = configId;
    return piece;
}

} // namespace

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
    // initData() accepts every type from 1 to kEquipSlotCount, and selectType() lists nothing for
    // a type without a tab, so the two counts must agree.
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
    m_pieces.create(m_pPanelList, {.catalogue = true,
                                   .onTap = guarded([this](int row, int column) { onEquipCellClicked(row, column); }),
                                   .dressDetail = [this](HeroEquipClickDeatailInfo& detail) {
                                       // The id is read when the detail is dressed, so the
                                       // selection must be stored before the grid reloads.
                                       detail.setShowMakeEquip("herouinew_equipmakecue_button_make",
                                                               m_pieces.selected().configID);
                                       detail.setShowCompare("equiphandbook_equipcue_button_compare", [] {
                                           if (const HeroEquipPicture* const open = _getDialog())
                                               open->compareSelected();
                                       });
                                   }});
}

void HeroEquipPicture::initData()
{
    // The type may come from the show's data as a plain cast; a value outside the tabs' range
    // lists nothing.
    if (m_type >= 1 && m_type <= kEquipSlotCount)
        selectType(m_type);
}

void HeroEquipPicture::selectType(int type)
{
    m_type = type;
    m_tabs.light(m_tabs.find([type](const Tab& tab) { return tab.type == type; }));
    if (!m_tabs.selected())
        return;
    // The list is replaced before the reload, so that the table builds its cells from the new
    // pieces.
    initVecList();
    if (engine::TableView* const table = m_pieces.table())
        table->reloadData();
}

void HeroEquipPicture::initVecList()
{
    std::vector<EquipData> listed;
    const HeroEquipConfig& table = *HeroEquipConfig::singleton();
    for (const int id : table.getBestEquipQualityByType(static_cast<EquipType>(m_type))) {
        const Stu_Equip_Cfg* const row = table.getEquipConfig(id);
        // Ids without a record are skipped, and so is any piece whose quality is not exactly
        // kListedQuality, even if it is the best of its type.
        if (row && row->Quality == kListedQuality)
            listed.push_back(listedPiece(id));
    }
    m_pieces.list(std::move(listed), static_cast<EquipType>(m_type));
}

void HeroEquipPicture::onEquipCellClicked(int row, int column)
{
    if (!m_pieces.table())
        return;
    const bool open = m_pieces.grid().tap(row, column);
    // Positions count from 1: with four to a row, row 1 and column 2 give 4 + 2 + 1 = 7, the piece
    // at index 6.
    const int position = static_cast<int>(kEquipRowWidth) * row + column + 1;
    const std::vector<EquipData>& listed = m_pieces.pieces();
    // The last row may be partly empty: with 10 pieces, a tap at position 12 keeps the selection.
    // Folding a detail resets the selection to id 0.
    if (position <= std::ssize(listed))
        m_pieces.selected() = open ? listed[static_cast<size_t>(position - 1)] : listedPiece(0);
    reloadKeepingDetail(m_pieces.table(), m_pieces.grid());
}

void HeroEquipPicture::compareSelected() const
{
    const Stu_Equip_Cfg* const row = HeroEquipConfig::singleton()->getEquipConfig(m_pieces.selected().configID);
    Stu_Equip_Compare_Data compare;
    // The tapped piece takes the worn side and the first listed piece the selected side, with the
    // whole list as candidates.
    compare.worn = m_pieces.selected();
    if (!m_pieces.pieces().empty())
        compare.selected = m_pieces.pieces().front();
    compare.listKind = 0;
    compare.candidates = m_pieces.pieces();
    compare.mode = 0;
    compare.heroId = 0;
    // The selection has no record after its detail was folded; the current tab's type then stands
    // in.
    compare.type = row ? row->Position : static_cast<EquipType>(m_type);
    openComparison(compare);
}

bool HeroEquipPicture::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    std::vector<SSString> parts;
    SSString(name).splitTo(parts, '/');
    // A name such as "id/25/frame" looks for the icon that findGridIcon gives for 25, then for
    // "frame" inside it. The result tells only whether the icon was found.
    if (parts.size() >= 3 && parts[0] == "id") {
        HeroEquipIcon* const icon = findGridIcon(m_pieces.table(), parts[1].toInteger());
        if (icon)
            callback(icon->findWidget(parts[2].AsStdString()));
        return icon != nullptr;
    }
    if (parts.size() >= 2 && parts[0] == "detail") {
        // Only visible cells are searched, and a missing table gives an empty list. If no detail
        // is unfolded among them, the callback is not called and the result is false.
        for (const auto& cell : m_pieces.table() ? m_pieces.table()->getVisibleCells()
                                                 : std::vector<engine::Ref<engine::TableViewCell>>{}) {
            engine::Node* const wrapper = cell->getChildByTag(kHolderTag);
            auto* const detail =
                wrapper ? dynamic_cast<HeroEquipClickDeatailInfo*>(wrapper->getChildByTag(EquipPieceTable::kDetailTag))
                        : nullptr;
            if (detail) {
                callback(detail->findWidget(parts[1].AsStdString()));
                return true;
            }
        }
        return false;
    }
    return IUniqueDialog::getWidgetAsync(name, callback);
}
