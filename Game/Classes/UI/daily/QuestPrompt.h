#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/quest/QuestConfig.h"

#include <string>

namespace Core {
class DataStream;
}

/// What the like and the rating prompts share: the quest they were shown with, the reward it promises, and the go
/// button, which opens the quest's page, reports the outside action and claims a reward that holds no resources.
class QuestPrompt {
public:
    int getQuestID() const { return m_questId; }

protected:
    /// False when the stream names no held quest of the kind: the dialog then closes.
    bool readQuest(const Core::DataStream& stream, QuestType kind);
    void bindReward(const Finder& find);
    /// The gold the quest's level gives, 0 when none, and whether it gives any resource.
    int rewardGold(bool& anyResource) const;
    void showReward(bool panelShown);
    /// False when the quest's row has gone: then nothing happens.
    bool go() const;

    engine::Text* m_rewardLabel = nullptr;
    std::string m_rewardTextId;
    engine::Node* m_rewardPanel = nullptr;
    int m_questId = 0;
};
