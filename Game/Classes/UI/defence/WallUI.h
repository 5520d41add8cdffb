#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/common/CountStepper.h"
#include "UI/common/SlidingPages.h"
#include "UI/defence/WallDefenceRules.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>
#include <vector>

/// One defender of the wall: a slider for the soldiers the hero keeps and a box for recruiting at defence by
/// itself. Nothing is sent while the player moves them; the wall dialog saves every row at once.
class WallHeroCell : public CellTemplate<WallHeroCell> {
public:
    enum class NetWrokMessageType { Dismiss = 0, Recruit = 1, AutoFlag = 2 };

    const char* getFilePath() const override { return "ui/garrison_walls_list.csb"; }

    /// Fills the row from the hero's record, dropping what the player changed; nothing without a record.
    void setHeroID(int heroId);
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void setIsAuto(bool flag, bool show);
    bool bAutoChanged() const;
    void sendMessage(NetWrokMessageType kind);

    void setSliderChangedCallback(std::function<void()> callback) { m_onSliderChanged = std::move(callback); }
    void setAutoChangedCallback(std::function<void()> callback) { m_onAutoChanged = std::move(callback); }

    /// The player moved the slider to `value`; where it stops follows the wall's rules.
    void onSliderCallback(int value);
    void onCheckBoxClicked(bool ticked);
    void onCellClicked();

    int getHeroId() const { return m_heroId; }
    int getSoldierChange() const { return m_soldierChange; }
    bool getAutoFlag() const { return m_autoFlag; }
    PendingDefender pending() const { return {m_soldierChange, m_recruitCost, m_dismissalReturn}; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showSoldiers(int value, int maximum);
    /// Where the slider stops from `from` when the player moves it to `wanted`.
    int wallStop(int from, int wanted) const;
    void onCountChanged();

    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::ImageView* m_pImgSoldier = nullptr;
    CountStepper m_count;
    engine::CheckBox* m_pCheckBox = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextAttack = nullptr;
    engine::Text* m_pTextamount_troops_num = nullptr;
    engine::Text* m_pTextStations_num = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextSoldierLv = nullptr;
    engine::Text* m_pTextInsufficient = nullptr;
    engine::Text* m_pTextCan_not_defend = nullptr;
    std::string m_nameTextId;
    std::string m_powerTextId;
    std::string m_soldiersTextId;
    std::string m_placeTextId;
    std::string m_levelTextId;
    std::string m_soldierLevelTextId;
    int m_heroId = 0;
    int m_soldierChange = 0;
    int m_initialSoldiers = 0;
    bool m_autoFlag = false;
    std::vector<NumberValue> m_recruitCost;
    std::vector<NumberValue> m_dismissalReturn;
    std::function<void()> m_onSliderChanged;
    std::function<void()> m_onAutoChanged;
};

/// The heroes that defend the city, with the soldiers each keeps and whether it recruits at defence by itself,
/// changed on the rows and sent together by the save button. Beside them: a filter of the heroes listed, a fill, a
/// dismissal down to the defence minimum, the training and healing shortcuts and a panel of the heroes not owned.
class WallUI : public IUniqueDialog<WallUI>, public engine::TableViewDataSource {
public:
    /// The views of the list: a preset team by its index, or these.
    static constexpr int kHeroesAtHome = 5;
    static constexpr int kAllHeroes = 6;

    WallUI();

    const char* getUIFilePath() const override { return "ui/garrison_walls.csb"; }
    void initData();

    bool getWidgetAsync(const std::string& path, const WidgetCallback& callback) override;
    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    /// Rebuilds the rows of every hero at home; the fill calls it after it sends.
    void onAllHeroChanged();

    void onSaveButtonClicked();
    void onFillClicked();
    void onDismissAllClicked();
    void onTrainClicked();
    void onTreatClicked();
    void onShowNormalButtonClicked();
    void onShowAllButtonClicked();
    void onShowTeamClicked(int team);
    void onShowHeroTypeChanged(int type);
    void onCheckBoxClicked(bool ticked);

    int64_t getProjectedIdle() const { return m_projectedIdle; }
    const std::vector<int>& getListedHeroes() const { return m_listedHeroes; }
    int getSelectedView() const { return m_selectedView; }
    bool isSoldiersPending() const { return m_soldiersPending; }
    bool isAutoPending() const { return m_autoPending; }

    int numberOfCellsInTableView(engine::TableView*) override { return m_lockedRows; }
    engine::Size tableCellSizeForIndex(engine::TableView*, int) override { return m_rowSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int row) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override;

private:
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onPresetQueueInfoChanged();
    void onArmyChanged();
    void onAutoFlagChanged();
    void showPendingState();
    void showIdle();
    void _showHeroChanged();
    void _checkTrainEffect();
    void _showTypeChanged(int view);
    void onShowHeroTypeAnimEnd();
    void greyPresetButtons();
    void rebuildLocked();
    void fillCounts();
    std::vector<WallHeroCell*> rows() const;

    engine::ListView* m_pListView = nullptr;
    engine::CheckBox* m_pCheckBox = nullptr;
    engine::Button* m_pSaveButton = nullptr;
    engine::Node* m_pPanelSwitching_Open = nullptr;
    engine::Node* m_pImgTrain = nullptr;
    engine::Text* m_pTextTriarii = nullptr;
    std::string m_idleTextId;
    std::string m_pendingTextId;
    engine::Text* m_pTextWounded = nullptr;
    std::string m_woundedTextId;
    bool m_soldiersPending = false;
    bool m_autoShown = false;
    bool m_autoPending = false;
    int64_t m_projectedIdle = 0;
    engine::Size m_rowSize;
    engine::WeakRef<engine::TableView> m_lockedTable;
    engine::Text* m_pTextLock_Hero_Num = nullptr;
    engine::Text* m_pTextOpen_Hero_Num = nullptr;
    /// The owned heroes' page (type 0) and, half the panel higher, the locked heroes' (type 1).
    SlidingPages m_heroPanels;
    std::string m_lockCountTextId;
    std::string m_openCountTextId;
    int m_lockedRows = 0;
    int m_heroesPerRow = 1;
    int m_selectedView = kAllHeroes;
    std::vector<int> m_listedHeroes;
    std::vector<int> m_lockedHeroes;
    std::vector<engine::Button*> m_presetButtons;
    std::vector<engine::Button*> m_viewButtons;
    /// The preset teams, then the heroes at home and all heroes; the chosen one shows pressed, above the others.
    struct ViewTab {
        const char* button;
        const char* highlight;
        int view;
    };
    TabBar<ViewTab> m_viewTabs;
};
