#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/NumberValue.h"
#include "data/city/UpRewardEntry.h"

#include <vector>

/// One reward of a level-up: the item's icon with its count, and its name.
class UpRewardCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/main_level_up_2.csb";

    static UpRewardCell* createCell(int itemId, int count);
    /// An id that the item table lacks leaves the cell as its layout made it.
    void refreshUI(int itemId, int count);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Widget* m_pItem = nullptr;
    engine::Text* m_pTextBox = nullptr;
};

/// Marks a level-up of the lord or of the city: the lord's portrait, the previous and the new level and up to ten
/// rewards. Closed while another level-up waits in the building data manager's list, it flies its rewards in and
/// shows the next one in a dialog of its own.
class CUpRewardUI : public IUniqueDialog<CUpRewardUI> {
public:
    using ShowData = UpRewardEntry;

    static constexpr int kPanels = 10;

    const char* getUIFilePath() const override { return "ui/main_level_up_1.csb"; }

    void initData(const ShowData& entry);
    /// Fills the dialog from its level and kind.
    void initData();
    /// Places one cell per pair in the panels, in order, when they all fit; a null list places nothing.
    void initList(const std::vector<NumberValue>* rewards);

    int getLevel() const { return m_level; }
    int getKind() const { return m_kind; }
    const std::vector<engine::Widget*>& getPanels() const { return m_panels; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    const std::vector<NumberValue>* rewardRow() const;

    engine::ImageView* m_pImgPicture = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextPrevious_Level = nullptr;
    engine::Text* m_pTextNext_Level = nullptr;
    int m_level = 0;
    int m_kind = 0;
    std::vector<engine::Widget*> m_panels;
};
