#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/growth/ItemFeedGrid.h"
#include "base/SSString.h"

namespace engine {
class Button;
class LoadingBar;
class Text;
} // namespace engine
class ClientHeroInfo;

/// Feeds experience items from the bag to one hero. The player picks an amount of each; picks that would push the
/// hero past its level cap or the town hall are refused or trimmed, and a second bar previews the level reached.
/// Nothing answers the request itself: the hero's next update redraws the dialog and plays the level-up effect.
class HeroUpgreadItemUI : public IUniqueDialog<HeroUpgreadItemUI>, public engine::TableViewDataSource {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_creeps_3.csb";
    static constexpr int TABLE_CELL_TOUCH_PANL_TAG = 1024;

    struct ShowData {
        int heroId = 0;
    };
    enum class ChangedType { Added = 0, Reduced = 1 };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);
    /// Redraws from the hero's record.
    void setHeroID(int heroId);

    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    bool onAddItemClicked(int itemId, int& count);
    bool onLessItemClicked(int itemId, int count);
    void onSureButtonClicked();
    void onItemDataChanged(const std::vector<int>& storages, const std::vector<int>& itemIds);
    void onHeroDataChanged(const std::vector<int>& heroIds);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    const ItemFeedGrid& grid() const { return m_grid; }
    const ItemFeedGrid::Selection& selection() const { return m_selection; }
    GrowthPoint preview() const { return m_preview; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    const ClientHeroInfo* hero() const;
    void _initializeItemList();
    bool _itemCanUsed(int itemId, int count) const;
    int _checkUsedItem(int itemId, int count);
    void _showChanged(ChangedType kind);
    void _setHeroInfo(int level, int64_t exp);
    void _sendUpgreadMessage();
    int levelCap() const;
    LevelNeed levelNeed() const;
    int64_t worthOf(int itemId) const;

    ItemFeedGrid m_grid;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::LoadingBar* m_pLoadingBar_1 = nullptr;
    engine::Node* m_pNodeEffect = nullptr;
    engine::Button* m_pBtnOk = nullptr;
    engine::Node* m_pTextHerokills = nullptr;
    engine::Text* m_pTextLv_Next = nullptr;
    engine::Text* m_pTextLv_Now = nullptr;
    engine::Text* m_pTextExpNum = nullptr;
    engine::Text* m_pTextExperience = nullptr;
    SSString m_nextLevelTextId;
    SSString m_levelTextId;
    SSString m_expNumTextId;
    SSString m_experienceTextId;

    int m_heroId = 0;
    ItemFeedGrid::Selection m_selection;
    GrowthPoint m_preview;
    bool m_effectPending = false;
    GrowthPoint m_shown;
};
