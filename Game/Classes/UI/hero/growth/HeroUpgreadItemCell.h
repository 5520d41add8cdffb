#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// One item of the grids that feed items to a hero: its icon, how many are held and picked, an area that picks more
/// by tap or hold, and a button that puts some back. The owner is asked before the pick changes.
class HeroUpgreadItemCell : public CellTemplate<HeroUpgreadItemCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_list_0.csb";
    static constexpr const char* SC_SELECT_COUNT_TID = "herouinew_lvcase_proopnum_selcet";

    /// Asked with the count the pick would grow to; may lower it. True lets the cell take it.
    using AddCallback = std::function<bool(int itemId, int& count)>;
    /// Asked with the count the pick would shrink to.
    using LessCallback = std::function<bool(int itemId, int count)>;

    ~HeroUpgreadItemCell() override;
    bool initialize() override;
    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    using CellTemplate::setCellClickedCallback;
    void setCellClickedCallback(AddCallback callback) { m_onAdd = std::move(callback); }
    void setLessButtonClickedCallback(LessCallback callback) { m_onLess = std::move(callback); }

    /// Shows a held item with nothing picked, or an empty slot for an item that is not held.
    void setItemID(int itemId, int heroId);
    void setSelectedCount(int count);
    void onItemDataChanged(const std::vector<int>& storages, const std::vector<int>& itemIds);

    int getItemID() const { return m_itemId; }
    int getSelectedCount() const { return m_selected; }

    /// The two presses; `held` is what a held press hands over, 0 for a tap.
    void onAddPressed(float held);
    void onLessPressed(float held);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int heldCount() const;

    engine::Text* m_pTextItem_Num = nullptr;
    SSString m_countTextId;
    engine::ImageView* m_pImgItem = nullptr;
    engine::Button* m_pBtnLess = nullptr;
    engine::ImageView* m_pImageEffect = nullptr;
    engine::Node* m_pImgBest = nullptr;
    int m_itemId = 0;
    int m_heroId = 0;
    int m_selected = 0;
    AddCallback m_onAdd;
    LessCallback m_onLess;
    /// The pick, from 0 to what is held; the owner's callbacks decide where a change stops.
    CountStepper m_count;
};
