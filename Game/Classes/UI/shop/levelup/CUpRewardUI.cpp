/*
 * Fills the level-up dialog and the reward cells inside it. A show stores level and kind, and from
 * these two the dialog derives its title, both level texts and the reward row of the config table.
 * The cells go into panels that bindController() has collected and hidden, so binding has to come
 * before any filling. Closing works through the queue of waiting level-ups in the building data
 * manager: the effect is played for this dialog's own level, then the front entry gets the next
 * dialog.
 */
#include "UI/shop/levelup/CUpRewardUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/item/ItemCellUI.h"
#include "UI/common/reward/RewardEffect.h"
#include "UI/framework/WidgetUtils.h"
#include "config/display/CLordHeadConfig.h"
#include "config/quest/CUpRewardConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/item/ItemManager.h"
#include "data/player/PlayerUser.h"

#include <string>

UpRewardCell* UpRewardCell::createCell(int itemId, int count)
{
    UpRewardCell* cell = createFromFile<UpRewardCell>(SC_UI_FILE_PATH);
    // The cell takes over the size of its layout's root, so both report the same size.
    if (engine::Node* root = cell->getRootNode())
        cell->setContentSize(root->getContentSize());
    cell->refreshUI(itemId, count);
    return cell;
}

void UpRewardCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pItem, "m_pItem");
    find(m_pTextBox, "m_pTextBox");
}

void UpRewardCell::refreshUI(int itemId, int count)
{
    // Every item of the table has a record, held or not; only an id outside the table has none.
    const ClientItem* item = ItemManager::singleton()->getItemByID(itemId);
    if (!item || !item->info)
        return;
    setText(m_pTextBox, "up_reward_item_name", TextConfigManager::singleton()->getText(item->info->NameID));
    // The name is set even where the layout has no holder; the icon is created only once there is
    // a node to put it in.
    if (!m_pItem)
        return;
    ItemCellUI* icon = ItemCellUI::createItemCell();
    icon->setItemID(itemId);
    icon->setItemCount(count);
    addFitted(m_pItem, icon);
}

void CUpRewardUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImgPicture, "m_pImgPicture");
    find(m_pTextName, "m_pTextName");
    find(m_pTextPrevious_Level, "m_pTextPrevious_Level");
    find(m_pTextNext_Level, "m_pTextNext_Level");
    for (int i = 0; i < kPanels; ++i) {
        // Panels missing from the layout are skipped, so an index in m_panels counts the panels
        // found: with only numbers 0 and 2 present, m_panels[1] is number 2.
        if (auto* panel = find.optional<engine::Widget>("m_pPanelItem_" + std::to_string(i))) {
            panel->setVisible(false);
            m_panels.push_back(panel);
        }
    }
    fillText(find.get<engine::Text>("m_pTextReceive"));
    onClick("m_pBtnReceive", [this] { _doClose(false); });
}

void CUpRewardUI::initData(const ShowData& entry)
{
    m_level = entry.level;
    m_kind = entry.kind;
    initData();
}

// Any kind other than kCity reads the lord table. The result may be null, which both users test
// for.
const std::vector<NumberValue>* CUpRewardUI::rewardRow() const
{
    const CUpRewardConfig& table = *CUpRewardConfig::singleton();
    return m_kind == UpRewardEntry::kCity ? table.getCityReward(m_level) : table.getLordReward(m_level);
}

void CUpRewardUI::initData()
{
    setText(m_pTextName, m_kind == UpRewardEntry::kCity ? "up_reward_title_2" : "up_reward_title_1");
    std::string portrait;
    if (const PlayerUser* player = GetMainPlayer()) {
        const auto head = static_cast<int>(player->getValue(AttributeNumber::HeadId));
        if (const LordHeadInfo* row = CLordHeadConfig::singleton()->getHeadInfo(head))
            portrait = row->bigIcon;
    }
    // The previous level is derived from the new one: an entry with level 8 shows 7 and 8.
    setText(m_pTextPrevious_Level, "up_reward_lv_now", m_level - 1);
    setText(m_pTextNext_Level, "up_reward_lv_next", m_level);
    initList(rewardRow());
    setPicture(m_pImgPicture, SSString(portrait));
}

void CUpRewardUI::initList(const std::vector<NumberValue>* rewards)
{
    // Too many rewards place none at all instead of a cut list, and the test keeps the index below
    // inside m_panels. With ten panels, three rewards show the first three and eleven leave all
    // ten hidden.
    if (!rewards || rewards->size() > m_panels.size())
        return;
    for (size_t i = 0; i < rewards->size(); ++i) {
        const auto& [itemId, count] = (*rewards)[i];
        m_panels[i]->addChild(UpRewardCell::createCell(itemId, count));
        m_panels[i]->setVisible(true);
    }
}

void CUpRewardUI::onClose()
{
    std::deque<UpRewardEntry>& waiting = CBuildingDataManager::singleton()->getUpRewardData();
    if (waiting.empty())
        return;
    // m_level and m_kind still belong to the level-up being closed here, so the effect shows its
    // rewards and not those of the waiting one.
    if (const std::vector<NumberValue>* row = rewardRow()) {
        std::vector<RewardInfo> rewards;
        for (const auto& [itemId, count] : *row)
            rewards.push_back({.kind = RewardInfo::Kind::Item, .name = {}, .id = itemId, .amount = int64_t{count}});
        RewardEffect::showReward(rewards);
    }
    // This dialog is no longer the open one, so the show makes a new dialog for the next level-up.
    const UpRewardEntry next = waiting.front();
    showUI(false, next);
    waiting.pop_front();
}
