/*
 * Shows one quest in a dialog that redraws itself when quest data changes. initData registers a
 * callback and draws the quest through setQuestID; each later change runs setQuestID again with
 * the stored id, and onClose removes the callback. The reward cells are created anew on every
 * draw.
 */
#include "UI/daily/TaskTip.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/daily/QuestRows.h"
#include "UI/daily/TaskUI.h"
#include "UI/framework/WidgetUtils.h"
#include "config/item/ItemConfig.h"
#include "config/quest/QuestConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/daily/TaskDataManager.h"

using namespace engine;

void TaskTipCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pTextItemname, "m_pTextItemname");
    find(m_pTextItemmun, "m_pTextItemmun");
    // These strings are static, so each new cell writes them again. It reads them from its fresh
    // layout before setRewardInfo puts a reward into the texts.
    m_strTextItemname = ownTextId(m_pTextItemname).AsStdString();
    m_strTextItemmun = ownTextId(m_pTextItemmun).AsStdString();
    // The cell is only a picture: a tap goes to the list around it.
    setTouchEnabled(false);
}

void TaskTipCell::setRewardInfo(int id, int amount, RewardType type)
{
    std::string icon;
    std::string nameId;
    // The type decides which table the id belongs to, so the same number can mean an item or a
    // resource.
    if (type == Item) {
        if (const ItemCfgInfo* item = ItemConfig::singleton()->getItemInofByID(id)) {
            icon = item->IconFile;
            nameId = item->NameID;
        }
    } else if (const UICommonIcon* row = CClientGlobalConfig::singleton()->getUICommonIcon(id)) {
        icon = row->Icon;
        nameId = row->tid;
    }
    // Without an icon the image keeps the picture it already has.
    if (m_pImageIcon && !icon.empty())
        setImageTexture(m_pImageIcon, icon);
    setText(m_pTextItemname, m_strTextItemname, nameId.empty() ? SSString() : tableText(nameId));
    setText(m_pTextItemmun, m_strTextItemmun, amount);
}

void TaskTip::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnClose", [this] { _doClose(false); });
    onClick("m_pBtntask_info", [this] { onGoToButtonClicked(); });
    onClick("m_pBtntask_reward", [this] { onRewardButtonClicked(); });
    for (const char* name : {"Text_6", "m_pTextinfo", "m_pTextreward"})
        fillText(find.optional<Text>(name));
    find(m_pLoadingBarBar, "m_pLoadingBarBar");
    find(m_pImageIcon, "m_pImageIcon");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pBtntask_info, "m_pBtntask_info");
    find(m_pBtntask_reward, "m_pBtntask_reward");
    find(m_pTextTitle, "m_pTextTitle");
    find(m_pTextLvtext, "m_pTextLvtext");
    find(m_pTextProgress, "m_pTextProgress");
}

void TaskTip::initData(const ShowData& data)
{
    // The dialog's address is the key of the registration, and onClose must use the same one.
    TaskDataManager::singleton()->onRegisterCallback(this, [this] { onQuestDataChanged(); });
    setQuestID(data.questId);
}

void TaskTip::setQuestID(int questId)
{
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(questId);
    // The return comes before any write, so the stored id, the claim flag and the widgets keep
    // belonging to the same quest.
    if (!quest || !quest->config || !quest->levelInfo)
        return;
    const QuestCofigInfo& row = *quest->config;
    const QuestLvInfo& level = *quest->levelInfo;
    setImageTexture(m_pImageIcon, row.Icon);
    float percent = 0;
    // A level without a target leaves the bar at its former value.
    if (m_pLoadingBarBar && questBarPercent(*quest, percent))
        m_pLoadingBarBar->setPercent(percent);
    // Recommended quests share one heading; the others show the name of their class.
    fillText(m_pTextLvtext, tableText(row.Recommend ? std::string("quest_recommend") : row.ClassTid));
    const QuestProgress progress = questProgressShown(*quest);
    fillText(m_pTextProgress, progress.shown, progress.target);
    fillText(m_pTextTitle, SSString(row.getNameText(level.Lv)));

    // Kept as a member because the click on the claim button comes later and checks it.
    m_awardable = quest->state == EQuestState::Awardable;
    const QuestButtons buttons = questButtons(*quest);
    safeVisible(m_pBtntask_info, buttons.goShown);
    safeVisible(m_pBtntask_reward, buttons.claimShown);
    if (m_pBtntask_reward) {
        // This differs from buttons.claimEnabled only for an unfinished quest with a destination,
        // whose claim button is hidden anyway.
        m_pBtntask_reward->setEnabled(m_awardable);
        SetButtonGray(m_pBtntask_reward, !m_awardable);
    }

    if (m_pListViewAll) {
        // The list is emptied first because this method runs again on every change; otherwise 3
        // rewards would become 6 rows after the first update.
        m_pListViewAll->removeAllItems();
        auto add = [this](const IDValue& reward, TaskTipCell::RewardType type) {
            TaskTipCell* cell = TaskTipCell::create();
            cell->setRewardInfo(reward.id, static_cast<int>(reward.value), type);
            m_pListViewAll->pushBackItem(cell);
        };
        // Items are listed before resources.
        for (const IDValue& item : level.RewardItem)
            add(item, TaskTipCell::Item);
        for (const IDValue& resource : level.RewardNature)
            add(resource, TaskTipCell::Resource);
    }
    m_questId = questId;
}

void TaskTip::onQuestDataChanged()
{
    // Looking the quest up again by id avoids holding a pointer across data changes. If it is no
    // longer held, the last drawn state stays on screen.
    setQuestID(m_questId);
}

void TaskTip::onGoToButtonClicked()
{
    TaskUI::onTaskClicked(m_questId);
}

void TaskTip::onRewardButtonClicked()
{
    // The check stands beside the disabled button, so no claim is sent unless the last draw found
    // the reward waiting.
    if (!m_awardable)
        return;
    sendQuestClaim(m_questId);
    _doClose(false);
}

void TaskTip::onClose()
{
    // The callback captures this dialog, so it must not outlive it.
    TaskDataManager::singleton()->onUnregisterCallback(this);
}
