#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <vector>

namespace Core {
class DataStream;
}
namespace engine {
class ImageView;
class LoadingBar;
class Text;
} // namespace engine

/// One owned hero as a tile of the experience dialog: portrait, name, level and experience bar. A tap, or each
/// repeat while it is held, gives the hero one of the chosen experience items. Its hero-data callback ends with it.
class HeroAddExpCell : public CellTemplate<HeroAddExpCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_bag_exp_1.csb";
    static constexpr int kSparkleTag = 1024;

    bool initialize() override;
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    void setHeroID(int heroId, int itemId);
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onCellClicked();

    int getHeroId() const { return m_heroId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::LoadingBar* m_pLoadingBar_1 = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    engine::Text* m_pTextHeroName = nullptr;
    SSString m_levelTextId;
    SSString m_nameTextId;
    engine::Node* m_pPanelShadow = nullptr;
    int m_heroId = 0;
    int m_itemId = 0;
};

/// Spends an experience item from the bag on the player's heroes, one item per tap on a hero's tile. The bag opens
/// it with the item's id.
class HeroAddExpUI : public IUniqueDialog<HeroAddExpUI>, public engine::TableViewDataSource {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_bag_exp.csb";

    struct ShowData {
        int itemId = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The stream holds the item's id.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    void onItemDataChanged(const std::vector<int>& storages, const std::vector<int>& itemIds);

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

    const std::vector<int>& getHeroIds() const { return m_heroIds; }
    int getTilesPerRow() const { return m_perRow; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    void showItem();

    engine::WeakRef<engine::TableView> m_table;
    engine::Size m_cellSize;
    int m_perRow = 1;
    std::vector<int> m_heroIds;
    int m_itemId = 0;
    engine::Node* m_pNodeItem = nullptr;
    engine::Text* m_pTextProps_Quantity = nullptr;
    SSString m_quantityTextId;
};
