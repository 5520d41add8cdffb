#pragma once

#include "Engine/widgets/TableView.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/CallbackList.h"
#include "base/SSString.h"

#include <array>
#include <functional>
#include <vector>

struct CMSG_HERO_SOUL_EMBED_RESULT;
struct CMSG_HERO_SOUL_STRENGTHEN_RESULT;
class ClientHeroInfo;
class ItemCellUI;
namespace Core {
class DataStream;
}
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Sets souls into a hero's five soul slots and strengthens those set, with soul items. Beside a table of the
/// player's heroes it shows the chosen hero's slots, the chosen item (or a list of every soul item held) and the
/// attributes of a chosen soul. Its one button opens the confirmation that sends the request; the results play
/// their effects here.
class HeroSoulUI : public IUniqueDialog<HeroSoulUI>, public engine::TableViewDataSource {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon.csb";
    static constexpr int kSlotCount = 5;

    /// The first value of its stream: whether it lists every soul item and may use them again and again, or works
    /// with the one item it was given, once, and closes after the result.
    enum ListMode : int32_t { kOneItem = 0, kListAll = 1 };
    /// What the button does with the chosen item.
    enum Operation : int32_t { kEmbed = 0, kStrengthen = 1 };

    /// The stream holds the list mode, the item (0 for none), the hero (0 for none) and a slot index (-1 for none).
    struct ShowData {
        int32_t listMode = kListAll;
        int32_t itemId = 0;
        int32_t heroId = 0;
        int32_t slotIndex = -1;
    };

    /// One soul slot's controls and what it shows.
    struct SoulUIInfo {
        engine::Widget* effectLayer = nullptr;
        engine::ImageView* soulImage = nullptr;
        engine::Text* levelText = nullptr;
        engine::Widget* addLayer = nullptr;
        engine::Widget* lockLayer = nullptr;
        engine::Node* maxMark = nullptr;
        SSString levelTid;
        int32_t soulID = 0;
        int32_t slotLevel = 0;
    };

    using SelectedChanged = std::function<void(int heroId)>;

    HeroSoulUI();
    ~HeroSoulUI() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    void setHeroID(int heroId);
    void _setSelectedItem(int itemId);
    void setItemUsed(bool used) { m_bItemUsed = used; }

    /// The hero cells hear of the chosen hero through these: the dialog binds each cell as it makes it, and the
    /// binding ends with the cell. A null owner is ignored.
    void onRegistSelectedChangedFun(const CallbackOwner* owner, SelectedChanged callback);
    void onUnregisterSelectedChangedFun(const CallbackOwner* owner);
    void _selectedHeroChanged();

    void onSoulEffectLayerClicked(int slot);
    void onSoulAddLayerClicked(int slot);
    void onSoulLockLayerClicked(int slot);
    void onSureButtonClicked();
    void onDetailButtonClicked();

    void onCmsgHeroSoulEmbedResult(const CMSG_HERO_SOUL_EMBED_RESULT& message);
    void onCmsgHeroSoulStrengthenResult(const CMSG_HERO_SOUL_STRENGTHEN_RESULT& message);

    int getHeroID() const { return m_nHeroID; }
    int getItemID() const { return m_nItemID; }
    int getSlotIndex() const { return m_nSlotIndex; }
    int getOperation() const { return m_nOperation; }
    bool isItemUsed() const { return m_bItemUsed; }
    int getCellsPerRow() const { return m_nCellsPerRow; }
    const std::vector<int>& getItemIDs() const { return m_vecItemIDs; }
    const std::vector<int>& getHeroIDs() const { return m_vecHeroIDs; }
    engine::TableView* getHeroTable() const { return m_heroTable; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;
    int numberOfCellsInTableView(engine::TableView* table) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    /// Scrolls the hero table to the chosen hero's row unless that row is in full view.
    void showChosenHero();
    void onHeroDataChanged(const std::vector<int>& heroIds);
    void onItemChanged();
    void fillItemList();
    ItemCellUI* makeItemCell(int itemId);
    void markItemCells();
    void _setButtonStatue();
    bool ownsSelectedItem() const;
    /// Whether some slot of the hero holds the soul that the item sets.
    bool _isHeroHaveSoul(int itemId) const;
    void showSlotSoul(const SoulUIInfo& slot);
    /// Marks the slot that an embed goes to; none for an index outside the slots.
    void markSlot(int slot);
    /// The soul image of a slot, for a result's effect; null when there is none.
    engine::ImageView* effectAnchor(int slot) const;
    void playResultEffect(int slot, int effectId, int sound);

    int m_nHeroID = -1;
    int m_nItemID = -1;
    int m_nSlotIndex = -1;
    int m_nOperation = kEmbed;
    int m_nListMode = kOneItem;
    bool m_bItemUsed = false;
    std::vector<int> m_vecHeroIDs;
    std::vector<int> m_vecItemIDs;
    int m_nCellsPerRow = 0;
    engine::Size m_rowSize;
    CallbackList<int> m_selectedChanged;
    std::array<SoulUIInfo, kSlotCount> m_slots{};
    /// The mark of each slot, by its index; the slots' own taps choose which is lit.
    struct SlotMark {
        const char* button;
        const char* highlight;
    };
    TabBar<SlotMark> m_slotMarks;

    engine::Node* m_pLayerlist = nullptr;
    engine::WeakRef<engine::TableView> m_heroTable;
    engine::Button* m_pBtnDetermine = nullptr;
    engine::Node* m_pImgDragon = nullptr;
    engine::Node* m_pPanelIcon = nullptr;
    engine::ListView* m_pListViewIcon = nullptr;
    engine::ImageView* m_pImgSoul_props = nullptr;
    engine::Text* m_pTextIconName = nullptr;
    engine::Text* m_pTextIconDetail = nullptr;
    engine::Text* m_pTextAttributesName = nullptr;
    engine::Text* m_pTextAttributes_1 = nullptr;
    engine::Text* m_pTextAttributes_2 = nullptr;
    engine::Text* m_pTextProbability = nullptr;
    engine::Text* m_pTextBtnDetermine = nullptr;
    engine::Node* m_pPanel_All_yingchang = nullptr;
    engine::Node* m_pPanel_longhun_yingchang = nullptr;
    engine::Node* m_pPanel_qianghua_yingchang = nullptr;
    engine::Node* m_pTextmosaic = nullptr;
    engine::Node* m_pTextSelect = nullptr;
    SSString m_iconNameTid;
    SSString m_iconDetailTid;
    SSString m_attributesNameTid;
    SSString m_attribute1Tid;
    SSString m_attribute2Tid;
    SSString m_probabilityTid;
    SSString m_btnDetermineTid;
    SSString m_strBtnEmbedTid;
    SSString m_strBtnStrengthenTid;
};

/// Soul items as the dialog lists them: strengthening items before those that set a soul, the better first within
/// each; an item that the table lacks never goes before another. Equal items keep their order.
void sortSoulItems(std::vector<int>& itemIds);
