/*
 * Holds the steps the two prompts share, built around the stored quest id. readQuest sets that id
 * and bindReward finds the label and panel, so both must run before showReward. The quest is
 * looked up again by id on each use, and no pointer to it is kept.
 */
#include "UI/daily/QuestPrompt.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/daily/QuestRows.h"
#include "UI/framework/WidgetUtils.h"
#include "app/host/OpenUrl.h"
#include "base/core/DataStream.h"
#include "config/enums/AttributeNumber.h"
#include "config/settings/CUrlConfig.h"
#include "data/daily/TaskDataManager.h"

bool QuestPrompt::readQuest(const Core::DataStream& stream, QuestType kind)
{
    // The fixed-width type makes the read exactly four bytes.
    int32_t questId = 0;
    stream.ReadRawBuffer(&questId, sizeof(questId));
    m_questId = questId;
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(m_questId);
    return quest && quest->config && quest->config->Type == kind;
}

void QuestPrompt::bindReward(const Finder& find)
{
    m_rewardLabel = find.optional<engine::Text>("Text_36");
    // The label's own text is saved before an amount replaces it, so showReward can fill it in
    // repeatedly.
    m_rewardTextId = saveString(m_rewardLabel).AsStdString();
    m_rewardPanel = find.optional<engine::Node>("Panel_66");
}

int QuestPrompt::rewardGold(bool& anyResource) const
{
    anyResource = false;
    const ClientQuestInfo* quest = TaskDataManager::singleton()->getClientQuestInfo(m_questId);
    if (!quest || !quest->levelInfo)
        return 0;
    anyResource = !quest->levelInfo->RewardNature.empty();
    // The first gold entry decides and entries are not added up: 100 and then 50 gives 100.
    for (const IDValue& resource : quest->levelInfo->RewardNature) {
        if (resource.id == static_cast<int>(AttributeNumber::Gold))
            return resource.value;
    }
    return 0;
}

void QuestPrompt::showReward(bool panelShown)
{
    bool anyResource = false;
    setText(m_rewardLabel, m_rewardTextId, rewardGold(anyResource));
    // The amount's width is known only now, and the icon beside it must move with it.
    engine::layOut(m_rewardPanel);
    safeVisible(m_rewardPanel, panelShown);
}

bool QuestPrompt::go() const
{
    const QuestCofigInfo* row = QuestConfig::singleton()->getQuestConfigInfo(m_questId);
    if (!row)
        return false;
    // A key that the address table lacks opens nothing.
    if (const char* address = CUrlConfig::singleton()->getTaskUrl(row->SkipWeb1.c_str()))
        OpenUrl::open_url(address);
    sendOutsideActionDone(row->Type);
    // The first level's reward is claimed at once when it holds no resources.
    const QuestLvInfo* first = QuestConfig::singleton()->getQuestLvInfo(m_questId, 1);
    // Only resources are checked, so a first level that gives just items is claimed too. Level 1
    // is read whatever level the held quest is at.
    if (first && first->RewardNature.empty())
        sendQuestClaim(m_questId);
    return true;
}
