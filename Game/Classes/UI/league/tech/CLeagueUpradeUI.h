#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/league/CLeagueTechManager.h"
#include "data/league/LeagueDataManager.h"

#include <cstdint>

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// Starts the study of a league technology's next level, paid from the league's funds: its effect now and next, the
/// funds needed and held, the technologies it needs and the study time. Members whose rank may not start a study
/// see a note instead of the button; at the highest level the dialog shows what has been reached.
class CLeagueUpradeUI : public IUniqueDialog<CLeagueUpradeUI> {
public:
    struct ShowData {
        int16_t techId = 0;
    };

    CLeagueUpradeUI();
    ~CLeagueUpradeUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_technology_up.csb"; }
    void initData(const ShowData& data);
    /// Shows one technology; null leaves the one shown.
    void initUI(const LeagueTechInfo* info);

    void onBtnClose();
    void onBtnUprade();
    void onBtnAddHonor();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}

private:
    void onLeagueMoneyChange(LeagueDataManager::eEvent event);
    /// The funds line; false when the league holds too few.
    bool showFunds();

    const LeagueTechInfo* m_info = nullptr;

    engine::Node* m_pTextTips = nullptr;
    engine::Node* m_pLayerDonate = nullptr;
    engine::Node* m_pLayerScienceup = nullptr;
    engine::Text* m_pTextTechname = nullptr;
    engine::Text* m_pTextDes = nullptr;
    engine::ImageView* m_pImage_3 = nullptr;
    engine::Text* m_pTextNowlv = nullptr;
    engine::Text* m_pTextNowlvnum = nullptr;
    engine::Text* m_pTextNextlv = nullptr;
    engine::Text* m_pTextNextnum = nullptr;
    engine::Text* m_pTextContribution = nullptr;
    engine::Text* m_pTextNeed = nullptr;
    engine::Text* m_pTextNow = nullptr;
    engine::Text* m_pTextPrevious_1 = nullptr;
    engine::Text* m_pTextPrevious_2 = nullptr;
    engine::Button* m_pButtonTime = nullptr;
    engine::Text* m_pTextinfo = nullptr;
    engine::Node* m_pImageBg1 = nullptr;
    engine::Node* m_pImageBg2 = nullptr;
};
