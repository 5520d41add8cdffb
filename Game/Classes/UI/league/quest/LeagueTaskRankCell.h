#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/leagueQuest.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A member's row of the quest ranking: place, portrait, name, points, quests done and the quest held.
class LeagueTaskRankCell : public IBaseUIComponent {
public:
    static LeagueTaskRankCell* create();
    /// A member who has left the league leaves the row blank, not filled with whom it showed before.
    void initData(int index, const SLeagueMemberQuestInfo& standing);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    void blank();

    engine::ImageView* m_pImageIcon = nullptr;
    engine::ImageView* m_pImageRanknum = nullptr;
    engine::Text* m_pTextRanknum = nullptr;
    engine::Text* m_pText_1 = nullptr;
    engine::Text* m_pText_2 = nullptr;
    engine::Text* m_pText_3 = nullptr;
    engine::Text* m_pText_4 = nullptr;
};
