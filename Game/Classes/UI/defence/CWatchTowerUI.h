#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/MarchType.h"
#include "data/defence/MarchOnMeInfo.h"
#include "net/messages/defence.h"

#include <map>

/// The watch tower's level: the highest of the player's watch towers, 0 without one. It decides how much of an
/// incoming march the tower reveals.
int watchTowerLevel();

/// The text of a march type's kind, empty for a type that has none.
SSString marchKindText(EMarchType type);

/// Puts the warning effect into its holder, sized to the dialog and standing still; the dialogs play it themselves.
void placeTowerEffect(engine::Node* holder, engine::Node* effect, engine::Size dialogSize);

/// Runs a march's arrival on a bar and a label: from the level that reveals it a bar and a countdown to the arrival,
/// below it (or once arrived) an empty bar and the note that the time is unknown.
void showMarchArrival(engine::LoadingBar* bar, engine::Text* label, const MarchOnMeInfo& march, int towerLevel);

/// One march of the watch tower's list. A tap opens it in detail; a tap on its coordinates shows the place on the
/// world map.
class CWatchTowerQueue : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/city_watchtower_list_1.csb";

    static CWatchTowerQueue* createCell();
    void initData(const MarchOnMeInfo& march);

    const MarchOnMeInfo& getMarch() const { return m_march; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void setMarchTypeText(EMarchType type);
    void onClickQueueDetail();
    void onClickPostion();

    MarchOnMeInfo m_march;
    engine::Text* m_pTextName = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::Text* m_pTextAttack = nullptr;
    engine::Text* m_pTextProgress_Two = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::LoadingBar* m_pLoadingBar_One = nullptr;
    engine::ImageView* m_pImgfog = nullptr;
    engine::Text* m_pTextCoordinate = nullptr;
    engine::ImageView* m_pImgLeagueTrend = nullptr;
    engine::ImageView* m_pImage71 = nullptr;
    int m_x = 0;
    int m_y = 0;
};

/// The last row of the watch tower's list while an enemy comes: a shield, the wall's defenders, or the league.
class CWatchTowerDefBuff : public IBaseUIComponent {
public:
    static constexpr const char* kLayout = "ui/city_watchtower_list_5.csb";

    static CWatchTowerDefBuff* createCell();
    void initData();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    static void setTextSize(engine::Text* text, engine::Node* layer);
    static void onClickWarDefBuff();
    static void onClickHeroDismiss();
    static void onClickLeagueSupport();

    engine::Text* m_pTextMode = nullptr;
    engine::Text* m_pTextProtection = nullptr;
    engine::Text* m_pTextDisband = nullptr;
    engine::Text* m_pTextSupport = nullptr;
    engine::Node* m_pLayerOne = nullptr;
    engine::Node* m_pLayerTwo = nullptr;
    engine::Node* m_pLayerThree = nullptr;
};

/// The marches that are heading for the city. A report about one march adds, refreshes or removes its row alone.
class CWatchTowerUI : public IUniqueDialog<CWatchTowerUI> {
public:
    static constexpr const char* kEffectLayout = "effect/e_ui_tower_attack.csb";

    CWatchTowerUI();
    ~CWatchTowerUI() override;

    const char* getUIFilePath() const override { return "ui/city_watchtower.csb"; }

    void updateWatchTowerInfo();
    /// Stops the warning; the detail's ignore button calls it too.
    void closeEffect();
    /// Plays the warning unless the latest march is a friend's.
    void showEffect();
    void onClickIgnoreAll();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void rebuildList();
    /// False when the list must be built again as a whole.
    bool updateMarchRow(const MarchInfoKey& key);
    void placeAdvice();

    engine::ListView* m_pListView = nullptr;
    /// The rows of the list by their march; the list owns them.
    std::map<MarchInfoKey, CWatchTowerQueue*> m_rows;
    CWatchTowerDefBuff* m_advice = nullptr;
    engine::Node* m_pTx = nullptr;
    SimpleCSReader m_effectReader;
    engine::Ref<engine::Node> m_effect;
};
