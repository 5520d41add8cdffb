#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/BuildingType.h"

#include <array>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CBuildingFunctionConfig;
struct SoldierFunction;
struct TextInfo;

/// A building and its new level, for the tips of what the level brings.
struct BuildingUpTipsEntry {
    BuildingType type = BuildingType::None;
    int32_t level = 0;
};

/// One figure of a building before and after its new level.
class CBuidlingTipLevelCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/main_level_up_4.csb";

    static CBuidlingTipLevelCell* create();
    void refreshNum(const TextInfo* label, int before, int after);
    void refreshPercent(const TextInfo* label, float before, float after);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void refresh(const TextInfo* label, const char* textId, const SSString& before, const SSString& after);

    engine::Text* m_pText_Lv = nullptr;
    engine::Text* m_pText_Lv_Now = nullptr;
    engine::Text* m_pText_Lv_Next = nullptr;
};

/// One thing that a new level opens, a function or a building: its icon, which takes the player there, and its name.
class CBuidlingTipActiveCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/main_level_up_6.csb";

    static CBuidlingTipActiveCell* create();
    void refreshUI(const std::string& icon, const TextInfo* name, std::function<void()> action);
    void onclick();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImgBuild = nullptr;
    engine::Text* m_pText_Lv = nullptr;
    std::function<void()> m_action;
};

/// A panel of what a new level opens: one or two functions (kind 1) or buildings (kind 2).
class CBuidlingTipActiveBigCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/main_level_up_5.csb";
    enum Kind { kFunctions = 1, kBuildings = 2 };

    static CBuidlingTipActiveBigCell* create();
    /// Any other count than one or two leaves the panel as its layout made it.
    void refresh(int kind, const std::vector<int>& ids);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pText_Lv = nullptr;
    std::array<engine::Node*, 3> m_slots{};
};

/// Takes the player to the city's highest building of a type, or offers a free slot for one, and closes the tips.
void goToBuilding(BuildingType type);
/// What tapping an opened function does; empty for an id without an action.
std::function<void()> tipActiveAction(int activeId);

/// What a building's new level brings: its main figures before and after, and the functions and buildings that it
/// opens, each of which takes the player there. The building upgrade opens it when its work ends.
class CBuildingUpTipsUI : public IUniqueDialog<CBuildingUpTipsUI> {
public:
    using ShowData = BuildingUpTipsEntry;

    /// Picks the layout by what the level opens and shows the tips; a level without a tips row opens nothing.
    static void showUI(bool flag, const ShowData& entry);
    /// Shows the open tips again, or new ones with the layout last picked.
    static void showUI(bool flag = false);

    /// The layout that the last show picked.
    static std::string m_path;

    CBuildingUpTipsUI();

    const char* getUIFilePath() const override { return m_path.c_str(); }

    void initData(const ShowData& entry);
    void initData() { refreshUI(); }
    void refreshUI();

    void onHomeTownShow();
    void onWalk();
    void onHorse();
    void onSky();
    void onCar();

    /// "m_pNode_1" and "m_pNode_2", which hold the panels; null where the layout has none.
    engine::Node* getPanelHolder(int number) const
    {
        return number == 1 ? m_pNode_1 : number == 2 ? m_pNode_2 : nullptr;
    }
    BuildingType getType() const { return m_type; }
    int getLevel() const { return m_level; }

    /// Runs on the frame after the tips have closed: what else tells of the new level waits for them.
    void runAfterClose(std::function<void()> step) { m_afterClose.push_back(std::move(step)); }
    void onExit() override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    using SoldierRow = const SoldierFunction* (CBuildingFunctionConfig::*)(BuildingType type, int level) const;

    /// A comparison row, labelled by the row's own text inside "openlv_budingeffect_text".
    CBuidlingTipLevelCell* addRow();
    void showSoldierRows(SoldierRow lookup, const char* attackTextId, const char* levelTextId);
    /// Takes away the rows and panels of an earlier show, so that a second show does not add to them.
    void clearShown();

    engine::Text* m_pTextName = nullptr;
    engine::Node* m_pNode_1 = nullptr;
    engine::Node* m_pNode_2 = nullptr;
    engine::ListView* m_pListView = nullptr;
    BuildingType m_type = BuildingType::None;
    int m_level = 0;
    std::vector<std::function<void()>> m_afterClose;
    std::map<BuildingType, void (CBuildingUpTipsUI::*)()> m_views;
};
