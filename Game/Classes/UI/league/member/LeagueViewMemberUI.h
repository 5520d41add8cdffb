#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/member/LeagueMemberRules.h"
#include "net/messages/league.h"

#include <vector>

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// The pop-up of a tapped member: his name and figure, and what the player's rank lets him do to that member.
/// A player of another league can only be written to.
class LeagueViewMemberUI : public IUniqueDialog<LeagueViewMemberUI> {
public:
    struct Param {
        SLeagueMemberSynInfo member;
        /// The league whose list the member comes from.
        uint64_t leagueId = 0;
    };
    using ShowData = Param;

    const char* getUIFilePath() const override { return "ui/alliance_view_3.csb"; }
    using IUniqueDialog::initData;
    void initData(const ShowData& card);
    /// Puts the button into the list, if there is one.
    void addButton(engine::Widget* button);

    /// The buttons now in the list, in order.
    const std::vector<MemberAction>& shownActions() const { return m_actions; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    engine::Button* buttonOf(MemberAction action) const;
    void showFigure(uint8_t head);
    void fitToButtons();
    void write(const Param& card, bool stranger);
    void sendResources(uint64_t playerId);
    void handOverLeadership(uint64_t playerId);
    void expel(uint64_t playerId);

    uint64_t m_targetId = 0;
    std::vector<MemberAction> m_actions;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pText = nullptr;
    engine::ImageView* m_pImageFigure = nullptr;
    engine::Node* m_pImageFrame = nullptr;
    engine::Ref<engine::Button> m_pBtnMail;
    engine::Ref<engine::Button> m_pBtnSupport;
    engine::Ref<engine::Button> m_pBtnLeaderTrans;
    engine::Ref<engine::Button> m_pBtnLvUp;
    engine::Ref<engine::Button> m_pBtnLvDown;
    engine::Ref<engine::Button> m_pBtnKick;
    engine::Ref<engine::Button> m_pBtnInfo;
    engine::Ref<engine::Button> m_pBtnOfficial;
};
