#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/defence/MarchOnMeInfo.h"

/// One hero of an attacking lord; the higher the watch tower, the more of the hero it shows.
class CWatchTowerArmyInfoUI : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/hero_list_5.csb";

    static CWatchTowerArmyInfoUI* createCell();
    void initData(int heroId, int level, int power, int armyAmount, int armyMax);

    int getHeroId() const { return m_heroId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void onClickHeroDetail() {}

    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextHeroPower = nullptr;
    engine::Text* m_pTextSoiderNum = nullptr;
    engine::Text* m_pTextQualifying_num = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::ImageView* m_pArmyIcon = nullptr;
    engine::Node* m_pImage15 = nullptr;
    engine::LoadingBar* m_pSoldierBar = nullptr;
    std::string m_nameTextId;
    std::string m_levelTextId;
    std::string m_powerTextId;
    std::string m_soldierTextId;
    int m_heroId = 0;
};

/// One attacking lord with his heroes, or the heroes of a reinforcement.
class CWatchTowerArmyListCell : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/city_watchtower_list_4.csb";

    static CWatchTowerArmyListCell* createCell();
    void initData(const MarchOnMeInfo& march, int index);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showReinforcement();
    void showAttacker();
    void reSize();

    int m_index = 0;
    MarchOnMeInfo m_march;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextTroops = nullptr;
    engine::Text* m_pTextTroops_Num = nullptr;
    engine::Node* m_pPanel1 = nullptr;
    engine::Node* m_pImage1 = nullptr;
};

/// One incoming march in full: its lord, place, arrival and, as far as the watch tower reveals them, its armies.
class CWatchTowerQueueDetailUI : public IUniqueDialog<CWatchTowerQueueDetailUI> {
public:
    struct ShowData {
        MarchOnMeInfo march;
    };

    CWatchTowerQueueDetailUI();
    ~CWatchTowerQueueDetailUI() override;

    const char* getUIFilePath() const override { return "ui/city_watchtower_1.csb"; }
    /// The march is taken from the first show only.
    void handleCustomData(const ShowData& data) { m_march = data.march; }
    /// Closes at once without a march.
    void initData(const ShowData&);

    void updateWatchTowerDetailInfo();
    /// Puts a notice in place of the armies.
    void insufficientBuildLevelNotice(const std::string& textId);
    /// Adds the notice that a lord's soldiers are unknown, below the blocks listed so far.
    void noticeUnknownSoldiers();
    void showEffect();
    void closeEffect();
    void onClickIgnore();

    const MarchOnMeInfo& getMarch() const { return m_march; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void updateUiData();
    void listArmies(int towerLevel);
    engine::Node* makeNotice(const std::string& textId) const;
    void onClickPosition();

    MarchOnMeInfo m_march;
    int m_x = 0;
    int m_y = 0;
    engine::Text* m_pTextPlayerName = nullptr;
    engine::Text* m_pTextOfficeName = nullptr;
    engine::ImageView* m_pImage71 = nullptr;
    engine::ImageView* m_pHerohead = nullptr;
    engine::Text* m_pTextCoordinate = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Node* m_pTx = nullptr;
    engine::Node* m_pImage12 = nullptr;
    engine::Node* m_pImgfog = nullptr;
    SimpleCSReader m_effectReader;
    engine::Ref<engine::Node> m_effect;
    bool m_noticeShown = false;
};
