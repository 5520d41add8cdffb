#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "net/messages/league.h"

struct CMSG_RESPONSE_PLAYER_INFO;
namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// A player's request to join the league: who he is, and, for whoever may answer applicants, buttons to accept or
/// turn him down. His language and VIP level come from the server after the dialog opens.
class LeagueViewNewMemberUI : public IUniqueDialog<LeagueViewNewMemberUI> {
public:
    struct ShowData {
        SLeagueMemberSynInfo member;
    };

    const char* getUIFilePath() const override { return "ui/alliance_view_6.csb"; }
    using IUniqueDialog::initData;
    void initData(const ShowData& data);
    void onSync(const CMSG_RESPONSE_PLAYER_INFO& reply);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void answer(bool accept);

    uint64_t m_applicantId = 0;
    engine::Text* m_pText = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::Text* m_pTextLanguage = nullptr;
    engine::Text* m_pTextHeroLv = nullptr;
    engine::Text* m_pBmfVip = nullptr;
    engine::Button* m_pBtnAgree = nullptr;
    engine::Button* m_pBtnRefuse = nullptr;
    engine::ImageView* m_pHerohead = nullptr;
    engine::ImageView* m_pImageFigure = nullptr;
    engine::Node* m_pLayerVip = nullptr;
};
