#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <cstdint>
#include <functional>

struct SDominionInfoBase;
namespace engine {
class TableView;
}

/// One territory of the own league as a row: its building with production and upgrade timer, its offices, or its
/// garrison. The territory screen lists it in each of its tabs; the building, defence and offices dialogs show one
/// as their header, with the next button hidden, so that a tap on it does nothing.
class LeagueDominionInfoCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/alliance_building_list.csb";

    /// Drags on the cell scroll the table, when there is one.
    static LeagueDominionInfoCell* create(engine::TableView* table = nullptr);
    /// The size of one cell, measured once.
    static engine::Size getCellSize();

    /// The building row: a tap opens the building's upgrade or speed-up dialog.
    void initWareHouseInfo(const SDominionInfoBase& dominion);
    /// The office row: a tap asks for the territory's offices, whose answer opens them.
    void initJobsInfo(const SDominionInfoBase& dominion);
    /// The garrison row: a tap opens the territory's defence.
    void initDefendInfo(const SDominionInfoBase& dominion, bool underAttack);
    /// The player's own troops in the garrison.
    void updateReservedNum(int count);
    void setNextButtonVisible(bool visible);
    /// Refills what the territory of the last building row has yielded.
    void updateWareHouse();

    uint32_t getDominionId() const { return m_dominionId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    using Action = std::function<void()>;

    /// What every kind of row shows; false when the territory has no row of the territory table.
    bool commonInit(const SDominionInfoBase& dominion, Action action);
    void onRowTapped();

    uint32_t m_dominionId = 0;
    Action m_action;

    engine::Button* m_pBtnNext = nullptr;
    engine::Node* m_pPanel_build = nullptr;
    engine::Node* m_pPanel_Warehouse = nullptr;
    engine::Node* m_pPanel_Office = nullptr;
    engine::Node* m_pPanel_Garrison = nullptr;
    engine::Node* m_pLayerMyOffice = nullptr;
    engine::Widget* m_pImageProps = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Node* m_pImgLock = nullptr;
    engine::Node* m_pImgShield = nullptr;
    engine::Node* m_pImgAttack = nullptr;
    engine::Node* m_pImage_7 = nullptr;
    engine::ImageView* m_pImgBuild = nullptr;
    engine::ImageView* m_pImgLv = nullptr;
    engine::ImageView* m_pImageOffice_Office = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextCoordinate = nullptr;
    engine::Text* m_pTextLv = nullptr;
    engine::Text* m_pLv = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Text* m_pTextNum_Office = nullptr;
    engine::Text* m_pTextMy_OfficeName = nullptr;
    engine::Text* m_pTextNum_Garrison = nullptr;
    engine::Text* m_pTexMy_num_Garrison = nullptr;
    engine::ListView* m_pListView_Warehouse_1 = nullptr;
    engine::ListView* m_pListView_Warehouse_2 = nullptr;
};
