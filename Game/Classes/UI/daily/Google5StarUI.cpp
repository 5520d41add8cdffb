/*
 * Prompts for a rating quest and keeps the player's choice about being asked again. bindController
 * finds the label and the check box that initData then sets, so it must run first. An id that fits
 * no held rating quest closes the dialog.
 */
#include "UI/daily/Google5StarUI.h"

#include "Engine/widgets/CheckBox.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "data/daily/TaskDataManager.h"

void Google5StarUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* name : {"m_pTextTitle", "m_pTextNote", "m_pTextGoogle", "m_pTextAfter", "m_pTextShow"})
        fillText(find.optional<engine::Text>(name));
    onClick("m_pButtonGoogle", [this] { onButtonClicked(); });
    onClick("m_pButtonAfter", [this] { _doClose(false); });
    bindReward(find);
    m_showCheck = find.optional<engine::CheckBox>("m_pCheckBoxCheck");
    if (m_showCheck) {
        m_showCheck->setSelected(false);
        m_showCheck->setEventCallback([this](engine::CheckBox*, engine::CheckBox::Event event) {
            onCheckBoxClicked(event == engine::CheckBox::Event::Selected);
        });
    }
}

void Google5StarUI::initData(const Core::DataStream& stream)
{
    if (!readQuest(stream, QuestType::RateGame)) {
        _doClose(false);
        return;
    }
    // The box shows the opposite of the stored flag: while the prompt may still be shown, it is
    // unticked.
    if (m_showCheck)
        m_showCheck->setSelected(!TaskDataManager::singleton()->getGoogleStarShow());
    bool anyResource = false;
    // Only gold counts here: a reward of 500 of another resource and no gold keeps the panel
    // hidden.
    showReward(rewardGold(anyResource) != 0);
}

void Google5StarUI::onButtonClicked()
{
    if (go())
        _doClose(false);
}

void Google5StarUI::onCheckBoxClicked(bool selected)
{
    // A ticked box means the prompt is not offered again.
    TaskDataManager::singleton()->setGoogleStarShow(!selected);
}
