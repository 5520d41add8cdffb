#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/BuildingType.h"

#include <cstdint>
#include <vector>

struct ClientBuildingInfo;
struct LevelUpInfo;
class PageNewBuildingCell;
namespace engine {
class Button;
class ListView;
class PageView;
class Text;
} // namespace engine

/// Chooses what to build on a free slot: one page for each building type that the slot takes and the city may
/// still build, in a cover flow, with the name, count, description, build time, gold price and requirement rows of
/// the type in the middle. It builds normally or at once for gold, itself. Every page turn and every change of the
/// player's attributes refreshes it.
class CCreatePageNewBuildingUI : public IUniqueDialog<CCreatePageNewBuildingUI> {
public:
    struct ShowData {
        std::vector<BuildingType> types;
        int slot = 0;
        /// The type whose page comes first; None for no preference.
        BuildingType selected = BuildingType::None;
    };

    CCreatePageNewBuildingUI();
    ~CCreatePageNewBuildingUI() override;

    void handleCustomData(const ShowData& data);
    /// A show while open replaces the types, the slot and the choice, and builds the pages anew.
    void initData(const ShowData& data);
    /// Builds the pages, then refreshes.
    void initData();

    const char* getUIFilePath() const override { return "ui/create_page_building.csb"; }

    /// Offers the types of the list that the city may still build.
    void setBuildList(const std::vector<BuildingType>* types);
    void setBuildingIndex(int slot) { m_slot = slot; }
    int getBuildingIndex() const { return m_slot; }
    const std::vector<BuildingType>& getOfferedTypes() const { return m_types; }

    /// The rows of the page in the middle, or null.
    const ClientBuildingInfo* getCurrentInfo() const;
    const LevelUpInfo* getLevelUpInfo() const;

    /// Fills the whole page again.
    void refresh();
    void updateNum();
    void updateDescripe();
    void updateLvlList();
    void updateGoldNum();
    void updateTime();
    void updateAllImageView();
    /// The gold that builds the current type at once with `seconds` of work left.
    uint64_t getGold(uint64_t seconds) const;
    /// Scales, fades and lowers each page by its distance from the middle.
    void updateCellSizeAndOrder();

    void onClickNormal();
    void onClickGold();
    void setBuildButtonEnable(bool enable);
    void setGoldBuildButtonEnable(bool enable);

    bool canBuild() const { return m_normalAllowed; }
    bool canBuildWithGold() const { return m_goldAllowed; }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onPageScroll();
    void onPagerTouch(engine::TouchPhase phase);
    void buildPages();
    PageNewBuildingCell* currentCell() const;
    /// The build time of the current type after the player's speed effects.
    int buildSeconds() const;
    uint64_t goldToBuildNow() const;
    void sendBuild(bool withGold);

    int m_slot = 0;
    std::vector<BuildingType> m_types;
    BuildingType m_selected = BuildingType::None;
    bool m_normalAllowed = true;
    bool m_goldAllowed = true;
    /// The rows change when the busy builder is done; one refresh waits for that at a time.
    bool m_refreshPending = false;

    engine::PageView* m_pPageView = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextCreate_name = nullptr;
    engine::Text* m_pTextCreate_num = nullptr;
    engine::Text* m_pTextCreate_text = nullptr;
    engine::Text* m_pText_2 = nullptr;
    engine::Text* m_pTextBuildgoldnum = nullptr;
    engine::Button* m_pBtnBuildonce = nullptr;
    engine::Text* m_pTextBuildonce = nullptr;
    engine::Button* m_pBtnBuildnow = nullptr;
    engine::Text* m_pTextBuildnow = nullptr;
};
