#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/league/quest/LeagueRecruitUI.h"

class LeagueTaskIcon;
namespace engine {
class Button;
class Text;
} // namespace engine

/// A quest on offer: what it asks, how long it allows, and either its taker or the button that takes it.
class LeagueTaskNormalCell : public IBaseUIComponent {
public:
    static LeagueTaskNormalCell* create();

    void initData(const LeagueQuestConfigManager::Quest& row, const LeagueRecruitUI::ClientQuestInfo& quest,
                  int32_t position, int level, bool canTake);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::Button* m_pButton_1_1 = nullptr;
    engine::Text* m_pTextDes_1 = nullptr;
    engine::Text* m_pTextDes_2 = nullptr;
    engine::Text* m_pTextDes_3 = nullptr;
    LeagueTaskIcon* m_icon = nullptr;
};
