/*
 * Prompts for a like quest: initData reads the quest id, then fills the reward label that
 * bindController found, so binding must come first. An id that fits no held like quest closes the
 * dialog at once.
 */
#include "UI/daily/FacebookZanUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"

void FacebookZanUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* name : {"m_pTextTitle", "m_pTextNote", "m_pTextFb", "m_pTextAfter"})
        fillText(find.optional<engine::Text>(name));
    onClick("m_pButtonGoogle", [this] { onButtonClicked(); });
    onClick("m_pButtonAfter", [this] { _doClose(false); });
    bindReward(find);
}

void FacebookZanUI::initData(const Core::DataStream& stream)
{
    if (!readQuest(stream, QuestType::LikePage)) {
        _doClose(false);
        return;
    }
    bool anyResource = false;
    // Called for its out parameter alone: any resource shows the panel here, gold or not.
    rewardGold(anyResource);
    showReward(anyResource);
}

void FacebookZanUI::onButtonClicked()
{
    if (go())
        _doClose(false);
}
