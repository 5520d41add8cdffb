#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>

class LeagueDominionInfoCell;
struct DominionBuidlingLevelUpConfig;
struct CMSG_DOMINION_BUILD_INFO;
struct CMSG_DOMINION_BUILD_PLAYER_INFO;
namespace engine {
class RadialProgress;
}

/// What the speed-up dialog shows: a territory building whose upgrade runs.
struct DominionSpeedUpParam {
    uint32_t dominionId = 0;
    uint32_t buildingId = 0;
    uint32_t level = 0;
    /// Seconds left of the upgrade.
    int32_t remaining = 0;
    /// The server offers the player a critical donation.
    bool critical = false;
};

/// Members speed a territory building's upgrade up with donations here: a normal one paid with the level's
/// resource, and a critical one when the server offers it. Both count against the league donation cool-down,
/// which the dialog offers to clear for gold once it is full.
class DominionBuildingSpeedUpUI : public IUniqueDialog<DominionBuildingSpeedUpUI> {
public:
    using ShowData = DominionSpeedUpParam;

    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_1.csb";
    static constexpr int kDonationEffect = 1099;

    DominionBuildingSpeedUpUI();
    ~DominionBuildingSpeedUpUI() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void handleCustomData(const ShowData& data) { m_param = data; }
    void initData(const ShowData& data);

    void updateUIByCritil(bool critical);
    void updateUIByBuildRemainTime(int remaining);
    /// The donation cool-down has reached its cap.
    bool isNeedClearCdCost() const;
    void updateCloseUI(uint32_t dominionId, uint32_t buildingId);

    using IUniqueDialog::onMainPlayerExtraAttr;
    void onMainPlayerExtraAttr(ExtraAttributeNumber attribute) override;

    const DominionSpeedUpParam& getParam() const { return m_param; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void updateTimeCounter();
    void updateTips();
    void updateCoolDownTime();
    void updateBtns();
    void updateCanCritil();
    void clearCdCost();
    void onClickNormalBtn();
    void onClickCritilBtn();
    void donate(uint8_t kind, const char* animation, int reduction, int honour, int contribution);
    void playEffect(const char* animation);
    void onBuildInfo(const CMSG_DOMINION_BUILD_INFO& message);
    const DominionBuidlingLevelUpConfig* levelRow() const;

    DominionSpeedUpParam m_param;
    int m_normalReduction = 0;
    int m_critReduction = 0;
    int m_normalHonour = 0;
    int m_critHonour = 0;
    int m_normalContribution = 0;
    int m_critContribution = 0;

    engine::ImageView* m_pImageBuild = nullptr;
    engine::Text* m_pTextExplanation = nullptr;
    engine::ListView* m_pListViewAll = nullptr;
    engine::Text* m_pTextLvnow = nullptr;
    engine::Text* m_pTextLvnext = nullptr;
    engine::Button* m_pButton_1 = nullptr;
    engine::Button* m_pButton_2 = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pTextTips = nullptr;
    engine::Text* m_pTextCdtime = nullptr;
    engine::Text* m_pTextResources1 = nullptr;
    engine::Text* m_pTextContribution1 = nullptr;
    engine::Text* m_pTextResources2 = nullptr;
    engine::Text* m_pTextContribution2 = nullptr;
    engine::Text* m_pTextUpnum = nullptr;
    engine::ImageView* m_pImgResources = nullptr;
    engine::Text* m_pTextUnknown = nullptr;
    engine::ImageView* m_pTextContribution3 = nullptr;
    engine::Node* m_pNodeEff = nullptr;
    engine::Node* m_pNode_3 = nullptr;
    engine::Ref<engine::RadialProgress> m_ring;
    LeagueDominionInfoCell* m_row = nullptr;
};
