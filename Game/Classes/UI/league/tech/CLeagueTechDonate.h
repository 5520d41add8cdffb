#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/league/tech/LeagueTechRules.h"
#include "data/league/CLeagueTechManager.h"

#include <cstdint>

namespace engine {
class Button;
class ImageView;
class LoadingBar;
class RadialProgress;
class Sprite;
class Text;
} // namespace engine

/// Gives to the technology that the league studies: a normal donation of the technology's own resource, or a
/// critical one while the server offers it, each shortening the study. Past the cool-down's ceiling a donation
/// offers to clear the cool-down for gold instead.
class CLeagueTechDonate : public IUniqueDialog<CLeagueTechDonate>, public ILeagueTechListener {
public:
    struct ShowData {
        int16_t techId = 0;
    };

    CLeagueTechDonate();
    ~CLeagueTechDonate() override;

    const char* getUIFilePath() const override { return "ui/alliance_donate.csb"; }
    void initData(const ShowData& data);
    /// Shows one technology; null leaves the one shown.
    void initUI(const LeagueTechInfo* info);

    void onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event) override;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

    league_tech::DonateState checkDonate() const;
    uint32_t studyTime() const { return m_studyTime; }
    uint32_t coolDown() const { return m_coolDown; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { addCoolDownEffect(nullptr); }

private:
    void updateTime();
    void updateCoolDown();
    void updateDonate();
    void onBtnNormal();
    void onBtnCrit();
    void clearCdCost();
    void addCoolDownEffect(const char* animation);
    /// False, after showing why, when the technology is no longer studied.
    bool stillStudied();
    void showGains(const char* resourceIcon, int64_t honour, int reduction, int64_t paid, int contribution) const;

    const LeagueTechInfo* m_info = nullptr;
    uint32_t m_studyTime = 0;
    uint32_t m_coolDown = 0;

    engine::ImageView* m_pImage_3 = nullptr;
    engine::Text* m_pTextTechname = nullptr;
    engine::Text* m_pTextinfo = nullptr;
    engine::Text* m_pTextDeveloped = nullptr;
    engine::Text* m_pTextDes = nullptr;
    engine::Text* m_pTextNowlv = nullptr;
    engine::Text* m_pTextNextlv = nullptr;
    engine::Text* m_pTextNowlvnum = nullptr;
    engine::Text* m_pTextNextnum = nullptr;
    engine::Text* m_pTextDonatetime = nullptr;
    engine::LoadingBar* m_pLoadingBar_1 = nullptr;
    engine::Text* m_pTextCd = nullptr;
    engine::Sprite* m_pSpriteLoading = nullptr;
    engine::RadialProgress* m_radial = nullptr;
    engine::ImageView* m_pImage_16 = nullptr;
    engine::Text* m_pText = nullptr;
    engine::Text* m_pTextNum1 = nullptr;
    engine::Text* m_pTextNum2 = nullptr;
    engine::Text* m_pText_7 = nullptr;
    engine::Text* m_pTextNum3 = nullptr;
    engine::Text* m_pTextNum4 = nullptr;
    engine::Button* m_pButton_1 = nullptr;
    engine::Node* m_pNodeGold = nullptr;
    engine::Node* m_pTextDonatebtn = nullptr;
    engine::Node* m_pImageBg1 = nullptr;
    engine::Node* m_pImageBg2 = nullptr;
    engine::Node* m_pNodeEff = nullptr;
};
